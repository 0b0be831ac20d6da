#include "app/board/canvas/media/VoiceMemoController.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/undo/SetAudioDisplayNameCommand.h"
#include "app/media/jobs/FfmpegJob.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

/// The card's name without its file's suffix, which the memo's name never has.
QString MemoNameOf(const AudioItem& item)
{
    const QString name = item.GetOriginalFileName();
    const QString suffix = QFileInfo(item.GetFilePath()).suffix();
    if (name.isEmpty())
        return QFileInfo(item.GetFilePath()).completeBaseName();
    if (!suffix.isEmpty() && name.endsWith(u'.' + suffix, Qt::CaseInsensitive) && name.size() > suffix.size() + 1)
        return name.chopped(suffix.size() + 1);
    return name;
}

} // namespace

VoiceMemoController::VoiceMemoController(BoardCanvas* canvas)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_recorder(new hx::ui::widgets::VoiceMemoRecorderWidget(canvas))
{
    using Recorder = hx::ui::widgets::VoiceMemoRecorderWidget;
    m_recorder->setAttribute(Qt::WA_DeleteOnClose, false);
    m_recorder->SetHideOnClose(true);
    connect(m_recorder, &Recorder::saved, this, &VoiceMemoController::OnVoiceMemoSaved);
    connect(m_recorder, &Recorder::audioLoaded, this, &VoiceMemoController::OnVoiceMemoAudioLoadResult);
    connect(m_recorder, &Recorder::canceled, this, [this] {
        Forget();
        m_recorder->close();
    });
}

VoiceMemoController::~VoiceMemoController()
{
    delete m_recorder;
}

void VoiceMemoController::Start()
{
    Forget();
    m_recorder->Reset();
    ShowCenteredOnCanvas(m_recorder, *m_canvas);
    if (AudioItem* item = m_canvas->GetCanvasItems<AudioItem>(true).value(0))
        LoadItem(*item);
}

void VoiceMemoController::Forget()
{
    m_target = {};
    ++m_generation;
}

void VoiceMemoController::LoadItem(AudioItem& item)
{
    if (!QFileInfo::exists(item.GetFilePath()) || !m_canvas->EffectiveProject()->IsValid())
        return;
    item.Pause();

    const bool isWav = QFileInfo(item.GetFilePath()).suffix().compare(u"wav", Qt::CaseInsensitive) == 0;
    m_target = {item.GetUID(), item.GetFilePath(), MemoNameOf(item), /*mayConvertAgain=*/!isWav};
    if (isWav)
        LoadIntoRecorder(m_target.path);
    else
        ConvertVoiceMemoAudioToWav();
}

void VoiceMemoController::LoadIntoRecorder(const QString& wavPath)
{
    m_recorder->LoadExistingAudio(wavPath, m_target.name);
    // The recorder would save over what it loaded; the edited sound goes to a file of its own (ReplaceSound).
    m_recorder->SetSaveTargetPath({});
}

void VoiceMemoController::ConvertVoiceMemoAudioToWav()
{
    // A late result would aim the next memo at this item's file.
    const auto isStale = [self = QPointer(this), generation = m_generation] {
        return !self || self->m_generation != generation;
    };
    const auto load = [this, isStale](const QString& wavPath) {
        if (!isStale())
            LoadIntoRecorder(wavPath);
        QFile::remove(wavPath);
    };
    const auto showError = [this, isStale](const QString&) {
        if (!isStale())
            GiveUpLoading(QStringLiteral("voice_memo_convert_failed"), BoardCanvas::tr("Could not convert audio"),
                          BoardCanvas::tr("The selected audio file could not be loaded into the recorder."));
    };
    // A take recorded meanwhile would be lost when the item's sound loads over it: the user, who chose the item to
    // edit its sound, waits for that sound, as for one that the recorder decodes itself.
    m_recorder->AwaitAudio();
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    RunFfmpegJob({
        .arguments = {"-i", FfmpegFileArgument(m_target.path), "-ac", "1", "-ar", "44100", "-c:a", "pcm_s16le"},
        .outputPath = QDir::tempPath() + "/voicememo_convert_" + uid + ".wav",
        .onDone = load,
        .onError = showError,
        .isCancelled = isStale,
    });
}

void VoiceMemoController::OnVoiceMemoAudioLoadResult(bool ok, const QString& errorText)
{
    if (ok)
        return;
    ++m_generation;
    if (std::exchange(m_target.mayConvertAgain, false))
        ConvertVoiceMemoAudioToWav();
    else
        GiveUpLoading(QStringLiteral("voice_memo_audio_load_failed"), BoardCanvas::tr("Could not load audio"),
                      errorText);
}

