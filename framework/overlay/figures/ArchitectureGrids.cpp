/*
 * Draws three grids from divisions and fractions of the target rect, so that they stretch with it,
 * and hands them out as one table of id, name and drawing function.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

namespace hx::overlay {
namespace {

void RenderStructuralGrid(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 6, 4);
}

void RenderModulor(QPainter& painter, const QRectF& rect)
{
    // The golden sections, measured from both ends: each line is stroked twice.
    for (const double section : {kGoldenMinor, kGoldenMajor}) {
        DrawHorizontals(painter, rect, {section, 1 - section});
        DrawVerticals(painter, rect, {section, 1 - section});
    }
}

void RenderTartanGrid(QPainter& painter, const QRectF& rect)
{
    // The gaps between the verticals are 0.15, 0.2, 0.3, 0.2 and 0.15 of the width, a mirrored
    // pattern; those between the horizontals, 0.2, 0.25, 0.35 and 0.2 of the height, are not
    // mirrored.
    DrawVerticals(painter, rect, {0, 0.15, 0.35, 0.65, 0.85, 1});
    DrawHorizontals(painter, rect, {0, 0.2, 0.45, 0.8, 1});
}

constexpr Figure kArchitectureGrids[] = {
    {"structural_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Structural Grid"), RenderStructuralGrid},
    {"modulor", QT_TRANSLATE_NOOP("CompositionOverlays", "Le Corbusier Modulor"), RenderModulor},
    {"tartan_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Tartan Grid"), RenderTartanGrid},
};

} // namespace

FigureList ArchitectureGrids()
{
    return kArchitectureGrids;
}

} // namespace hx::overlay
