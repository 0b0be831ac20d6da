/*
 * Draws page layouts as cells, dividing lines or fixed blocks, all in fractions of the rectangle.
 * Each function only supplies numbers to a shared helper, and the table at the end lists them for
 * TypographyGrids. Steps and margins therefore scale with the rectangle and are not fixed lengths.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

namespace hx::overlay {
namespace {

void RenderColumnGrid(QPainter& painter, const QRectF& rect)
{
    // One row has no gutter, so each column is 1 - 2 * 0.06 = 0.88 of the height.
    DrawCells(painter, rect, 4, 1, 0.06, 0.02);
}

void RenderModularGrid(QPainter& painter, const QRectF& rect)
{
    // Each module is 0.21375 of the width and 0.1375 of the height.
    DrawCells(painter, rect, 4, 6, 0.05, 0.015);
}

void RenderBaselineGrid(QPainter& painter, const QRectF& rect)
{
    // A single column adds no verticals, which leaves seven horizontal lines.
    DrawDivisions(painter, rect, 1, 8);
}

void RenderManuscriptGrid(QPainter& painter, const QRectF& rect)
{
    painter.drawRect(Inset(rect, 0.06, 0.08));
}

void RenderHierarchicalGrid(QPainter& painter, const QRectF& rect)
{
    // The blocks share outer margins of 0.04 and 0.06 and are 0.04 apart, so moving one edge means
    // moving its neighbour's.
    painter.drawRect(UnitRect(rect, 0.04, 0.06, 0.62, 0.5));
    painter.drawRect(UnitRect(rect, 0.66, 0.06, 0.96, 0.5));
    painter.drawRect(UnitRect(rect, 0.04, 0.54, 0.96, 0.94));
}

void RenderSpacing8pt(QPainter& painter, const QRectF& rect)
{
    // Fifteen lines, each a sixteenth of the height apart.
    DrawDivisions(painter, rect, 1, 16);
}

void RenderTwelveColumn(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 12, 1);
}

constexpr Figure kTypographyGrids[] = {
    {"column_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Column Grid"), RenderColumnGrid},
    {"modular_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Modular Grid"), RenderModularGrid},
    {"baseline_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Baseline Grid"), RenderBaselineGrid},
    {"manuscript_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Manuscript Grid"), RenderManuscriptGrid},
    {"hierarchical_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Hierarchical Grid"), RenderHierarchicalGrid},
    {"spacing_8pt", QT_TRANSLATE_NOOP("CompositionOverlays", "8pt & 4pt Spacing"), RenderSpacing8pt},
    {"twelve_column", QT_TRANSLATE_NOOP("CompositionOverlays", "12-Column Web Grid"), RenderTwelveColumn},
};

} // namespace

FigureList TypographyGrids()
{
    return kTypographyGrids;
}

} // namespace hx::overlay
