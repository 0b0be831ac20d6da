#pragma once

#include "app/media/jobs/JobCallbacks.h"

#include <QProcess>
#include <QString>
#include <QStringList>

class QDir;

#include <chrono>

struct ToolOutcome {
    enum class EStatus { Succeeded, Failed, Cancelled, NotStarted, TimedOut };

    EStatus status = EStatus::NotStarted;
    int exitCode = 0;
    /// Why the tool could not start.
    QString startError;
    /// What the tool printed, cut at the front when it is very long.
    QString standardError;
    QString standardOutput;

    bool Succeeded() const { return status == EStatus::Succeeded; }
};

struct ToolRun {
    QString program;
    QStringList arguments;
    /// A file, or a folder, that the tool writes. It is removed, before the report, unless the run succeeds; while the
    /// tool runs, RemoveCutOffToolOutput() leaves its folder alone.
    QString partialOutput;
    /// Gets the output in the pieces in which it arrives, until the run is cancelled.
    std::function<void(const QString& text, QProcess::ProcessChannel channel)> onOutput;
    /// Polled while the tool runs; true kills it.
    mediajob::IsCancelled isCancelled;
    /// A run still going after this long is killed and ends as timed out; zero lets it run as long as it takes.
    std::chrono::milliseconds timeLimit{0};
    std::function<void(const ToolOutcome&)> onFinished;
};

/// The one way to run ffmpeg or yt-dlp: without a shell, on the GUI thread, and owned by the application.
/// `onFinished` is called exactly once, after this has returned, also when the tool cannot start. Only a run that the
/// end of the application cuts short is not reported.
void RunTool(ToolRun run);

/// The same run for a thread of its own, which it blocks, running that thread's events, until the tool has ended.
/// `onFinished` is not called: the outcome is returned.
ToolOutcome RunToolInThisThread(ToolRun run);

/// How the names of partial output begin: ffmpeg's hidden files beside their outputs, and yt-dlp's working folders.
inline constexpr QLatin1StringView kPartialFilePrefix(".partial_");
inline constexpr QLatin1StringView kYtDlpWorkingFolderPrefix(".ytdlp_");

/// Removes what runs that a crash or a kill cut off left in `folder`: partial files and working folders, which are
/// hidden, so that nothing else would offer them. Nothing is removed while a run of this or another process writes
/// into the folder.
void RemoveCutOffToolOutput(const QDir& folder);
