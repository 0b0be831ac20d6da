#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QWidget>

#include <memory>

namespace hx::ui::widgets {

class SeekSlider;

/// The playback bar. It drives no medium: the owner shows the controls that fit, mirrors the medium's state into the
/// bar and acts on its signals.
class PlaybackControls : public QWidget
{
    Q_OBJECT

public:
    enum PlaybackState { Playing, Paused, Stopped };
    Q_ENUM(PlaybackState)

    explicit PlaybackControls(QWidget* parent = nullptr);
    ~PlaybackControls() override;

    // The medium's state
    PlaybackState GetPlaybackState() const;
    /// Emits stateChanged(), also for the same state.
    void SetPlaybackState(PlaybackState state);
    /// Silent, and ignored while the user scrubs.
    void SetSeekPositionNormalized(float position);
    float GetVolume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void SetMuted(bool muted);

    // Which controls show; all do at first.
    void SetGoToStartButtonVisible(bool visible);
    void SetGoToEndButtonVisible(bool visible);
    void SetJumpBackwardButtonVisible(bool visible);
    void SetJumpForwardButtonVisible(bool visible);
    void SetPrevFrameButtonVisible(bool visible);
    void SetNextFrameButtonVisible(bool visible);
    void SetPlayButtonVisible(bool visible);
    void SetStopButtonVisible(bool visible);
    void SetPlaybackRateControlVisible(bool visible);
    void SetPdfPageSelectorButtonVisible(bool visible);
    void SetAudioControlsVisible(bool visible);
    void SetSeekSliderVisible(bool visible);
    /// Leaves the start, end and single-frame buttons and the separators as they are.
    void ShowAllControls();

    // The seek bar
    SeekSlider* GetSeekSlider() const;
    /// 0 is ignored.
    void SetSeekSliderMinimumWidth(unsigned int width);
    void SetSeekSliderPreferredSize(EUIElementSize size);

    // The owner's additions to the row
    void InsertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
    /// The line is vertical, whatever the orientation.
    void InsertSeparator(int index, Qt::Orientation orientation = Qt::Vertical, ERole role = BORDER_MUTED);

    void Translate();

public slots:
    void Play();
    void Pause();
    /// Follows the play button's checked state.
    void PlayPause();
    void Stop();
    void GoToPreviousFrame();
    void GoToNextFrame();
    /// Emits playbackSpeedChanged() when another listed speed gets selected.
    void SetPlaybackSpeed(float speed);
    /// While playing, pauses around the jump.
    void GoToStart();
    void GoToEnd();
    void GoToPrevious10Frames();
    void GoToNext10Frames();

signals:
    void playPauseClicked();
    void previousFrameClicked();
    void nextFrameClicked();
    void goToStartClicked();
    void goToEndClicked();
    void jumpBackward10Clicked();
    void jumpForward10Clicked();
    void wheelStepRequested(int direction);
    void playbackSpeedChanged(float speed);
    void pdfPageSelectionButtonClicked();
    void stateChanged(hx::ui::widgets::PlaybackControls::PlaybackState state);
    void seekPositionChangedNormalized(float newPos);
    void scrubbingStarted();
    void scrubbingEnded();
    void volumeChanged(float volume);
    void muteToggled(bool muted);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AddSeekSlider();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
