#pragma once

#include "app/canvas/gizmo/BaseGizmoHandle.h"
#include "app/items/ItemType.h"

/// The square on a corner of the gizmo that scales, or the unseen zone beyond it that rotates.
class CornerHandle : public BaseGizmoHandle
{
public:
    enum { Type = itemtype::kCornerHandle };

    /// `offsetPx` moves its centre outwards from the corner, along the diagonal.
    CornerHandle(Qt::Corner corner, Gizmo* gizmo, int sizePx, GizmoMode mode, qreal offsetPx);

    int type() const override { return Type; }
    void UpdatePosition() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    qreal m_offsetPx;
};
