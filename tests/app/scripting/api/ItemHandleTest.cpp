#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/content/ProgressItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/support/EveryItemKind.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace test {
namespace {

struct Refusal {
    const char* code;
    const char* error;
};

class ItemHandles : public ScriptApiFixture
{
protected:
    /// Runs each code on `item`, which the code calls `item`, and expects the error it gives.
    void ExpectRefusals(const QString& item, std::initializer_list<Refusal> refusals)
    {
        for (const auto& [code, error] : refusals)
            EXPECT_EQ(ErrorOf(QString("local item = %1; %2").arg(item, code)), error) << code;
    }
};

TEST_F(ItemHandles, ReadTheItemAsScriptsSeeIt)
{
    BaseRectItem* box = AddBox({30, 40}, {120, 80});
    box->SetLabel("Sky");
    box->SetTags({"blue", "wide"});
    box->SetRating(3);
    const QString item = HandleOf(box);

    const QJsonObject read = Eval(QString(R"(
        local item = %1
        return {uid = item.uid, type = item.type, label = item.label, caption = item.caption, tags = item.tags,
                rating = item.rating, x = item.x, y = item.y, width = item.width, height = item.height,
                visible = item.visible, locked = item.locked, cornerRadius = item:get("cornerRadius"),
                filePath = item.filePath, nothing = item.noSuchProperty, text = tostring(item)}
    )")
                                      .arg(item))
                                 .toObject();

    const QString uid = box->GetUID().toString(QUuid::WithoutBraces);
    EXPECT_EQ(read["uid"].toString(), uid);
    EXPECT_EQ(read["type"].toString(), "item");
    EXPECT_EQ(read["label"].toString(), "Sky");
    EXPECT_EQ(read["caption"].toString(), "Sky");
    EXPECT_EQ(read["tags"].toArray(), QJsonArray({"blue", "wide"}));
    EXPECT_EQ(read["rating"].toInt(), 3);
    EXPECT_EQ(read["x"].toDouble(), 30);
    EXPECT_EQ(read["y"].toDouble(), 40);
    EXPECT_EQ(read["width"].toDouble(), 120);
    EXPECT_EQ(read["height"].toDouble(), 80);
    EXPECT_TRUE(read["visible"].toBool());
    EXPECT_FALSE(read["locked"].toBool());
    EXPECT_EQ(read["cornerRadius"].toDouble(), box->GetCornerRadius());
    EXPECT_FALSE(read.contains("filePath"));
    EXPECT_FALSE(read.contains("nothing"));
    EXPECT_EQ(read["text"].toString(), QString("Item(%1, item)").arg(uid));
}

TEST_F(ItemHandles, WriteEachChangeAsAStepOfTheRun)
{
    BaseRectItem* box = AddBox({0, 0});
    const QString item = HandleOf(box);

    Eval(QString(R"(
        local item = %1
        item.caption = "Renamed"
        item.tags = {"a", "b"}
        item.rating = 4
        item.opacity = 0.5
        item:set("x", 25)
        item:setProperties({y = 35, z = 3, width = 60})
        item.backgroundColor = {r = 255}
    )")
             .arg(item));

    EXPECT_EQ(box->GetLabel(), "Renamed");
    EXPECT_EQ(box->GetTags(), QStringList({"a", "b"}));
    EXPECT_EQ(box->GetRating(), 4);
    EXPECT_FLOAT_EQ(float(box->opacity()), 0.5f);
    EXPECT_EQ(box->scenePos(), QPointF(25, 35));
    EXPECT_EQ(box->GetZ(), 3);
    EXPECT_EQ(box->GetWidth(), 60);
    EXPECT_EQ(box->GetBackgroundColor(), QColor(255, 0, 0, 255));
    EXPECT_EQ(UndoStack().count(), 1);
    EXPECT_EQ(UndoStack().undoText(), "Script: test");

    UndoStack().undo();
    EXPECT_EQ(box->GetLabel(), "");
    EXPECT_EQ(box->scenePos(), QPointF(0, 0));
    EXPECT_FLOAT_EQ(float(box->opacity()), 1);
}

// A script that turned a cropped PDF to another page left a step that gave back the page alone, uncropped.
TEST_F(ItemHandles, TurnAPdfsPageAsAStepThatGivesBackItsCrop)
{
    auto* pdf = qobject_cast<PdfItem*>(
        ActiveCanvas()
            .GetItemByUuid(ActiveCanvas().AddItemFromlocalFile(test::MakePdf("pages.pdf", 4), {}))
            .lock()
            .data());
    ASSERT_TRUE(pdf);
    ASSERT_TRUE(test::WaitUntil([&] { return pdf->GetNumFrames() == 4; }));
    pdf->Crop(pdf->mapRectToScene(QRectF(20, 30, 200, 100)));
    const QRectF cropped = pdf->sceneBoundingRect();
    UndoStack().clear();

    Eval(QString("%1.seekTime = 1").arg(HandleOf(pdf)));
    EXPECT_EQ(pdf->GetCurrentFrame(), 3);
    EXPECT_FALSE(pdf->IsCropped());
    ASSERT_EQ(UndoStack().count(), 1);
    UndoStack().undo();
    EXPECT_EQ(pdf->GetCurrentFrame(), 0);
    EXPECT_TRUE(pdf->IsCropped());
    EXPECT_EQ(pdf->sceneBoundingRect(), cropped);
}

TEST_F(ItemHandles, AWriteThatChangesNothingRecordsNothing)
{
    BaseRectItem* box = AddBox({10, 20});
    Eval(QString("local item = %1; item.x = item.x; item:moveBy(0, 0); item:rotateBy(1e-13); item:scaleBy(1)")
             .arg(HandleOf(box)));
    EXPECT_EQ(UndoStack().count(), 0);
}

// A place written again that the item has already was a step that changed nothing: an item in a group comes out a
// rounding away from the place it was given, and an edge, which its ends place, does not move at all.
TEST_F(ItemHandles, APlaceItHasAlreadyIsNoStepOnAnyKindOrPlacement)
{
    FillWithEveryItemKind(ActiveCanvas());
    // The line's first end pinned to the picture.
    LineItem* line = nullptr;
    const BaseRectItem* picture = nullptr;
    for (const auto& weak : ActiveCanvas().GetCanvasItems(false)) {
        if (auto* found = qobject_cast<LineItem*>(weak.lock().data()))
            line = found;
        else if (qobject_cast<ImageItem*>(weak.lock().data()))
            picture = weak.lock().data();
    }
    ASSERT_TRUE(line && picture);
    line->SetItemTransform(QTransform::fromTranslate(picture->sceneBoundingRect().center().x(),
                                                     picture->sceneBoundingRect().center().y()));
    ASSERT_TRUE(line->SetConstraint(0, {picture->GetUID(), {0, 0}}));
    line->UpdateConstraints();
    struct Placement {
        const char* name;
        QTransform change;
    };
    const Placement placements[] = {{"as placed", {}},
                                    {"turned", QTransform().rotate(30)},
                                    {"scaled", QTransform::fromScale(1.7, 1.7)},
                                    {"flipped", QTransform::fromScale(-1, 1)},
                                    {"turned and scaled", QTransform().rotate(-71).scale(0.3, 0.3)}};
    for (const auto& [name, change] : placements) {
        for (const auto& weak : ActiveCanvas().GetCanvasItems(false)) {
            BaseRectItem* item = weak.lock().data();
            if (!change.isIdentity())
                item->SetItemTransform(item->GetItemTransform() * change);
        }
        FlushEvents();
        UndoStack().clear();
        for (const auto& weak : ActiveCanvas().GetCanvasItems(false)) {
            BaseRectItem* item = weak.lock().data();
            const QString kind = QString("%1, %2").arg(item->metaObject()->className(), name);
            const QString move = QString("%1:setProperties({x = 10.3, y = -20.7})").arg(HandleOf(item));
            ASSERT_TRUE(Run(move).ok) << kind.toStdString();
            const int steps = UndoStack().count();
            ASSERT_TRUE(Run(move).ok) << kind.toStdString();
            EXPECT_EQ(UndoStack().count(), steps) << kind.toStdString();
            // A change is still one step; an item that its ends place, as an edge, does not move, and takes none.
            const QTransform placed = item->sceneTransform();
            ASSERT_TRUE(Run(QString("%1:setProperties({x = 10, y = -20})").arg(HandleOf(item))).ok);
            const bool moved = item->sceneTransform() != placed;
            ASSERT_TRUE(Run(QString("%1:setProperties({x = 10, y = -20})").arg(HandleOf(item))).ok);
            EXPECT_EQ(UndoStack().count(), steps + (moved ? 1 : 0)) << kind.toStdString();
            EXPECT_TRUE(moved || qobject_cast<EdgeItem*>(item)) << kind.toStdString();
        }
    }
}

TEST_F(ItemHandles, FindAPropertyOnlyOnTheKindsThatHaveIt)
{
    // A text box's own property, once written, is not found on a group, where its place holds the group's members.
    const QJsonValue outcome = Eval(QString(R"(
        local text = tessary.items.createText("<p>Hi</p>", {x = 300, y = 0})
        text.html = "<p>Bye</p>"
        local group = tessary.items.group({%1, %2})
        local ok, message = pcall(function() group.html = "<p>Bye</p>" end)
        return {ok = ok, message = message, members = #group.children, readsNothing = group.html == nil}
    )")
                                        .arg(HandleOf(AddBox({0, 0})), HandleOf(AddBox({200, 0}))));
    EXPECT_EQ(outcome["ok"], false);
    EXPECT_TRUE(outcome["message"].toString().endsWith("Unknown or read-only property: html"))
        << qPrintable(outcome["message"].toString());
    EXPECT_EQ(outcome["members"], 2);
    EXPECT_EQ(outcome["readsNothing"], true);
}

// A text made by a script, or given new words by one, showed only part of them: "pal" came in a box that showed "pa",
// and a larger font left the box a line short or more.
TEST_F(ItemHandles, TheBoxOfAScriptsTextFitsItsText)
{
    const auto textOf = [this](const QJsonValue& uid) {
        return dynamic_cast<TextItem*>(ActiveCanvas().FindItemByUuid(QUuid(uid.toString())));
    };
    const auto fits = [](TextItem& text) {
        const float shown = text.GetHeight();
        text.FitItemRectToText();
        const float needed = text.GetHeight();
        text.SetHeight(shown);
        return needed <= shown;
    };
    TextItem* word = textOf(Eval(R"(return tessary.items.createText("pal").uid)"));
    ASSERT_TRUE(word);
    EXPECT_TRUE(fits(*word)) << word->GetWidth() << "x" << word->GetHeight();

    const struct {
        float width;
        const char* html;
    } cases[] = {
        {200, R"(<p style="font-size:40pt">second words here</p>)"},
        {30, R"(<p style="font-size:24pt"><b>words </b>here</p>)"},
    };
    for (const auto& [width, html] : cases) {
        const QJsonValue uid = Eval(QString(R"(
            local text = tessary.items.createText("x")
            text.width = %1
            text.html = '%2'
            return text.uid
        )")
                                        .arg(width)
                                        .arg(html));
        TextItem* text = textOf(uid);
        ASSERT_TRUE(text) << html;
        EXPECT_TRUE(fits(*text)) << html << " " << text->GetHeight();
    }
}

// A name with a NUL in it read the property named by its part before the NUL, and each such name was remembered.
TEST_F(ItemHandles, TakeANameWithANulForNoProperty)
{
    const QJsonValue outcome = Eval(QString(R"(
        local item = %1
        local ok = pcall(function() item["objectName\0zz"] = "changed" end)
        return {indexed = item["objectName\0zz"] == nil, got = item:get("objectName\0zz") == nil,
                written = ok, name = item.objectName}
    )")
                                        .arg(HandleOf(AddBox())));
    EXPECT_EQ(outcome["indexed"], true);
    EXPECT_EQ(outcome["got"], true);
    EXPECT_EQ(outcome["written"], false);
    EXPECT_EQ(outcome["name"], "");
}

TEST_F(ItemHandles, RefuseWhatCannotBeWritten)
{
    BaseRectItem* box = AddBox();
    const QString item = HandleOf(box);
    ExpectRefusals(
        item,
        {
            {"item.uid = 'x'", "Item property is read-only: uid"},
            {"item:set('uid', 'x')", "Unknown or read-only property: uid"},
            {"item:setProperties({type = 'x'})", "Unknown or read-only property: type"},
            {"item.moveBy = 1", "Item methods are read-only"},
            {"item.downloadURL = 'https://example.com/a.png'", "Unknown or read-only property: downloadURL"},
            {"item.normalizedCropRegion = 5", "Unknown or read-only property: normalizedCropRegion"},
            {"item.noSuchProperty = 1", "Unknown or read-only property: noSuchProperty"},
            {"item.rating = 2.5", "invalid argument #3 to '__newindex' (number has no integer representation)"},
            // A value of the table used to be reported by its slot in the walk, an argument the call does not have.
            {"item:setProperties({rating = 2.5})",
             "invalid argument #2 to 'setProperties' (number has no integer representation)"},
            {"item:setProperties({label = {}})", "invalid argument #2 to 'setProperties' (string expected, got table)"},
            {"item.rotation = 0/0", "Rotation must be a finite number."},
            {"item.scale = -1", "Scale factor must be a finite number greater than zero."},
            // A number that is not finite used to reach the board file, which then no longer placed the item.
            {"item.x = 1/0", "Property 'x' must be a finite number."},
            {"item.y = 0/0", "Property 'y' must be a finite number."},
            {"item.width = 1/0", "Property 'width' must be a finite number."},
            {"item.height = -1/0", "Property 'height' must be a finite number."},
            {"item.z = 0/0", "Property 'z' must be a finite number."},
            {"item.opacity = 0/0", "Property 'opacity' must be a finite number."},
            {"item.zDepth = 1/0", "Property 'zDepth' must be a finite number."},
            {"item.itemTransform = {dx = 0/0}", "Property 'itemTransform' must hold finite numbers."},
            {"item.cropOffset = {x = 1/0}", "Property 'cropOffset' must hold finite numbers."},
            {"item:set('normalizedCropRegion', {width = 0/0})",
             "Property 'normalizedCropRegion' must hold finite numbers."},
            {"item:moveTo(0/0, 0)", "Target position must be finite."},
            {"item:moveBy(1/0, 0)", "Move distance must be finite."},
            {"item:rotateAround(42, 90)", "Point must be a table with numeric x and y, or an item."},
            {"item:rotateAround(nil, 0/0)", "Rotation must be a finite number."},
            // So did a pivot that was not finite.
            {"item:rotateAround({x = 1/0}, 90)", "Point must be finite."},
            {"item:scaleAround({y = 0/0}, 2)", "Point must be finite."},
            {"item:scaleBy(0)", "Scale factor must be a finite number greater than zero."},
            {"item:scaleAround(nil, -2)", "Scale factor must be a finite number greater than zero."},
        });
    EXPECT_TRUE(std::isfinite(box->scenePos().x()));
    EXPECT_EQ(UndoStack().count(), 0);
}

// A number too large for the 32-bit float in which the item keeps its size, depth or opacity came out infinite: the
// board file then kept nothing for it, and the item came back from the file with a size and a depth of its own.
TEST_F(ItemHandles, RefuseANumberTooLargeForWhatTheItemKeeps)
{
    BaseRectItem* box = AddBox({}, {100, 80});
    const QString item = HandleOf(box);
    ExpectRefusals(item, {
                             {"item.width = 1e300", "Property 'width' is out of range."},
                             {"item:set('height', -1e39)", "Property 'height' is out of range."},
                             {"item:setProperties({z = 1e300})", "Property 'z' is out of range."},
                             {"item.zDepth = 1e39", "Property 'zDepth' is out of range."},
                             {"item.opacity = 1e300", "Property 'opacity' is out of range."},
                             // An opacity below 0 or above 1 was quietly made another one, where a rating of 9 is
                             // refused.
                             {"item.opacity = -3", "Property 'opacity' is out of range."},
                             {"item:set('itemOpacity', 1.5)", "Property 'itemOpacity' is out of range."},
                             // A side of 0 was taken, and a negative one silently made positive.
                             {"item.width = 0", "Property 'width' is out of range."},
                             {"item:set('height', -100)", "Property 'height' is out of range."},
                             // A side of 3e38, which a float holds, reached far beyond the range of a place.
                             {"item.width = 3e38", "Property 'width' is out of range."},
                             {"item.height = 100000001", "Property 'height' is out of range."},
                         });
    EXPECT_EQ(box->GetWidth(), 100);
    EXPECT_EQ(box->GetHeight(), 80);
    EXPECT_TRUE(std::isfinite(box->GetZ()));
    EXPECT_EQ(UndoStack().count(), 0);

    // A side as long as the range of a place is still taken.
    Eval(QString("local item = %1; item.width = 1e8").arg(item));
    EXPECT_FLOAT_EQ(box->GetWidth(), 1e8f);
}

// A script pointed a picture at any file, a document of the user's or /etc/passwd, which the board then named and took
// along into every package made of it; Relink lets the user choose only a file of a kind the item shows.
TEST_F(ItemHandles, PointAPictureOnlyAtAFileOfAKindItShows)
{
    const QString uid =
        Eval(QString("return tessary.items.import('%1')[1].uid").arg(test::MakeImage("photo.png"))).toString();
    const QString found = QString("tessary.items.get('%1')").arg(uid);
    const QString before = Eval(QString("return %1.filePath").arg(found)).toString();
    ExpectRefusals(
        found,
        {
            {"item.filePath = '/etc/passwd'", "Property 'filePath' must name a file of a kind this item shows."},
            {"item:set('filePath', 'notes.txt')", "Property 'filePath' must name a file of a kind this item shows."},
        });
    EXPECT_EQ(Eval(QString("return %1.filePath").arg(found)).toString(), before);
    const QString other = test::MakeImage("other.JPG");
    Eval(QString("%1.filePath = '%2'").arg(found, other));
    EXPECT_EQ(Eval(QString("return %1.filePath").arg(found)).toString(), other);
}

// A script could make an item thinner than the handles ever leave it, 0.5 units say, which the board then drew as next
// to nothing and the pointer could hardly grab; the handles keep every side at least 10 units.
TEST_F(ItemHandles, KeepASideNoSmallerThanTheHandlesDo)
{
    BaseRectItem* box = AddBox({}, {100, 80});
    ExpectRefusals(HandleOf(box), {
                                      {"item.width = 0.5", "Property 'width' is out of range."},
                                      {"item:setProperties({height = 9.5})", "Property 'height' is out of range."},
                                  });
    EXPECT_EQ(box->GetWidth(), 100);
    EXPECT_EQ(box->GetHeight(), 80);
    EXPECT_EQ(UndoStack().count(), 0);
    Eval(QString("local item = %1; item.width = 10; item.height = 10").arg(HandleOf(box)));
    EXPECT_EQ(box->GetWidth(), 10);

    // What is thinner to begin with may keep its own side.
    BaseRectItem* thin = AddBox({}, {100, 4});
    Eval(QString("local item = %1; item.height = 4; item.width = 50").arg(HandleOf(thin)));
    EXPECT_EQ(thin->GetWidth(), 50);
    EXPECT_EQ(thin->GetHeight(), 4);

    // The side is drawn with the item's scale: a 300 by 200 picture scaled by 0.001 and then by 0.01 was taken, and
    // left 0.003 units wide; a width of 10 on an item scaled by 0.01 was 0.1 units on the board.
    const char* kOutOfRange = "The item would be moved or scaled out of the range a board can hold.";
    BaseRectItem* picture = AddBox({}, {300, 200});
    const QString handle = HandleOf(picture);
    const int steps = UndoStack().count();
    ExpectRefusals(handle, {
                               {"item:scaleBy(0.001)", kOutOfRange},
                               {"item:scaleAround({x = 0, y = 0}, 0.01)", kOutOfRange},
                               {"item.scale = 0.04", kOutOfRange},
                               {"item.itemTransform = {m11 = 1, m22 = 0.01}", kOutOfRange},
                           });
    EXPECT_EQ(picture->sceneTransform(), QTransform());
    EXPECT_EQ(UndoStack().count(), steps);
    // Drawn 15 by 10, as small as the handles leave it; a turn keeps it so.
    Eval(handle + ":scaleBy(0.05); " + handle + ":rotateBy(30)");
    ExpectRefusals(handle, {
                               {"item:scaleBy(0.9)", kOutOfRange},
                               {"item.width = 100", "Property 'width' is out of range."},
                               {"item:set('height', 150)", "Property 'height' is out of range."},
                           });
    EXPECT_NEAR(Eval("return " + handle + ".scale").toDouble(), 0.05, 1e-9);
    EXPECT_EQ(picture->GetWidth(), 300);
    EXPECT_EQ(picture->GetHeight(), 200);
    Eval(handle + ".width = 200");
    EXPECT_EQ(picture->GetWidth(), 200);
    // What is drawn thinner to begin with may keep its side, but not go thinner.
    EXPECT_EQ(ErrorOf(HandleOf(thin) + ":scaleBy(0.5)"), kOutOfRange);
    Eval(HandleOf(thin) + ":scaleBy(1.5)");
    EXPECT_NEAR(thin->sceneBoundingRect().height(), 6, 1e-4);
}

// A script could give an item a rating of 1000 stars, or of -3, which the MCP server's tool and the rating editor
// refuse.
TEST_F(ItemHandles, KeepARatingToTheStarsThereAre)
{
    BaseRectItem* box = AddBox();
    box->SetRating(2);
    ExpectRefusals(HandleOf(box), {
                                      {"item.rating = 6", "Property 'rating' is out of range."},
                                      {"item:set('rating', -1)", "Property 'rating' is out of range."},
                                      {"item:setProperties({rating = 1000})", "Property 'rating' is out of range."},
                                  });
    EXPECT_EQ(box->GetRating(), 2);
    Eval(QString("local item = %1; item.rating = 0").arg(HandleOf(box)));
    EXPECT_EQ(box->GetRating(), 0);
}

// A depth of 1e30 was taken as it was, beyond where stacking in front can add its step; and an overlay of a script
// came with any thickness.
TEST_F(ItemHandles, BoundTheDepthAndTheOverlaysTheyAreGiven)
{
    BaseRectItem* box = AddBox();
    Eval(QString("local item = %1; item.z = 1e30; item:set('zDepth', -1e30)").arg(HandleOf(box)));
    EXPECT_EQ(box->GetZ(), -BaseRectItem::kMaxZ);
    Eval(QString("local item = %1; item.z = 1e30; item.compositionOverlays = {{overlay_id = 'grid', "
                 "params = {line_thickness = 1e38, opacity = 3}}}")
             .arg(HandleOf(box)));
    EXPECT_EQ(box->GetZ(), BaseRectItem::kMaxZ);
    ASSERT_EQ(box->GetCompositionOverlayConfigs().size(), 1);
    EXPECT_EQ(box->GetCompositionOverlayConfigs().first().params.line_thickness, 200);
    EXPECT_EQ(box->GetCompositionOverlayConfigs().first().params.opacity, 1);
}

// A whole number too large for the item's integer wrapped round: a rating of 4294967299 became 3.
TEST_F(ItemHandles, RefuseAWholeNumberTooLargeForWhatTheItemKeeps)
{
    BaseRectItem* box = AddBox();
    box->SetRating(2);
    const QString item = HandleOf(box);
    ExpectRefusals(item, {
                             {"item.rating = 4294967299", "Property 'rating' is out of range."},
                             {"item:set('cornerRadius', -2^40)", "Property 'cornerRadius' is out of range."},
                         });
    EXPECT_EQ(box->GetRating(), 2);
    EXPECT_EQ(box->GetCornerRadius(), 0);
    EXPECT_EQ(UndoStack().count(), 0);

    Eval(QString("local item = %1; item.rating = 5").arg(item));
    EXPECT_EQ(box->GetRating(), 5);
}

TEST_F(ItemHandles, TransformInSceneCoordinatesInsideAGroup)
{
    BaseRectItem* member = AddBox({0, 0}, {100, 50});
    BaseRectItem* other = AddBox({300, 0}, {100, 50});
    const QWeakPointer<ItemGroup> weakGroup = ActiveCanvas().CreateGroupFromItems(
        {ActiveCanvas().GetItemByUuid(member->GetUID()), ActiveCanvas().GetItemByUuid(other->GetUID())},
        QUuid::createUuid());
    ItemGroup* group = weakGroup.toStrongRef().data();
    ASSERT_TRUE(group);
    member->SetItemTransform(member->GetItemTransform() * QTransform().rotate(90));
    const QPointF centre = group->sceneBoundingRect().center();
    group->SetSceneTransform(
        group->sceneTransform() *
        QTransform().translate(centre.x(), centre.y()).rotate(30).scale(2, 2).translate(-centre.x(), -centre.y()));
    const QString item = HandleOf(member);

    EXPECT_NEAR(Eval(QString("return %1.rotation").arg(item)).toDouble(), 120, 1e-3);
    EXPECT_NEAR(Eval(QString("return %1.scale").arg(item)).toDouble(), 2, 1e-6);
    // The same angle again is no change.
    Eval(QString("%1.rotation = 120").arg(item));
    EXPECT_EQ(UndoStack().count(), 0);

    const QPointF before = member->scenePos();
    Eval(QString("%1:moveBy(10, 0)").arg(item));
    const QPointF moved = member->scenePos() - before;
    EXPECT_NEAR(moved.x(), 10, 1e-6);
    EXPECT_NEAR(moved.y(), 0, 1e-6);

    ASSERT_EQ(UndoStack().count(), 1);
    UndoStack().undo();
    EXPECT_NEAR(member->scenePos().x(), before.x(), 1e-6);
    EXPECT_NEAR(member->scenePos().y(), before.y(), 1e-6);
}

// A group's member list written by a script used to change only what the file keeps: the items on the board stayed
// in the group, or out of it, until the board was opened again.
TEST_F(ItemHandles, RewriteAGroupsMembersOnTheBoardToo)
{
    BaseRectItem* kept = AddBox({0, 0});
    BaseRectItem* released = AddBox({200, 0});
    BaseRectItem* joining = AddBox({0, 400});
    const QString group = Eval(QString(R"(
        local group = tessary.items.group({%1, %2})
        group.childrenIds = {%1.uid, %3.uid}
        return group.uid
    )")
                                   .arg(HandleOf(kept), HandleOf(released), HandleOf(joining)))
                              .toString();
    const auto* made = qobject_cast<ItemGroup*>(ActiveCanvas().GetItemByUuid(QUuid(group)).lock().data());
    ASSERT_TRUE(made);
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(kept), made);
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(released), nullptr);
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(joining), made);
    EXPECT_TRUE(made->sceneBoundingRect().contains(joining->sceneBoundingRect()));

    UndoStack().undo();
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(joining), nullptr);
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(released), nullptr);
    EXPECT_EQ(ItemGroup::GetParentGroupForItem(kept), nullptr);
}

