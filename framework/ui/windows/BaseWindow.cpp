#include "framework/ui/windows/BaseWindow.h"

#include "framework/settings/SettingsFile.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QDebug>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

constexpr std::array kOpacitySteps = {0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr int kLastOpacityStep = kOpacitySteps.size() - 1;

const QString kGeometryKey = QStringLiteral("geometry");
const QString kWindowStateKey = QStringLiteral("windowState");
const QString kFramelessKey = QStringLiteral("frameless");
const QString kAlwaysOnTopKey = QStringLiteral("alwaysOnTop");
const QString kOpacityKey = QStringLiteral("opacity");
const QString kOpacityIndexKey = QStringLiteral("opacityIndex");

/// Calls a function once, when a window is next exposed, and then goes; it goes with the window too.
class OnNextExpose : public QObject
{
public:
    OnNextExpose(QWindow* window, std::function<void()> call)
        : QObject(window)
        , m_call(std::move(call))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_call) {
            watched->removeEventFilter(this);
            deleteLater();
            std::exchange(m_call, {})();
        }
        return false;
    }

private:
    std::function<void()> m_call;
};

} // namespace

BaseWindow::BaseWindow(hx::input::InputManager* inputManager, QWidget* parent)
    : QMainWindow(parent)
    , m_resizeMoveFilter(new ResizeMoveEventFilter(this))
    , m_inputManager(inputManager)
{
    connect(m_resizeMoveFilter, &ResizeMoveEventFilter::cursorEnteredGrip, this,
            &BaseWindow::OnEnteredResizeGripInFramelessMode);
    connect(m_resizeMoveFilter, &ResizeMoveEventFilter::cursorLeftGrip, this,
            &BaseWindow::OnExitedResizeGripInFramelessMode);
    installEventFilter(m_resizeMoveFilter);
}

BaseWindow::~BaseWindow()
{
    qDebug() << "~BaseWindow()";
    // The base classes still send events, which must not end in slots of this class.
    removeEventFilter(m_resizeMoveFilter);
}

void BaseWindow::SetFrameless(bool frameless)
{
    if (frameless == m_frameless)
        return;
    m_frameless = frameless;

    if (UsesNativeFrame())
        ChangeWindowFlag(Qt::FramelessWindowHint, frameless);
    // menuBar() creates one on demand, which would put an empty strip above custom chrome.
    if (QWidget* menu = UsesNativeFrame() ? menuBar() : menuWidget())
        menu->setVisible(!frameless);
    emit FramelessChanged(frameless);
}

void BaseWindow::ToggleFrameless()
{
    SetFrameless(!IsFrameless());
}

bool BaseWindow::IsAlwaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BaseWindow::SetAlwaysOnTop(bool onTop)
{
    if (onTop == IsAlwaysOnTop())
        return;
    ChangeWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    emit AlwaysOnTopChanged(onTop);
}

void BaseWindow::ToggleAlwaysOnTop()
{
    SetAlwaysOnTop(!IsAlwaysOnTop());
}

void BaseWindow::ChangeWindowFlag(Qt::WindowType flag, bool on)
{
    const bool wasVisible = isVisible();
    const bool wasMaximized = isMaximized();
    const bool wasFullScreen = isFullScreen();
    const QRect oldGeometry = geometry();
    // The window system makes a new window, which knows no smaller size to come back to than the whole screen.
    if ((wasMaximized || wasFullScreen) && normalGeometry().isValid())
        m_geometryAfterRestore = normalGeometry();

    const QScopedValueRollback remade(m_beingRemade, true);
    // This hides the window and lets its native window go; its tool windows stay shown.
    setWindowFlag(flag, on);
    if (!wasVisible)
        return;

    HideToolWindowsUntilExposed();
    if (wasFullScreen) {
        showFullScreen();
    } else if (wasMaximized) {
        showMaximized();
    } else {
        showNormal();
        setGeometry(oldGeometry);
    }
}

void BaseWindow::HideToolWindowsUntilExposed()
{
    // Tool windows of the window's own, such as floating panels, stay shown while it is made anew, still belonging to
    // the native window that is gone: the window manager stacks them behind the new one, and weighs whom a window
    // belongs to only as the window is shown. So they are hidden before the new one is shown, and shown again once it
    // is exposed: the window manager has then taken it in hand, and their hiding, which came before it, too. Shown
    // with no wait, or hidden and shown again at once, a tool window could reach a window manager that is behind
    // before the new window does, or as it still handles the hiding, which then drops the tool window for good.
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->windowType() != Qt::Tool || !child->windowHandle() || !child->parentWidget() ||
            child->parentWidget()->window() != this)
            continue;
        child->windowHandle()->setTransientParent(handle);
        if (child->isVisible()) {
            child->hide();
            m_toolWindowsToShow.append(child);
        }
    }
    if (m_toolWindowsToShow.isEmpty() || m_showingToolWindowsOnExpose)
        return;
    m_showingToolWindowsOnExpose = new OnNextExpose(handle, [this] {
        m_showingToolWindowsOnExpose.clear();
        for (const QPointer<QWidget>& tool : std::exchange(m_toolWindowsToShow, {})) {
            if (tool)
                tool->show();
        }
    });
}

