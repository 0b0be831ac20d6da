#pragma once

#include <QString>

/// The command-line tools that we run: the copy bundled beside the program, else the one on PATH, else empty.
namespace hx::platform {

QString FfmpegPath();
QString YtDlpPath();

/// "bin/macos" or "bin/linux" beside the program.
QString BundledToolsFolder();

} // namespace hx::platform
