#include "app/canvas/gizmo/BaseGizmoHandle.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "framework/input/InputManager.h"

#include <QGraphicsSceneMouseEvent>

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
    // The event stays accepted, or the scene would select what lies under the handle. The second press of a double
    // click comes here too, but the canvas begins no drag for it.
    if (event->type() == QEvent::GraphicsSceneMousePress &&
        event->button() == hx::input::InputManager::Get()->selectButton)
        OnPressed();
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
