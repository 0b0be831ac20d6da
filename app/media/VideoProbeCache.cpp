/*
 * Looks up and stores results under the lock but opens files outside it, so a slow probe holds up
 * no other thread. Two threads may probe the same file at once; the later insert stays.
 */
#include "app/media/VideoProbeCache.h"

#include "app/media/av/FrameDecoder.h"

VideoInfo VideoProbeCache::Probe(const QString& path)
{
    // Taken before the file is opened: if it is rewritten meanwhile, the stored stamp no longer
    // matches and the next call probes again.
    const auto stamp = hx::fileutils::FileStamp::Of(path);
    {
        const QMutexLocker lock(&m_mutex);
        if (const auto entry = m_entries.constFind(path); entry != m_entries.constEnd() && entry->stamp == stamp)
            return entry->info;
    }

    FrameDecoder decoder(path);
    VideoInfo info = decoder.Open() ? decoder.GetInfo() : VideoInfo();
    if (info.isValid()) {
        const QMutexLocker lock(&m_mutex);
        m_entries.insert(path, {stamp, info});
    }
    return info;
}

void VideoProbeCache::Clear()
{
    const QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
