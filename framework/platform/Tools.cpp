#include "framework/platform/Tools.h"

#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace hx::platform {
namespace {

QString FindTool(const QString& bundledName, const QString& installedName)
{
    const QString bundled = QStandardPaths::findExecutable(bundledName, {BundledToolsFolder()});
    return bundled.isEmpty() ? QStandardPaths::findExecutable(installedName) : bundled;
}

} // namespace

QString FfmpegPath()
{
    return FindTool("ffmpeg", "ffmpeg");
}

QString YtDlpPath()
{
    return FindTool(kIsMacOS ? "yt-dlp_macos" : "yt-dlp", "yt-dlp");
}

QString BundledToolsFolder()
{
    return QCoreApplication::applicationDirPath() + (kIsMacOS ? "/bin/macos" : "/bin/linux");
}

} // namespace hx::platform
