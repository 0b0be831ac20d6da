/*
 * Checks the preferences as a user and the rest of the program meet them: what a first start
 * stores, what the dialog lists, and what follows when a value changes. The tests read and write
 * through the object that UserPreferences::Get() returns, walking its categories and their
 * settings or asking for one by category and key. Tests of a change first look at the default
 * state, then call ChangePreference and inspect the folder, widget or application attribute that
 * should have followed. Some leave a changed value behind, while others expect the defaults at
 * their start.
 */
#include "app/annotation/AnnotationPainterConfig.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/shell/Localization.h"
#include "app/shell/Notifications.h"
#include "framework/compare/ComparisonActionSet.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/platform/Platform.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace {

// Sets the value through the shared preferences and not through QSettings, because the tests look
// for the reactions to a change, which writing to the file alone would not show.
void ChangePreference(const QString& category, const QString& key, const QVariant& value)
{
    hx::ui::UserPreferences::Get()->SetSettingValue(category, key, value);
}

// Checks what an editor row needs: a name and, for a visible number, a range that holds the
// default. Hidden numbers may lack a range, but their name and enumerators are checked all the
// same.
void ExpectEditable(const hx::ui::SettingItem& setting)
{
    EXPECT_FALSE(setting.Name().isEmpty());
    if (setting.IsVisible() && (setting.DataType() == "int" || setting.DataType() == "float")) {
        // The ends must differ, so a range of 0 to 0 fails. The default itself may lie on either
        // end.
        EXPECT_LT(setting.GetUIMinValue().toDouble(), setting.GetUIMaxValue().toDouble());
        EXPECT_LE(setting.GetUIMinValue().toDouble(), setting.DefaultValue().toDouble());
        EXPECT_GE(setting.GetUIMaxValue().toDouble(), setting.DefaultValue().toDouble());
    }
    // The preference tree takes an enumerator's value for its index.
    const QMetaEnum choices = setting.GetMetaEnum();
    // An invalid QMetaEnum, from a setting that is no enumeration, ends the loop at once.
    // Otherwise the values must run 0, 1, 2 in the order of declaration: an enumeration that
    // starts at 1 fails at index 0.
    for (int index = 0; choices.isValid() && index < choices.keyCount(); ++index)
        EXPECT_EQ(choices.value(index), index);
}

} // namespace

// Expects the values to equal their defaults, so it needs preferences that nothing has changed
// yet.
TEST(PreferenceSchema, FirstStartStoresEveryDefaultAndNoSecret)
{
    const auto preferences = hx::ui::UserPreferences::Get();
    const QSettings file = preferences->GetUserSettings();
    EXPECT_TRUE(file.fileName().endsWith("/Quorvant/Tessary/tessary.ini")) << file.fileName();

    QStringList notStored;
    for (const hx::ui::SettingsCategory* category : preferences->Categories()) {
        for (const hx::ui::SettingItem* setting : category->Settings()) {
            // QSettings addresses a key inside a group as group, slash, key; the category's id is
            // the group.
            const QString path = category->id() + '/' + setting->Key();
            SCOPED_TRACE(qPrintable(path));
            // A lookup by key returns one setting. If two in a category shared a key, the
            // comparison of pointers would fail for the one not returned.
            EXPECT_EQ(category->GetSetting(setting->Key()), setting) << "the key is used twice";
            ExpectEditable(*setting);

            // Ini files hold text, so a number may come back as a string and is converted to the
            // default's type before the two are compared. For a null variant convert() returns
            // false although it does change the type, hence the second condition.
            QVariant loaded = setting->Value();
            EXPECT_TRUE(loaded.convert(setting->DefaultValue().metaType()) || loaded.isNull());
            EXPECT_EQ(loaded, setting->DefaultValue());
            // Collected and compared as a whole after the loops, so that one failure shows the
            // complete list of missing keys.
            if (!file.contains(path))
                notStored.append(path);
        }
    }
    // Fails in both directions: when an ordinary setting is not written at first start, and when
    // one of these two secrets is.
    EXPECT_EQ(notStored, (QStringList{"scripting/mcp_token", "scripting/mcp_vision_api_key"}));
    // Enumerations are stored under the enumerator's name, not its number, so renaming an
    // enumerator changes what the file holds.
    EXPECT_EQ(file.value("performance/image_sampling_type"), "Billinear");
    EXPECT_EQ(file.value("input/double_click_action"), "FocusOnItem");
}

