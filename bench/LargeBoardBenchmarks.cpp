#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/items/media/ImageItem.h"
#include "bench/Benchmark.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/input/InputManager.h"
#include "framework/platform/Memory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QtConcurrentMap>

#include <cmath>
#include <numeric>
#include <optional>

// Boards of distinct pictures, each item its own JPEG file, opened in the real window, against a plain graphics view
// that shows the same pixmaps and a program that writes the same records.
namespace {

constexpr QSize kWindowSize(1920, 1080);
constexpr int kMinPictureSidePx = 128;
constexpr int kPictureSideRangePx = 384;
constexpr qreal kPitch = 560;
constexpr int kPanFrames = 21;
constexpr int kShownTimeoutMs = 1'800'000;

QSize PictureSize(int index)
{
    // Spread over the range without a pattern that a grid would line up.
    const int width = kMinPictureSidePx + (index * 7919) % (kPictureSideRangePx + 1);
    const int height = kMinPictureSidePx + (index * 104'729) % (kPictureSideRangePx + 1);
    return {width, height};
}

/// The pictures are made once and kept beside the benchmark for later runs: `count` of them, each of its own size
/// and colours.
QStringList MakePictures(int count)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../bench-pictures");
    bench::Require(folder.mkpath("."), "the folder of pictures can be made");
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(folder.absoluteFilePath(QString("picture-%1.jpg").arg(i, 5, 10, QChar('0'))));
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    QtConcurrent::blockingMap(indexes, [&](int i) {
        if (QFile::exists(paths[i]))
            return;
        QImage image(PictureSize(i), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 37 % 360, 160, 200));
        QPainter painter(&image);
        painter.setBrush(QColor::fromHsv(i * 91 % 360, 220, 120));
        painter.drawEllipse(image.rect().adjusted(i % 40, i % 30, -(i % 50), -(i % 20)));
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        const QString partial = paths[i] + ".partial";
        bench::Require(image.save(partial, "JPEG", 80) && QFile::rename(partial, paths[i]), "a picture is written");
    });
    return paths;
}

QPointF PicturePosition(int index, int columns)
{
    return QPointF(index % columns, index / columns) * kPitch;
}

/// A project whose board holds one picture item for each of `count` files, saved with every item in view.
struct PictureBoard {
    explicit PictureBoard(int count)
        : paths(MakePictures(count))
    {
        window.resize(kWindowSize);
        window.show();
        bench::Require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        project.mkpath("content");
        test::WriteFile(boardPath, R"({"file_version": 2, "board": {}})");
        bench::Require(window.OpenProject(project), "the empty project does not open");

        BoardCanvas& board = *window.GetActiveBoardCanvas();
        // Rows about as long as the screen is wide, so that framing the board fills it.
        const int columns = int(std::ceil(std::sqrt(count * 16.0 / 9)));
        for (int i = 0; i < count; ++i)
            board.AddItem(
                board.CreateItem(ImageItem::CreateJsonFromLocalFile({}, paths[i], PicturePosition(i, columns))));
        board.OnFrameSelectedItems();
        for (const QWeakPointer<BaseRectItem>& weak : board.GetCanvasItems(false)) {
            const auto item = weak.toStrongRef();
            pictures.append({static_cast<ImageItem*>(item.get())->GetFilePath(), item->sceneBoundingRect()});
        }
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
        return bench::ElapsedMs([&] {
            bench::Require(window.OpenProject(project), "the board does not open");
            Canvas().viewport()->repaint();
        });
    }

    /// Once every item has asked for its level of detail, and nothing more is loading after a paint, each shows its
    /// final level.
    bool IsEveryPictureShown()
    {
        const auto& cache = hx::ImageDiskLodCache::Get();
        if (cache.GetStats().inFlight != 0)
            return false;
        for (const QWeakPointer<BaseRectItem>& item : Canvas().GetCanvasItems(false)) {
            if (!static_cast<ImageItem*>(item.toStrongRef().get())->GetSourceSizeForLod().isValid())
                return false;
        }
        Canvas().viewport()->repaint();
        return cache.GetStats().inFlight == 0;
    }

