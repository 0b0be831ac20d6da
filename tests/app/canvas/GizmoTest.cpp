/*
 * Exercises the gizmo, the frame with handles around the selection, by pressing, moving and
 * releasing a simulated mouse on a canvas. The tests start from one selected box of 200 x 100 with
 * the grid off, then compare scene rectangles and the undo stack. Where the press lands decides
 * what the drag does: inside an item it moves, at the frame's corners and sides it scales, and a
 * little further out from a corner it rotates. A drag that changes something should leave one undo
 * step, and one that changes nothing none. The snapping tests also question a SnapManager built on
 * the gizmo directly.
 */
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/gizmo/GizmoSizeBadgeItem.h"
#include "app/canvas/gizmo/SnapManager.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"

#include <QPainter>

namespace {

// Twice as wide as high, so kept proportions are easy to read in the expected values. Its centre
// is (300, 250).
const QRectF kBoxRect(200, 200, 200, 100);
// Away from the centre and the sides, so that a press here takes hold of the box itself and not of
// a handle.
const QPointF kInsideBox(250, 240);

/// A selected box, on a board without a grid.
class GizmoTest : public test::CanvasFixture
{
protected:
    // The box has its initialiser further down, yet it exists here: members are initialised before
    // the constructor's body runs.
    GizmoTest()
    {
        SetGrid(0);
        Select({box});
    }

    static void SetGrid(int size) { SetPreference(Settings::Categories::INPUT, Settings::Input::SNAP_GRID_SIZE, size); }

    // An end put down over an item is pinned to it and follows it, so the coordinates decide
    // whether the line is free.
    LineItem* AddLine(const QPointF& from, const QPointF& to)
    {
        auto* line = Add<LineItem>();
        line->UpdateItemFromMouseDragPositionsEnded(from, to);
        return line;
    }

    /// Presses and moves, but does not let go.
    void Hold(const QPointF& from, const QPointF& to)
    {
        mouse.Press(from);
        mouse.MoveTo(to);
    }

    BaseRectItem* box = AddBox(kBoxRect);
};

TEST_F(GizmoTest, ADragPastTheThresholdIsOneStep)
{
    mouse.Drag(kInsideBox, kInsideBox + QPointF(6, 4));
    EXPECT_EQ(undoStack.count(), 0);

    BaseRectItem* other = AddBox({500, 400, 50, 50});
    Select({box, other});
    test::SaveScreenshot(&canvas, "gizmo-selection");
    Hold(kInsideBox, kInsideBox + QPointF(50, 0));
    EXPECT_FALSE(canvas.GetGizmo()->isVisible());
    // Nearer to the press than the drag ignored above. Once a drag has begun the threshold no
    // longer counts, so the items must follow back to this small offset.
    mouse.MoveTo(kInsideBox + QPointF(3, 2));
    mouse.Release(kInsideBox + QPointF(3, 2));
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(3, 2));
    EXPECT_EQ(other->scenePos(), QPointF(503, 402));
    EXPECT_TRUE(canvas.GetGizmo()->isVisible());
    // The frame spans both moved items, from (203, 202) to (553, 452), hence 350 x 250.
    EXPECT_EQ(canvas.GetGizmo()->rect(), QRectF(203, 202, 350, 250));

    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Transform Items");
    undoStack.undo();
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
    EXPECT_EQ(other->scenePos(), QPointF(500, 400));
}

TEST_F(GizmoTest, OnePressSelectsAndDragsAndASingleItemLandsOnTheGrid)
{
    SetGrid(10);
    Select({});
    // Without the grid the box would land at (243, 218); the nearest grid point is (240, 220).
    mouse.Drag(kInsideBox, kInsideBox + QPointF(43, 18));
    EXPECT_EQ(box->scenePos(), QPointF(240, 220));
    EXPECT_TRUE(box->isSelected());
}

TEST_F(GizmoTest, HandlesScaleFromTheOppositeSide)
{
    // The rows with Control change width and height by different factors.
    box->SetAllowsNonUniformScaling(true);
    // In the first row the pull asks for 2 times the width and 1.2 times the height; the larger
    // factor wins and gives 400 x 200. In the edge row the press is 2 units outside the side and
    // keeps that distance, so 100 units of travel give a width of 300; the height follows to 150,
    // spread evenly about y 250.
    const struct {
        const char* what;
        QPointF from, to;
        Qt::KeyboardModifiers modifiers;
        QRectF expected;
    } cases[] = {
        {"a corner keeps the aspect", {400, 300}, {600, 320}, {}, {200, 200, 400, 200}},
        {"top left", {200, 200}, {300, 290}, {}, {300, 250, 100, 50}},
        {"top right", {400, 200}, {410, 150}, {}, {200, 150, 300, 150}},
        {"free with Control", {200, 300}, {100, 320}, Qt::ControlModifier, {100, 200, 300, 120}},
        {"stops before it turns over", {400, 300}, {20, 20}, {}, {200, 200, 20, 10}},
        {"an edge stays centred", {402, 220}, {502, 500}, {}, {200, 175, 300, 150}},
        {"a free edge", {230, 200}, {230, 180}, Qt::ControlModifier, {200, 180, 200, 120}},
    };
    for (const auto& [what, from, to, modifiers, expected] : cases) {
        mouse.HoldModifiers(modifiers);
        mouse.Drag(from, to);
        EXPECT_EQ(box->sceneBoundingRect(), expected) << what;
        // Each round ends back at index 0, so one new step brings the index to 1 again, and a
        // second step would show.
        EXPECT_EQ(undoStack.index(), 1) << what;
        undoStack.undo();
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect) << what;
    }
}

