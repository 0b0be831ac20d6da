// The preference categories "System" and "Notifications".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/ui/notifications/NotificationGroupRegistry.h"

#include <algorithm>

namespace {

/// A text that no language changes.
schema::Text Own(const char16_t* name)
{
    return [name] { return QString::fromUtf16(name); };
}

} // namespace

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
        // Each language by its own name, whatever the interface speaks, so that anyone finds theirs.
        Row::Choice(LANGUAGE, Language::en,
                    {{Language::en, Own(u"English")},
                     {Language::ru, Own(u"Русский")},
                     {Language::sv, Own(u"Svenska")},
                     {Language::zh_CN, Own(u"简体中文")},
                     {Language::zh_TW, Own(u"中文 (台灣)")},
                     {Language::zh_HK, Own(u"中文 (香港)")},
                     {Language::es, Own(u"Español")},
                     {Language::hi, Own(u"हिन्दी")},
                     {Language::pt, Own(u"Português")},
                     {Language::bn, Own(u"বাংলা")},
                     {Language::ja, Own(u"日本語")}},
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
