#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "framework/settings/UserPreferences.h"

// TODO(gizmo): add ResetGizmo, GetGizmoMode, GetGizmoSceneRect, IsGizmoHandleUnderMouse, IsItemTransformedByGizmo and
// the forwards to the snap manager: GetSnapOffset, GetScaleSnap and GetSnapDistance (in scene units).

void Canvas::UpdateGizmoRect()
{
    m_self->gizmoRefitTimer.stop();
    m_self->ForgetSelectionRects();
    // TODO(gizmo): read-only: reset and hide the gizmo. Otherwise, unless it is hidden and nothing is selected, its
    // rectangle becomes GetSelectionShapeRect(), it is visible when that is not null and ShouldDraw(), and it calls
    // UpdateHandles().
}

void Canvas::ScheduleGizmoRefit()
{
    if (!m_self->gizmoRefitTimer.isActive())
        m_self->gizmoRefitTimer.start();
}

void Canvas::SnapDroppedItemToGrid(BaseRectItem& item) const
{
    const double gridSize = hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::SNAP_GRID_SIZE, 0.0);
    if (gridSize > 0)
        item.SnapTranslationToGrid(gridSize);
}
