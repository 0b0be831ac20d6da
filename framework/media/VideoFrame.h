#pragma once

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QRectF>

#include <memory>

class QPainter;

namespace hx::media {

/// How a frame is drawn into a rectangle.
struct FramePaintOptions {
    QColor backgroundColor = Qt::transparent;
    Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio;
};

/// One decoded picture as the media module holds it. It is converted or drawn only when asked, so that passing frames
/// along costs nothing while a video plays.
class IVideoFrame
{
public:
    virtual ~IVideoFrame() = default;

    /// In microseconds of the stream.
    virtual qint64 StartTime() const = 0;
    virtual qint64 EndTime() const = 0;
    virtual QImage ToImage() const = 0;
    /// The clockwise turn, 0, 90, 180 or 270 degrees, that ToImage() and Paint() give the picture as the file stores
    /// it: some versions of the media library stand a frame upright as the file asks, others hand it over as stored.
    virtual int Turn() const = 0;
    virtual void Paint(QPainter* painter, const QRectF& rect, const FramePaintOptions& options) const = 0;
};

/// A frame of a video sink, shared rather than copied. The default one is invalid and has no times.
class VideoFrame
{
public:
    VideoFrame() = default;
    explicit VideoFrame(std::shared_ptr<const IVideoFrame> frame)
        : m_frame(std::move(frame))
    {
    }

    bool isValid() const { return m_frame != nullptr; }
    /// In microseconds; -1 for an invalid frame.
    qint64 startTime() const { return m_frame ? m_frame->StartTime() : -1; }
    qint64 endTime() const { return m_frame ? m_frame->EndTime() : -1; }
    QImage toImage() const { return m_frame ? m_frame->ToImage() : QImage(); }
    /// The clockwise turn that toImage() and paint() have already given the picture as the file stores it.
    int turn() const { return m_frame ? m_frame->Turn() : 0; }
    /// Draws nothing for an invalid frame.
    void paint(QPainter* painter, const QRectF& rect, const FramePaintOptions& options = {}) const
    {
        if (m_frame)
            m_frame->Paint(painter, rect, options);
    }

private:
    std::shared_ptr<const IVideoFrame> m_frame;
};

} // namespace hx::media

Q_DECLARE_METATYPE(hx::media::VideoFrame)
