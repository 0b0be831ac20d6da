/*
 * Times opening and saving a board of 5,000 items against the least work that gives the same
 * result. Both benchmarks start from an OpenBoard, which fills a real board window, saves it and
 * keeps one ItemRecord for each item; the floors work from those records alone. For opening, the
 * product runs first, because PlainBoard needs the view scale and the visible rectangle that the
 * opened canvas reports. For saving, the floor writes the records as compact JSON.
 */
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/PortalItem.h"
#include "bench/Benchmark.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrentMap>

#include <optional>

namespace {

// A multiple of kKindsOfItem, so that the kinds get equal shares: 1,250 items each.
constexpr int kBoardItemCount = 5000;
constexpr int kKindsOfItem = 4;
constexpr int kPictureCount = 50;
constexpr int kBoardColumns = 70;
constexpr qreal kBoardPitch = 400;
constexpr int kBoardFileRuns = 5;
// Ten minutes.
constexpr int kBoardShownTimeoutMs = 600'000;

QPointF BoardPosition(int index)
{
    // The division is a whole-number one and gives the row: item 75 is in column 5 of row 1, at
    // (2000, 400).
    return QPointF(index % kBoardColumns, index / kBoardColumns) * kBoardPitch;
}

/// What any program must keep of an item to show it again: its kind, where it lies, and its text or picture.
struct ItemRecord {
    // The item's index modulo kKindsOfItem: 0 is a picture, 1 a text, 2 a checklist and 3 a
    // portal.
    int kind = 0;
    QRectF sceneRect;
    // The file path of a picture or the plain words of a text; empty for the other kinds.
    QString content;
};

/// The records as the least verbose file would hold them.
QByteArray WriteRecords(const QList<ItemRecord>& records)
{
    QJsonArray rows;
    // A row is six values without names. ReadRecords takes them back by position, so the two must
    // change together.
    for (const auto& [kind, rect, content] : records)
        rows.append(QJsonArray{kind, rect.x(), rect.y(), rect.width(), rect.height(), content});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QList<ItemRecord> ReadRecords(const QString& path)
{
    QFile file(path);
    bench::Require(file.open(QIODevice::ReadOnly), "the records cannot be read");
    QList<ItemRecord> records;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonArray row = value.toArray();
        records.append({row[0].toInt(),
                        QRectF(row[1].toDouble(), row[2].toDouble(), row[3].toDouble(), row[4].toDouble()),
                        row[5].toString()});
    }
    return records;
}

/// A window with one project open, whose board holds pictures, texts, checklists and portals in equal parts.
struct OpenBoard {
    OpenBoard()
    {
        window.resize(1600, 900);
        window.show();
        bench::Require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        // The project starts as a handwritten file without items, which gives OpenProject
        // something to load. The items are then added through the canvas.
        project.mkpath("content");
        test::WriteFile(boardPath, R"({"file_version": 2, "board": {}})");
        bench::Require(window.OpenProject(project), "the empty project does not open");

        BoardCanvas& board = *window.GetActiveBoardCanvas();
        QStringList pictures;
        // The hue stays in the range that fromHsv takes: the last picture has 49 * 7 = 343, below
        // 360.
        for (int i = 0; i < kPictureCount; ++i)
            pictures.append(test::MakeImage(project.filePath(QString("content/%1.png").arg(i)), {256, 192},
                                            QColor::fromHsv(i * 7, 200, 200)));
        // Keyed by uid, so that each record finds its item again in whatever order the canvas
        // lists them.
        QHash<QUuid, ItemRecord> made;
        for (int i = 0; i < kBoardItemCount; ++i) {
            QUuid uid = QUuid::createUuid();
            const QPointF at = BoardPosition(i);
            const int kind = i % kKindsOfItem;
            made[uid] = {kind, {}, {}};
            switch (kind) {
            case 0:
                // The canvas hands out the uid of a picture added from a file, so the entry under
                // the uid made above is dropped and the record is filed under the returned one.
                made.remove(uid);
                uid = board.AddItemFromlocalFile(pictures[i % kPictureCount], at);
                bench::Require(!uid.isNull(), "a picture was refused");
                made[uid] = {kind, {}, pictures[i % kPictureCount]};
                break;
            case 1:
                // The record keeps the bare words, which the plain board draws as simple text,
                // while the item gets them as an HTML paragraph.
                made[uid].content = QString("Note %1").arg(i);
                board.AddItem(board.CreateItem(TextItem::CreateJsonData(uid, QString("<p>Note %1</p>").arg(i),
                                                                        QTransform::fromTranslate(at.x(), at.y()))));
                break;
            case 2:
                board.AddItem(board.CreateItem(TodoItem::CreateJsonData(uid, at, 1)));
                break;
            default:
                board.AddItem(board.CreateItem(PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, at)));
            }
        }
        // The rectangles are read back from the finished items, since the position given at
        // creation does not tell how large an item turns out.
        for (const QWeakPointer<BaseRectItem>& weak : board.GetCanvasItems(false)) {
            const auto item = weak.toStrongRef();
            // A uid that is not in the map yields a default record, of kind 0 and without a path,
            // which PlainBoard::Open leaves out of the pictures it decodes.
            ItemRecord record = made.value(item->GetUID());
            record.sceneRect = item->sceneBoundingRect();
            records.append(record);
        }
        // The file must hold all items before the first close, because the opening benchmark loads
        // the board from it again.
        bench::Require(Save(), "the board could not be saved");
        bench::Require(ItemCount() == kBoardItemCount && records.size() == kBoardItemCount, "items are missing");
        qInfo("board file: %.1f MB", double(QFileInfo(boardPath).size()) / (1 << 20));
    }

