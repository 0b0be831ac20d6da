/*
 * Measures how the canvas copes with many items: a pan step with 5,000 pictures in view, and how
 * much slower each edit gets when a board grows from 500 to 5,000 items. Panning is held against a
 * plain QGraphicsView with the same pictures. The edits have no outside floor: TimeEdits runs one
 * script on a large and a small GridBoard, and the counted edit with the worst ratio is reported.
 * The order of that script matters, since its steps use the selection, clipboard, undo stack or
 * saved data that earlier ones left.
 */
#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "app/shell/factories/ItemFactory.h"
#include "bench/Benchmark.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QImageReader>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>

namespace {

// With 100 columns, 5,000 items cover about 12,000 by 6,000 units, so the scale is at most about
// 0.14 when all are in view.
constexpr QSize kViewSize(1700, 900);
constexpr int kColumns = 100;
constexpr int kItemSide = 100;
// Leaves a gap of 20 between neighbours.
constexpr int kItemPitch = 120;
constexpr int kPicturesShownTimeoutMs = 600'000;

QPointF GridPosition(int index)
{
    // Item 250 is in column 50 of row 2, at (6000, 240).
    return QPointF(index % kColumns, index / kColumns) * kItemPitch;
}

// Used for the canvas and for the plain view, so that both paint an area of the same window size.
void Show(QWidget& view)
{
    view.resize(kViewSize);
    view.show();
    bench::Require(QTest::qWaitForWindowExposed(&view), "the view is not shown");
}

/// A shown canvas with a grid of items, all in view.
struct GridBoard {
    explicit GridBoard(int itemCount)
    {
        ItemFactory::Get()->RegisterItemType<BaseRectItem>();
        Show(canvas);
        for (int i = 0; i < itemCount; ++i) {
            const auto item = QSharedPointer<BaseRectItem>::create();
            item->SetItemTransform(QTransform::fromTranslate(GridPosition(i).x(), GridPosition(i).y()));
            canvas.AddItem(item);
        }
        // The check below relies on this bringing the whole grid into view.
        canvas.OnFrameSelectedItems();
        QCoreApplication::processEvents();
        bench::Require(canvas.GetVisibleItems().size() == itemCount, "not every item is in view");
    }

    // Declared before the canvas, which keeps to a pointer to it: the canvas is then destroyed
    // first.
    QUndoGroup undoGroup;
    Canvas canvas{hx::ui::UserPreferences::Get(), &undoGroup};
};

/// A shown canvas with a grid of pictures, each its own file, all in view and drawn at the level of detail that their
/// size on screen needs.
struct PictureGrid {
    explicit PictureGrid(int count)
    {
        Show(canvas);
        for (int i = 0; i < count; ++i) {
            // Hue and brightness stay within what fromHsv takes, the brightness running from 100
            // to 249. Picture 400 has hue 14800 % 360 = 40 and brightness 100 + 100 = 200.
            paths.append(test::MakeImage(QString("pictures/%1.png").arg(i), {kItemSide, kItemSide},
                                         QColor::fromHsv(i * 37 % 360, 160, 100 + i % 150)));
            canvas.AddItem(canvas.CreateItem(ImageItem::CreateJsonFromLocalFile({}, paths[i], GridPosition(i))));
        }
        canvas.OnFrameSelectedItems();
        bench::Require(test::WaitUntil([&] { return IsEveryPictureShown(); }, kPicturesShownTimeoutMs),
                       "every picture is shown");
        bench::Require(canvas.GetVisibleItems().size() == count, "not every picture is in view");
    }

    bool IsEveryPictureShown()
    {
        const auto& cache = hx::ImageDiskLodCache::Get();
        for (BaseRectItem* item : canvas.GetVisibleItems()) {
            // The cast is unchecked because the constructor puts nothing but pictures on this
            // canvas. Another kind of item added here would need a dynamic_cast.
            if (cache.GetStats().inFlight != 0 || !static_cast<ImageItem*>(item)->GetSourceSizeForLod().isValid())
                return false;
        }
        // This paint may start new loads, so the count is read again after it.
        canvas.viewport()->repaint();
        return cache.GetStats().inFlight == 0;
    }

