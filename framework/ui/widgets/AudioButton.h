#pragma once

#include "framework/ui/components/buttons/IconButton.h"

#include <QPointer>
#include <QTimer>

namespace hx::ui::components {

class Panel;
class Slider;

/// The speaker button of playback controls: a click mutes, and hovering opens a volume slider above it. The signals
/// report only what the user does; the setters are silent.
class AudioButton : public IconButton
{
    Q_OBJECT

public:
    explicit AudioButton(QWidget* parent = nullptr);
    ~AudioButton() override;

    /// From 0 to 1. Leaves the muted state alone.
    void SetVolume(float volume);
    float GetVolume() const { return m_volume; }

    /// Muting parks the volume at 0; unmuting brings the last audible volume back.
    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }

    /// Whether the pointer rests on the button or on its open volume panel, which is a window of its own.
    bool HoldsPointer() const { return IsPointerOverButtonOrPanel(); }

    void Translate();

signals:
    void volumeChanged(float volume);
    void muteToggled(bool muted);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kSliderMaximum = 100;

    void CreatePanel();
    void OnSliderMoved(int value);
    void OnSliderReleased();
    void OnClicked(bool checked);
    void ShowMutedState(bool muted);
    void MoveSliderSilently(int value);

    void UpdateTopLevelParent();
    void HandleWindowEvent(const QEvent& event);
    void ShowPanel();
    void RaisePanel();
    void HidePanel();
    bool IsPointerOverButtonOrPanel() const;

    // The panel belongs to the button's window, which may delete it first. Held as a plain widget: while the window
    // deletes the panel's children, the filter still sees the panel, which is by then no longer a Panel.
    QPointer<QWidget> m_panel;
    QPointer<Slider> m_slider;
    QPointer<QWidget> m_watchedWindow;
    QTimer m_hideTimer;
    bool m_muted = false;
    float m_volume = 1.0f;
    /// Restored on unmuting. A drag down to silence passes small values on its way, so a drag counts where it ends.
    int m_lastAudibleValue = kSliderMaximum;
};

} // namespace hx::ui::components