// The corner handles of a picture a few pixels across covered all of it, so that a drag scaled it.
TEST_F(GizmoTest, ASelectionSmallOnScreenMovesFromInsideAndScalesFromOutside)
{
    for (const qreal zoom : {1.0, 0.05}) {
        canvas.SetView(QTransform::fromScale(zoom, zoom), {600, 400, 1, 1});
        // One screen pixel in scene units: 1 at full size, 20 at a zoom of 0.05. Measured in it,
        // both rounds make the same gesture on screen.
        const qreal px = 1 / zoom;
        const QRectF small(600, 400, 6 * px, 6 * px);
        BaseRectItem* picture = AddBox(small);
        Select({picture});
        mouse.Drag(small.center(), small.center() + QPointF(50, 30) * px);
        EXPECT_EQ(picture->sceneBoundingRect(), small.translated(QPointF(50, 30) * px)) << zoom;
        EXPECT_EQ(undoStack.count(), 1) << zoom;
        undoStack.undo();

        // Starts 3 pixels outside the corner and travels 17 more, which takes the picture of 6
        // pixels well beyond 10.
        mouse.Drag(small.bottomRight() + QPointF(3, 3) * px, small.bottomRight() + QPointF(20, 20) * px);
        EXPECT_GT(picture->sceneBoundingRect().width(), 10 * px) << zoom;
        EXPECT_EQ(picture->sceneBoundingRect().topLeft(), small.topLeft()) << zoom;
        // Emptied so that the next round can again expect a count of 1.
        undoStack.clear();
        canvas.RemoveItem(picture->GetUID());
    }
}

// A strip 4 units high was made 10 high by the least size at the first move of a corner, and 2.5 times as long.
TEST_F(GizmoTest, WhatIsThinnerThanTheLeastSizeGrowsSmoothlyAndShrinksNoFurther)
{
    mouse.HoldModifiers({});
    // Zoomed in ten times, so that moves of a few units are long enough to count as drags.
    canvas.SetView(QTransform::fromScale(10, 10), {330, 302, 1, 1});
    BaseRectItem* strip = AddBox({300, 300, 60, 4});
    Select({strip});
    // 66 for 60 is a factor of 1.1, which makes the height 4.4. Both must grow by it although the
    // height stays under the least size.
    mouse.Drag({360, 304}, {366, 304.4});
    EXPECT_NEAR(strip->sceneBoundingRect().width(), 66, 0.01);
    EXPECT_NEAR(strip->sceneBoundingRect().height(), 4.4, 0.01);
    undoStack.undo();

    // Would take the width down to 40, two thirds of what it was. The height is already under the
    // least size, so neither side may give way.
    mouse.Drag({360, 304}, {340, 301});
    EXPECT_EQ(strip->sceneBoundingRect(), QRectF(300, 300, 60, 4));
}

