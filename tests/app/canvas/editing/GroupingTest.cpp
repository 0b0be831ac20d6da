/*
 * Runs the canvas through grouping, ungrouping, deletion, drops and leaps through the undo
 * history, and checks which items, parents and edges are left. Each test builds a small board with
 * the fixture's helpers, selects items and calls one action of the canvas. Records() is taken once
 * the board is built and compared again after an undo, so later setup would break that comparison.
 * Counts on the undo stack show that a compound change is one step and that a refused one leaves
 * none.
 */
#include "app/identifiers/CanvasStateIds.h"
#include "tests/app/canvas/editing/EditingFixture.h"

#include <QTest>

using Grouping = EditingFixture;

TEST_F(Grouping, TheSelectionIsGroupedInOneStepButGroupsNeverNest)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({200, 0, 100, 100});
    ItemGroup* old = AddGroup({a});
    const QJsonValue before = Records();
    Select({old});
    // A selection of nothing but a group is refused and pushes no step, so the count of 1 further
    // down belongs to the second call alone.
    EXPECT_FALSE(canvas.GroupSelection(false));
    EXPECT_EQ(undoStack.count(), 0);

    // The old group is selected together with its own member and a loose box. The three items left
    // are a, b and the new group: the old one was dissolved, not put inside.
    Select({old, a, b});
    const QUuid uid = canvas.GroupSelection(false).lock()->GetUID();
    EXPECT_EQ(SelectedUids(), QSet{uid});
    EXPECT_TRUE(a->parentItem() == Find(uid) && b->parentItem() == Find(uid));
    EXPECT_EQ(ItemCount(), 3);
    EXPECT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(Records(), before);
}

TEST_F(Grouping, UngroupingSomeMembersKeepsTheGroupAndAllOfThemDissolvesIt)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({200, 0, 100, 100});
    ItemGroup* group = AddGroup({a, b});
    // The edge is tied to the group itself, not only to its member. With a, b, the group and the
    // edge there are four items, and two once the last member is released.
    Connect(group, a);

    Select({a});
    canvas.UngroupSelection();
    EXPECT_EQ(group->GetChildrenIds(), QSet{b->GetUID()});
    Select({b});
    canvas.UngroupSelection();
    EXPECT_EQ(ItemCount(), 2) << "the group's edge goes with it";
}

TEST_F(Grouping, DeletingTakesEdgesAndPartnersAlongAndSparesMembers)
{
    BaseRectItem* member = AddBox();
    BaseRectItem* kept = AddBox();
    kept->SetDeletableByUser(false);
    const auto [portal, partner] = AddPortalPair();
    portal->SetLocked(true);
    AddGroup({partner});
    Connect(partner, kept);
    Select({AddGroup({member}), kept, portal});
    const QJsonValue before = Records();

    // In read-only mode the same call on the same selection must change nothing and push no step.
    canvas.SetReadOnly(true);
    canvas.DeleteSelectedItems();
    canvas.SetReadOnly(false);
    EXPECT_EQ(undoStack.count(), 0);

    canvas.DeleteSelectedItems();
    // The member outlives its selected group. The partner was not selected, yet it goes with the
    // portal, despite the portal's lock, and takes along its edge to kept and the group that held
    // only it.
    EXPECT_EQ(StackedUids(), (QList{kept->GetUID(), member->GetUID()}));
    undoStack.undo();
    EXPECT_EQ(Records(), before);
}

TEST_F(Grouping, ARecreatedGroupTakesInLateMembersAndKeepsItsProperties)
{
    ItemGroup* group = AddGroup({AddBox()});
    group->SetTags({"sky"});
    group->SetLocked(true);
    BaseRectItem* late = AddBox({500, 0, 100, 100});
    group->AddItemUid(late->GetUID());
    const QUuid uid = group->GetUID();

    canvas.RecreateGroup(uid);
    EXPECT_EQ(late->parentItem(), Find(uid));
    EXPECT_TRUE(Bounds(Find(uid)).contains(Bounds(late)));
    EXPECT_TRUE(Find(uid)->IsLocked());
    EXPECT_EQ(Find(uid)->GetTags(), QStringList{"sky"});
}