void BaseWindow::SetFullScreen(bool fullScreen)
{
    if (fullScreen) {
        if (!isFullScreen())
            m_maximizedBeforeFullScreen = isMaximized();
        showFullScreen();
    } else if (std::exchange(m_maximizedBeforeFullScreen, false)) {
        showMaximized();
    } else {
        showNormal();
    }
    emit FullScreenChanged(fullScreen);
}

void BaseWindow::ToggleFullScreen()
{
    SetFullScreen(!isFullScreen());
}

void BaseWindow::ToggleMaximized()
{
    if (isFullScreen())
        SetFullScreen(false);
    else if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BaseWindow::IncreaseWindowOpacity()
{
    if (m_opacityIndex != kNoOpacityStep && m_opacityIndex < kLastOpacityStep)
        SetOpacityStep(m_opacityIndex + 1);
}

void BaseWindow::DecreaseWindowOpacity()
{
    const int current = m_opacityIndex == kNoOpacityStep ? kLastOpacityStep : m_opacityIndex;
    if (current > 0)
        SetOpacityStep(current - 1);
}

void BaseWindow::ResetWindowOpacity()
{
    SetOpacityStep(kLastOpacityStep);
}

void BaseWindow::SetOpacityStep(int index)
{
    m_opacityIndex = index;
    setWindowOpacity(kOpacitySteps[index]);
}

QString BaseWindow::windowStateSettingsKey() const
{
    return QString::fromLatin1(metaObject()->className());
}

void BaseWindow::SaveWindowStateToSettings()
{
    if (isFullScreen())
        SetFullScreen(false);

    hx::ui::ChangeSettings([this](QSettings& settings) {
        settings.beginGroup(windowStateSettingsKey());
        settings.setValue(kGeometryKey, saveGeometry());
        settings.setValue(kWindowStateKey, saveState());
        settings.setValue(kFramelessKey, IsFrameless());
        settings.setValue(kAlwaysOnTopKey, IsAlwaysOnTop());
        settings.setValue(kOpacityKey, windowOpacity());
        settings.setValue(kOpacityIndexKey, qint64{m_opacityIndex});
        settings.endGroup();
    });
}

void BaseWindow::RestoreWindowStateFromSettings()
{
    QSettings settings;
    if (const QString group = windowStateSettingsKey(); settings.childGroups().contains(group))
        settings.beginGroup(group);

    if (settings.contains(kGeometryKey))
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
    if (settings.contains(kWindowStateKey))
        restoreState(settings.value(kWindowStateKey).toByteArray());
    SetFrameless(settings.value(kFramelessKey, IsFrameless()).toBool());
    SetAlwaysOnTop(settings.value(kAlwaysOnTopKey, IsAlwaysOnTop()).toBool());
    // Unreadable text converts to 0, and an invisible window would be lost to the user: none is fainter than the
    // faintest step.
    if (const float opacity = settings.value(kOpacityKey).toFloat(); opacity > 0)
        setWindowOpacity(std::max(opacity, kOpacitySteps.front()));

    // Text that is no number would read as the faintest step.
    bool readable = false;
    const qint64 index = settings.value(kOpacityIndexKey, m_opacityIndex).toLongLong(&readable);
    m_opacityIndex = readable && index >= 0 && index <= kLastOpacityStep ? static_cast<int>(index) : kNoOpacityStep;
    KeepWithinScreen();
}

void BaseWindow::KeepWithinScreen()
{
    // Geometry saved on another screen is refused when the screens differ much in width, and then the window keeps
    // the size it was built with, which may be larger than this screen.
    const QScreen* where = screen();
    if (!where || isMaximized() || isFullScreen())
        return;
    const QRect available = where->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // A minimum meant for a large screen would otherwise push the window's lower part off a small or scaled one.
    setMinimumSize(minimumSize().boundedTo(available.size() - frame));
    resize(size().boundedTo(available.size() - frame));
    if (!testAttribute(Qt::WA_Moved))
        return;
    QRect placed = frameGeometry();
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    move(placed.topLeft());
}

bool BaseWindow::HasSavedGeometry() const
{
    QSettings settings;
    settings.beginGroup(windowStateSettingsKey());
    return settings.contains(kGeometryKey);
}

bool BaseWindow::WasWindowJustDragged() const
{
    return m_resizeMoveFilter->WasWindowJustDragged();
}

void BaseWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && m_geometryAfterRestore &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        setGeometry(*std::exchange(m_geometryAfterRestore, std::nullopt));
    }
    QMainWindow::changeEvent(event);
}

void BaseWindow::closeEvent(QCloseEvent* event)
{
    if (m_savesStateOnClose)
        SaveWindowStateToSettings();
    QMainWindow::closeEvent(event);
}

void ToggleWindowMaximized(QWidget* window)
{
    if (auto* base = qobject_cast<BaseWindow*>(window))
        base->ToggleMaximized();
    else if (window->isFullScreen() || window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void LeaveWindowFullScreen(QWidget* window)
{
    if (auto* base = qobject_cast<BaseWindow*>(window))
        base->SetFullScreen(false);
    else
        window->showNormal();
}