TEST_F(GizmoTest, WhatHasNoHeightIsNotScaled)
{
    Place(*box, {200, 200, 200, 0});
    // The box was changed without the gizmo taking part, so the frame is brought up to date before
    // its corner is read.
    canvas.UpdateGizmoRect();
    const QTransform before = box->sceneTransform();
    const QPointF corner = canvas.GetGizmo()->rect().bottomRight();
    mouse.Drag(corner, corner + QPointF(100, 100));
    // From a height of 0 no factor leads to the pointer's height. The transform has to stay as it
    // was instead of filling up with infinite values.
    EXPECT_EQ(box->sceneTransform(), before);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(GizmoTest, ItemsThatResizeInsteadOfScalingAreUndoneToo)
{
    // Control lets the sides change apart: 200 x 100 dragged by (100, 20) gives about 300 x 120.
    mouse.HoldModifiers(Qt::ControlModifier);
    for (BaseRectItem* item :
         QList<BaseRectItem*>{Add<TextItem>({450, 350, 200, 100}), Add<ShapeItem>({50, 350, 200, 100})}) {
        Select({item});
        // These items take the change into their own rectangle, so that is what is measured.
        // Mapping it to the scene would reveal a change of the transform as well.
        const QRectF before = item->mapRectToScene(item->rect());
        const QPointF corner = canvas.GetGizmo()->rect().bottomRight();
        mouse.Drag(corner, corner + QPointF(100, 20));
        const QRectF after = item->mapRectToScene(item->rect());
        EXPECT_NEAR(after.width(), 300, 3);
        EXPECT_NEAR(after.height(), 120, 3);
        undoStack.undo();
        EXPECT_EQ(item->mapRectToScene(item->rect()), before);
        undoStack.redo();
        // Redo is compared in whole units, while the undo above has to give back the old
        // rectangle.
        EXPECT_EQ(item->mapRectToScene(item->rect()).toRect(), after.toRect());
    }
}

TEST_F(GizmoTest, HandlesKeepTheirSizeOnScreen)
{
    // At 20 times, 25 pixels are a mere 1.25 units. Handles sized in scene units would reach far
    // beyond the distances probed below.
    canvas.SetView(QTransform::fromScale(20, 20), {400, 300, 1, 1});
    const auto handleAt = [this](const QPoint& pixelsFromCorner) {
        const QGraphicsItem* item = canvas.itemAt(canvas.mapFromScene(400, 300) + pixelsFromCorner);
        // 0 stands for no item at that point.
        return item ? item->type() : 0;
    };
    EXPECT_EQ(handleAt({4, 4}), itemtype::kCornerHandle);
    EXPECT_EQ(handleAt({18, 18}), itemtype::kCornerHandle);
    EXPECT_EQ(handleAt({25, 25}), 0);
    EXPECT_EQ(handleAt({3, -50}), itemtype::kOneAxisResizeHandle);
    EXPECT_NE(handleAt({8, -50}), itemtype::kOneAxisResizeHandle);
}

// A 360 x 280 link card, whose border is 1 wide, read "361 x 281": its shape takes in half of the border's stroke.
// A picture's the same, whose bounds are taken from its frame without its shape.
TEST_F(GizmoTest, TheSizeBadgeGivesTheSizeOfABorderedItemWithoutItsStroke)
{
    const struct {
        int border;
        Qt::PenStyle style;
        QRectF rect;
    } cases[] = {
        {1, Qt::SolidLine, {500, 400, 360, 280}},
        {4, Qt::SolidLine, {500, 400, 120, 80}},
        {4, Qt::NoPen, {500, 400, 120, 80}},
        {0, Qt::SolidLine, {500, 400, 90, 70}},
    };
    for (const auto& [border, style, rect] : cases) {
        // Both items lie on the same spot, and those of earlier rows stay on the board too; the
        // selection alone decides what is measured.
        for (BaseRectItem* item : {AddBox(rect), static_cast<BaseRectItem*>(Add<ImageItem>(rect))}) {
            item->SetBorderWidth(border);
            item->SetBorderStyle(style);
            Select({item});
            // Paints the canvas, so that the badge is read as it is drawn for this selection.
            canvas.grab();
            const GizmoSizeBadgeItem* badge = nullptr;
            // Keeps the first badge found among the gizmo's children.
            for (QGraphicsItem* child : canvas.GetGizmo()->childItems())
                badge = badge ? badge : dynamic_cast<GizmoSizeBadgeItem*>(child);
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->text(), QString("%1 x %2").arg(rect.width()).arg(rect.height()))
                << border << " " << item->metaObject()->className();
            EXPECT_EQ(canvas.GetSelectionShapeRect(), rect) << border << " " << item->metaObject()->className();
        }
    }
    // Turned, the bounds of the turned frame.
    ImageItem* turned = Add<ImageItem>({500, 400, 120, 80});
    turned->setTransformOriginPoint(60, 40);
    turned->setRotation(30);
    Select({turned});
    // Turned by 30 degrees, a frame of 120 x 80 needs bounds of about 143.9 x 129.3.
    EXPECT_EQ(canvas.GetSelectionShapeRect(), turned->mapToScene(turned->rect()).boundingRect());
}

TEST_F(GizmoTest, TheSizeBadgeGivesWholeUnitsAndKeepsItsSizeAndGapOnScreen)
{
    // The sizes have to be rounded: cutting off the fraction of 99.6 would give 99 instead of 100.
    Select({AddBox({500, 400, 200.4, 99.6})});
    const Gizmo* gizmo = canvas.GetGizmo();
    const auto* badge = [gizmo]() -> GizmoSizeBadgeItem* {
        for (QGraphicsItem* child : gizmo->childItems()) {
            if (auto* found = dynamic_cast<GizmoSizeBadgeItem*>(child))
                return found;
        }
        return nullptr;
    }();
    ASSERT_TRUE(badge);

    const auto onScreen = [&](qreal scale) {
        canvas.SetView(QTransform::fromScale(scale, scale), {600, 450, 1, 1});
        canvas.grab();
        EXPECT_TRUE(badge->isVisible()) << scale;
        EXPECT_EQ(badge->text(), "200 x 100") << scale;
        // deviceTransform gives the place in viewport pixels even for an item that ignores the
        // view's scale, which a detour through scene coordinates would miss.
        const QRectF shown = badge->deviceTransform(canvas.viewportTransform()).mapRect(badge->boundingRect());
        const QPointF gizmoBottom = canvas.viewportTransform().map(gizmo->sceneBoundingRect().bottomLeft());
        // Measured from the gizmo, left from its centre and top from its bottom side. In these
        // terms the rectangle must come out the same at each scale.
        return QRectF(shown.left() - canvas.viewportTransform().map(gizmo->sceneBoundingRect().center()).x(),
                      shown.top() - gizmoBottom.y(), shown.width(), shown.height());
    };
    const QRectF atOne = onScreen(1);
    EXPECT_GT(atOne.top(), 0) << "below the gizmo";
    EXPECT_NEAR(atOne.center().x(), 0, 1) << "centred under it";
    for (const qreal scale : {0.25, 4.0}) {
        const QRectF shown = onScreen(scale);
        EXPECT_NEAR(shown.top(), atOne.top(), 0.5) << scale;
        EXPECT_NEAR(shown.left(), atOne.left(), 0.5) << scale;
        EXPECT_EQ(shown.size(), atOne.size()) << scale;
    }

    // A size beyond what an int holds, which a board file may give, came out as some other number.
    Select({AddBox({0, 0, 2199023255552.0, 5})}); // 2^41, which a float holds exactly
    canvas.grab();
    // An int ends at 2147483647. The pointer found earlier still serves, as the gizmo keeps its
    // badge from one selection to the next.
    EXPECT_EQ(badge->text(), "2199023255552 x 5");
}

