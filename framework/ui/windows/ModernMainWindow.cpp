/*
 * Builds a main window in one of two ways, settled once in the constructor: it keeps the
 * platform's frame, or it drops it for a bordered host with the content inside and a title bar
 * laid on top. The pointers to these widgets stay null with the native frame, so methods test them
 * or the style before using them. Resizes, shows and state changes arrive in the event handlers,
 * which refit the border and title bar and pass the event to the base class.
 */
#include "framework/ui/windows/ModernMainWindow.h"

#include "framework/macos/MacOSNotificationController.h"
#include "framework/macos/WindowFrame.h"
#include "framework/platform/Platform.h"
#include "framework/ui/components/containers/SimpleWidget.h"
#include "framework/ui/notifications/NotificationBellButton.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/AlwaysOnTopButton.h"
#include "framework/ui/windows/ModernMainWindowSelf.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// macOS resets the title bar at some point during its animation out of full screen.
constexpr int kFrameFixDelaysMs[] = {0, 200, 400, 600, 800, 1000, 1200, 1500};
constexpr int kFallbackCornerRadiusPx = 10;

// The new layout installs itself on the widget, which then owns it. Margins and spacing are zeroed
// because the style's defaults would leave gaps around the content.
QVBoxLayout* CreateTightLayout(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace

ModernMainWindow::ModernMainWindow(hx::input::InputManager* inputManager, QWidget* parent, ChromeStyle style,
                                   bool notifications)
    : BaseWindow(inputManager, parent)
    , m_self(std::make_unique<Self>())
{
    // Auto is resolved before it is stored, so later checks need only compare with Custom. This
    // has to come before the first call of HasCustomChrome.
    m_self->chromeStyle = style == ChromeStyle::Auto ? DetectPlatformStyle() : style;
    if (HasCustomChrome())
        CreateCustomChrome(notifications);
    else if (notifications)
        new macos::MacOSNotificationController(this);

    FixMacOsWindowFrame();
    // A changed window flag makes a new native window, which lacks what was done to the title bar
    // of the old one.
    connect(this, &BaseWindow::FramelessChanged, this, &ModernMainWindow::FixMacOsWindowFrame);
    connect(this, &BaseWindow::AlwaysOnTopChanged, this, &ModernMainWindow::FixMacOsWindowFrame);
    connect(this, &BaseWindow::FullScreenChanged, this, &ModernMainWindow::OnFullScreenChanged);
}

ModernMainWindow::~ModernMainWindow() = default;

ModernMainWindow::ChromeStyle ModernMainWindow::DetectPlatformStyle()
{
    // Only macOS is sure to have a place for the status item; elsewhere the bell leads to the notifications.
    return hx::platform::kIsMacOS ? ChromeStyle::Native : ChromeStyle::Custom;
}

void ModernMainWindow::CreateCustomChrome(bool notifications)
{
    // Only the platform's frame goes here. IsFrameless() stays false, since it tells of the mode
    // that shows nothing but the content.
    setWindowFlag(Qt::FramelessWindowHint);

    auto* frameHost = m_self->frameHost = new hx::ui::components::SimpleWidget(this);
    frameHost->SetBackgroundRole(hx::ui::BACKGROUND);
    frameHost->SetBorderRole(hx::ui::BORDER_MUTED);
    frameHost->SetDrawBorder(true);

    auto* clientHost = m_self->clientHost = new QWidget(frameHost);
    clientHost->setObjectName(QStringLiteral("modernMainWindowClientHost"));
    clientHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    CreateTightLayout(clientHost);
    CreateTightLayout(frameHost)->addWidget(clientHost, 1);
    // This host is the real central widget; content given to setCentralWidget later goes into
    // clientHost inside it.
    BaseWindow::setCentralWidget(frameHost);

    // The bar is a child of the window and in no layout, so UpdateTitleBarGeometry has to place
    // it. Created after frameHost, it is stacked above it.
    auto* titleBar = m_self->titleBar = new hx::ui::components::WindowTitleBar(this);
    titleBar->show();
    if (notifications)
        titleBar->InsertWidgetBeforeWindowButtons(new hx::ui::widgets::NotificationBellButton(this));
    titleBar->InsertWidgetBeforeWindowButtons(new hx::ui::widgets::AlwaysOnTopButton(this));

    // The chrome covers the grips and has cursors of its own.
    const auto showWindowCursor = [this, frameHost, titleBar] {
        frameHost->setCursor(cursor());
        titleBar->setCursor(cursor());
    };
    // With the title bar as context object, the lambda is no longer called once the bar it points
    // to is gone.
    connect(GetResizeMoveFilter(), &ResizeMoveEventFilter::cursorEnteredGrip, titleBar, showWindowCursor);
    connect(GetResizeMoveFilter(), &ResizeMoveEventFilter::cursorLeftGrip, titleBar, showWindowCursor);
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this,
            &ModernMainWindow::UpdateRoundedCorners);

    // The slide animation takes the title bar as its target here, so the bar must exist by now.
    SetUpTitleBarAutoHide();
    UpdateRoundedCorners();
    UpdateTitleBarGeometry();
}

