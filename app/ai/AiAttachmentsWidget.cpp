/*
 * Shows a strip of media files as tiles and lets the user add, remove and drag them, or turns them
 * into data URIs. The list of paths is the one source of truth: whatever changes it calls
 * Rebuild(), which makes all tiles anew and emits imagesChanged(). Tiles and their handlers
 * therefore hold plain indices into that list. Video frames are fetched in the background and
 * carry the generation of the rebuild that asked for them, so late answers are dropped. A tile
 * dragged to another strip is added there and then removed from its source.
 */
#include "app/ai/AiAttachmentsWidget.h"

#include "app/ai/AiInferenceClient.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/platform/UserPrompts.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QScrollArea>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

// The tile is the thumbnail and a margin on both sides: 64 + 2 * 4 = 72. A change to one of the
// three has to keep this sum.
constexpr int kTileSizePx = 72;
constexpr int kThumbSizePx = 64;
constexpr int kTileMarginPx = 4;
constexpr int kRemoveButtonSizePx = 20;
constexpr int kRemoveButtonInsetPx = 3;
constexpr int kMinimumHeightPx = 96;
constexpr int kVideoFrameWidthPx = 320;

// Expects the suffix in lower case and without its dot, as does IsVideoExt(); the callers lower it
// first.
bool IsImageExt(const QString& suffix)
{
    static const QStringList kSuffixes{"png", "jpg", "jpeg", "bmp", "gif", "webp", "tiff", "tif", "ico", "svg"};
    return kSuffixes.contains(suffix);
}

bool IsVideoExt(const QString& suffix)
{
    static const QStringList kSuffixes{"mp4", "webm", "mov", "mkv", "avi", "m4v"};
    return kSuffixes.contains(suffix);
}

// Judges by the file name alone, so a path that does not exist can pass. IsUsableFile() is the
// test that looks at the disk.
bool IsSupportedMediaFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return IsImageExt(suffix) || IsVideoExt(suffix);
}

// Asks the disk at each call, because a file in the list may vanish, grow or lose its permissions
// after it was added.
bool IsUsableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= AiAttachmentsWidget::kMaxFileBytes && info.isReadable();
}

