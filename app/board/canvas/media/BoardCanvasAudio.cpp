#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/board/canvas/media/VoiceMemoController.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/FastHash.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

/// A board made read-only while the sound was extracted takes no card, and its folder stays as it was: the sound goes
/// again if this extraction wrote it, unless something names it, as another extraction of the same video may.
void DropSoundForReadOnlyBoard(BoardCanvas* canvas, const QString& path, bool written)
{
    if (written && !canvas->ContentFileNamesInUse().contains(QFileInfo(path).fileName().toLower()))
        QFile::remove(path);
    ShowResultRefusedByReadOnlyBoard(
        canvas, {.id = QStringLiteral("extract_audio_not_added"), .title = BoardCanvas::tr("Extract Audio")});
}

} // namespace

void BoardCanvas::OnExtractAudioFromVideo()
{
    using hx::ui::widgets::MessageBoxDialog;
    const auto* video = qobject_cast<VideoItem*>(SelectedItemsOf<BaseRectItem>(*this).value(0));
    if (!video || !QFileInfo::exists(video->GetFilePath()))
        return;
    if (!EffectiveProject()->IsValid()) {
        MessageBoxDialog::Warning(this, tr("Extract Audio"), tr("Cannot extract audio: no active project."));
        return;
    }
    // Told now, while whoever asked is still there: ffmpeg would only fail later, with a tail of its log.
    if (AudioUtilsSubsystem::HasSoundTrack(video->GetFilePath()) == false) {
        MessageBoxDialog::Warning(this, tr("Extract Audio"), tr("The video has no sound track."));
        return;
    }

    const QPointF below = video->mapRectToScene(video->rect()).bottomLeft() + QPointF(0, kResultOffsetPx / ViewScale());
    // The file is named for the video's content, so that it is extracted once; the card, for the video.
    const QString cardName = QFileInfo(video->GetFilePath()).completeBaseName() + ".mp3";
    // The board's jobs end as it closes; a result that came after is no one's.
    const QPointer board(BoardJobs());
    const auto addAudio = [canvas = QPointer(this), board, below, cardName](const QString& path, bool written) {
        if (!canvas || !board) {
            QFile::remove(path);
            return;
        }
        if (canvas->IsReadOnly())
            return DropSoundForReadOnlyBoard(canvas, path, written);
        const QUuid uid = canvas->AddFile(path, below, {.audioName = cardName});
        if (uid.isNull())
            return;
        AnnounceMediaResult(canvas, {QStringLiteral("extract_audio_done"),
                                     QObject::tr("Audio extracted"),
                                     QObject::tr("Audio saved to %1").arg(QFileInfo(path).fileName()),
                                     QObject::tr("Focus"),
                                     {uid}});
    };
    const auto showError = [canvas = QPointer(this), board](const QString& reason) {
        if (canvas && board)
            MessageBoxDialog::Error(canvas, QObject::tr("Extract Audio"),
                                    QObject::tr("Failed to extract audio: %1").arg(reason));
    };

    // The sound of one file is extracted once; a file that was written again since has a sound of its own.
    const QFileInfo source(video->GetFilePath());
    const QString name = FastHash(QStringLiteral("%1\n%2\n%3")
                                      .arg(source.absoluteFilePath())
                                      .arg(source.size())
                                      .arg(source.lastModified().toMSecsSinceEpoch())) +
                         ".mp3";
    const QString output = EffectiveProject()->GetContentFolder().absoluteFilePath(name);
    if (QFileInfo::exists(output))
        addAudio(output, /*written=*/false);
    else
        ExtractAudioFromVideo(
            video->GetFilePath(), output, [addAudio](const QString& path) { addAudio(path, /*written=*/true); },
            showError, [board] { return board.isNull(); });
}

void BoardCanvas::StartVoiceMemoRecording()
{
    if (!m_self->voiceMemos)
        m_self->voiceMemos = new VoiceMemoController(this);
    m_self->voiceMemos->Start();
}
