/*
 * Draws horizons with lines to vanishing points, families of parallel lines for the axonometric
 * grids, and a net of bowed curves. The vanishing-point figures join the corners of the rectangle
 * to points given as fractions, which may lie outside it. The axonometric grids differ only in the
 * angles they hand to DrawParallelLines. The table at the end ties each function to its id, name
 * and clipping.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

namespace hx::overlay {
namespace {

// A fraction of the height from the top: in a rectangle 1000 high the horizon is at 420, a little
// above the middle.
constexpr double kEyeLevel = 0.42;

/// A horizon at `v` and lines from the corners to two vanishing points on it, `beyond` widths outside the sides.
void DrawTwoVanishingPoints(QPainter& painter, const QRectF& rect, double v, double beyond)
{
    DrawHorizontals(painter, rect, {v});
    for (const QPointF& corner : Corners(rect)) {
        // With `beyond` at 0.35 the two points are at u = -0.35 and u = 1.35, so these lines run
        // past the sides.
        painter.drawLine(corner, UnitToRect(rect, -beyond, v));
        painter.drawLine(corner, UnitToRect(rect, 1 + beyond, v));
    }
}

void RenderPerspectiveOnePoint(QPainter& painter, const QRectF& rect)
{
    const QPointF vanishingPoint = UnitToRect(rect, 0.5, kEyeLevel);
    DrawHorizontals(painter, rect, {kEyeLevel});
    for (const QPointF& corner : Corners(rect))
        painter.drawLine(corner, vanishingPoint);
    painter.drawLine(UnitToRect(rect, 0, kEyeLevel), vanishingPoint);
    painter.drawLine(UnitToRect(rect, 1, kEyeLevel), vanishingPoint);
}

void RenderPerspectiveTwoPoint(QPainter& painter, const QRectF& rect)
{
    DrawTwoVanishingPoints(painter, rect, kEyeLevel, 0.35);
}

void RenderPerspectiveThreePoint(QPainter& painter, const QRectF& rect)
{
    DrawTwoVanishingPoints(painter, rect, 0.72, 0.4);
    // This point is 0.9 heights below the bottom edge, and only the two bottom corners are joined
    // to it.
    const QPointF nadir = UnitToRect(rect, 0.5, 1.9);
    painter.drawLine(rect.bottomLeft(), nadir);
    painter.drawLine(rect.bottomRight(), nadir);
}

void RenderIsometric(QPainter& painter, const QRectF& rect)
{
    // The 30 and -30 degree families mirror each other and 90 gives the verticals. A sixth of the
    // shorter side keeps the spacing the same in both orientations.
    DrawParallelLines(painter, rect, {30, -30, 90}, MinSide(rect) / 6);
}

void RenderDimetric(QPainter& painter, const QRectF& rect)
{
    // The angle whose tangent is one half: the lines move two units across for each unit up or
    // down.
    constexpr double kTwoToOneDegrees = 26.565;
    DrawParallelLines(painter, rect, {kTwoToOneDegrees, -kTwoToOneDegrees, 90}, MinSide(rect) / 6);
}

void RenderTrimetric(QPainter& painter, const QRectF& rect)
{
    DrawParallelLines(painter, rect, {15, 45, 90}, MinSide(rect) / 6);
}

void RenderPerspectiveFivePoint(QPainter& painter, const QRectF& rect)
{
    constexpr double kBow = 0.18;
    const auto drawCurve = [&painter](const QLineF& chord, const QPointF& control) {
        QPainterPath curve(chord.p1());
        curve.quadTo(control, chord.p2());
        painter.drawPath(curve);
    };
    for (const double t : {0.2, 0.4, 0.6, 0.8}) {
        // Curves bend away from the middle, towards the nearer edge. A quadratic curve goes only
        // halfway to its control point: for t = 0.2 the control is at 0.02 and the curve peaks at
        // 0.11.
        const double bowed = t < 0.5 ? t - kBow : t + kBow;
        drawCurve(UnitLine(rect, 0, t, 1, t), UnitToRect(rect, 0.5, bowed));
        drawCurve(UnitLine(rect, t, 0, t, 1), UnitToRect(rect, bowed, 0.5));
    }
}

// The three figures built on DrawParallelLines are marked Clipped because their lines overshoot
// the rectangle; a new row that uses it needs the same.
constexpr Figure kPerspectiveGuides[] = {
    {"perspective_one_point", QT_TRANSLATE_NOOP("CompositionOverlays", "1-Point Perspective"),
     RenderPerspectiveOnePoint},
    {"perspective_two_point", QT_TRANSLATE_NOOP("CompositionOverlays", "2-Point Perspective"),
     RenderPerspectiveTwoPoint},
    {"perspective_three_point", QT_TRANSLATE_NOOP("CompositionOverlays", "3-Point Perspective"),
     RenderPerspectiveThreePoint},
    {"isometric", QT_TRANSLATE_NOOP("CompositionOverlays", "Isometric"), RenderIsometric, Figure::Clipped},
    {"dimetric", QT_TRANSLATE_NOOP("CompositionOverlays", "Dimetric"), RenderDimetric, Figure::Clipped},
    {"trimetric", QT_TRANSLATE_NOOP("CompositionOverlays", "Trimetric"), RenderTrimetric, Figure::Clipped},
    {"perspective_five_point", QT_TRANSLATE_NOOP("CompositionOverlays", "5-Point / Fisheye"),
     RenderPerspectiveFivePoint},
};

} // namespace

FigureList PerspectiveGuides()
{
    return kPerspectiveGuides;
}

} // namespace hx::overlay
