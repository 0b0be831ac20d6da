#pragma once

#include "app/canvas/gizmo/GizmoMode.h"

#include <QGraphicsRectItem>

class Gizmo;

/// A place on the gizmo to take hold of. Handles keep their size on screen. They only take the press: the moves and
/// the release reach the gizmo through the canvas.
class BaseGizmoHandle : public QGraphicsRectItem
{
public:
    /// Follows the gizmo's rectangle and the zoom.
    virtual void UpdatePosition() = 0;

    GizmoMode GetMode() const { return m_mode; }
    /// The edges of the gizmo on which the handle lies.
    Qt::Edges GetEdges() const { return m_edges; }
    void SetColor(const QColor& color);

protected:
    BaseGizmoHandle(GizmoMode mode, Qt::Edges edges, int sizePx, Gizmo* gizmo);

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    /// Inside a selection that is small on screen, a press moves it, whichever handle covers the place.
    bool LeavesPressToSelection(const QPointF& scenePos) const;
    /// The primary button has gone down on the handle.
    virtual void OnPressed();

    Gizmo* GetGizmo() const { return m_gizmo; }
    qreal ToSceneUnits(qreal pixels) const;

private:
    GizmoMode m_mode;
    Qt::Edges m_edges;
    Gizmo* m_gizmo;
};
