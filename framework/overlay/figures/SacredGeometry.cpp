/*
 * Builds its figures from a few shapes, mostly circles and regular polygons placed around the
 * centre of the rectangle. Sizes are fractions of the shorter side, so those figures keep their
 * shape in any rectangle; RenderTreeOfLife and RenderPlatonicSolids also place their parts by
 * fractions of the width and height. The small helpers at the top draw the shared motifs, and each
 * Render function picks the radii, counts and angles. The table then exposes these functions
 * through SacredGeometry.
 */
#include "framework/overlay/figures/Figure.h"
#include "framework/overlay/figures/FigureGeometry.h"

#include <QPainter>

#include <initializer_list>
#include <numbers>
#include <utility>

namespace hx::overlay {
namespace {

// Leaves a twentieth of the shorter side free at each end: 400 by 300 gives a radius of 135.
double OuterRadius(const QRectF& rect)
{
    return 0.45 * MinSide(rect);
}

/// One circle, and six more whose centres lie on it.
void DrawSeed(QPainter& painter, const QPointF& center, double radius)
{
    DrawCircle(painter, center, radius);
    // The corners of a hexagon are as far from each other as from its centre, so neighbouring
    // circles pass through each other's centres.
    DrawCircles(painter, RegularPolygon(center, radius, 6, 0), radius);
}

// The first corner is at `apexDegrees`, the others 120 and 240 degrees further on. With kUpDegrees
// the triangle points up.
void DrawTriangle(QPainter& painter, const QPointF& center, double radius, double apexDegrees)
{
    painter.drawPolygon(RegularPolygon(center, radius, 3, apexDegrees));
}

/// The closed outline through the `corners` of `polygon`, in the order given.
void DrawThrough(QPainter& painter, const QPolygonF& polygon, std::initializer_list<int> corners)
{
    // Every entry of `corners` must be a valid index into `polygon`. The last corner need not
    // repeat the first, as drawPolygon closes the outline.
    QPolygonF outline;
    for (const int corner : corners)
        outline.append(polygon[corner]);
    painter.drawPolygon(outline);
}

/// Evenly turned squares in their common circle.
void DrawStarOfSquares(QPainter& painter, const QRectF& rect, int squares)
{
    // A square looks the same after 90 degrees, so the turns divide 90 and not 360: two squares
    // are at 0 and 45, three at 0, 30 and 60, which gives 8 and 12 points.
    for (int i = 0; i < squares; ++i)
        painter.drawPolygon(RegularPolygon(rect.center(), OuterRadius(rect), 4, 90.0 * i / squares));
    DrawCircle(painter, rect.center(), OuterRadius(rect));
}

void RenderFlowerOfLife(QPainter& painter, const QRectF& rect)
{
    // The outer centres are two radii out and their circles add a third, so the 19 circles reach
    // 0.45 of the shorter side.
    const double radius = 0.15 * MinSide(rect);
    DrawCircles(painter, HexLattice(rect.center(), radius, 2), radius);
}

void RenderSeedOfLife(QPainter& painter, const QRectF& rect)
{
    DrawSeed(painter, rect.center(), 0.2 * MinSide(rect));
}

void RenderMetatronsCube(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.13 * MinSide(rect);
    const QList<QPointF> centers = HexLattice(rect.center(), radius, 2);
    DrawCircles(painter, centers, radius);
    // Starting at i + 1 joins each pair once and never a point to itself: 19 centres give 19 * 18
    // / 2 = 171 lines.
    for (qsizetype i = 0; i < centers.size(); ++i) {
        for (qsizetype j = i + 1; j < centers.size(); ++j)
            painter.drawLine(centers[i], centers[j]);
    }
}

void RenderVesicaPiscis(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.32 * MinSide(rect);
    // The centres are one radius apart, so each circle passes through the centre of the other.
    const QPointF offset(radius / 2, 0);
    DrawCircles(painter, {rect.center() - offset, rect.center() + offset}, radius);
}

void RenderSriYantra(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.46 * MinSide(rect);
    DrawCircle(painter, rect.center(), radius);
    DrawCircle(painter, rect.center(), 0.82 * radius);
    // Four triangles point up and five down, all around the same centre. Their sizes are fractions
    // of the outer circle's radius, so those above 0.82 reach past the inner circle.
    for (const double size : {0.95, 0.83, 0.71, 0.59})
        DrawTriangle(painter, rect.center(), size * radius, kUpDegrees);
    for (const double size : {0.9, 0.79, 0.68, 0.57, 0.46})
        DrawTriangle(painter, rect.center(), size * radius, kDownDegrees);
}

void RenderTreeOfLife(QPainter& painter, const QRectF& rect)
{
    // Positions are fractions of the rectangle. kPaths refers to these entries by index, so
    // reordering or removing one means changing the pairs too.
    static constexpr QPointF kNodes[] = {
        {0.5, 0.06}, {0.28, 0.2},  {0.72, 0.2},  {0.28, 0.4}, {0.72, 0.4},
        {0.5, 0.52}, {0.28, 0.66}, {0.72, 0.66}, {0.5, 0.8},  {0.5, 0.95},
    };
    static constexpr std::pair<int, int> kPaths[] = {
        {0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 5}, {5, 6},
        {5, 7}, {6, 7}, {6, 8}, {7, 8}, {6, 9}, {7, 9}, {8, 9}, {3, 6}, {4, 7}, {1, 5}, {2, 5},
    };
    // The nodes spread with the width and height, but their circles take a radius from the shorter
    // side and stay round.
    QList<QPointF> nodes;
    for (const QPointF& node : kNodes)
        nodes.append(UnitToRect(rect, node.x(), node.y()));
    for (const auto& [from, to] : kPaths)
        painter.drawLine(nodes[from], nodes[to]);
    DrawCircles(painter, nodes, 0.035 * MinSide(rect));
}

void RenderHexagram(QPainter& painter, const QRectF& rect)
{
    DrawTriangle(painter, rect.center(), OuterRadius(rect), kUpDegrees);
    DrawTriangle(painter, rect.center(), OuterRadius(rect), kDownDegrees);
}

void RenderMerkaba(QPainter& painter, const QRectF& rect)
{
    RenderHexagram(painter, rect);
    // Corners from 30 degrees in steps of 60 fall on the six tips of the two triangles, so the
    // hexagon joins them.
    painter.drawPolygon(RegularPolygon(rect.center(), OuterRadius(rect), 6, 30));
}

void RenderPentagram(QPainter& painter, const QRectF& rect)
{
    // Taking every second corner turns the pentagon into a star drawn as one closed outline.
    DrawThrough(painter, RegularPolygon(rect.center(), OuterRadius(rect), 5, kUpDegrees), {0, 2, 4, 1, 3});
}

void RenderEggOfLife(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.18 * MinSide(rect);
    DrawSeed(painter, rect.center(), radius);
    // Straight down lies between the two lower circles of the seed, whose centres are at 60 and
    // 120 degrees. At the square root of 3 times the radius, the added circle passes through both
    // of those centres.
    DrawCircle(painter, PointOnCircle(rect.center(), std::numbers::sqrt3 * radius, kDownDegrees), radius);
}

void RenderFruitOfLife(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.12 * MinSide(rect);
    DrawSeed(painter, rect.center(), radius);
    // The outer six are turned by 30 degrees, into the gaps between the first six, which makes 13
    // circles in all.
    DrawCircles(painter, RegularPolygon(rect.center(), std::numbers::sqrt3 * radius, 6, 30), radius);
}

void RenderYinYang(QPainter& painter, const QRectF& rect)
{
    const double radius = OuterRadius(rect);
    // Each of the two squares holds a circle of half the outer radius; they meet at the centre of
    // the figure.
    const QRectF upper(rect.center() - QPointF(radius / 2, radius), QSizeF(radius, radius));
    const QRectF lower = upper.translated(0, radius);
    DrawCircle(painter, rect.center(), radius);
    QPainterPath divide(rect.center() - QPointF(0, radius));
    // The path begins at the top of the upper circle, where 90 degrees lies. A sweep of -180 goes
    // down its right side to the centre, and the next one goes down the left side of the lower
    // circle. The opposite signs make the S shape.
    divide.arcTo(upper, 90, -180);
    divide.arcTo(lower, 90, 180);
    painter.drawPath(divide);
    DrawCircles(painter, {upper.center(), lower.center()}, radius / 6);
}

void RenderEnneagram(QPainter& painter, const QRectF& rect)
{
    const QPolygonF points = RegularPolygon(rect.center(), OuterRadius(rect), 9, kUpDegrees);
    DrawCircle(painter, rect.center(), OuterRadius(rect));
    // The points are 40 degrees apart, so every third one gives an equal-sided triangle.
    DrawThrough(painter, points, {0, 3, 6});
    // The remaining six points, in an order where each index is twice the one before it, modulo 9:
    // 4, 8, 16 becomes 7, 14 becomes 5, and 10 leads back to 1.
    DrawThrough(painter, points, {1, 2, 4, 8, 7, 5});
}

void RenderIslamic8PointStar(QPainter& painter, const QRectF& rect)
{
    DrawStarOfSquares(painter, rect, 2);
}

void RenderIslamic12PointStar(QPainter& painter, const QRectF& rect)
{
    DrawStarOfSquares(painter, rect, 3);
}

void RenderBorromeanRings(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.26 * MinSide(rect);
    // The centres are as far from the middle as the radius, so all three circles pass through the
    // middle and each pair overlaps.
    DrawCircles(painter, RegularPolygon(rect.center(), radius, 3, kUpDegrees), radius);
}

void RenderTorusField(QPainter& painter, const QRectF& rect)
{
    constexpr int kEllipses = 5;
    const double radius = OuterRadius(rect);
    // Only the height changes, from 0.18 to 0.9 of the radius, so all the ellipses touch at their
    // left and right ends.
    for (int i = 1; i <= kEllipses; ++i)
        painter.drawEllipse(rect.center(), radius, 0.9 * radius * i / kEllipses);
}

void RenderAinSoph(QPainter& painter, const QRectF& rect)
{
    DrawConcentricCircles(painter, rect.center(), OuterRadius(rect), 7);
}

void RenderCelticTriquetra(QPainter& painter, const QRectF& rect)
{
    const double radius = 0.22 * MinSide(rect);
    DrawCircles(painter, RegularPolygon(rect.center(), radius, 3, kUpDegrees), radius);
    // The smaller circle shares the middle of the figure, through which the three large circles
    // pass.
    DrawCircle(painter, rect.center(), 0.6 * radius);
}

void RenderPlatonicSolids(QPainter& painter, const QRectF& rect)
{
    const double size = 0.09 * MinSide(rect);
    // The centres of five equal columns, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width. A glyph
    // radius of 0.09 of the shorter side is less than half a column, so neighbours do not touch.
    const auto glyph = [&rect](int index) { return UnitToRect(rect, (index + 0.5) / 5, 0.5); };
    const QPointF halfCube(0.8 * size, 0.8 * size);
    DrawTriangle(painter, glyph(0), size, kUpDegrees);
    painter.drawRect(QRectF(glyph(1) - halfCube, glyph(1) + halfCube));
    painter.drawPolygon(RegularPolygon(glyph(2), size, 4, 45));
    painter.drawPolygon(RegularPolygon(glyph(3), size, 5, kUpDegrees));
    DrawTriangle(painter, glyph(4), size, kUpDegrees);
    // At half the size and turned over, this triangle has its corners at the middles of the larger
    // one's sides and divides it into four equal parts.
    DrawTriangle(painter, glyph(4), size / 2, kDownDegrees);
}

constexpr Figure kSacredGeometry[] = {
    {"flower_of_life", QT_TRANSLATE_NOOP("CompositionOverlays", "Flower of Life"), RenderFlowerOfLife},
    {"seed_of_life", QT_TRANSLATE_NOOP("CompositionOverlays", "Seed of Life"), RenderSeedOfLife},
    {"metatrons_cube", QT_TRANSLATE_NOOP("CompositionOverlays", "Metatron's Cube"), RenderMetatronsCube},
    {"vesica_piscis", QT_TRANSLATE_NOOP("CompositionOverlays", "Vesica Piscis"), RenderVesicaPiscis},
    {"sri_yantra", QT_TRANSLATE_NOOP("CompositionOverlays", "Sri Yantra"), RenderSriYantra},
    {"tree_of_life", QT_TRANSLATE_NOOP("CompositionOverlays", "Tree of Life"), RenderTreeOfLife},
    {"merkaba", QT_TRANSLATE_NOOP("CompositionOverlays", "Merkaba"), RenderMerkaba},
    {"hexagram", QT_TRANSLATE_NOOP("CompositionOverlays", "Hexagram"), RenderHexagram},
    {"pentagram", QT_TRANSLATE_NOOP("CompositionOverlays", "Pentagram"), RenderPentagram},
    {"egg_of_life", QT_TRANSLATE_NOOP("CompositionOverlays", "Egg of Life"), RenderEggOfLife},
    {"fruit_of_life", QT_TRANSLATE_NOOP("CompositionOverlays", "Fruit of Life"), RenderFruitOfLife},
    {"yin_yang", QT_TRANSLATE_NOOP("CompositionOverlays", "Yin-Yang"), RenderYinYang},
    {"enneagram", QT_TRANSLATE_NOOP("CompositionOverlays", "Enneagram"), RenderEnneagram},
    {"islamic_8_point_star", QT_TRANSLATE_NOOP("CompositionOverlays", "Islamic 8-Point Star"), RenderIslamic8PointStar},
    {"islamic_12_point_star", QT_TRANSLATE_NOOP("CompositionOverlays", "Islamic 12-Point Star"),
     RenderIslamic12PointStar},
    {"borromean_rings", QT_TRANSLATE_NOOP("CompositionOverlays", "Borromean Rings"), RenderBorromeanRings},
    {"torus_field", QT_TRANSLATE_NOOP("CompositionOverlays", "Torus Field"), RenderTorusField},
    {"ain_soph", QT_TRANSLATE_NOOP("CompositionOverlays", "Ain Soph"), RenderAinSoph},
    {"celtic_triquetra", QT_TRANSLATE_NOOP("CompositionOverlays", "Celtic Triquetra"), RenderCelticTriquetra},
    {"platonic_solids", QT_TRANSLATE_NOOP("CompositionOverlays", "Platonic Solids"), RenderPlatonicSolids},
};

} // namespace

FigureList SacredGeometry()
{
    return kSacredGeometry;
}

} // namespace hx::overlay
