#pragma once

#include "app/media/av/AvStreamReader.h"

#include <QImage>

/// A deep copy in Format_RGB888, shrunk to fit `maxEdge` when that is above 0. Null for an empty or oversized frame.
QImage AvFrameToQImageCopy(const AVFrame& frame, int maxEdge);

/// In Format_RGB32, from which a pixmap is made without another copy, shrunk to fit `maxEdge` when that is above 0.
/// Its rows may be padded.
QImage AvFrameToDisplayImage(const AVFrame& frame, int maxEdge = -1);

/// Reads the frames of a file's best video stream.
class AvVideoReader : public AvStreamReader
{
public:
    bool Open(const char* utf8Path);
    void Close();

    // Seeks land on the key frame at or before the target: decode on from there and pick a frame by its timestamp.

    /// `seconds` is on the clock of the timestamps, which need not start at 0.
    bool SeekToTime(double seconds);
    /// Frame 0 is the stream's first.
    bool SeekToFrame(qint64 frameIndex, AVRational fallbackRate = {0, 0});

    /// FFmpeg's guess, else `fallback`, else 30 frames a second.
    AVRational GetFrameRate(AVRational fallback = {0, 0}) const;
    /// The timestamp of the first frame, in `timeBase`.
    qint64 GetStartTimestamp() const;

    QImage ToQImage() const { return ToQImageCopy(); }
    /// The current frame, upright; see AvFrameToQImageCopy().
    QImage ToQImageCopy(int maxEdge = -1) const;

    /// A frame of this stream as AvFrameToQImageCopy() and AvFrameToDisplayImage() give it, turned upright.
    QImage UprightImage(const AVFrame& decoded, int maxEdge) const;
    QImage UprightDisplayImage(const AVFrame& decoded, int maxEdge) const;
    /// The size of its frames once upright; empty when closed.
    QSize UprightSize() const;

    AVRational timeBase = {0, 0};
    /// The clockwise turn, 0, 90, 180 or 270 degrees, that the rotation stored with the stream asks for.
    int uprightTurn = 0;

private:
    bool SeekToTimestamp(qint64 timestamp);
};