// Follows two folder settings from the default to another place and back, each time asking the
// code that uses the folder and not only the preferences.
TEST(PreferenceSchema, FoldersFollowTheirSettingsAndReturnToTheDefaultsOnReset)
{
    using namespace Settings::SavingLoading;
    const auto preferences = hx::ui::UserPreferences::Get();
    const QString category = Settings::Categories::SAVING_LOADING;
    // Both defaults are taken before anything changes, since they are what the reset at the end is
    // measured against.
    const QString defaultCache = hx::ImageDiskLodCache::Get().DiskCacheDir();
    const QString defaultProjects = GetDefaultProjectsFolder().path();
    EXPECT_EQ(preferences->GetSettingValue(category, PROJECTS_LOCATION), defaultProjects);

    const QString cache = test::ScratchPath("lod");
    const QString projects = test::ScratchPath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(projects));
    ChangePreference(category, IMAGE_LOD_CACHE_LOCATION, cache);
    ChangePreference(category, PROJECTS_LOCATION, projects);
    EXPECT_EQ(hx::ImageDiskLodCache::Get().DiskCacheDir(), cache);
    EXPECT_EQ(GetProjectsFolder().path(), projects);

    // A reset has to reach the users of the folders as a change does: the image cache must return
    // to its first directory, and GetProjectsFolder() must agree with the setting again.
    preferences->ResetSettingValue(category, IMAGE_LOD_CACHE_LOCATION);
    preferences->ResetSettingValue(category, PROJECTS_LOCATION);
    EXPECT_EQ(hx::ImageDiskLodCache::Get().DiskCacheDir(), defaultCache);
    EXPECT_EQ(preferences->GetSettingValue(category, PROJECTS_LOCATION), defaultProjects);
    EXPECT_EQ(GetProjectsFolder().path(), defaultProjects);
}

TEST(PreferenceSchema, TheDialogListsCategoriesAndChoicesAsTheUserSeesThem)
{
    const auto preferences = hx::ui::UserPreferences::Get();
    QStringList order;
    QStringList separated;
    for (const hx::ui::SettingsCategory* category : preferences->Categories()) {
        order.append(category->id());
        if (category->AddsSeparator())
            separated.append(category->id());
    }
    // The order of Categories() is pinned here, so adding, moving or removing a category means
    // changing this text as well.
    EXPECT_EQ(order.join(' '), "appearance window draw items files input shortcuts annotation_shortcuts comparison "
                               "performance saving_loading tools system notifications scripting script_editor");
    EXPECT_EQ(separated, (QStringList{"draw", "shortcuts"}));

    // Each row gives a setting, the number of one of its enumerators and the text shown for it.
    // Two rows share a setting, to check neighbouring numbers 2 and 3.
    const struct {
        const char* category;
        const char* key;
        int enumerator;
        const char* shown;
    } choices[] = {
        {"appearance", "canvas_background_type", 1, "Checker"},
        {"window", "context_menu_position", 1, "To the left of the pointer"},
        {"draw", "brush_size_change_drag_direction", 1, "Vertical"},
        {"items", "arrange_items_algorithm", 2, "Maximal Empty Rectangles"},
        {"items", "arrange_items_algorithm", 3, "Addition date"},
    };
    for (const auto& [category, key, enumerator, shown] : choices)
        EXPECT_EQ(preferences->GetSetting(category, key)->GetMetaEnumDisplayName(enumerator), shown) << key;

    // A lower limit of 0.1 needs the float type; as an int it would become 0.
    const hx::ui::SettingItem* wheelJump = preferences->GetSetting("items", "video_wheel_jump_seconds");
    EXPECT_EQ(wheelJump->DataType(), "float");
    EXPECT_DOUBLE_EQ(wheelJump->GetUIMinValue().toDouble(), 0.1) << "fractions of a second";
    // A hidden setting stays registered: the lookup finds it, and only its visibility is off.
    EXPECT_FALSE(preferences->GetSetting("window", "title_bar_auto_hide")->IsVisible());
    EXPECT_EQ(preferences->GetSetting("appearance", "media_border_width")->GetIndentLevel(), 1);
    EXPECT_EQ(preferences->GetSetting("draw", "increase_brush_radius")->ShortcutContext(), "draw");
    // An invalid QVariant means that the key is unknown, which differs from a known setting whose
    // value is false or empty.
    for (const auto& [category, key] :
         {std::pair{"ai", "api_base_url"}, {"items", "draw_borders"}, {"items", "edge_anchor_hit_distance"}})
        EXPECT_FALSE(preferences->GetSettingValue(category, key).isValid()) << key << " is no setting";
}

