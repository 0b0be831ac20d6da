/*
 * Moves one end of an edge while it is dragged and turns the release into at most one undo step.
 * Starting a drag stores the end as it was and frees it from its item. Each move then shifts the
 * point and looks for an anchor near the pointer, which is kept in m_snap. The release takes that
 * snap, or else the item under the point, while a cancel puts the stored end back. m_dragIndex
 * names the dragged end and is negative when there is none, so a start has to come before the
 * moves and the release.
 */
#include "app/items/ItemHost.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/Serialization.h"
#include "app/items/structure/Connector.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/undo/SetEdgeEndpointCommand.h"

#include <QGraphicsView>

#include <utility>

namespace {

constexpr qreal kEdgeSnapReachPx = 40;

/// The anchor nearest to `scenePoint` on the screen, if one is within reach.
std::optional<EdgeEndpoint> FindEdgeSnapAnchor(const ItemHost& canvas, const QPointF& scenePoint,
                                               const QList<QUuid>& excluded)
{
    // Distances are measured in viewport pixels, so the reach of 40 is the same on screen at every
    // zoom.
    const QPointF pointer = canvas.GetView()->mapFromScene(scenePoint);
    qreal bestDistanceSquared = kEdgeSnapReachPx * kEdgeSnapReachPx;
    std::optional<EdgeEndpoint> best;
    for (const BaseRectItem* item : canvas.GetCanvasItems<BaseRectItem>(/*selectedOnly=*/false)) {
        if (!edgeutils::IsEdgeSnapHost(item) || excluded.contains(item->GetUID()))
            continue;
        const QList<QPointF> anchors = edgeutils::EdgeAnchorPoints(item);
        for (int side = 0; side < anchors.size(); ++side) {
            const QPointF offset = QPointF(canvas.GetView()->mapFromScene(anchors[side])) - pointer;
            const qreal distanceSquared = QPointF::dotProduct(offset, offset);
            // Both sides are squared, which spares the root. An anchor 24 px across and 32 px down
            // gives 576 + 1024 = 1600, exactly 40 squared, and still counts. Of two equally near
            // anchors the later one wins.
            if (distanceSquared <= bestDistanceSquared) {
                bestDistanceSquared = distanceSquared;
                best = EdgeEndpoint{item->GetUID(), side, anchors[side]};
            }
        }
    }
    return best;
}

} // namespace

void EdgeItem::SetControlPoint(int index, const QPointF& scenePoint)
{
    EdgeEndpoint end = GetEndpoint(index);
    if (end.point == scenePoint)
        return;
    end.point = scenePoint;
    ApplyEndpoint(index, end);
    UpdateDragSnap(index, scenePoint);
}

void EdgeItem::SetControlPointUndoable(int index, const QPointF& oldPoint, const QPointF& newPoint)
{
    ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return;

    // A drag's moves stay off the stack: its release makes the one step, from where the end began to where it is
    // dropped, and none when it goes back there. A first move pushed at once would take away the steps to redo, though
    // a drop where it began took the step back out again.
    if (index == m_dragIndex) {
        SetControlPoint(index, newPoint);
        return;
    }
    // Outside a drag the end keeps its item and side, and the step changes only its point.
    const EdgeEndpoint end = GetEndpoint(index);
    canvas->PushCommand(new SetEdgeEndpointCommand(canvas, GetUID(), index, {end.itemUid, end.side, oldPoint},
                                                   {end.itemUid, end.side, newPoint}));
    UpdateDragSnap(index, newPoint);
}

void EdgeItem::StartedDraggingControlPoint(int index)
{
    // A repeated start must not store the end again: by then it is freed from its item, and the
    // place to return to would be lost.
    if (index == m_dragIndex)
        return;
    m_dragStartEnds[Slot(index)] = GetEndpoint(index);
    EdgeEndpoint freed = ResolveEndpointForRead(index);
    freed.itemUid = {};
    ApplyEndpoint(index, freed);
    m_dragIndex = index;
    ClearDragSnap();
}

