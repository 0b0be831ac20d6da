/*
 * Draws line lattices, a honeycomb, dots, rings with spokes, a spiral and a centre mark. The
 * triangular and diamond grids leave the work to DrawParallelLines, while the honeycomb runs its
 * own loops and has to bound its own pitch. All three overshoot the rectangle and are marked
 * Clipped in the table; the other figures are laid out inside it.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

namespace hx::overlay {
namespace {

void RenderTriangularGrid(QPainter& painter, const QRectF& rect)
{
    DrawParallelLines(painter, rect, {0, 60, -60}, MinSide(rect) / 5);
}

void RenderHexagonalGrid(QPainter& painter, const QRectF& rect)
{
    // The loops below advance by multiples of this radius, so it must be above zero and not too
    // small for a long, thin rectangle.
    const double radius = BoundedPitch(rect, MinSide(rect) / 8);
    const double columnPitch = std::numbers::sqrt3 * radius;
    const double rowPitch = 1.5 * radius;
    // Hexagons with a corner at the top interlock when their rows are 1.5 radii apart. In 400 by
    // 320 the radius is 40, so rows are 60 apart and columns about 69. Both loops run past the far
    // edge so that cut hexagons fill it.
    for (int row = 0; row * rowPitch <= rect.height() + radius; ++row) {
        // Odd rows move by half a column to fit between the hexagons above.
        const double indent = row % 2 == 0 ? 0 : columnPitch / 2;
        for (double x = indent; x <= rect.width() + columnPitch; x += columnPitch)
            painter.drawPolygon(RegularPolygon(rect.topLeft() + QPointF(x, row * rowPitch), radius, 6, 30));
    }
}

void RenderRadialCircular(QPainter& painter, const QRectF& rect)
{
    const double radius = MinSide(rect) / 2;
    DrawConcentricCircles(painter, rect.center(), radius, 3);
    // Twelve spokes, 30 degrees apart, that end on the outermost circle.
    for (const QPointF& spokeEnd : RegularPolygon(rect.center(), radius, 12, 0))
        painter.drawLine(rect.center(), spokeEnd);
}

void RenderDotGrid(QPainter& painter, const QRectF& rect)
{
    // Small rectangles keep a visible dot: a shorter side of 100 would give 0.8 and is raised to
    // 1.
    const double radius = std::max(1.0, 0.008 * MinSide(rect));
    // The colour has to be read before the pen is replaced, because the new pen does not carry it
    // over.
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    // Both ends are included, which gives 25 dots with the outer ones centred on the edges.
    for (int column = 0; column <= 4; ++column) {
        for (int row = 0; row <= 4; ++row)
            DrawCircle(painter, UnitToRect(rect, column / 4.0, row / 4.0), radius);
    }
}

void RenderDiamondGrid(QPainter& painter, const QRectF& rect)
{
    DrawParallelLines(painter, rect, {45, -45}, MinSide(rect) / 6);
}

void RenderPolarSpiral(QPainter& painter, const QRectF& rect)
{
    constexpr int kTurns = 4;
    constexpr int kSteps = 240;
    const double radius = 0.48 * MinSide(rect);
    // One ring for each turn, so the spiral meets the next ring after every full turn.
    DrawConcentricCircles(painter, rect.center(), radius, kTurns);
    QPainterPath spiral(rect.center());
    for (int step = 1; step <= kSteps; ++step) {
        // Radius and angle grow together, which keeps the turns evenly spaced. 240 steps over 4
        // turns are 6 degrees each, short enough to look curved.
        const double t = double(step) / kSteps;
        spiral.lineTo(PointOnCircle(rect.center(), radius * t, 360 * kTurns * t));
    }
    painter.drawPath(spiral);
}

void RenderCrossHair(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.16 * MinSide(rect);
    // Two by two cells have just one vertical and one horizontal line between them, crossing at
    // the centre.
    DrawDivisions(painter, rect, 2, 2);
    DrawCircle(painter, rect.center(), radius);
    DrawCircle(painter, rect.center(), 1.6 * radius);
}

constexpr Figure kSpecialtyGrids[] = {
    {"triangular_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Triangular"), RenderTriangularGrid, Figure::Clipped},
    {"hexagonal_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Hexagonal"), RenderHexagonalGrid, Figure::Clipped},
    {"radial_circular", QT_TRANSLATE_NOOP("CompositionOverlays", "Radial / Circular"), RenderRadialCircular},
    {"dot_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Dot"), RenderDotGrid},
    {"diamond_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Diamond / Rhombus"), RenderDiamondGrid, Figure::Clipped},
    {"polar_spiral", QT_TRANSLATE_NOOP("CompositionOverlays", "Polar / Spiral"), RenderPolarSpiral},
    {"cross_hair", QT_TRANSLATE_NOOP("CompositionOverlays", "Cross-Hair"), RenderCrossHair},
};

} // namespace

FigureList SpecialtyGrids()
{
    return kSpecialtyGrids;
}

} // namespace hx::overlay
