/*
 * Checks the undo commands of the canvas by pushing them onto its stack, stepping back and forth,
 * and comparing items, stack length and serialized boards. A table of edits, each taking one
 * number of an item from one value to another, lets one body test several command classes alike.
 * Further tests cover gestures, step names, the restoring of sizes and transforms, group
 * membership and items changed outside the stack. Commands find items by uid, so an item taken
 * away and brought back has to keep its uid.
 */
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/RecolorDrawingsCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/canvas/undo/UngroupGroupsCommand.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/items/undo/CropItemCommand.h"
#include "app/items/undo/SetItemLocalPanAndZoomCommand.h"
#include "app/items/undo/SetItemSizeCommand.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "app/items/undo/SetItemZValueCommand.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "framework/input/InputGesture.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/FewWords.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// An item that accepts each edit of the table below. Pan and zoom are kept as the local transform,
// and a crop is reduced to its offset, so the effect of a command can be read back as a single
// number.
class FramedItem : public BaseRectItem, public ILocalPanZoom
{
public:
    QTransform GetLocalZoomPanTr() const override { return GetLocalTransform(); }
    void SetLocalZoomPanTr(const QTransform& transform) override { SetLocalTransform(transform); }
    void ResetLocalZoomPanTr() override { SetLocalTransform({}); }
    void ApplyCropInfo(const ItemCropInfo& crop) override
    {
        SetLastCropInfo(crop);
        SetCropOffset(crop.GetCropOffset());
    }
    void ResetCrop() override { SetCropOffset({}); }
};

QTransform Shift(int x)
{
    return QTransform::fromTranslate(x, 0);
}

ItemCropInfo CropAt(int x)
{
    ItemCropInfo crop({}, {}, {}, {}, QPointF(x, 0));
    // Zero stands for the uncropped state and stays unmarked. An undo to it reads as offset 0
    // whether it goes through ApplyCropInfo or ResetCrop.
    if (x != 0)
        crop.MarkAsCropped();
    return crop;
}

/// A command that takes one number of an item from one value to another.
struct Edit {
    const char* text;
    int steps; ///< What two in a row leave on the stack.
    std::function<QUndoCommand*(Canvas*, const QUuid&, int from, int to)> make;
    std::function<qreal(const FramedItem&)> read;
};

// The numbers a and b mean a height, an x shift, a Z value, a rating or a crop offset, depending
// on the row. The size row holds the width at 9, so only the height tells the values apart. Crop
// Item is the one row whose two edits stay separate steps.
const Edit kEdits[] = {
    {"Set Size", 1,
     [](Canvas* c, const QUuid& u, int a, int b) { return new SetItemSizeCommand(c, u, QSizeF(9, a), QSizeF(9, b)); },
     &FramedItem::GetHeight},
    {"Transform Items", 1,
     [](Canvas* c, const QUuid& u, int a, int b) {
         return new SetItemTransformCommand(c, u, Shift(a), Shift(b), true);
     },
     [](const FramedItem& item) { return item.scenePos().x(); }},
    {"Set local pan and zoom", 1,
     [](Canvas* c, const QUuid& u, int a, int b) {
         return new SetItemLocalPanAndZoomCommand(c, u, Shift(a), Shift(b));
     },
     [](const FramedItem& item) { return item.GetLocalZoomPanTr().dx(); }},
    {"Set Z Value", 1,
     [](Canvas* c, const QUuid& u, int a, int b) { return new SetItemZValueCommand(c, u, float(a), float(b)); },
     &FramedItem::GetZ},
    {"Set Property", 1,
     [](Canvas* c, const QUuid& u, int a, int b) { return new SetPropertyCommand(c, u, "rating", a, b); },
     &FramedItem::GetRating},
    {"Set Properties", 1,
     [](Canvas* c, const QUuid& u, int a, int b) {
         return new BatchSetPropertiesCommand(c, {{u, {"rating", a}}}, {{u, {"rating", b}}});
     },
     &FramedItem::GetRating},
    {"Crop Item", 2,
     [](Canvas* c, const QUuid& u, int a, int b) { return new CropItemCommand(c, u, CropAt(a), CropAt(b)); },
     [](const FramedItem& item) { return item.GetCropOffset().x(); }},
};

} // namespace

using UndoCommands = test::CanvasFixture;

