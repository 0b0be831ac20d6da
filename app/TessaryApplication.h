#pragma once

#include "framework/Application.h"
#include "framework/ui/theme/UiEnums.h"

#include <QPointer>

class BoardWindow;
class QMenu;
class SubsystemRegistry;

namespace hx::ui {
class SettingsCategory;
}
namespace hx::ui::components {
class Slider;
}
namespace hx::ui::widgets {
class LoadingPage;
}

/// The application object: starts the services, owns the subsystem registry and the main window, and takes them down.
class TessaryApplication : public hx::Application
{
    Q_OBJECT

public:
    TessaryApplication(int& argc, char** argv);
    ~TessaryApplication() override;

    /// Null when the process has no such application.
    static TessaryApplication* Get();

    /// Null before Initialize() and, in tests, when only the services were started.
    BoardWindow* GetBoardWindow() const { return m_boardWindow; }
    SubsystemRegistry* GetSubsystemRegistry() const { return m_subsystemRegistry; }

    /// Starts the services, shows the splash and builds the main window.
    void Initialize() override;
    /// The part of Initialize() that needs no window: the start-up hooks and the subsystem registry.
    void InitializeServices();
    /// Shows the main window and runs the event loop; 1 at once without a main window.
    int Run() override;

    void ShowStartupSplash();
    void CloseStartupSplash();

    /// Gives every slider the wheel direction of the preferences.
    static void ApplySliderWheelInversionToSliders();

    /// Drops known noise and writes the rest to standard error.
    static void CustomMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Start-up hooks (TessaryApplicationStartup.cpp)
    void InitializeStyle() override;
    void InitializeUserPreferences() override;
    void InitializeLocalization() override;
    void InitializeAnalytics() override;
    void InstallMessageHandler() override;

    // The preference schema (shell/preferences/)
    void InitPreferences() override;

private:
    static void BuildAppearanceCategory(hx::ui::SettingsCategory* category);
    static void BuildWindowCategory(hx::ui::SettingsCategory* category);
    static void BuildDrawCategory(hx::ui::SettingsCategory* category);
    static void BuildItemsCategory(hx::ui::SettingsCategory* category);
    static void BuildFilesCategory(hx::ui::SettingsCategory* category);
    static void BuildInputCategory(hx::ui::SettingsCategory* category);
    static void BuildShortcutsCategory(hx::ui::SettingsCategory* category);
    static void BuildAnnotationShortcutsCategory(hx::ui::SettingsCategory* category);
    static void BuildComparisonShortcutsCategory(hx::ui::SettingsCategory* category);
    static void BuildPerformanceCategory(hx::ui::SettingsCategory* category);
    static void BuildSavingLoadingCategory(hx::ui::SettingsCategory* category);
    static void BuildToolsCategory(hx::ui::SettingsCategory* category);
    static void BuildSystemCategory(hx::ui::SettingsCategory* category);
    static void BuildNotificationsCategory(hx::ui::SettingsCategory* category);
    static void BuildScriptingCategory(hx::ui::SettingsCategory* category);
    static void BuildScriptEditorCategory(hx::ui::SettingsCategory* category);

    // What board files are made of (TessaryApplicationTypes.cpp)
    static void RegisterMetaTypeConverters();
    static void RegisterItemTypes();
    static void RegisterShapes();

    // Preferences that concern every window
    void OnSettingChanged(const QString& category, const QString& key);
    void ReadPreferredMenusPosition();
    void ApplyMenusPosition(QMenu* menu) const;
    static void ApplySliderWheelInversionToSlider(hx::ui::components::Slider* slider);
    static void ApplyShowMenuIcons(const QVariant& show);

    BoardWindow* m_boardWindow = nullptr;
    QPointer<hx::ui::widgets::LoadingPage> m_splash;
    SubsystemRegistry* m_subsystemRegistry = nullptr;
    hx::ui::EMenuPopupPosition m_menusPosition = hx::ui::EMenuPopupPosition::ToTheLeftOfThePointer;
};
