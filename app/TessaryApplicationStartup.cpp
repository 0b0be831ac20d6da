// The start-up hooks, in the order in which hx::Application runs them.

#include "app/TessaryApplication.h"
#include "framework/ui/icons/Icons.h"

#include "app/identifiers/Actions.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/projects/CategoriesManager.h"
#include "app/shell/Analytics.h"
#include "app/shell/Localization.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsLock.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QIcon>
#include <QPalette>
#include <QPixmapCache>
#include <QSettings>

#include <cstdio>
#include <utility>

namespace {

constexpr int kPixmapCacheLimitKb = 1024 * 1024;

constexpr const char* kLogNoise[] = {
    "wildcard call disconnects from destroyed signal",
    "Cannot find font directory",
    "QOpenGLWidget is not supported",
    "QCssParser::parseHexColor",
};

void ConfigureHotbar()
{
    auto* hotbar = hx::ui::widgets::HotbarConfig::Get();
    hotbar->SetSettingsCategory(Settings::Categories::SHORTCUTS);
    hotbar->SetDefaultSlotActions({actions::ACTION_AI_EDIT, actions::ACTION_START_PAINT, actions::ACTION_CROP,
                                   actions::ACTION_ARRANGE_SELECTED, actions::ACTION_CREATE_TEXT_ITEM,
                                   actions::ACTION_FIND});
    hotbar->SetActionValidator([](const QString& id) {
        const auto inputManager = hx::input::InputManager::Get();
        return inputManager && inputManager->GetAction(id);
    });
}

/// The application's own colours for a few roles, over the palette that the theme gives every widget.
void ApplyOwnPalette()
{
    using hx::ui::ERole;
    constexpr std::pair<QPalette::ColorRole, ERole> kThemedRoles[] = {
        {QPalette::HighlightedText, ERole::TEXT}, {QPalette::Text, ERole::TEXT},
        {QPalette::Highlight, ERole::BORDER},     {QPalette::ToolTipBase, ERole::BACKGROUND_LIGHT},
        {QPalette::ToolTipText, ERole::TEXT},
    };
    QPalette themed = QGuiApplication::palette();
    for (const auto& [paletteRole, themeRole] : kThemedRoles)
        themed.setColor(paletteRole, hx::ui::ThemeManager::Get()->Color(themeRole, Qt::black));
    QApplication::setPalette(themed);
}

} // namespace

void TessaryApplication::InitializeStyle()
{
    hx::Application::InitializeStyle();

    ApplyOwnPalette();
    // After the base's own connection, which puts the theme's whole palette in place first.
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &ApplyOwnPalette);
}

void TessaryApplication::InitializeUserPreferences()
{
    SetUserPreferences(new hx::ui::UserPreferences(QStringLiteral("tessary"), this));

    // These decide where settings and data are kept, so nothing may be read before they are set.
    setOrganizationName(GetAppConfig()->GetOrganizationName());
    setApplicationName(GetAppConfig()->GetAppName());
    setApplicationVersion(GetAppConfig()->GetAppVersion());
    // Lets the desktop match the windows to the installed entry and its icon.
    setDesktopFileName(TessaryAppConfig().GetApplicationId());
    setWindowIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/tessary.svg")));
    // The window writes the recent files as it makes its menus.
    hx::ui::ReleaseAbandonedLock(QSettings().fileName());

    InitPreferences();
    hx::ui::InitAppCursors();
    RegisterMetaTypeConverters();
    QPixmapCache::setCacheLimit(kPixmapCacheLimitKb);
    CategoriesManager::Get();
    ConfigureHotbar();
    RegisterItemTypes();
    RegisterShapes();
    ApplyShowMenuIcons(
        GetUserPreferences()->GetSettingValue(Settings::Categories::APPEARANCE, Settings::Appearance::SHOW_MENU_ICONS));
}

void TessaryApplication::InitializeLocalization()
{
    localization::SwitchLanguage(
        hx::ui::PreferenceOr(Settings::Categories::SYSTEM, Settings::System::LANGUAGE, boardtypes::ELanguage::en));
    // The schema was built, and its texts looked up, before there was a translator.
    GetUserPreferences()->Translate();
}

void TessaryApplication::InitializeAnalytics()
{
    analytics::SendAppStartEvent(GetAppConfig());
}

void TessaryApplication::InstallMessageHandler()
{
    qInstallMessageHandler(CustomMessageHandler);
}

void TessaryApplication::CustomMessageHandler(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    for (const char* noise : kLogNoise) {
        if (message.contains(QLatin1String(noise)))
            return;
    }
    // Not logged again through qDebug(): where debug output is switched off, that would swallow warnings too.
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(QtDebugMsg, context, message)));
}