    /// From asking to open until every picture shows the level of detail that its size on screen needs.
    double ShownMs()
    {
        return bench::ElapsedMs([&] {
            bench::Require(window.OpenProject(project), "the board does not open");
            bench::Require(test::WaitUntil([&] { return IsEveryPictureShown(); }, kShownTimeoutMs),
                           "every picture is shown");
        });
    }

    struct Picture {
        QString path;
        QRectF sceneRect;
    };

    const QStringList paths;
    QList<Picture> pictures;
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

/// The least that any program must do to show the same board: the same records read, each picture decoded at its size
/// on screen on all cores, and one paint of a plain view.
struct FloorBoard {
    FloorBoard(const PictureBoard& board, qreal viewScale)
        : boardPath(board.boardPath)
        , pictures(board.pictures)
        , scale(viewScale)
    {
        view.resize(kWindowSize);
        view.show();
        bench::Require(QTest::qWaitForWindowExposed(&view), "the plain view is not shown");
    }

    QRectF ShownRect(int index) const
    {
        const QRectF& rect = pictures[index].sceneRect;
        return {rect.topLeft() * scale, rect.size() * scale};
    }

    double OpenMs()
    {
        scene.clear();
        return bench::ElapsedMs([&] {
            bench::Require(ReadItemRecords(boardPath).size() == pictures.size(), "the file holds every record");
            for (int i = 0; i < pictures.size(); ++i)
                scene.addRect(ShownRect(i), Qt::NoPen, QColor(40, 40, 40));
            view.viewport()->repaint();
        });
    }

    double ShownMs()
    {
        scene.clear();
        return bench::ElapsedMs([&] {
            bench::Require(ReadItemRecords(boardPath).size() == pictures.size(), "the file holds every record");
            std::vector<int> indexes(pictures.size());
            std::iota(indexes.begin(), indexes.end(), 0);
            const QList<QImage> images = QtConcurrent::blockingMapped<QList<QImage>>(indexes, [&](int i) {
                QImageReader reader(pictures[i].path);
                reader.setScaledSize(ShownRect(i).size().toSize().expandedTo({1, 1}));
                return reader.read();
            });
            for (int i = 0; i < images.size(); ++i) {
                bench::Require(!images[i].isNull(), "every picture decodes");
                auto* picture = new PlainPicture(QPixmap::fromImage(images[i]));
                picture->setPos(ShownRect(i).topLeft());
                scene.addItem(picture);
            }
            view.viewport()->repaint();
        });
    }

    const QString boardPath;
    const QList<PictureBoard::Picture> pictures;
    const qreal scale;
    QGraphicsScene scene;
    PlainView view{&scene};
};

int RunsFor(int count)
{
    return count <= 500 ? 5 : count <= 5000 ? 3 : 1;
}

bench::Comparison CompareOpen(int count)
{
    PictureBoard board(count);
    const double ours = bench::Median(RunsFor(count), [&] {
        const double ms = board.OpenMs();
        bench::Require(board.Canvas().GetVisibleItems().size() == count, "not every item is in view");
        bench::Require(board.CloseAndForgetPictures(), "the board does not close");
        return ms;
    });
    FloorBoard floor(board, 1);
    return {ours, bench::Median(RunsFor(count), [&] { return floor.OpenMs(); })};
}

bench::Comparison CompareShown(int count)
{
    PictureBoard board(count);
    qreal scale = 1;
    const double ours = bench::Median(RunsFor(count), [&] {
        const double ms = board.ShownMs();
        scale = board.Canvas().ViewScale();
        bench::Require(board.CloseAndForgetPictures(), "the board does not close");
        return ms;
    });
    FloorBoard floor(board, scale);
    return {ours, bench::Median(RunsFor(count), [&] { return floor.ShownMs(); })};
}

/// Both boards with every picture shown, for work on the whole of them.
struct ShownBoards {
    explicit ShownBoards(int count)
        : board(count)
    {
        board.ShownMs();
        bench::Require(board.Canvas().GetVisibleItems().size() == count, "not every item is in view");
        floor.emplace(board, board.Canvas().ViewScale());
        floor->ShownMs();
    }

