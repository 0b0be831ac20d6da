/*
 * Draws the classic composition guides: even divisions, golden sections, diagonals and a spiral.
 * Each function strokes with whatever pen the painter already carries, and the table at the end
 * gives each one its id and name.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

namespace hx::overlay {
namespace {

void RenderRuleOfThirds(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 3, 3);
}

void RenderPhiGrid(QPainter& painter, const QRectF& rect)
{
    DrawVerticals(painter, rect, {kGoldenMinor, kGoldenMajor});
    DrawHorizontals(painter, rect, {kGoldenMinor, kGoldenMajor});
}

void RenderGoldenSpiral(QPainter& painter, const QRectF& rect)
{
    // In a golden spiral each square has about 0.618 times the side of the one before, so the
    // tenth is down to about 1.3 % of the first and further ones would hardly show.
    constexpr int kSquares = 10;
    painter.drawPath(BuildGoldenSpiralPath(rect, kSquares));
}

void RenderGoldenTriangles(QPainter& painter, const QRectF& rect)
{
    const QLineF diagonal = FallingDiagonal(rect);
    painter.drawLine(diagonal);
    // These are the two corners that the falling diagonal does not touch. In a 200 by 100 rect at
    // the origin their perpendiculars meet it at (160, 80) and (40, 20); in a square both meet it
    // at the centre and together form the other diagonal.
    painter.drawLine(Perpendicular(rect.topRight(), diagonal));
    painter.drawLine(Perpendicular(rect.bottomLeft(), diagonal));
}

void RenderDiagonalMethod(QPainter& painter, const QRectF& rect)
{
    DrawDiagonals(painter, rect);
}

void RenderCenterCross(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 2, 2);
}

void RenderRuleOfFifths(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 5, 5);
}

void RenderQuadrant(QPainter& painter, const QRectF& rect)
{
    // One figure under the two names by which artists know it.
    RenderCenterCross(painter, rect);
}

// Ids must stay unique even where two entries draw the same figure, because registering an id
// again replaces the earlier descriptor.
constexpr Figure kCompositionGuides[] = {
    {"rule_of_thirds", QT_TRANSLATE_NOOP("CompositionOverlays", "Rule of Thirds"), RenderRuleOfThirds},
    {"phi_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Golden Ratio"), RenderPhiGrid},
    {"golden_spiral", QT_TRANSLATE_NOOP("CompositionOverlays", "Golden Spiral"), RenderGoldenSpiral},
    {"golden_triangles", QT_TRANSLATE_NOOP("CompositionOverlays", "Golden Triangle"), RenderGoldenTriangles},
    {"diagonal_method", QT_TRANSLATE_NOOP("CompositionOverlays", "Diagonal Method"), RenderDiagonalMethod},
    {"center_cross", QT_TRANSLATE_NOOP("CompositionOverlays", "Centre Cross"), RenderCenterCross},
    {"rule_of_fifths", QT_TRANSLATE_NOOP("CompositionOverlays", "Rule of Fifths"), RenderRuleOfFifths},
    {"quadrant", QT_TRANSLATE_NOOP("CompositionOverlays", "Quadrant"), RenderQuadrant},
};

} // namespace

FigureList CompositionGuides()
{
    return kCompositionGuides;
}

} // namespace hx::overlay
