#pragma once

#include "framework/media/VideoFrame.h"

#include <QObject>
#include <QSize>

#include <memory>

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

    IVideoSink* Handle() const { return m_sink.get(); }

signals:
    /// Emitted on the thread that delivers the frames: connect with a queued connection to call the getters, which
    /// that thread holds locked meanwhile.
    void videoFrameChanged(const hx::media::VideoFrame& frame);
    void videoSizeChanged();

private:
    const std::unique_ptr<IVideoSink> m_sink;
};

} // namespace hx::media