TEST_F(GizmoTest, RotatesAboutTheCentreAndWithShiftByFifteenDegrees)
{
    // 12 units beyond the corner both ways. Seen from the centre (300, 250) it lies at (112, 62);
    // a quarter turn takes that to (-62, 112), which is the point (238, 362).
    const QPointF rotateZone(412, 312);
    mouse.Drag(rotateZone, {238, 362});
    EXPECT_NEAR(box->GetAngle(), 90, 0.01);
    EXPECT_LT(QLineF(box->sceneBoundingRect().center(), kBoxRect.center()).length(), 0.01);

    undoStack.undo();
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Drag(rotateZone, {385, 347}); // Some 20 degrees.
    EXPECT_NEAR(box->GetAngle(), 30, 0.01);
}

// A turn or a corner scale of a single item once ended with a snap of its place to the grid, which shifted the centre
// it turned about and the corner that had to stay.
// A move that the grid took back to where it began left an empty "Transform Items" step, whose Undo did nothing.
TEST_F(GizmoTest, AMoveThatTheGridTakesBackIsNoStep)
{
    SetGrid(100);
    // The box would come to (212, 209), and the nearest point on a grid of 100 is where it began.
    // The drag of 70 below brings it to 270, which is nearer to 300.
    mouse.Drag(kInsideBox, kInsideBox + QPointF(12, 9));
    EXPECT_EQ(box->scenePos(), QPointF(200, 200));
    EXPECT_EQ(undoStack.count(), 0);

    mouse.Drag(kInsideBox, kInsideBox + QPointF(70, 0));
    EXPECT_EQ(box->scenePos(), QPointF(300, 200));
    EXPECT_EQ(undoStack.count(), 1);
}

// A move of a pixel, zoomed in far enough to pass the threshold, that the grid took back to where the item began but
// for the last bits of its place, left no step and yet changed the board: the item lay on the grid afterwards.
TEST_F(GizmoTest, AMoveThatTheGridTakesBackLeavesTheItemExactlyWhereItWas)
{
    SetGrid(10);
    // Differs from 200 in the last bits of a double, so the item is off the grid by next to
    // nothing.
    const QTransform offGrid = QTransform::fromTranslate(200, 199.99999999999997);
    box->SetItemTransform(offGrid);
    // At 20 times, a move of one unit is 20 pixels long: enough to start a drag, too little to
    // reach the next grid point.
    canvas.SetView(QTransform::fromScale(20, 20), {250, 240, 1, 1});
    mouse.Drag(kInsideBox, kInsideBox + QPointF(1, 0));
    // Transforms are compared because their numbers have to match exactly. Qt compares QPointF and
    // QRectF with a tolerance, which would overlook this difference.
    EXPECT_EQ(box->sceneTransform(), offGrid);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(GizmoTest, TheScenesRectangleCoversWhatIsDraggedPastTheBoardsEdge)
{
    // The scene's index divides its rectangle into parts: what lies outside it piles up in the parts along its edge.
    const auto covered = [this] { return canvas.scene()->sceneRect().contains(box->sceneBoundingRect()); };
    const QPointF step(150, 90);
    mouse.Press(kInsideBox);
    for (int i = 1; i <= 12; ++i) {
        mouse.MoveTo(kInsideBox + step * i);
        EXPECT_TRUE(covered()) << "step " << i;
    }
    mouse.Release(kInsideBox + step * 12);
    // The box should be at 200 + 12 x 150 = 2000 by now. If it had not travelled, the checks in
    // the loop would have proved nothing.
    ASSERT_GT(box->scenePos().x(), 1500);

    const QRectF added = AddBox({-9000, -700, 300, 200})->sceneBoundingRect();
    EXPECT_TRUE(canvas.scene()->sceneRect().contains(added));
    // Moved without mouse or command, which has to widen the scene's rectangle just the same.
    box->setPos(-20000, 30000);
    EXPECT_TRUE(covered());

    // The end of a line moves without a word to the scene: the canvas tells it as it settles the line's bounds, before
    // a frame or a query by place.
    LineItem* line = AddLine({100, 500}, {600, 500});
    line->SetControlPoint(1, {40000, -25000});
    // What the query finds is ignored; asking is what makes the canvas settle the line.
    canvas.GetItemsInRect({0, 0, 10, 10});
    EXPECT_TRUE(canvas.scene()->sceneRect().contains(line->sceneBoundingRect()));
}

TEST_F(GizmoTest, OnlyAMoveEndsOnTheGrid)
{
    SetGrid(10);
    // The pointer goes about 48 degrees round the centre. The assertion makes sure that the box
    // did turn; a snap of its place to the grid would then show as a shifted centre.
    mouse.Drag({412, 312}, {330, 380});
    ASSERT_GT(std::abs(box->GetAngle()), 10);
    EXPECT_LT(QLineF(box->sceneBoundingRect().center(), kBoxRect.center()).length(), 0.01);

    undoStack.undo();
    // The width shrinks from 200 to 97, which puts the left side at 303, off the grid. Pulling it
    // onto the grid would move the opposite corner, which has to stay.
    mouse.Drag({200, 200}, {303, 293});
    ASSERT_GT(box->sceneBoundingRect().left(), 250);
    EXPECT_LT(QLineF(box->sceneBoundingRect().bottomRight(), kBoxRect.bottomRight()).length(), 0.01);
}

TEST_F(GizmoTest, LockedItemsAndReadOnlyBoardsStayPut)
{
    BaseRectItem* locked = AddBox({500, 400, 50, 50});
    locked->SetLocked(true);
    Select({box, locked});
    mouse.Drag(kInsideBox, kInsideBox + QPointF(40, 0));
    EXPECT_EQ(box->scenePos(), QPointF(240, 200));
    EXPECT_EQ(locked->scenePos(), QPointF(500, 400));

    canvas.SetReadOnly(true);
    EXPECT_FALSE(canvas.GetGizmo()->isVisible());
    mouse.Drag({300, 240}, {100, 100});
    // (440, 300) is the corner of the moved box, where a scale would start if the board could be
    // edited. The one step counted below is the move made before.
    mouse.Drag({440, 300}, {600, 500});
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(40, 0));
    EXPECT_EQ(undoStack.count(), 1);
}

