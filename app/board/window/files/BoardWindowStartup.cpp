#include "app/board/window/BoardWindow.h"

#include "app/board/window/BoardWindowSelf.h"
#include "app/projects/Project.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QDebug>
#include <QDir>
#include <QStackedWidget>

namespace {

constexpr int kFirstUpdateCheckDelaySeconds = 5;

} // namespace

void BoardWindow::PostInit()
{
    if (!QDir().mkpath(GetProjectsFolder().absolutePath()))
        qWarning() << "Failed to create projects fodler!";

    // TODO(window): open the board named on the command line or the last board instead
    m_self->pageStack->setCurrentWidget(m_self->projectsPage);
    hx::ui::components::WindowButtons::SetUseMacOSStyleButtons();
    m_self->updateManager->ScheduleUpdateCheck(kFirstUpdateCheckDelaySeconds);
    // TODO(window): configure the title bar
}

hx::ui::widgets::LoadingPage* BoardWindow::GetStartupLoadingPage() const
{
    return m_self->loadingPage;
}
