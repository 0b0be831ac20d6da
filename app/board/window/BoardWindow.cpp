#include "app/board/window/BoardWindow.h"

#include "app/board/window/BoardWindowSelf.h"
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
    , m_self(std::make_unique<Self>())
{
    m_self->preferences = preferences;
    resize(kInitialWindowSizePx);
    if (TitleBar())
        TitleBar()->SetTitleVisible(false);

    CreatePages();
    setPalette(QPalette(kWindowPaletteColor));
    // TODO(window): the tabs, actions, panels and services, and a title that names the board
    setWindowTitle(QCoreApplication::applicationName());
    m_self->updateManager = new UpdateManager(m_self->preferences, this);

    m_self->pageStack->setCurrentWidget(m_self->loadingPage);
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::CreatePages()
{
    m_self->centralContainer = new QWidget(this);
    m_self->pageStack = new QStackedWidget(m_self->centralContainer);
    auto* layout = new QVBoxLayout(m_self->centralContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_self->pageStack, 1);
    setCentralWidget(m_self->centralContainer);

    m_self->projectsPage = new ProjectsPage(m_self->pageStack);
    m_self->projectsPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_self->pageStack->addWidget(m_self->projectsPage);
    // TODO(window): answer the requests of the projects page to open, create, pack and import

    m_self->loadingPage = new hx::ui::widgets::LoadingPage(m_self->pageStack);
    m_self->loadingPage->SetTitle(QCoreApplication::applicationName());
    m_self->loadingPage->SetStatus(tr("Loading workspace..."));
    m_self->loadingPage->SetLogo(LogoPixmap(kLoadingLogoSizePx));
    m_self->pageStack->addWidget(m_self->loadingPage);
}
