#pragma once

#include "app/media/VideoInfo.h"
#include "framework/fileutils/FileStamp.h"

#include <QImage>
#include <QString>

#include <memory>

namespace av {
class IFrameDecoder;
}

/// Finds frames of one video by index or by time, both counted from its first frame. It keeps its place between calls,
/// so that a step forward costs one decode. It belongs to one thread at a time.
///
/// Each decode waits for one of two slots that the whole process shares. Images are at full size, and null on failure,
/// as they are when the decoding module cannot be loaded.
class FrameDecoder
{
public:
    enum class EPastEnd { Nothing, LastFrame };

    explicit FrameDecoder(const QString& path);
    ~FrameDecoder();

    /// Needed before anything else. Does nothing when the file is open already and has not changed since.
    bool Open();
    VideoInfo GetInfo() const;

    /// The frame on screen at frame number `index`: the last one whose number is at most `index`, or the first one
    /// after it when nothing comes before.
    QImage FrameAt(qint64 index, EPastEnd pastEnd, int maxEdge = 0);
    QImage FrameNearest(double seconds, int maxEdge = 0);
    /// The first frame at or after that time, or the last of `maxDecodes` frames on the way there.
    QImage FrameFrom(double seconds, int maxDecodes, int maxEdge = 0);

private:
    const QString m_path;
    hx::fileutils::FileStamp m_stamp;
    /// Made by the first Open(); null until then, and when the module cannot be loaded.
    std::unique_ptr<av::IFrameDecoder> m_decoder;
};
