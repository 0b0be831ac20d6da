#include "app/media/jobs/FfmpegJob.h"

#include "app/media/jobs/ToolRunner.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/VideoUtils.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace {

/// ffmpeg gives its reason last, after pages of banner and progress.
constexpr qsizetype kReportedErrorLines = 4;

QString HiddenSiblingOf(const QString& path)
{
    // The suffix chooses the container.
    const QFileInfo file(path);
    return file.dir().absoluteFilePath(kPartialFilePrefix + QUuid::createUuid().toString(QUuid::Id128) + '.' +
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

    QString reason;
    if (!hx::fileutils::ReplaceFile(job.workingPath, job.outputPath, &reason)) {
        QFile::remove(job.workingPath);
        return mediajob::Notify(job.onError, VideoUtils::tr("Could not write '%1': %2").arg(job.outputPath, reason));
    }
    mediajob::Notify(job.onProgress, 100);
    mediajob::Notify(job.onDone, job.outputPath);
}

} // namespace

void RunFfmpegJob(FfmpegJob job)
{
    if (job.workingPath.isEmpty())
        job.workingPath = HiddenSiblingOf(job.outputPath);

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
