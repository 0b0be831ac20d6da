/*
 * Converts between times, normalised positions and frame boundaries for trimming. The range
 * functions rest on two values, the frame count and the time of a boundary, and both treat the end
 * of the medium as the last boundary even when the last frame is cut short. The small slacks keep
 * floor and ceil from slipping a whole frame through rounding. The functions keep no state and
 * expect a rate above zero, as EffectiveRate gives it.
 */
#include "app/properties/trim/TrimFrames.h"

#include <algorithm>
#include <cmath>

namespace trimframes {
namespace {

constexpr double kFallbackFramesPerSecond = 30;
constexpr double kMsPerSecond = 1000;
/// Times of frames arrive rounded to microseconds.
constexpr double kTimeSlackMs = 0.001;
constexpr double kHalfMs = 0.5;
/// Absorbs the rounding of a product of a frame number and a frame length.
constexpr double kRoundingSlack = 1e-6;

double FramesIn(double ms, double framesPerSecond)
{
    return ms * framesPerSecond / kMsPerSecond;
}

} // namespace

double EffectiveRate(double framesPerSecond)
{
    // Tests for above zero, so a negative rate or NaN falls back too.
    return framesPerSecond > 0 ? framesPerSecond : kFallbackFramesPerSecond;
}

qint64 FrameCount(qint64 durationMs, double framesPerSecond)
{
    // At 30 frames per second 1000 ms gives 30 frames and 1001 ms gives 31, as another one starts
    // at 1000 ms. A length of 0 still counts as one frame.
    return std::max<qint64>(1, qint64(std::ceil(FramesIn(double(durationMs), framesPerSecond) - kRoundingSlack)));
}

qint64 FrameAtMs(double startMs, double framesPerSecond)
{
    // At 30 frames per second frame 1 arrives as 33.333 ms, which alone gives 0.99999 and would
    // fall to frame 0; with the slack it gives 1.00002.
    return std::max<qint64>(0, qint64(std::floor(FramesIn(startMs + kTimeSlackMs, framesPerSecond))));
}

qint64 FrameAtWholeMs(qint64 ms, double framesPerSecond)
{
    return FrameAtMs(double(ms) + kHalfMs, framesPerSecond);
}

qint64 FirstFrameFrom(double ms, double framesPerSecond)
{
    // At 30 frames per second 33 ms gives 0.99 and so frame 1, while 34 ms gives 1.02 and so frame
    // 2.
    return std::max<qint64>(0, qint64(std::ceil(FramesIn(ms, framesPerSecond) - kRoundingSlack)));
}

double BoundaryMs(qint64 boundary, qint64 durationMs, double framesPerSecond)
{
    // A medium of 110 ms at 30 frames per second has 4 frames: boundary 3 lies at 100 ms and
    // boundary 4 at 110 ms, not at 133 ms.
    if (boundary >= FrameCount(durationMs, framesPerSecond))
        return double(durationMs);
    return std::clamp(double(boundary) * kMsPerSecond / framesPerSecond, 0.0, double(durationMs));
}

qint64 BoundaryCutMs(qint64 boundary, qint64 durationMs, double framesPerSecond)
{
    return qint64(std::floor(BoundaryMs(boundary, durationMs, framesPerSecond) + kRoundingSlack));
}

std::pair<qint64, qint64> RangeCutMs(const FrameRange& range, qint64 durationMs, double framesPerSecond)
{
    // Frame 2 alone at 30 frames per second starts at 66 and is 33.33 ms long, which gives a cut
    // from 66 to 99. Its end rounded on its own would be 100, where frame 3 starts.
    const qint64 startMs = BoundaryCutMs(range.first, durationMs, framesPerSecond);
    const double lengthMs =
        BoundaryMs(range.end, durationMs, framesPerSecond) - BoundaryMs(range.first, durationMs, framesPerSecond);
    return {startMs, startMs + qint64(std::floor(lengthMs + kRoundingSlack))};
}

qint64 NearestBoundary(double position, qint64 durationMs, double framesPerSecond)
{
    const qint64 frames = FrameCount(durationMs, framesPerSecond);
    const double ms = position * double(durationMs);
    const qint64 nearest = std::clamp<qint64>(qRound64(FramesIn(ms, framesPerSecond)), 0, frames);
    if (nearest < frames - 1)
        return nearest;
    // The last frame may be cut short by the end of the medium, so measure to both of its ends.
    const double lastStartMs = BoundaryMs(frames - 1, durationMs, framesPerSecond);
    // In a medium of 110 ms at 30 frames per second, 106.7 ms rounds to boundary 3, yet it lies
    // 6.7 ms from there and 3.3 ms from the end, so the end wins. A tie goes to the end too.
    return ms - lastStartMs < double(durationMs) - ms ? frames - 1 : frames;
}

double BoundaryPosition(qint64 boundary, qint64 durationMs, double framesPerSecond)
{
    return durationMs > 0 ? BoundaryMs(boundary, durationMs, framesPerSecond) / double(durationMs) : 0;
}

FrameRange SnapRange(double start, double end, qint64 durationMs, double framesPerSecond, EHandle moved)
{
    const qint64 frames = FrameCount(durationMs, framesPerSecond);
    // Keeping the start at most at frames - 1 and the end at least at 1 leaves room for the repair
    // below: either one can give way by a frame without leaving 0 to frames.
    FrameRange range{std::min(NearestBoundary(start, durationMs, framesPerSecond), frames - 1),
                     std::max<qint64>(NearestBoundary(end, durationMs, framesPerSecond), 1)};
    if (range.end > range.first)
        return range;
    // With both handles on boundary 15, dragging the start gives 14 to 15; otherwise the result is
    // 15 to 16.
    if (moved == EHandle::Start)
        range.first = range.end - 1;
    else
        range.end = range.first + 1;
    return range;
}

QString Timecode(qint64 ms)
{
    ms = std::max<qint64>(0, ms);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3'600'000, 2, 10, QLatin1Char('0'))
        .arg(ms % 3'600'000 / 60'000, 2, 10, QLatin1Char('0'))
        .arg(ms % 60'000 / 1000, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QList<int> ThumbnailFrames(int frameCount, double durationSecs, double framesPerSecond, double offset, double scale,
                           int count)
{
    if (frameCount < 1 || count < 1)
        return {};
    const int lastOfVideo = frameCount - 1;
    const double frames = durationSecs * framesPerSecond;
    const int first = std::clamp(int(qRound(offset * frames)), 0, lastOfVideo);
    // A scale below 1 counts as 1. With 300 frames in 10 seconds, an offset of 0.5 and a scale of
    // 4, the window runs from frame 150 to frame 225.
    int last = std::clamp(int(qRound((offset + 1 / std::max(scale, 1.0)) * frames)), 0, lastOfVideo);
    if (first >= last)
        last = std::min(first + 1, lastOfVideo);
    const int span = last - first;

    QList<int> indices;
    // Five thumbnails from 150 to 225 show the frames 150, 169, 188, 206 and 225. A count of 1
    // takes the first frame, and the max() keeps its divisor from being 0.
    for (int i = 0; i < count; ++i)
        indices.append(first + int(qRound64(double(span) * i / std::max(1.0, double(count - 1)))));
    return indices;
}

} // namespace trimframes