    /// Closes the board and empties the image cache, in memory and on disk, as for the board's first opening.
    void CloseAndForgetPictures()
    {
        // Closing comes before clearing, since a board that is still open could ask for its
        // pictures again and refill the cache.
        bench::Require(window.CloseAllTabs(false), "the board does not close");
        auto& cache = hx::ImageDiskLodCache::Get();
        cache.ClearMemoryCache();
        cache.ClearDiskCache();
    }

    /// Once every picture has asked for its level of detail, and nothing more is loading after a paint, the board
    /// shows what it will show.
    bool IsEverythingShown()
    {
        BoardCanvas& canvas = *window.GetActiveBoardCanvas();
        const auto& cache = hx::ImageDiskLodCache::Get();
        // While loads are under way the answer is already no, which spares the walk over the items
        // and the repaint on most polls.
        if (cache.GetStats().inFlight != 0)
            return false;
        for (BaseRectItem* item : canvas.GetVisibleItems()) {
            const auto* picture = dynamic_cast<ImageItem*>(item);
            // Items that are not pictures give a null pointer here and hold nothing up.
            if (picture && !picture->GetSourceSizeForLod().isValid())
                return false;
        }
        // repaint() paints before it returns, unlike update(). Painting can itself start loads, so
        // the count is read once more afterwards.
        canvas.viewport()->repaint();
        return cache.GetStats().inFlight == 0;
    }

    qsizetype ItemCount() const { return window.GetActiveBoardCanvas()->GetCanvasItems(false).size(); }

    bool Save()
    {
        // Empty until the callback has run, which tells "not finished yet" from "failed". The
        // callback writes to this local by reference, so the function must not return before it
        // has been called.
        std::optional<bool> outcome;
        window.Save([&](bool saved) { outcome = saved; });
        // Sleeps until an event arrives instead of spinning. If the callback has already run
        // inside Save, the loop is skipped. There is no time limit here.
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *outcome;
    }

    BoardWindow window{hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()};
    // Must stay above boardPath, which is built from it: members are initialised in the order of
    // their declaration.
    const QDir project{test::ScratchPath("board")};
    const QString boardPath = project.absoluteFilePath("main.tessary");
    QList<ItemRecord> records;
};

/// The least that any program must do to show the same board: read the records, decode each picture at its size on
/// screen on all cores, and paint a plain view of pictures, texts and frames.
struct PlainBoard {
    PlainBoard(const QList<ItemRecord>& records, qreal viewScale, const QRectF& shownRect)
        : recordsPath(test::WriteFile("records.json", WriteRecords(records)))
        , scale(viewScale)
    {
        // The scale is worked into the coordinates, so one scene unit is one pixel and the view
        // needs no transform. At scale 0.5, a rectangle at (400, 800) of 200 by 200 is drawn at
        // (200, 400) as 100 by 100.
        view.setSceneRect(QRectF(shownRect.topLeft() * scale, shownRect.size() * scale));
        view.resize(1600, 900);
        view.show();
        bench::Require(QTest::qWaitForWindowExposed(&view), "the plain view is not shown");
    }