// The handles frame the locked items too; a drag of a few pixels from a corner at a locked item scaled the box 2.6
// times.
TEST_F(GizmoTest, TheOthersScaleAndTurnByTheFrameThatALockedItemWidens)
{
    BaseRectItem* locked = AddBox({500, 400, 50, 50});
    locked->SetLocked(true);
    Select({box, locked});
    ASSERT_EQ(canvas.GetGizmo()->rect(), QRectF(200, 200, 350, 250));

    // 35 of the frame's 350 and 25 of its 250 are both a factor of 1.1, so the box goes from 200 x
    // 100 to 220 x 110.
    mouse.Drag({550, 450}, {585, 475});
    EXPECT_EQ(box->sceneBoundingRect(), QRectF(200, 200, 220, 110));
    EXPECT_EQ(locked->sceneBoundingRect(), QRectF(500, 400, 50, 50));
    undoStack.undo();

    const QPointF centre(375, 325);
    // Ends at the start mirrored through the frame's centre, which is half a turn. The box's
    // centre is carried along from (300, 250) to (450, 400).
    mouse.Drag({562, 462}, centre + (centre - QPointF(562, 462)));
    EXPECT_NEAR(box->GetAngle(), 180, 0.01);
    EXPECT_LT(QLineF(box->sceneBoundingRect().center(), centre + (centre - kBoxRect.center())).length(), 0.01);
}

TEST_F(GizmoTest, AltDragDuplicatesOnceInOneStep)
{
    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Drag(kInsideBox, kInsideBox + QPointF(0, 200));

    ASSERT_EQ(StackedUids().size(), 2);
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
    ASSERT_EQ(SelectedUids().size(), 1);
    // The copy is what the drag leaves selected; the original stays behind unselected.
    const QUuid copy = *SelectedUids().cbegin();
    // Where the drag would have put the original: the copy jumped to around the pointer at the first move.
    const QRectF moved = Find(copy)->sceneBoundingRect();
    EXPECT_EQ(moved, kBoxRect.translated(0, 200));
    EXPECT_EQ(undoStack.text(0), "Duplicate items");
    // One step, or its undo would leave the copy where the original lies, unseen.
    EXPECT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(StackedUids(), QList{box->GetUID()});
    // Redo has to bring the copy back under the same id, or Find would no longer return it.
    undoStack.redo();
    ASSERT_TRUE(Find(copy));
    EXPECT_EQ(Find(copy)->sceneBoundingRect(), moved);
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
}

// A change is recorded: an Alt drag of an edge alone, which a copy leaves out without the items it connects, left an
// empty "Duplicate items" step, and the next Undo seemed to do nothing.
TEST_F(GizmoTest, AnAltDragThatCopiesNothingIsNoStep)
{
    const BaseRectItem* other = AddBox({600, 200, 100, 100});
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, box->GetUID(), edgeutils::Right);
    edge->SetEndpointAnchored(1, other->GetUID(), edgeutils::Left);
    Select({edge});
    // The ends are level, at (400, 250) and (600, 250), so the point halfway between them lies on
    // the edge.
    const QPointF onEdge = (edge->GetControlPoint(0) + edge->GetControlPoint(1)) / 2;

    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Drag(onEdge, onEdge + QPointF(0, 200));
    // Two boxes and the edge, with no copy among them.
    EXPECT_EQ(StackedUids().size(), 3);
    EXPECT_EQ(undoStack.count(), 0);
}

// Undo gives back exactly: a press on a corner beside an edge lets the corner scale the items for the first few
// pixels, until the drag turns out to move the edge's end instead. The items stayed as far as they had been scaled,
// with no step, and the Undo of the edge's step did not give them back. They go back where they began.
TEST_F(GizmoTest, ADragThatTurnsIntoMovingAnEdgesEndLeavesTheItemsAsTheyWere)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "a group" : "a box");
        ItemGroup* group = grouped ? AddGroup({box}) : nullptr;
        grouped ? Select({group, box}) : Select({box});
        canvas.UpdateGizmoRect();
        const QPointF corner = canvas.GetGizmo()->rect().bottomRight();
        const QRectF frame = group ? group->sceneBoundingRect() : QRectF();
        // An edge that passes just below the corner.
        const BaseRectItem* left = AddBox({corner.x() - 500, corner.y() - 10, 40, 40});
        // The ends of the edge sit halfway down boxes 40 high, so it runs 10 units below the
        // corner.
        const BaseRectItem* right = AddBox({corner.x() + 200, corner.y() - 10, 40, 40});
        auto* edge = Add<EdgeItem>();
        edge->SetEndpointAnchored(0, left->GetUID(), edgeutils::Right);
        edge->SetEndpointAnchored(1, right->GetUID(), edgeutils::Left);
        const QPointF ends[] = {edge->GetControlPoint(0), edge->GetControlPoint(1)};
        // The handle has to be on top here, or the press would go to the edge at once and the
        // scaling would not be passed through.
        ASSERT_EQ(canvas.itemAt(canvas.mapFromScene(corner))->type(), itemtype::kCornerHandle);
        // Emptied so that the undo loop below takes back this drag and nothing of the setup.
        undoStack.clear();

        mouse.Press(corner);
        mouse.MoveTo(corner + QPointF(3, 2));
        mouse.MoveTo(corner + QPointF(100, 100));
        mouse.Release(corner + QPointF(100, 100));
        ASSERT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
        if (group) {
            EXPECT_EQ(group->sceneBoundingRect(), frame);
        }
        while (undoStack.canUndo())
            undoStack.undo();
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
        EXPECT_EQ(edge->GetControlPoint(0), ends[0]);
        EXPECT_EQ(edge->GetControlPoint(1), ends[1]);
    }
}

