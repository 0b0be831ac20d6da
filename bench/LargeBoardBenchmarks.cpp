#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/arrange/Packing.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/media/av/AvVideoReader.h"
#include "app/notes/NoteItem.h"
#include "bench/Benchmark.h"
#include "bench/probes/PeakResident.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/input/InputManager.h"
#include "framework/platform/Memory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QThreadPool>
#include <QTransform>
#include <QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <optional>

// Large boards opened in the real window, against a plain graphics view that shows the same things and a program that
// writes the same records. One board holds distinct pictures, each item its own JPEG file; the other every kind of
// item, each medium its own file.
namespace {

constexpr QSize kWindowSize(1920, 1080);
constexpr QSize kSmallestPicture(512, 384);
constexpr QSize kLargestPicture(4000, 3000);
constexpr int kPictureQuality = 80;
constexpr qreal kItemSpacing = 40;
constexpr int kPanFrames = 21;
// A board that takes longer than this to show is reported as a miss, with what had loaded by then.
constexpr int kShownLimitMs = 900'000;

/// Neighbouring inputs give unrelated outputs, so that no row or column of a board shares a size.
quint32 Scrambled(quint32 value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

QSize PictureSize(int index)
{
    const auto spread = [](quint32 seed, int least, int most) { return least + int(seed % quint32(most - least + 1)); };
    return {spread(Scrambled(2 * index), kSmallestPicture.width(), kLargestPicture.width()),
            spread(Scrambled(2 * index + 1), kSmallestPicture.height(), kLargestPicture.height())};
}

/// Media are made once and kept beside the benchmark for later runs: a file of `prefix`-N.`suffix` for each of
/// `count`, made on all cores by `make` under a temporary name, so that a run cut short leaves no broken file.
QStringList KeptFiles(const QString& prefix, const QString& suffix, int count,
                      const std::function<void(const QString& path, int index)>& make)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../bench-media");
    bench::Require(folder.mkpath("."), "the folder of media can be made");
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(folder.absoluteFilePath(QString("%1-%2.%3").arg(prefix).arg(i, 5, 10, QChar('0')).arg(suffix)));
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    QtConcurrent::blockingMap(indexes, [&](int i) {
        if (QFile::exists(paths[i]))
            return;
        const QString partial = folder.absoluteFilePath("partial-" + QFileInfo(paths[i]).fileName());
        make(partial, i);
        bench::Require(QFile::rename(partial, paths[i]), "a medium is kept");
    });
    return paths;
}

/// Pictures of their own size and colours. Large even fields keep the files small on disk.
QStringList MakePictures(int count)
{
    return KeptFiles("picture", "jpg", count, [](const QString& path, int i) {
        QImage image(PictureSize(i), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 37 % 360, 160, 200));
        QPainter painter(&image);
        painter.setBrush(QColor::fromHsv(i * 91 % 360, 220, 120));
        const int inset = image.height() / 10;
        painter.drawEllipse(image.rect().adjusted(inset + i % 40, inset + i % 30, -inset, -inset));
        QFont font = painter.font();
        font.setPixelSize(image.height() / 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        bench::Require(image.save(path, "JPEG", kPictureQuality), "a picture is written");
    });
}

/// How the least program shows an item.
enum class Look { Picture, VideoFrame, PdfPage, Text, Box, Frame, Line };

/// What that program needs of an item: its look, its file or text, and where it lies.
struct Visual {
    Look look = Look::Box;
    QString source;
    QRectF sceneRect;
};

Visual VisualOf(const BaseRectItem& item, const QHash<QUuid, QString>& texts)
{
    const QRectF rect = item.sceneBoundingRect();
    if (const auto* video = qobject_cast<const VideoItem*>(&item))
        return {Look::VideoFrame, video->GetFilePath(), rect};
    if (const auto* pdf = qobject_cast<const PdfItem*>(&item))
        return {Look::PdfPage, pdf->GetFilePath(), rect};
    if (const auto* picture = qobject_cast<const ImageItem*>(&item))
        return {Look::Picture, picture->GetFilePath(), rect};
    if (const auto* drawing = qobject_cast<const SvgItem*>(&item))
        return {Look::Picture, drawing->GetFilePath(), rect};
    if (qobject_cast<const LineItem*>(&item) || qobject_cast<const EdgeItem*>(&item))
        return {Look::Line, {}, rect};
    if (qobject_cast<const ItemGroup*>(&item))
        return {Look::Frame, {}, rect};
    if (texts.contains(item.GetUID()))
        return {Look::Text, texts[item.GetUID()], rect};
    return {Look::Box, {}, rect};
}

/// Adds `count` items to a board, and returns the text that each item that shows one shows.
using Fill = QHash<QUuid, QString> (*)(BoardCanvas& board, int count);

/// Adds `items` to the board in rows that keep their order, their lengths chosen so that the board has the screen's
/// shape and framing it fills the screen.
void AddInRows(BoardCanvas& board, const QList<QSharedPointer<BaseRectItem>>& items)
{
    constexpr int kRowFittings = 4;
    const qreal screenShape = qreal(kWindowSize.width()) / kWindowSize.height();
    QList<QSizeF> sizes;
    qreal area = 0;
    for (const auto& item : items) {
        sizes.append(item->sceneBoundingRect().size());
        area += (sizes.last().width() + kItemSpacing) * (sizes.last().height() + kItemSpacing);
    }
    qreal rowWidth = std::sqrt(area * screenShape);
    QList<QPointF> positions;
    for (int fitting = 0; fitting < kRowFittings; ++fitting) {
        positions = packing::Rows(sizes, rowWidth, kItemSpacing);
        QRectF bounds;
        for (int i = 0; i < items.size(); ++i)
            bounds |= QRectF(positions[i], sizes[i]);
        rowWidth *= std::sqrt(screenShape / (bounds.width() / bounds.height()));
    }
    for (int i = 0; i < items.size(); ++i) {
        items[i]->SetItemTransform(QTransform::fromTranslate(positions[i].x(), positions[i].y()));
        board.AddItem(items[i]);
    }
}

QHash<QUuid, QString> FillWithPictures(BoardCanvas& board, int count)
{
    QList<QSharedPointer<BaseRectItem>> items;
    for (const QString& path : MakePictures(count))
        items.append(board.CreateItem(ImageItem::CreateJsonFromLocalFile({}, path, {})));
    AddInRows(board, items);
    return {};
}

/// Photographs as cameras and phones make them: grain over a scene, about 3 MB for 12 megapixels. So many distinct
/// files would take hundreds of gigabytes, so each is one of a few distinct photos under a name of its own, a second
/// link to the same file: the program knows files by their names, and decodes each name's pixels for itself.
QStringList MakePhotos(int count, QSize size)
{
    constexpr int kDistinctPhotos = 48;
    const QString prefix = QString("photo-%1x%2").arg(size.width()).arg(size.height());
    const QStringList distinct =
        KeptFiles(prefix, "jpg", std::min(count, kDistinctPhotos), [&](const QString& path, int i) {
            const QString scene =
                QString("mandelbrot=size=800x600:start_scale=%1,scale=%2:%3,hue=h=%4,noise=alls=10:allf=t")
                    .arg(3.0 / (1 + i % 7))
                    .arg(size.width())
                    .arg(size.height())
                    .arg(i * 41 % 360);
            QProcess ffmpeg;
            ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", scene, "-frames:v", "1", "-q:v",
                                    "3", "-f", "image2", "-c:v", "mjpeg", path});
            bench::Require(ffmpeg.waitForFinished(120'000) && ffmpeg.exitCode() == 0, "a photo is made");
        });
    return KeptFiles(prefix + "-named", "jpg", count, [&](const QString& path, int i) {
        std::error_code error;
        std::filesystem::create_hard_link(distinct[i % distinct.size()].toStdString(), path.toStdString(), error);
        bench::Require(!error, "a photo is named");
    });
}

QHash<QUuid, QString> FillWithPhotos(BoardCanvas& board, int count, QSize size)
{
    QList<QSharedPointer<BaseRectItem>> items;
    for (const QString& path : MakePhotos(count, size))
        items.append(board.CreateItem(ImageItem::CreateJsonFromLocalFile({}, path, {})));
    AddInRows(board, items);
    return {};
}

QHash<QUuid, QString> FillWith12MpPhotos(BoardCanvas& board, int count)
{
    return FillWithPhotos(board, count, {4000, 3000});
}

QHash<QUuid, QString> FillWith24MpPhotos(BoardCanvas& board, int count)
{
    return FillWithPhotos(board, count, {6000, 4000});
}

/// Every kind of item that the board makes without a network, in clusters that repeat in this order. The ties come
/// last in each cluster, for they join items made before them.
enum Kind {
    kPicture,
    kGif,
    kVideo,
    kAudio,
    kPdf,
    kDrawing,
    kText,
    kNote,
    kChecklist,
    kWebCard,
    kShape,
    kSwatch,
    kPortal,
    kEdge,
    kLine,
    kGroup,
    kKindCount
};
constexpr int kFirstTie = kEdge;

QString DrawingSvg(int index)
{
    return QString(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="180">)svg"
                   R"svg(<rect x="10" y="10" width="220" height="160" rx="20" fill="%1"/>)svg"
                   R"svg(<path d="M20 150 C 80 %2, 160 40, 220 150" stroke="white" stroke-width="8" fill="none"/>)svg"
                   "</svg>")
        .arg(QColor::fromHsv(index * 23 % 360, 150, 200).name())
        .arg(20 + index % 100);
}

