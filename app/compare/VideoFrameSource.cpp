#include "app/compare/VideoFrameSource.h"

#include "app/media/av/AvModule.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace hx::compare {

namespace {

constexpr int kDecodeMaxSidePx = 1024;
constexpr qint64 kRingBudgetBytes = 536'870'912;
constexpr int kMinRingFrames = 32;
constexpr int kMaxRingFrames = 480;
// Frames kept behind the playhead, and how far before it a seek lands.
constexpr int kFramesBehind = 8;
constexpr int kIdleWaitMs = 16;
constexpr int kLookBackFrames = 64;
constexpr double kFallbackVideoFps = 30.0;

/// The decoding state that lives on the worker thread only.
struct Decoder {
    std::unique_ptr<av::IVideoStream> reader = av::NewVideoStream();
    double timeBase = 0;
    double startOffset = 0;
    double fps = kFallbackVideoFps;
    int lastDecoded = -1;
    int pendingSeek = -1;
    int lastSeekTarget = -1;
    // The last seek's target lay past the stream's end: set when the stream ended while the seek still waited for it.
    bool seekEndedShort = false;
    // The newest frame dropped while a seek waited for its target, kept by the reader in case the stream ends first.
    // It is converted only then: most seeks reach their target.
    int skippedIndex = -1;

    std::optional<int64_t> Timestamp() const
    {
        const std::optional<qint64> bestEffort = reader->BestEffortTimestamp();
        return bestEffort ? bestEffort : reader->PresentationTimestamp();
    }
};

} // namespace

int VideoRingCapacity(QSize codedSize, int frameCount)
{
    int dw = codedSize.width();
    int dh = codedSize.height();
    if (std::max(dw, dh) > kDecodeMaxSidePx) {
        if (dw >= dh) {
            dh = std::max(1, qRound(dh * double(kDecodeMaxSidePx) / dw));
            dw = kDecodeMaxSidePx;
        } else {
            dw = std::max(1, qRound(dw * double(kDecodeMaxSidePx) / dh));
            dh = kDecodeMaxSidePx;
        }
    }
    const qint64 bytesPerFrame = std::max<qint64>(1, qint64(dw) * dh * 3);
    int capacity =
        static_cast<int>(std::clamp<qint64>(kRingBudgetBytes / bytesPerFrame, kMinRingFrames, kMaxRingFrames));
    if (frameCount > 0)
        capacity = std::min(capacity, std::max(kMinRingFrames, frameCount));
    return capacity;
}

VideoFrameSource::VideoFrameSource(QString path, QObject* parent)
    : MediaFrameSource(std::move(path), parent)
{
}

VideoFrameSource::~VideoFrameSource()
{
    Stop();
}

bool VideoFrameSource::Start()
{
    if (filePath.isEmpty()) {
        EmitFailed(tr("No video file path was provided."));
        return false;
    }
    LaunchWorker();
    return true;
}

void VideoFrameSource::Stop()
{
    stopRequested = true;
    {
        const QMutexLocker lock(&mutex);
        wake.wakeAll();
    }
    MediaFrameSource::Stop();
    ring.Reset(0);
}

void VideoFrameSource::SetPlayheadHint(int index)
{
    playheadHint = index;
    const QMutexLocker lock(&mutex);
    wake.wakeAll();
}

bool VideoFrameSource::HasFrame(int index) const
{
    return ring.Contains(index);
}

QImage VideoFrameSource::FrameAt(int index) const
{
    if (QImage exact = ring.Frame(index); !exact.isNull())
        return exact;
    for (int j = std::min(index - 1, ring.LastIndex()); j >= std::max(0, index - kLookBackFrames); --j) {
        if (QImage earlier = ring.Frame(j); !earlier.isNull())
            return earlier;
    }
    return ring.Newest();
}

int VideoFrameSource::FrameForTimeMs(qint64 ms) const
{
    if (frameCount > 0 || fps <= 0)
        return MediaFrameSource::FrameForTimeMs(ms);
    return std::max(0, static_cast<int>(qRound(ms * fps / 1000.0)));
}

int VideoFrameSource::BufferedFrameStart() const
{
    return ring.IsEmpty() ? -1 : ring.FirstIndex();
}

int VideoFrameSource::BufferedFrameEnd() const
{
    return ring.IsEmpty() ? -1 : ring.LastIndex();
}