TEST_F(ItemHandles, TurnAndScaleAboutTheirPivots)
{
    BaseRectItem* box = AddBox({0, 0}, {100, 50});
    const QString item = HandleOf(box);

    Eval(QString("%1.rotation = 370").arg(item));
    EXPECT_NEAR(Eval(QString("return %1.rotation").arg(item)).toDouble(), 10, 1e-4);
    Eval(QString("%1.rotation = -190").arg(item));
    EXPECT_NEAR(Eval(QString("return %1.rotation").arg(item)).toDouble(), 170, 1e-4);
    Eval(QString("%1.rotation = 0").arg(item));
    // A turn of many rounds is as good as what is left of it; one beyond a float's range used to be refused as out
    // of the board's range, after a conversion that was undefined.
    Eval(QString("%1:rotateBy(1e300)").arg(item));
    const double left = std::fmod(1e300, 360.0);
    EXPECT_NEAR(Eval(QString("return %1.rotation").arg(item)).toDouble(), left > 180 ? left - 360 : left, 1e-3);
    const int turns = UndoStack().count();
    Eval(QString("%1:rotateBy(-720)").arg(item));
    EXPECT_EQ(UndoStack().count(), turns);
    Eval(QString("%1.rotation = 0").arg(item));

    // Only x given: the pivot's y is that of the item's own centre, (50, 25).
    Eval(QString("%1:rotateAround({x = 0}, 90)").arg(item));
    EXPECT_NEAR(box->sceneBoundingRect().center().x(), 0, 1e-4);
    EXPECT_NEAR(box->sceneBoundingRect().center().y(), 75, 1e-4);

    BaseRectItem* half = AddBox({500, 500}, {40, 40});
    half->SetItemTransform(half->GetItemTransform() * QTransform::fromScale(0.5, 0.5));
    const QPointF halfCentre = half->sceneBoundingRect().center();
    Eval(QString("%1.scale = 2").arg(HandleOf(half)));
    EXPECT_NEAR(half->sceneBoundingRect().width(), 80, 1e-4);
    EXPECT_NEAR(half->sceneBoundingRect().center().x(), halfCentre.x(), 1e-4);

    const int steps = UndoStack().count();
    Eval(QString("%1:scaleAround(%2, 3)").arg(HandleOf(half), item));
    ASSERT_EQ(UndoStack().count(), steps + 1);
    UndoStack().undo();
    EXPECT_NEAR(half->sceneBoundingRect().width(), 80, 1e-4);
    UndoStack().redo();
    EXPECT_NEAR(half->sceneBoundingRect().width(), 240, 1e-4);
}

