#pragma once

#include "framework/platform/Platform.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

#include <sys/resource.h>

namespace bench {

/// A figure in kB of the kernel's status of this process, in bytes; empty where the system keeps none.
inline std::optional<double> StatusBytes(const QString& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression figure(field + R"(:\s*(\d+) kB)");
    if (const QRegularExpressionMatch match = figure.match(QString::fromLatin1(status.readAll())); match.hasMatch())
        return match.captured(1).toDouble() * 1024;
    return {};
}

/// The most memory that this process has held resident so far, in bytes. Linux keeps the peak of getrusage() across
/// exec, so that a program that a large one starts would report its parent's: there the kernel's own peak of the
/// process's memory is read instead.
inline double PeakResidentBytes()
{
    if (const std::optional<double> peak = StatusBytes("VmHWM"))
        return *peak;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * (hx::platform::kIsMacOS ? 1 : 1024);
}

/// The memory that this process holds resident now, in bytes; 0 where the system does not tell.
inline double ResidentBytes()
{
    return StatusBytes("VmRSS").value_or(0);
}

} // namespace bench