TEST_F(UndoCommands, ARunOfEditsMergesAndIsDroppedWithItsItem)
{
    for (const auto& [text, steps, make, read] : kEdits) {
        SCOPED_TRACE(text);
        undoStack.clear();
        const FramedItem* item = Add<FramedItem>();
        const QUuid uid = item->GetUID();
        // The edits 0 to 2 and 2 to 5 meet at 2. Once merged they form one step from 0 to 5, so
        // the middle value is not a stop of its own; index 0 has to read 0 and index `steps` has
        // to read 5 in either case.
        canvas.PushCommand(make(&canvas, uid, 0, 2));
        canvas.PushCommand(make(&canvas, uid, 2, 5));
        EXPECT_EQ(undoStack.count(), steps);
        EXPECT_EQ(undoStack.undoText(), text);
        undoStack.setIndex(0);
        EXPECT_EQ(read(*item), 0);
        undoStack.setIndex(steps);
        EXPECT_EQ(read(*item), 5);

        // The same kind of edit on another item has to stay a step of its own, since a merged step
        // could restore only one of the two.
        canvas.PushCommand(make(&canvas, AddBox()->GetUID(), 0, 1));
        EXPECT_EQ(undoStack.count(), steps + 1);

        undoStack.undo();
        // The item goes without a step, so the next undo meets a command whose item no longer
        // exists. Such a command is dropped from the stack: Crop Item goes from 3 steps to 2,
        // while Set Size stays at 2. The undone edit of the other box still counts in both.
        canvas.RemoveItem(uid);
        undoStack.undo();
        EXPECT_EQ(undoStack.count(), QString(text) == "Set Size" ? steps + 1 : steps);
    }
}

TEST_F(UndoCommands, OnlyTheSameEditOfTheSameThingMerges)
{
    const QUuid a = AddBox()->GetUID();
    const QUuid b = AddBox()->GetUID();
    // From no value, since a batch that keeps every value as it is leaves no step.
    const auto batch = [&](const BatchSetPropertiesCommand::Values& values) {
        BatchSetPropertiesCommand::Values before;
        for (const auto& [uid, property] : values.asKeyValueRange())
            before.insert(uid, {property.first, QVariant()});
        return new BatchSetPropertiesCommand(&canvas, before, values);
    };
    // Old and new frames are the same here. Unlike a property batch that changes nothing, such a
    // step still goes onto the stack, and the counts below rely on that.
    const auto frames = [&](const QHash<QUuid, int>& values) {
        return new BatchSetCurrentFrameCommand(&canvas, values, values);
    };
    // The order is part of the test, as each command is offered for merging to the one before it.
    // The two property batches touch the same items but swap the properties between them. Frames
    // merge only for the same set of items: {a, b} after {a, b} does, {a} after {a, b} does not.
    // Eleven commands leave ten steps.
    const std::pair<QUndoCommand*, bool> commands[] = {
        {new SetItemPropertyCommand(&canvas, a, "rating", 0, 1), false},
        {new SetPropertyCommand(&canvas, a, "rating", 1, 2), false},
        {new SetPropertyCommand(&canvas, a, "label", "", "x"), false},
        {new GroupItemsCommand(&canvas, {a}, QUuid::createUuid()), false}, // Of the same id.
        {batch({{a, {"rating", 1}}, {b, {"locked", true}}}), false},
        {batch({{a, {"locked", true}}, {b, {"rating", 1}}}), false},
        {new UngroupGroupsCommand(&canvas, {}), false}, // Of the same id.
        {frames({{a, 1}, {b, 1}}), false},
        {frames({{a, 2}, {b, 2}}), true},
        {frames({{a, 3}}), false},
        {frames({{b, 3}}), false},
    };
    for (const auto& [command, merges] : commands) {
        const int before = undoStack.count();
        canvas.PushCommand(command);
        EXPECT_EQ(undoStack.count() == before, merges) << before;
    }
}

