#pragma once

#include "app/media/VideoInfo.h"
#include "app/media/av/AvVideoReader.h"
#include "framework/fileutils/FileStamp.h"

#include <QImage>
#include <QString>

/// Finds frames of one video by index or by time, both counted from its first frame. It keeps its place between calls,
/// so that a step forward costs one decode. It belongs to one thread at a time.
///
/// Each decode waits for one of two slots that the whole process shares. Images are at full size, and null on failure.
class FrameDecoder
{
public:
    enum class EPastEnd { Nothing, LastFrame };

    explicit FrameDecoder(const QString& path);

    /// Needed before anything else. Does nothing when the file is open already and has not changed since.
    bool Open();
    VideoInfo GetInfo() const;

    /// The frame on screen at frame number `index`: the last one whose number is at most `index`, or the first one
    /// after it when nothing comes before.
    QImage FrameAt(qint64 index, EPastEnd pastEnd);
    QImage FrameNearest(double seconds);
    /// The first frame at or after that time, or the last of `maxDecodes` frames on the way there.
    QImage FrameFrom(double seconds, int maxDecodes);

private:
    bool Reopen();
    /// Decodes a first frame that is not past frame `index`, if there is such a frame.
    bool SeekBefore(qint64 index);
    bool SeekBeforeTime(double seconds);
    bool Advance();
    /// Whether `index` falls in the gap between the frame decoded before the current one and the current one.
    bool ShowsPreviousAt(qint64 index) const;
    double CurrentSeconds() const;

    const QString m_path;
    hx::fileutils::FileStamp m_stamp;
    AvVideoReader m_reader;
    AVRational m_rate = {0, 0};
    /// The last frame decoded: the reader's own is emptied when the file ends.
    std::unique_ptr<AVFrame, AVFrameDeleter> m_current;
    qint64 m_currentIndex = 0;
    /// The frame decoded just before the current one, while no seek came between them.
    std::unique_ptr<AVFrame, AVFrameDeleter> m_previous;
    qint64 m_previousIndex = 0;
};