TEST_F(GizmoTest, AnotherButtonClickedDuringADragNeitherRestartsNorEndsIt)
{
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        Hold(kInsideBox, kInsideBox + QPointF(50, 0));
        // Brings a press and a release of its own into the drag. Neither may count: the offset of
        // (100, 10) is still measured from the first press, and the left button's release makes
        // the one step.
        mouse.Click(kInsideBox + QPointF(50, 0), other);
        mouse.MoveTo(kInsideBox + QPointF(100, 10));
        mouse.Release(kInsideBox + QPointF(100, 10));
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(100, 10)) << other;
        ASSERT_EQ(undoStack.count(), 1) << other;
        undoStack.undo();
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect) << other;
        undoStack.clear();
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    }
}

// As when the window is hidden in the middle of the drag.
TEST_F(GizmoTest, ADragWhoseReleaseWentElsewhereEndsAtTheNextMove)
{
    Hold(kInsideBox, kInsideBox + QPointF(50, 0));
    for (const QPointF& to : {kInsideBox + QPointF(150, 80), kInsideBox + QPointF(250, 90)}) {
        const QPoint viewportPos = canvas.mapFromScene(to);
        // Built by hand because it has to report no button held while the gizmo is still dragging.
        // The drag then ends where it last was: the box stays 50 to the right, and the pointer's
        // new place is ignored.
        QMouseEvent move(QEvent::MouseMove, viewportPos, canvas.viewport()->mapToGlobal(viewportPos), Qt::NoButton,
                         Qt::NoButton, {});
        QCoreApplication::sendEvent(canvas.viewport(), &move);
        EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(50, 0));
    }
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
}

TEST_F(GizmoTest, EdgesAndPinnedLineEndsFollowDuringTheDrag)
{
    const BaseRectItem* other = AddBox({600, 200, 100, 100});
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, box->GetUID(), edgeutils::Right);
    edge->SetEndpointAnchored(1, other->GetUID(), edgeutils::Left);
    const LineItem* line = AddLine({350, 280}, {500, 500});

    Hold(kInsideBox, kInsideBox + QPointF(-100, -50));
    // Checked before the release. The middle of the box's right side goes from (400, 250) to (300,
    // 200), and the line's end, put down inside the box, moves by the same (-100, -50).
    EXPECT_EQ(edge->GetControlPoint(0), QPointF(300, 200));
    EXPECT_EQ(line->mapToScene(line->GetLhsPoint()), QPointF(250, 230));
    mouse.Release(kInsideBox + QPointF(-100, -50));
    undoStack.undo();
    EXPECT_EQ(line->mapToScene(line->GetLhsPoint()), QPointF(350, 280));

    // An edge alone gets neither the frame nor the handles of a line.
    Select({edge});
    EXPECT_FALSE(canvas.GetGizmo()->isVisible());
    EXPECT_FALSE(canvas.GetGizmo()->IsTransformingLineItem());
}

TEST_F(GizmoTest, ALineKeepsItsPointHandlesAndAnEndPinsWhereItIsDropped)
{
    LineItem* line = AddLine({100, 500}, {600, 500});
    mouse.Click({300, 500});
    EXPECT_TRUE(canvas.GetGizmo()->AreLineControlPointsCreatedForItem(line));
    mouse.MoveTo({600, 500});
    test::SaveScreenshot(&canvas, "gizmo-line");

    // The press is 6 units beside the end, and so is the drop. That distance is kept, so the end
    // itself lands on kInsideBox.
    mouse.Drag({606, 500}, kInsideBox + QPointF(6, 0));
    EXPECT_EQ(line->GetControlPoint(0), QPointF(100, 500));
    EXPECT_EQ(line->GetControlPoint(1), kInsideBox);
    EXPECT_TRUE(line->IsControlPointConstrained(1));
    EXPECT_TRUE(canvas.GetGizmo()->AreLineControlPointsCreatedForItem(line));

    ASSERT_EQ(undoStack.count(), 1);
    // One undo has to move the end back and also release it from the box.
    undoStack.undo();
    EXPECT_EQ(line->GetControlPoint(1), QPointF(600, 500));
    EXPECT_FALSE(line->IsControlPointConstrained(1));
    Select({box});
    EXPECT_FALSE(canvas.GetGizmo()->IsTransformingLineItem());
}