// Two separate picks of a text's fill colour, or Bold and then Italic for several texts, were one step; so were two
// pans of one picture, two clicks of Next page and two colours chosen apart for the same drawings. Only what one
// gesture changes, such as a drag, merges.
TEST_F(UndoCommands, ChangesMergeOnlyWithinOneGesture)
{
    const QUuid a = Add<FramedItem>()->GetUID();
    const QUuid b = AddBox()->GetUID();
    const struct {
        std::function<QUndoCommand*(int)> make;
        // True for the edits that write a rating, whose value can be read from the item after an
        // undo.
        bool rates;
    } edits[] = {
        {[&](int rating) { return new SetPropertyCommand(&canvas, a, "rating", rating - 1, rating); }, true},
        {[&](int rating) {
             return new BatchSetPropertiesCommand(&canvas, {{a, {"rating", rating - 1}}, {b, {"rating", rating - 1}}},
                                                  {{a, {"rating", rating}}, {b, {"rating", rating}}});
         },
         true},
        {[&](int step) { return new SetItemLocalPanAndZoomCommand(&canvas, a, Shift(step - 1), Shift(step)); }, false},
        {[&](int step) {
             return new BatchSetCurrentFrameCommand(&canvas, {{a, step - 1}}, {{a, step}});
         },
         false},
        {[&](int) { return new RecolorDrawingsCommand(&canvas, {}, "Set Drawing Color", hx::input::GestureCount()); },
         false},
    };
    // Takes the clicks and keys, so that a new gesture begins without the canvas or its items
    // being touched.
    QWidget elsewhere;
    elsewhere.show();
    for (const auto& [edit, rates] : edits) {
        undoStack.clear();
        canvas.PushCommand(edit(1));
        canvas.PushCommand(edit(2));
        EXPECT_EQ(undoStack.count(), 1);
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        canvas.PushCommand(edit(3));
        EXPECT_EQ(undoStack.count(), 2);
        QTest::keyClick(&elsewhere, Qt::Key_A);
        canvas.PushCommand(edit(4));
        EXPECT_EQ(undoStack.count(), 3);
        // Takes back only the last gesture: the steps are 1 with 2, then 3, then 4, so the rating
        // returns to 3.
        undoStack.undo();
        if (rates) {
            EXPECT_EQ(Find(a)->GetRating(), 3);
        }
    }
}

// The history's names were written in English only, whatever the user's language.
TEST_F(UndoCommands, EveryStepIsNamedInTheUsersLanguage)
{
    // Maps each English name to a marked one, such as "Set Size" to "« Set Size »", so a name that
    // skipped translation stands out.
    QHash<QByteArray, QString> words;
    for (const char* text : {"Set Size", "Transform Items", "Set local pan and zoom", "Set Z Value", "Set Property",
                             "Set Properties", "Crop Item", "Group Items", "Ungroup", "Add Item", "Remove Item"})
        words.insert(text, QStringLiteral("« %1 »").arg(text));
    test::FewWords translator("UndoCommand", words);
    QCoreApplication::installTranslator(&translator);

    const QUuid uid = Add<FramedItem>()->GetUID();
    for (const auto& edit : kEdits)
        canvas.PushCommand(edit.make(&canvas, uid, 0, 1));
    canvas.PushCommand(new GroupItemsCommand(&canvas, {uid}, QUuid::createUuid()));
    canvas.PushCommand(new UngroupGroupsCommand(&canvas, {}));
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, QUuid::createUuid(), {{"type", "BaseRectItem"}}, false));
    // Removal comes last, because the edits and the grouping above need the item to be on the
    // canvas.
    canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, uid));
    // The translator is gone before the names are read, so each step has to have taken its
    // translated text while the translator was installed.
    QCoreApplication::removeTranslator(&translator);

    // Sets are compared because only the names matter, not the order or number of steps. Equality
    // works both ways: an untranslated name and an expected name that no step bears both fail.
    QSet<QString> named;
    for (int i = 0; i < undoStack.count(); ++i)
        named.insert(undoStack.command(i)->text());
    QSet<QString> expected;
    for (const QString& word : std::as_const(words))
        expected.insert(word);
    EXPECT_EQ(named, expected);
}

TEST_F(UndoCommands, AMoveMergedWithAResizeStillUndoesTheSize)
{
    const BaseRectItem* box = AddBox();
    const QUuid uid = box->GetUID();
    canvas.PushCommand(new SetItemTransformCommand(&canvas, uid, {}, Shift(5), true));
    canvas.PushCommand(
        new SetItemTransformCommand(&canvas, uid, Shift(5), Shift(5), true, box->rect(), {0, 0, 30, 20}));
    // This last move carries no rects, yet all three commands end up as one step that has to keep
    // the sizes of the middle one. Undo goes back to x 0 and 100 by 100, redo forward to x 9 and
    // 30 by 20.
    canvas.PushCommand(new SetItemTransformCommand(&canvas, uid, Shift(5), Shift(9), true));

    undoStack.undo();
    EXPECT_EQ(box->sceneBoundingRect(), QRectF(0, 0, 100, 100));
    undoStack.redo();
    EXPECT_EQ(box->sceneBoundingRect(), QRectF(9, 0, 30, 20));
}