/// A kind of item that shows a file, one file for each cluster.
struct Medium {
    QStringList files;
    QJsonObject (*record)(const QUuid& uid, const QString& path, const QPointF& scenePos);
};

/// The record of an item of a kind that shows no file, and the text it shows, if any.
QJsonObject RecordWithout(Kind kind, const QUuid& uid, int cluster, QHash<QUuid, QString>& texts)
{
    switch (kind) {
    case kText:
        texts[uid] = QString("Text %1").arg(cluster);
        return TextItem::CreateJsonData(uid, QString("<p>%1</p>").arg(texts[uid]), {});
    case kNote:
        texts[uid] = {};
        return NoteItem::CreateJsonData(uid, {});
    case kChecklist:
        texts[uid] = {};
        return TodoItem::CreateJsonData(uid, {}, 1);
    case kWebCard: {
        // A card with a title and a description has its preview, and fetches none.
        WebLinkItem card(uid);
        card.SetSourceUrl(QString("https://example.com/page/%1").arg(cluster));
        card.SetLinkTitle(QString("Page %1").arg(cluster));
        card.SetLinkDescription("A page kept on the board");
        texts[uid] = card.GetLinkTitle();
        return card.Serialize(false);
    }
    case kShape:
        return ShapeItem::CreateDataFromShapeId(uid, cluster % 2 ? CircleRenderer::ID() : RectangleRenderer::ID(), {});
    case kSwatch:
        return ColorSwatchItem::CreateJsonFromColor(uid, QColor::fromHsv(cluster % 360, 200, 200), {});
    default:
        return PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, {});
    }
}

