/*
 * Fits an invisible strip to one edge of the gizmo's frame, measured from the frame as it is when
 * UpdatePosition() runs, so that must run again after each change of the frame.
 */
#include "app/canvas/gizmo/OneAxisResizeHandle.h"

#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/gizmo/GizmoMath.h"
#include "framework/ui/theme/AppCursors.h"

#include <QPen>

OneAxisResizeHandle::OneAxisResizeHandle(Qt::Edge edge, Gizmo* gizmo, int thicknessPx, qreal insetPx)
    : BaseGizmoHandle(GizmoMode::Scale, edge, thicknessPx, gizmo)
    , m_thicknessPx(thicknessPx)
    , m_insetPx(insetPx)
{
    // A pen would widen the strip by scene units, which close up are many pixels.
    setPen(QPen(Qt::NoBrush, 0, Qt::NoPen));
    setCursor(IsUpright() ? hx::ui::GetAppCursors()->sizeHor : hx::ui::GetAppCursors()->sizeVer);
}

void OneAxisResizeHandle::UpdatePosition()
{
    const QRectF frame = GetGizmo()->rect();
    const qreal length = (IsUpright() ? frame.height() : frame.width()) - 2 * ToSceneUnits(m_insetPx);
    // Built lying flat, then transposed for a left or right edge. With insets of 8 scene units a
    // side of 100 gives 84, and a side of 16 or less gives an empty strip instead of a negative
    // size.
    const QSizeF level = length > 0 ? QSizeF(length, ToSceneUnits(m_thicknessPx)) : QSizeF(0, 0);
    QRectF strip({}, IsUpright() ? level.transposed() : level);
    strip.moveCenter(gizmomath::PointOn(frame, GetEdges()));
    setRect(strip);
}
