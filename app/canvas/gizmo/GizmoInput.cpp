/*
 * Turns the pointer's position during a drag into new transforms for the dragged items.
 * ReceiveInput() sends a move to the grabbed control point of a line or, by mode, to Translate(),
 * Scale() or Rotate(). Those three work out the whole change since the press and apply it to the
 * scene transforms recorded in m_starts, so Begin() must have run first. A control point instead
 * moves on from where it stands, by the step since the previous pointer position.
 */
#include "app/canvas/gizmo/Gizmo.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/GizmoMath.h"
#include "app/canvas/gizmo/LineControlPointHandle.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"
#include "framework/input/InputManager.h"
#include "framework/math/Math.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/UserPreferences.h"

#include <QCursor>

namespace {

constexpr float kRotationStepDegrees = 15;

} // namespace

void Gizmo::ReceiveInput(const QPointF& current, const QPointF& previous)
{
    // Begin() sets the Translate mode for a control point too, so without this earlier exit the
    // whole line would move along with its point.
    if (m_draggedPoint) {
        DragControlPoint(current - previous);
        return;
    }

    // Read anew at each move: as items are placed from their start, letting go of the key brings
    // them back to the unsnapped place at the next move.
    const bool snap = hx::platform::HeldModifiers().testFlag(hx::input::InputManager::Get()->snapModifier);
    switch (m_mode) {
    case GizmoMode::Translate:
        Translate(current, snap);
        break;
    case GizmoMode::Scale:
        Scale(current, snap);
        break;
    case GizmoMode::Rotate:
        Rotate(current, snap);
        break;
    case GizmoMode::None:
        return;
    }

    Canvas* canvas = GetCanvas();
    // Hidden during the drag, the outline need only be right by the next paint.
    canvas->ScheduleGizmoRefit();
    // The handle is hidden during the drag, and so cannot show its cursor itself.
    if (m_activeHandle)
        canvas->viewport()->setCursor(m_activeHandle->cursor());
    canvas->UpdateConstrainedItems();
    canvas->viewport()->update();
}

void Gizmo::DragControlPoint(const QPointF& travel)
{
    if (travel.isNull())
        return;
    ILineItem* line = m_draggedPoint->GetControlledLine();
    const int index = m_draggedPoint->GetControlPointIndex();
    const QPointF point = line->GetControlPoint(index);
    // The point is read back from the line and already holds the earlier steps, so only the latest
    // step may be added here, not the travel since the press.
    line->SetControlPointUndoable(index, point, point + travel);
    UpdateHandles();
    GetCanvas()->UpdatePropertiesWidgetPosition();
    GetCanvas()->viewport()->update();
}

void Gizmo::Translate(const QPointF& current, bool snap)
{
    const Canvas* canvas = GetCanvas();
    const QPointF travel = current - m_pressPos;
    // The threshold is in screen pixels and the travel in scene units: 8 pixels at a view scale of
    // 2 are 4 units. Once passed, it stays passed until ResetGizmo(), so items can be brought back
    // close to the press.
    if (!m_passedDragThreshold) {
        const QVariant thresholdPx =
            m_preferences->GetSettingValue(Settings::Categories::INPUT, Settings::Input::ITEMS_DRAG_TEAROFF_DISTANCE);
        if (travel.manhattanLength() <= thresholdPx.toDouble() / canvas->ViewScale())
            return;
        m_passedDragThreshold = true;
    }

    // GetSnapOffset() is given no position, so the items go to their unsnapped place before it is
    // asked. The second call replaces the first: a travel of 30 with an offset of 2 ends at 32,
    // not 62.
    TranslateItems(travel);
    const auto snapped = snap ? canvas->GetSnapOffset() : std::nullopt;
    if (snapped && snapped->manhattanLength() < canvas->GetSnapDistance())
        TranslateItems(travel + *snapped);
}

