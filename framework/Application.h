#pragma once

#include "framework/AppConfig.h"

#include <QApplication>

#include <memory>

class QMainWindow;

namespace hx {

namespace input {
class InputManager;
}
namespace ui {
class CustomStyle;
class UserPreferences;
} // namespace ui

/// The one application object of a process: owns the identity record, holds the services that every window needs
/// and runs the start-up hooks. The setters only store their pointer; they neither adopt nor delete anything.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(std::unique_ptr<AppConfig> config, int& argc, char** argv);
    ~Application() override;

    /// Both are null before the application exists and while it is being destroyed.
    static Application* Get();
    static AppConfig* Config();

    /// Runs the start-up hooks in the order of their declaration and emits Initialized().
    virtual void Initialize();
    /// Shows the main window, if there is one, and returns the event loop's exit code.
    virtual int Run();

    AppConfig* GetAppConfig() const { return m_config.get(); }
    ui::UserPreferences* GetUserPreferences() const { return m_userPreferences; }
    input::InputManager* GetInputManager() const { return m_inputManager; }
    QMainWindow* GetMainWindow() const { return m_mainWindow; }

    void SetUserPreferences(ui::UserPreferences* preferences) { m_userPreferences = preferences; }
    void SetInputManager(input::InputManager* inputManager) { m_inputManager = inputManager; }
    void SetCustomStyle(ui::CustomStyle* customStyle) { m_customStyle = customStyle; }
    void SetMainWindow(QMainWindow* window) { m_mainWindow = window; }

signals:
    void Initialized();

protected:
    // Start-up hooks
    virtual void InitializeStyle();
    virtual void InitializeInputManager();
    virtual void InitializeUserPreferences() {}
    virtual void InitializeLocalization() {}
    virtual void InitializeAnalytics() {}
    virtual void InstallMessageHandler() {}

    // Not run by Initialize(): a subclass calls them from its own hooks.
    virtual void InitPreferences() {}
    virtual void LoadFonts() {}

private:
    std::unique_ptr<AppConfig> m_config;
    ui::UserPreferences* m_userPreferences = nullptr;
    input::InputManager* m_inputManager = nullptr;
    ui::CustomStyle* m_customStyle = nullptr;
    QMainWindow* m_mainWindow = nullptr;
};

} // namespace hx
