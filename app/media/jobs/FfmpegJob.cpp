#include "app/media/jobs/FfmpegJob.h"

#include "app/media/jobs/ToolRunner.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/VideoUtils.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectLayout.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace {

/// ffmpeg gives its reason last, after pages of banner and progress.
constexpr qsizetype kReportedErrorLines = 4;

/// The content folder of a project that holds `folder` or one of its parents. It is told by the folder itself, not by
/// the board in view: a job may start while another board is shown, as a re-encode that waited in the queue does once
/// the one before it has ended.
std::optional<QDir> ContentFolderHolding(QDir folder)
{
    do {
        if (QDir project = folder; folder.dirName() == projectlayout::kContentFolderName && project.cdUp() &&
                                   Project::IsValidProjectFolder(project))
            return folder;
    } while (folder.cdUp());
    return std::nullopt;
}

/// Hidden, where the opening of a board removes what a kill cut off: in the content folder that holds the output, so
/// that the result is only renamed into place, and beside an output in the program's cache. Beside a user's own file
/// nothing would ever remove it, so the work on one elsewhere is done in the content folder of the board in view, or
/// without one in the program's cache, and moved at the end.
QString WorkingPathFor(const QString& output)
{
    const QFileInfo file(output);
    const QDir beside = file.absoluteDir();
    const bool inCache =
        QDir::cleanPath(beside.absolutePath()) == QDir::cleanPath(GetProgramCacheFolder().absolutePath());
    const QDir folder = ContentFolderHolding(beside).value_or(inCache ? beside : GetWritableCacheFolder());
    // The suffix chooses the container.
    return folder.absoluteFilePath(kPartialFilePrefix + QUuid::createUuid().toString(QUuid::Id128) + '.' +
                                   file.suffix());
}

QString DescribeFfmpegFailure(const ToolOutcome& outcome)
{
    if (outcome.status == ToolOutcome::EStatus::Cancelled)
        return VideoUtils::CancelledMessage();
    if (outcome.status == ToolOutcome::EStatus::NotStarted)
        return VideoUtils::tr("Process failed to start: %1").arg(int(QProcess::FailedToStart));

    static const QRegularExpression kLineBreak("[\r\n]");
    const QStringList lines = outcome.standardError.split(kLineBreak, Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return VideoUtils::tr("ffmpeg failed with exit code %1").arg(outcome.exitCode);
    return lines.last(std::min(lines.size(), kReportedErrorLines)).join('\n');
}

void FinishFfmpegJob(const FfmpegJob& job, const ToolOutcome& outcome)
{
    if (!outcome.Succeeded())
        return mediajob::Notify(job.onError, DescribeFfmpegFailure(outcome));

    // Chosen and taken in one step of the GUI thread, where the program's own copies into the folder are made.
    const QString output = job.freeOutputName ? job.freeOutputName() : job.outputPath;
    QString reason = QString::fromStdString(std::make_error_code(std::errc::file_exists).message());
    if (output.isEmpty() || !hx::fileutils::ReplaceFile(job.workingPath, output, &reason)) {
        QFile::remove(job.workingPath);
        return mediajob::Notify(job.onError, VideoUtils::tr("Could not write '%1': %2").arg(job.outputPath, reason));
    }
    mediajob::Notify(job.onProgress, 100);
    mediajob::Notify(job.onDone, output);
}

} // namespace

void ChooseWorkingPath(FfmpegJob& job)
{
    if (job.workingPath.isEmpty())
        job.workingPath = WorkingPathFor(job.outputPath);
}

void RunFfmpegJob(FfmpegJob job)
{
    ChooseWorkingPath(job);

    RunTool({
        .program = FFMpegPath(),
        .arguments = job.arguments + QStringList{"-y", FfmpegFileArgument(job.workingPath)},
        .partialOutput = job.workingPath,
        .onOutput =
            [progress = job.progress, onProgress = job.onProgress](const QString& text, auto) mutable {
                if (const std::optional<int> percent = progress.Read(text))
                    mediajob::Notify(onProgress, *percent);
            },
        .isCancelled = job.isCancelled,
        .onFinished = [job](const ToolOutcome& outcome) { FinishFfmpegJob(job, outcome); },
    });
}

QString FfmpegFileArgument(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