// An empty result means that the file could not be used. The whole file is held in memory, and
// Base64 makes it a third larger: 3 MB of data become 4 MB of text.
QString DataUriForPath(const QString& path)
{
    if (!IsUsableFile(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    if (mime.isEmpty())
        mime = QStringLiteral("image/octet-stream");
    return QStringLiteral("data:%1;base64,%2").arg(mime, QString::fromLatin1(file.readAll().toBase64()));
}

// Shrinks to fit a square and never enlarges: 320 by 180 becomes 64 by 36 for a size of 64, while
// 16 by 16 stays as it is.
QPixmap ThumbnailForImage(QImage image, int size)
{
    if (image.isNull())
        return {};
    if (image.width() > size || image.height() > size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

QPixmap ThumbnailForPath(const QString& path, int size)
{
    QImageReader reader(path);
    // Lets an image with the wrong suffix load all the same, as the format is taken from its data.
    reader.setDecideFormatFromContent(true);
    // Every rebuild makes every tile anew, on the GUI thread: a photo of many megapixels is decoded at the tile's size,
    // not whole.
    QSize scaled;
    // Whole-number scaling can bring the short side to zero: 10000 by 50 at size 64 gives 64 by 0,
    // which is raised to 64 by 1. When the size is unknown or already fits, the requested size
    // stays invalid.
    if (const QSize full = hx::upright::ImageSize(reader);
        full.isValid() && (full.width() > size || full.height() > size))
        scaled = full.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // The second pass shrinks images whose size the reader could not tell beforehand.
    return ThumbnailForImage(hx::upright::ReadImage(reader, scaled), size);
}

} // namespace

AiAttachmentsWidget::AiAttachmentsWidget(const QHash<QString, QPixmap>& knownThumbnails, QWidget* parent)
    : QWidget(parent)
    , m_knownThumbnails(knownThumbnails)
{
    setAcceptDrops(true);
    setMinimumHeight(kMinimumHeightPx);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    m_tilesLayout = new QHBoxLayout(content);
    m_tilesLayout->setContentsMargins(0, 0, 0, 0);
    m_tilesLayout->setSpacing(8);
    // This stretch keeps the tiles to the left. It stays the last item of the layout: Rebuild()
    // spares it and inserts before it.
    m_tilesLayout->addStretch();
    scroll->setWidget(content);
    // Whatever holds the strip, the panel or the lighter popup, shows between the tiles.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the automatic background of the content on.
    content->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_addButton = new hx::ui::components::Button(this);
    m_addButton->GetUIComponent()->SetRole(hx::ui::BORDER);
    connect(m_addButton, &QPushButton::clicked, this, &AiAttachmentsWidget::AddFilesFromDialog);
    m_counterLabel = new QLabel(this);
    m_counterLabel->setObjectName(QStringLiteral("attachment_counter_label"));
    row->addWidget(m_addButton);
    row->addWidget(m_counterLabel, 1, Qt::AlignLeft);
    row->addStretch();
    layout->addLayout(row);

    // Sets the button's text and the counter too, which the code above leaves blank.
    Rebuild();
}

void AiAttachmentsWidget::changeEvent(QEvent* event)
{
    // All translated texts of the strip are set in Rebuild(), so a new language needs nothing
    // more.
    if (event->type() == QEvent::LanguageChange)
        Rebuild();
    QWidget::changeEvent(event);
}

// A maximum of zero or less means no limit and is stored as -1, the value that the other methods
// test for. The minimum is kept between zero and the maximum: limits of 5 and 3 become 3 and 3.
// Paths beyond a new maximum are dropped from the end.
void AiAttachmentsWidget::SetLimits(int minItems, int maxItems)
{
    m_minItems = std::max(0, minItems);
    m_maxItems = maxItems > 0 ? maxItems : -1;
    if (m_maxItems > 0) {
        m_minItems = std::min(m_minItems, m_maxItems);
        if (m_paths.size() > m_maxItems)
            m_paths = m_paths.mid(0, m_maxItems);
    }
    Rebuild();
}

void AiAttachmentsWidget::SetPaths(const QList<QString>& paths)
{
    m_paths = m_maxItems > 0 ? paths.mid(0, m_maxItems) : paths;
    Rebuild();
}

// Adds the paths that are new and not too large, in order, until the strip is full, and returns
// how many were taken. With a maximum of 3 and 2 files held, three new files give 1. A path that
// does not exist is still taken; UsableCount() and DataUris() leave it out later.
int AiAttachmentsWidget::AddPaths(const QList<QString>& paths)
{
    int added = 0;
    for (const QString& path : paths) {
        // A strip for a single file is never too full, because a new file replaces the old one.
        if (m_maxItems > 0 && m_paths.size() >= m_maxItems && m_maxItems != 1)
            break;
        if (m_paths.contains(path))
            continue;
        const QFileInfo info(path);
        if (info.exists() && info.size() > kMaxFileBytes) {
            emit mediaRejected(tr("Skipped \"%1\" — %2 exceeds the %3 MB media limit.")
                                   .arg(info.fileName(), hx::stringutils::FormatDataSize(info.size()),
                                        QString::number(kMaxFileBytes / (qint64{1024} * 1024))));
            continue;
        }
        // Comes after the checks, so that a rejected file leaves the present one in place.
        if (m_maxItems == 1)
            m_paths.clear();
        m_paths << path;
        ++added;
    }
    // One rebuild for the whole batch, and none when nothing changed, so listeners are not told
    // for nothing.
    if (added > 0)
        Rebuild();
    return added;
}

void AiAttachmentsWidget::RemovePaths(const QList<QString>& paths)
{
    bool removed = false;
    for (const QString& path : paths)
        removed |= m_paths.removeOne(path);
    if (removed)
        Rebuild();
}

// The index comes from a tile made by the last Rebuild(). Removal shifts the later ones, which is
// why the tiles are made again at once.
void AiAttachmentsWidget::RemoveAttachment(int index)
{
    if (index < 0 || index >= m_paths.size())
        return;
    m_paths.removeAt(index);
    Rebuild();
}

// Files that cannot be read are left out, so the result may be shorter than the list and its
// positions need not match the tiles.
QList<QString> AiAttachmentsWidget::DataUris() const
{
    QList<QString> uris;
    for (const QString& path : m_paths) {
        if (QString uri = DataUriForPath(path); !uri.isEmpty())
            uris << uri;
    }
    return uris;
}

// Counts the files that exist, are readable and keep to the size limit, which may be fewer than
// the tiles shown.
int AiAttachmentsWidget::UsableCount() const
{
    return int(std::count_if(m_paths.cbegin(), m_paths.cend(), IsUsableFile));
}

// INT_MAX stands for no limit, so callers can compare the result without a special case.
int AiAttachmentsWidget::CapacityRemaining() const
{
    return m_maxItems < 0 ? INT_MAX : std::max(0, m_maxItems - int(m_paths.size()));
}

void AiAttachmentsWidget::AddFilesFromDialog()
{
    QStringList chosen = hx::platform::AskOpenFiles(
        this, tr("Add media"), {},
        tr("Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)"));
    chosen.removeIf([this](const QString& path) { return m_paths.contains(path); });
    if (!chosen.isEmpty())
        AddPaths(chosen);
}

// Replaces all tiles by new ones made from the paths and brings the button and counter up to date.
// It runs on the GUI thread and reads the image files again each time, so callers gather their
// changes before they call it.
void AiAttachmentsWidget::Rebuild()
{
    // Makes answers to earlier video requests stale before their labels go away.
    ++m_rebuildGeneration;
    m_addButton->setText(tr("Add media..."));
    // Stops at one item, the stretch at the end.
    while (m_tilesLayout->count() > 1) {
        QLayoutItem* item = m_tilesLayout->takeAt(0);
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_removeButtons.clear();
    m_indexMap.clear();
    m_thumbnailLabels.clear();
    // A press noted on an old tile would otherwise start a drag with an index that now belongs to
    // another file.
    m_pressedIndex = -1;

    for (int i = 0; i < m_paths.size(); ++i) {
        const QString& path = m_paths[i];
        auto* tile = new QFrame();
        tile->setFrameShape(QFrame::StyledPanel);
        tile->setFixedSize(kTileSizePx, kTileSizePx);
        tile->setAttribute(Qt::WA_Hover);
        // Tile and thumbnail are both watched and both mapped to the index, because the thumbnail
        // covers most of the tile and gets the mouse events there.
        tile->installEventFilter(this);
        tile->setContextMenuPolicy(Qt::ActionsContextMenu);
        m_indexMap.insert(tile, i);

        auto* tileLayout = new QVBoxLayout(tile);
        tileLayout->setContentsMargins(kTileMarginPx, kTileMarginPx, kTileMarginPx, kTileMarginPx);
        tileLayout->setSpacing(0);
        auto* thumb = new QLabel(tile);
        thumb->setFixedSize(kThumbSizePx, kThumbSizePx);
        thumb->setAlignment(Qt::AlignCenter);
        thumb->installEventFilter(this);
        tileLayout->addWidget(thumb);
        m_indexMap.insert(thumb, i);

        const bool isVideo = IsVideoExt(QFileInfo(path).suffix().toLower());
        // Decoding a video here would block the GUI, so a video shows a thumbnail handed in at
        // construction or, for now, a text.
        const QPixmap pixmap = isVideo ? m_knownThumbnails.value(path) : ThumbnailForPath(path, kThumbSizePx);
        if (pixmap.isNull())
            thumb->setText(isVideo ? tr("video") : tr("img"));
        else
            thumb->setPixmap(pixmap.scaled(kThumbSizePx, kThumbSizePx, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_thumbnailLabels.insert(path, thumb);

        auto* remove = new hx::ui::components::Button(tr("✕"), tile);
        remove->setFixedSize(kRemoveButtonSizePx, kRemoveButtonSizePx);
        QFont font = remove->font();
        // QFont needs a size above zero, and pointSizeF() is -1 for a font set in pixels: -1 - 4
        // is raised to 1, while 9 points give 5.
        font.setPointSizeF(std::max(1.0, QFont().pointSizeF() - 4));
        font.setBold(true);
        remove->setFont(font);
        remove->setToolTip(tr("Remove media"));
        remove->hide();
        // The button is outside the layout and lies over the thumbnail, so it is placed by hand:
        // 72 - 20 - 3 = 49 pixels from the left.
        remove->move(tile->width() - remove->width() - kRemoveButtonInsetPx, kRemoveButtonInsetPx);
        m_removeButtons.insert(tile, remove);
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveAttachment(i); });

        auto* remover = new QAction(tr("Delete"), tile);
        connect(remover, &QAction::triggered, this, [this, i] { RemoveAttachment(i); });
        tile->addAction(remover);

        // Inserting just before the stretch keeps the tiles in the order of the paths.
        m_tilesLayout->insertWidget(m_tilesLayout->count() - 1, tile);
        if (isVideo && pixmap.isNull())
            RequestVideoThumbnail(path, m_rebuildGeneration);
    }

    // Without a limit the bare count is shown and hidden at zero. With one, the counter stays
    // visible, as 0/5 still tells how many files fit.
    if (m_maxItems < 0) {
        m_counterLabel->setText(tr("%1").arg(m_paths.size()));
        m_counterLabel->setVisible(!m_paths.isEmpty());
    } else {
        m_counterLabel->setText(tr("%1/%2").arg(m_paths.size()).arg(m_maxItems));
        m_counterLabel->setVisible(true);
    }
    m_addButton->setEnabled(CapacityRemaining() > 0);
    emit imagesChanged();
}

// Works in three steps: it asks for the duration, decodes a frame on a pool thread, and hands the
// image back to the GUI thread. Without the subsystem the tile keeps its text.
void AiAttachmentsWidget::RequestVideoThumbnail(const QString& path, quint64 generation)
{
    auto* videos = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!videos)
        return;
    videos->ExtractVideoDuration(path, [self = QPointer(this), path, generation](double seconds) {
        // The strip may be gone or rebuilt by the time the duration is known; decoding a frame
        // would then be wasted.
        if (!self || self->m_rebuildGeneration != generation)
            return;
        const qint64 durationMs = std::max<qint64>(0, std::llround(seconds * 1000));
        // Picks the frame a tenth of the way in: 30 s give 30000 ms and so 3000 ms. The upper
        // bound stays inside the video, and a duration of zero gives frame 0.
        const qint64 atMs = std::clamp<qint64>(std::llround(durationMs * 0.1), 0, std::max<qint64>(0, durationMs - 1));
        QThreadPool::globalInstance()->start([self, path, generation, atMs] {
            QImage frame = VideoUtilsSubsystem::ExtractFrameAtTimeMsScaled(path, atMs, kVideoFrameWidthPx);
            // Falls back to the start when that position yields no frame; if it was the start
            // already, a second try would change nothing.
            if (frame.isNull() && atMs != 0)
                frame = VideoUtilsSubsystem::ExtractFrameAtTimeMsScaled(path, 0, kVideoFrameWidthPx);
            // Pixmaps and widgets belong to the GUI thread, so the pool thread passes on a QImage
            // and leaves the rest to a call queued on the application object.
            QMetaObject::invokeMethod(
                qApp,
                [self, path, generation, frame] {
                    if (self)
                        self->SetVideoThumbnail(path, generation, frame);
                },
                Qt::QueuedConnection);
        });
    });
}

void AiAttachmentsWidget::SetVideoThumbnail(const QString& path, quint64 generation, const QImage& image)
{
    // Checked again, as a rebuild may have happened during decoding. A null image leaves the text
    // on the tile.
    if (generation != m_rebuildGeneration || image.isNull())
        return;
    QLabel* label = m_thumbnailLabels.value(path);
    if (!label || !m_paths.contains(path))
        return;
    label->clear();
    label->setPixmap(ThumbnailForImage(image, kThumbSizePx));
}

// Looks the widget up by address and also checks the index against the current list, so the caller
// may use it as a position in the paths.
bool AiAttachmentsWidget::IsTileOrThumb(QWidget* widget) const
{
    if (!widget)
        return false;
    const auto found = m_indexMap.constFind(widget);
    return found != m_indexMap.cend() && *found >= 0 && *found < m_paths.size();
}

bool AiAttachmentsWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The map is keyed by tiles only, so for a thumbnail or any other widget this is null and the
    // hover part is skipped.
    if (QWidget* remove = m_removeButtons.value(widget)) {
        if (event->type() == QEvent::HoverEnter) {
            remove->show();
            remove->raise();
        } else if (event->type() == QEvent::HoverLeave) {
            remove->hide();
        }
    }
    const bool mouseEvent = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                            event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
    if (mouseEvent && IsTileOrThumb(widget)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                m_pressedIndex = m_indexMap.value(widget);
                // Kept in global coordinates, because the press and the moves may be reported by
                // different widgets, the tile and its thumbnail.
                m_pressPosition = mouse->globalPosition().toPoint();
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_pressedIndex = -1;
            break;
        case QEvent::MouseMove:
            if (m_pressedIndex >= 0 && (mouse->globalPosition().toPoint() - m_pressPosition).manhattanLength() >=
                                           QApplication::startDragDistance()) {
                // Cleared before the drag starts its own event loop, so that further moves cannot
                // start a second drag for the same press.
                const int index = std::exchange(m_pressedIndex, -1);
                StartTileDrag(index);
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AiAttachmentsWidget::StartTileDrag(int index)
{
    if (index < 0 || index >= m_paths.size())
        return;
    // A copy, not a reference: the receiving strip can remove the path from this list while exec()
    // is still running.
    const QString path = m_paths[index];
    auto* data = new QMimeData();
    data->setData(kInternalAttachMime, path.toUtf8());
    // The plain file address serves other programs; strips look at the internal format first.
    data->setUrls({QUrl::fromLocalFile(path)});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (const QPixmap pixmap = ThumbnailForPath(path, kThumbSizePx); !pixmap.isNull()) {
        drag->setPixmap(pixmap);
        drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }
    // Tells the strips where the drag began, so that the source refuses its own tile and another
    // strip can have it removed there. It is valid only until exec() returns.
    drag_source_ = this;
    // A copy only: the tile carries the file's address, and a file manager that took a move would take the user's file
    // away from its folder. Between two strips the tile moves all the same, by the strips' own doing.
    drag->exec(Qt::CopyAction);
    drag_source_ = nullptr;
}

// A full strip for a single file still accepts a drop, since AddPaths() replaces what it holds.
bool AiAttachmentsWidget::CanTakeDrop() const
{
    return CapacityRemaining() > 0 || m_maxItems == 1;
}

void AiAttachmentsWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(kInternalAttachMime)) {
        if (drag_source_ != this && CanTakeDrop())
            hx::ui::AcceptAsCopy(event);
        // Returns whether accepted or not. A tile also carries a file address, so going on would
        // let the strip accept its own tile as an ordinary file.
        return;
    }
    if (!CanTakeDrop() || !data->hasFormat(QStringLiteral("text/uri-list")))
        return;
    const QList<QUrl> urls = data->urls();
    // One supported local file is enough to accept the drag; dropEvent() sorts out the others.
    if (std::any_of(urls.cbegin(), urls.cend(),
                    [](const QUrl& url) { return url.isLocalFile() && IsSupportedMediaFile(url.toLocalFile()); }))
        hx::ui::AcceptAsCopy(event);
}

void AiAttachmentsWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(kInternalAttachMime)) {
        if (drag_source_ == this) {
            event->ignore();
            return;
        }
        QList<QString> candidates;
        // The format allows several paths, one to a line, though StartTileDrag() writes one. Blank
        // lines are skipped.
        for (const QByteArray& part : data->data(kInternalAttachMime).split('\n')) {
            const QString path = QString::fromUtf8(part.trimmed());
            if (!path.isEmpty() && IsSupportedMediaFile(path))
                candidates << path;
        }
        const int added = AddPaths(candidates);
        // Nothing was taken, for instance because this strip already holds the file, so the source
        // keeps its tile.
        if (added == 0) {
            event->ignore();
            return;
        }
        if (AiAttachmentsWidget* source = drag_source_)
            source->RemovePaths(candidates.mid(0, added));
        hx::ui::AcceptAsCopy(event);
        return;
    }
    QList<QString> candidates;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        // Web addresses, unsupported types and files already held are filtered out first, so a
        // drop with nothing new is refused before it is accepted as a copy.
        if (url.isLocalFile() && IsSupportedMediaFile(path) && !m_paths.contains(path))
            candidates << path;
    }
    // The strip only points at the files: a source that honours a move would delete them.
    if (candidates.isEmpty() || !hx::ui::AcceptAsCopy(event)) {
        event->ignore();
        return;
    }
    // Files over the size limit are turned away only here, so an accepted drop may still have to
    // be refused.
    if (AddPaths(candidates) == 0)
        event->ignore();
}
