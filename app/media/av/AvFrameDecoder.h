#pragma once

#include "app/media/av/AvModule.h"
#include "app/media/av/AvVideoReader.h"

#include <QByteArray>

/// FrameDecoder's decoding, on a reader of its own.
class AvFrameDecoder final : public av::IFrameDecoder
{
public:
    bool Open(const QString& path) override;
    bool IsOpen() const override;
    VideoInfo GetInfo() const override;
    QImage FrameAt(qint64 index, bool lastFrameWhenPastEnd, int maxEdge) override;
    QImage FrameNearest(double seconds, int maxEdge) override;
    QImage FrameFrom(double seconds, int maxDecodes, int maxEdge) override;

private:
    bool Reopen();
    /// Decodes a first frame that is not past frame `index`, if there is such a frame.
    bool SeekBefore(qint64 index);
    bool SeekBeforeTime(double seconds);
    bool Advance();
    /// Whether `index` falls in the gap between the frame decoded before the current one and the current one.
    bool ShowsPreviousAt(qint64 index) const;
    double CurrentSeconds() const;

    QByteArray m_path;
    AvVideoReader m_reader;
    AVRational m_rate = {0, 0};
    /// The last frame decoded: the reader's own is emptied when the file ends.
    std::unique_ptr<AVFrame, AVFrameDeleter> m_current;
    qint64 m_currentIndex = 0;
    /// The frame decoded just before the current one, while no seek came between them.
    std::unique_ptr<AVFrame, AVFrameDeleter> m_previous;
    qint64 m_previousIndex = 0;
};
