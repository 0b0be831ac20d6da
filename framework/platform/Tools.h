#pragma once

#include <QString>
#include <QStringList>

class QProcess;

/// The command-line tools that we run: the copy bundled beside the program, else the one on PATH, else empty.
namespace hx::platform {

QString FfmpegPath();
QString YtDlpPath();

/// "bin/macos" or "bin/linux" beside the program.
QString BundledToolsFolder();
/// The file need not exist.
QString BundledYtDlpPath();

/// Starts `program` in a process group of its own, so that KillTool() also ends the processes that it starts. On Linux
/// the tool also dies with the program.
void StartTool(QProcess& process, const QString& program, const QStringList& arguments);
void KillTool(QProcess& process);

} // namespace hx::platform
