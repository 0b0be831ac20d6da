/*
 * Computes an arrow from the two ends of a drag and strokes it. ComputeArrow finds the corners and
 * BuildArrowPath joins them into one path, which serves the preview and the final drawing alike.
 */
#include "framework/paint/tools/shapes/ArrowTool.h"

#include "framework/paint/document/PaintCanvas.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>

namespace hx::paint {

namespace {

constexpr double kHeadShareOfLength = 0.2;
constexpr double kShortestHeadPx = 6.0;
constexpr double kLongestHeadPx = 60.0;
constexpr double kHeadWidthPerLength = 0.9;
constexpr double kShortestArrowPx = 0.0001;

struct ArrowGeometry {
    QPointF base;
    QPointF tip;
    QPointF left;
    QPointF right;
};

double ArrowHeadLength(double arrowLength)
{
    // A fifth of the arrow within limits: a length of 100 gives a head of 20, 10 gives 6 and 500
    // gives 60.
    return std::clamp(kHeadShareOfLength * arrowLength, kShortestHeadPx, kLongestHeadPx);
}

ArrowGeometry ComputeArrow(const QPointF& start, const QPointF& end)
{
    const double length = QLineF(start, end).length();
    // Avoids dividing by zero below. All corners fall on the end, so the head shrinks to a point.
    if (length <= kShortestArrowPx)
        return {end, end, end, end};
    const double head = ArrowHeadLength(length);
    const QPointF along = (end - start) / length;
    // The direction turned by a right angle. A head of 20 reaches 9 to each side of the shaft.
    const QPointF halfWidth = QPointF(-along.y(), along.x()) * (head * kHeadWidthPerLength / 2);
    // Keeps the base from passing behind the start: an arrow of length 4 has a head of 6, so its
    // base lies on the start.
    const QPointF base = end - along * std::min(head, length);
    return {base, end, base + halfWidth, base - halfWidth};
}

/// The shaft as one stroke and the head as a closed outline.
QPainterPath BuildArrowPath(const QPointF& start, const ArrowGeometry& arrow)
{
    QPainterPath path(start);
    path.lineTo(arrow.base);
    path.addPolygon(QList<QPointF>{arrow.left, arrow.tip, arrow.right, arrow.left});
    return path;
}

} // namespace

ArrowTool::ArrowTool(QObject* parent)
    : ShapeStrokeTool("arrow", "Arrow", parent)
{
}

void ArrowTool::DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end)
{
    // The path of the preview, with the preview's pen: a brush's taper and softness would draw another arrow.
    document->StrokePath(PreviewPathFor(start, end));
}

QPainterPath ArrowTool::PreviewPathFor(const QPointF& start, const QPointF& end) const
{
    return BuildArrowPath(start, ComputeArrow(start, end));
}

} // namespace hx::paint
