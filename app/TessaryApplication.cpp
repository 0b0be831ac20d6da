/*
 * Starts the application, runs it and takes it down. InitializeServices() lets the base create the
 * preferences and the input manager, then publishes the subsystem registry. Initialize() adds the
 * splash and the main window, and Run() shows that window and enters the event loop. The splash is
 * painted by hand before the loop runs, and goes when the window's loading page has painted or a
 * timer fires. An event filter on the application object gives menus and sliders their preferences
 * as they are polished, wherever they were built.
 */
#include "app/TessaryApplication.h"

#include "app/automation/ServerHooks.h"
#include "app/board/window/BoardWindow.h"
#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleModule.h"
#include "app/shell/CrashReport.h"
#include "app/shell/Logo.h"
#include "app/shell/TessaryAppConfig.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/platform/Fonts.h"
#include "framework/platform/Platform.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/dialogs/LoadingPage.h"

#include <QDeadlineTimer>
#include <QFileOpenEvent>
#include <QMenu>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

constexpr QSize kSplashSizePx(440, 240);
constexpr int kSplashLogoSizePx = 96;
// Upper limit for the splash's life once Run() has shown the window, whatever the loading page
// does.
constexpr int kSplashTimeoutMs = 2500;
// Bounds the start-up delay on a display that does not expose the splash: at 5 ms a round, about
// 100 rounds at most.
constexpr int kSplashExposeTimeoutMs = 500;
constexpr int kSplashExposePollMs = 5;

/// X11 and Wayland ignore painting until they have answered a window's show(), and the event loop is not running yet.
void WaitUntilExposed(const QWindow* window)
{
    // macOS needs no wait, and would deliver a request to open a document while there is no window to take it.
    if (hx::platform::kIsMacOS)
        return;

    const QDeadlineTimer deadline(kSplashExposeTimeoutMs);
    while (!window->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(kSplashExposePollMs);
        // The expose event arrives through the queue, so isExposed() could not change without
        // this. User input stays queued, so that no click is handled while the application is half
        // built.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

TessaryApplication::TessaryApplication(int& argc, char** argv)
    : hx::Application(std::make_unique<TessaryAppConfig>(), argc, argv)
{
    // A filter on the application object sees the events of the GUI thread's objects before they
    // do, which is what eventFilter() relies on.
    installEventFilter(this);
}

TessaryApplication::~TessaryApplication()
{
    // Null when the splash has already been closed, since the guarded pointer is cleared there. It
    // is deleted directly because no event loop is left to carry out a deleteLater().
    delete m_splash;

    // The subsystems end first, while the window they work on still exists.
    delete m_subsystemRegistry;
    m_subsystemRegistry = nullptr;
    Project::SetSubsystemRegistry(nullptr);

    // Widgets must not outlive QApplication, so the window goes in this body, before the base
    // destructor runs.
    delete m_boardWindow;
    m_boardWindow = nullptr;
    SetMainWindow(nullptr);
}

TessaryApplication* TessaryApplication::Get()
{
    return qobject_cast<TessaryApplication*>(hx::Application::Get());
}

void TessaryApplication::InitializeServices()
{
    // Runs the start-up hooks, among them the one that sets the user preferences, so the getters
    // below mean nothing before this call.
    hx::Application::Initialize();
    if (!GetUserPreferences() || !GetInputManager())
        qFatal("TessaryApplication: preferences or input manager is null");

    m_subsystemRegistry = new SubsystemRegistry(this);
    Project::SetSubsystemRegistry(m_subsystemRegistry);

    // Before any window is built: a menu takes its direction when it is polished.
    ReadPreferredMenusPosition();
    connect(GetUserPreferences(), &hx::ui::UserPreferences::settingChanged, this,
            &TessaryApplication::OnSettingChanged);
}

// The services come first because the window is built from the preferences and the input manager.
// The splash comes before the window, whose construction keeps the GUI thread busy.
void TessaryApplication::Initialize()
{
    InitializeServices();
    ShowStartupSplash();

    m_boardWindow = new BoardWindow(GetUserPreferences(), GetInputManager(), nullptr);
    SetMainWindow(m_boardWindow);
    tessary::scripting::RegisterScriptConsole();
    tessary::scripting::RegisterServerHooks();
    m_subsystemRegistry->RegisterAppSubsystem<tessary::scripting::ScriptingService>(this, m_boardWindow);

    // Reaches the sliders that exist by now; later ones get their direction from eventFilter()
    // when they are polished.
    ApplySliderWheelInversionToSliders();
}

int TessaryApplication::Run()
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement instead
    // of after exec() returns.
    const crashreport::CrashReportRaiiHelper crashReporting;
    if (!m_boardWindow)
        return 1;

    // Restored before show(), so that the window appears in its stored place and does not jump
    // there.
    m_boardWindow->RestoreWindowStateFromSettings();
    m_boardWindow->show();

    if (const hx::ui::widgets::LoadingPage* page = m_boardWindow->GetStartupLoadingPage()) {
        connect(page, &hx::ui::widgets::LoadingPage::FirstPainted, this, &TessaryApplication::CloseStartupSplash,
                Qt::SingleShotConnection);
    }
    // Also covers a window without a loading page. Whichever of signal and timer comes second
    // finds no splash and does nothing.
    QTimer::singleShot(kSplashTimeoutMs, this, &TessaryApplication::CloseStartupSplash);

    m_boardWindow->PostInit();
    return exec();
}

void TessaryApplication::ShowStartupSplash()
{
    if (m_splash)
        return;

    m_splash = new hx::ui::widgets::LoadingPage(nullptr);
    m_splash->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_splash->setAttribute(Qt::WA_ShowWithoutActivating);
    m_splash->SetCompactMode(true);
    m_splash->SetTitle(GetAppConfig()->GetAppName());
    m_splash->SetStatus(tr("Loading workspace..."));
    m_splash->SetLogo(LogoPixmap(kSplashLogoSizePx));
    m_splash->setFixedSize(kSplashSizePx);
    // Relies on the fixed size set above. On an available area of 1920 by 1080 at the origin the
    // centres are (959, 539) and (219, 119), which puts the corner at (740, 420).
    if (const QScreen* screen = primaryScreen())
        m_splash->move(screen->availableGeometry().center() - m_splash->rect().center());

    // The first text to lay out: from here on fonts are needed, and their configuration has been read on a thread of
    // its own while the application and the splash were built.
    hx::platform::WaitForPreparedFonts();
    m_splash->show();
    m_splash->raise();
    // The native window handle exists only once show() has created it.
    WaitUntilExposed(m_splash->windowHandle());
    // Paints at once; update() would wait for an event loop that starts only in Run().
    m_splash->repaint();
}

void TessaryApplication::CloseStartupSplash()
{
    if (!m_splash)
        return;
    m_splash->hide();
    m_splash->deleteLater();
    // Deletion waits for the event loop, so the pointer is cleared now to make a second call
    // return early.
    m_splash.clear();
}

bool TessaryApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        if (!path.isEmpty()) {
            if (m_boardWindow)
                m_boardWindow->OpenFileOrProject(path);
            return true;
        }
    }
    return hx::Application::event(event);
}