    PictureBoard board;
    std::optional<FloorBoard> floor;
};

bench::Comparison ComparePan(int count)
{
    ShownBoards shown(count);
    PictureBoard* board = &shown.board;
    FloorBoard* floor = &*shown.floor;
    int direction = 1;
    const double ours = bench::MedianMs(kPanFrames, [&] {
        board->Canvas().Pan(QPointF(direction = -direction, 0));
        board->Canvas().viewport()->repaint();
    });
    QGraphicsView& view = floor->view;
    view.setSceneRect(view.sceneRect());
    const double plain = bench::MedianMs(kPanFrames, [&] {
        view.setSceneRect(view.sceneRect().translated(direction = -direction, 0));
        view.viewport()->repaint();
    });
    return {ours, plain};
}

bench::Comparison CompareSelect(int count)
{
    ShownBoards shown(count);
    PictureBoard* board = &shown.board;
    FloorBoard* floor = &*shown.floor;
    const double ours = bench::MedianMs(
        RunsFor(count),
        [&] {
            board->Canvas().SelectAllItems();
            QCoreApplication::processEvents();
            board->Canvas().viewport()->repaint();
        },
        [&] {
            board->Canvas().scene()->clearSelection();
            QCoreApplication::processEvents();
        });
    // Selecting every item is a walk of the list, which an index only slows down, and a repaint of the whole view,
    // which the view would otherwise work out as the union of every item's rectangle.
    floor->scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    floor->view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    const QList<QGraphicsItem*> items = floor->scene.items();
    for (QGraphicsItem* item : items)
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    const double plain = bench::MedianMs(
        RunsFor(count),
        [&] {
            for (QGraphicsItem* item : items)
                item->setSelected(true);
            QCoreApplication::processEvents();
            floor->view.viewport()->repaint();
        },
        [&] { floor->scene.clearSelection(); });
    return {ours, plain};
}

bench::Comparison CompareSave(int count)
{
    PictureBoard board(count);
    bench::Require(board.window.OpenProject(board.project), "the board does not open");
    const double ours = bench::MedianMs(RunsFor(count), [&] { bench::Require(board.Save(), "the board is saved"); });
    const QJsonDocument records(ReadItemRecords(board.boardPath));
    const double plain = bench::MedianMs(RunsFor(count), [&] {
        QSaveFile file(test::ScratchPath("records.json"));
        bench::Require(file.open(QIODevice::WriteOnly) && file.write(records.toJson(QJsonDocument::Compact)) > 0 &&
                           file.commit(),
                       "the records are written");
    });
    return {ours, plain};
}

double ProportionalBytes()
{
    const std::optional<qint64> bytes = hx::platform::ProportionalMemoryBytes();
    bench::Require(bytes.has_value(), "the process's proportional memory can be read");
    return double(*bytes);
}

/// What showing every picture adds to the process. The window is shown before, so that neither side counts its
/// window's buffer.
double ShownBytes(const std::function<void()>& show)
{
    const double before = ProportionalBytes();
    show();
    return ProportionalBytes() - before;
}

bench::Comparison CompareMemory(int count)
{
    constexpr double kMegabyte = 1e6;
    PictureBoard board(count);
    const double ours = ShownBytes([&] { board.ShownMs(); });
    const qreal scale = board.Canvas().ViewScale();
    bench::Require(board.CloseAndForgetPictures(), "the board does not close");
    // The floor holds each picture once, at its size on screen: the visible pixmaps and nothing else.
    FloorBoard floor(board, scale);
    const double plain = ShownBytes([&] { floor.ShownMs(); });
    return {ours / kMegabyte, plain / kMegabyte, "MB"};
}

struct Work {
    const char* name;
    double limit;
    bench::Comparison (*compare)(int count);
};

constexpr Work kWork[] = {
    {"board-open", 3, CompareOpen},     {"board-shown", 3, CompareShown}, {"board-pan", 2, ComparePan},
    {"board-select", 2, CompareSelect}, {"board-save", 3, CompareSave},   {"board-memory", 2, CompareMemory},
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const int count : {500, 5000}) {
        for (const Work& work : kWork) {
            bench::Registration(qPrintable(QString("%1-%2").arg(work.name).arg(count)), work.limit,
                                [compare = work.compare, count] { return compare(count); });
        }
    }
    return true;
}();

} // namespace
