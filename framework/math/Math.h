#pragma once

#include <QList>
#include <QPointF>
#include <QRandomGenerator>
#include <QTransform>

class QVector2D;

/// Numeric helpers without state, safe on any thread. Angles are in degrees unless the name says radians.
namespace hx::math {

// Scalars and angles

/// The angle brought into 0..360 and rounded up to a multiple of `step`; 0 when that passes 360.
float AngleSnap(float angle, float step);
/// Where `value` lies between `min` (0) and `max` (1), not clamped; 0 for an empty range.
float GetRangePercentage(float min, float max, float value);
float Lerp(float a, float b, float t);
float MapRangeUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapRangeClamped(float value, float inMin, float inMax, float outMin, float outMax);
float VectorToAngleRadians(const QVector2D& v);
/// The frame interval in whole milliseconds. `fps` must be above zero.
float MillisecondsForFPS(double fps);
/// The program's own chance, for the GUI thread: a random rotation, a colour picked at random. Seeded from the system;
/// SeedRandom makes the draws that follow repeat, for a caller that must be able to take the same walk twice.
QRandomGenerator& Random();
void SeedRandom(quint32 seed);
/// From `min` to `max`, both included.
int RandIntInRange(int min, int max);
/// `number` brought within `lowest`..`highest`, and `fallback` for what is not a number. Every number that a file, a
/// paste, a script or the settings give is read through it, so that none is kept that the program cannot show or use.
double BoundedNumber(double number, double lowest, double highest, double fallback);

// Points and transforms

QTransform RotateAroundPointTr(const QPointF& centre, float angle);
QPointF RotateAroundPoint(const QPointF& point, const QPointF& centre, float angle);
/// The first of the points nearest to `target`; (0, 0) for an empty list.
QPointF FindClosest(const QList<QPointF>& points, const QPointF& target);
/// The inverse of `reference` followed by `transform`.
QTransform MakeTransformRelativeTo(const QTransform& transform, const QTransform& reference);
float GetRotationFromTransformInDegrees(const QTransform& transform);
/// (m11, m22): rotation and shear are not factored out.
QPointF GetTransformScale(const QTransform& transform);
/// Whether the transform can be inverted. Unlike `QTransform::isInvertible`, a member at infinity, which makes the
/// determinant not a number, counts as not invertible.
bool CanInvert(const QTransform& transform);

// Polyline simplification. A tolerance is a fraction, not a length.

/// The variant to use: DouglasPeucker2().
QList<QPointF> DouglasPeucker(float tolerance, const QList<QPointF>& points);
/// Splits at the farthest point when it deviates by more than `tolerance` times the length of the chord.
QList<QPointF> DouglasPeucker1(float tolerance, const QList<QPointF>& points);
/// Keeps the points that deviate by more than `tolerance` times the largest deviation of the whole line.
QList<QPointF> DouglasPeucker2(float tolerance, const QList<QPointF>& points);

} // namespace hx::math
