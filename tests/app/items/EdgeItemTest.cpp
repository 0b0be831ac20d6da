/*
 * Checks how an edge between two items follows them, reconnects when an end is dragged, and
 * reports which side of an item an end would take. The fixture puts two boxes on a canvas and
 * anchors an edge between them, so its path first runs level at y = 50. Tests then move items,
 * drag ends through the undoable calls or set loose control points, and read back the path, the
 * endpoint ids and the undo stack they share. The last two tests call the anchor helpers directly,
 * for hit testing and for drawing handles.
 */
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "tests/app/items/ItemsOnCanvas.h"

#include <QPainter>

namespace {

/// An edge from the right side of one box to the left side of another.
class Edges : public ItemsOnCanvas
{
protected:
    // The members below are initialised in declaration order before this body runs, so both boxes
    // already have ids to anchor to.
    Edges()
    {
        edge->SetEndpointAnchored(0, from->GetUID(), edgeutils::Right);
        edge->SetEndpointAnchored(1, to->GetUID(), edgeutils::Left);
    }

    // Both moves lie between one start and one finish, so a drag has to end as a single undo step
    // however many moves it made. The detour to y = -900 takes the end well clear of the boxes
    // before it reaches the point.
    void DragEndTo(const QPointF& point)
    {
        edge->StartedDraggingControlPoint(1);
        for (const QPointF& step : {QPointF(0, -900), point})
            edge->SetControlPointUndoable(1, edge->GetControlPoint(1), step);
        edge->FinishedDraggingControlPoint(1);
    }

    // Pairs the id with the side, so a change of side on the same item also counts as a change.
    std::pair<QUuid, int> ToEnd() const { return {edge->GetToItemUid(), edge->GetToSide()}; }

