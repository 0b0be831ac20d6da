#pragma once

class QColor;
class QPainter;
class QPointF;
class QStyleOptionGraphicsItem;

/// The dot that marks a draggable point, on a hovered line and on the gizmo's handles: half of `size` across, inside
/// a halo of `size` while `option` says hovered, active or selected.
void DrawControlPointMarker(QPainter* painter, const QStyleOptionGraphicsItem& option, const QPointF& center,
                            const QColor& color, double size);
