/*
 * Turns fractions of a rectangle, angles and counts into the points, lines, paths and strokes that
 * the figures are built from. The functions keep no state between calls: the geometry ones return
 * values, and the Draw ones stroke with whatever pen and brush the painter holds. Most of the
 * drawing goes through UnitToRect, so it stretches with the rectangle, while circles take a plain
 * radius and stay round. Repeating patterns should take their pitch from BoundedPitch, which keeps
 * their loops finite.
 */
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::overlay {
namespace {

/// One square of the golden spiral, with the corners between which its arc turns.
struct SpiralSquare {
    QRectF rect;
    QPointF arcCenter;
    QPointF arcStart;
};

/// The square laid against `bounds`: below, right, above and left in turn.
SpiralSquare NextSpiralSquare(const QRectF& bounds, int turn)
{
    // The new square takes its side from the edge it is laid against, so the bounds grow by
    // Fibonacci steps: 2 by 1, then 2 by 3, 5 by 3, 5 by 8 and 13 by 8.
    const QSizeF wide(bounds.width(), bounds.width());
    const QSizeF tall(bounds.height(), bounds.height());
    switch (turn % 4) {
    case 0:
        // Each arc must start where the one before it ended. From bounds of 2 by 1 this arc runs
        // from (0, 1) to (2, 3), which is the bottom right of the grown bounds and so the start of
        // the next case.
        return {{bounds.bottomLeft(), wide}, bounds.bottomRight(), bounds.bottomLeft()};
    case 1:
        return {{bounds.topRight(), tall}, bounds.topRight(), bounds.bottomRight()};
    case 2:
        return {{bounds.topLeft() - QPointF(0, wide.height()), wide}, bounds.topLeft(), bounds.topRight()};
    default:
        return {{bounds.topLeft() - QPointF(tall.width(), 0), tall}, bounds.bottomLeft(), bounds.topLeft()};
    }
}

} // namespace

// Fractions outside 0 to 1 are allowed and give points outside the rectangle; the vanishing points
// rely on this.
QPointF UnitToRect(const QRectF& rect, double u, double v)
{
    return {rect.left() + u * rect.width(), rect.top() + v * rect.height()};
}

QLineF UnitLine(const QRectF& rect, double ua, double va, double ub, double vb)
{
    return {UnitToRect(rect, ua, va), UnitToRect(rect, ub, vb)};
}

QRectF UnitRect(const QRectF& rect, double left, double top, double right, double bottom)
{
    return {UnitToRect(rect, left, top), UnitToRect(rect, right, bottom)};
}

QRectF Inset(const QRectF& rect, double u, double v)
{
    return UnitRect(rect, u, v, 1 - u, 1 - v);
}

double MinSide(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

QRectF FittedRect(const QRectF& rect, double ratio)
{
    // A ratio of 2 in a 300 by 300 rectangle gives 300 by 150, first at the origin and then
    // centred, with 75 left above and below.
    QRectF fitted(QPointF(), QSizeF(ratio, 1).scaled(rect.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect.center());
    return fitted;
}

std::array<QPointF, 4> Corners(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

QLineF FallingDiagonal(const QRectF& rect)
{
    return {rect.topLeft(), rect.bottomRight()};
}

QLineF RisingDiagonal(const QRectF& rect)
{
    return {rect.topRight(), rect.bottomLeft()};
}

QPointF ProjectPointOntoLine(const QPointF& point, const QLineF& line)
{
    const QPointF direction = line.p2() - line.p1();
    const double lengthSquared = QPointF::dotProduct(direction, direction);
    // A line of no length has no direction, and the division below would be by zero.
    if (lengthSquared <= 0)
        return line.p1();
    // The factor is not limited to 0 to 1, so the foot can lie beyond either end of the line.
    return line.pointAt(QPointF::dotProduct(point - line.p1(), direction) / lengthSquared);
}

QLineF Perpendicular(const QPointF& point, const QLineF& line)
{
    return {point, ProjectPointOntoLine(point, line)};
}

QPointF PointOnCircle(const QPointF& center, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return center + radius * QPointF(std::cos(radians), std::sin(radians));
}

QPolygonF RegularPolygon(const QPointF& center, double radius, int corners, double firstDegrees)
{
    QPolygonF polygon;
    // Four corners from 45 degrees lie at 45, 135, 225 and 315. The first corner is not repeated
    // at the end, and a count of zero gives an empty polygon.
    for (int i = 0; i < corners; ++i)
        polygon.append(PointOnCircle(center, radius, firstDegrees + 360.0 * i / corners));
    return polygon;
}

QList<QPointF> HexLattice(const QPointF& center, double spacing, int rings)
{
    QList<QPointF> points;
    for (int i = -rings; i <= rings; ++i) {
        for (int j = -rings; j <= rings; ++j) {
            // Without this test the points would fill a slanted parallelogram; it cuts off two
            // corners to leave a hexagon. One ring keeps 7 of 9 points, two rings keep 19 of 25.
            // Each row j is shifted by half a spacing, so neighbours are one spacing apart in all
            // six directions.
            if (std::abs(i + j) <= rings)
                points.append(center + spacing * QPointF(i + j / 2.0, std::numbers::sqrt3 / 2 * j));
        }
    }
    return points;
}

QPainterPath BuildGoldenSpiralPath(const QRectF& rect, int squareCount)
{
    constexpr int kSeedSquares = 2; // side by side, and without an arc
    QRectF bounds(0, 0, kSeedSquares, 1);
    QPainterPath path;
    // With two squares or fewer there is no arc, and the path comes back empty.
    for (int turn = 0; turn < squareCount - kSeedSquares; ++turn) {
        const SpiralSquare square = NextSpiralSquare(bounds, turn);
        const QPointF reach(square.rect.width(), square.rect.height());
        if (turn == 0)
            path.moveTo(square.arcStart);
        // Qt counts arc angles anticlockwise from the right, so 180 starts at the left of the
        // centre. The start has to match the current end of the path, or arcTo would add a
        // straight line to reach it.
        path.arcTo(QRectF(square.arcCenter - reach, square.arcCenter + reach), (180 + 90 * turn) % 360, 90);
        // This must follow the arc, since the next square is laid against the enlarged bounds.
        bounds |= square.rect;
    }

    // QTransform applies the last call first: the path is moved to the origin, then scaled, then
    // moved to the rectangle.
    QTransform toRect;
    toRect.translate(rect.left(), rect.top());
    toRect.scale(rect.width() / bounds.width(), rect.height() / bounds.height());
    toRect.translate(-bounds.left(), -bounds.top());
    return toRect.map(path);
}

// For a rectangle of 10000 by 1 and a pitch of 0.2 the result is 10, which is 10000 / 1000.
double BoundedPitch(const QRectF& rect, double pitch)
{
    // On a rectangle of a few denormal units both candidates can round to zero, and a loop would never advance.
    return std::max(
        {pitch, std::max(rect.width(), rect.height()) / kMaxRepeats, std::numeric_limits<double>::denorm_min()});
}

void DrawVerticals(QPainter& painter, const QRectF& rect, std::initializer_list<double> us)
{
    for (const double u : us)
        painter.drawLine(UnitLine(rect, u, 0, u, 1));
}

void DrawHorizontals(QPainter& painter, const QRectF& rect, std::initializer_list<double> vs)
{
    for (const double v : vs)
        painter.drawLine(UnitLine(rect, 0, v, 1, v));
}

void DrawDivisions(QPainter& painter, const QRectF& rect, int columns, int rows)
{
    // Counting from 1 leaves out the edges: 12 columns give 11 lines, and 1 column gives none.
    for (int column = 1; column < columns; ++column)
        DrawVerticals(painter, rect, {double(column) / columns});
    for (int row = 1; row < rows; ++row)
        DrawHorizontals(painter, rect, {double(row) / rows});
}

void DrawCells(QPainter& painter, const QRectF& rect, int columns, int rows, double margin, double gutter)
{
    // The gutters lie only between cells, one fewer than the columns. Four columns with a margin
    // of 0.06 and a gutter of 0.02 are (1 - 0.12 - 0.06) / 4 = 0.205 wide, and the last one ends
    // at 0.94.
    const double width = (1 - 2 * margin - (columns - 1) * gutter) / columns;
    const double height = (1 - 2 * margin - (rows - 1) * gutter) / rows;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const double u = margin + column * (width + gutter);
            const double v = margin + row * (height + gutter);
            painter.drawRect(UnitRect(rect, u, v, u + width, v + height));
        }
    }
}

void DrawDiagonals(QPainter& painter, const QRectF& rect)
{
    painter.drawLine(FallingDiagonal(rect));
    painter.drawLine(RisingDiagonal(rect));
}

void DrawCircle(QPainter& painter, const QPointF& center, double radius)
{
    painter.drawEllipse(center, radius, radius);
}

void DrawCircles(QPainter& painter, const QList<QPointF>& centers, double radius)
{
    for (const QPointF& center : centers)
        DrawCircle(painter, center, radius);
}

void DrawConcentricCircles(QPainter& painter, const QPointF& center, double radius, int count)
{
    // Starting at 1 avoids a circle of no size: three circles have a third, two thirds and the
    // whole of the radius.
    for (int i = 1; i <= count; ++i)
        DrawCircle(painter, center, radius * i / count);
}

void DrawParallelLines(QPainter& painter, const QRectF& rect, std::initializer_list<double> degrees, double spacing)
{
    // Width plus height is more than half the diagonal, so the lines cover the rectangle at any
    // angle.
    const double reach = rect.width() + rect.height();
    const double pitch = BoundedPitch(rect, spacing);
    // For 300 by 200 and a spacing of 50 the reach is 500, which gives 21 lines from -500 to 500.
    // The bounded pitch holds the count to about 4000 for each angle.
    const int count = qFloor(2 * reach / pitch) + 1;
    for (const double angle : degrees) {
        // Each angle starts again from the caller's transform; otherwise the translations and
        // rotations would add up.
        painter.save();
        painter.translate(rect.center());
        painter.rotate(angle);
        for (int i = 0; i < count; ++i) {
            const double y = -reach + i * pitch;
            painter.drawLine(QLineF(-reach, y, reach, y));
        }
        painter.restore();
    }
}

} // namespace hx::overlay
