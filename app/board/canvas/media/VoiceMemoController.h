#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

class AudioItem;
class BoardCanvas;

namespace hx::ui::widgets {
class VoiceMemoRecorderWidget;
}

/// Runs the voice memo recorder of one board: a saved memo becomes a new audio item, or the new sound of the item that
/// was selected at the start, in a file of its own beside the old one and in one undo step. It and its recorder are
/// children of the canvas.
class VoiceMemoController : public QObject
{
public:
    explicit VoiceMemoController(BoardCanvas* canvas);
    /// Takes the recorder with it. Its owner deletes it first thing, as the recorder closes the microphone with a turn
    /// of the event loop, which must find the canvas whole.
    ~VoiceMemoController() override;

    /// Discards whatever the recorder holds.
    void Start();

private:
    void Forget();
    void LoadItem(AudioItem& item);
    void LoadIntoRecorder(const QString& wavPath);
    void ConvertVoiceMemoAudioToWav();
    void OnVoiceMemoAudioLoadResult(bool ok, const QString& errorText);
    void OnVoiceMemoSaved(const QString& path, const QString& name);
    /// False when the memo could not be put into the content folder; the user has been told.
    bool ReplaceSound(AudioItem& item, const QString& path, const QString& name);
    /// False when the board did not take the memo, which the user is told of.
    bool AddNewMemo(const QString& path, const QString& name);
    void ShowFailure(const QString& id, const QString& title, const QString& message);
    /// The item's sound could not be brought into the recorder: it stands empty, and says why.
    void GiveUpLoading(const QString& id, const QString& title, const QString& message);

    /// The audio item whose sound is in the recorder.
    struct Target {
        QUuid uid{};
        QString path{};
        QString name{};
        bool mayConvertAgain = false;
    };

    BoardCanvas* const m_canvas;
    hx::ui::widgets::VoiceMemoRecorderWidget* const m_recorder;
    Target m_target;
    /// Changes whenever the conversion under way is no longer wanted.
    int m_generation = 0;
};
