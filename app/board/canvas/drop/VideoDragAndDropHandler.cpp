#include "app/board/canvas/drop/VideoDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/identifiers/Settings.h"
#include "app/media/SupportedFormats.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/settings/UserPreferences.h"

#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>

namespace {

constexpr int kDefaultLongVideoMinutes = 30;
constexpr double kSecondsPerMinute = 60;

QStringList DraggedVideoPaths(const QMimeData& data)
{
    return importrules::LocalFilesWithSuffix(data, GetSupportedVideoFormats());
}

bool IsLongVideo(double seconds)
{
    return int(seconds / kSecondsPerMinute) >=
           hx::ui::PreferenceOr(Settings::Categories::PERFORMANCE,
                                Settings::Performance::TRIM_VIDEO_MAX_DURATION_MINUTES, kDefaultLongVideoMinutes);
}

} // namespace

struct VideoDragAndDropHandler::DurationProbe {
    void Answer(bool videoIsLong)
    {
        isLong = videoIsLong;
        wait.quit();
    }

    QString path;
    /// Unset until the answer is in. A video that cannot be read counts as short.
    std::optional<bool> isLong;
    QEventLoop wait;
};

bool VideoDragAndDropHandler::Accepts(const QMimeData& data) const
{
    return !DraggedVideoPaths(data).isEmpty();
}

void VideoDragAndDropHandler::dragEntered(QDragEnterEvent* event)
{
    BoardDropHandler::dragEntered(event);
    m_probe.reset();

    const QStringList paths = DraggedVideoPaths(*event->mimeData());
    auto* videos = Project::GetSubsystem<VideoUtilsSubsystem>();
    const bool suggestTrim = hx::ui::PreferenceOr(Settings::Categories::PERFORMANCE,
                                                  Settings::Performance::SUGGEST_TO_TRIM_BIG_VIDEOS, true);
    if (!suggestTrim || paths.size() != 1 || !videos)
        return;

    // Asked now, so that the answer is usually in by the time of the drop.
    m_probe = std::make_shared<DurationProbe>();
    m_probe->path = paths.first();
    videos->ExtractVideoDuration(
        m_probe->path, [probe = m_probe](double seconds) { probe->Answer(IsLongVideo(seconds)); },
        [probe = m_probe](const QString&) { probe->Answer(false); });
}

void VideoDragAndDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    const std::shared_ptr<DurationProbe> probe = std::exchange(m_probe, {});
    if (!probe) {
        BoardDropHandler::Drop(event, scenePos);
        return;
    }

    // Neither the dragged data nor this board is sure to outlast the wait.
    QMimeData dropped;
    dropped.setUrls(event.mimeData()->urls());
    const QPointer<BoardCanvas> board = GetBoard();
    if (!probe->isLong.has_value())
        probe->wait.exec();
    if (!board || !probe->isLong.has_value())
        return;

    if (!*probe->isLong) {
        ClearSelection();
        board->CreateItemFromMimeData(&dropped, scenePos);
        return;
    }
    // The long video goes to the trim editor; whatever came with it comes onto the board as it would have alone.
    QList<QUrl> others = dropped.urls();
    others.removeIf([&](const QUrl& url) {
        return url.isLocalFile() && QFileInfo(url.toLocalFile()).absoluteFilePath() == probe->path;
    });
    if (!others.isEmpty()) {
        QMimeData rest;
        rest.setUrls(others);
        ClearSelection();
        board->CreateItemFromMimeData(&rest, scenePos);
    }
    if (board)
        board->StartTrimmingVideoFile(probe->path, nullptr);
}