// Polish reaches a widget before it is first shown, so one place serves menus and sliders made
// anywhere. The event is never swallowed here; the base decides on that.
bool TessaryApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* menu = qobject_cast<QMenu*>(watched))
            ApplyMenusPosition(menu);
        ApplySliderWheelInversionToSlider(qobject_cast<hx::ui::components::Slider*>(watched));
    }
    return hx::Application::eventFilter(watched, event);
}

void TessaryApplication::OnSettingChanged(const QString& category, const QString& key)
{
    if (category != Settings::Categories::WINDOW || key != Settings::Window::CONTEXT_MENU_POSITION)
        return;

    ReadPreferredMenusPosition();
    // Includes hidden menus, so those already polished change without a restart.
    for (QWidget* widget : allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget))
            ApplyMenusPosition(menu);
    }
}

// Keeps the value in a member, so that polishing a menu needs no lookup in the preferences.
void TessaryApplication::ReadPreferredMenusPosition()
{
    m_menusPosition = hx::ui::PreferenceOr(Settings::Categories::WINDOW, Settings::Window::CONTEXT_MENU_POSITION,
                                           hx::ui::EMenuPopupPosition::ToTheRightOfThePointer);
}

void TessaryApplication::ApplyMenusPosition(QMenu* menu) const
{
    // Qt opens a right-to-left menu on the left of the pointer.
    const bool opensLeft = m_menusPosition == hx::ui::EMenuPopupPosition::ToTheLeftOfThePointer;
    // Both directions are set explicitly, as a menu may have to change back after the setting
    // does.
    menu->setLayoutDirection(opensLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TessaryApplication::ApplySliderWheelInversionToSliders()
{
    for (QWidget* widget : allWidgets())
        ApplySliderWheelInversionToSlider(qobject_cast<hx::ui::components::Slider*>(widget));
}

void TessaryApplication::ApplySliderWheelInversionToSlider(hx::ui::components::Slider* slider)
{
    // Callers pass the result of a qobject_cast unchecked, so null simply means that the widget is
    // no slider.
    if (!slider)
        return;
    slider->SetWheelScrollInverted(
        hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::INVERT_SLIDER_MOUSE_SCROLL, false));
}

void TessaryApplication::ApplyShowMenuIcons(const QVariant& show)
{
    // A null value leaves Qt's own default alone. The attribute is a negative one: show = true
    // turns it off.
    if (!show.isNull())
        setAttribute(Qt::AA_DontShowIconsInMenus, !show.toBool());
}
