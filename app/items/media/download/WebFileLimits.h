#pragma once

#include "app/shell/services/FileDownloader.h"

#include <chrono>

/// What a picture or a video from the web may take, dropped as a link or fetched again by its item: an hour or two of
/// a phone's video comes to a few gigabytes.
inline constexpr DownloadLimits kWebFileLimits{.maxBytes = qint64{4} << 30, .deadline = std::chrono::hours(2)};
