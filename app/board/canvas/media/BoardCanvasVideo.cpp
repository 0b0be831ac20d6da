#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/board/canvas/media/VideoTrimExporter.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/properties/trim/VideoTrimEditor.h"
#include "app/shell/Notifications.h"
#include "app/shell/events/PausePlaybackEvent.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kMaxVideoWidthPx = 7680;

/// Runs `onKnown` later, unless the canvas is gone by then or has closed the board it shows now, else `onMissed`. A
/// failure is shown to the user. The canvas outlives its board when it goes on to show another, or the same one again,
/// whose items may name the same file.
void QueryResolution(
    BoardCanvas* canvas, const QString& path, const std::function<void(QSize)>& onKnown,
    const std::function<void()>& onMissed = [] {})
{
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!service)
        return onMissed();
    const QPointer<BoardCanvas> alive(canvas);
    const QPointer board(canvas->BoardJobs());
    const auto onDone = [alive, board, onKnown, onMissed](VideoResolution resolution) {
        if (alive && board)
            onKnown({resolution.width, resolution.height});
        else
            onMissed();
    };
    service->ExtractVideoResolution(path, onDone, [alive, board, onMissed](const QString& reason) {
        onMissed();
        if (alive && board)
            hx::ui::widgets::MessageBoxDialog::Error(alive, BoardCanvas::tr("Error"),
                                                     BoardCanvas::tr("Failed to get video info: %1").arg(reason));
    });
}

/// Writes a resized copy beside the file, behind a progress dialog. `onDone` runs only while the canvas exists.
void WriteResizedCopy(BoardCanvas* canvas, const QString& path, int width, const mediajob::OnFile& onDone)
{
    // A child of the canvas, so it also tells whether that still exists.
    const QPointer dialog = new hx::ui::widgets::ProgressDialog(canvas);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(BoardCanvas::tr("Resizing video..."));
    dialog->setRange(0, 100);
    dialog->setValue(0);
    dialog->show();
    // The canvas outlives its board when it goes on to show another; the resize ends with the board.
    QObject::connect(canvas->BoardJobs(), &QObject::destroyed, dialog, [dialog] { delete dialog; });

    const auto onProgress = [dialog](int percent) {
        if (dialog)
            dialog->setValue(percent);
    };
    const auto onWritten = [dialog, onDone](const QString& resizedPath) {
        // The board closed as the copy was written: nothing would show it.
        if (!dialog) {
            QFile::remove(resizedPath);
            return;
        }
        delete dialog;
        onDone(resizedPath);
    };
    const auto onError = [dialog, canvas](const QString& reason) {
        if (!dialog)
            return;
        // The user who cancelled needs no box that calls it an error.
        const bool cancelled = dialog->wasCanceled();
        delete dialog;
        if (!cancelled)
            hx::ui::widgets::MessageBoxDialog::Warning(canvas, BoardCanvas::tr("Video resize error"), reason);
    };
    ResizeVideoToWidthAsync(path, path, width, onProgress, onWritten, onError,
                            [dialog] { return !dialog || dialog->wasCanceled(); });
}

/// The board refuses the change, and the copy goes; the user, who waits for the resize, is told why.
void ReportReadOnly(BoardCanvas* canvas)
{
    ShowResultRefusedByReadOnlyBoard(
        canvas, {.id = QStringLiteral("resize_result_not_added"), .title = BoardCanvas::tr("Resize Video")});
}

/// False when no item shows `oldPath` any more.
bool ShowResizedVideo(BoardCanvas* canvas, const QString& oldPath, const QString& newPath, const QSize& newSize,
                      const std::function<void()>& onShown)
{
    const QList<VideoItem*> videos = canvas->GetCanvasItems<VideoItem>(false);
    const auto found = std::ranges::find(videos, oldPath, &VideoItem::GetFilePath);
    if (found == videos.end())
        return false;
    VideoItem* video = *found;
    const float position = video->GetNormalizedSeekPosition();

    PropertyChanges changes;
    changes.Set(*video, "filePath", newPath);
    // The shape of the whole picture would distort a crop.
    if (!video->IsCropped()) {
        changes.Set(*video, "width", float(newSize.width()));
        changes.Set(*video, "height", float(newSize.height()));
    }
    changes.Push(canvas, BoardCanvas::tr("Resize Video"));
    canvas->UpdateGizmoRect();
    video->Seek(position);
    video->ScheduleOnVideoSizeChanged(onShown);
    return true;
}

} // namespace