// A move gave back the size the item had when it was made, on every undo and redo: a new video, which takes its file's
// size once the file tells it, with no step of its own, was shrunk back to the size it had before, and lost its shape.
TEST_F(UndoCommands, AMoveGivesBackNoSizeThatItDidNotChange)
{
    const struct {
        const char* made;
        std::function<SetItemTransformCommand*(Canvas*, const BaseRectItem&)> move;
    } moves[] = {
        {"as a drag of the selection records it",
         [](Canvas* c, const BaseRectItem& item) {
             // Equal old and new rects mean that the step moved the item without resizing it.
             return new SetItemTransformCommand(c, item.GetUID(), {}, Shift(5), true, item.rect(), item.rect());
         }},
    };
    for (const auto& [made, move] : moves) {
        SCOPED_TRACE(made);
        BaseRectItem* box = AddBox();
        canvas.PushCommand(move(&canvas, *box));
        // The size changes on the item itself, with no step, while the command was made with 100
        // by 100. Undo and redo may then change only the x, between 0 and 5, and have to leave 160
        // by 120 alone.
        box->SetWidth(160);
        box->SetHeight(120);
        undoStack.undo();
        EXPECT_EQ(box->sceneBoundingRect(), QRectF(0, 0, 160, 120));
        undoStack.redo();
        EXPECT_EQ(box->sceneBoundingRect(), QRectF(5, 0, 160, 120));
    }
}

TEST_F(UndoCommands, AMemberComesBackToItsPlaceAndItsGroup)
{
    const QRectF place(100, 200, 100, 100);
    const QUuid uid = AddBox(place)->GetUID();
    const ItemGroup* group = AddGroup({Find(uid), AddBox({300, 200, 100, 100})});
    const QTransform before = group->sceneTransform();

    // The refit after the step hands the group's scale down to its members.
    canvas.PushCommand(
        new BatchSetPropertiesCommand(&canvas, {{group->GetUID(), {"itemTransform", before}}},
                                      {{group->GetUID(), {"itemTransform", before * QTransform::fromScale(2, 2)}}}));
    EXPECT_EQ(Find(uid)->sceneBoundingRect(), QRectF(200, 400, 200, 200));
    canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, uid));

    undoStack.undo();
    // The group is compared by pointer, so it has to have stayed the same object while one of its
    // two members was away.
    EXPECT_EQ(Find(uid)->parentItem(), group);
    // Undoes the doubling of the group. Only a member that came back inside the group follows it
    // from (200, 400) to (100, 200); one restored beside it would stay where it was.
    undoStack.undo();
    EXPECT_EQ(Find(uid)->sceneBoundingRect(), place);
}

// An undo of a member's move gave the group and its members own transforms a rounding away from the ones they had: the
// group refits under the member, and works their own transforms out again through its inverse. The board came back to
// its saved step and yet differed from the save.
TEST_F(UndoCommands, UndoingAMoveInAGroupGivesBackTheOwnTransformsExactly)
{
    // The shifts mix large, small and negative values that binary fractions cannot hold exactly,
    // so that rounding shows if transforms are worked out again instead of being restored.
    for (const QPointF by : {QPointF(7.3, -11.9), QPointF(-250.7, 0.1), QPointF(1e-3, 333.3)}) {
        SCOPED_TRACE(testing::PrintToString(std::pair{by.x(), by.y()}));
        BaseRectItem* member = AddBox({100.1, 120.3, 100, 100});
        BaseRectItem* other = AddBox({300.7, 200.9, 100, 100});
        ItemGroup* group = AddGroup({member, other});
        // A turn and a scale of the group go into the members' own transforms at the refit.
        group->SetItemTransform(QTransform(group->GetItemTransform()).rotate(30).scale(1.7, 1.7));
        group->FitToChildren();
        // Four numbers describe each transform here, since the items are only turned, scaled
        // evenly and shifted, which makes m21 and m22 follow from m12 and m11. The vectors are
        // compared with no tolerance.
        const auto own = [&] {
            std::vector<qreal> values;
            for (const BaseRectItem* item : {static_cast<BaseRectItem*>(group), member, other})
                values.insert(values.end(), {item->GetItemTransform().m11(), item->GetItemTransform().m12(),
                                             item->GetItemTransform().m31(), item->GetItemTransform().m32()});
            return values;
        };
        const auto before = own();
        const QTransform scene = member->sceneTransform();

        // Both transforms are scene transforms. Multiplying the shift on the right applies it
        // last, so the member moves along the scene's axes and not along those of the turned
        // group.
        canvas.PushCommand(new SetItemTransformCommand(&canvas, member->GetUID(), scene,
                                                       scene * QTransform::fromTranslate(by.x(), by.y()), true));
        const auto after = own();
        undoStack.undo();
        EXPECT_EQ(own(), before);
        undoStack.redo();
        EXPECT_EQ(own(), after) << "a redo gives back what the step gave";
        // A second undo shows that the redo did not replace the stored transforms with slightly
        // different ones.
        undoStack.undo();
        EXPECT_EQ(own(), before);
    }
}

