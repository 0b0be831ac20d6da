#pragma once

#include "app/compare/FrameRingBuffer.h"
#include "framework/compare/MediaFrameSource.h"

#include <QMutex>
#include <QWaitCondition>

namespace hx::compare {

/// How many frames the ring of a video holds: as many frames of the decode size as fit in 512 MiB at 3 bytes a
/// pixel, within 32 and 480, and no more than max(32, frameCount) when the count is known.
int VideoRingCapacity(QSize codedSize, int frameCount);

/// Streams a video: the worker decodes ahead of the playhead that the viewer hints, keeps a bounded window of
/// frames, seeks when the playhead leaves that window and sleeps when it is far enough ahead.
class VideoFrameSource : public MediaFrameSource
{
    Q_OBJECT

public:
    VideoFrameSource(QString path, QObject* parent = nullptr);
    ~VideoFrameSource() override;

    MediaKind Kind() const override { return MediaKind::Video; }
    bool Start() override;
    /// Wakes the worker, joins it and empties the ring.
    void Stop() override;
    void SetPlayheadHint(int index) override;
    bool HasFrame(int index) const override;
    /// The frame, else the nearest held one up to 64 before it, else the newest held.
    QImage FrameAt(int index) const override;
    int BufferedFrameStart() const override;
    int BufferedFrameEnd() const override;
    int BufferedFrameCount() const { return ring.Count(); }
    bool IsEndOfStream() const override { return endOfStream; }
    /// As the base does; while the count is not known (a container without a duration) time alone decides, and past
    /// the end the last frame shows. The end of the stream tells the count, and `Ready` comes once more.
    int FrameForTimeMs(qint64 ms) const override;

protected:
    void RunWorker() override;

private:
    FrameRingBuffer ring{32};
    QMutex mutex;
    QWaitCondition wake;
    std::atomic<int> playheadHint{0};
    std::atomic<bool> endOfStream{false};
    int prefetchAhead = 24;
};

} // namespace hx::compare
