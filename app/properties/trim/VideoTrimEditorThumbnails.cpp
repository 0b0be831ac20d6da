// The thumbnails along the timeline: the frames of its visible part, decoded on the thread pool.

#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "app/properties/trim/VideoTrimEditorSelf.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrentMap>

#include <algorithm>
#include <utility>

namespace {

/// A strip cell is a sixth of the timeline; no need to keep more of a frame than a few times that.
constexpr int kThumbnailDecodeWidthPx = 480;

struct ThumbTask {
    int index = 0;
    int frameIndex = 0;
};

using Thumbnail = std::pair<int, QImage>;

} // namespace

void VideoTrimEditor::Self::RenderThumbnails()
{
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!service)
        return;
    const int render = ++thumbnailRender;
    const QPointer<VideoTrimEditor> alive(editor);
    const QString path = videoPath;
    const int count = thumbnailCount;

    const auto onInfo = [alive, path, count, render](const VideoInfo& info) {
        if (!alive || !info.isValid() || info.fps <= 0)
            return;
        hx::ui::widgets::VideoTrimTimeline* strip = alive->m_self->timeline;
        const QList<int> frames = trimframes::ThumbnailFrames(info.frameCount, info.durationSecs, info.fps,
                                                              strip->Offset(), strip->Scale(), count);
        QList<ThumbTask> tasks;
        for (int i = 0; i < frames.size(); ++i)
            tasks.append({i, frames[i]});

        // Owned by the timeline, so that closing the editor drops the results; the decodes still finish.
        auto* watcher = new QFutureWatcher<Thumbnail>(strip);
        QObject::connect(watcher, &QFutureWatcherBase::finished, strip, [alive, watcher, render] {
            watcher->deleteLater();
            // A newer render shows another part of the video.
            if (!alive || alive->m_self->thumbnailRender != render)
                return;
            QList<Thumbnail> results = watcher->future().results();
            std::ranges::sort(results, {}, &Thumbnail::first);
            QList<QPixmap> thumbnails;
            for (const auto& [index, image] : std::as_const(results)) {
                if (!image.isNull())
                    thumbnails.append(QPixmap::fromImage(image));
            }
            if (!thumbnails.isEmpty())
                alive->m_self->timeline->SetThumbnails(thumbnails);
        });
        QFuture<Thumbnail> decodes = QtConcurrent::mapped(std::move(tasks), [path](const ThumbTask& task) {
            return Thumbnail(task.index,
                             VideoUtilsSubsystem::ExtractFrameScaled(path, task.frameIndex, kThumbnailDecodeWidthPx));
        });
        // Frames not started yet are not wanted once the editor is gone.
        QObject::connect(watcher, &QObject::destroyed, [decodes]() mutable { decodes.cancel(); });
        watcher->setFuture(decodes);
    };
    service->QueryVideoInfo(
        path, onInfo, [](const QString& error) { qDebug() << "Failed to query video info for thumbnails:" << error; });
}
