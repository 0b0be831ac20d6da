#pragma once

#include "framework/platform/Platform.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

namespace bench {

/// The most memory that this process has held resident so far, in bytes. Linux keeps the peak of getrusage() across
/// exec, so that a program that a large one starts would report its parent's: there the kernel's own peak of the
/// process's memory is read instead.
inline double PeakResidentBytes()
{
    if (QFile status("/proc/self/status"); status.open(QIODevice::ReadOnly)) {
        static const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
        if (const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll())); match.hasMatch())
            return match.captured(1).toDouble() * 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * (hx::platform::kIsMacOS ? 1 : 1024);
}

} // namespace bench