    QStringList paths;
    QUndoGroup undoGroup;
    Canvas canvas{hx::ui::UserPreferences::Get(), &undoGroup};
};

/// A pan step with 5,000 pictures in view, against a plain view of the same pictures at their size on screen.
bench::Comparison ComparePanning()
{
    constexpr int kItemCount = 5000;
    // An odd number, so that the median is the time of one real frame.
    constexpr int kFrames = 21;
    // Flips before each frame, so the view swings back and forth by one unit instead of drifting,
    // and the same pictures stay in view. Both measurements share it.
    int direction = 1;

    PictureGrid board(kItemCount);
    const double ours = bench::MedianMs(kFrames, [&] {
        board.canvas.Pan(QPointF(direction = -direction, 0));
        board.canvas.viewport()->repaint();
    });

    const qreal scale = board.canvas.ViewScale();
    // At scale 0.14 a picture is decoded at 14 by 14 pixels. The lower bound of 1 keeps the size
    // from rounding to nothing.
    const QSize shownSize = (QSizeF(kItemSide, kItemSide) * scale).toSize().expandedTo({1, 1});
    QGraphicsScene scene;
    for (int i = 0; i < kItemCount; ++i) {
        QImageReader reader(board.paths[i]);
        reader.setScaledSize(shownSize);
        scene.addPixmap(QPixmap::fromImage(reader.read()))->setPos(GridPosition(i) * scale);
    }
    QGraphicsView bare(&scene);
    Show(bare);
    const double floor = bench::MedianMs(kFrames, [&] {
        // The view places its contents by the scene rectangle, so shifting that by one unit is the
        // plain view's pan step.
        bare.setSceneRect(bare.sceneRect().translated(direction = -direction, 0));
        bare.viewport()->repaint();
    });
    return {ours, floor};
}

/// The time of each edit of a whole board.
QMap<QString, double> TimeEdits(int itemCount)
{
    GridBoard board(itemCount);
    Canvas& canvas = board.canvas;
    test::CanvasDriver mouse(canvas);
    // Written by "save" and read by "load" later in the same run.
    QJsonObject saved;
    // "select all" stands here twice under one name, so both share one entry in the result and the
    // faster counts.
    const std::pair<QString, std::function<void()>> edits[] = {
        {"select all", [&] { canvas.SelectAllItems(); }},
        {"drag",
         [&] {
             // The centre of item 250, at (6050, 290), which the small board has too, as its 500
             // items fill rows 0 to 4. The drag goes 480 units, or four columns, to the right.
             const QPointF grip = GridPosition(2 * kColumns + kColumns / 2) + QPointF(kItemSide, kItemSide) / 2;
             mouse.Drag(grip, grip + QPointF(4 * kItemPitch, 0));
             // If the drag missed, the next step would undo something else, and its time would
             // mean nothing.
             bench::Require(canvas.GetUndoStack()->undoText() == "Transform Items", "the drag moved nothing");
         }},
        {"undo dragging", [&] { canvas.GetUndoStack()->undo(); }},
        {"group", [&] { canvas.GroupSelection(false); }},
        {"undo grouping", [&] { canvas.GetUndoStack()->undo(); }},
        {"select all", [&] { canvas.SelectAllItems(); }},
        {"copy", [&] { canvas.CopySelectionToClipboard(false); }},
        {"delete", [&] { canvas.DeleteSelectedItems(); }},
        {"paste", [&] { canvas.PasteFromClipboard({}); }},
        {"undo pasting", [&] { canvas.GetUndoStack()->undo(); }},
        {"undo deleting", [&] { canvas.GetUndoStack()->undo(); }},
        {"save", [&] { saved = canvas.Serialize(false, false); }},
        {"load",
         [&] {
             canvas.Deserialize(saved);
             for (const QJsonValue& record : saved["items"].toArray())
                 canvas.AddItem(canvas.CreateItem(record.toObject()));
         }},
    };

    // On a busy machine an edit of the large board is the likelier to be interrupted, so each counts at its fastest.
    constexpr int kRuns = 5;
    QMap<QString, double> fastestMs;
    for (int run = 0; run < kRuns; ++run) {
        for (const auto& [name, edit] : edits) {
            // Events are processed within the timing, so that work an edit has queued is charged
            // to it and not to the next one.
            const double ms = bench::ElapsedMs([&work = edit] {
                work();
                QCoreApplication::processEvents();
            });
            // In the first run there is no entry yet, and the default makes the comparison one of
            // `ms` with itself.
            fastestMs[name] = std::min(ms, fastestMs.value(name, ms));
        }
        bench::Require(canvas.GetCanvasItems(false).size() == itemCount, "items were lost");
    }
    return fastestMs;
}

bench::Comparison CompareEditGrowth()
{
    // Copying, saving and loading are timed for the record; the files have benchmarks of their own.
    const QStringList uncounted = {"copy", "save", "load"};
    const QMap<QString, double> large = TimeEdits(5000);
    const QMap<QString, double> small = TimeEdits(500);
    // Starts at a ratio of 0, so that the first counted edit replaces it.
    bench::Comparison worst{0, 1};
    for (const auto& [name, ms] : large.asKeyValueRange()) {
        const bool counted = !uncounted.contains(name);
        qInfo("%s: %.1f ms against %.1f ms, %.1f times%s", qPrintable(name), ms, small[name], ms / small[name],
              counted ? "" : " (not counted)");
        // The pair is kept rather than the ratio: 60 ms against 5 ms is reported as those two
        // times and counts as 12.
        if (counted && ms / small[name] > worst.ours / worst.floor)
            worst = {ms, small[name]};
    }
    return worst;
}

const bench::Registration kPanning("pan-5000", 2, ComparePanning);
// The large board has ten times the items. An edit whose time grows in proportion gives 10, one
// that grows with the square gives 100, so a limit of 15 leaves room for the first but not the
// second.
const bench::Registration kEditGrowth("edit-growth", 15, CompareEditGrowth);

} // namespace
