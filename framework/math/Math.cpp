/*
 * Implements small numeric, angle, random and 2D transform helpers on plain values. The range
 * mappers turn a value into a fraction and then interpolate with it. The random helpers share one
 * generator, so reseeding it changes the draws of them all.
 */
#include "framework/math/Math.h"

#include <QRandomGenerator>
#include <QVector2D>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace hx::math {
namespace {

constexpr float kFullTurnDegrees = 360.0f;
constexpr double kMsPerSecond = 1000.0;

} // namespace

float AngleSnap(float angle, float step)
{
    float wrapped = std::fmod(angle, kFullTurnDegrees);
    if (wrapped < 0)
        wrapped += kFullTurnDegrees;
    // Rounds up, not to nearest: -30 wraps to 330 and with step 45 gives 360, which is kept; 350
    // with step 100 gives 400, which becomes 0.
    const float snapped = std::ceil(wrapped / step) * step;
    return snapped > kFullTurnDegrees ? 0.0f : snapped;
}

float GetRangePercentage(float min, float max, float value)
{
    return max == min ? 0.0f : (value - min) / (max - min);
}

float Lerp(float a, float b, float t)
{
    return t * (b - a) + a;
}

float MapRangeUnclamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    return Lerp(outMin, outMax, GetRangePercentage(inMin, inMax, value));
}

float MapRangeClamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    // Clamping the fraction, not the result, also works when outMin is above outMax.
    return Lerp(outMin, outMax, std::clamp(GetRangePercentage(inMin, inMax, value), 0.0f, 1.0f));
}

float VectorToAngleRadians(const QVector2D& v)
{
    return std::atan2(v.y(), v.x());
}

float MillisecondsForFPS(double fps)
{
    return static_cast<float>(std::round(kMsPerSecond / fps));
}

QRandomGenerator& Random()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

void SeedRandom(quint32 seed)
{
    Random().seed(seed);
}

int RandIntInRange(int min, int max)
{
    // The upper bound is exclusive, hence the + 1, done in 64 bits so that the largest int does
    // not overflow.
    return static_cast<int>(Random().bounded(qint64{min}, qint64{max} + 1));
}

QTransform RotateAroundPointTr(const QPointF& centre, float angle)
{
    // The last call applies to a point first: centre to origin, rotate, move back. (20, 0) about
    // (10, 0) by 90 gives (10, 10).
    return QTransform().translate(centre.x(), centre.y()).rotate(angle).translate(-centre.x(), -centre.y());
}

QPointF RotateAroundPoint(const QPointF& point, const QPointF& centre, float angle)
{
    return RotateAroundPointTr(centre, angle).map(point);
}

QPointF FindClosest(const QList<QPointF>& points, const QPointF& target)
{
    if (points.isEmpty())
        return {};
    return std::ranges::min(points, {}, [&target](const QPointF& point) { return QVector2D(point - target).length(); });
}

QTransform MakeTransformRelativeTo(const QTransform& transform, const QTransform& reference)
{
    // A singular reference inverts to the identity, so the result is then `transform` itself;
    // CanInvert() tells beforehand.
    return reference.inverted() * transform;
}

float GetRotationFromTransformInDegrees(const QTransform& transform)
{
    return static_cast<float>(qRadiansToDegrees(std::atan2(transform.m12(), transform.m11())));
}

QPointF GetTransformScale(const QTransform& transform)
{
    return {transform.m11(), transform.m22()};
}

double BoundedNumber(double number, double lowest, double highest, double fallback)
{
    // NaN is tested first because std::clamp would pass it through; infinities end at a bound.
    return std::isnan(number) ? fallback : std::clamp(number, lowest, highest);
}

bool CanInvert(const QTransform& transform)
{
    const qreal determinant = transform.determinant();
    return std::isfinite(determinant) && !qFuzzyIsNull(determinant);
}

} // namespace hx::math