TEST_F(ItemHandles, ScaleATextBoxFromItsPresentSize)
{
    // A text box keeps its scale in its size. Scaled without a drag of the gizmo it used to go by the size at the start
    // of the last drag, or none, and collapse to the smallest box there is.
    const QUuid uid = QUuid::createUuid();
    ActiveCanvas().PushCommand(new AddItemToCanvasCommand(
        &ActiveCanvas(), uid, TextItem::CreateJsonData(uid, "<p>Hello</p>", QTransform()), false));
    BaseRectItem* text = ActiveCanvas().GetItemByUuid(uid).lock().data();
    ASSERT_TRUE(text);
    const float width = text->GetWidth();

    Eval(QString("%1:scaleBy(2)").arg(HandleOf(text)));
    EXPECT_FLOAT_EQ(text->GetWidth(), 2 * width);
    Eval(QString("%1:scaleBy(0.5)").arg(HandleOf(text)));
    EXPECT_FLOAT_EQ(text->GetWidth(), width);
}

// Each move or scale was finite, but together they took the item past what a number holds: the board file then kept
// nothing for its place, and the item came back from the file scaled to nothing.
// A colour that names none, or a channel out of range, was kept as an invalid colour that the item drew as black;
// the channel's conversion to an integer was undefined for one that an int does not hold.
TEST_F(ItemHandles, RefuseAColourThatIsNone)
{
    BaseRectItem* box = AddBox();
    box->SetBorderColor(QColor(0, 128, 255));
    const char* kChannels = "Colour channels r, g, b and a must be numbers from 0 to 255.";
    ExpectRefusals(HandleOf(box), {
                                      {"item.borderColor = {r = 1e300}", kChannels},
                                      {"item.borderColor = {g = -1}", kChannels},
                                      {"item:set('borderColor', {a = 0/0})", kChannels},
                                      {"item.borderColor = 'notacolour'", "'notacolour' is not a colour."},
                                      {"item.borderColor = '#12345'", "'#12345' is not a colour."},
                                  });
    EXPECT_EQ(box->GetBorderColor(), QColor(0, 128, 255));
    EXPECT_EQ(UndoStack().count(), 0);

    EXPECT_EQ(ErrorOf("tessary.items.createColorSwatch('reed')"), "'reed' is not a colour.");
    EXPECT_EQ(Eval("return #tessary.items.find({type = 'color_swatch'})").toInt(), 0);

    Eval(QString("local item = %1; item.borderColor = {r = 255, g = 0.5}").arg(HandleOf(box)));
    EXPECT_EQ(box->GetBorderColor(), QColor(255, 0, 0));
}

