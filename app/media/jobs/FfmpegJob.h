#pragma once

#include "app/media/jobs/FfmpegProgress.h"
#include "app/media/jobs/JobCallbacks.h"

#include <QStringList>

#include <functional>

/// A run of ffmpeg that makes one file.
struct FfmpegJob {
    /// Everything but the output.
    QStringList arguments;
    QString outputPath;
    /// Where ffmpeg writes until it has succeeded, so that `outputPath` is never left half made. When empty, a hidden
    /// file that the opening of a board removes after a kill: in the content folder that holds the output, whichever
    /// board is in view; for an output outside every content folder, in that of the board in view as the job starts
    /// (ChooseWorkingPath()).
    QString workingPath;
    /// For an output whose name the job chose itself as it started, which a file may have taken while it ran: at the
    /// end this gives a name that no file has then, and the output goes there, never over a file the job did not write.
    /// Without it, the end replaces whatever `outputPath` holds, as for a name the user chose.
    std::function<QString()> freeOutputName;
    FfmpegProgress progress;

    mediajob::OnFile onDone;
    mediajob::OnError onError;
    mediajob::OnProgress onProgress;
    mediajob::IsCancelled isCancelled;
};

void RunFfmpegJob(FfmpegJob job);

/// Chooses the job's working path now, when it has none, as RunFfmpegJob() would: for a step that runs once an earlier
/// one has ended, by when the project in view may be another board's.
void ChooseWorkingPath(FfmpegJob& job);

/// A path as an argument that ffmpeg cannot take for an option or a protocol.
QString FfmpegFileArgument(const QString& path);