QHash<QUuid, QString> FillWithEveryKind(BoardCanvas& board, int count)
{
    const int clusters = (count + kKindCount - 1) / kKindCount;
    const QHash<Kind, Medium> media = {
        {kPicture,
         {MakePictures(clusters), [](const QUuid& uid, const QString& path,
                                     const QPointF& at) { return ImageItem::CreateJsonFromLocalFile(uid, path, at); }}},
        {kGif,
         {KeptFiles("gif", "gif", clusters, [](const QString& path, int) { test::MakeGif(path); }),
          GifItem::CreateJsonFromLocalFile}},
        {kVideo,
         {KeptFiles("video", "mp4", clusters,
                    [](const QString& path, int i) {
                        test::MakeVideo(path, {.size = QSize(160 + 16 * (i % 8), 120), .frames = 10});
                    }),
          [](const QUuid& uid, const QString& path, const QPointF& at) {
              return VideoItem::CreateJsonFromUrl(uid, path, at);
          }}},
        {kAudio,
         {KeptFiles("sound", "wav", clusters, [](const QString& path, int i) { test::MakeAudio(path, 1, 220 + i); }),
          [](const QUuid& uid, const QString& path, const QPointF& at) {
              return AudioItem::CreateJsonFromUrl(uid, path, QFileInfo(path).fileName(), at);
          }}},
        {kPdf,
         {KeptFiles("document", "pdf", clusters, [](const QString& path, int) { test::MakePdf(path, 2); }),
          PdfItem::CreateJsonFromLocalFile}},
        {kDrawing,
         {KeptFiles("drawing", "svg", clusters,
                    [](const QString& path, int i) { test::WriteFile(path, DrawingSvg(i).toUtf8()); }),
          SvgItem::CreateJsonFromLocalFile}},
    };

    QHash<QUuid, QString> texts;
    QList<QSharedPointer<BaseRectItem>> contents;
    QList<QUuid> uids(count);
    QHash<QUuid, QWeakPointer<BaseRectItem>> made;
    for (int i = 0; i < count; ++i) {
        const int cluster = i / kKindCount;
        const auto kind = Kind(i % kKindCount);
        const QUuid uid = uids[i] = QUuid::createUuid();
        if (kind >= kFirstTie)
            continue;
        const auto medium = media.constFind(kind);
        if (kind == kAudio)
            texts[uid] = QFileInfo(medium->files[cluster]).fileName();
        contents.append(board.CreateItem(medium != media.cend() ? medium->record(uid, medium->files[cluster], {})
                                                                : RecordWithout(kind, uid, cluster, texts)));
        bench::Require(!contents.last().isNull(), "an item is made of its record");
        made[uid] = contents.last();
    }
    AddInRows(board, contents);

    for (int i = 0; i < count; ++i) {
        const int first = i - i % kKindCount;
        switch (i % kKindCount) {
        case kEdge: {
            const auto edge = QSharedPointer<EdgeItem>::create(uids[i]);
            edge->SetEndpointAnchored(0, uids[first + kPicture], edgeutils::Right);
            edge->SetEndpointAnchored(1, uids[first + kText], edgeutils::Left);
            edge->SetDirection(edgeutils::OneDirection);
            board.AddItem(edge);
            break;
        }
        case kLine: {
            const auto line = QSharedPointer<LineItem>::create(uids[i]);
            line->SetConstraints({{0, {uids[first + kGif], {0, 1}}}, {1, {uids[first + kNote], {0, 1}}}});
            board.AddItem(line);
            line->UpdateConstraints();
            break;
        }
        case kGroup:
            board.CreateGroupFromItems({made[uids[first + kShape]], made[uids[first + kSwatch]]}, uids[i]);
            break;
        default:
            break;
        }
    }
    return texts;
}

