#pragma once

#include <QtGlobal>

/// Converts between a video's times, frames and fractions of its length.
struct VideoTiming {
    static constexpr double kFallbackFramesPerSecond = 30;

    double framesPerSecond = 0; ///< 0 while unknown.
    int frameCount = 0;         ///< 0 while unknown.

    bool IsKnown() const { return frameCount > 0; }
    double Rate() const { return framesPerSecond > 0 ? framesPerSecond : kFallbackFramesPerSecond; }

    qint64 FrameToPositionExact(int frame) const;
    /// The frame that starts closest to the time.
    int PositionToFrameExact(qint64 ms) const;
    /// The frame on screen at the time. A frame's start, cut to whole milliseconds, gives that frame.
    int FrameAt(qint64 ms) const;
    /// 1 gives the frame count: the position at the very end, where the last frame stays on screen.
    int FrameAtFraction(double fraction) const;
    float FractionOf(int frame) const;
};
