#include "app/canvas/gizmo/Gizmo.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/gizmo/LineControlPointHandle.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "framework/ui/theme/AppCursors.h"

#include <QSet>
#include <QUndoStack>

#include <utility>

namespace {

bool IsCarriedByGroup(const QGraphicsItem& item, const QSet<const QGraphicsItem*>& groups)
{
    for (const QGraphicsItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (groups.contains(ancestor))
            return true;
    }
    return false;
}

} // namespace

void Gizmo::SetActiveHandle(BaseGizmoHandle* handle)
{
    m_activeHandle = handle;
    m_mode = handle->GetMode();
}

void Gizmo::Begin(const QPointF& scenePos)
{
    m_pressPos = scenePos;
    StoreItems(GetCanvas()->GetCanvasItems(true));
    FitRectToTransformedItems();
    // Locked items stay put, yet the handles were placed around them too: a handle that stood at a locked item's
    // corner must not make the others leap there.
    m_startRect = GetCanvas()->GetSelectionRect();
    m_scaleOrigin = GetTransformOriginForActiveHandle();
    if (m_activeHandle || !HasTransformedItems())
        return;

    m_draggedPoint = GetLineControlPointHandleUnderMouse();
    if (m_draggedPoint)
        m_draggedPoint->GetControlledLine()->StartedDraggingControlPoint(m_draggedPoint->GetControlPointIndex());
    if (m_draggedPoint || sceneBoundingRect().contains(scenePos))
        m_mode = GizmoMode::Translate;
}

void Gizmo::StoreItems(const QList<QWeakPointer<BaseRectItem>>& items)
{
    ReleaseItems();

    QList<QSharedPointer<BaseRectItem>> movable = LiveItems(items);
    movable.removeIf([](const QSharedPointer<BaseRectItem>& item) { return item->IsLocked(); });
    QSet<const QGraphicsItem*> groups;
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(movable)) {
        if (item->type() == itemtype::kGroup)
            groups.insert(item.data());
    }

    for (const QSharedPointer<BaseRectItem>& item : std::as_const(movable)) {
        if (IsCarriedByGroup(*item, groups))
            continue;
        m_items.append(item.data());
        m_starts.insert(item.data(), StartRecordOf(*item));
        item->OnGizmoBegin();
    }
}

Gizmo::StartRecord Gizmo::StartRecordOf(const BaseRectItem& item)
{
    return {item.rect(),           item.GetAngle(),         item.sceneTransform(),
            item.sceneTransform(), item.GetItemTransform(), SetItemTransformCommand::FrameOf(item)};
}

void Gizmo::TakeUpUndoneChanges()
{
    // A point's own commands move its line during the drag.
    if (m_draggedPoint)
        return;
    for (BaseRectItem* item : std::as_const(m_items)) {
        if (!qFuzzyCompare(item->sceneTransform(), m_starts.value(item).placed))
            m_starts.insert(item, StartRecordOf(*item));
    }
}

void Gizmo::ReleaseItems()
{
    // One at a time, so that ForgetItem() still finds the rest should a hook remove one of them.
    while (!m_items.isEmpty()) {
        BaseRectItem* item = m_items.takeFirst();
        m_starts.remove(item);
        item->OnGizmoEnd();
    }
}

void Gizmo::ForgetItem(BaseRectItem* item)
{
    if (AreLineControlPointsCreatedForItem(item))
        RemoveLineControlPointHandles();
    if (!IsTransforming(item))
        return;
    // The members of a group stay on the board, and no undo step would bring them back from half-way.
    if (HasMoved(item))
        item->SetSceneTransform(m_starts.value(item).sceneTransform);
    m_starts.remove(item);
    m_items.removeOne(item);
}

void Gizmo::RecordUndoCommand()
{
    // What the drag, or the grid after it, left where it began but for the last bits is no step, and so must be
    // exactly where it was: a move taken back by the grid would otherwise change the board without a step.
    for (BaseRectItem* item : std::as_const(m_items)) {
        const StartRecord start = m_starts.value(item);
        if (HasMoved(item) || item->sceneTransform() == start.sceneTransform)
            continue;
        item->SetItemTransform(start.transform);
        // A group that has fitted itself anew under its member since holds it elsewhere.
        if (!qFuzzyCompare(item->sceneTransform(), start.sceneTransform))
            item->SetSceneTransform(start.sceneTransform);
    }
    QList<BaseRectItem*> changed = m_items;
    changed.removeIf([this](const BaseRectItem* item) {
        return item->IsLocked() || (!HasMoved(item) && item->rect() == m_starts.value(item).rect);
    });
    if (changed.isEmpty())
        return;

    const UndoMacro step(m_undoStack, tr("Transform Items"));
    for (const BaseRectItem* item : std::as_const(changed)) {
        const StartRecord start = m_starts.value(item);
        auto* command = new SetItemTransformCommand(GetCanvas(), item->GetUID(), start.sceneTransform,
                                                    item->sceneTransform(), true, start.rect, item->rect());
        command->SetOldFrame(start.frame);
        UndoMacro::Push(*m_undoStack, command);
    }
}

void Gizmo::ResetGizmo()
{
    m_passedDragThreshold = false;
    m_activeHandle = nullptr;
    const LineControlPointHandle* point = std::exchange(m_draggedPoint, nullptr);
    ILineItem* line = point ? point->GetControlledLine() : nullptr;
    const int pointIndex = point ? point->GetControlPointIndex() : -1;

    ReleaseItems();
    m_mode = GizmoMode::None;
    // Last, because it pushes a command, which has the canvas refit the gizmo.
    if (line)
        line->FinishedDraggingControlPoint(pointIndex);

    GetCanvas()->viewport()->setCursor(hx::ui::GetAppCursors()->arrow);
    GetCanvas()->ScheduleGizmoRefit();
}

void Gizmo::CancelDrag()
{
    for (BaseRectItem* item : std::as_const(m_items)) {
        const StartRecord start = m_starts.value(item);
        // As an undo of the drag's step would put it back: its size, its place, then what it keeps of the drag.
        const QVariant begun = item->CaptureTransformState().before;
        if (item->rect() != start.rect) {
            item->SetWidth(float(start.rect.width()));
            item->SetHeight(float(start.rect.height()));
        }
        if (HasMoved(item))
            item->SetSceneTransform(start.sceneTransform);
        if (begun.isValid())
            item->RestoreTransformState(begun);
    }
    ResetGizmo();
}

bool Gizmo::EndsOnGrid() const
{
    // A turn or a scale keeps a centre or a corner in place, which a snap of the item's place would shift.
    return m_mode == GizmoMode::Translate;
}

bool Gizmo::HasMoved(const BaseRectItem* item) const
{
    return !qFuzzyCompare(item->sceneTransform(), m_starts.value(item).sceneTransform);
}

QList<BaseRectItem*> Gizmo::GetModifiedItems() const
{
    QList<BaseRectItem*> modified = m_items;
    modified.removeIf([this](const BaseRectItem* item) { return !HasMoved(item); });
    return modified;
}

QRectF Gizmo::GetTransformedItemsSceneRect() const
{
    QRectF united;
    for (const BaseRectItem* item : m_items)
        united |= item->sceneBoundingRect();
    return united;
}

void Gizmo::FitRectToTransformedItems()
{
    if (HasTransformedItems())
        setRect(GetTransformedItemsSceneRect());
}