// A number that names no value of an enumeration used to be kept, and one beyond an int wrapped round to another
// value: a border style of 2^40 became NoPen.
TEST_F(ItemHandles, TakeOnlyTheValuesAnEnumerationHas)
{
    BaseRectItem* box = AddBox();
    box->SetBorderStyle(Qt::DotLine);
    ExpectRefusals(HandleOf(box), {
                                      {"item.borderStyle = 999", "Unknown or read-only property: borderStyle"},
                                      {"item.borderStyle = -1", "Unknown or read-only property: borderStyle"},
                                      {"item.borderStyle = 2^40", "Unknown or read-only property: borderStyle"},
                                      {"item.borderStyle = 'Wavy'", "Unknown or read-only property: borderStyle"},
                                      {"item.borderStyle = 1.5",
                                       "invalid argument #3 to '__newindex' (number has no integer representation)"},
                                  });
    EXPECT_EQ(box->GetBorderStyle(), Qt::DotLine);
    EXPECT_EQ(UndoStack().count(), 0);

    Eval(QString("local item = %1; item.borderStyle = 'DashLine'").arg(HandleOf(box)));
    EXPECT_EQ(box->GetBorderStyle(), Qt::DashLine);
    Eval(QString("local item = %1; item.borderStyle = 1").arg(HandleOf(box)));
    EXPECT_EQ(box->GetBorderStyle(), Qt::SolidLine);
    EXPECT_EQ(Eval(QString("return %1.borderStyle").arg(HandleOf(box))).toString(), "SolidLine");
}

