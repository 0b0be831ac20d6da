/*
 * Draws rectangles of set proportions, each with its falling diagonal and a perpendicular dropped
 * onto that diagonal, and lists them as one category of figures. The functions named after a ratio
 * pass it to RenderProportionRect, which centres a fitted rectangle first; RenderRootRectangle
 * uses the given rectangle as it is. The table has static storage, so the span returned at the end
 * stays valid.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace hx::overlay {
namespace {

void DrawDiagonalWithReciprocal(QPainter& painter, const QRectF& rect)
{
    painter.drawLine(FallingDiagonal(rect));
    // The line stops at the diagonal. In a 2 by 1 rectangle it runs from (2, 0) to (1.6, 0.8).
    painter.drawLine(Perpendicular(rect.topRight(), FallingDiagonal(rect)));
}

void RenderProportionRect(QPainter& painter, const QRectF& rect, double ratio)
{
    const QRectF fitted = FittedRect(rect, ratio);
    painter.drawRect(fitted);
    DrawDiagonalWithReciprocal(painter, fitted);
}

void RenderRoot2(QPainter& painter, const QRectF& rect)
{
    RenderProportionRect(painter, rect, std::numbers::sqrt2);
}

void RenderRoot3(QPainter& painter, const QRectF& rect)
{
    RenderProportionRect(painter, rect, std::numbers::sqrt3);
}

void RenderRoot4(QPainter& painter, const QRectF& rect)
{
    // The square root of 4, so a 200 by 200 rectangle gets a figure of 200 by 100.
    RenderProportionRect(painter, rect, 2);
}

void RenderRoot5(QPainter& painter, const QRectF& rect)
{
    RenderProportionRect(painter, rect, std::sqrt(5.0));
}

void RenderPhiRectangle(QPainter& painter, const QRectF& rect)
{
    RenderProportionRect(painter, rect, std::numbers::phi);
}

void RenderRectangle15(QPainter& painter, const QRectF& rect)
{
    RenderProportionRect(painter, rect, 1.5);
}

void RenderRootRectangle(QPainter& painter, const QRectF& rect)
{
    // The square sits at the top left: in 300 by 200 it leaves a strip of 100 by 200 at the right,
    // in a portrait rectangle the strip is below.
    painter.drawRect(QRectF(rect.topLeft(), QSizeF(MinSide(rect), MinSide(rect))));
    DrawDiagonalWithReciprocal(painter, rect);
}

constexpr Figure kDynamicSymmetry[] = {
    {"root_2", QT_TRANSLATE_NOOP("CompositionOverlays", "Root 2 Rectangle"), RenderRoot2},
    {"root_3", QT_TRANSLATE_NOOP("CompositionOverlays", "Root 3 Rectangle"), RenderRoot3},
    {"root_4", QT_TRANSLATE_NOOP("CompositionOverlays", "Root 4 Rectangle"), RenderRoot4},
    {"root_5", QT_TRANSLATE_NOOP("CompositionOverlays", "Root 5 Rectangle"), RenderRoot5},
    {"phi_rectangle", QT_TRANSLATE_NOOP("CompositionOverlays", "Phi Rectangle"), RenderPhiRectangle},
    {"rectangle_1_5", QT_TRANSLATE_NOOP("CompositionOverlays", "1.5 Rectangle"), RenderRectangle15},
    {"root_rectangle", QT_TRANSLATE_NOOP("CompositionOverlays", "Root Rectangle"), RenderRootRectangle},
};

} // namespace

FigureList DynamicSymmetry()
{
    return kDynamicSymmetry;
}

} // namespace hx::overlay
