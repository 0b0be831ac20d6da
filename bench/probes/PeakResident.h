#pragma once

#include "framework/platform/Platform.h"

#include <sys/resource.h>

namespace bench {

/// The most memory that this process has held resident so far, in bytes.
inline double PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * (hx::platform::kIsMacOS ? 1 : 1024);
}

} // namespace bench
