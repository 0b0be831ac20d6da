/*
 * Turns each frame number into a time and a fraction and expects the same number back.
 */
#include "app/items/media/video/VideoTiming.h"

#include "tests/support/Testing.h"

TEST(VideoTiming, EveryFrameSurvivesTheWayThroughItsTimeAndItsFraction)
{
    // At 29.97 a frame lasts about 33.37 ms, so whole milliseconds could name the frame before.
    for (const double rate : {23.976, 25.0, 29.97, 30.0, 59.94, 300.0}) {
        const VideoTiming timing{rate, 20'000};
        for (int frame = 0; frame < timing.frameCount; ++frame) {
            ASSERT_EQ(timing.PositionToFrameExact(timing.FrameToPositionExact(frame)), frame) << rate;
            ASSERT_EQ(timing.FrameAt(timing.FrameToPositionExact(frame)), frame) << rate;
            ASSERT_EQ(timing.FrameAtFraction(timing.FractionOf(frame)), frame) << rate;
        }
    }
}
