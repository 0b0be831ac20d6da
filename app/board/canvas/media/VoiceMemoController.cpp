#include "app/board/canvas/media/VoiceMemoController.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/items/media/audio/AudioItem.h"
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
    const Project* project = m_canvas->EffectiveProject();
    if (!QFileInfo::exists(item.GetFilePath()) || !project->IsValid())
        return;
    // Saving overwrites the file, which must therefore be the project's own.
    const QString contentFolder = project->GetContentFolder().absolutePath();
    if (!hx::fileutils::IsPathInsideFolder(contentFolder, item.GetFilePath())) {
        const QString copy = contentfileutils::CopyFileToContentFolder(contentFolder, item.GetFilePath());
        if (copy.isEmpty())
            return;
        item.SetFilePath(copy);
        item.MarkBoardModified();
    }
    item.Pause();

    const bool isWav = QFileInfo(item.GetFilePath()).suffix().compare(u"wav", Qt::CaseInsensitive) == 0;
    m_target = {item.GetUID(), item.GetFilePath(), item.GetOriginalFileName(), /*mayConvertAgain=*/!isWav};
    if (isWav)
        m_recorder->LoadExistingAudio(m_target.path, m_target.name);
    else
        ConvertVoiceMemoAudioToWav();
}

void VoiceMemoController::ConvertVoiceMemoAudioToWav()
{
    // A late result would aim the next memo at this item's file.
    const auto isStale = [self = QPointer(this), generation = m_generation] {
        return !self || self->m_generation != generation;
    };
    const auto load = [this, isStale](const QString& wavPath) {
        if (!isStale())
            m_recorder->LoadExistingAudio(wavPath, m_target.name);
        // Asked again, because the load may have failed.
        if (!isStale())
            m_recorder->SetSaveTargetPath(m_target.path);
        QFile::remove(wavPath);
    };
    const auto showError = [this, isStale](const QString&) {
        if (!isStale())
            ShowFailure(QStringLiteral("voice_memo_convert_failed"), BoardCanvas::tr("Could not convert audio"),
                        BoardCanvas::tr("The selected audio file could not be loaded into the recorder."));
    };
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
        ShowFailure(QStringLiteral("voice_memo_audio_load_failed"), BoardCanvas::tr("Could not load audio"), errorText);
}

void VoiceMemoController::OnVoiceMemoSaved(const QString& path, const QString& name)
{
    if (!QFileInfo::exists(path))
        return;
    const QUuid editedUid = path == m_target.path ? m_target.uid : QUuid();
    Forget();

    if (auto* edited = qobject_cast<AudioItem*>(m_canvas->GetItemByUuid(editedUid).lock().data())) {
        edited->SetOriginalFileName(name.isEmpty() ? QFileInfo(path).baseName() : name);
        edited->SetMuted(false);
        edited->ReloadFile();
        // The file was rewritten in place: no undo step could take it back, and none takes the rest.
        edited->MarkBoardModified();
        m_canvas->ReplaceSelectionWith(QList<QUuid>{editedUid});
    } else {
        AddNewMemo(path, name);
    }
    m_recorder->close();
}

void VoiceMemoController::AddNewMemo(const QString& path, const QString& name)
{
    const QUuid uid = m_canvas->AddItemFromlocalFile(path, m_canvas->GetViewportCenterSceneSpace(),
                                                     /*forceCopyToContentFolder=*/true);
    auto* memo = qobject_cast<AudioItem*>(m_canvas->GetItemByUuid(uid).lock().data());
    if (!memo)
        return;
    memo->SetMuted(false);
    if (!name.isEmpty())
        memo->SetOriginalFileName(name);

    const bool wasCopied = QFileInfo(memo->GetFilePath()) != QFileInfo(path);
    if (wasCopied && hx::fileutils::IsPathInsideFolder(QDir::tempPath(), path))
        QFile::remove(path);
}

void VoiceMemoController::ShowFailure(const QString& id, const QString& title, const QString& message)
{
    ShowNotification(m_canvas, {.id = id, .title = title, .message = message, .addToTray = false});
}
