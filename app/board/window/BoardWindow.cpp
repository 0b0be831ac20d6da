#include "app/board/window/BoardWindow.h"

#include "app/projects/page/ProjectsPage.h"
#include "app/shell/Logo.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialWindowSizePx(1700, 900);
constexpr int kLoadingLogoSizePx = 88;
constexpr QColor kWindowPaletteColor(15, 15, 15);

} // namespace

BoardWindow::BoardWindow(hx::ui::UserPreferences* preferences, hx::input::InputManager* inputManager, QWidget* parent)
    : ModernMainWindow(inputManager, parent, ChromeStyle::Auto, /*notifications=*/true)
    , m_preferences(preferences)
{
    resize(kInitialWindowSizePx);
    if (TitleBar())
        TitleBar()->SetTitleVisible(false);

    CreatePages();
    setPalette(QPalette(kWindowPaletteColor));
    // TODO(window): the tabs, actions, panels and services, and a title that names the board
    setWindowTitle(QCoreApplication::applicationName());
    m_updateManager = new UpdateManager(m_preferences, this);

    m_pageStack->setCurrentWidget(m_loadingPage);
}

void BoardWindow::CreatePages()
{
    m_centralContainer = new QWidget(this);
    m_pageStack = new QStackedWidget(m_centralContainer);
    auto* layout = new QVBoxLayout(m_centralContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pageStack, 1);
    setCentralWidget(m_centralContainer);

    m_projectsPage = new ProjectsPage(m_pageStack);
    m_projectsPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pageStack->addWidget(m_projectsPage);
    // TODO(window): answer the requests of the projects page to open, create, pack and import

    m_loadingPage = new hx::ui::widgets::LoadingPage(m_pageStack);
    m_loadingPage->SetTitle(QCoreApplication::applicationName());
    m_loadingPage->SetStatus(tr("Loading workspace..."));
    m_loadingPage->SetLogo(LogoPixmap(kLoadingLogoSizePx));
    m_pageStack->addWidget(m_loadingPage);
}
