#pragma once

#include "app/canvas/gizmo/ScaleSnapInfo.h"

#include <QRectF>
#include <QTransform>

#include <optional>

/// The geometry of scaling and rotating by the mouse, all in scene coordinates.
namespace gizmomath {

struct ScaleDrag {
    QRectF start;    ///< Must not be empty.
    Qt::Edges edges; ///< Those that move: two for a corner, one for an edge strip.
    bool uniform = true;
};

struct ScaleFactors {
    qreal x = 1;
    qreal y = 1;
    qreal uniform = 1; ///< For what keeps its proportions.
};

/// The corner that two edges share, or the middle of one edge.
QPointF PointOn(const QRectF& rect, Qt::Edges edges);
/// The point that stays put while `edges` move; the top left corner for none.
QPointF OppositePoint(const QRectF& rect, Qt::Edges edges);

/// A corner goes to the pointer; an edge moves by the pointer's travel since the press.
QRectF DraggedRect(const ScaleDrag& drag, const QPointF& press, const QPointF& pointer);
/// What takes the start rectangle to `dragged`, once that is snapped and no smaller than the least size.
ScaleFactors Factors(const ScaleDrag& drag, QRectF dragged, const ScaleSnapInfo& snap);
QTransform ScaleAround(const QPointF& origin, qreal x, qreal y);

/// Clockwise on screen. Nothing when either point is on the pivot.
std::optional<float> SweptDegrees(const QPointF& pivot, const QPointF& from, const QPointF& to);

} // namespace gizmomath