TEST_F(UndoCommands, AddingUsesTheGivenUidAndDropsUnknownTypes)
{
    BaseRectItem* other = AddBox();
    Select({other});
    const QJsonObject record = other->Serialize();
    const QUuid quiet = QUuid::createUuid();
    const QUuid selected = QUuid::createUuid();
    // Made after the setup, so it counts only the changes that the commands below report.
    const QSignalSpy modified(&canvas, &Canvas::sceneModified);

    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, quiet, {{"type", "BaseRectItem"}}, false));
    EXPECT_EQ(SelectedUids(), QSet{other->GetUID()});
    // The record was taken from another item, yet the new one has to answer to the uid given here.
    // The flag at the end makes it the whole selection, where the step before left the selection
    // alone.
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, selected, record, true));
    EXPECT_EQ(SelectedUids(), QSet{selected});
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, QUuid::createUuid(), {{"type", "Hologram"}}, true));
    // The unknown type leaves neither a step nor a report of a change, hence two of each from
    // three commands.
    EXPECT_EQ(undoStack.count(), 2);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(StackedUids(), QList({selected, quiet, other->GetUID()}));

    undoStack.setIndex(0);
    EXPECT_EQ(StackedUids(), QList{other->GetUID()});
}

// Adding and removing used to replay the record that they took first: an item changed without an undo step (a finished
// download, a fetched preview) came back as it had been before, and an item that a cut took away came back on redo.
TEST_F(UndoCommands, AddingAndRemovingBringBackTheItemAsItWasLast)
{
    const QUuid uid = QUuid::createUuid();
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, BaseRectItem().Serialize(), false));
    // Set directly, without a step. The rating survives the undo and redo only if undoing the
    // addition records the item afresh before taking it away.
    Find(uid)->SetRating(3);
    undoStack.undo();
    undoStack.redo();
    EXPECT_EQ(Find(uid)->GetRating(), 3);

    canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, uid));
    undoStack.undo();
    // The same for a removal: its redo has to record the item again, or the following undo would
    // bring back the rating 3.
    Find(uid)->SetRating(4);
    undoStack.redo();
    undoStack.undo();
    EXPECT_EQ(Find(uid)->GetRating(), 4);

    Select({Find(uid)});
    canvas.CopySelectionToClipboard(/*cut=*/true);
    undoStack.undo();
    undoStack.redo();
    EXPECT_FALSE(Find(uid));
    // With the cut already redone, another redo must bring nothing back.
    undoStack.redo();
    EXPECT_TRUE(canvas.GetCanvasItems(false).isEmpty());
}

TEST_F(UndoCommands, UndoingARandomRunOfEditsGivesBackTheBoardWithItsStacking)
{
    for (int i = 0; i < 20; ++i)
        AddBox(QRectF(i * 10, 0, 100, 100));
    const QJsonObject first = canvas.Serialize(false, false);

    // The fixed seed gives the same 200 edits on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int step = 0; step < 200; ++step) {
        const QList<QUuid> uids = StackedUids();
        const QUuid uid = uids[random.bounded(uids.size())];
        const BaseRectItem* item = Find(uid);
        // Z values are only 100 or 101, so items often share one, and their order among equals has
        // to come back as well.
        const int kind = random.bounded(4);
        // Removal needs more than 5 items, so the board does not run empty and there is one to
        // pick at each step. With 5 or fewer, kind 0 falls through to the move at the end.
        if (kind == 0 && uids.size() > 5)
            canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, uid));
        else if (kind == 1)
            canvas.PushCommand(new AddItemToCanvasCommand(&canvas, QUuid::createUuid(), item->Serialize(), true));
        else if (kind == 2)
            canvas.PushCommand(new SetItemZValueCommand(&canvas, uid, item->GetZ(), float(100 + random.bounded(2))));
        else
            canvas.PushCommand(new SetItemTransformCommand(&canvas, uid, item->sceneTransform(), Shift(step), true));
    }
    const QJsonObject last = canvas.Serialize(false, false);

    undoStack.setIndex(0);
    EXPECT_TRUE(canvas.Serialize(false, false) == first);
    // Redoing the whole run also relies on added items getting their first uids back, because
    // later steps look them up by those.
    undoStack.setIndex(undoStack.count());
    EXPECT_TRUE(canvas.Serialize(false, false) == last);
}
