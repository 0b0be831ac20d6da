#include "app/canvas/gizmo/BaseGizmoHandle.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "framework/input/InputManager.h"

#include <QGraphicsSceneMouseEvent>

namespace {

/// Below this on screen, the handles would cover the whole of the selection, which could then never be moved.
constexpr qreal kMinGrabbableSelectionPx = 30;

} // namespace

BaseGizmoHandle::BaseGizmoHandle(GizmoMode mode, Qt::Edges edges, int sizePx, Gizmo* gizmo)
    : QGraphicsRectItem(0, 0, sizePx, sizePx)
    , m_mode(mode)
    , m_edges(edges)
    , m_gizmo(gizmo)
{
    SetColor(Qt::blue);
}

void BaseGizmoHandle::SetColor(const QColor& color)
{
    setBrush(color);
}

void BaseGizmoHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (LeavesPressToSelection(event->scenePos())) {
        event->ignore();
        return;
    }
    // The event stays accepted, or the scene would select what lies under the handle. The second press of a double
    // click comes here too, but the canvas begins no drag for it.
    if (event->type() == QEvent::GraphicsSceneMousePress &&
        event->button() == hx::input::InputManager::Get()->selectButton)
        OnPressed();
}

bool BaseGizmoHandle::LeavesPressToSelection(const QPointF& scenePos) const
{
    const QRectF frame = m_gizmo->rect();
    const qreal least = ToSceneUnits(kMinGrabbableSelectionPx);
    return m_edges && (frame.width() < least || frame.height() < least) && frame.contains(scenePos);
}

void BaseGizmoHandle::OnPressed()
{
    m_gizmo->SetActiveHandle(this);
}

qreal BaseGizmoHandle::ToSceneUnits(qreal pixels) const
{
    // Not through the gizmo, which the scene may have deleted first.
    const Canvas* canvas = Canvas::FromItem(this);
    return canvas ? pixels / canvas->ViewScale() : pixels;
}
