/*
 * Thins out a polyline by keeping the points that lie far enough from the chord of their range.
 * DouglasPeucker forwards to DouglasPeucker2, which measures against segments and takes the
 * tolerance as a share of the largest distance from the overall chord. DouglasPeucker1 makes its
 * first split by distance to the infinite line, relative to the chord's length, and hands both
 * halves to DouglasPeucker.
 */
#include "framework/math/Math.h"

#include <QLineF>
#include <QVector2D>

#include <algorithm>

namespace hx::math {
namespace {

/// A shorter segment or chord counts as a point.
constexpr float kMinSegmentLength = 1e-5f;

float DistanceToSegment(const QPointF& point, const QPointF& start, const QPointF& end)
{
    const QVector2D direction(end - start);
    const QVector2D offset(point - start);
    // A closed stroke has equal ends and so no direction; the distance to the start is used
    // instead of dividing by zero.
    if (direction.lengthSquared() < kMinSegmentLength * kMinSegmentLength)
        return offset.length();
    // Clamping keeps the nearest point within the segment. For (0, 0) to (10, 0) and the point
    // (13, 4), t is 1.3 and becomes 1, so the distance is 5, where DistanceToLine gives 4.
    const float t = std::clamp(QVector2D::dotProduct(offset, direction) / direction.lengthSquared(), 0.0f, 1.0f);
    return (offset - t * direction).length();
}

float DistanceToLine(const QPointF& point, const QPointF& start, const QPointF& end)
{
    const QVector2D direction(end - start);
    const QVector2D offset(point - start);
    if (direction.length() < kMinSegmentLength)
        return offset.length();
    return qAbs(direction.y() * offset.x() - direction.x() * offset.y()) / direction.length();
}

struct FarthestPoint {
    qsizetype index = 0;
    float distance = 0;
};

/// The first of the points strictly between two indices that lie farthest from their chord.
FarthestPoint FindFarthest(const QList<QPointF>& points, qsizetype first, qsizetype last,
                           decltype(DistanceToSegment)* distanceTo)
{
    // Stays {first, 0} when there is nothing between the two indices or every point lies on the
    // chord.
    FarthestPoint farthest{first, 0};
    for (qsizetype i = first + 1; i < last; ++i) {
        if (const float distance = distanceTo(points[i], points[first], points[last]); distance > farthest.distance)
            farthest = {i, distance};
    }
    return farthest;
}

} // namespace

QList<QPointF> DouglasPeucker(float tolerance, const QList<QPointF>& points)
{
    return DouglasPeucker2(tolerance, points);
}

QList<QPointF> DouglasPeucker1(float tolerance, const QList<QPointF>& points)
{
    if (points.size() < 3)
        return points;
    const FarthestPoint farthest = FindFarthest(points, 0, points.size() - 1, DistanceToLine);
    // A chord of 100 with a tolerance of 0.05 drops everything between the ends if no point is
    // more than 5 away.
    if (farthest.distance <= tolerance * QLineF(points.first(), points.last()).length())
        return {points.first(), points.last()};

    QList<QPointF> left = DouglasPeucker(tolerance, points.first(farthest.index + 1));
    // The split point ends the left half and also starts the right one; without this it would
    // appear twice.
    left.removeLast();
    return left + DouglasPeucker(tolerance, points.sliced(farthest.index));
}

QList<QPointF> DouglasPeucker2(float tolerance, const QList<QPointF>& points)
{
    if (points.size() < 3 || tolerance <= 0)
        return points;
    if (tolerance >= 1)
        return {points.first(), points.last()};

    const qsizetype last = points.size() - 1;
    // If the farthest point is 10 away, a tolerance of 0.1 keeps deviations above 1.
    const float epsilon = FindFarthest(points, 0, last, DistanceToSegment).distance * tolerance;

    // A stack of range ends stands in for recursion, whose depth can reach the length of the stroke.
    QList<QPointF> kept{points.first()};
    // The nearest end is on top. With points 0 to 4 and a split at 2, the stack goes from [4] to
    // [4, 2]; once 0 to 2 is flat enough, 2 is kept and becomes the start, then 2 to 4 is
    // examined.
    QList<qsizetype> ends{last};
    for (qsizetype start = 0; !ends.isEmpty();) {
        const FarthestPoint farthest = FindFarthest(points, start, ends.last(), DistanceToSegment);
        // Epsilon is never negative, so a split needs a distance above 0 and its index lies
        // strictly inside the range. Ranges therefore shrink with each split, and the loop ends.
        if (farthest.distance > epsilon) {
            ends.append(farthest.index);
        } else {
            start = ends.takeLast();
            kept.append(points[start]);
        }
    }
    return kept;
}

} // namespace hx::math