EdgeEndpoint EdgeItem::ChooseDropEndpoint(int index) const
{
    const EdgeEndpoint& start = m_dragStartEnds[Slot(index)];
    EdgeEndpoint drop = start;
    if (m_snap) {
        drop = m_snap->endpoint;
    } else {
        const QPointF point = GetControlPoint(index);
        if (const BaseRectItem* target = FindTargetItemAt(point))
            drop = {target->GetUID(), edgeutils::NearestSide(target, point), {}};
    }
    // An end cannot land on the item it came from, not even on another side, nor on the item that
    // holds the other end. Over empty space drop is still the start, so the end goes back to where
    // it was.
    const bool refused = drop.itemUid == start.itemUid || drop.itemUid == m_ends[1 - Slot(index)].itemUid;
    return refused ? start : drop;
}

void EdgeItem::FinishedDraggingControlPoint(int index)
{
    if (index != m_dragIndex)
        return;
    // Chosen before the drag ends, because ending it clears the snap that the choice reads.
    const EdgeEndpoint drop = ChooseDropEndpoint(index);
    const EdgeEndpoint start = m_dragStartEnds[Slot(index)];
    EndDraggingControlPoint(index);

    // One step from where the end began, so that undo anchors it there again; none when it is dropped there.
    ItemHost* canvas = GetOwningCanvas();
    if (!canvas || drop == start) {
        ApplyEndpoint(index, drop);
        return;
    }
    canvas->PushCommand(new SetEdgeEndpointCommand(canvas, GetUID(), index, start, drop));
}

QJsonObject EdgeItem::Serialize(bool newUid) const
{
    QJsonObject record = BaseRectItem::Serialize(newUid);
    if (m_dragIndex < 0)
        return record;
    // During a drag the live end has no item. The record gets the item and side from the start of
    // the drag instead, so one written halfway through does not lose the anchor.
    const bool isFromEnd = Slot(m_dragIndex) == 0;
    const EdgeEndpoint& start = m_dragStartEnds[Slot(m_dragIndex)];
    ItemJsonHelper stored(record);
    stored.SetValue(isFromEnd ? QStringLiteral("fromItemUid") : QStringLiteral("toItemUid"),
                    serialization::toJsonValue(start.itemUid));
    stored.SetValue(isFromEnd ? QStringLiteral("fromSide") : QStringLiteral("toSide"), start.side);
    return stored.GetJsonObject();
}

void EdgeItem::EndDraggingControlPoint(int index)
{
    if (index != m_dragIndex)
        return;
    m_dragIndex = -1;
    ClearDragSnap();
}

void EdgeItem::RestoreControlPointAfterCancel(int index)
{
    // The drag's moves are not on the stack: the end goes back without a step.
    ApplyEndpoint(index, m_dragStartEnds[Slot(index)]);
    EndDraggingControlPoint(index);
    MarkGeometryChanged();
}

void EdgeItem::UpdateDragSnap(int index, const QPointF& scenePoint)
{
    const int slot = Slot(index);
    const EdgeEndpoint& other = m_ends[1 - slot];
    // Besides the end being dragged, an end without an item may snap as well, provided the other
    // end is anchored.
    const bool isLooseEnd = !m_ends[slot].IsAnchored() && other.IsAnchored();
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas || (index != m_dragIndex && !isLooseEnd))
        return;

    std::optional<Snap> snap;
    // The two excluded items are the ones ChooseDropEndpoint refuses, so a drag never offers a
    // snap that its release would turn down.
    if (const auto anchor = FindEdgeSnapAnchor(*canvas, scenePoint, {other.itemUid, m_dragStartEnds[slot].itemUid}))
        snap = Snap{slot, *anchor};
    if (snap == m_snap)
        return;
    MarkGeometryChanged();
    m_snap = snap;
}

void EdgeItem::GetDragSnap(EdgeEndpoint* snap, bool* hasSnap) const
{
    // Either pointer may be null. Without a snap, the endpoint is left untouched, so a caller has
    // to go by the flag.
    if (hasSnap)
        *hasSnap = m_snap.has_value();
    if (snap && m_snap)
        *snap = m_snap->endpoint;
}

void EdgeItem::ClearDragSnap()
{
    m_snap.reset();
}

BaseRectItem* EdgeItem::FindTargetItemAt(const QPointF& scenePoint) const
{
    return connector::FindTarget(*this, scenePoint,
                                 [](const BaseRectItem& item) { return item.type() != Type && !item.IsCenterItem(); });
}
