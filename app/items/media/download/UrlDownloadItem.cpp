/*
 * Downloads a set of links into files while a bar on the board shows their mean progress. Each
 * start call makes a Run, which the callbacks share, so a download may end after the item is gone.
 * A link goes to yt-dlp or through a chain of direct addresses, and both ways end in
 * Run::FinishLink(). The last such call leads to OnAllDownloadsCompleted(), which emits the files
 * and by default has the board remove the item. A new start, removal and destruction each abandon
 * the current run.
 */
#include "app/items/media/download/UrlDownloadItem.h"

#include "app/items/ItemHost.h"
#include "app/items/link/ImageUrl.h"
#include "app/items/media/download/WebFileLimits.h"
#include "app/media/jobs/YtDlp.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/services/FileDownloader.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

// In screen pixels at any zoom: KeepScreenSize() divides the bar by the view scale, and the status
// box is drawn without the view's transform.
constexpr QSizeF kBarSizePx(128, 24);
constexpr float kBarRadiusPx = 6;
constexpr int kBarFontPx = 12;

constexpr qreal kStatusOffsetPx = 30;
constexpr qreal kStatusWidthPx = 400;
constexpr qreal kStatusLineHeightPx = 20;
constexpr qreal kStatusRadiusPx = 4;
constexpr QMarginsF kStatusPaddingPx(6, 4, 6, 0); // None below, where it would cut a single line's descenders.
constexpr int kStatusFontPx = 11;
constexpr int kMaxStatusLines = 10;
constexpr QColor kStatusBoxColor(0, 0, 0, 200);
constexpr QColor kStatusTextColor(220, 220, 220);

void SetFontPixelSize(QPainter* painter, int sizePx)
{
    QFont font = painter->font();
    font.setPixelSize(sizePx);
    painter->setFont(font);
}

/// Upright and in screen pixels, below the item's top left corner.
void DrawStatusBox(QPainter* painter, const QString& status)
{
    const QStringList lines = status.split(QLatin1Char('\n')).mid(0, kMaxStatusLines);
    // The corner is mapped while the item's transform is still set; after the reset below its
    // place on screen would be lost. Three lines give a box of 400 by 60 pixels.
    const QRectF box(painter->transform().map(QPointF()) + QPointF(0, kStatusOffsetPx),
                     QSizeF(kStatusWidthPx, kStatusLineHeightPx * qreal(lines.size())));
    painter->save();
    // The box lies below the bar, where a clip to the item would cut it off.
    painter->setClipping(false);
    painter->setTransform({});
    painter->setPen(Qt::NoPen);
    painter->setBrush(kStatusBoxColor);
    painter->drawRoundedRect(box, kStatusRadiusPx, kStatusRadiusPx);
    SetFontPixelSize(painter, kStatusFontPx);
    painter->setPen(kStatusTextColor);
    painter->drawText(box - kStatusPaddingPx, lines.join(QLatin1Char('\n')), QTextOption(Qt::AlignLeft | Qt::AlignTop));
    painter->restore();
}

/// The path of a downloaded file that an item can show, named with the suffix of its kind: an address need not tell
/// it (/images?q=...), and then what arrived does. Empty, with the file removed, when it is empty or of no such kind.
QString SettleDownload(const QString& path)
{
    const QFileInfo file(path);
    // QFileInfo reports size 0 for a file that does not exist too, so that case also ends here.
    if (file.size() <= 0) {
        QFile::remove(path);
        return {};
    }
    if (contentfileutils::ContentKindForFile(path))
        return path;
    // Judged by content alone, because the name has just failed to tell the kind.
    const QString suffix = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).preferredSuffix();
    // Only the last suffix is replaced: photo.v2.php that holds a PNG becomes photo.v2.png.
    const QString named = file.dir().absoluteFilePath(file.completeBaseName() + u'.' + suffix);
    if (!suffix.isEmpty() && hx::fileutils::ReplaceFile(path, named) && contentfileutils::ContentKindForFile(named))
        return named;
    // The file may be under either name, depending on whether the move took place.
    QFile::remove(path);
    QFile::remove(named);
    return {};
}

} // namespace

