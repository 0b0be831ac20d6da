/*
 * Draws guides for faces, figures and the scaling up of pictures. Most are plain fractions of the
 * rect; the two cell figures share one helper that cuts the rect into sixteen parts, and the head
 * is built around a circle, so its radius cannot stretch with the rect.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

namespace hx::overlay {
namespace {

void RenderPortraitFaceGuide(QPainter& painter, const QRectF& rect)
{
    DrawVerticals(painter, rect, {0.5});
    DrawHorizontals(painter, rect, {0.12, 0.42, 0.5, 0.66, 0.8, 0.93});
}

void RenderFigureProportion(QPainter& painter, const QRectF& rect)
{
    DrawDivisions(painter, rect, 2, 8);
}

void RenderMuralScaling(QPainter& painter, const QRectF& rect)
{
    // The quarter lines are stroked twice, so that a translucent pen shows them stronger.
    DrawDivisions(painter, rect, 8, 8);
    DrawDivisions(painter, rect, 4, 4);
}

void RenderLoomisHead(QPainter& painter, const QRectF& rect)
{
    const QPointF cranium = UnitToRect(rect, 0.5, 0.38);
    const QPointF chin = UnitToRect(rect, 0.5, 0.92);
    // Taking the shorter side keeps the circle inside the rect and above the chin. For 200 by 100
    // the centre is (100, 38) and the radius 26, so the circle spans y = 12 to 64 and the chin
    // lies at 92.
    const double radius = 0.26 * MinSide(rect);
    const QLineF brow(cranium - QPointF(radius, 0), cranium + QPointF(radius, 0));
    DrawCircle(painter, cranium, radius);
    painter.drawLine(cranium - QPointF(0, radius), chin);
    painter.drawLine(brow);
    painter.drawLine(brow.p1(), chin);
    painter.drawLine(brow.p2(), chin);
}

QList<QRectF> FourByFourCells(const QRectF& rect)
{
    QList<QRectF> cells;
    for (int column = 0; column < 4; ++column) {
        // The divisor must be 4.0: integer division would turn 0 to 3 into 0 and stack the cells
        // in one corner. For 400 by 200, column 1 and row 2 start at (100, 100) with a size of 100
        // by 50.
        for (int row = 0; row < 4; ++row)
            cells.append(QRectF(UnitToRect(rect, column / 4.0, row / 4.0), rect.size() / 4));
    }
    return cells;
}

void RenderDiagonalCell(QPainter& painter, const QRectF& rect)
{
    for (const QRectF& cell : FourByFourCells(rect)) {
        painter.drawRect(cell);
        // Cells have the rect's proportions, so the diagonals of the four cells from top left to
        // bottom right join into that of the whole rect.
        painter.drawLine(FallingDiagonal(cell));
    }
}

void RenderCrossDiagonal(QPainter& painter, const QRectF& rect)
{
    for (const QRectF& cell : FourByFourCells(rect)) {
        painter.drawRect(cell);
        DrawDiagonals(painter, cell);
    }
}

constexpr Figure kArtistGuides[] = {
    {"portrait_face_guide", QT_TRANSLATE_NOOP("CompositionOverlays", "Portrait Face Guide"), RenderPortraitFaceGuide},
    {"figure_proportion", QT_TRANSLATE_NOOP("CompositionOverlays", "Figure Proportion"), RenderFigureProportion},
    {"mural_scaling", QT_TRANSLATE_NOOP("CompositionOverlays", "Mural Scaling"), RenderMuralScaling},
    {"loomis_head", QT_TRANSLATE_NOOP("CompositionOverlays", "Loomis Head"), RenderLoomisHead},
    {"diagonal_cell", QT_TRANSLATE_NOOP("CompositionOverlays", "Diagonal Cell"), RenderDiagonalCell},
    {"cross_diagonal", QT_TRANSLATE_NOOP("CompositionOverlays", "Cross-Diagonal"), RenderCrossDiagonal},
};

} // namespace

FigureList ArtistGuides()
{
    return kArtistGuides;
}

} // namespace hx::overlay