void BoardCanvas::StartTrimmingVideoFile(const QString& path, const VideoItem* video)
{
    if (!QFileInfo::exists(path))
        return;
    auto* editor = new VideoTrimEditor(this);
    editor->SetCanvas(this);
    editor->SetVideoPath(path, video ? video->GetPositionMs() : -1);
    // One editor commits at most once.
    connect(editor, &VideoTrimEditor::finished, this, &BoardCanvas::OnVideoTrimFinished, Qt::SingleShotConnection);
    HidePropertiesWidget();
    ShowCenteredOnCanvas(editor, *this);
    editor->setFocus();
    if (video)
        editor->SetVolume(video->IsMuted() ? 0 : video->GetVolume());
}

void BoardCanvas::StartTrimmingFirstSelectedItem()
{
    StartTrimmingVideoItem(SelectedItemsOf<VideoItem>(*this).value(0));
}

void BoardCanvas::StartTrimmingVideoItem(BaseRectItem* item)
{
    auto* video = qobject_cast<VideoItem*>(item);
    if (!video || !QFileInfo::exists(video->GetFilePath()))
        return;
    if (video->IsPlaying() && !IsReadOnly()) {
        // A pause is a step, as the play toggle's is: the record tells where the video stopped, and an undo plays on.
        PropertyChanges changes;
        changes.Set(*video, "playing", false);
        PausePlaybackEvent pause(QSet<QUuid>{video->GetUID()});
        QCoreApplication::sendEvent(this, &pause);
        changes.Push(this);
    }
    video->Pause();
    StartTrimmingVideoFile(video->GetFilePath(), video);
}

void BoardCanvas::OnVideoTrimFinished(const QString& path, qint64 startMs, qint64 endMs, int width,
                                      ETrimExportMode mode, int frameCount)
{
    if (!m_self->trimExporter)
        m_self->trimExporter = new VideoTrimExporter(this);
    m_self->trimExporter->Export({path, startMs, endMs, width, mode, frameCount});
}

void BoardCanvas::StartResizingVideoFile(const QString& path, std::function<void()> onResized)
{
    if (!QFileInfo::exists(path))
        return;
    const auto onWritten = [this, path, onResized = std::move(onResized)](const QString& newPath) {
        // A copy that no item takes, as when the item went meanwhile, would stay in the folder with nothing naming it.
        const auto discard = [newPath] { QFile::remove(newPath); };
        QueryResolution(
            this, newPath,
            [=, this](QSize size) {
                // Made read-only while the copy was written.
                if (IsReadOnly()) {
                    discard();
                    ReportReadOnly(this);
                } else if (!ShowResizedVideo(this, path, newPath, size, onResized)) {
                    discard();
                }
            },
            discard);
    };
    QueryResolution(this, path, [this, path, onWritten](QSize size) {
        const QPointer board(BoardJobs());
        const auto [width, button] = hx::ui::widgets::MessageBoxDialog::GetIntLineEdit(
            this, tr("Resize Video"), tr("Enter target width (px):"), size.width(), 1, kMaxVideoWidthPx);
        // The board may have closed while the user chose.
        if (button == QMessageBox::Ok && board)
            WriteResizedCopy(this, path, int(width), onWritten);
    });
}

void BoardCanvas::StartResizeFirstSelectedVideoItem()
{
    const QPointer<VideoItem> video = SelectedItemsOf<VideoItem>(*this).value(0);
    if (!video || !QFileInfo::exists(video->GetFilePath()))
        return;
    const auto resume = [video, wasPlaying = video->IsPlaying(), position = video->GetNormalizedSeekPosition()] {
        if (video && wasPlaying)
            video->Play();
        else if (video)
            video->Seek(position);
    };
    // The video plays on while the user chooses a width and the copy is written: a resize that is cancelled or fails
    // leaves the board as it was.
    StartResizingVideoFile(video->GetFilePath(), resume);
}