// The item's state, with the steps of a run. The static steps take the Run instead of the item,
// because the item can be deleted between two callbacks.
struct UrlDownloadItem::Self {
    /// One start call. Its jobs share it, and can outlive both the item and the item's interest in them.
    struct Run {
        QPointer<UrlDownloadItem> item; ///< Null once the item no longer listens.
        std::function<void()> onFailed;
        qsizetype unfinishedLinks = 0;
        // Set by CancelDownload(). No further candidate starts and failures go unreported, but
        // while the item is set the last link to finish still completes the run.
        bool cancelled = false;

        // To be called once for each link, however it ends, and once by the start call. A missing
        // call would keep the run from completing, and an extra one would complete it too early.
        void FinishLink()
        {
            if (--unfinishedLinks == 0 && item)
                item->OnAllDownloadsCompleted();
        }
    };
    using RunPtr = std::shared_ptr<Run>;

    RunPtr BeginRun(UrlDownloadItem* item, const QHash<QUrl, QString>& urlsToTargets, std::function<void()> onFailed);
    void AbandonRun(UrlDownloadItem* item);
    static void StartCandidate(const RunPtr& run, const QUrl& link, QList<QUrl> candidates);
    static void StartYtDlp(const RunPtr& run, const QUrl& link);

    RunPtr currentRun;
    // Starts with the requested targets, which are replaced by the real paths as links succeed. A
    // failed link keeps its target.
    QHash<QUrl, QString> urlsToLocalFileMap;
    /// The files of the map that this run wrote, rather than found there from an earlier download.
    QSet<QString> written;
    QHash<QUrl, int> progressByUrl;
    // Weak pointers, since a downloader can be deleted before the list is emptied.
    QList<QPointer<FileDownloader>> downloaders;
    int progress = 0;
    QString progressText = QStringLiteral("0 %");
    QString statusText;
    bool destroyAfterComplete = true;
};

UrlDownloadItem::Self::RunPtr UrlDownloadItem::Self::BeginRun(UrlDownloadItem* item,
                                                              const QHash<QUrl, QString>& urlsToTargets,
                                                              std::function<void()> onFailed)
{
    // The earlier run is let go first; its late callbacks would otherwise write into the maps that
    // are reset here for the new run.
    AbandonRun(item);
    urlsToLocalFileMap = urlsToTargets;
    written.clear();
    progressByUrl.clear();
    // One more than the links, for the start call itself: a link can end before the next one has begun.
    currentRun = std::make_shared<Run>(Run{item, std::move(onFailed), urlsToTargets.size() + 1});
    return currentRun;
}

void UrlDownloadItem::Self::AbandonRun(UrlDownloadItem* item)
{
    // Cleared before the cancelling, so that a link ended by the abort cannot call back into an
    // item that is being removed or destroyed.
    if (currentRun)
        currentRun->item.clear();
    item->CancelDownload();
}

/// Tries the first of `candidates`, and the rest if that fails.
void UrlDownloadItem::Self::StartCandidate(const RunPtr& run, const QUrl& link, QList<QUrl> candidates)
{
    // Running out of candidates is what makes a link fail, so onFailed runs once for the link and
    // not for each address tried. A cancelled run skips the report but still counts the link as
    // finished.
    if (run->cancelled || candidates.isEmpty()) {
        if (!run->cancelled)
            mediajob::Notify(run->onFailed);
        return run->FinishLink();
    }

    // Not null here: AbandonRun() also cancels the run when it clears the item, and a cancelled
    // run has returned above.
    UrlDownloadItem* item = run->item;
    // Taken off before the callbacks copy the list, so each retry gets a shorter one and the chain
    // ends.
    const QUrl candidate = candidates.takeFirst();
    const auto succeed = [run, link, candidates](const FileDownloadResult& result) {
        const QString path = SettleDownload(result.filePath);
        // A file that no item can show sends the link on to its next candidate, just as a failed
        // download does.
        if (path.isEmpty())
            return StartCandidate(run, link, candidates);
        if (run->item) {
            // Filed under the link that was asked for, not under the candidate address that
            // delivered it.
            run->item->m_self->urlsToLocalFileMap.insert(link, path);
            run->item->m_self->written.insert(path);
        }
        run->FinishLink();
    };
    const auto tryNext = [run, link, candidates](const ErrorResult&) { StartCandidate(run, link, candidates); };
    // A later candidate starts when another board may be in view: the folder is the placeholder's board's.
    auto* downloader = new FileDownloader(candidate, WritableFolderFor(item->GetOwningCanvas()), succeed, tryNext, {},
                                          GetCommonHeaders(), item);
    // The map keeps the target until a candidate succeeds, so each candidate of a link is given
    // the same name.
    downloader->SetOutFileNameOverride(item->m_self->urlsToLocalFileMap.value(link));
    downloader->SetLimits(kWebFileLimits);
    item->m_self->downloaders.append(downloader);
    connect(downloader, &FileDownloader::onProgress, item,
            [item, link](int percent) { item->OnProgressChanged(link, percent); });
    downloader->Start();
}

