// What an item asks of the canvas that shows it.

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/Stacking.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/items/undo/SetItemZValueCommand.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The gap by which an item is put above the one it must cover; Renumbered is given the same value
// when a whole stack is numbered anew.
constexpr double kStackingStep = 0.1;

} // namespace

// The host is looked up on first use and kept. A lookup that finds no host or no view leaves
// m_hostView null, so the next call tries again. Callers must be ready for null.
ItemHost* BaseRectItem::GetOwningCanvas() const
{
    if (!m_hostView) {
        m_host = ItemHost::FromItem(this);
        m_hostView = m_host ? m_host->GetView() : nullptr;
    }
    return m_hostView ? m_host : nullptr;
}

void BaseRectItem::MarkBoardModified() const
{
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->MarkBoardModified();
}

BaseRectItem* BaseRectItem::FindItemOnCanvas(const QUuid& uid) const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas ? canvas->GetItemByUuid(uid).toStrongRef().data() : nullptr;
}

float BaseRectItem::GetViewScale() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas ? std::max(canvas->ViewScale(), kMinViewScale) : 1.0f;
}

int BaseRectItem::GetViewLODLevel() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas ? canvas->GetLODLevel() : 1;
}

// Asking also stores the level, so a change is reported to one call only: a second call at the
// same level returns false.
bool BaseRectItem::HasLODChanged()
{
    const int level = GetViewLODLevel();
    return std::exchange(m_lastLODLevel, level) != level;
}

bool BaseRectItem::IsCreationClick(const QPointF& start, const QPointF& current) const
{
    // Scene distance times view scale gives screen pixels, so the limit feels alike at every zoom.
    // With a limit of 10 and a scale of 0.5, a scene move of 16 is 8 pixels and still a click,
    // while one of 20 is not.
    const QPointF onScreen = (current - start) * GetViewScale();
    const int dragDistancePx = QGuiApplication::styleHints()->startDragDistance();
    return std::abs(onScreen.x()) < dragDistancePx && std::abs(onScreen.y()) < dragDistancePx;
}

bool BaseRectItem::IsOffscreen() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas && !QRectF(canvas->GetViewportSceneRect()).intersects(sceneBoundingRect());
}

// Goes by the upright scene rectangle, so for a turned item the empty corners count too.
bool BaseRectItem::IsUnderMouse() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas && sceneBoundingRect().contains(canvas->GetSceneMousePosition());
}

void BaseRectItem::StackInFrontOfIntersectingItems()
{
    ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return;

    const QSharedPointer<BaseRectItem> centerItem = GetCenterItem().toStrongRef();
    // Empty means no neighbour was found, which a plain 0 could not tell from a neighbour at depth
    // 0.
    std::optional<float> top;
    for (const BaseRectItem* other : GetIntersectingItems()) {
        // The value orders an item among those of the same parent only: passing any other would change nothing seen.
        if (other != centerItem.data() && other->GetZLayer() == m_zLayer && other->parentItem() == parentItem())
            top = std::max(top.value_or(other->GetZ()), other->GetZ());
    }
    // With nothing to come in front of, a change would be seen nowhere, yet record a step and mark the board.
    if (!top || GetZ() > *top)
        return;
    QUndoCommand* command = nullptr;
    // Normally one item changes: with the highest neighbour at 1.2, this one goes to 1.3. Only
    // when that leaves the permitted bound is the whole stack renumbered.
    if (const double depth = double(*top) + kStackingStep; stacking::IsWithinBound(depth)) {
        command = new SetItemZValueCommand(canvas, m_uid, GetZ(), float(depth));
    } else {
        QList<QSharedPointer<BaseRectItem>> stack = stacking::StackOf(*this, canvas->GetCanvasItems(false));
        // The centre item takes its depth from its owner in UpdateCenterItemPosition, so it gets
        // no number of its own here.
        stack.removeAll(centerItem);
        QList<float> depths;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(stack))
            depths.append(item->GetZ());
        const QMap<float, float> renumbered = stacking::Renumbered(depths, kStackingStep);
        BatchSetPropertiesCommand::Values oldValues;
        BatchSetPropertiesCommand::Values newValues;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(stack)) {
            // The others are looked up by their old depth, so items that shared one still do; this
            // item goes one step above the new depth of the highest neighbour.
            const float z = item.data() == this ? float(double(renumbered.value(*top)) + kStackingStep)
                                                : renumbered.value(item->GetZ());
            oldValues.insert(item->GetUID(), {QStringLiteral("zDepth"), item->GetZ()});
            newValues.insert(item->GetUID(), {QStringLiteral("zDepth"), z});
        }
        command = new BatchSetPropertiesCommand(canvas, oldValues, newValues);
    }
    // The undo history shows it: a step of its own, outside any macro.
    command->setText(tr("Set Z Value"));
    canvas->PushCommand(command);
}

// Works as a toggle: the first double click frames the item, and a second on the same item, while
// the bookmark is still stored, goes back to the earlier view. A double click on another item
// frames that one instead.
void BaseRectItem::DoubleClickFocusLogic()
{
    ItemHost* canvas = GetOwningCanvas();
    if (!m_doubleClickFocus || !canvas)
        return;

    if (canvas->IsTempBookmarkStored() && canvas->GetDoubleClickFramedUid() == m_uid) {
        canvas->RestoreTempBookmark();
        return;
    }
    canvas->FrameItemsAndStoreTempBookmark({canvas->GetItemByUuid(m_uid)});
    canvas->SetDoubleClickFramedUid(m_uid);
}

void BaseRectItem::OnAboutToBeRemoved()
{
    // Detached first, so that it is no longer a child of the item being removed; the strong
    // reference keeps it alive until the canvas has been told.
    const QSharedPointer<BaseRectItem> centerItem = RemoveCenterItem().toStrongRef();
    ItemHost* canvas = GetOwningCanvas();
    if (centerItem && centerItem->scene() && canvas)
        canvas->RemoveItem(centerItem);
}