void VoiceMemoController::GiveUpLoading(const QString& id, const QString& title, const QString& message)
{
    // Nothing of the item's sound is in the recorder: what the user records now is a memo of its own, not the
    // item's new sound.
    m_target = {};
    m_recorder->GiveUpLoading(message);
    ShowFailure(id, title, message);
}

void VoiceMemoController::OnVoiceMemoSaved(const QString& path, const QString& name)
{
    if (!QFileInfo::exists(path))
        return;
    if (m_canvas->IsReadOnly()) {
        // The recorder keeps the memo, to be saved once the board can take it.
        ShowFailure(QStringLiteral("voice_memo_save_failed"), BoardCanvas::tr("Could not save the voice memo"),
                    BoardCanvas::tr("The board is read-only."));
        return;
    }
    if (auto* edited = qobject_cast<AudioItem*>(m_canvas->GetItemByUuid(m_target.uid).lock().data())) {
        if (!ReplaceSound(*edited, path, name))
            return; // The recorder keeps the memo for another try.
    } else if (!AddNewMemo(path, name)) {
        return; // The recorder keeps the memo for another try.
    }
    Forget();
    m_recorder->close();
}

bool VoiceMemoController::ReplaceSound(AudioItem& item, const QString& path, const QString& name)
{
    // Beside the item's file, which stays as it was, so that undo can give the old sound back.
    const QString contentFolder = m_canvas->EffectiveProject()->GetContentFolder().absolutePath();
    const QString beside = QDir(contentFolder).filePath(QFileInfo(item.GetFilePath()).completeBaseName() + ".wav");
    const QString wav = contentfileutils::MoveToContentPath(path, beside);
    if (wav.isEmpty()) {
        ShowFailure(QStringLiteral("voice_memo_save_failed"), BoardCanvas::tr("Could not save the voice memo"),
                    BoardCanvas::tr("The memo could not be written to the project's content folder."));
        return false;
    }

    const QString step = BoardCanvas::tr("Edit Voice Memo");
    const UndoMacro macro(m_canvas->GetUndoStack(), step);
    PropertyChanges changes;
    changes.Set(item, "filePath", wav);
    changes.Set(item, "muted", false);
    changes.Push(m_canvas);
    const QString newName = name.isEmpty() ? QFileInfo(wav).completeBaseName() : name;
    if (newName != item.GetOriginalFileName())
        m_canvas->PushCommand(
            new SetAudioDisplayNameCommand(m_canvas, step, item.GetUID(), item.GetOriginalFileName(), newName));
    m_canvas->ReplaceSelectionWith(QList<QUuid>{item.GetUID()});
    return true;
}

bool VoiceMemoController::AddNewMemo(const QString& path, const QString& name)
{
    // Into the project, as an edited memo is. An item that showed the memo from the temporary folder, where the
    // recorder writes it, would lose it when the system empties that folder.
    const Project& project = *m_canvas->EffectiveProject();
    QString kept = path;
    if (project.IsValid()) {
        QString reason;
        kept = contentfileutils::CopyFileToContentFolder(project.GetContentFolder().absolutePath(), path, &reason,
                                                         m_canvas->ContentFileNamesInUse());
        if (kept.isEmpty()) {
            // The reason, such as a full disk, is the user's to mend before saving again.
            ShowFailure(QStringLiteral("voice_memo_save_failed"), BoardCanvas::tr("Could not save the voice memo"),
                        reason.isEmpty()
                            ? BoardCanvas::tr("The memo could not be written to the project's content folder.")
                            : BoardCanvas::tr("The memo could not be written to the project's content folder (%1).")
                                  .arg(reason));
            return false;
        }
    }
    const QUuid uid = m_canvas->AddItemFromlocalFile(kept, m_canvas->GetViewportCenterSceneSpace());
    auto* memo = qobject_cast<AudioItem*>(m_canvas->GetItemByUuid(uid).lock().data());
    if (!memo) {
        if (kept != path && !m_canvas->ContentFileNamesInUse().contains(QFileInfo(kept).fileName().toLower()))
            QFile::remove(kept);
        ShowFailure(QStringLiteral("voice_memo_save_failed"), BoardCanvas::tr("Could not save the voice memo"),
                    BoardCanvas::tr("The board did not take the memo."));
        return false;
    }
    memo->SetMuted(false);
    if (!name.isEmpty())
        memo->SetOriginalFileName(name);
    if (kept != path && hx::fileutils::IsPathInsideFolder(QDir::tempPath(), path))
        QFile::remove(path);
    return true;
}

void VoiceMemoController::ShowFailure(const QString& id, const QString& title, const QString& message)
{
    ShowNotification(m_canvas, {.id = id, .title = title, .message = message, .addToTray = false});
}
