#include "app/items/structure/LineItem.h"

#include "app/items/ItemHost.h"
#include "app/items/ItemType.h"
#include "app/items/structure/Connector.h"
#include "app/items/undo/SetLineControlPointCommand.h"

#include <QDebug>

#include <utility>

namespace {

/// Scene units; absorbs the rounding of a line and an item that were transformed together.
constexpr qreal kStillPinnedTolerance = 0.01;

} // namespace

LineItem::LineItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    connector::SetUp(*this);
    SetDoubleClickFocusEnabled(false);
}

void LineItem::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void LineItem::SetLeftArrowHeadType(ArrowHeadType head)
{
    m_leftHead = head;
    update();
}

void LineItem::SetRightArrowHeadType(ArrowHeadType head)
{
    m_rightHead = head;
    update();
}

// Pinned ends

bool LineItem::SetConstraint(int index, const PointConstraintInfo& constraint)
{
    m_constraints.insert(index, constraint);
    return true;
}

std::optional<PointConstraintInfo> LineItem::FindConstraint(int index) const
{
    const auto it = m_constraints.constFind(index);
    return it != m_constraints.cend() ? std::optional(*it) : std::nullopt;
}

bool LineItem::CanPinTo(const BaseRectItem& item) const
{
    // The line's own group fits itself around the line, so each would keep pushing the other away. An edge's box
    // follows its hover and selection, which would move the end without an undo step.
    return item.type() != Type && item.type() != itemtype::kEdge && &item != GetCenterItem().toStrongRef().data() &&
           !item.isAncestorOf(this);
}

const BaseRectItem* LineItem::ConstraintTarget(const PointConstraintInfo& constraint) const
{
    const BaseRectItem* item = FindItemOnCanvas(constraint.itemUid);
    return item && CanPinTo(*item) ? item : nullptr;
}

const BaseRectItem* LineItem::FindTargetAt(const QPointF& scenePoint) const
{
    return connector::FindTarget(*this, scenePoint, [this](const BaseRectItem& item) { return CanPinTo(item); });
}

bool LineItem::CanConstrainControlPointToItem(int index, PointConstraintInfo& info) const
{
    const QPointF point = GetControlPoint(index);
    const BaseRectItem* target = FindTargetAt(point);
    if (target)
        info = {target->GetUID(), target->ToNDC(point)};
    return target != nullptr;
}

void LineItem::UpdateConstraints()
{
    for (const auto& [index, constraint] : std::as_const(m_constraints).asKeyValueRange()) {
        if (const BaseRectItem* target = ConstraintTarget(constraint))
            SetControlPoint(index, target->ToScene(constraint.ndcConstrainPosition));
    }
}

// Dragging one end

QPointF LineItem::GetControlPoint(int index) const
{
    if (const auto constraint = FindConstraint(index); constraint && !IsDragging(index)) {
        if (const BaseRectItem* target = ConstraintTarget(*constraint))
            return target->ToScene(constraint->ndcConstrainPosition);
    }
    return mapToScene(m_points[index == 0 ? 0 : 1]);
}

void LineItem::SetControlPoint(int index, const QPointF& scenePoint)
{
    if (SetEnd(index, mapFromScene(scenePoint)))
        UpdateCenterItemPosition();
}

bool LineItem::SetEnd(int index, const QPointF& point)
{
    QPointF& stored = m_points[index == 0 ? 0 : 1];
    if (stored == point)
        return false;
    prepareGeometryChange();
    stored = point;
    return true;
}

void LineItem::SettleBounds()
{
    if (m_boundsMargin && *m_boundsMargin != std::trunc(CalculateInteractionThickness())) {
        prepareGeometryChange();
        m_boundsMargin.reset();
    }
}

void LineItem::SetControlPointUndoable(int index, const QPointF& oldPoint, const QPointF& newPoint)
{
    // A drag's moves stay off the stack: its release makes the one step, from where the end began to where it is
    // dropped, and none when it goes back there. A first move pushed at once would take away the steps to redo, though
    // a drop where it began took the step back out again.
    if (IsDragging(index)) {
        SetControlPoint(index, newPoint);
        return;
    }
    PushEndCommand(index, {oldPoint, FindConstraint(index)}, {newPoint, FindConstraint(index)});
}