TEST_F(Grouping, GroupingByTheUserStartsNamingTheNewGroup)
{
    Select({AddBox(), AddBox({200, 0, 100, 100})});
    const QSharedPointer<ItemGroup> group = canvas.GroupSelection(true).lock();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->IsEditingLabel());
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::TEXT_EDITING);

    QTest::keyClicks(&canvas, "Sky");
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(group->GetLabelText(), "Sky");
    ASSERT_EQ(undoStack.count(), 2);
    EXPECT_EQ(undoStack.text(0), "Group Selection");
    EXPECT_EQ(undoStack.text(1), "Change group label");
}

TEST_F(Grouping, AFrameFitsAroundTheLineInsideItWhateverMovesTheLine)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({300, 0, 100, 100});
    LineItem* line = PinLine(a, b);
    const ItemGroup* group = AddGroup({a, line});
    const QRect before = Bounds(group);

    // b is outside the group, but the line is pinned to it. Its centre goes from (350, 50) to
    // (350, 900), so the frame has to grow after the line's end.
    canvas.CenterItemsAtScenePos(QList{b->GetUID()}, {350, 900});
    EXPECT_TRUE(Bounds(group).contains(Bounds(line)));
    undoStack.undo();
    EXPECT_EQ(Bounds(group), before);
    undoStack.redo();
    EXPECT_TRUE(Bounds(group).contains(Bounds(line)));
}

TEST_F(Grouping, AGroupThatADropEmptiesTakesItsEdgesAlong)
{
    BaseRectItem* resident = AddBox();
    BaseRectItem* leaver = AddBox({1000, 0, 100, 100});
    BaseRectItem* other = AddBox({2000, 0, 100, 100});
    const QUuid target = AddGroup({resident})->GetUID();
    const QUuid emptied = AddGroup({leaver})->GetUID();
    const QUuid edge = Connect(Find(emptied), other)->GetUID();
    const QUuid kept = Connect(leaver, other)->GetUID();
    const QJsonValue before = Records();

    // The point (50, 50) is the middle of resident and so inside the target group. The move, the
    // removal of the emptied group and the removal of its edge share one step.
    canvas.DropItemsIntoGroup({leaver}, {50, 50});
    EXPECT_EQ(leaver->parentItem(), Find(target));
    EXPECT_EQ(Find(emptied), nullptr);
    EXPECT_EQ(Find(edge), nullptr) << "an edge must not stay tied to a group that is gone";
    EXPECT_NE(Find(kept), nullptr);
    EXPECT_EQ(undoStack.count(), 1);

    undoStack.undo();
    EXPECT_EQ(Records(), before);
}

// A line keeps its end where the item it was pinned to last was. A leap through the history moved the item and then
// deleted it with no settling between, so the line kept the end from before the move: redoing all gave another board
// than the steps had.
TEST_F(Grouping, ALinePinnedToADeletedItemEndsWhereTheItemWasInALeapToo)
{
    BaseRectItem* from = AddBox();
    BaseRectItem* to = AddBox({300, 0, 100, 100});
    LineItem* line = PinLine(from, to);
    canvas.CenterItemsAtScenePos(QList<QUuid>{to->GetUID()}, {700, 500});
    Select({to});
    canvas.DeleteSelectedItems();
    ASSERT_EQ(undoStack.index(), 2);
    // Control point 1 is the end pinned to the deleted box. It stays at the centre the box was
    // moved to, not at the first one, (350, 50).
    const QPointF end = line->GetControlPoint(1);
    EXPECT_EQ(end, QPointF(700, 500));

    undoStack.setIndex(0);
    undoStack.setIndex(2);
    EXPECT_EQ(line->GetControlPoint(1), end);
}
