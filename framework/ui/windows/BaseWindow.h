#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <optional>

class ResizeMoveEventFilter;

namespace hx::input {
class InputManager;
}

/// The base of every top-level window: frameless, always-on-top, full-screen and opacity modes, edge grips and
/// dragging, and a state that is saved when the window closes.
class BaseWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit BaseWindow(hx::input::InputManager* inputManager, QWidget* parent = nullptr);
    ~BaseWindow() override;

    hx::input::InputManager* GetInputManager() const { return m_inputManager; }
    ResizeMoveEventFilter* GetResizeMoveFilter() const { return m_resizeMoveFilter; }

    /// The mode in which the window shows nothing but its content: no frame and no menu bar.
    bool IsFrameless() const { return m_frameless; }
    void SetFrameless(bool frameless);
    void ToggleFrameless();

    bool IsAlwaysOnTop() const;
    void SetAlwaysOnTop(bool onTop);
    void ToggleAlwaysOnTop();

    bool IsFullScreen() const { return isFullScreen(); }
    /// Leaving full screen returns to the maximised state if the window came from there.
    void SetFullScreen(bool fullScreen);
    void ToggleFullScreen();
    void ToggleMaximized();

    void IncreaseWindowOpacity();
    void DecreaseWindowOpacity();
    void ResetWindowOpacity();

    /// Leaves full screen first, so that it is never restored.
    void SaveWindowStateToSettings();
    /// Call once while setting the window up; the constructor restores nothing. The window ends up no larger than
    /// its screen, whatever size it was saved or built with.
    void RestoreWindowStateFromSettings();
    /// Whether a place and size of the window's own were saved, which a restore gives back.
    bool HasSavedGeometry() const;
    /// Whether closing saves the window's state, as it does unless told otherwise: of several windows of one kind that
    /// close together, which share one settings group, the last one alone writes it.
    void SetSavesStateOnClose(bool saves) { m_savesStateOnClose = saves; }

    /// Whether the window is being made anew for a change of its flags (frameless, always on top): it hides and shows
    /// again meanwhile, which what it shows is to take for no hiding of its own.
    bool IsBeingRemade() const { return m_beingRemade; }

    /// Whether the button now being released has dragged the window, and so was no click.
    bool WasWindowJustDragged() const;

    /// Whether a close that the window refused for now is to come by itself once a job of its own has ended;
    /// `PendingCloseEnded` then tells whether it closed.
    virtual bool IsClosePending() const { return false; }

signals:
    void FramelessChanged(bool frameless);
    void AlwaysOnTopChanged(bool onTop);
    void FullScreenChanged(bool fullScreen);
    void PendingCloseEnded(bool closed);

    // For subclasses to emit.
    void ResizeStarted();
    void ResizeChanged();
    void ResizeFinished();

protected slots:
    virtual void OnEnteredResizeGripInFramelessMode() {}
    virtual void OnExitedResizeGripInFramelessMode() {}

protected:
    /// The settings group of the window's state; the class name by default.
    virtual QString windowStateSettingsKey() const;
    /// Whether the window has the platform's frame while it is not in frameless mode.
    virtual bool UsesNativeFrame() const { return true; }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ChangeWindowFlag(Qt::WindowType flag, bool on);
    void HideToolWindowsUntilExposed();
    void KeepWithinScreen();
    void SetOpacityStep(int index);

    static constexpr int kNoOpacityStep = -1;

    ResizeMoveEventFilter* m_resizeMoveFilter;
    hx::input::InputManager* m_inputManager;
    int m_opacityIndex = kNoOpacityStep;
    bool m_maximizedBeforeFullScreen = false;
    bool m_frameless = false;
    bool m_beingRemade = false;
    bool m_savesStateOnClose = true;
    /// The size and place that a window made anew while maximised or full screen is to take when it comes back.
    std::optional<QRect> m_geometryAfterRestore;
    /// Tool windows hidden while the window is made anew, until it is exposed.
    QList<QPointer<QWidget>> m_toolWindowsToShow;
    QPointer<QObject> m_showingToolWindowsOnExpose;
};

// For window chrome, whose window may or may not be a `BaseWindow`.
void ToggleWindowMaximized(QWidget* window);
void LeaveWindowFullScreen(QWidget* window);