TEST_F(ItemHandles, RefuseAMoveOrScaleThatTakesTheItemOutOfRange)
{
    BaseRectItem* box = AddBox();
    const QString item = HandleOf(box);
    const QUuid uid = QUuid::createUuid();
    ActiveCanvas().PushCommand(new AddItemToCanvasCommand(
        &ActiveCanvas(), uid, TextItem::CreateJsonData(uid, "<p>Hello</p>", QTransform()), false));
    BaseRectItem* text = ActiveCanvas().GetItemByUuid(uid).lock().data();
    ASSERT_TRUE(text);
    const QString textBox = HandleOf(text);

    const char* kOutOfRange = "The item would be moved or scaled out of the range a board can hold.";
    const QStringList cases = {
        item + ":scaleBy(1e200); " + item + ":scaleBy(1e200)",
        item + ":moveBy(1e308, 0); " + item + ":moveBy(1e308, 0)",
        item + ":scaleAround({x = 1e300, y = 0}, 1e10)",
        // A text box takes its scale into its size, which it keeps in a 32-bit float.
        textBox + ":scaleBy(1e37)",
        // Nor may the whole placement be set to one that the steps could not reach.
        item + ".itemTransform = {m11 = 1e300, m22 = 1e300}",
        textBox + ":set('itemTransform', {m11 = 1e37, m22 = 1e37})",
    };
    for (const QString& code : cases)
        EXPECT_EQ(ErrorOf(code), kOutOfRange) << code.toStdString();
    for (const BaseRectItem* changed : {box, text}) {
        const QTransform scene = changed->sceneTransform();
        for (const qreal value : {scene.m11(), scene.m22(), scene.dx(), scene.dy()})
            EXPECT_TRUE(std::isfinite(value));
        EXPECT_TRUE(std::isfinite(changed->GetWidth()));
    }

    // Two tiny scales rounded the scale to 0, from which no scale came back; after a turn, a tiny and a huge scale
    // lost the turn. The item keeps its placement, as for a move out of range.
    // Large enough that a scale of 1e-4 still draws it as large as the handles leave it.
    BaseRectItem* turned = AddBox({500, 0}, {1e6, 1e6});
    const QString other = HandleOf(turned);
    Eval(other + ":rotateBy(30)");
    const QTransform before = turned->GetItemTransform();
    const QStringList collapsing = {
        other + ":scaleBy(1e-300)",
        other + ":scaleAround({x = 0, y = 0}, 1e-200)",
        other + ".itemTransform = {m11 = 1, m12 = 1, m21 = 1, m22 = 1}",
        other + ".itemTransform = {m11 = 0, m22 = 0}",
    };
    for (const QString& code : collapsing) {
        EXPECT_EQ(ErrorOf(code), kOutOfRange) << code.toStdString();
        EXPECT_EQ(turned->GetItemTransform(), before) << code.toStdString();
    }
    // The first step is kept, as each change is a step of its own.
    EXPECT_EQ(ErrorOf(other + ":scaleBy(1e-4); " + other + ":scaleBy(1e-4)"), kOutOfRange);
    EXPECT_NEAR(Eval("return " + other + ".scale").toDouble(), 1e-4, 1e-12);
    EXPECT_NEAR(Eval(other + ":scaleBy(1e4); return " + other + ".rotation").toDouble(), 30, 1e-6);
}

