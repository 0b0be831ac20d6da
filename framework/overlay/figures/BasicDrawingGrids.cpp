/*
 * Draws plain grids of evenly spaced lines and lists them in one table.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

namespace hx::overlay {
namespace {

void RenderGrid(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 4, 4);
}

void RenderSquareGrid8(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 8, 8);
}

void RenderRectangularGrid(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 5, 3);
}

// The counts are fixed and the cells stretch with the rect, so a 4 by 4 grid over 400 by 200 has
// cells of 100 by 50; they are square only when the rect is.
constexpr Figure kBasicDrawingGrids[] = {
    {"grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Square Grid"), RenderGrid},
    {"square_grid_8", QT_TRANSLATE_NOOP("CompositionOverlays", "Square Grid 8x8"), RenderSquareGrid8},
    {"rectangular_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Rectangular Grid"), RenderRectangularGrid},
};

} // namespace

FigureList BasicDrawingGrids()
{
    return kBasicDrawingGrids;
}

} // namespace hx::overlay