/// Whether a picture has asked for the level of detail it needs, and an animation, a film or a document has a frame
/// to show. Other items need nothing loaded.
bool IsReady(BaseRectItem& item)
{
    auto* media = qobject_cast<ImageItem*>(&item);
    if (!media)
        return true;
    if (media->metaObject() == &ImageItem::staticMetaObject)
        return media->GetSourceSizeForLod().isValid();
    return !media->GetFrame().isNull();
}

/// A board of `count` items that `fill` adds.
struct BoardKind {
    int count = 0;
    Fill fill = nullptr;
};

/// A project whose board is filled once, saved with every item in view, and closed.
struct LargeBoard {
    explicit LargeBoard(const BoardKind& kind)
        : count(kind.count)
    {
        bench::Step(QString("making a board of %1 items").arg(count));
        window.resize(kWindowSize);
        window.show();
        bench::Require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        project.mkpath("content");
        test::WriteFile(boardPath, R"({"file_version": 2, "board": {}})");
        bench::Require(window.OpenProject(project), "the empty project does not open");

        BoardCanvas& board = *window.GetActiveBoardCanvas();
        const QHash<QUuid, QString> texts = kind.fill(board, count);
        board.OnFrameSelectedItems();
        RememberView();
        for (const QWeakPointer<BaseRectItem>& item : board.GetCanvasItems(false))
            visuals.append(VisualOf(*item.toStrongRef(), texts));
        bench::Require(visuals.size() == count, "every item is on the board");
        bench::Require(Save(), "the board could not be saved");
        bench::Require(CloseAndForgetPictures(), "the board does not close");
        qInfo("board file: %.2f MB", double(QFileInfo(boardPath).size()) / (1 << 20));
    }

    BoardCanvas& Canvas() const { return *window.GetActiveBoardCanvas(); }

    bool Save()
    {
        std::optional<bool> outcome;
        window.Save([&](bool saved) { outcome = saved; });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *outcome;
    }

    /// Closes the board and empties the image cache, in memory and on disk, as for the board's first opening.
    bool CloseAndForgetPictures()
    {
        const bool closed = window.CloseAllTabs(false);
        auto& cache = hx::ImageDiskLodCache::Get();
        cache.ClearMemoryCache();
        cache.ClearDiskCache();
        return closed;
    }

    /// From asking to open to the first paint of the whole board.
    double OpenMs()
    {
        bench::Step("opening the board");
        return bench::ElapsedMs([&] {
            bench::Require(window.OpenProject(project), "the board does not open");
            Canvas().viewport()->repaint();
        });
        RememberView();
    }

    /// For the floor, which shows the same.
    void RememberView()
    {
        viewScale = Canvas().ViewScale();
        viewSceneRect = Canvas().sceneRect();
    }

    /// Once every item is ready, and nothing more is loading after a paint, each shows the level of detail that its
    /// size on screen needs.
    bool IsEverythingShown()
    {
        const auto& cache = hx::ImageDiskLodCache::Get();
        if (cache.GetStats().inFlight != 0)
            return false;
        for (const QWeakPointer<BaseRectItem>& item : Canvas().GetCanvasItems(false)) {
            if (!IsReady(*item.toStrongRef()))
                return false;
        }
        Canvas().viewport()->repaint();
        return cache.GetStats().inFlight == 0 && PicturesWithoutPixels() == 0;
    }

    /// The pictures in view that the screen shows as the fill of a picture whose pixels have not come, at their middle.
    int PicturesWithoutPixels()
    {
        const QColor kPendingFill(40, 40, 40);
        const QImage screen = Canvas().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QTransform toScreen =
            Canvas().viewportTransform() * QTransform::fromScale(screen.devicePixelRatio(), screen.devicePixelRatio());
        int without = 0;
        for (const QWeakPointer<BaseRectItem>& item : Canvas().GetCanvasItems(false)) {
            const QSharedPointer<BaseRectItem> picture = item.toStrongRef();
            if (picture->metaObject() != &ImageItem::staticMetaObject)
                continue;
            without += test::ShowsFillOver(screen, toScreen.mapRect(picture->sceneBoundingRect()), kPendingFill);
        }
        return without;
    }

    /// The bytes of the image cache's files.
    static double DiskCacheBytes()
    {
        double bytes = 0;
        for (const QFileInfo& file : QDir(hx::ImageDiskLodCache::Get().DiskCacheDir()).entryInfoList(QDir::Files))
            bytes += double(file.size());
        return bytes;
    }

    /// Until everything in view shows the level of detail that its size on screen needs. Past the limit it gives up,
    /// says how far it came, and returns the time it waited.
    double WaitUntilShownMs()
    {
        bench::Step("waiting for the board to show");
        QElapsedTimer timer;
        timer.start();
        if (!test::WaitUntil([&] { return IsEverythingShown(); }, kShownLimitMs)) {
            const QList<QWeakPointer<BaseRectItem>> items = Canvas().GetCanvasItems(false);
            const auto waiting =
                std::ranges::count_if(items, [](const auto& item) { return !IsReady(*item.toStrongRef()); });
            unfinished = QString("not shown after %1 s: %2 items without pixels, %3 levels loading, %4 pictures grey")
                             .arg(timer.elapsed() / 1000)
                             .arg(waiting)
                             .arg(hx::ImageDiskLodCache::Get().GetStats().inFlight)
                             .arg(PicturesWithoutPixels());
            qWarning("%s", qPrintable(unfinished));
        }
        return double(timer.nsecsElapsed()) / 1e6;
    }

