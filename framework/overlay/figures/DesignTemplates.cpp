/*
 * Draws layout templates for panels, logos, icons, screens and print. Most are nested frames whose
 * insets are fractions of the rect, so margins grow with the target; logos and icons first fit a
 * square into it, so that their shapes do not stretch. Two small helpers cover these cases, and
 * the table at the end lists the figures.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

#include <cmath>
#include <initializer_list>

namespace hx::overlay {
namespace {

void DrawInsetFrames(QPainter& painter, const QRectF& rect, std::initializer_list<double> insets)
{
    // The same fraction on both axes keeps the rect's proportions, so the margins differ in length
    // unless the rect is square. An inset of 0 draws the rect's own edge.
    for (const double inset : insets)
        painter.drawRect(Inset(rect, inset, inset));
}

QRectF InsetSquare(const QRectF& rect, double inset)
{
    // Fitting comes first, so that the inset is a fraction of the square's side and equal
    // fractions leave it square.
    return Inset(FittedRect(rect, 1), inset, inset);
}

void RenderComicPanel(QPainter& painter, const QRectF& rect)
{
    DrawCells(painter, rect, 3, 3, 0.04, 0.02);
}

void RenderStoryboardFrame(QPainter& painter, const QRectF& rect)
{
    // The right, top and bottom edges at 0.97, 0.04 and 0.96 match the frame's insets of 0.03 and
    // 0.04, so the frame closes the notes on three sides and only the left edge is drawn below.
    // Change both sets of numbers together.
    const QRectF notes = UnitRect(rect, 0.72, 0.04, 0.97, 0.96);
    painter.drawRect(Inset(rect, 0.03, 0.04));
    DrawVerticals(painter, notes, {0});
    DrawDivisions(painter, notes, 1, 4);
}

void RenderLogoConstruction(QPainter& painter, const QRectF& rect)
{
    const QRectF square = InsetSquare(rect, 0.08);
    DrawConcentricCircles(painter, rect.center(), 0.45 * MinSide(rect), 4);
    painter.drawRect(square);
    DrawDiagonals(painter, square);
}

void RenderIconGrid(QPainter& painter, const QRectF& rect)
{
    const QRectF square = InsetSquare(rect, 0.06);
    painter.drawRect(square);
    painter.drawEllipse(square);
    // The portrait and the landscape keyline.
    painter.drawRect(Inset(square, 0.35, 0.1));
    painter.drawRect(Inset(square, 0.1, 0.35));
}

void RenderMobileAppLayout(QPainter& painter, const QRectF& rect)
{
    const QRectF betweenBars = Inset(rect, 0, 0.06);
    painter.drawRect(rect);
    DrawHorizontals(painter, betweenBars, {0, 1});
    // Measured on the area between the bars, so the side margins stop at the bars.
    DrawVerticals(painter, betweenBars, {0.05, 0.95});
}

void RenderPosterEditorial(QPainter& painter, const QRectF& rect)
{
    constexpr double kMargin = 0.05;
    constexpr double kCropMark = 0.03;
    DrawInsetFrames(painter, rect, {0, kMargin});
    for (const QPointF& corner : Corners(Inset(rect, kMargin, kMargin))) {
        // Only the signs of this vector count; they turn the marks away from the centre. In a 1000
        // by 800 rect the marks at the top left corner run 30 to the left and 24 up. The crop mark
        // is shorter than the margin, which keeps it inside the rect.
        const QPointF outward = corner - rect.center();
        painter.drawLine(corner, corner + QPointF(std::copysign(kCropMark * rect.width(), outward.x()), 0));
        painter.drawLine(corner, corner + QPointF(0, std::copysign(kCropMark * rect.height(), outward.y())));
    }
    // The inset follows the direction of the lines, so they stop at the margin while their spacing
    // is still measured over the full side.
    DrawDivisions(painter, Inset(rect, 0, kMargin), 3, 1);
    DrawDivisions(painter, Inset(rect, kMargin, 0), 1, 4);
}

void RenderSocialMediaSafe(QPainter& painter, const QRectF& rect)
{
    DrawInsetFrames(painter, rect, {0, 0.07, 0.2});
}

void RenderSafeArea(QPainter& painter, const QRectF& rect)
{
    DrawInsetFrames(painter, rect, {0, 0.05, 0.1});
}

void RenderFrameInFrame(QPainter& painter, const QRectF& rect)
{
    DrawInsetFrames(painter, rect, {0.1});
}

constexpr Figure kDesignTemplates[] = {
    {"comic_panel", QT_TRANSLATE_NOOP("CompositionOverlays", "Comic Panel"), RenderComicPanel},
    {"storyboard_frame", QT_TRANSLATE_NOOP("CompositionOverlays", "Storyboard Frame"), RenderStoryboardFrame},
    {"logo_construction", QT_TRANSLATE_NOOP("CompositionOverlays", "Logo Construction"), RenderLogoConstruction},
    {"icon_grid", QT_TRANSLATE_NOOP("CompositionOverlays", "Icon Grid"), RenderIconGrid},
    {"mobile_app_layout", QT_TRANSLATE_NOOP("CompositionOverlays", "Mobile App Layout"), RenderMobileAppLayout},
    {"poster_editorial", QT_TRANSLATE_NOOP("CompositionOverlays", "Poster & Editorial"), RenderPosterEditorial},
    {"social_media_safe", QT_TRANSLATE_NOOP("CompositionOverlays", "Social Media Safe"), RenderSocialMediaSafe},
    {"safe_area", QT_TRANSLATE_NOOP("CompositionOverlays", "Safe Area"), RenderSafeArea},
    {"frame_in_frame", QT_TRANSLATE_NOOP("CompositionOverlays", "Frame in Frame"), RenderFrameInFrame},
};

} // namespace

FigureList DesignTemplates()
{
    return kDesignTemplates;
}

} // namespace hx::overlay
