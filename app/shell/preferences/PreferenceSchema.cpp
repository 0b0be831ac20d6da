// The categories of the preferences. Each is filled by a table in one of the files beside this one.

#include "app/TessaryApplication.h"

#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"

void TessaryApplication::InitPreferences()
{
    using namespace Settings::Categories;
    // The table order is the order in which the categories are added. Each build entry is a plain
    // function pointer, so a builder has to be a static member function. Entries that leave out
    // the last field get no separator.
    const struct {
        QString id;
        schema::Text name;
        void (*build)(hx::ui::SettingsCategory*);
        bool addsSeparator = false;
    } categories[] = {
        {APPEARANCE, QT_TR_NOOP("Appearance"), BuildAppearanceCategory},
        {WINDOW, QT_TR_NOOP("Window"), BuildWindowCategory},
        {DRAW, QT_TR_NOOP("Draw"), BuildDrawCategory, true},
        {ITEMS, QT_TR_NOOP("Items"), BuildItemsCategory},
        {FILES, QT_TR_NOOP("Files"), BuildFilesCategory},
        {INPUT, QT_TR_NOOP("Input"), BuildInputCategory},
        {SHORTCUTS, QT_TR_NOOP("Shortcuts"), BuildShortcutsCategory, true},
        {ANNOTATION_SHORTCUTS, QT_TR_NOOP("Annotation"), BuildAnnotationShortcutsCategory},
        {COMPARISON, QT_TR_NOOP("Comparison"), BuildComparisonShortcutsCategory},
        {PERFORMANCE, QT_TR_NOOP("Performance"), BuildPerformanceCategory},
        {SAVING_LOADING, QT_TR_NOOP("Saving / Loading"), BuildSavingLoadingCategory},
        {TOOLS, QT_TR_NOOP("Tools"), BuildToolsCategory},
        {SYSTEM, QT_TR_NOOP("System"), BuildSystemCategory},
        {NOTIFICATIONS, QT_TR_NOOP("Notifications"), BuildNotificationsCategory},
        {SCRIPTING, QT_TR_NOOP("Scripting"), BuildScriptingCategory},
        {SCRIPT_EDITOR, QT_TR_NOOP("Script Editor"), BuildScriptEditorCategory},
    };

    hx::ui::UserPreferences* preferences = GetUserPreferences();
    for (const auto& [id, name, build, addsSeparator] : categories) {
        auto* category = new hx::ui::SettingsCategory(preferences, id, name);
        // The category is filled before it is handed to the preferences, so AddCategory() receives
        // it with its settings in place.
        build(category);
        category->SetAddsSeparator(addsSeparator);
        preferences->AddCategory(category);
    }
    preferences->Finalize();
    // Loading follows the loop and Finalize(), when the categories, keys and defaults from the
    // tables have been registered; a row added later would miss this load.
    preferences->LoadSettings();

    // Loading runs no set callbacks.
    const QString cacheFolder =
        preferences->GetSettingValue(SAVING_LOADING, Settings::SavingLoading::IMAGE_LOD_CACHE_LOCATION).toString();
    // Applies a folder saved in an earlier run. With an empty setting the call is skipped and the
    // cache keeps the folder it already has.
    if (!cacheFolder.isEmpty())
        hx::ImageDiskLodCache::Get().SetCustomCacheDir(cacheFolder);
}