// The languages were named in the interface's language, or in English, so that a user lost in a foreign interface could
// not find their own.
TEST(PreferenceSchema, EachLanguageIsNamedInItself)
{
    const hx::ui::SettingItem* language = hx::ui::UserPreferences::Get()->GetSetting("system", "language");
    ASSERT_TRUE(language);
    // The expected names are the same in both rounds, so a name that follows the interface's
    // language fails in at least one. English comes last and stays in force, which suits the tests
    // here that compare English texts.
    for (const auto interface : {boardtypes::ELanguage::ru, boardtypes::ELanguage::en}) {
        localization::SwitchLanguage(interface);
        const struct {
            boardtypes::ELanguage language;
            const char* name;
        } names[] = {
            {boardtypes::ELanguage::en, "English"},
            {boardtypes::ELanguage::sv, "Svenska"},
            {boardtypes::ELanguage::ja, "日本語"},
            {boardtypes::ELanguage::zh_TW, "中文 (台灣)"},
        };
        // The enumerator's number selects the name. The table holds UTF-8 bytes, which must be
        // decoded as such for the Japanese and Chinese names.
        for (const auto& [choice, name] : names)
            EXPECT_EQ(language->GetMetaEnumDisplayName(int(choice)), QString::fromUtf8(name)) << name;
    }
}

// "Show icons in menus" said "Useful on MacOS" on every system.
TEST(PreferenceSchema, NoSettingSpeaksOfAnotherSystem)
{
    if (hx::platform::kIsMacOS)
        GTEST_SKIP() << "a text for macOS may name it";
    for (const hx::ui::SettingsCategory* category : hx::ui::UserPreferences::Get()->Categories()) {
        for (const hx::ui::SettingItem* setting : category->Settings()) {
            // Hidden settings are passed over, as the user does not read their texts.
            if (setting->IsVisible()) {
                // One search covers both texts; the space between them keeps the end of the name
                // and the start of the description from forming the word together. Ignoring case
                // finds "MacOS" as well as "macOS".
                EXPECT_FALSE((setting->Name() + ' ' + setting->Description()).contains("macos", Qt::CaseInsensitive))
                    << qPrintable(setting->Key());
            }
        }
    }
}

// Checks samples of the page: two keys that must be there and three that must not, and that no row
// carries a description.
TEST(PreferenceSchema, AnnotationShortcutsListOnlyWhatTheAnnotationEditorOffers)
{
    const hx::ui::SettingsCategory* category = hx::ui::UserPreferences::Get()->GetCategory("annotation_shortcuts");
    ASSERT_TRUE(category);
    QStringList keys;
    for (const hx::ui::SettingItem* row : category->Settings()) {
        keys.append(row->Key());
        EXPECT_TRUE(row->Description().isEmpty()) << row->Key();
    }
    EXPECT_TRUE(keys.contains("painter.edit.undo"));
    EXPECT_TRUE(keys.contains("painter.tool.lasso"));
    for (const char* hidden : {"painter.tool.magicwand", "painter.tool.ellipseselect", "painter.layer.add"})
        EXPECT_FALSE(keys.contains(hidden)) << hidden;
    const hx::ui::SettingItem* undo =
        hx::ui::UserPreferences::Get()->GetSetting("annotation_shortcuts", "painter.edit.undo");
    EXPECT_EQ(undo->DefaultValue().toString(), "Ctrl+Z");
    EXPECT_EQ(undo->Name(), "Undo");
}

// Builds the action sets anew and compares them with the pages both ways. For each action there
// must be a setting whose key is the action's object name, with the same default shortcut, context
// and text; comparing the two lists then finds settings that have no action.
TEST(PreferenceSchema, ShortcutPagesListTheEditorsOwnActionsWithTheirDefaults)
{
    // The table below holds bare pointers to actions obtained from these two sets, so the sets
    // stay alive until the test ends.
    const hx::paint::PainterActionSet painter;
    const hx::compare::ComparisonActionSet comparison;
    const struct {
        const char* category;
        QList<QAction*> actions;
    } pages[] = {
        {"annotation_shortcuts", painter.AvailableActions(annotation::AnnotationPainterConfig())},
        {"comparison", comparison.Actions()},
    };
    for (const auto& [id, actions] : pages) {
        const hx::ui::SettingsCategory* category = hx::ui::UserPreferences::Get()->GetCategory(id);
        ASSERT_TRUE(category) << id;
        QStringList listed;
        for (const hx::ui::SettingItem* setting : category->Settings())
            listed.append(setting->Key());
        QStringList offered;
        for (const QAction* action : actions) {
            offered.append(action->objectName());
            const hx::ui::SettingItem* setting = category->GetSetting(action->objectName());
            // Stops the test, because the lines below use the pointer.
            ASSERT_TRUE(setting) << action->objectName();
            EXPECT_EQ(setting->DefaultValue().toString(), action->property("action_default_shortcut").toString())
                << action->objectName();
            EXPECT_EQ(setting->ShortcutContext(), action->property("action_shortcut_context").toString());
            EXPECT_EQ(setting->Name(), action->text());
        }
        // The comparison set keeps its actions in no particular order.
        if (QLatin1String(id) == "comparison") {
            listed.sort();
            offered.sort();
        }
        // The annotation page is not sorted before this, so there the order of the rows counts
        // too.
        EXPECT_EQ(listed, offered) << id;
    }
}

