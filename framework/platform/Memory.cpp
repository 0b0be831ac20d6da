#include "framework/platform/Memory.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace hx::platform {

std::optional<qint64> ProportionalMemoryBytes()
{
#ifdef Q_OS_LINUX
    ReturnFreeHeap();
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return {};
    for (QByteArray line = rollup.readLine(); !line.isEmpty(); line = rollup.readLine()) {
        // "Pss:    123456 kB"
        if (line.startsWith("Pss:")) {
            bool ok = false;
            const qint64 kilobytes = line.mid(4).trimmed().split(' ').first().toLongLong(&ok);
            return ok ? std::optional(kilobytes * 1024) : std::nullopt;
        }
    }
#endif
    return {};
}

void ReturnLargeBlocksOnFree()
{
#ifdef Q_OS_LINUX
    // The heap's own first threshold. Fixing it stops the heap from raising it to the largest block freed so far, which
    // would put every picture below that size in the heap.
    mallopt(M_MMAP_THRESHOLD, int{kLargeBlockBytes});
#endif
}

void JoinFreedBlocksAtOnce()
{
#ifdef Q_OS_LINUX
    mallopt(M_MXFAST, 0);
#endif
}

void ShareFewHeapsAmongThreads()
{
#ifdef Q_OS_LINUX
    mallopt(M_ARENA_MAX, kThreadHeaps);
#endif
}

void ReturnFreeHeap()
{
#ifdef Q_OS_LINUX
    malloc_trim(0);
#endif
}

std::optional<qint64> PhysicalMemoryBytes()
{
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageBytes > 0)
        return qint64(pages) * pageBytes;
#endif
    return {};
}

} // namespace hx::platform
