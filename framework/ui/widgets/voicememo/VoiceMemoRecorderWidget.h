#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/widgets/voicememo/VoiceMemoBuffer.h"

#include <QTimer>

#include <memory>

class QLabel;
class QLineEdit;

namespace hx::media {
class AudioDecoder;
class AudioSink;
class AudioSource;
struct AudioDeviceInfo;
} // namespace hx::media

namespace hx::ui::components {
class Button;
class Dropdown;
class IconButton;
class SpinBox;
} // namespace hx::ui::components

namespace hx::ui::widgets {

class LoopingBufferDevice;
class VideoTrimTimeline;

/// A modal panel that records or loads a voice memo, lets the user hear, trim and amplify it, and saves it as a mono
/// WAV file. The microphone is open only during a take. The host closes the panel on saved() and canceled().
class VoiceMemoRecorderWidget : public components::PanelWithHeader
{
    Q_OBJECT

public:
    static constexpr int kMaxBars = 400;

    explicit VoiceMemoRecorderWidget(QWidget* parent = nullptr);
    ~VoiceMemoRecorderWidget() override;

    /// Where a memo goes that has no save target, or whose target cannot be written.
    void SetSaveDirectory(const QString& directory) { m_saveDirectory = directory; }
    /// During a load, takes effect only if that succeeds.
    void SetSaveTargetPath(const QString& path);
    /// Call Reset() first. On success `path` becomes the save target. Ignored while another file is loading.
    void LoadExistingAudio(const QString& path, const QString& displayName = {});
    /// The host prepares a file for LoadExistingAudio(), as by converting it. Until it hands it over or gives up
    /// (GiveUpLoading(), Reset()), nothing can be recorded: the file would load over the take.
    void AwaitAudio();
    /// Keeps the save directory.
    void Reset();
    /// A line above the name field, such as why the recorder stands empty; Reset() clears it.
    void ShowNotice(const QString& text);
    /// Shows why the file that LoadExistingAudio() was given is not in the recorder, and takes the file's name out of
    /// the name field again, unless the user has typed another there since: a memo recorded now is one of its own.
    void GiveUpLoading(const QString& reason);

signals:
    /// `name` is what the user typed or a generated one, not the file's name.
    void saved(const QString& file_path, const QString& name);
    /// At most once between resets, and not after saved().
    void canceled();
    void audioLoaded(bool success, const QString& error_text);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The panel
    void SetUpWindow();
    void Translate();
    QLayout* BuildControlRow();
    QLayout* BuildButtonRow();
    void ApplyTheme();
    void RebuildWaveform();
    void UpdateDurationLabel();
    void UpdateButtonStates();
    void ShowWholeMemo();
    void ClearBuffer();
    void StopRecordingAndPlayback();
    void OnDeleteClicked();
    void OnCancelClicked();

    // Files
    static QString SanitizeFileName(const QString& name);
    QByteArray TrimmedClip() const;
    bool WriteWavFile(const QString& path) const;
    void OnSaveClicked();
    void StartDecoderLoad(const QString& path);
    void DiscardDecoder();
    void OnAudioDecoderBufferReady();
    void OnAudioDecoderFinished();
    void OnAudioDecoderError();
    void FinishLoading();

    // Capture
    static QString NoInputDeviceText();
    /// The texts that tell of the microphone.
    void TranslateCapture();
    bool IsRecording() const { return m_source != nullptr; }
    void RefreshInputDevices();
    media::AudioDeviceInfo ResolveInputDevice() const;
    void StartRecording();
    bool BeginCapture(const media::AudioDeviceInfo& device);
    void StopRecording();
    void OnAudioReadyRead();
    void OnUiTick();
    void OnMicrophoneGone();
    void ShowNoMicrophone();
    void StopSilentTake();
    void UpdateRecordButton();
    void HandleMicrophoneFailure(const QString& title, const QString& text);

    // Preview
    bool IsPlaying() const { return m_sink != nullptr; }
    void StartPlayback();
    void StopPlayback();
    void OnPlaybackTick();
    void OnSeekRequested(double position);
    void ShowPreviewPosition(qint64 sample);
    void UpdatePlayButton();

    VideoTrimTimeline* m_timeline = nullptr;
    QLabel* m_durationLabel = nullptr;
    QLabel* m_noticeLabel = nullptr;
    QLineEdit* m_nameField = nullptr;
    components::IconButton* m_recordButton = nullptr;
    components::IconButton* m_playButton = nullptr;
    components::IconButton* m_deleteButton = nullptr;
    components::SpinBox* m_gainBox = nullptr;
    components::Dropdown* m_deviceBox = nullptr;
    components::Button* m_saveButton = nullptr;
    components::Button* m_cancelButton = nullptr;

    VoiceMemoBuffer m_buffer;
    bool m_finished = false;
    /// The record button says that there is no microphone.
    bool m_noMicrophoneShown = false;

    QString m_saveDirectory;
    QString m_saveTargetPath;
    QString m_targetOnceLoaded;
    QString m_nameOfLoad;                     ///< What LoadExistingAudio() put in the name field.
    media::AudioDecoder* m_decoder = nullptr; ///< Only while loading.
    bool m_awaitingAudio = false;             ///< See AwaitAudio().

    std::unique_ptr<media::AudioSource> m_source;
    QTimer m_uiTimer;
    int m_silentTicks = 0;
    int m_silenceStops = 0; ///< Over the panel's whole life.
    bool m_silenceStopPending = false;

    std::unique_ptr<LoopingBufferDevice> m_previewDevice;
    std::unique_ptr<media::AudioSink> m_sink;
    QTimer m_playbackTimer;
    qint64 m_previewSamples = 0;
    qint64 m_previewOffset = 0; ///< The sample at which the sink was last started.
};

} // namespace hx::ui::widgets