    /// From asking to open until everything shows the level of detail that its size on screen needs.
    double ShownMs()
    {
        bench::Step("opening the board");
        const double openMs =
            bench::ElapsedMs([&] { bench::Require(window.OpenProject(project), "the board does not open"); });
        const double ms = openMs + WaitUntilShownMs();
        RememberView();
        return ms;
    }

    const int count;
    QList<Visual> visuals;
    qreal viewScale = 1;
    QRectF viewSceneRect;
    /// Set when the board took too long to show: its figures are then a lower bound.
    QString unfinished;
    BoardWindow window{hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()};
    const QDir project{test::ScratchPath("board")};
    const QString boardPath = project.absoluteFilePath("main.tessary");
};

QJsonArray ReadItemRecords(const QString& boardPath)
{
    QFile file(boardPath);
    bench::Require(file.open(QIODevice::ReadOnly), "the board file cannot be read");
    return QJsonDocument::fromJson(file.readAll())["board"]["items"].toArray();
}

/// `visual` at `size`, for the looks that are pixels of a file; null for the others.
QImage Decode(const Visual& visual, QSize size)
{
    size = size.expandedTo({1, 1});
    switch (visual.look) {
    case Look::Picture: {
        QImageReader reader(visual.source);
        reader.setScaledSize(size);
        return reader.read();
    }
    case Look::VideoFrame: {
        AvVideoReader reader;
        if (!reader.Open(qPrintable(visual.source)) || !reader.DecodeNextFrame())
            return {};
        return reader.ToQImageCopy(std::max(size.width(), size.height()));
    }
    case Look::PdfPage: {
        QPdfDocument document;
        document.load(visual.source);
        return document.render(0, size);
    }
    default:
        return {};
    }
}

bool IsPixels(Look look)
{
    return look == Look::Picture || look == Look::VideoFrame || look == Look::PdfPage;
}

/// A picture that leaves the showing of its selection to the view.
class PlainPicture : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        QStyleOptionGraphicsItem plain(*option);
        plain.state &= ~QStyle::State_Selected;
        QGraphicsPixmapItem::paint(painter, &plain, widget);
    }
};

/// Outlines every selected item in one fill of whole pixels, the least that shows a large selection: Qt's own
/// dashed box around each item costs several times more than the board's outline.
class PlainView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void drawForeground(QPainter* painter, const QRectF&) override
    {
        constexpr int kOutlinePx = 2;
        QList<QRect> strips;
        const QTransform toViewport = painter->worldTransform();
        for (const QGraphicsItem* item : scene()->selectedItems()) {
            const QRect frame = toViewport.mapRect(item->sceneBoundingRect()).toRect();
            const QRect outer = frame.adjusted(-1, -1, 1, 1);
            strips.append({outer.left(), outer.top(), outer.width(), kOutlinePx});
            strips.append({outer.left(), outer.bottom() - 1, outer.width(), kOutlinePx});
            strips.append({outer.left(), outer.top(), kOutlinePx, outer.height()});
            strips.append({outer.right() - 1, outer.top(), kOutlinePx, outer.height()});
        }
        if (strips.isEmpty())
            return;
        painter->save();
        painter->resetTransform();
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawRects(strips);
        painter->restore();
    }
};

/// The least that any program must do to show the same board in the same view: the same records read, each visual
/// decoded at its size on screen on all cores, texts as text, and one paint of a plain view. Its scene is in pixels of
/// the screen, so that each picture is painted by a copy.
struct FloorBoard {
    explicit FloorBoard(const LargeBoard& board)
        : boardPath(board.boardPath)
        , visuals(board.visuals)
        , scale(board.viewScale)
    {
        view.resize(kWindowSize);
        view.setSceneRect(OnScreen(board.viewSceneRect));
        view.show();
        bench::Require(QTest::qWaitForWindowExposed(&view), "the plain view is not shown");
    }

    QRectF OnScreen(const QRectF& sceneRect) const { return {sceneRect.topLeft() * scale, sceneRect.size() * scale}; }

    QList<QImage> DecodeOnScreen(const QList<int>& indexes) const
    {
        return QtConcurrent::blockingMapped<QList<QImage>>(
            indexes, [&](int i) { return Decode(visuals[i], OnScreen(visuals[i].sceneRect).size().toSize()); });
    }

    double OpenMs()
    {
        bench::Step("opening the plain view");
        scene.clear();
        return bench::ElapsedMs([&] {
            bench::Require(ReadItemRecords(boardPath).size() == visuals.size(), "the file holds every record");
            for (const Visual& visual : visuals)
                scene.addRect(OnScreen(visual.sceneRect), Qt::NoPen, QColor(40, 40, 40));
            view.viewport()->repaint();
        });
    }

