/*
 * Runs a command-line tool as a child process and turns the way it ends into a ToolOutcome. Both
 * entry points build a RunningTool, whose constructor connects the signals and then starts the
 * process. From there the event loop drives it: output is decoded, kept and passed on, while
 * timers watch for a cancel or a time limit and kill the tool. An exit or a failed start leads to
 * Finish(), which clears away partial output before it reports. A shared folder lock, held for the
 * object's whole life, keeps RemoveCutOffToolOutput() away from that output meanwhile.
 */
#include "app/media/jobs/ToolRunner.h"

#include "framework/platform/FolderLock.h"
#include "framework/platform/Tools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

constexpr int kCancelPollMs = 100;
constexpr qsizetype kMaxKeptOutputChars = qsizetype{64} * 1024;

class RunningTool : public QObject
{
public:
    /// Without an owner the run is the caller's, and it stays alive after its report.
    explicit RunningTool(ToolRun run, QObject* owner)
        : QObject(owner)
        , m_run(std::move(run))
    {
        // Shared with other runs and saves; a clean-up of cut-off output waits for the folder to be alone.
        if (!m_run.partialOutput.isEmpty())
            m_folderLock = std::make_unique<hx::platform::FolderLock>(QFileInfo(m_run.partialOutput).absolutePath(),
                                                                      hx::platform::FolderLock::EMode::Shared);
        connect(&m_cancelPoll, &QTimer::timeout, this, &RunningTool::PollCancel);
        connect(&m_process, &QProcess::readyReadStandardError, this,
                [this] { Receive(m_errorDecoder(m_process.readAllStandardError()), QProcess::StandardError); });
        connect(&m_process, &QProcess::readyReadStandardOutput, this,
                [this] { Receive(m_outputDecoder(m_process.readAllStandardOutput()), QProcess::StandardOutput); });
        connect(&m_process, &QProcess::finished, this, &RunningTool::OnExit);
        // Queued, because start() itself can fail. Every other error is followed by finished().
        connect(&m_process, &QProcess::errorOccurred, this, &RunningTool::OnProcessError, Qt::QueuedConnection);

        m_process.setStandardInputFile(QProcess::nullDevice());
        hx::platform::StartTool(m_process, m_run.program, m_run.arguments);
        // PollCancel() calls `isCancelled` unchecked, so the timer must not start when it is
        // empty.
        if (m_run.isCancelled)
            m_cancelPoll.start(kCancelPollMs);
        if (m_run.timeLimit.count() > 0) {
            m_timeLimit.setSingleShot(true);
            connect(&m_timeLimit, &QTimer::timeout, this, [this] {
                // Set before the kill, so that OnExit() can tell this end from a failure of the
                // tool's own.
                m_timedOut = true;
                hx::platform::KillTool(m_process);
            });
            m_timeLimit.start(m_run.timeLimit);
        }
    }

    ~RunningTool() override
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The application is ending, and whoever asked for the run is gone.
        m_process.disconnect(this);
        hx::platform::KillTool(m_process);
        // The tool must be gone before its output is removed, or it could go on writing there.
        m_process.waitForFinished();
        RemovePartialOutput();
    }

