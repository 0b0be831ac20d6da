/*
 * Pins down the results of the math helpers at their edges: wrapped angles, empty ranges and lines
 * with coinciding ends.
 */
#include "framework/math/Math.h"

#include "tests/support/Testing.h"

namespace {

using namespace hx::math;
using Polyline = QList<QPointF>;

TEST(Math, AnglesSnapUpwards)
{
    // 355 in steps of 50 rises to 400, past the full circle, and gives 0; 359 in steps of 45 lands
    // on 360 exactly and keeps it.
    const float cases[][3] = {{10, 45, 45}, {359, 45, 360}, {355, 50, 0}, {-10, 90, 360}, {720, 90, 0}};
    for (const auto& [angle, step, snapped] : cases)
        EXPECT_EQ(AngleSnap(angle, step), snapped) << angle;
}

TEST(Math, RangesAndPoints)
{
    EXPECT_EQ(MapRangeClamped(150, 0, 100, 0, 255), 255);
    EXPECT_EQ(MapRangeUnclamped(150, 0, 100, 0, 255), 382.5);
    // An input range of no width gives the start of the output range.
    EXPECT_EQ(MapRangeUnclamped(1, 5, 5, 7, 9), 7);
    EXPECT_EQ(RandIntInRange(-3, -3), -3);
    EXPECT_EQ(RotateAroundPoint({2, 0}, {1, 0}, 90), QPointF(1, 1));
    EXPECT_EQ(FindClosest({{5, 5}, {1, 0}, {0, 1}}, {0, 0}), QPointF(1, 0));
}

TEST(Math, SimplificationKeepsWhatDeviatesEnough)
{
    const Polyline line = {{0, 0}, {5, 5.5}, {10, 10}, {15, 5}, {20, 0}};
    const Polyline ends = {{0, 0}, {20, 0}};
    const Polyline peak = {{0, 0}, {10, 10}, {20, 0}};
    EXPECT_EQ(DouglasPeucker(0, line), line);
    EXPECT_EQ(DouglasPeucker(0.01f, line), (Polyline{{0, 0}, {5, 5.5}, {10, 10}, {20, 0}}));
    EXPECT_EQ(DouglasPeucker(0.5f, line), peak);
    EXPECT_EQ(DouglasPeucker(1, line), ends);
    // The peak stands 10 above a chord of 20: dropped at 0.6, kept at 0.4.
    EXPECT_EQ(DouglasPeucker1(0.6f, line), ends);
    EXPECT_EQ(DouglasPeucker1(0.4f, peak), peak);

    // Both ends coincide, so the chord has no length.
    const Polyline closed = {{0, 0}, {10, 10}, {0, 0}};
    EXPECT_EQ(DouglasPeucker1(0.5f, closed), closed);
}

} // namespace