void UrlDownloadItem::Self::StartYtDlp(const RunPtr& run, const QUrl& link)
{
    // The placeholder's own board's folder, as for a file: the board in view may be another's.
    const QDir folder = WritableFolderFor(run->item ? run->item->GetOwningCanvas() : nullptr);
    // Looked up before the download starts, because afterwards an earlier file could not be told
    // from a new one. An earlier file is left out of the written set.
    const bool foundEarlier = !FindEarlierYtDlpDownload(link, folder).isEmpty();
    const auto succeed = [run, link, foundEarlier](const QString& path) {
        if (run->item) {
            run->item->m_self->urlsToLocalFileMap.insert(link, path);
            if (!foundEarlier)
                run->item->m_self->written.insert(path);
            run->item->OnProgressChanged(link, 100);
        }
        run->FinishLink();
    };
    const auto fail = [run](const QString& message) {
        qDebug() << message;
        // The placeholder was taken off the board, or its board closed: nobody waits for this link any more.
        if (run->cancelled)
            return run->FinishLink();
        if (run->item) {
            run->item->m_self->statusText = message;
            run->item->update();
        }
        mediajob::Notify(run->onFailed);
        hx::ui::widgets::MessageBoxDialog::Error(nullptr, tr("Download failed"), message);
        run->FinishLink();
    };
    const auto showProgress = [run, link](int percent, const QString& text) {
        if (!run->item)
            return;
        run->item->m_self->statusText = text;
        run->item->OnProgressChanged(link, percent);
    };
    // The last argument lets the job ask whether it was cancelled; unlike a direct download, it
    // has no entry in the downloaders list to abort.
    DownloadMediaWithYtDlpAsync(link, folder, succeed, fail, showProgress, [run] { return run->cancelled; });
}

UrlDownloadItem::UrlDownloadItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_self(std::make_unique<Self>())
{
    setRect({QPointF(), kBarSizePx});
    SetStorable(false);
    setFlag(ItemIsSelectable, false);
    SetDeletableByUser(false);
    SetCornerRadius(kBarRadiusPx);
    SetBackgroundColor(hx::ui::ThemeColor(hx::ui::BACKGROUND));
    QPen border(hx::ui::ThemeColor(hx::ui::PRIMARY), 1);
    // A cosmetic pen keeps the border one pixel wide at any zoom.
    border.setCosmetic(true);
    setPen(border);
}

UrlDownloadItem::~UrlDownloadItem()
{
    // Covers an item that is deleted without having been removed from a board first. After a
    // removal, this finds no downloaders left to abort.
    m_self->AbandonRun(this);
}

void UrlDownloadItem::StartDownloading(const QHash<QUrl, QString>& urlsToTargets, std::function<void()> onFailed)
{
    const QList<QUrl> links = urlsToTargets.keys();
    // Held locally, so the loop and the closing FinishLink() stay with this run even if currentRun
    // is replaced meanwhile.
    const Self::RunPtr run = m_self->BeginRun(this, urlsToTargets, std::move(onFailed));
    for (const QUrl& link : links) {
        if (IsYTDlpUrl(link))
            Self::StartYtDlp(run, link);
        else
            Self::StartCandidate(run, link, imageurl::GetDownloadCandidates(link));
    }
    // Gives back the extra count from BeginRun(). Two links start at 3, so the run cannot complete
    // inside the loop; an empty map starts at 1 and completes right here.
    run->FinishLink();
}