private:
    using EStatus = ToolOutcome::EStatus;

    void Receive(const QString& text, QProcess::ProcessChannel channel)
    {
        QString& kept = channel == QProcess::StandardError ? m_outcome.standardError : m_outcome.standardOutput;
        // Keeps the end, where tools usually put their error: with 65,536 characters kept, a new
        // piece of 100 pushes out the oldest 100. Each channel has its own limit.
        kept = (kept + text).right(kMaxKeptOutputChars);
        if (!m_cancelled)
            mediajob::Notify(m_run.onOutput, text, channel);
    }

    void PollCancel()
    {
        if (!m_run.isCancelled())
            return;
        m_cancelled = true;
        m_cancelPoll.stop();
        hx::platform::KillTool(m_process);
    }

    void OnExit(int exitCode, QProcess::ExitStatus exitStatus)
    {
        // The tool can end on its own between two polls, after its caller gave up on it: that is still a cancel, and
        // its output must not be used.
        if (m_run.isCancelled && m_run.isCancelled())
            m_cancelled = true;
        m_outcome.exitCode = exitCode;
        const bool succeeded = exitCode == 0 && exitStatus == QProcess::NormalExit;
        // The order decides: a cancelled run that exits with 0 is still Cancelled, and one that
        // was also timed out counts as Cancelled too.
        Finish(m_cancelled  ? EStatus::Cancelled
               : m_timedOut ? EStatus::TimedOut
               : succeeded  ? EStatus::Succeeded
                            : EStatus::Failed);
    }

    void OnProcessError(QProcess::ProcessError error)
    {
        if (!m_cancelled)
            qWarning() << m_run.program << "process error:" << error;
        if (error == QProcess::FailedToStart) {
            m_outcome.startError = m_process.errorString();
            Finish(EStatus::NotStarted);
        }
    }

    void Finish(EStatus status)
    {
        m_cancelPoll.stop();
        m_timeLimit.stop();
        m_outcome.status = status;
        if (!m_outcome.Succeeded())
            RemovePartialOutput();
        mediajob::Notify(m_run.onFinished, m_outcome);
        // Not deleted at once, because this runs inside a signal of `m_process`, which is a
        // member. A run without an owner may live on the stack and must not be deleted here.
        if (parent())
            deleteLater();
    }

    void RemovePartialOutput() const
    {
        if (m_run.partialOutput.isEmpty())
            return;
        if (QFileInfo(m_run.partialOutput).isDir())
            QDir(m_run.partialOutput).removeRecursively();
        else
            QFile::remove(m_run.partialOutput);
    }

    const ToolRun m_run;
    ToolOutcome m_outcome;
    bool m_cancelled = false;
    bool m_timedOut = false;
    // A decoder remembers an unfinished character: when the two bytes of "é" arrive in separate
    // reads, it still comes out whole. One shared by both channels would mix their bytes.
    QStringDecoder m_errorDecoder{QStringDecoder::Utf8};
    QStringDecoder m_outputDecoder{QStringDecoder::Utf8};
    QTimer m_cancelPoll;
    QTimer m_timeLimit;
    std::unique_ptr<hx::platform::FolderLock> m_folderLock;
    // Declared after the lock, so it is destroyed first and the folder stays locked until the
    // process object is gone.
    QProcess m_process;
};

} // namespace

void RunTool(ToolRun run)
{
    new RunningTool(std::move(run), QCoreApplication::instance());
}

ToolOutcome RunToolInThisThread(ToolRun run)
{
    ToolOutcome outcome;
    QEventLoop loop;
    // Replaces any callback the caller set. The captured locals outlive `tool`, which is declared
    // after them.
    run.onFinished = [&](const ToolOutcome& finished) {
        outcome = finished;
        loop.quit();
    };
    const RunningTool tool(std::move(run), nullptr);
    // The report is always queued behind the start, so it cannot come before the loop runs.
    loop.exec();
    return outcome;
}

void RemoveCutOffToolOutput(const QDir& folder)
{
    // Cannot be held together with the shared lock of a run that writes here.
    const hx::platform::FolderLock alone(folder.absolutePath(), hx::platform::FolderLock::EMode::Exclusive);
    if (!alone.IsHeld())
        return;
    const auto entries = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& entry :
         folder.entryInfoList({kPartialFilePrefix + u'*', kYtDlpWorkingFolderPrefix + u'*'}, entries)) {
        // Tests name and kind together: a folder that begins like a partial file stays, as does a
        // file that begins like a working folder.
        if (entry.isDir() && entry.fileName().startsWith(kYtDlpWorkingFolderPrefix))
            QDir(entry.filePath()).removeRecursively();
        else if (entry.isFile() && entry.fileName().startsWith(kPartialFilePrefix))
            QFile::remove(entry.filePath());
    }
}