// A move or a new item at 1e300 was taken: the item was lost from sight, and framing all items showed none.
TEST_F(ItemHandles, RefuseAPlaceOffTheBoard)
{
    BaseRectItem* box = AddBox({40, 50});
    const QString item = HandleOf(box);
    const char* kOutOfRange = "The item would be moved or scaled out of the range a board can hold.";
    const QStringList cases = {
        item + ".x = 1e300",
        item + ".y = -1e9",
        item + ":moveBy(1e300, 0)",
        item + ":moveTo(0, 1e300)",
        item + ".itemTransform = {m11 = 1, m22 = 1, dx = 1e300}",
        "tessary.items.createText('far', {x = 1e300})",
        "tessary.items.createNote({y = -1e300})",
        "tessary.items.createColorSwatch('red', {x = 1e9})",
        "tessary.items.import({'a.png', 'b.png'}, {x = 1e8, spread = 1e6})",
    };
    for (const QString& code : cases)
        EXPECT_EQ(ErrorOf(code), kOutOfRange) << code.toStdString();
    EXPECT_EQ(box->sceneTransform(), QTransform::fromTranslate(40, 50));
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), 1);

    // The far edge of the board is still a place.
    Eval(item + ".x = -1e8");
    EXPECT_EQ(box->scenePos(), QPointF(-1e8, 50));

    // A group's move or scale carried its members past the range, where the next load dropped them out of the group.
    BaseRectItem* far = AddBox({9e7, 0});
    BaseRectItem* near = AddBox({0, 0});
    const QString group = QString("tessary.items.group({%1, %2})").arg(HandleOf(far), HandleOf(near));
    for (const char* change : {":moveBy(2e7, 0)", ":scaleBy(2)"}) {
        const QString code = QString("local group = %1; group%2").arg(group, change);
        EXPECT_EQ(ErrorOf(code), kOutOfRange) << code.toStdString();
    }
    EXPECT_EQ(far->scenePos(), QPointF(9e7, 0));
}

