#pragma once

#include "framework/ui/windows/ModernMainWindow.h"

class ProjectsPage;
class QStackedWidget;
class UpdateManager;

namespace hx::ui {
class UserPreferences;
}
namespace hx::ui::widgets {
class LoadingPage;
}

/// The application's one main window: a stack of pages, of which the loading page shows first.
class BoardWindow : public ModernMainWindow
{
    Q_OBJECT

public:
    BoardWindow(hx::ui::UserPreferences* preferences, hx::input::InputManager* inputManager, QWidget* parent = nullptr);

    // Start-up (BoardWindowStartup.cpp)
    /// Called once by the application, after the window is shown.
    void PostInit();
    hx::ui::widgets::LoadingPage* GetStartupLoadingPage() const { return m_loadingPage; }

private:
    // Construction (BoardWindow.cpp)
    void CreatePages();

    hx::ui::UserPreferences* m_preferences;
    QWidget* m_centralContainer = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    ProjectsPage* m_projectsPage = nullptr;
    hx::ui::widgets::LoadingPage* m_loadingPage = nullptr;
    UpdateManager* m_updateManager = nullptr;
};
