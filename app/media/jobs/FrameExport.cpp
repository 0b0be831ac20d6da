// The one video job that decodes in process instead of running ffmpeg.

#include "app/media/VideoUtilsSubsystem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/VideoUtils.h"
#include "app/projects/Project.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QUuid>
#include <QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A frame, written under a hidden name until its turn comes, so that a long export holds only paths in memory.
struct StagedFrame {
    bool decoded = false;
    /// Empty for a frame that does not encode or cannot be written.
    QString path;
};

struct FrameExport {
    QDir folder;
    QString baseName;
    std::function<void(const QList<QString>&)> onDone;
    mediajob::OnError onError;
    mediajob::OnProgress onProgress;
    mediajob::IsCancelled isCancelled;
};

/// Absorbs the rounding of a product of a time and a frame rate.
constexpr double kFrameSlack = 1e-6;

/// From the frame nearest the start to the frame on screen at the end. The frame nearest the end can start after it,
/// which a cut of the same range leaves out. A range shorter than a frame gives the frame on screen; one that ends at
/// or before its start gives the frame at the start and the next.
QList<int> SpreadFrameIndices(const VideoInfo& info, qint64 startMs, qint64 endMs, int wanted)
{
    const int lastOfVideo = info.frameCount - 1;
    const auto bounded = [&](double frame) { return int(std::clamp<double>(frame, 0, lastOfVideo)); };
    const double framesPerMs = info.fps / 1000;
    int first = bounded(std::round(double(startMs) * framesPerMs));
    int last = bounded(std::floor(double(endMs) * framesPerMs + kFrameSlack));
    if (startMs < endMs)
        first = std::min(first, last);
    else
        last = std::min(first + 1, lastOfVideo);
    const int span = last - first;
    const int count = std::min(wanted, span + 1);

    QList<int> indices;
    for (int position = 0; position < count; ++position)
        indices.append(first + qRound(double(span) * position / std::max(1, count - 1)));
    return indices;
}

/// Encoding and writing here, on the pool, keeps the window responsive and the memory that waiting frames take small.
StagedFrame StageVideoFrame(const QString& path, int index, int width, const QDir& folder)
{
    const QImage image = VideoUtilsSubsystem::ExtractFrameScaled(path, index, width);
    if (image.isNull())
        return {};
    QBuffer png;
    if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG"))
        return {.decoded = true};
    const QString staged = folder.filePath(".partial_" + QUuid::createUuid().toString(QUuid::Id128) + ".png");
    return {.decoded = true, .path = hx::fileutils::WriteFileAtomically(staged, png.data()) ? staged : QString()};
}

void RemoveStagedFrames(const QList<StagedFrame>& frames, qsizetype from)
{
    for (qsizetype position = from; position < frames.size(); ++position) {
        if (!frames[position].path.isEmpty())
            QFile::remove(frames[position].path);
    }
}

/// An export that fails or is cancelled leaves nothing: the stills put in place so far would be named by no item, while
/// the user is told that nothing came of it.
void AbandonExport(const FrameExport& job, const QList<StagedFrame>& frames, qsizetype position,
                   const QList<QString>& placed, const QString& reason)
{
    RemoveStagedFrames(frames, position);
    for (const QString& path : placed)
        QFile::remove(path);
    mediajob::Notify(job.onError, reason);
}

void SaveExportedFrames(const FrameExport& job, const QList<StagedFrame>& frames)
{
    QList<QString> paths;
    for (int position = 0; position < frames.size(); ++position) {
        if (job.isCancelled && job.isCancelled())
            return AbandonExport(job, frames, position, paths, VideoUtils::CancelledMessage());
        const StagedFrame& frame = frames[position];
        if (!frame.decoded)
            continue;
        const QString number = QString::number(position).rightJustified(3, '0');
        const QString path = job.folder.filePath(QStringLiteral("%1_frame_%2.png").arg(job.baseName, number));
        if (frame.path.isEmpty() || !hx::fileutils::ReplaceFile(frame.path, path))
            return AbandonExport(job, frames, position, paths, VideoUtils::tr("Failed to save frame %1").arg(position));
        paths.append(path);
        mediajob::Notify(job.onProgress, int((position + 1) * 100.0 / double(frames.size())));
    }

    if (paths.isEmpty())
        return mediajob::Notify(job.onError, VideoUtils::tr("No frames extracted"));
    if (!frames.last().decoded)
        mediajob::Notify(job.onProgress, 100);
    mediajob::Notify(job.onDone, paths);
}

} // namespace

void ExtractFramesToFilesAsync(const QString& videoPath, qint64 startMs, qint64 endMs, int frameCount, int width,
                               const QString& outputFolder, const QString& baseName,
                               std::function<void(const QList<QString>&)> onDone, mediajob::OnError onError,
                               mediajob::OnProgress onProgress, mediajob::IsCancelled isCancelled)
{
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!service)
        return mediajob::Notify(onError, VideoUtils::NoServiceMessage());

    const FrameExport job{QDir(outputFolder),    baseName, std::move(onDone), std::move(onError), std::move(onProgress),
                          std::move(isCancelled)};
    job.folder.mkpath(".");
    const auto onInfo = [=](const VideoInfo& info) {
        if (!info.isValid())
            return mediajob::Notify(job.onError, VideoUtils::tr("Could not determine video properties"));

        auto* watcher = new QFutureWatcher<StagedFrame>(qApp);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, job] {
            SaveExportedFrames(job, watcher->future().results());
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::mapped(SpreadFrameIndices(info, startMs, endMs, frameCount),
                                                [videoPath, width, folder = job.folder](int index) {
                                                    return StageVideoFrame(videoPath, index, width, folder);
                                                }));
    };
    service->QueryVideoInfo(videoPath, onInfo, job.onError);
}
