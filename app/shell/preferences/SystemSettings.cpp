// The preference categories "System" and "Notifications".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/ui/notifications/NotificationGroupRegistry.h"

#include <algorithm>

void TessaryApplication::BuildSystemCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::System;
    using schema::Row;
    using Language = boardtypes::ELanguage;

    const auto rows = {
        Row::Toggle(AUTO_CHECK, true, QT_TR_NOOP("Auto check for updates"),
                    QT_TR_NOOP("Automatically check for updates on startup")),
        Row::Slider(CHECK_INTERVAL_DAYS, 1, {1, 30}, QT_TR_NOOP("Check interval (days)"),
                    QT_TR_NOOP("How often to check for updates"))
            .Indented(),
        Row::Choice(LANGUAGE, Language::en,
                    {{Language::en, QT_TR_NOOP("English")},
                     {Language::ru, QT_TR_NOOP("Russian")},
                     {Language::sv, QT_TR_NOOP("Swedish")},
                     {Language::zh_CN, QT_TR_NOOP("Mandarin Chinese")},
                     {Language::zh_TW, QT_TR_NOOP("Chinese Taiwan")},
                     {Language::zh_HK, QT_TR_NOOP("Chinese Hong Kong")},
                     {Language::es, QT_TR_NOOP("Spanish")},
                     {Language::hi, QT_TR_NOOP("Hindi")},
                     {Language::pt, QT_TR_NOOP("Portuguese")},
                     {Language::bn, QT_TR_NOOP("Bengali")},
                     {Language::ja, QT_TR_NOOP("Japanese")}},
                    QT_TR_NOOP("Language"), QT_TR_NOOP("User interface language")),
        Row::Toggle(ASK_PROJECT_CATEGORY_DELETION_CONFIRMATION, true, QT_TR_NOOP("Confirm project category deletion"),
                    QT_TR_NOOP("Show confirmation dialog when project projects category is being deleted")),
    };
    schema::AddRows(category, rows);
}

void TessaryApplication::BuildNotificationsCategory(hx::ui::SettingsCategory* category)
{
    hx::ui::NotificationGroupRegistry* registry = hx::ui::NotificationGroupRegistry::Instance();
    registry->RegisterGroup({Settings::Notifications::MEDIA_EDITING, [] { return tr("Media Editing"); }});
    registry->RegisterGroup({Settings::Notifications::DOWNLOAD, [] { return tr("Downloads"); }});

    QList<hx::ui::NotificationGroup> groups = registry->Groups();
    // The registry's order differs from run to run.
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (const hx::ui::NotificationGroup& group : groups) {
        const auto label = [group] { return group.displayName ? group.displayName() : group.id; };
        schema::Row::Toggle(group.id, true, label).AddTo(category);
    }
}