void UrlDownloadItem::StartDownloadingWithYTDlp(const QHash<QUrl, QString>& urlsToTargets,
                                                std::function<void()> onFailed)
{
    const QList<QUrl> links = urlsToTargets.keys();
    const Self::RunPtr run = m_self->BeginRun(this, urlsToTargets, std::move(onFailed));
    for (const QUrl& link : links)
        Self::StartYtDlp(run, link);
    run->FinishLink();
}

void UrlDownloadItem::CancelDownload()
{
    // Set before the aborts, so that an error callback they cause ends its link instead of trying
    // the next candidate.
    if (m_self->currentRun)
        m_self->currentRun->cancelled = true;
    update();
    // The exchange empties the member first, so a callback run by Abort() cannot change the list
    // while the loop walks it.
    for (const QPointer<FileDownloader>& downloader : std::exchange(m_self->downloaders, {})) {
        if (downloader)
            downloader->Abort();
    }
}

void UrlDownloadItem::SetDestroyAfterComplete(bool destroy)
{
    m_self->destroyAfterComplete = destroy;
}

void UrlDownloadItem::OnProgressChanged(const QUrl& url, int progress)
{
    QHash<QUrl, int>& reported = m_self->progressByUrl;
    reported.insert(url, progress);
    // The mean covers only links that have reported. With reports of 40 and 80 the bar shows 60,
    // and a third link that then reports 0 takes it back to 40.
    m_self->progress = std::accumulate(reported.cbegin(), reported.cend(), 0) / int(reported.size());
    m_self->progressText = QStringLiteral("%1%").arg(m_self->progress);
    update();
}

void UrlDownloadItem::OnAllDownloadsCompleted()
{
    qDebug() << "All downloads completed";
    m_self->downloaders.clear();
    m_self->statusText.clear();
    update();

    // A receiver may run an event loop, in which the item can be deleted; a copy of the map stays valid.
    const QHash<QUrl, QString> files = m_self->urlsToLocalFileMap;
    const QSet<QString> written = m_self->written;
    const QPointer alive(this);
    // The map also holds the targets of failed links, so the disk decides whether there is
    // anything to announce.
    if (std::ranges::any_of(files, [](const QString& path) { return QFileInfo(path).isFile(); }))
        emit filesDownloaded(files, written);
    if (!alive || !m_self->destroyAfterComplete)
        return;
    // Removal waits for the event loop, because this can run inside a download's callback or a
    // start call that may still be using the item. With the item as context, the timer does
    // nothing if the item is deleted first.
    QTimer::singleShot(0, this, [this] {
        if (ItemHost* canvas = GetOwningCanvas())
            canvas->RemoveItem(GetUID());
    });
}

void UrlDownloadItem::OnAboutToBeRemoved()
{
    BaseRectItem::OnAboutToBeRemoved();
    // Downloads stop when the item leaves the board, without waiting for its destructor.
    m_self->AbandonRun(this);
}

void UrlDownloadItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    // The constructor sized the bar as if the view scale were 1, so it is fitted to the actual
    // scale here.
    KeepScreenSize();
}

void UrlDownloadItem::KeepScreenSize()
{
    // At a view scale of 2 the rectangle is 64 by 12 units, which again covers 128 by 24 pixels.
    setRect({QPointF(), kBarSizePx / GetViewScale()});
}

void UrlDownloadItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const qreal scale = GetViewScale();
    // Geometry must not change while the scene paints.
    if (rect().size() != kBarSizePx / scale)
        QTimer::singleShot(0, this, &UrlDownloadItem::KeepScreenSize);
    BaseRectItem::paint(painter, option, widget);

    // The bar in pixels: the rectangle is scaled up here and the painter down by the same factor
    // below, so the corner radius and font size hold at any zoom. At 50 percent the fill covers 64
    // of 128 pixels.
    const QRectF bar(QPointF(), rect().size() * scale);
    painter->save();
    painter->scale(1 / scale, 1 / scale);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hx::ui::ThemeColor(hx::ui::PRIMARY));
    painter->drawRoundedRect(QRectF(0, 0, bar.width() * m_self->progress / 100, bar.height()), GetCornerRadius(),
                             GetCornerRadius());
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    SetFontPixelSize(painter, kBarFontPx);
    painter->drawText(bar, Qt::AlignCenter, m_self->progressText);
    painter->restore();

    if (!m_self->statusText.isEmpty())
        DrawStatusBox(painter, m_self->statusText);
}
