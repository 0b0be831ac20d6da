// The one video job that decodes in process instead of running ffmpeg.

#include "app/media/VideoUtilsSubsystem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/VideoUtils.h"
#include "app/projects/Project.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

/// Nothing for a frame that does not decode; empty for one that does not encode.
using EncodedFrame = std::optional<QByteArray>;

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

/// Encoding here, on the pool, keeps the window responsive and the waiting frames small.
EncodedFrame EncodeVideoFrame(const QString& path, int index, int width)
{
    const QImage image = VideoUtilsSubsystem::ExtractFrameScaled(path, index, width);
    if (image.isNull())
        return std::nullopt;
    QBuffer png;
    return png.open(QIODevice::WriteOnly) && image.save(&png, "PNG") ? png.data() : QByteArray();
}

void SaveExportedFrames(const FrameExport& job, const QList<EncodedFrame>& frames)
{
    QList<QString> paths;
    for (int position = 0; position < frames.size(); ++position) {
        if (job.isCancelled && job.isCancelled())
            return mediajob::Notify(job.onError, VideoUtils::CancelledMessage());
        const EncodedFrame& png = frames[position];
        if (!png)
            continue;
        const QString number = QString::number(position).rightJustified(3, '0');
        const QString path = job.folder.filePath(QStringLiteral("%1_frame_%2.png").arg(job.baseName, number));
        if (png->isEmpty() || !hx::fileutils::WriteFileAtomically(path, *png))
            return mediajob::Notify(job.onError, VideoUtils::tr("Failed to save frame %1").arg(position));
        paths.append(path);
        mediajob::Notify(job.onProgress, int((position + 1) * 100.0 / double(frames.size())));
    }

    if (paths.isEmpty())
        return mediajob::Notify(job.onError, VideoUtils::tr("No frames extracted"));
    if (!frames.last())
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

        auto* watcher = new QFutureWatcher<EncodedFrame>(qApp);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, job] {
            SaveExportedFrames(job, watcher->future().results());
            watcher->deleteLater();
        });
        watcher->setFuture(
            QtConcurrent::mapped(SpreadFrameIndices(info, startMs, endMs, frameCount),
                                 [videoPath, width](int index) { return EncodeVideoFrame(videoPath, index, width); }));
    };
    service->QueryVideoInfo(videoPath, onInfo, job.onError);
}