void LineItem::PushEndCommand(int index, const LineEnd& before, const LineEnd& after)
{
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->PushCommand(new SetLineControlPointCommand(canvas, GetUID(), index, before, after));
}

void LineItem::StartedDraggingControlPoint(int index)
{
    if (IsDragging(index))
        return;
    // The gizmo begins before it knows that only one end is dragged. The other end stays pinned.
    if (m_wholeMove)
        m_constraints = std::exchange(m_wholeMove, {})->releasedConstraints;

    UpdateConstraints();
    m_endDrag = EndDrag{index, GetControlPoint(index), FindConstraint(index)};
    RemoveConstraint(index);
    qDebug().nospace() << "Started dragging control point: " << index;
}

void LineItem::FinishedDraggingControlPoint(int index)
{
    const bool wasDragged = IsDragging(index);
    const std::optional<EndDrag> drag = std::exchange(m_endDrag, {});
    const QPointF point = GetControlPoint(index);

    // A mere click on the end, or a drag back to where it began, leaves no undo step, so it must change nothing.
    if (wasDragged && point == drag->startPoint) {
        SetControlPoint(index, drag->startPoint);
        if (drag->releasedConstraint)
            SetConstraint(index, *drag->releasedConstraint);
        return;
    }

    PointConstraintInfo found;
    const bool pins = !IsControlPointConstrained(index) && CanConstrainControlPointToItem(index, found);
    if (!wasDragged) {
        if (pins)
            SetConstraint(index, found);
        return;
    }
    // One step from where the end began, pinned as it was then, so that undo pins it there again.
    std::optional<PointConstraintInfo> dropped = FindConstraint(index);
    if (pins)
        dropped = found;
    PushEndCommand(index, {drag->startPoint, drag->releasedConstraint}, {point, dropped});
}

// Drawing or moving the whole line

LineItem::Constraints LineItem::ConstraintsAtRest() const
{
    Constraints released = m_wholeMove ? m_wholeMove->releasedConstraints : m_constraints;
    if (m_wholeMove && qFuzzyCompare(m_wholeMove->startTransform, sceneTransform()))
        return released;

    Constraints constraints;
    for (int index = 0; index < GetNumControlPoints(); ++index) {
        // An end that travelled together with its item stays pinned to it, which also saves searching the board.
        PointConstraintInfo constraint = released.value(index);
        const BaseRectItem* target = released.contains(index) ? ConstraintTarget(constraint) : nullptr;
        const bool stillPinned =
            target && (target->ToScene(constraint.ndcConstrainPosition) - GetControlPoint(index)).manhattanLength() <
                          kStillPinnedTolerance;
        if (stillPinned || CanConstrainControlPointToItem(index, constraint))
            constraints.insert(index, constraint);
    }
    return constraints;
}

void LineItem::OnGizmoBegin()
{
    if (m_endDrag || m_wholeMove)
        return;
    UpdateConstraints();
    m_wholeMove = WholeMove{sceneTransform(), std::exchange(m_constraints, {})};
}

void LineItem::OnGizmoEnd()
{
    if (m_wholeMove && !m_wholeMove->isOnUndoStack)
        m_constraints = ConstraintsAtRest();
    m_wholeMove.reset();
}

BaseRectItem::TransformState LineItem::CaptureTransformState() const
{
    if (!m_wholeMove)
        return {};
    return {QVariant::fromValue(m_wholeMove->releasedConstraints), QVariant::fromValue(ConstraintsAtRest())};
}

void LineItem::RestoreTransformState(const QVariant& state)
{
    if (!state.isValid())
        return;
    m_constraints = state.value<Constraints>();
    if (m_wholeMove)
        m_wholeMove->isOnUndoStack = true;
}

void LineItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
    m_beingDrawn = true;
    update();
}

void LineItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    SetControlPoint(0, start);
    SetControlPoint(1, current);
}

void LineItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
    m_constraints = ConstraintsAtRest();
    m_beingDrawn = false;
    update();
}