void VideoFrameSource::RunWorker()
{
    Decoder d;
    if (!d.reader || !d.reader->Open(filePath)) {
        EmitFailed(tr("Could not open video: %1").arg(QFileInfo(filePath).fileName()));
        return;
    }
    const QSize coded = d.reader->UprightSize();
    const double rate = av::ToDouble(d.reader->FrameRate({}));
    d.fps = rate > 0 ? rate : kFallbackVideoFps;
    d.timeBase = av::ToDouble(d.reader->TimeBase());
    const double duration = d.reader->DurationSecs();
    const int count = av::FramesIn(duration, d.fps);

    if (d.reader->DecodeNextFrame()) {
        if (const auto ts = d.Timestamp())
            d.startOffset = double(*ts) * d.timeBase;
    }
    const int capacity = VideoRingCapacity(coded, count);
    ring.SetCapacity(capacity);
    prefetchAhead = std::max(1, capacity - kFramesBehind);
    const int seekWindow = 2 * capacity;
    {
        const QMutexLocker lock(&mutex);
        sourceSize = coded;
        fps = d.fps;
        frameCount = count;
    }
    EmitReady();

    endOfStream = false;
    const auto seekTo = [&](int frame) {
        const int target = std::max(0, frame);
        if (!d.reader->SeekToTime(d.startOffset + target / d.fps))
            d.reader->SeekToTime(d.startOffset);
        ring.Reset(target);
        d.lastDecoded = -1;
        d.pendingSeek = target;
        d.lastSeekTarget = target;
        d.seekEndedShort = false;
        d.skippedIndex = -1;
        d.reader->DropKeptFrame();
        endOfStream = false;
    };
    const auto decodeOne = [&]() -> bool {
        if (!d.reader->DecodeNextFrame())
            return false;
        const auto ts = d.Timestamp();
        if (!ts)
            return true;
        const int index = qRound((double(*ts) * d.timeBase - d.startOffset) * d.fps);
        if (index < 0)
            return true;
        if (d.pendingSeek >= 0) {
            if (index < d.pendingSeek) {
                d.skippedIndex = d.reader->KeepCurrentFrame() ? index : -1;
                return true;
            }
            d.pendingSeek = -1;
        }
        if (d.lastDecoded >= 0 && index <= d.lastDecoded)
            return true;
        d.lastDecoded = index;
        const QImage image = d.reader->CurrentImage(kDecodeMaxSidePx);
        if (!image.isNull() && ring.PushBack(index, image))
            emit FrameAvailable(index);
        return true;
    };

    while (!stopRequested) {
        const int hint = playheadHint;
        const int first = ring.FirstIndex();
        const int last = ring.LastIndex();
        const int n = ring.Count();
        const int wantedSeek = std::max(0, hint - kFramesBehind);
        const bool outside = n <= 0 || hint < first || hint > last + seekWindow;
        // After the stream ended short of a target, seeking to that same target again would only end there again.
        // Only that seek's end counts: a stream played to its end after an earlier seek has passed that target.
        const bool settledShort = endOfStream && d.seekEndedShort && wantedSeek == d.lastSeekTarget;
        if (outside && d.pendingSeek < 0 && !settledShort)
            seekTo(hint - kFramesBehind);

        if (endOfStream || d.lastDecoded >= hint + prefetchAhead) {
            QMutexLocker lock(&mutex);
            if (!stopRequested)
                wake.wait(&mutex, kIdleWaitMs);
            continue;
        }
        if (!decodeOne()) {
            int lastIndex = d.lastDecoded;
            // The stream ended before the seek reached its target: keep the last frame it did reach, so that
            // the viewer shows the end instead of waiting for frames that will not come.
            if (d.pendingSeek >= 0) {
                lastIndex = d.skippedIndex;
                d.pendingSeek = -1;
                d.seekEndedShort = true;
                const QImage last = d.skippedIndex >= 0 ? d.reader->KeptImage(kDecodeMaxSidePx) : QImage();
                if (!last.isNull() && ring.PushBack(d.skippedIndex, last))
                    emit FrameAvailable(d.skippedIndex);
            }
            if (frameCount == 0 && lastIndex >= 0) {
                {
                    const QMutexLocker lock(&mutex);
                    frameCount = lastIndex + 1;
                }
                // Once more, so that a side that leads the time line takes its length.
                EmitReady();
            }
            endOfStream = true;
        }
    }
    d.reader->Close();
}

} // namespace hx::compare