    void Open()
    {
        // Deletes the items of the previous run. Without it the second run would end with twice as
        // many items as records and fail the check at the end.
        scene.clear();
        const QList<ItemRecord> records = ReadRecords(recordsPath);
        QHash<QString, QSize> shownSizes;
        // Keyed by path, so a file that several items show is decoded once, at the size of the
        // last record that names it. Sizes round to whole pixels and are raised to at least 1 by
        // 1: a side of 10 at scale 0.04 is 0.4, which would round to 0.
        for (const ItemRecord& record : records) {
            if (!record.content.isEmpty() && record.kind == 0)
                shownSizes[record.content] = (record.sceneRect.size() * scale).toSize().expandedTo({1, 1});
        }
        const QStringList paths = shownSizes.keys();
        // The results come back in the order of `paths`, which the loop below relies on to pair
        // them. The call blocks until all are decoded, so the lambda may refer to locals.
        const QList<QImage> decoded = QtConcurrent::blockingMapped<QList<QImage>>(paths, [&](const QString& path) {
            QImageReader reader(path);
            reader.setScaledSize(shownSizes[path]);
            return reader.read();
        });
        // The workers produce QImage, and the conversion happens here, because QPixmap belongs to
        // the GUI thread.
        QHash<QString, QPixmap> pixmaps;
        for (int i = 0; i < paths.size(); ++i)
            pixmaps[paths[i]] = QPixmap::fromImage(decoded[i]);
        for (const auto& [kind, rect, content] : records) {
            const QRectF shown(rect.topLeft() * scale, rect.size() * scale);
            if (kind == 0)
                scene.addPixmap(pixmaps[content])->setPos(shown.topLeft());
            else if (kind == 1)
                scene.addSimpleText(content)->setPos(shown.topLeft());
            else
                scene.addRect(shown);
        }
        // Paints at once, so that the painting falls within the measured time.
        view.viewport()->repaint();
        bench::Require(scene.items().size() == records.size(), "every record is shown");
    }

    const QString recordsPath;
    // Pixels on screen for one scene unit, as the product's canvas showed the board.
    const qreal scale;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

const bench::Registration kOpen("open-5000", 3, [] {
    OpenBoard board;
    // Filled inside the timed work, while the board is open, because the preparation closes it
    // before each run. The last run's values are the ones that reach PlainBoard.
    qreal scale = 1;
    QRectF shownRect;
    const double ours = bench::MedianMs(
        kBoardFileRuns,
        [&] {
            bench::Require(board.window.OpenProject(board.project), "the board does not open");
            // The figure covers the time until the pictures are on screen, not just until
            // OpenProject returns.
            bench::Require(test::WaitUntil([&] { return board.IsEverythingShown(); }, kBoardShownTimeoutMs),
                           "the board is shown");
            bench::Require(board.ItemCount() == kBoardItemCount, "items were lost");
            BoardCanvas& canvas = *board.window.GetActiveBoardCanvas();
            scale = canvas.ViewScale();
            shownRect = canvas.mapToScene(canvas.viewport()->rect()).boundingRect();
        },
        [&] { board.CloseAndForgetPictures(); });
    // Writing the records file and showing the view happen here, outside the floor's timing.
    PlainBoard plain(board.records, scale, shownRect);
    return bench::Comparison{ours, bench::MedianMs(kBoardFileRuns, [&] { plain.Open(); })};
});

const bench::Registration kSave("save-5000", 3, [] {
    OpenBoard board;
    const double ours =
        bench::MedianMs(kBoardFileRuns, [&] { bench::Require(board.Save(), "the board was not saved"); });
    // A save lets go of its snapshot on the thread pool; freed while the floor runs, it was charged to the floor, whose
    // figure then went up and down with what ours had left behind.
    const double floor = bench::MedianMs(
        kBoardFileRuns,
        [&] {
            // Turning the records into JSON is part of the floor's time, as is the commit, which
            // puts the finished file in place of the previous run's.
            QSaveFile file(test::ScratchPath("records.json"));
            bench::Require(file.open(QIODevice::WriteOnly) && file.write(WriteRecords(board.records)) > 0 &&
                               file.commit(),
                           "the records were not written");
        },
        [] { QThreadPool::globalInstance()->waitForDone(); });
    return bench::Comparison{ours, floor};
});

} // namespace
