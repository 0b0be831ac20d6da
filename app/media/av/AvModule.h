#pragma once

// What the rest of the program sees of the decoding library. Everything that calls FFmpeg lives in a module of its
// own, loaded the first time media code needs it, so that a start that shows no video does not pay for loading
// FFmpeg and the many libraries behind it. Only plain values cross between the two.

#include "app/media/VideoInfo.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace av {

/// A fraction, as FFmpeg keeps time bases and frame rates.
struct Rational {
    int num = 0;
    int den = 0;

    friend bool operator==(const Rational&, const Rational&) = default;
};

inline double ToDouble(Rational value)
{
    return value.den == 0 ? 0 : double(value.num) / value.den;
}

inline Rational Inverse(Rational value)
{
    return {value.den, value.num};
}

/// How many frames `seconds` hold at `fps`, a started frame counting whole; 0 when either is not above 0. Two
/// seconds at 30000/1001 come to 60.00000000000001, which is 60 frames, not 61.
inline int FramesIn(double seconds, double fps)
{
    constexpr double kRoundingSlackFrames = 1e-6;
    if (!(seconds > 0) || !(fps > 0))
        return 0;
    return int(std::clamp<double>(std::ceil(seconds * fps - kRoundingSlackFrames), 0, std::numeric_limits<int>::max()));
}

/// `value` in units of `from` turned into units of `to`, rounded to the nearest, halves away from zero. 0 when `to`
/// is zero or `from` undefined.
qint64 Rescale(qint64 value, Rational from, Rational to);

/// The nearest fraction to `value` whose numerator and denominator are at most `max`.
Rational ToRational(double value, int max);

/// The steps of one decode that FrameDecoder runs: it keeps its place between calls. One thread at a time.
class IFrameDecoder
{
public:
    virtual ~IFrameDecoder() = default;

    /// Opens the file again from its start.
    virtual bool Open(const QString& path) = 0;
    virtual bool IsOpen() const = 0;
    virtual VideoInfo GetInfo() const = 0;
    /// Images are shrunk to fit `maxEdge` when that is above 0.
    virtual QImage FrameAt(qint64 index, bool lastFrameWhenPastEnd, int maxEdge) = 0;
    virtual QImage FrameNearest(double seconds, int maxEdge) = 0;
    virtual QImage FrameFrom(double seconds, int maxDecodes, int maxEdge) = 0;
};

/// The frames of a file's best video stream, one after another. One thread at a time; a closed stream answers false,
/// zero and null images.
class IVideoStream
{
public:
    virtual ~IVideoStream() = default;

    virtual bool Open(const QString& path) = 0;
    virtual void Close() = 0;

    /// The size of the frames once turned upright, as every image of the stream is.
    virtual QSize UprightSize() const = 0;
    /// The clockwise quarter turn, 0, 90, 180 or 270 degrees, that stands the frames upright.
    virtual int UprightTurn() const = 0;
    /// The decoder's guess, else `fallback`, else 30 frames a second.
    virtual Rational FrameRate(Rational fallback) const = 0;
    virtual Rational TimeBase() const = 0;
    /// The timestamp of the first frame, in the time base.
    virtual qint64 StartTimestamp() const = 0;
    /// The stream's duration, else the container's, else 0.
    virtual double DurationSecs() const = 0;

    /// True when there is a new current frame; false at the end of the file.
    virtual bool DecodeNextFrame() = 0;
    /// Lands on the key frame at or before `seconds`, on the clock of the timestamps.
    virtual bool SeekToTime(double seconds) = 0;
    /// The current frame's best guess at its timestamp, if it has one.
    virtual std::optional<qint64> BestEffortTimestamp() const = 0;
    /// Its presentation timestamp, if it has one.
    virtual std::optional<qint64> PresentationTimestamp() const = 0;
    /// A deep copy of the current frame in Format_RGB888, upright, shrunk to fit `maxEdge` when that is above 0.
    virtual QImage CurrentImage(int maxEdge) const = 0;

    /// Holds on to the current frame in place of the one held before, without converting it.
    virtual bool KeepCurrentFrame() = 0;
    virtual void DropKeptFrame() = 0;
    /// The frame held, as CurrentImage() gives it; null when none is.
    virtual QImage KeptImage(int maxEdge) const = 0;
};

class Module
{
public:
    virtual std::unique_ptr<IFrameDecoder> NewFrameDecoder() const = 0;
    virtual std::unique_ptr<IVideoStream> NewVideoStream() const = 0;
    /// The root mean square, 0 to 1, of each of `bucketCount` equal parts of the file's best audio stream; empty when
    /// it has none that decodes.
    virtual QList<float> Waveform(const QString& path, int bucketCount) const = 0;
    /// Whether the file holds an audio stream, decodable or not; nothing when the file cannot be read as media.
    virtual std::optional<bool> HasAudioStream(const QString& path) const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: images that it made free their pixels through it.
const Module* LoadModule();

/// A new stream, or null when the module cannot be loaded.
std::unique_ptr<IVideoStream> NewVideoStream();

/// The name of the function, a `const Module* ()`, that the module exports: it gives its one instance of Module.
inline constexpr const char* kModuleEntryName = "TessaryAvModule";

} // namespace av