// A menu with a right-to-left layout opens to the left of the point it is given, so the layout
// direction shows which side is in force.
TEST(PreferenceSchema, MenusOpenOnThePreferredSide)
{
    QMenu before;
    // Polishing normally waits until a widget is first shown; asking for it here lets the style
    // act on a menu that never appears.
    before.ensurePolished();
    EXPECT_EQ(before.layoutDirection(), Qt::LeftToRight);

    ChangePreference(Settings::Categories::WINDOW, Settings::Window::CONTEXT_MENU_POSITION, "ToTheLeftOfThePointer");
    QMenu after;
    after.ensurePolished();
    // The first menu was polished before the change, so it follows only if the change also reaches
    // existing menus.
    EXPECT_EQ(before.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(after.layoutDirection(), Qt::RightToLeft);
}

// Like the test for menus, this needs one slider from before the change and one from after it, as
// each may learn of the setting in a different way.
TEST(PreferenceSchema, WheelInversionReachesOldAndNewSliders)
{
    hx::ui::components::Slider before;
    before.ensurePolished();
    EXPECT_FALSE(before.IsWheelScrollInverted());

    ChangePreference(Settings::Categories::INPUT, Settings::Input::INVERT_SLIDER_MOUSE_SCROLL, true);
    hx::ui::components::Slider after;
    after.ensurePolished();
    EXPECT_TRUE(before.IsWheelScrollInverted());
    EXPECT_TRUE(after.IsWheelScrollInverted());
}

TEST(PreferenceSchema, AppearanceChangesApplyAtOnce)
{
    // Set up before the first change, since a spy counts only the signals sent during its life.
    const QSignalSpy redraws(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified);
    ChangePreference(Settings::Categories::APPEARANCE, Settings::Appearance::CANVAS_BACKGROUND_TYPE, "Checker");
    // The same value again on purpose: it must count as a change, which makes three signals out of
    // two different settings.
    ChangePreference(Settings::Categories::APPEARANCE, Settings::Appearance::CANVAS_BACKGROUND_TYPE, "Checker");
    ChangePreference(Settings::Categories::APPEARANCE, Settings::Appearance::SEEK_SLIDER_SIZE, "Large");
    EXPECT_EQ(redraws.count(), 3) << "also when the value stays";

    // The attribute says the opposite of the setting: icons switched off means that it is true.
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
    ChangePreference(Settings::Categories::APPEARANCE, Settings::Appearance::SHOW_MENU_ICONS, false);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
    // Switching back also puts the attribute, which holds for the whole application, where the
    // test found it.
    ChangePreference(Settings::Categories::APPEARANCE, Settings::Appearance::SHOW_MENU_ICONS, true);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
}

// With downloads switched off, the table expects a download notice to be dropped unless forced,
// while other groups and a notice without a group still appear.
TEST(PreferenceSchema, ASwitchSilencesOnlyItsOwnNotifications)
{
    QWidget window;
    window.show();
    ChangePreference(Settings::Categories::NOTIFICATIONS, Settings::Notifications::DOWNLOAD, false);

    const struct {
        QString group;
        bool force;
        bool shown;
    } cases[] = {
        {"download", false, false},  {"download", true, true}, {"media_editing", false, true},
        {"ai_editing", false, true}, {"", false, true},
    };
    for (const auto& [group, force, shown] : cases) {
        hx::ui::NotificationData data;
        // Both "download" rows get the id "test download", so their order matters: the forced
        // notice could still be in the tray and make the silenced one look shown.
        data.id = "test " + group;
        data.group = group;
        ShowNotification(&window, data, force);
        EXPECT_EQ(hx::ui::widgets::NotificationTray::Instance()->Contains(data.id), shown) << group;
    }
}
