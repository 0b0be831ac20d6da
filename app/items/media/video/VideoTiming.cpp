/*
 * Turns times into frames and back at Rate(); PositionToFrameExact rounds where FrameAt floors, so
 * at 30 frames per second a time of 50 ms is frame 2 for the former and frame 1 for the latter.
 */
#include "app/items/media/video/VideoTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kJustUnderOneMs = 0.999;

/// Times come from board files and scripts, so they can be anything.
int ToFrameIndex(double wholeFrames)
{
    // Clamped while still a double, because converting a double outside the range of int is
    // undefined.
    return int(std::clamp(wholeFrames, 0.0, double(std::numeric_limits<int>::max() - 1)));
}

} // namespace

qint64 VideoTiming::FrameToPositionExact(int frame) const
{
    return qRound64(frame * 1000.0 / Rate());
}

int VideoTiming::PositionToFrameExact(qint64 ms) const
{
    return ToFrameIndex(std::round(double(ms) * Rate() / 1000));
}

int VideoTiming::FrameAt(qint64 ms) const
{
    // At 30 frames per second, frame 1 starts at 33.3 ms. For 33 ms this gives 1.02 and so frame
    // 1, where 33 alone would give 0.99 and so frame 0.
    return ToFrameIndex(std::floor((double(ms) + kJustUnderOneMs) * Rate() / 1000));
}

int VideoTiming::FrameAtFraction(double fraction) const
{
    return qRound(qBound(0.0, fraction, 1.0) * frameCount);
}

float VideoTiming::FractionOf(int frame) const
{
    return IsKnown() ? std::clamp(float(frame) / float(frameCount), 0.0f, 1.0f) : 0.0f;
}
