/*
 * Manages the handles on the control points of a single selected line, which take the place of the
 * standard handles. The list m_lineHandles is both their store and the sign that this mode is on,
 * so adding and removing them also switches the standard handles.
 */
#include "app/canvas/gizmo/Gizmo.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/LineControlPointHandle.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"

#include <QGraphicsScene>

#include <utility>

namespace {

constexpr int kControlPointHandlePx = 20;

} // namespace

BaseRectItem* Gizmo::FindSoleSelectedLine() const
{
    // A hidden gizmo counts as having no line, which lets TryClearLineControlPointHandles() remove
    // the handles then.
    if (!isVisible())
        return nullptr;
    BaseRectItem* item = GetCanvas()->GetSoleSelectedItem().toStrongRef().data();
    // The ends of an edge are dragged by the edge creation state.
    const bool isLine = dynamic_cast<ILineItem*>(item) && item->type() != itemtype::kEdge;
    return isLine && !item->IsLocked() ? item : nullptr;
}

void Gizmo::TryAddLineControlpointHandles()
{
    BaseRectItem* line = FindSoleSelectedLine();
    if (!line || IsTransformingLineItem())
        return;
    const int count = dynamic_cast<ILineItem&>(*line).GetNumControlPoints();
    for (int index = 0; index < count; ++index) {
        auto* handle = new LineControlPointHandle(this, line, kControlPointHandlePx, index);
        scene()->addItem(handle);
        PlaceHandle(handle);
        m_lineHandles.append(handle);
    }
    SetStandardHandlesVisible(false);
}

void Gizmo::TryClearLineControlPointHandles()
{
    if (IsTransformingLineItem() && !AreLineControlPointsCreatedForItem(FindSoleSelectedLine()))
        RemoveLineControlPointHandles();
}

void Gizmo::RemoveLineControlPointHandles()
{
    // The dragged point is one of the handles about to be deleted, so it must not outlive them.
    m_draggedPoint = nullptr;
    // The list is emptied before the first deletion, so IsTransformingLineItem() is already false
    // meanwhile. removeItem() hands ownership back to the caller, hence the delete.
    for (LineControlPointHandle* handle : std::exchange(m_lineHandles, {})) {
        scene()->removeItem(handle);
        delete handle;
    }
    SetStandardHandlesVisible(isVisible());
}

bool Gizmo::AreLineControlPointsCreatedForItem(const BaseRectItem* item) const
{
    // All handles in the list are made for one line, so the last speaks for all; the check before
    // it guards against an empty list.
    return item && IsTransformingLineItem() && m_lineHandles.last()->GetControlledItem() == item;
}

LineControlPointHandle* Gizmo::GetLineControlPointHandleUnderMouse() const
{
    const QPointF pointer = GetCanvas()->GetSceneMousePosition();
    // Where handles overlap, the one with the lowest index wins.
    for (LineControlPointHandle* handle : m_lineHandles) {
        if (handle->sceneBoundingRect().contains(pointer))
            return handle;
    }
    return nullptr;
}
