#pragma once

#include "app/media/VideoInfo.h"
#include "framework/fileutils/FileStamp.h"

#include <QHash>
#include <QMutex>

/// Probes videos and remembers the valid results for as long as each file stays the same. Safe on any thread.
class VideoProbeCache
{
public:
    VideoInfo Probe(const QString& path);
    void Clear();

private:
    struct Entry {
        hx::fileutils::FileStamp stamp;
        VideoInfo info;
    };

    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};
