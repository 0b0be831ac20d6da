/*
 * Sets up and runs the Qt application, and gives global access to it and its configuration. The
 * constructor publishes the instance, Initialize() then brings up the services in a fixed order
 * and emits a signal once they are done, and Run() shows the main window, if there is one, and
 * enters the event loop.
 */
#include "framework/Application.h"

#include "framework/input/InputManager.h"
#include "framework/ui/style/CustomStyle.h"
#include "framework/ui/theme/ApplicationLook.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QImageReader>
#include <QMainWindow>
#include <QPointer>

namespace hx {
namespace {

// Qt refuses to decode an image above its limit, and the default of 256 MB is below many scans and panoramas.
constexpr int kImageAllocationLimitMb = 2048;

QPointer<Application> g_application;

} // namespace

Application::Application(std::unique_ptr<AppConfig> config, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_config(std::move(config))
{
    g_application = this;
    QImageReader::setAllocationLimit(kImageAllocationLimitMb);
}

Application::~Application()
{
    // Cleared first, so that Get() and Config() already return null while the members and the
    // QApplication base are destroyed.
    g_application = nullptr;
}

Application* Application::Get()
{
    return g_application;
}

AppConfig* Application::Config()
{
    return g_application ? g_application->GetAppConfig() : nullptr;
}

void Application::Initialize()
{
    InitializeStyle();
    InitializeInputManager();
    InitializeUserPreferences();
    InitializeLocalization();
    InitializeAnalytics();
    InstallMessageHandler();
    ui::ApplyInterfaceFont();
    emit Initialized();
}

int Application::Run()
{
    if (m_mainWindow)
        m_mainWindow->show();
    return exec();
}

void Application::InitializeStyle()
{
    m_customStyle = new ui::CustomStyle;
    m_customStyle->setParent(this);
    setStyle(m_customStyle);

    // Follows setStyle(), because Qt may reset the palette when the style changes.
    ui::ApplyThemePalette();
    connect(ui::ThemeManager::Get(), &ui::ThemeManager::themeModified, m_customStyle, &ui::ApplyThemePalette);
}

void Application::InitializeInputManager()
{
    m_inputManager = new input::InputManager(this);
}

} // namespace hx
