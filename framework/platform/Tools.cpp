#include "framework/platform/Tools.h"

#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace hx::platform {
namespace {

constexpr const char* kBundledYtDlpName = kIsMacOS ? "yt-dlp_macos" : "yt-dlp";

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
    return FindTool(kBundledYtDlpName, "yt-dlp");
}

QString BundledToolsFolder()
{
    return QCoreApplication::applicationDirPath() + (kIsMacOS ? "/bin/macos" : "/bin/linux");
}

QString BundledYtDlpPath()
{
    return BundledToolsFolder() + '/' + kBundledYtDlpName;
}

void StartTool(QProcess& process, const QString& program, const QStringList& arguments)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        // A tool whose program was killed would run on without it, writing into a folder that nothing cleans.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(EXIT_FAILURE);
#else
        (void)parent;
#endif
    });
    process.start(program, arguments);
}

void KillTool(QProcess& process)
{
    if (const auto group = pid_t(process.processId()); group > 0)
        ::killpg(group, SIGKILL);
    // The group does not exist yet while the tool is still starting.
    process.kill();
}

} // namespace hx::platform