bool ModernMainWindow::HasCustomChrome() const
{
    return m_self->chromeStyle == ChromeStyle::Custom;
}

hx::ui::components::WindowTitleBar* ModernMainWindow::TitleBar() const
{
    return m_self->titleBar;
}

QWidget* ModernMainWindow::ClientWidget() const
{
    return m_self->clientHost ? m_self->clientHost : const_cast<ModernMainWindow*>(this);
}

void ModernMainWindow::setCentralWidget(QWidget* widget)
{
    if (!HasCustomChrome() || widget == m_self->frameHost) {
        BaseWindow::setCentralWidget(widget);
        return;
    }
    // Setting the same widget again must stop here, or the code below would delete the content it
    // is about to show.
    if (widget == m_self->clientWidget)
        return;

    // The window owns its content, so a replaced widget is deleted and callers must not keep using
    // it. It leaves the host at once, but deleteLater lets a handler still running in it finish.
    if (QWidget* previous = m_self->clientWidget) {
        m_self->clientHost->layout()->removeWidget(previous);
        previous->setParent(nullptr);
        previous->deleteLater();
    }
    m_self->clientWidget = widget;
    if (widget) {
        m_self->clientHost->layout()->addWidget(widget);
        widget->show();
    }
}

int ModernMainWindow::CornerRadiusPx() const
{
    return hx::ui::ThemeMetric(hx::ui::PANEL, hx::ui::CORNER_RADIUS, kFallbackCornerRadiusPx);
}

int ModernMainWindow::ResizeBorderPx() const
{
    // The fraction is cut off: a grip size of 10 at a pixel ratio of 1.5 gives 6.
    return static_cast<int>(GetResizeMoveFilter()->GetGripSize() / devicePixelRatio());
}

// Reads the border width from the theme again and uses it both for the margins and for the drawn
// line, so the content starts just inside the border.
void ModernMainWindow::UpdateRoundedCorners()
{
    if (m_self->frameHost) {
        const int border = Self::BorderWidth();
        m_self->frameHost->layout()->setContentsMargins(border, border, border, border);
        m_self->frameHost->SetBorderWidth(border);
    }
    UpdateMask();
}

void ModernMainWindow::UpdateMask()
{
    // The window is kept without a mask; the test spares a clearMask call on each resize when
    // there is none.
    if (!mask().isEmpty())
        clearMask();
}

// With the native frame the action comes back without being added, so callers can use the result
// whatever the style.
QAction* ModernMainWindow::AddHeaderAction(QAction* action)
{
    return TitleBar() ? TitleBar()->AddHeaderAction(action) : action;
}

// Unlike the other overload, this one has no action to hand back with the native frame, so callers
// must expect null.
QAction* ModernMainWindow::AddHeaderAction(const QIcon& icon, const QString& text)
{
    return TitleBar() ? TitleBar()->AddHeaderAction(icon, text) : nullptr;
}

QWidget* ModernMainWindow::AddHeaderWidget(QWidget* widget)
{
    return TitleBar() ? TitleBar()->AddHeaderWidget(widget) : widget;
}

void ModernMainWindow::FixMacOsWindowFrame()
{
    // Waiting for the event loop lets the change that led here finish first. A call still waiting
    // is dropped if the window is destroyed.
    QTimer::singleShot(0, this, [this] { macos::MakeWindowTitleBarTransparent(this); });
}

void ModernMainWindow::OnFullScreenChanged(bool fullScreen)
{
    // Only the way out of full screen needs the repeats: a reset at some point in the next 1.5
    // seconds is undone by the next call due.
    if (!fullScreen) {
        for (const int delayMs : kFrameFixDelaysMs)
            QTimer::singleShot(delayMs, this, [this] { macos::MakeWindowTitleBarTransparent(this); });
    }
    if (TitleBar())
        TitleBar()->SetWindowButtonsVisible(!fullScreen);
}

void ModernMainWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    if (HasCustomChrome()) {
        UpdateMask();
        // No layout stretches the title bar, so it has to be fitted to the new width here.
        UpdateTitleBarGeometry();
    }
}

void ModernMainWindow::showEvent(QShowEvent* event)
{
    BaseWindow::showEvent(event);
    if (HasCustomChrome())
        UpdateRoundedCorners();
}

void ModernMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (HasCustomChrome()) {
            UpdateRoundedCorners();
            // The window manager can end full screen too, and then no signal brings the buttons back.
            TitleBar()->SetWindowButtonsVisible(!isFullScreen());
        }
        FixMacOsWindowFrame();
    }
    // The base class may now set the geometry kept for a window made anew while maximised or full
    // screen; a resize that follows from it refits the title bar.
    BaseWindow::changeEvent(event);
}