    double ShownMs()
    {
        bench::Step("showing the plain view");
        scene.clear();
        shown.clear();
        return bench::ElapsedMs([&] {
            bench::Require(ReadItemRecords(boardPath).size() == visuals.size(), "the file holds every record");
            QList<int> indexes(visuals.size());
            std::iota(indexes.begin(), indexes.end(), 0);
            const QList<QImage> images = DecodeOnScreen(indexes);
            for (int i = 0; i < visuals.size(); ++i) {
                shown.append(Make(visuals[i].look));
                Place(i, images[i]);
            }
            view.viewport()->repaint();
        });
    }

    QGraphicsItem* Make(Look look)
    {
        switch (look) {
        case Look::Text: {
            QGraphicsRectItem* card = scene.addRect({}, Qt::NoPen, Qt::white);
            new QGraphicsSimpleTextItem(card);
            return card;
        }
        case Look::Box:
            return scene.addRect({}, QPen(Qt::white, 0), QColor(80, 80, 80));
        case Look::Frame:
            return scene.addRect({}, QPen(Qt::white, 0));
        case Look::Line:
            return scene.addLine({}, QPen(Qt::white, 0));
        default: {
            auto* picture = new PlainPicture;
            scene.addItem(picture);
            return picture;
        }
        }
    }

    /// Puts the item of visual `i` where the view shows it, with `image` as its pixels when that is not null.
    void Place(int i, const QImage& image)
    {
        const Visual& visual = visuals[i];
        const QRectF rect = OnScreen(visual.sceneRect);
        QGraphicsItem* item = shown[i];
        item->setPos(rect.topLeft());
        switch (visual.look) {
        case Look::Text: {
            auto* text = static_cast<QGraphicsSimpleTextItem*>(item->childItems().constFirst());
            text->setText(visual.source);
            text->setScale(scale);
            [[fallthrough]];
        }
        case Look::Box:
        case Look::Frame:
            static_cast<QGraphicsRectItem*>(item)->setRect({QPointF(), rect.size()});
            break;
        case Look::Line:
            static_cast<QGraphicsLineItem*>(item)->setLine({QPointF(), QPointF(rect.width(), rect.height())});
            break;
        default: {
            auto* picture = static_cast<QGraphicsPixmapItem*>(item);
            if (!image.isNull()) {
                picture->setPixmap(QPixmap::fromImage(image));
                picture->setScale(1);
            } else {
                // Out of view: its pixels need not change, only where it lies.
                bench::Require(!picture->pixmap().isNull(), "every visual decodes");
                picture->setScale(rect.width() / picture->pixmap().width());
            }
        }
        }
    }

    /// The bytes of the pixels that the view holds: each visual once, at its size on screen, 4 bytes a pixel.
    double PixelBytes() const
    {
        constexpr double kBytesPerPixel = 4;
        double bytes = 0;
        for (int i = 0; i < shown.size(); ++i) {
            if (IsPixels(visuals[i].look)) {
                const QSize size = static_cast<const QGraphicsPixmapItem*>(shown[i])->pixmap().size();
                bytes += double(size.width()) * size.height() * kBytesPerPixel;
            }
        }
        return bytes;
    }

    /// Goes to `viewScale` about `viewSceneRect` of the board, with each visual in view decoded at its new size on
    /// screen.
    void MoveTo(qreal viewScale, const QRectF& viewSceneRect)
    {
        scale = viewScale;
        view.setSceneRect(OnScreen(viewSceneRect));
        const QRectF inView = view.mapToScene(view.viewport()->rect()).boundingRect();
        QList<int> indexes;
        for (int i = 0; i < visuals.size(); ++i) {
            if (IsPixels(visuals[i].look) && OnScreen(visuals[i].sceneRect).intersects(inView))
                indexes.append(i);
        }
        const QList<QImage> images = DecodeOnScreen(indexes);
        for (int i = 0; i < visuals.size(); ++i) {
            const qsizetype at = indexes.indexOf(i);
            Place(i, at < 0 ? QImage() : images[at]);
        }
        view.viewport()->repaint();
    }

    const QString boardPath;
    const QList<Visual> visuals;
    qreal scale;
    QGraphicsScene scene;
    PlainView view{&scene};
    /// The item that shows each visual, once shown.
    QList<QGraphicsItem*> shown;
};

int RunsFor(int count)
{
    return count <= 500 ? 5 : count <= 5000 ? 3 : 1;
}

/// Adds why the figures fall short, when they do.
bench::Comparison Compared(double ours, double floor, const LargeBoard& board, const QString& unit = "ms")
{
    return {ours, floor, unit, board.unfinished};
}

bench::Comparison CompareOpen(const BoardKind& kind)
{
    LargeBoard board(kind);
    const double ours = bench::Median(RunsFor(kind.count), [&] {
        const double ms = board.OpenMs();
        bench::Require(board.Canvas().GetVisibleItems().size() == kind.count, "not every item is in view");
        bench::Require(board.CloseAndForgetPictures(), "the board does not close");
        return ms;
    });
    FloorBoard floor(board);
    return Compared(ours, bench::Median(RunsFor(kind.count), [&] { return floor.OpenMs(); }), board);
}

