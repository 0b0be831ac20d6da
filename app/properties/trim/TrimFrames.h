#pragma once

#include <QList>
#include <QString>

#include <utility>

/// Frame arithmetic of the trim editor, on plain values.
///
/// A trim handle stands on a frame boundary: boundary k is where frame k starts, and the last boundary is the end of
/// the medium. A range from boundary k to boundary m holds the frames k to m - 1, which is what a cut from the start
/// time of k lasting until the start time of m keeps.
namespace trimframes {

/// The rate to count frames with: the medium's own, or 30 frames per second when it gives none.
double EffectiveRate(double framesPerSecond);

/// The number of frames that start before the end of the medium; at least 1.
qint64 FrameCount(qint64 durationMs, double framesPerSecond);

/// The frame whose picture starts at `startMs` or, for any other time, the frame shown then.
qint64 FrameAtMs(double startMs, double framesPerSecond);

/// The frame shown at `ms`, a time in whole milliseconds such as a frame's start rounded to the nearest one, which
/// gives that frame: a time up to half a millisecond before a frame's start counts as that frame's.
qint64 FrameAtWholeMs(qint64 ms, double framesPerSecond);

/// The first frame that starts at `ms` or later, as a cut at `ms` keeps it.
qint64 FirstFrameFrom(double ms, double framesPerSecond);

/// Where boundary `boundary` lies, in milliseconds; the last one is the duration.
double BoundaryMs(qint64 boundary, qint64 durationMs, double framesPerSecond);

/// A boundary as a cut time: whole milliseconds, rounded down, so a cut there keeps the frame that starts there.
qint64 BoundaryCutMs(qint64 boundary, qint64 durationMs, double framesPerSecond);

/// The boundary nearest to a normalised position of the medium.
qint64 NearestBoundary(double position, qint64 durationMs, double framesPerSecond);

/// A boundary as a normalised position of the medium.
double BoundaryPosition(qint64 boundary, qint64 durationMs, double framesPerSecond);

/// The boundaries of a trim range: frames `first` to `end` - 1.
struct FrameRange {
    qint64 first = 0;
    qint64 end = 1;

    bool operator==(const FrameRange&) const = default;
};

/// The times of a cut that keeps exactly the frames of `range`: the start as BoundaryCutMs gives it, and the end as
/// far after the start as the range is long, rounded down. The start may lie up to a millisecond before its boundary,
/// and an end rounded on its own would then reach the start of the frame after the range, which a cut would keep.
std::pair<qint64, qint64> RangeCutMs(const FrameRange& range, qint64 durationMs, double framesPerSecond);

enum class EHandle { None, Start, End, Both };

/// The range of whole frames nearest to the normalised handle positions; it holds at least one frame. `moved` is the
/// handle being dragged, which gives way when the range would be empty; a range dragged as a whole keeps its length.
FrameRange SnapRange(double start, double end, qint64 durationMs, double framesPerSecond, EHandle moved);

/// "HH:MM:SS.mmm"; the hours grow past two digits when needed.
QString Timecode(qint64 ms);

/// The frames of `count` thumbnails spread evenly over the visible window, which starts at `offset` and spans
/// 1 / `scale` of the video; the first and the last show the window's edges.
QList<int> ThumbnailFrames(int frameCount, double durationSecs, double framesPerSecond, double offset, double scale,
                           int count);

} // namespace trimframes