    HostItem* from = AddAt(-300, 0);
    HostItem* to = AddAt(0, 0);
    EdgeItem* edge = Add<EdgeItem>();
};

TEST_F(Edges, FollowTheirItemsAndTheZoom)
{
    // The anchors are at x = -200 and x = 0; the path stops 8 short of each, hence -192 and a
    // width of 184.
    EXPECT_EQ(edge->GetGeometryPath().boundingRect(), QRectF(-192, 50, 184, 0));
    EXPECT_TRUE(edge->contains({-100, 59}));

    to->SetItemTransform(QTransform(2, 0, 0, 2, 100, 200));
    EXPECT_EQ(edge->GetGeometryPath().currentPosition(), QPointF(92, 300));
    EXPECT_FALSE(edge->contains({-20, 50}));

    // The gap is 8 pixels on screen, so at twice the zoom it is 4 in the scene: 100 - 4 = 96.
    Zoom(2);
    EXPECT_EQ(edge->GetGeometryPath().currentPosition(), QPointF(96, 300));
}

// The edge's bounds followed its items without telling the scene, whose index then kept the edge where it had been:
// the edge was not found where it had gone, and a deleted edge left a dangling entry behind.
TEST_F(Edges, AreFoundWhereTheirItemsHaveTakenThem)
{
    // Enough items for the index to split the board into many cells.
    for (int i = 0; i < 64; ++i)
        AddAt(-2000 + 500 * (i % 8), -2000 + 500 * (i / 8));
    QGraphicsScene& scene = *canvas.scene();
    const QRectF tail(-20, 40, 10, 20);
    // Querying before the move makes the index hold the old place, which the move must then
    // replace.
    EXPECT_TRUE(scene.items(tail).contains(edge));

    to->SetItemTransform(QTransform::fromTranslate(-1500, -1500));
    canvas.viewport()->repaint();
    EXPECT_FALSE(scene.items(tail).contains(edge));
    EXPECT_TRUE(scene.items(tail.translated(-1500, -1500)).contains(edge));
}

TEST_F(Edges, DroppedEndIsAnchoredAgainInOneUndoStep)
{
    const HostItem* box = AddAt(0, 200);
    const auto* portal = AddAt<PortalItem>(200, -300);
    const std::pair<QUuid, int> start = ToEnd();
    // The box's right anchor is at (100, 250), so x = 140 is 40 away and snaps, while 141 does
    // not.
    const struct {
        const char* where;
        QPointF point;
        std::pair<QUuid, int> end;
    } cases[] = {
        {"just within snapping reach", {140, 250}, {box->GetUID(), edgeutils::Right}},
        {"just beyond it", {141, 250}, start},
        {"on an item that offers no anchors", {280, -150}, {portal->GetUID(), edgeutils::Bottom}},
        {"on the item at the other end", {-250, 10}, start},
        {"on another side of its own item", {100, 50}, start},
    };
    for (const auto& [where, point, end] : cases) {
        const int count = undoStack.count();
        const int index = undoStack.index();
        DragEndTo(point);
        EXPECT_EQ(ToEnd(), end) << where;
        // A drop where the end began leaves the history as it was, the steps to redo with it.
        if (end == start) {
            EXPECT_EQ(undoStack.count(), count) << where;
            EXPECT_EQ(undoStack.index(), index) << where;
            continue;
        }
        undoStack.undo();
        EXPECT_EQ(ToEnd(), start) << where;
        undoStack.redo();
        EXPECT_EQ(ToEnd(), end) << where;
        // Leaves the edge at its start for the next case, with a step to redo that a drop without
        // effect must not discard.
        undoStack.undo();
        EXPECT_FALSE(undoStack.canUndo()) << where;
    }
}

// Two reconnections of one end in a row were one step: one Ctrl+Z went back past both.
TEST_F(Edges, EachDragOfAnEndIsAStepOfItsOwn)
{
    const HostItem* box = AddAt(0, 200);
    const HostItem* other = AddAt(300, 200);
    const std::pair<QUuid, int> start = ToEnd();
    DragEndTo({140, 250});
    const std::pair<QUuid, int> first = ToEnd();
    ASSERT_EQ(first.first, box->GetUID());
    DragEndTo({440, 250});
    ASSERT_EQ(ToEnd().first, other->GetUID());
    EXPECT_EQ(undoStack.count(), 2);
    undoStack.undo();
    EXPECT_EQ(ToEnd(), first);
    undoStack.undo();
    EXPECT_EQ(ToEnd(), start);
}

TEST_F(Edges, LooseEndPreviewsTheAnchorItWouldTake)
{
    edge->ApplyEndpoint(1, {});
    edge->SetControlPoint(1, {-190, 400});
    EXPECT_EQ(edge->DragPreviewSide(1), edgeutils::Top) << "a free end leaves towards the other";

    // The bottom anchor (50, 100) is in reach, so the path already ends 8 below it, yet the end
    // stays unconnected until it is anchored.
    edge->SetControlPoint(1, {55, 120});
    EXPECT_EQ(edge->GetGeometryPath().currentPosition(), QPointF(50, 108));
    EdgeEndpoint snap;
    edge->GetDragSnap(&snap, nullptr);
    EXPECT_EQ(snap.itemUid, to->GetUID());
    EXPECT_FALSE(edge->IsFullyConnected());
    // Refused because that box already holds the other end.
    EXPECT_FALSE(edge->SetEndpointAnchored(1, from->GetUID(), edgeutils::Top));
}

TEST_F(Edges, EndOnAnEdgeCountsAsMissing)
{
    auto* other = Add<EdgeItem>();
    other->SetFromItemUid(edge->GetUID());
    EXPECT_TRUE(edge->IsFullyConnected());
    // The edge is tied first to itself, then to an edge that is tied back to it; following either
    // loop for a position would never end.
    for (const QUuid& uid : {edge->GetUID(), other->GetUID()}) {
        edge->SetToItemUid(uid);
        EXPECT_EQ(edge->GetControlPoint(1), QPointF());
        EXPECT_TRUE(edge->boundingRect().isValid());
        EXPECT_FALSE(edge->IsFullyConnected());
    }
}

TEST_F(Edges, AnchorsAreFoundByManhattanDistance)
{
    EXPECT_EQ(edgeutils::NearestSide(to, {100, 100}), edgeutils::Right) << "the first of two equal sides";
    EXPECT_EQ(edgeutils::HitTestEdgeAnchor(to, {55, 105}, 10), edgeutils::Bottom);
    // The distance is 6 + 6 = 12, over the limit of 10, though the straight line is only about
    // 8.5.
    EXPECT_EQ(edgeutils::HitTestEdgeAnchor(to, {56, 106}, 10), -1);
}

TEST_F(Edges, AnchorHandleShowsAlongTheWholeSideWithinReach)
{
    constexpr float kRadiusPx = 6;
    const QPoint topAnchor = canvas.mapFromScene(QPointF(50, 0));
    const struct {
        QPointF pointer;
        float maxDistancePx;
        bool shown;
        bool hovered;
    } cases[] = {
        {{5, -10}, 10, true, false}, // Far along the side, but only 10 pixels across it.
        {{5, -10}, 9, false, false},
        {{95, -10}, 10, true, false},
        {{52, -3}, 10, true, true},
    };
    for (const auto& [pointer, maxDistancePx, shown, hovered] : cases) {
        QImage image(canvas.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        edgeutils::DrawEdgeAnchorHandles(&painter, to, pointer, 1, kRadiusPx, maxDistancePx);
        painter.end();
        EXPECT_EQ(image.pixelColor(topAnchor).alpha() > 0, shown) << pointer.x() << ", " << pointer.y();
        // This pixel lies 8 from the anchor, outside the radius of 6, so it is painted only when
        // the hovered handle is drawn larger.
        EXPECT_EQ(image.pixelColor(topAnchor + QPoint(int(kRadiusPx) + 2, 0)).alpha() > 0, hovered)
            << pointer.x() << ", " << pointer.y();
    }
}

} // namespace