bench::Comparison CompareShown(const BoardKind& kind)
{
    LargeBoard board(kind);
    const double ours = bench::Median(RunsFor(kind.count), [&] {
        const double ms = board.ShownMs();
        bench::Require(board.CloseAndForgetPictures(), "the board does not close");
        return ms;
    });
    FloorBoard floor(board);
    return Compared(ours, bench::Median(RunsFor(kind.count), [&] { return floor.ShownMs(); }), board);
}

/// Both boards with everything shown in the same view, for work on the whole of them.
struct ShownBoards {
    explicit ShownBoards(const BoardKind& kind)
        : board(kind)
    {
        // The plain view first: reading the records and decoding every picture on all cores takes hundreds of
        // megabytes for a while, which on top of a board that holds its cache's budget passed the memory guard.
        floor.emplace(board);
        floor->ShownMs();
        board.ShownMs();
        bench::Require(board.Canvas().GetVisibleItems().size() == kind.count, "not every item is in view");
        // Let the plain scene take the new items into its index, as it would between frames.
        QCoreApplication::processEvents();
    }

    /// A frame of each, panned by a pixel to and fro.
    bench::Comparison PanFrames()
    {
        bench::Step("panning");
        int direction = 1;
        const double ours = bench::MedianMs(kPanFrames, [&] {
            board.Canvas().Pan(QPointF(direction = -direction, 0));
            board.Canvas().viewport()->repaint();
        });
        QGraphicsView& view = floor->view;
        const double plain = bench::MedianMs(kPanFrames, [&] {
            view.setSceneRect(view.sceneRect().translated(direction = -direction, 0));
            view.viewport()->repaint();
        });
        return Compared(ours, plain, board);
    }

    LargeBoard board;
    std::optional<FloorBoard> floor;
};

bench::Comparison ComparePan(const BoardKind& kind)
{
    return ShownBoards(kind).PanFrames();
}

/// At 100 %, about the board's centre: a screenful in view, the rest off screen.
bench::Comparison ComparePanOneToOne(const BoardKind& kind)
{
    ShownBoards shown(kind);
    BoardCanvas& canvas = shown.board.Canvas();
    // The middle of the item nearest the board's middle, so that the screen is full.
    const QPointF middle = canvas.GetViewportCenterSceneSpace();
    const auto nearest = std::ranges::min_element(shown.board.visuals, {}, [&](const Visual& visual) {
        return QLineF(visual.sceneRect.center(), middle).length();
    });
    const QPointF centre = nearest->sceneRect.center();
    canvas.SetView(QTransform(), QRectF(centre - QPointF(0.5, 0.5), QSizeF(1, 1)));
    shown.board.WaitUntilShownMs();
    bench::Require(canvas.ViewScale() == 1, "the board is at 100 %");
    shown.floor->MoveTo(1, canvas.sceneRect());
    QCoreApplication::processEvents();
    return shown.PanFrames();
}

bench::Comparison CompareSelect(const BoardKind& kind)
{
    ShownBoards shown(kind);
    LargeBoard& board = shown.board;
    FloorBoard& floor = *shown.floor;
    bench::Step("selecting every item");
    const double ours = bench::MedianMs(
        RunsFor(kind.count),
        [&] {
            board.Canvas().SelectAllItems();
            QCoreApplication::processEvents();
            board.Canvas().viewport()->repaint();
        },
        [&] {
            board.Canvas().scene()->clearSelection();
            QCoreApplication::processEvents();
        });
    // Selecting every item is a walk of the list, which an index only slows down, and a repaint of the whole view,
    // which the view would otherwise work out as the union of every item's rectangle.
    floor.scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    floor.view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    for (QGraphicsItem* item : floor.shown)
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    const double plain = bench::MedianMs(
        RunsFor(kind.count),
        [&] {
            for (QGraphicsItem* item : floor.shown)
                item->setSelected(true);
            QCoreApplication::processEvents();
            floor.view.viewport()->repaint();
        },
        [&] { floor.scene.clearSelection(); });
    return Compared(ours, plain, board);
}

bench::Comparison CompareSave(const BoardKind& kind)
{
    LargeBoard board(kind);
    bench::Step("saving the board");
    bench::Require(board.window.OpenProject(board.project), "the board does not open");
    const double ours =
        bench::MedianMs(RunsFor(kind.count), [&] { bench::Require(board.Save(), "the board is saved"); });
    const QJsonDocument records(ReadItemRecords(board.boardPath));
    const double plain = bench::MedianMs(RunsFor(kind.count), [&] {
        QSaveFile file(test::ScratchPath("records.json"));
        bench::Require(file.open(QIODevice::WriteOnly) && file.write(records.toJson(QJsonDocument::Compact)) > 0 &&
                           file.commit(),
                       "the records are written");
    });
    return Compared(ours, plain, board);
}

