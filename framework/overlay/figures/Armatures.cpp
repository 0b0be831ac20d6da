/*
 * Draws line frameworks built from the rect's diagonals, corners and side midpoints. Several
 * figures build on one another: the reciprocals are worked out once as geometry, drawn as a figure
 * of their own, and used again to place the lines of the dynamic symmetry armature. Armatures()
 * returns the table that ties each drawing function to its id and name.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

#include <array>

namespace hx::overlay {
namespace {

/// From each corner, at a right angle, to the diagonal that does not touch it.
std::array<QLineF, 4> Reciprocals(const QRectF& rect)
{
    // The falling diagonal joins top left and bottom right, so the other two corners drop onto it,
    // and the reverse holds for the rising one. In a 200 by 100 rect at the origin the top left
    // corner meets the rising diagonal at (40, 80). In a square all four feet fall on the centre.
    const QLineF falling = FallingDiagonal(rect);
    const QLineF rising = RisingDiagonal(rect);
    return {Perpendicular(rect.topLeft(), rising), Perpendicular(rect.topRight(), falling),
            Perpendicular(rect.bottomRight(), rising), Perpendicular(rect.bottomLeft(), falling)};
}

void RenderArmature14Line(QPainter& painter, const QRectF& rect)
{
    const QPointF top = UnitToRect(rect, 0.5, 0);
    const QPointF bottom = UnitToRect(rect, 0.5, 1);
    const QPointF left = UnitToRect(rect, 0, 0.5);
    const QPointF right = UnitToRect(rect, 1, 0.5);
    const auto [topLeft, topRight, bottomRight, bottomLeft] = Corners(rect);
    const QLineF fromCorners[] = {
        {topLeft, bottom},   {topLeft, right},  {topRight, bottom},  {topRight, left},    {bottomRight, top},
        {bottomRight, left}, {bottomLeft, top}, {bottomLeft, right}, {left, bottomRight}, {right, bottomLeft},
    };
    DrawDiagonals(painter, rect);
    DrawDivisions(painter, rect, 2, 2);
    for (const QLineF& line : fromCorners)
        painter.drawLine(line);
}

void RenderRabatment(QPainter& painter, const QRectF& rect)
{
    if (rect.width() >= rect.height()) {
        // The side of the largest square that fits, as a fraction of the longer side. A 300 by 200
        // rect gives 2/3, so the lines stand at x = 200 and x = 100, the inner edges of the
        // squares pushed to the left and right ends. A square rect gives 1 and 0, which are its
        // own edges.
        const double side = rect.height() / rect.width();
        DrawVerticals(painter, rect, {side, 1 - side});
    } else {
        const double side = rect.width() / rect.height();
        DrawHorizontals(painter, rect, {side, 1 - side});
    }
}

void RenderBaroqueDiagonal(QPainter& painter, const QRectF& rect)
{
    painter.drawLine(FallingDiagonal(rect));
}

void RenderSinisterDiagonal(QPainter& painter, const QRectF& rect)
{
    painter.drawLine(RisingDiagonal(rect));
}

void RenderReciprocalLines(QPainter& painter, const QRectF& rect)
{
    DrawDiagonals(painter, rect);
    for (const QLineF& reciprocal : Reciprocals(rect))
        painter.drawLine(reciprocal);
}

void RenderDynamicSymmetryArmature(QPainter& painter, const QRectF& rect)
{
    RenderReciprocalLines(painter, rect);
    for (const QLineF& reciprocal : Reciprocals(rect)) {
        // p2 is the point on the diagonal. In a 200 by 100 rect the four feet share two x values,
        // 40 and 160, and two y values, 20 and 80.
        const QPointF foot = reciprocal.p2();
        painter.drawLine(QLineF(foot.x(), rect.top(), foot.x(), rect.bottom()));
        painter.drawLine(QLineF(rect.left(), foot.y(), rect.right(), foot.y()));
    }
}

void RenderHarmonicArmature(QPainter& painter, const QRectF& rect)
{
    // At any aspect ratio the diagonals pass through the crossings of the thirds, such as (1/3,
    // 1/3) and (1/3, 2/3).
    DrawDiagonals(painter, rect);
    DrawDivisions(painter, rect, 3, 3);
}

constexpr Figure kArmatures[] = {
    {"armature_14_line", QT_TRANSLATE_NOOP("CompositionOverlays", "Armature 14-line"), RenderArmature14Line},
    {"rabatment", QT_TRANSLATE_NOOP("CompositionOverlays", "Rabatment"), RenderRabatment},
    {"baroque_diagonal", QT_TRANSLATE_NOOP("CompositionOverlays", "Baroque Diagonal"), RenderBaroqueDiagonal},
    {"sinister_diagonal", QT_TRANSLATE_NOOP("CompositionOverlays", "Sinister Diagonal"), RenderSinisterDiagonal},
    {"reciprocal_lines", QT_TRANSLATE_NOOP("CompositionOverlays", "Reciprocal Lines"), RenderReciprocalLines},
    {"dynamic_symmetry_armature", QT_TRANSLATE_NOOP("CompositionOverlays", "Dynamic Symmetry Armature"),
     RenderDynamicSymmetryArmature},
    {"harmonic_armature", QT_TRANSLATE_NOOP("CompositionOverlays", "Harmonic Armature"), RenderHarmonicArmature},
};

} // namespace

FigureList Armatures()
{
    return kArmatures;
}

} // namespace hx::overlay