// The message for a refused name stopped at a NUL in it, naming another property than the one the script gave.
TEST_F(ItemHandles, NameARefusedPropertyWholeThroughANul)
{
    const QString item = HandleOf(AddBox());
    EXPECT_EQ(ErrorOf(item + "['ab\\0cd'] = 1"), "Unknown or read-only property: ab" + QString(QChar(0)) + "cd");
}

// A table keyed by names, given for the list of overlays, took them all away without a word.
TEST_F(ItemHandles, RefuseAListPropertyATableThatIsNoList)
{
    BaseRectItem* box = AddBox();
    box->SetCompositionOverlays({QJsonObject{{"kind", "thirds"}}});
    const QJsonArray overlays = box->GetCompositionOverlays();
    ASSERT_EQ(overlays.size(), 1);
    const QString item = HandleOf(box);
    // Refused, but as a property that does not exist, which sent the writer looking for a typo.
    for (const char* value : {"{kind = 'thirds'}", "'thirds'"})
        EXPECT_EQ(ErrorOf(item + ".compositionOverlays = " + value),
                  "cannot set a property that holds a list to a value that is no list")
            << value;
    EXPECT_TRUE(ErrorOf(item + ".compositionOverlays = {function() end}")
                    .startsWith("cannot set a property to a value that would not read back as it is"));
    EXPECT_EQ(box->GetCompositionOverlays(), overlays);
    Eval(item + ".compositionOverlays = {}");
    EXPECT_TRUE(box->GetCompositionOverlays().isEmpty());
}

TEST_F(ItemHandles, ShowAndHideAsOneStepThatTheFileDoesNotKeep)
{
    BaseRectItem* box = AddBox();
    Eval(QString("%1.visible = false").arg(HandleOf(box)));
    EXPECT_FALSE(box->isVisible());
    UndoStack().undo();
    EXPECT_TRUE(box->isVisible());
    UndoStack().redo();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->Serialize().contains("visible"));
}

