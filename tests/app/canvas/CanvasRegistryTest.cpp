/*
 * Checks what a canvas keeps about its items: which uid stands for which item, who owns them, what
 * lies at a place, what is selected and which group holds what. The tests act through the canvas
 * and read the result back through uids, weak pointers, the selection and the undo stack, so an
 * item that outlives its removal or a surplus undo step shows. A raw pointer can dangle once its
 * item is removed, so such items are followed by uid or weak pointer.
 */
#include "app/canvas/LiveItems.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemZValueCommand.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/CanvasFixture.h"

using CanvasRegistry = test::CanvasFixture;

TEST_F(CanvasRegistry, AUsedUidRemovesTheOldItemProperly)
{
    BaseRectItem* member = AddBox();
    const QUuid memberUid = member->GetUID();
    const QUuid uid = AddGroup({member})->GetUID();
    // A weak pointer does not keep the group alive, so it turns null only once the canvas and
    // whatever else owned the group have let go.
    const QWeakPointer<BaseRectItem> group = canvas.GetItemByUuid(uid);

    const auto replacement = QSharedPointer<BaseRectItem>::create(uid);
    canvas.AddItem(replacement);

    EXPECT_TRUE(group.isNull());
    EXPECT_EQ(Find(uid), replacement.data());
    EXPECT_EQ(StackedUids(), QList({uid, memberUid})); // The group did not take its member with it.
    EXPECT_TRUE(SelectedUids().isEmpty());
}

TEST_F(CanvasRegistry, ClearingLeavesAnEmptyUnmodifiedBoard)
{
    BaseRectItem* box = AddBox();
    AddGroup({box, AddBox()});
    canvas.PushCommand(new SetItemZValueCommand(&canvas, box->GetUID(), 100, 5));
    const Canvas::ItemList items = canvas.GetCanvasItems(false);

    canvas.ClearBoard(false);

    EXPECT_TRUE(LiveItems(items).isEmpty());
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_TRUE(undoStack.isClean());
    EXPECT_EQ(canvas.ViewScale(), 0.5f);
}

TEST_F(CanvasRegistry, ADestroyedCanvasTakesItsItemsAndItsUndoStackAlong)
{
    const QList<QUndoStack*> stacksBefore = undoGroup.stacks();
    auto other = std::make_unique<Canvas>(hx::ui::UserPreferences::Get(), &undoGroup);
    // The test shares ownership of this item alone; the second box and the group belong to the
    // canvas and must go with it.
    const auto held = QSharedPointer<BaseRectItem>::create();
    other->CreateGroupFromItems({other->AddItem(held), other->AddItem(QSharedPointer<BaseRectItem>::create())},
                                QUuid::createUuid());
    const Canvas::ItemList items = other->GetCanvasItems(false);
    EXPECT_EQ(Canvas::FromItem(held.data()), other.get());
    EXPECT_EQ(undoGroup.activeStack(), other->GetUndoStack());

    // setFocus() does nothing on a widget that already has the focus; giving it up first makes it
    // a real change, which activates this canvas's stack.
    canvas.clearFocus();
    canvas.setFocus();
    EXPECT_EQ(undoGroup.activeStack(), &undoStack);
    other.reset();

    EXPECT_EQ(LiveItems(items), QList{held});
    EXPECT_EQ(Canvas::FromItem(held.data()), nullptr);
    EXPECT_EQ(undoGroup.stacks(), stacksBefore);
}

TEST_F(CanvasRegistry, FindsItemsByPlaceAndShape)
{
    BaseRectItem* lower = AddBox({0, 0, 100, 100});
    BaseRectItem* upper = AddBox({50, 50, 100, 100});
    BaseRectItem* diamond = AddBox();
    diamond->SetItemTransform(QTransform::fromTranslate(400, 0).rotate(45));
    AddBox({5000, 0, 10, 10});
    AddBox()->hide();
    BaseRectItem unregistered;
    // Put into the scene without the canvas being told: the plain lookup counts the 5 added boxes,
    // hidden and distant ones included, while the typed one also finds this sixth.
    canvas.scene()->addItem(&unregistered);

    EXPECT_EQ(canvas.GetCanvasItems(false).size(), 5);
    EXPECT_EQ(canvas.GetCanvasItems<BaseRectItem>(false).size(), 6);
    canvas.scene()->removeItem(&unregistered);

    EXPECT_EQ(canvas.GetCanvasItems({75, 75}, Qt::AscendingOrder).first().lock().data(), lower);
    mouse.MoveTo({75, 75});
    EXPECT_EQ(canvas.GetItemUnderMouse().lock().data(), upper);
    // The second argument leaves out the upper box, so the one beneath is found, at the bare point
    // as well as within a small radius.
    for (const int radius : {0, 2}) {
        EXPECT_EQ(canvas.GetCanvasItems<BaseRectItem>({75, 75}, {upper}, Qt::DescendingOrder, radius,
                                                      Qt::IntersectsItemShape),
                  QList{lower});
    }
    // Topmost first. The box at 5000 is out of view and the hidden one does not count.
    EXPECT_EQ(canvas.GetVisibleItems(), QList({diamond, upper, lower}));
    EXPECT_TRUE(canvas.GetItemsInRect({335, 0, 10, 10}).isEmpty()); // Inside the diamond's bounds only.
}

