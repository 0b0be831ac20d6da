#pragma once

#include "app/canvas/gizmo/BaseGizmoHandle.h"
#include "app/items/ItemType.h"

/// An unseen strip along one edge of the gizmo, which moves that edge. Only its cursor gives it away.
class OneAxisResizeHandle : public BaseGizmoHandle
{
public:
    enum { Type = itemtype::kOneAxisResizeHandle };

    /// The strip stops `insetPx` short of each corner.
    OneAxisResizeHandle(Qt::Edge edge, Gizmo* gizmo, int thicknessPx, qreal insetPx);

    int type() const override { return Type; }
    void UpdatePosition() override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    bool IsUpright() const { return GetEdges().testAnyFlags(Qt::LeftEdge | Qt::RightEdge); }

    int m_thicknessPx;
    qreal m_insetPx;
};