TEST_F(GizmoTest, AGroupCarriesItsMembersAndUndoRestoresThemAfterScaling)
{
    ItemGroup* group = AddGroup({box});
    // With group and member both selected, the member must move once by (40, 20), not once for
    // itself and once more with its group.
    Select({group, box});
    mouse.Drag(kInsideBox, kInsideBox + QPointF(40, 20));
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(40, 20));

    const QRectF frame = canvas.GetGizmo()->rect();
    mouse.Drag(frame.bottomRight(), frame.bottomRight() + QPointF(100, 100));
    EXPECT_GT(box->sceneBoundingRect().width(), 220);
    // Takes back the scale and the move together. The comparison is in whole units, as scaling a
    // group and undoing it goes through fractions.
    undoStack.setIndex(0);
    EXPECT_EQ(box->sceneBoundingRect().toRect(), kBoxRect.toRect());
}

TEST_F(GizmoTest, DroppingOntoAGroupJoinsItInTheSameStep)
{
    ItemGroup* group = AddGroup({AddBox({500, 400, 200, 150})});
    // The pointer is over the group as it lets go, which makes the group the parent. One undo has
    // to give back both place and parent.
    mouse.Drag(kInsideBox, {550, 450});
    EXPECT_EQ(box->parentItem(), group);
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(box->parentItem(), nullptr);
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect);
}

TEST_F(GizmoTest, LetsGoOfWhatIsRemovedDuringTheDrag)
{
    const QUuid added = QUuid::createUuid();
    // A twin of the box under an id of its own, added by a command so that an undo in mid-drag can
    // remove it.
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, added, box->Serialize(), false));
    canvas.SelectAllItems();
    Hold(kInsideBox, {300, 300});
    // Takes away one of the dragged items. The other has to go on by the full offset from the
    // press, (350, 340) - (250, 240) = (100, 100).
    undoStack.undo();
    mouse.MoveTo({350, 340});
    mouse.Release({350, 340});
    EXPECT_EQ(Find(added), nullptr);
    EXPECT_EQ(box->scenePos(), QPointF(300, 300));

    // The id is kept instead of the item, which is removed from the canvas while its end is being
    // dragged.
    const QUuid line = AddLine({50, 50}, {200, 50})->GetUID();
    Hold({199, 50}, {250, 100});
    ASSERT_TRUE(canvas.GetGizmo()->IsDraggingControlPoint());
    canvas.RemoveItem(line);
    mouse.MoveTo({280, 120});
    mouse.Release({280, 120});
    EXPECT_EQ(canvas.GetGizmoMode(), GizmoMode::None);
}

// A flip undone during a drag came back with the drag's step, which it then outlived: nothing could undo it any more.
TEST_F(GizmoTest, AStepUndoneDuringTheDragStaysUndone)
{
    canvas.FlipSelection(Qt::Horizontal);
    // The drag starts from the flipped box, and the flip is then undone beneath it. The drag must
    // carry on from the unflipped one.
    Hold(kInsideBox, kInsideBox + QPointF(50, 0));
    undoStack.undo();
    mouse.MoveTo(kInsideBox + QPointF(60, 0));
    mouse.Release(kInsideBox + QPointF(60, 0));
    // A plain translation; a box still flipped would have a negative horizontal factor here.
    EXPECT_EQ(box->sceneTransform(), QTransform::fromTranslate(260, 200));
    // The undone flip drops off the stack when the drag's step is pushed, which leaves one.
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Transform Items");

    undoStack.undo();
    EXPECT_EQ(box->sceneTransform(), QTransform::fromTranslate(200, 200));
    undoStack.redo();
    EXPECT_EQ(box->sceneTransform(), QTransform::fromTranslate(260, 200));
}

TEST_F(GizmoTest, ShiftSnapsToEdgesAndGaps)
{
    SetGrid(7); // Which snapping overrules.
    AddBox({600, 100, 100, 100});
    const auto dragWithShift = [this](const QPointF& from, const QPointF& to) {
        // Pressed without Shift, which comes down for the move, so that the press itself acts as a
        // plain one.
        mouse.HoldModifiers({});
        mouse.Press(from);
        mouse.HoldModifiers(Qt::ShiftModifier);
        mouse.MoveTo(to);
        test::SaveScreenshot(&canvas, "gizmo-snap");
        mouse.Release(to);
    };

    dragWithShift(kInsideBox, kInsideBox + QPointF(183, -95));
    // Unsnapped the box would be at (383, 105). The snap puts its right side at 590, a gap of 10
    // before the neighbour at 600, and its top at 100. Neither 390 nor 100 is a multiple of 7.
    EXPECT_EQ(box->sceneBoundingRect(), QRectF(390, 100, 200, 100)) << "one gap to the left, tops level";
    undoStack.undo();

    Place(*box, {200, 150, 200, 100});
    canvas.UpdateGizmoRect();
    // The right side is pulled to 692 and caught by the neighbour's at 700. The width of 500 is a
    // factor of 2.5, so the height becomes 250.
    dragWithShift({400, 250}, {692, 260});
    EXPECT_EQ(box->sceneBoundingRect(), QRectF(200, 150, 500, 250)) << "right edges level";
}

