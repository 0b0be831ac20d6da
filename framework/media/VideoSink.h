#pragma once

#include "framework/media/VideoFrame.h"

#include <QObject>
#include <QSize>

#include <memory>
#include <mutex>
#include <optional>

namespace hx::media {

class IVideoSink;

/// Receives the frames of a MediaPlayer. Without the media module it never has one.
class VideoSink : public QObject
{
    Q_OBJECT

public:
    explicit VideoSink(QObject* parent = nullptr);
    ~VideoSink() override;

    /// Invalid while the player that feeds it has no source.
    VideoFrame videoFrame() const;
    /// The size of the frames as they are handed over, which some versions of the media library turn as the file asks.
    QSize videoSize() const;
    /// The clockwise turn that the frames are handed over with (VideoFrame::turn()).
    int videoTurn() const;

    /// The newest frame handed over since the last call (invalid when none came): the frames it overtook are let go
    /// unseen. Call it once frameWaiting() has arrived.
    VideoFrame TakeWaitingFrame();

    IVideoSink* Handle() const { return m_sink.get(); }

signals:
    /// Emitted on the thread that delivers the frames, for every frame. A queued connection keeps each one, with its
    /// picture, until the receiver gets to it, however many wait: a receiver that may skip frames takes frameWaiting().
    void videoFrameChanged(const hx::media::VideoFrame& frame);
    /// Emitted on the thread that delivers the frames when a frame comes and none waits: connect with a queued
    /// connection and take it with TakeWaitingFrame(). However long the receiving thread is busy, only the newest
    /// frame waits for it.
    void frameWaiting();
    void videoSizeChanged();

private:
    void Hold(const VideoFrame& frame);

    std::mutex m_waitingMutex;
    std::optional<VideoFrame> m_waiting;
    const std::unique_ptr<IVideoSink> m_sink;
};

} // namespace hx::media
