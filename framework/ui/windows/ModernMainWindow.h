#pragma once

#include "framework/ui/windows/BaseWindow.h"

#include <memory>

namespace hx::ui::components {
class WindowTitleBar;
}

/// The base of the main windows. It either keeps the platform's frame or draws its own chrome: a border and a title
/// bar that can hide until the pointer nears the top edge.
///
/// The custom title bar lies over the content. Keep clear of it with `TitleBar()->height()` and
/// `TitleBarOffsetChanged`.
class ModernMainWindow : public BaseWindow
{
    Q_OBJECT

public:
    enum class ChromeStyle { Custom, Native, Auto };
    using enum ChromeStyle;

    /// With `notifications` the window leads to the notification history: through a bell in the custom title bar, or
    /// through a status item with the native frame.
    explicit ModernMainWindow(hx::input::InputManager* inputManager, QWidget* parent = nullptr,
                              ChromeStyle style = ChromeStyle::Auto, bool notifications = false);
    ~ModernMainWindow() override;

    // Chrome
    static ChromeStyle DetectPlatformStyle();
    bool HasCustomChrome() const;
    /// Null with the native frame.
    hx::ui::components::WindowTitleBar* TitleBar() const;
    /// The widget that holds the content: the window itself with the native frame.
    QWidget* ClientWidget() const;
    /// Hides `QMainWindow::setCentralWidget`, which would replace the custom chrome too.
    void setCentralWidget(QWidget* widget);
    int CornerRadiusPx() const;
    int ResizeBorderPx() const;
    void UpdateRoundedCorners();
    void UpdateMask();

    // Additions to the custom title bar; with the native frame nothing is added.
    QAction* AddHeaderAction(QAction* action);
    QAction* AddHeaderAction(const QIcon& icon, const QString& text);
    QWidget* AddHeaderWidget(QWidget* widget);

    // Title bar placement and auto-hide
    void SetTitleBarAutoHideEnabled(bool enabled);
    bool IsTitleBarAutoHideEnabled() const;
    /// Height of the band at the top in which the pointer reveals the title bar; at least 10.
    void SetTitleBarAutoHideProximity(int px);
    void ApplyTitleBarVisibilityImmediately(bool shown);
    void AnimateTitleBarVisibility(bool shown);
    void UpdateTitleBarGeometry();

signals:
    /// `offset` is how many pixels of the content the title bar covers.
    void TitleBarOffsetChanged(int offset);

public slots:
    void FixMacOsWindowFrame();
    void OnTitleBarAutoHideCheck();
    void OnFullScreenChanged(bool fullScreen);

protected:
    /// While this is false, an auto-hiding title bar stays where it is.
    virtual bool ShouldShowTitleBar() { return true; }

    bool UsesNativeFrame() const override { return !HasCustomChrome(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateCustomChrome(bool notifications);
    void SetUpTitleBarAutoHide();
    bool IsTitleBarHeld();

    struct Self;
    std::unique_ptr<Self> m_self;
};