void Gizmo::TranslateItems(const QPointF& offset)
{
    const QTransform translation = QTransform::fromTranslate(offset.x(), offset.y());
    for (BaseRectItem* item : GetTransformedItems()) {
        // The translation stands on the right of the product, so it applies after the item's own
        // transform and moves along the scene's axes, however the item is turned.
        if (!item->IsTranslationLocked())
            PlaceItem(*item, m_starts.value(item).sceneTransform * translation);
    }
}

void Gizmo::PlaceItem(BaseRectItem& item, const QTransform& sceneTransform)
{
    item.SetSceneTransform(sceneTransform);
    // TakeUpUndoneChanges() compares the item with this to tell an undo's change from the drag's
    // own, so a drag must place its items through here.
    m_starts[&item].placed = sceneTransform;
}

bool Gizmo::ScalesUniformly() const
{
    // Several items always keep their proportions; a single one does by default only if its kind
    // asks for it, and the modifier lifts that.
    if (m_items.size() != 1)
        return true;
    return m_items.first()->DefaultUniformScaling() &&
           !hx::platform::HeldModifiers().testFlag(hx::input::InputManager::Get()->freeScaleModifier);
}

void Gizmo::Scale(const QPointF& current, bool snap)
{
    // What has no extent has no scale factor either.
    if (m_startRect.isEmpty())
        return;

    const gizmomath::ScaleDrag drag{m_startRect, GetActiveSnapEdges(), ScalesUniformly()};
    const QRectF dragged = gizmomath::DraggedRect(drag, m_pressPos, current);
    const auto snapped = snap ? GetCanvas()->GetScaleSnap(dragged, drag.edges) : std::nullopt;
    const gizmomath::ScaleFactors factors = gizmomath::Factors(drag, dragged, snapped.value_or(ScaleSnapInfo{}));

    const QTransform even = gizmomath::ScaleAround(m_scaleOrigin, factors.uniform, factors.uniform);
    const QTransform stretch = gizmomath::ScaleAround(m_scaleOrigin, factors.x, factors.y);
    for (BaseRectItem* item : GetTransformedItems()) {
        // Only a single item can stretch, as several make the drag uniform. One that does not
        // allow it takes the even factor instead.
        const bool stretches = !drag.uniform && item->AllowsNonUniformScaling();
        if (!item->IsScalingLocked())
            PlaceItem(*item, m_starts.value(item).sceneTransform * (stretches ? stretch : even));
    }
}

void Gizmo::Rotate(const QPointF& current, bool snap)
{
    const QPointF pivot = m_startRect.center();
    const std::optional<float> swept = gizmomath::SweptDegrees(pivot, m_pressPos, current);
    if (!swept)
        return;

    for (BaseRectItem* item : GetTransformedItems()) {
        if (item->IsRotationLocked())
            continue;
        // A single item snaps its own angle; several turn together by whole steps.
        const StartRecord start = m_starts.value(item);
        // For a single item that starts at 10 degrees, a snapped angle of 30 gives a turn of 20.
        // With several, the base of 0 snaps the turn itself, which keeps their angles to each
        // other.
        const float base = m_items.size() == 1 ? start.angleDegrees : 0;
        const float degrees = snap ? hx::math::AngleSnap(base + *swept, kRotationStepDegrees) - base : *swept;
        PlaceItem(*item, start.sceneTransform * hx::math::RotateAroundPointTr(pivot, degrees));
    }
}

Qt::Edges Gizmo::GetActiveSnapEdges() const
{
    return m_activeHandle && m_activeHandle->GetMode() == GizmoMode::Scale ? m_activeHandle->GetEdges() : Qt::Edges();
}

QPointF Gizmo::GetTransformOriginForActiveHandle() const
{
    // This uses the selection's present rectangle, so Begin() stores the result to hold the origin
    // still while the items change.
    return gizmomath::OppositePoint(GetCanvas()->GetSelectionRect(), GetActiveSnapEdges());
}