TEST_F(GizmoTest, SnappingReachesTwentyPixelsAtAnyZoomAndIgnoresLines)
{
    canvas.SetView(QTransform::fromScale(2, 2), {400, 250, 1, 1});
    AddLine({405, 210}, {405, 290});
    BaseRectItem* neighbour = AddBox({420, 200, 100, 100});
    SnapManager snap(canvas.GetGizmo());
    snap.SetEnabled(true);
    // With a gap of 10 before the neighbour at 420, the box's right side belongs at 410, which is
    // 10 units or 20 pixels away. The line at 405 lies between them and must not count.
    EXPECT_EQ(snap.CalculateSnapOffset(), QPointF(10, 0));
    EXPECT_FALSE(snap.CanSnap());

    // One unit further is 22 pixels, just out of reach.
    Place(*neighbour, {421, 200, 100, 100});
    snap.SetEnabled(true);
    EXPECT_EQ(snap.CalculateSnapOffset(), std::nullopt);

    Place(*neighbour, {408, 240, 100, 20});
    snap.SetEnabled(true);
    // CanSnap asks for more than an offset within reach: it was false at 10 units and holds here,
    // where the distance of 8 misses the gap by 2.
    EXPECT_TRUE(snap.CanSnap());
}

// A line reaches out for the pointer by a margin around its points, which is not where it lies: a selection with a
// line snapped that margin to the neighbour's edge, and the line stopped short of it.
TEST_F(GizmoTest, ASelectionSnapsByWhereItsLineLies)
{
    // Without a spacing, sides are set flush, so the offset is the bare distance from the line at
    // 450 to the neighbour at 465.
    SetPreference(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING, 0);
    AddBox({465, 200, 100, 100});
    Select({box, AddLine({450, 200}, {450, 300})});
    canvas.UpdateGizmoRect();
    SnapManager snap(canvas.GetGizmo());
    snap.SetEnabled(true);
    EXPECT_EQ(snap.CalculateSnapOffset(), QPointF(15, 0));

    mouse.Press(kInsideBox);
    mouse.HoldModifiers(Qt::ShiftModifier);
    // The pull of 30 would take the line to 480, past the neighbour's side; the snap holds it at
    // 465, so the box moves by 15.
    mouse.MoveTo(kInsideBox + QPointF(30, 0));
    mouse.Release(kInsideBox + QPointF(30, 0));
    EXPECT_EQ(box->sceneBoundingRect(), kBoxRect.translated(15, 0));
}

TEST_F(GizmoTest, OnlyUnselectedItemsInViewAttract)
{
    // Each row gets the same neighbour, 20 units from the box, and alters one thing about it. Left
    // alone it pulls the box by 10, which keeps the gap of 10.
    const struct {
        const char* neighbour;
        std::function<void(BaseRectItem&)> make;
        bool attracts;
    } cases[] = {
        {"free", [](BaseRectItem&) {}, true},
        {"selected",
         [this](BaseRectItem& item) {
             Select({box, &item});
         },
         false},
        {"a centre item", [](BaseRectItem& item) { item.setProperty("center_item", true); }, false},
        {"in a selected item",
         [this](BaseRectItem& item) {
             // Taking a parent makes the item's position relative to it, so the place on the board
             // is saved and set again. Otherwise the item would jump away, and its distance would
             // be the reason for not attracting.
             const QTransform inScene = item.sceneTransform();
             item.setParentItem(box);
             item.SetSceneTransform(inScene);
         },
         false},
        {"out of view",
         [this](BaseRectItem&) {
             canvas.Pan({400, 0});
         },
         false},
    };
    for (const auto& [neighbour, make, attracts] : cases) {
        BaseRectItem* item = AddBox({420, 200, 100, 100});
        // Done before snapping is enabled, so that the manager meets the neighbour as altered.
        make(*item);
        SnapManager snap(canvas.GetGizmo());
        snap.SetEnabled(true);
        EXPECT_EQ(snap.CalculateSnapOffset(), attracts ? std::optional(QPointF(10, 0)) : std::nullopt) << neighbour;
        // Takes back what a row may have changed, the item, the panned view and the selection, as
        // the next one expects the box alone.
        canvas.RemoveItem(item->GetUID());
        canvas.ResetCanvasTransform();
        Select({box});
    }
}

TEST_F(GizmoTest, ScaleGuidesLastUntilASnapFailsOrTheDragEnds)
{
    AddBox({600, 100, 100, 100});
    SnapManager snap(canvas.GetGizmo());
    snap.SetEnabled(true);
    const auto guides = [&] {
        QImage image(canvas.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setTransform(canvas.viewportTransform());
        snap.Paint(&painter);
        // The point is on the line of the neighbour's right side, at x 700, and well below both
        // boxes, so a guide has to run on past them to be seen here.
        return image.pixelColor(700, 550) != Qt::black;
    };

    // The right side is at 690, 10 units from the neighbour's at 700, while the other sides must
    // report no snap.
    const std::optional<ScaleSnapInfo> snapped = snap.CalculateScaleSnap({200, 200, 490, 100}, Qt::RightEdge);
    ASSERT_TRUE(snapped);
    EXPECT_TRUE(snapped->snap_right);
    EXPECT_EQ(snapped->right, 700);
    EXPECT_FALSE(snapped->snap_left || snapped->snap_top || snapped->snap_bottom);
    EXPECT_TRUE(guides());

    // Now the right side is at 500, 100 units from the neighbour's nearer side. The failed snap
    // also has to wipe the guide of the one before.
    EXPECT_FALSE(snap.CalculateScaleSnap({200, 200, 300, 100}, Qt::RightEdge));
    EXPECT_FALSE(guides());
    ASSERT_TRUE(snap.CalculateScaleSnap({200, 200, 490, 100}, Qt::RightEdge));
    // Drops the guides but leaves snapping switched on.
    snap.Reset();
    EXPECT_FALSE(guides());
    EXPECT_TRUE(snap.IsEnabled());
}

} // namespace
