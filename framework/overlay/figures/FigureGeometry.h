#pragma once

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <initializer_list>
#include <numbers>

class QPainter;

// What the built-in figures are made of. Unit coordinates (u, v) are fractions of a rectangle, from its top-left
// corner. Angles are in degrees, from the positive x axis, clockwise on screen.
namespace hx::overlay {

inline constexpr double kGoldenMajor = std::numbers::phi - 1; // 1 / phi
inline constexpr double kGoldenMinor = 1 - kGoldenMajor;
inline constexpr double kUpDegrees = -90;
inline constexpr double kDownDegrees = 90;

/// Tilings take their pitch from the shorter side. On a sliver of a rectangle the pitch is widened so that no more
/// than this many repeats fit along the longer one.
inline constexpr int kMaxRepeats = 1000;

// Points and shapes

QPointF UnitToRect(const QRectF& rect, double u, double v);
QLineF UnitLine(const QRectF& rect, double ua, double va, double ub, double vb);
QRectF UnitRect(const QRectF& rect, double left, double top, double right, double bottom);
/// `rect` without a margin of the fraction `u` at the left and right and `v` at the top and bottom.
QRectF Inset(const QRectF& rect, double u, double v);
double MinSide(const QRectF& rect);
/// The largest rectangle of `ratio` (width / height) centred in `rect`.
QRectF FittedRect(const QRectF& rect, double ratio);
/// Clockwise from the top left.
std::array<QPointF, 4> Corners(const QRectF& rect);

/// From the top-left corner.
QLineF FallingDiagonal(const QRectF& rect);
/// From the top-right corner.
QLineF RisingDiagonal(const QRectF& rect);
/// The foot of the perpendicular from `point` on the infinite `line`.
QPointF ProjectPointOntoLine(const QPointF& point, const QLineF& line);
/// From `point` to that foot.
QLineF Perpendicular(const QPointF& point, const QLineF& line);

QPointF PointOnCircle(const QPointF& center, double radius, double degrees);
QPolygonF RegularPolygon(const QPointF& center, double radius, int corners, double firstDegrees);
/// `center` and `rings` hexagonal rings of points around it, in horizontal rows.
QList<QPointF> HexLattice(const QPointF& center, double spacing, int rings);
/// Quarter arcs over `squareCount` Fibonacci squares, stretched to fill `rect`.
QPainterPath BuildGoldenSpiralPath(const QRectF& rect, int squareCount);
/// `pitch`, or more where kMaxRepeats asks for it; always positive.
double BoundedPitch(const QRectF& rect, double pitch);

// Strokes

void DrawVerticals(QPainter& painter, const QRectF& rect, std::initializer_list<double> us);
void DrawHorizontals(QPainter& painter, const QRectF& rect, std::initializer_list<double> vs);
/// The lines between equal cells, without the outline.
void DrawDivisions(QPainter& painter, const QRectF& rect, int columns, int rows);
/// The outlines of equal cells; `margin` and `gutter` are fractions of the rectangle.
void DrawCells(QPainter& painter, const QRectF& rect, int columns, int rows, double margin, double gutter);
void DrawDiagonals(QPainter& painter, const QRectF& rect);
void DrawCircle(QPainter& painter, const QPointF& center, double radius);
void DrawCircles(QPainter& painter, const QList<QPointF>& centers, double radius);
/// Evenly spaced, the outermost of `radius`.
void DrawConcentricCircles(QPainter& painter, const QPointF& center, double radius, int count);
/// One family of lines for each angle. They reach well beyond `rect`, so the figure must be clipped.
void DrawParallelLines(QPainter& painter, const QRectF& rect, std::initializer_list<double> degrees, double spacing);

} // namespace hx::overlay