TEST_F(ItemHandles, AddAndRemoveTagsExactly)
{
    BaseRectItem* box = AddBox();
    box->SetTags({"Red"});
    const QString item = HandleOf(box);
    Eval(QString("%1:addTags({'', 'red', 'Red', 'blue'})").arg(item));
    EXPECT_EQ(box->GetTags(), QStringList({"Red", "red", "blue"}));
    Eval(QString("%1:removeTags('RED'); %1:removeTags({'red'})").arg(item));
    EXPECT_EQ(box->GetTags(), QStringList({"Red", "blue"}));
    // Set whole, the tags kept an empty and a repeated one that addTags refuses.
    Eval(QString("%1.tags = {'a', 'a', '', 'b', 'A'}").arg(item));
    EXPECT_EQ(box->GetTags(), QStringList({"a", "b", "A"}));
}

TEST_F(ItemHandles, OutliveTheirItem)
{
    BaseRectItem* box = AddBox();
    const QUuid uid = box->GetUID();
    // The handle lives on in a global of the environment that the runs share.
    auto shared = ConsoleRun();
    shared.environmentRef = service.Engine()->CreateEnvironment();
    Eval(QString("handle = %1").arg(HandleOf(box)), shared);
    Eval("handle:delete()", shared);
    EXPECT_FALSE(ActiveCanvas().GetItemByUuid(uid));

    const QJsonObject dead =
        Eval("return {valid = handle:isValid(), text = tostring(handle), method = type(handle.snapshot)}", shared)
            .toObject();
    EXPECT_FALSE(dead["valid"].toBool());
    EXPECT_EQ(dead["text"].toString(), "Item(<deleted>)");
    EXPECT_EQ(dead["method"].toString(), "function");
    EXPECT_EQ(ErrorOf("return handle.x", shared), "Item no longer exists");
    // Deleting it again is no change.
    const int steps = UndoStack().count();
    Eval("handle:delete()", shared);
    EXPECT_EQ(UndoStack().count(), steps);

    UndoStack().undo();
    EXPECT_TRUE(Eval("return handle:isValid()", shared).toBool());
    EXPECT_EQ(Eval("return handle.x", shared).toDouble(), 0);
    service.Engine()->ReleaseEnvironment(shared.environmentRef);
}

TEST_F(ItemHandles, RefuseWritesWhereTheRunMayNotWrite)
{
    BaseRectItem* box = AddBox();
    const QString move = QString("%1:moveBy(10, 0)").arg(HandleOf(box));
    // A plug-in with only "scene.read" runs without the permission.
    EXPECT_EQ(ErrorOf(move, PluginRun(false)), "Script is not allowed to modify the board");
    EXPECT_EQ(ErrorOf(move, ReadOnlyRun()), "Script is not allowed to modify the board");

    window.SetReadOnlyMode(true);
    EXPECT_EQ(ErrorOf(QString("%1:moveBy(0, 0)").arg(HandleOf(box))), "Board is read-only");
    // Reading, selecting and framing are no changes, and neither are a turn by nothing and a scale by one.
    Eval(QString("local item = %1; item:select(); item:frame(); item:rotateBy(0); item:scaleBy(1); return item.x")
             .arg(HandleOf(box)));
    EXPECT_EQ(box->scenePos(), QPointF(0, 0));
    EXPECT_EQ(UndoStack().count(), 0);
}

// A script deleted the card of a trim under way, which the user cannot delete and which undo did not bring back.
TEST_F(ItemHandles, LeaveAloneWhatTheUserCannotDeleteOrChange)
{
    const auto card = QSharedPointer<ProgressItem>::create(QUuid::createUuid());
    ActiveCanvas().AddItem(card);
    const QString handle = HandleOf(card.data());
    ExpectRefusals(handle, {
                               {"item:delete()", "Item cannot be deleted"},
                               {"tessary.items.delete({item.uid})", "Item cannot be deleted"},
                               {"item.label = 'mine'", "Item cannot be changed"},
                               {"item:moveBy(10, 0)", "Item cannot be changed"},
                               {"item:addTags('mine')", "Item cannot be changed"},
                           });
    // A list that names it deletes nothing of the list.
    BaseRectItem* box = AddBox();
    EXPECT_EQ(ErrorOf(QString("tessary.items.delete({%1.uid, %2.uid})").arg(HandleOf(box), handle)),
              "Item cannot be deleted");
    EXPECT_TRUE(ActiveCanvas().FindItemByUuid(box->GetUID()));
    EXPECT_TRUE(ActiveCanvas().FindItemByUuid(card->GetUID()));

    // Nor did the layouts leave the card where its work had put it.
    box->setPos(500, 300);
    for (const char* call :
         {"tessary.items.arrange({%1.uid, %2.uid}, 'mer', 0)", "tessary.items.align({%1.uid, %2.uid}, 'right')",
          "tessary.items.distribute({%1.uid, %2.uid}, 'vertical', 50)"})
        EXPECT_EQ(ErrorOf(QString(call).arg(HandleOf(box), handle)), "Item cannot be changed") << call;
    EXPECT_EQ(box->scenePos(), QPointF(500, 300));
    EXPECT_EQ(card->scenePos(), QPointF(0, 0));
    EXPECT_EQ(UndoStack().count(), 0);
}

TEST_F(ItemHandles, SnapshotTheCommonValues)
{
    BaseRectItem* box = AddBox({5, 6});
    box->SetSourceUrl("https://example.com/page");
    const QJsonObject snapshot = Eval(QString("return %1:snapshot()").arg(HandleOf(box))).toObject();
    const QStringList keys = {"uid",   "type",  "label",  "tags", "rating",  "x",      "y",       "rotation",
                              "scale", "width", "height", "z",    "opacity", "locked", "visible", "sourceURL"};
    for (const QString& key : keys)
        EXPECT_TRUE(snapshot.contains(key)) << key;
    EXPECT_FALSE(snapshot.contains("filePath"));
    EXPECT_FALSE(snapshot.contains("annotationPath"));
    EXPECT_EQ(snapshot["sourceURL"].toString(), "https://example.com/page");
    EXPECT_TRUE(Eval(QString("return #%1:snapshot().tags == 0").arg(HandleOf(box))).toBool());
    EXPECT_EQ(snapshot["x"].toDouble(), 5);
}

} // namespace
} // namespace test
