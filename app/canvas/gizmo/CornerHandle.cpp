/*
 * Places and paints a handle at a corner of the gizmo. The corner becomes a pair of edges, from
 * which UpdatePosition() works out the place anew for the current rectangle and zoom.
 */
#include "app/canvas/gizmo/CornerHandle.h"

#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/gizmo/GizmoMath.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr qreal kCornerHandleRadiusPx = 2;

Qt::Edges EdgesAt(Qt::Corner corner)
{
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    return (top ? Qt::TopEdge : Qt::BottomEdge) | (left ? Qt::LeftEdge : Qt::RightEdge);
}

} // namespace

CornerHandle::CornerHandle(Qt::Corner corner, Gizmo* gizmo, int sizePx, GizmoMode mode, qreal offsetPx)
    : BaseGizmoHandle(mode, EdgesAt(corner), sizePx, gizmo)
    , m_offsetPx(offsetPx)
{
    setFlag(ItemIgnoresTransformations);
    // The origin is the point that stays put when the view scales, so a 10 px handle runs from -5
    // to 5 around it.
    setRect(rect().translated(-rect().center()));
}

void CornerHandle::UpdatePosition()
{
    // The diagonal (-1, -1) over √2 has length 1, so the offset is a true distance.
    const QPointF outwards = gizmomath::PointOn({-1, -1, 2, 2}, GetEdges()) / std::numbers::sqrt2;
    setPos(gizmomath::PointOn(GetGizmo()->rect(), GetEdges()) + outwards * ToSceneUnits(m_offsetPx));
}

void CornerHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (!GetGizmo()->IsOnScreen() || GetMode() != GizmoMode::Scale || !GetGizmo()->ShouldDraw())
        return;
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRoundedRect(boundingRect(), kCornerHandleRadiusPx, kCornerHandleRadiusPx);
}
