/*
 * Puts SVG items through import, changes on disk, lost files, recoloring and merging. An item
 * often starts as a JSON record, which AddFromRecord turns into an item on the canvas; the
 * fixture's Pixels() then gives the drawn canvas, where the color at a chosen point tells what the
 * item shows. The files are real ones on disk, so the tests can change or move them behind an
 * item's back. Merges run through the undo stack.
 */
#include "app/canvas/undo/MergeSvgDrawingsCommand.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/structure/ItemGroup.h"
#include "tests/app/states/drawing/DrawingFixture.h"

#include <QDateTime>
#include <QFile>

namespace {

class SvgItemTest : public DrawingFixture
{
protected:
    SvgItem* AddFromRecord(const QJsonObject& record)
    {
        // The strong reference from lock() ends with this statement, so the returned pointer is
        // good only while the canvas keeps the item. A record of another item type gives null.
        return qobject_cast<SvgItem*>(canvas.AddItem(canvas.CreateItem(record)).lock().data());
    }
};

TEST_F(SvgItemTest, AnImportedFileFillsItsItemAndIsNeverRecolored)
{
    const QByteArray svg =
        R"(<svg width="40" height="20"><rect width="40" height="20" fill="red" stroke="red"/></svg>)";
    const QString path = test::WriteFile("outside.svg", svg);
    SvgItem* item = AddFromRecord(SvgItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, {100, 50}));
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(100, 50, 40, 20));
    EXPECT_EQ(Pixels().pixelColor(135, 65), QColor(Qt::red));

    item->SetStrokeColor(Qt::blue);
    EXPECT_EQ(item->GetStrokeColor(), QColor(Qt::white));
    item->SetIsDrawing(true); // As any board file may claim.
    item->SetStrokeColor(Qt::blue);
    EXPECT_TRUE(item->GetFilePath().startsWith(content));
    EXPECT_EQ(test::ReadFile(path), svg);
}

// A file opened in another program from its item, changed there and saved.
TEST_F(SvgItemTest, AFileChangedOnDiskIsShownAnewOnReloadAndOnTheNextOpen)
{
    const QString path = test::ScratchPath("outside.svg");
    const auto writeSquare = [&path](const char* color, int secondsLater) {
        test::WriteFile("outside.svg",
                        QByteArray(R"(<svg width="40" height="20"><rect width="40" height="20" fill=")") + color +
                            R"("/></svg>)");
        // Append opens the file without cutting off what was just written. Two quick writes could
        // get the same modification time, so 0, 60 and 120 seconds ahead make each version clearly
        // newer than the last.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFile::FileModificationTime));
    };
    writeSquare("red", 0);
    const QJsonObject record = SvgItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, {100, 50});
    SvgItem* item = AddFromRecord(record);
    ASSERT_EQ(Pixels().pixelColor(135, 65), QColor(Qt::red));

    writeSquare("blue", 60);
    ASSERT_TRUE(item->IsFileModified());
    item->ReloadFile();
    EXPECT_EQ(Pixels().pixelColor(135, 65), QColor(Qt::blue));
    EXPECT_FALSE(item->IsFileModified());

    writeSquare("lime", 120);
    // The record still names the outside file and the same uid, so the first item goes before the
    // second comes. SVG's "lime" is Qt::green; its "green" is darker.
    canvas.RemoveItem(item->GetUID());
    AddFromRecord(record);
    EXPECT_EQ(Pixels().pixelColor(135, 65), QColor(Qt::green));
}

// The item has no fill or border of its own, so that without its picture it could be neither seen nor removed.
TEST_F(SvgItemTest, AFileThatIsMissingOrCannotBeDrawnIsShownAsSuch)
{
    const QString shown = test::WriteFile("shown.svg", R"(<svg width="80" height="40"></svg>)");
    const QString broken = test::WriteFile("broken.svg", R"(<svg width="80" height="40"><rect width="80")");
    ItemJsonHelper record(SvgItem::CreateJsonFromLocalFile(QUuid::createUuid(), shown, {100, 50}));
    // True when some pixel of the 80 x 40 area at (100, 50) is bright in red while the one just
    // inside its corner is plain black. The valid but empty picture must fail this, as a readable
    // file gets no notice.
    const auto writesOverABlackFill = [this] {
        const QImage pixels = Pixels();
        bool written = false;
        for (int y = 50; y < 90; ++y) {
            for (int x = 100; x < 180; ++x)
                written = written || pixels.pixelColor(x, y).red() > 128;
        }
        return written && pixels.pixelColor(101, 51) == QColor(Qt::black);
    };
    for (const QString& path : {shown, broken, test::ScratchPath("gone.svg")}) {
        record.SetValue("svgPath", path);
        SvgItem* item = AddFromRecord(record.GetJsonObject());
        EXPECT_EQ(writesOverABlackFill(), path != shown) << path.toStdString();
        canvas.RemoveItem(item->GetUID());
    }
}

TEST_F(SvgItemTest, AMissingFileStaysInTheRecordUntilItIsRelinked)
{
    const SvgItem* original = AddDrawing({10, 10}, {90, 10});
    const QString path = original->GetFilePath();
    ItemJsonHelper record(original->Serialize());
    // With the flag cleared in the record, IsDrawing() below has to find its answer elsewhere.
    record.SetValue("drawing", false);
    canvas.RemoveItem(original->GetUID());
    const QString moved = test::ScratchPath("moved.svg");
    ASSERT_TRUE(QFile::rename(path, moved));

    SvgItem* item = AddFromRecord(record.GetJsonObject());
    EXPECT_TRUE(item->IsFileMissing());
    EXPECT_TRUE(item->IsDrawing()) << "known by its file's name";
    item->RelinkFile(test::ScratchPath("nothing.svg"));
    EXPECT_EQ(ItemJsonHelper(item->Serialize()).GetValue("svgPath").toString(), path);

    item->RelinkFile(moved);
    EXPECT_EQ(Pixels().pixelColor(50, 10), QColor(Qt::white));
}

