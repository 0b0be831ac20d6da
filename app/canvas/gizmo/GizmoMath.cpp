/*
 * Computes the rectangles, scale factors and angles of a mouse drag from plain values, without
 * touching any item. In a scale, DraggedRect() follows the pointer, the caller may look for a snap
 * to that result, and Factors() turns both into factors, which ScaleAround() makes into a
 * transform. A rotation needs only SweptDegrees().
 */
#include "app/canvas/gizmo/GizmoMath.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace gizmomath {
namespace {

constexpr qreal kMinScaledSize = 10; // Scene units.
constexpr qreal kMinLeverLength = 0.001;

constexpr Qt::Edges kSideEdges = Qt::LeftEdge | Qt::RightEdge;
constexpr Qt::Edges kLevelEdges = Qt::TopEdge | Qt::BottomEdge;

/// What is thinner than the least size to begin with keeps its own, so that the first move does not blow it up.
QSizeF LeastSize(const QRectF& start)
{
    return {std::min(kMinScaledSize, start.width()), std::min(kMinScaledSize, start.height())};
}

// Stops a moving edge short of the opposite one, so the rectangle never flips: with a start from 0
// to 100, a left edge pulled to 130 stays at 90.
QPointF KeepClearOfOppositeEdges(QPointF point, const ScaleDrag& drag)
{
    const QSizeF least = LeastSize(drag.start);
    if (drag.edges.testFlag(Qt::LeftEdge))
        point.setX(std::min(point.x(), drag.start.right() - least.width()));
    if (drag.edges.testFlag(Qt::RightEdge))
        point.setX(std::max(point.x(), drag.start.left() + least.width()));
    if (drag.edges.testFlag(Qt::TopEdge))
        point.setY(std::min(point.y(), drag.start.bottom() - least.height()));
    if (drag.edges.testFlag(Qt::BottomEdge))
        point.setY(std::max(point.y(), drag.start.top() + least.height()));
    return point;
}

QRectF WithEdgesAt(QRectF rect, Qt::Edges edges, const QPointF& point)
{
    if (edges.testFlag(Qt::LeftEdge))
        rect.setLeft(point.x());
    if (edges.testFlag(Qt::RightEdge))
        rect.setRight(point.x());
    if (edges.testFlag(Qt::TopEdge))
        rect.setTop(point.y());
    if (edges.testFlag(Qt::BottomEdge))
        rect.setBottom(point.y());
    return rect;
}

} // namespace

QPointF PointOn(const QRectF& rect, Qt::Edges edges)
{
    const QPointF middle = rect.center();
    const qreal x = edges.testFlag(Qt::LeftEdge)    ? rect.left()
                    : edges.testFlag(Qt::RightEdge) ? rect.right()
                                                    : middle.x();
    const qreal y = edges.testFlag(Qt::TopEdge)      ? rect.top()
                    : edges.testFlag(Qt::BottomEdge) ? rect.bottom()
                                                     : middle.y();
    return {x, y};
}

QPointF OppositePoint(const QRectF& rect, Qt::Edges edges)
{
    // Mirrors the moving point through the centre. In a rectangle of 100 by 50 at the origin, the
    // right edge's middle (100, 25) gives (0, 25).
    return !edges ? rect.topLeft() : 2 * rect.center() - PointOn(rect, edges);
}

QRectF DraggedRect(const ScaleDrag& drag, const QPointF& press, const QPointF& pointer)
{
    const bool changesWidth = drag.edges.testAnyFlags(kSideEdges);
    const bool changesHeight = drag.edges.testAnyFlags(kLevelEdges);
    QPointF target = KeepClearOfOppositeEdges(pointer, drag);
    // Keeps the offset at which an edge was grabbed: pressed at 103 for an edge at 100, a pointer
    // at 123 puts it at 120. The shift comes after the limit and may undercut the least size,
    // which Factors() enforces again.
    if (changesWidth != changesHeight)
        target += PointOn(drag.start, drag.edges) - press;

    const QRectF free = WithEdgesAt(drag.start, drag.edges, target);
    if (!drag.uniform)
        return free;
    // The larger factor wins, and a side that does not move counts as 0. Dragging 100 by 50 to 150
    // by 60 gives 1.5 and 1.2, so the result is 150 by 75.
    const qreal factor = std::max(changesWidth ? free.width() / drag.start.width() : 0,
                                  changesHeight ? free.height() / drag.start.height() : 0);
    return ScaleAround(OppositePoint(drag.start, drag.edges), factor, factor).mapRect(drag.start);
}

ScaleFactors Factors(const ScaleDrag& drag, QRectF dragged, const ScaleSnapInfo& snap)
{
    if (snap.snap_right)
        dragged.setRight(snap.right);
    if (snap.snap_left)
        dragged.setLeft(snap.left);
    if (snap.snap_top)
        dragged.setTop(snap.top);
    if (snap.snap_bottom)
        dragged.setBottom(snap.bottom);

    const QSizeF least = LeastSize(drag.start);
    const qreal x = std::max(dragged.width(), least.width()) / drag.start.width();
    const qreal y = std::max(dragged.height(), least.height()) / drag.start.height();
    if (!drag.uniform || (!snap.SnapsX() && !snap.SnapsY()))
        return {x, y, std::min(x, y)};
    // One factor can honour only one axis if both snap, so the axis scaled further from 1 decides,
    // and x on a tie: 1.5 and 1.3 give 1.5.
    const bool followsX = snap.SnapsX() && (!snap.SnapsY() || std::abs(x - 1) >= std::abs(y - 1));
    return {x, y, followsX ? x : y};
}

QTransform ScaleAround(const QPointF& origin, qreal x, qreal y)
{
    // Qt applies the last of these calls first: with origin 10 and factor 2, a point at 15 goes to
    // 5, then 10, then 20.
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(x, y).translate(-origin.x(), -origin.y());
}

std::optional<float> SweptDegrees(const QPointF& pivot, const QPointF& from, const QPointF& to)
{
    const QPointF a = from - pivot;
    const QPointF b = to - pivot;
    if (std::hypot(a.x(), a.y()) <= kMinLeverLength || std::hypot(b.x(), b.y()) <= kMinLeverLength)
        return std::nullopt;
    // The result lies between -180 and 180, so a sweep of 190 comes out as -170, the same turn
    // from the start. As y points down, going from (1, 0) to (0, 1) is a positive 90.
    return float(qRadiansToDegrees(std::atan2(a.x() * b.y() - a.y() * b.x(), QPointF::dotProduct(a, b))));
}

} // namespace gizmomath
