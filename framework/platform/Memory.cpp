#include "framework/platform/Memory.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif

namespace hx::platform {

std::optional<qint64> ProportionalMemoryBytes()
{
#ifdef Q_OS_LINUX
    malloc_trim(0);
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

} // namespace hx::platform