TEST_F(SvgItemTest, RecoloringADrawingLeavesItsCopiesAlone)
{
    SvgItem* source = AddDrawing({10, 10}, {90, 10});
    SvgItem* recoloredCopy = AddFromRecord(source->Serialize(true));
    SvgItem* untouchedCopy = AddFromRecord(source->Serialize(true));
    // The three lines lie on top of each other until the copies move down by 20 and 40, to y 30
    // and 50. If they shared one file, the last color set could show in all of them.
    recoloredCopy->AddTransform(QTransform::fromTranslate(0, 20));
    untouchedCopy->AddTransform(QTransform::fromTranslate(0, 40));

    recoloredCopy->SetStrokeColor(Qt::blue);
    source->SetStrokeColor(Qt::red);
    const QImage pixels = Pixels();
    EXPECT_EQ(pixels.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(50, 30), QColor(Qt::blue));
    EXPECT_EQ(pixels.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_FALSE(source->IsFileModified());
}

TEST_F(SvgItemTest, MergingKeepsTheLookAndUndoBringsTheSourcesBack)
{
    SvgItem* first = AddDrawing({10, 10}, {90, 10});
    SvgItem* second = AddDrawing({50, 50}, {100, 50});
    first->SetRating(4);
    second->SetZ(177);
    second->AddTransform(QTransform::fromScale(2, 2));
    const ItemGroup* group = AddGroup({first, AddBox({300, 300, 10, 10})});
    const QList<QUuid> uids = {first->GetUID(), second->GetUID()};
    const QUuid mergedUid = QUuid::createUuid();

    canvas.PushCommand(new MergeSvgDrawingsCommand(&canvas, uids, mergedUid));
    // The first round checks the merge as done, the second as redone. After an undo the item is
    // looked up by uid, as its old pointer need not be the one restored.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Drawings().size(), 1);
        const SvgItem* merged = Drawings().first();
        // The pen is 6 wide and reaches 3 past its line, so the first drawing begins at 10 - 3 =
        // 7. Scaling doubles the second: its line ends at (200, 100) and its pen, now 12 wide,
        // reaches 6 further, to (206, 106).
        EXPECT_EQ(merged->sceneBoundingRect(), QRectF(QPointF(7, 7), QPointF(206, 106)));
        EXPECT_EQ(merged->ReadStrokes().last().pen.widthF(), 12);
        EXPECT_EQ(merged->GetRating(), 4);
        EXPECT_EQ(merged->GetZ(), 177);
        EXPECT_EQ(SelectedUids(), QSet{mergedUid});

        undoStack.undo();
        EXPECT_EQ(SelectedUids(), QSet(uids.begin(), uids.end()));
        EXPECT_EQ(Find(uids[0])->parentItem(), group);
        undoStack.redo();
    }
}

TEST_F(SvgItemTest, AMergeThatCannotBeWrittenKeepsItsSources)
{
    const QList<QUuid> uids = {AddDrawing({0, 0}, {9, 9})->GetUID(), AddDrawing({9, 0}, {0, 9})->GetUID()};
    BlockContentFolder();
    canvas.PushCommand(new MergeSvgDrawingsCommand(&canvas, uids, QUuid::createUuid()));
    EXPECT_EQ(Drawings().size(), 2);
    // A merge that could not write its file must leave no entry, as undoing it would change
    // nothing.
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(SvgItemTest, ADrawingStretchedToItsItemMergesAsItLooks)
{
    const QString path = test::WriteFile("stretched.svg", R"(<svg width="40" height="20">
        <path d="M0 10L40 10" stroke="#ffffff" stroke-width="2"/></svg>)");
    SvgItem* stretched = AddFromRecord(SvgItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, {100, 50}));
    stretched->SetIsDrawing(true);
    stretched->SetWidth(80);
    stretched->SetHeight(40);
    const QList<QUuid> uids = {stretched->GetUID(), AddDrawing({300, 300}, {400, 300})->GetUID()};

    canvas.PushCommand(new MergeSvgDrawingsCommand(&canvas, uids, QUuid::createUuid()));
    ASSERT_EQ(Drawings().size(), 1);
    const SvgItem* merged = Drawings().first();
    const QList<hx::drawing::DrawStroke> strokes =
        hx::drawing::MappedStrokes(merged->ReadStrokes(), merged->sceneTransform());
    ASSERT_EQ(strokes.size(), 2);
    // The 40 x 20 file is shown at 80 x 40, so all of it doubles: y 10 becomes 50 + 20 = 70, x
    // runs from 100 to 180 and the width 2 becomes 4. The line covers y 68 to 72, so the pixel at
    // y 71 is inside it.
    EXPECT_EQ(strokes[0].path.boundingRect(), QRectF(100, 70, 80, 0));
    EXPECT_EQ(strokes[0].pen.widthF(), 4);
    EXPECT_EQ(Pixels().pixelColor(140, 71), QColor(Qt::white));
}

} // namespace