TEST_F(CanvasRegistry, TheRubberBandSkipsEdges)
{
    BaseRectItem* left = AddBox({0, 0, 100, 100});
    BaseRectItem* right = AddBox({300, 0, 100, 100});
    auto* edge = Add<EdgeItem>();
    edge->setProperty("fromItemUid", left->GetUID());
    edge->setProperty("toItemUid", right->GetUID());

    canvas.UpdateSelectionArea({-50, -50, 100, 200});
    // The uids passed along stay selected. This band spans x from 110 to 510, so it meets the edge
    // and the right box but not the left one, which ends at 100.
    canvas.UpdateSelectionArea({110, -50, 400, 200}, SelectedUids().values());
    EXPECT_EQ(SelectedUids(), QSet({left->GetUID(), right->GetUID()}));
    EXPECT_EQ(canvas.GetSelectionShapeRect(), QRectF(0, 0, 400, 100));

    canvas.UpdateSelectionArea({110, -50, 400, 200});
    EXPECT_EQ(SelectedUids(), QSet{right->GetUID()});
    EXPECT_EQ(canvas.GetSelectionShapeRect(), QRectF(300, 0, 100, 100));
}

TEST_F(CanvasRegistry, SelectsManyWithOneSignalAndRestoresWhatIsLeft)
{
    const QUuid kept = AddBox()->GetUID();
    const QUuid removed = AddBox()->GetUID();
    const QSignalSpy changed(canvas.scene(), &QGraphicsScene::selectionChanged);
    canvas.SelectAllItems();
    EXPECT_EQ(changed.count(), 1);

    canvas.StoreSelection(canvas.GetCanvasItems(true));
    EXPECT_TRUE(SelectedUids().isEmpty());
    canvas.RemoveItem(removed);
    // The same uid, but a new item: the uid alone must not get it selected again.
    canvas.AddItem(QSharedPointer<BaseRectItem>::create(removed));
    canvas.RestoreSelection();
    EXPECT_EQ(SelectedUids(), QSet{kept});
}

// What the selection holds is kept from one change of it to the next, so every way of changing it must be seen.
TEST_F(CanvasRegistry, WhatTheSelectionHoldsFollowsEveryChangeOfIt)
{
    AddBox();
    BaseRectItem* picture = Add<ImageItem>({200, 0, 100, 100});
    const QUuid link = Add<WebLinkItem>({400, 0, 100, 100})->GetUID();
    const QUuid portal = Add<PortalItem>({600, 0, 100, 100})->GetUID();
    const QUuid otherPortal = Add<PortalItem>({800, 0, 100, 100})->GetUID();
    using Kinds = CanvasSelectionKinds;

    // solePortal is set only while exactly one portal is selected: selecting all takes in two and
    // leaves it unset, and removing one of them sets it.
    const struct {
        const char* change;
        std::function<void()> make;
        Kinds holds;
    } steps[] = {
        {"select all", [&] { canvas.SelectAllItems(); }, {.pictures = true, .webLinks = true, .overlayHosts = true}},
        {"a removal",
         [&] { canvas.RemoveItem(otherPortal); },
         {.pictures = true, .webLinks = true, .overlayHosts = true, .solePortal = portal}},
        {"a replacement", [&] { canvas.ReplaceSelectionWith(QList{link}); }, {.webLinks = true, .overlayHosts = true}},
        {"one more", [&] { picture->setSelected(true); }, {.pictures = true, .webLinks = true, .overlayHosts = true}},
        {"a rubber band",
         [&] {
             // The band from x 550 to 650 meets only the portal at 600; the link ends at 500.
             canvas.UpdateSelectionArea({550, -50, 100, 200});
         },
         {.solePortal = portal}},
        {"clearing", [&] { canvas.scene()->clearSelection(); }, {}},
    };
    for (const auto& [change, make, holds] : steps) {
        // Each step changes the answer, so that one kept too long shows.
        ASSERT_NE(canvas.GetSelectionKinds(), holds) << "before " << change;
        make();
        EXPECT_EQ(canvas.GetSelectionKinds(), holds) << "after " << change;
    }
}

TEST_F(CanvasRegistry, DroppedItemsChangeGroupsInOneStep)
{
    BaseRectItem* resident = AddBox({0, 0, 100, 100});
    BaseRectItem* leaver = AddBox({1000, 0, 100, 100});
    BaseRectItem* stayer = AddBox({1200, 0, 100, 100});
    BaseRectItem* single = AddBox({2000, 0, 100, 100});
    ItemGroup* target = AddGroup({resident});
    ItemGroup* shrinking = AddGroup({leaver, stayer});
    const QUuid emptied = AddGroup({single})->GetUID();

    // Neither drop changes anything: resident is already in the target, the group shrinking is not
    // taken in, and 600,600 lies over no group. So no undo step is made.
    canvas.DropItemsIntoGroup({resident, shrinking}, {50, 50});
    canvas.DropItemsIntoGroup({leaver}, {600, 600});
    EXPECT_EQ(undoStack.count(), 0);

    canvas.DropItemsIntoGroup({leaver, single}, {50, 50});
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(target->GetChildrenIds(), QSet({resident->GetUID(), leaver->GetUID(), single->GetUID()}));
    EXPECT_EQ(shrinking->GetChildrenIds(), QSet{stayer->GetUID()});
    // Losing its last child removes the group within the same undo step.
    EXPECT_EQ(Find(emptied), nullptr);

    undoStack.undo();
    EXPECT_EQ(leaver->parentItem(), shrinking);
    // Without this check a group not restored could pass the next one, null being equal to null.
    ASSERT_NE(Find(emptied), nullptr);
    EXPECT_EQ(single->parentItem(), Find(emptied));
}