double ProportionalBytes()
{
    const std::optional<qint64> bytes = hx::platform::ProportionalMemoryBytes();
    bench::Require(bytes.has_value(), "the process's proportional memory can be read");
    return double(*bytes);
}

/// What showing everything adds to the process. The window is shown before, so that neither side counts its window's
/// buffer.
double ShownBytes(const std::function<void()>& show)
{
    // What was let go before is handed back first, so that it does not count against what showing adds.
    test::FlushEvents();
    QThreadPool::globalInstance()->waitForDone();
    const double before = ProportionalBytes();
    show();
    return ProportionalBytes() - before;
}

bench::Comparison CompareMemory(const BoardKind& kind)
{
    constexpr double kMegabyte = 1e6;
    LargeBoard board(kind);
    // The floor is what it holds, not what its process grows by: the allocator hands back more than a few pictures
    // take, so that a difference of the process's memory can come out below the pixels shown, or even below nothing.
    FloorBoard floor(board);
    const double plainGrowth = ShownBytes([&] { floor.ShownMs(); });
    const double plain = floor.PixelBytes();
    const double ours = ShownBytes([&] { board.ShownMs(); });
    const hx::ImageDiskLodCache::Stats cache = hx::ImageDiskLodCache::Get().GetStats();
    qInfo("the plain view holds %.1f MB of pixels, and its process grew by %.1f MB; the image cache holds %.1f MB in "
          "%d levels, of a budget of %.1f MB; the process holds %.1f MB resident, and held %.1f MB at most",
          plain / kMegabyte, plainGrowth / kMegabyte, double(cache.memoryBytes) / kMegabyte, cache.memoryEntries,
          double(hx::ImageDiskLodCache::Get().MemoryLimitBytes()) / kMegabyte, bench::ResidentBytes() / kMegabyte,
          bench::PeakResidentBytes() / kMegabyte);
    return Compared(ours / kMegabyte, plain / kMegabyte, board, "MB");
}

struct Work {
    const char* name;
    double limit;
    bench::Comparison (*compare)(const BoardKind& kind);
    /// Whether the board of every kind is measured too.
    bool ofEveryKind;
};

constexpr Work kWork[] = {
    {"board-open", 3, CompareOpen, true},     {"board-shown", 3, CompareShown, true},
    {"board-pan", 2, ComparePan, true},       {"board-pan-1to1", 2, ComparePanOneToOne, false},
    {"board-select", 2, CompareSelect, true}, {"board-save", 3, CompareSave, true},
    {"board-memory", 2, CompareMemory, true},
};

/// Boards of photographs of real sizes, each until every photo shows when the board is framed whole, with what the
/// program holds in memory at its peak and at rest, and on disk.
bench::Comparison ComparePhotosShown(const BoardKind& kind)
{
    constexpr double kMegabyte = 1e6;
    LargeBoard board(kind);
    const double ours = board.ShownMs();
    test::FlushEvents();
    qInfo("every photo shown in %.1f s; the process holds %.1f MB resident at rest, %.1f MB at most; the image cache "
          "holds %.1f MB in memory and %.1f MB on disk",
          ours / 1000, bench::ResidentBytes() / kMegabyte, bench::PeakResidentBytes() / kMegabyte,
          double(hx::ImageDiskLodCache::Get().GetStats().memoryBytes) / kMegabyte,
          LargeBoard::DiskCacheBytes() / kMegabyte);
    bench::Require(board.CloseAndForgetPictures(), "the board does not close");
    FloorBoard floor(board);
    return Compared(ours, floor.ShownMs(), board);
}

constexpr struct {
    const char* name;
    Fill fill;
} kPhotoBoards[] = {{"12mp", FillWith12MpPhotos}, {"24mp", FillWith24MpPhotos}};

[[maybe_unused]] const bool kPhotosRegistered = [] {
    for (const auto& photos : kPhotoBoards) {
        for (const int count : {5000, 50000}) {
            bench::Registration(qPrintable(QString("photos-shown-%1-%2").arg(count).arg(photos.name)), 3,
                                [fill = photos.fill, count] {
                                    return ComparePhotosShown({count, fill});
                                });
            bench::Registration(qPrintable(QString("photos-memory-%1-%2").arg(count).arg(photos.name)), 2,
                                [fill = photos.fill, count] {
                                    return CompareMemory({count, fill});
                                });
        }
    }
    return true;
}();

constexpr int kKindsCount = 5000;

[[maybe_unused]] const bool kRegistered = [] {
    for (const Work& work : kWork) {
        for (const int count : {500, 5000, 50000}) {
            bench::Registration(qPrintable(QString("%1-%2").arg(work.name).arg(count)), work.limit,
                                [compare = work.compare, count] {
                                    return compare({count, FillWithPictures});
                                });
        }
        if (work.ofEveryKind)
            bench::Registration(qPrintable(QString("%1-kinds-%2").arg(work.name).arg(kKindsCount)), work.limit,
                                [compare = work.compare] {
                                    return compare({kKindsCount, FillWithEveryKind});
                                });
    }
    return true;
}();

} // namespace
