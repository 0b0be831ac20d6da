/*
 * Builds a small tree of categories and settings for each test and drives it through setting,
 * resetting, loading, saving and searching. A value that is set is first normalised for the editor
 * type of its setting, then handed to callbacks and to the settingChanged signal, and reaches the
 * INI file or the credential store from there. Tests that concern storage put a file at the
 * fixture's path, load it, and compare what the preferences hold with what the file and the store
 * then contain. Lookup by category and key depends on Finalize, which the fixture calls once its
 * tree is complete.
 */
#include "framework/settings/UserPreferences.h"

#include "framework/platform/CredentialStore.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/ui/theme/UiEnums.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Testing.h"

#include <QColor>
#include <QDir>
#include <QKeySequence>
#include <QSettings>
#include <QStandardPaths>

namespace {

using namespace hx::ui;
using namespace hx::ui::settings::editortypes;
namespace credentials = hx::platform::credentials;

// Keeps the order of the items, so comparing the result checks the ranking of a search as well as
// its hits.
QStringList KeysOf(const QList<SettingItem*>& items)
{
    QStringList keys;
    for (const SettingItem* item : items)
        keys << item->Key();
    return keys;
}

class Preferences : public testing::Test
{
protected:
    // Finalize comes last because a category added after it cannot be found by GetSettingValue
    // until the next call.
    Preferences()
    {
        // The order of these additions matters: search results that match equally well come out in
        // it, and ResetToDefaults is expected to report "snap" first.
        Add(look, "snap", true, TOGGLE, "Snap to grid");
        Add(look, "spacing", 0.1f, settings::editortypes::SLIDER, "Grid spacing");
        Add(look, "colors/LINE", QColor(Qt::black), COLOR_PICKER);
        // The meta enum lets the setting turn a number or an enum value into the name it stores,
        // such as 2 into "Large".
        Add(look, "size", QVariant::fromValue(EUIElementSize::Medium), ENUM)
            ->SetMetaEnum(QMetaEnum::fromType<EUIElementSize>());
        Add(scripting, "search_paths", QStringList(), PATH_LIST);
        // The values of this key and the next belong in the credential store, under "trial/" and
        // the key, and are kept out of the INI file.
        Add(scripting, "mcp_token", QString());
        Add(scripting, "mcp_vision_api_key", QString());
        Add(nested, "depth", 1);
        look->AddSubcategory(nested);
        prefs.AddCategory(look);
        prefs.AddCategory(scripting);
        prefs.Finalize();
    }

    // Passes the value twice, as the current value and as the default, so a new setting starts at
    // what a reset returns it to. The item is returned for setup that the constructor does not
    // take, such as limits or a shortcut context.
    static SettingItem* Add(SettingsCategory* category, const QString& key, const QVariant& value,
                            const QString& editor = {}, const QString& name = {})
    {
        auto* item = new SettingItem(category, key, name, value, value, QString(), editor);
        category->AddSetting(item);
        return item;
    }

    // Members are initialised in the order of declaration: prefs must come before the categories
    // that take its address, and look before nested. The name "trial" recurs in the file name and
    // in the keys of the credential store.
    UserPreferences prefs{"trial"};
    SettingsCategory* look = new SettingsCategory(&prefs, "look", [] { return QString("Appearance"); });
    // Although it sits below look, this category is addressed by its own id and has its own
    // [nested] group in the file.
    SettingsCategory* nested = new SettingsCategory(look, "nested", {});
    SettingsCategory* scripting = new SettingsCategory(&prefs, "scripting", {});
    // Has to name the file that the preferences themselves use, since tests write it by hand
    // before a load and read it after a save.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/trial.ini";
};

TEST_F(Preferences, EnumAndColourValuesAreNormalised)
{
    // The steps share one object, so a refused value shows as the result of the step before: -1,
    // 0.5 and a value of another enum all leave "Large" standing. The number 7 is not refused but
    // stored as an empty name. A colour list is read as red, green, blue and alpha; a list of two
    // parts, an unknown name and an empty text leave the last colour in place.
    const struct {
        const char* key;
        QVariant given;
        QVariant stored;
    } steps[] = {
        {"size", 2, "Large"},
        {"size", -1, "Large"},
        {"size", 0.5, "Large"},
        {"size", QVariant::fromValue(EDirection2D::Horizontal), "Large"},
        {"size", QVariant::fromValue(EUIElementSize::Small), "Small"},
        {"size", 7, ""},
        {"colors/LINE", "#ff0000", QColor(Qt::red)},
        {"colors/LINE", QStringList{"0", "255", "0", "128"}, QColor(0, 255, 0, 128)},
        {"colors/LINE", QStringList{"9", "9"}, QColor(0, 255, 0, 128)},
        {"colors/LINE", "no such colour", QColor(0, 255, 0, 128)},
        {"colors/LINE", "", QColor(0, 255, 0, 128)},
    };
    for (const auto& [key, given, stored] : steps) {
        prefs.SetSettingValue("look", key, given);
        EXPECT_EQ(prefs.GetSettingValue("look", key), stored) << key << ' ' << given.typeName();
    }
}

TEST_F(Preferences, TypedReadsFallBackWhenThereIsNoUsableValue)
{
    // The fallback Small differs from the default Medium, so the result tells which of the two was
    // used.
    EXPECT_EQ(PreferenceOr("look", "size", EUIElementSize::Small), EUIElementSize::Medium);
    prefs.SetSettingValue("look", "size", "Large");
    EXPECT_EQ(PreferenceOr("look", "size", EUIElementSize::Small), EUIElementSize::Large);
    // An unknown name is stored as text, but no enum value can be made of it, so the typed read
    // gives the fallback and not the default.
    prefs.SetSettingValue("look", "size", "Huge");
    EXPECT_EQ(PreferenceOr("look", "size", EUIElementSize::Small), EUIElementSize::Small);
    EXPECT_EQ(PreferenceOr("look", "absent", 5), 5);
}

TEST_F(Preferences, CallbacksGetTheStoredValueAndListenersTheGivenOne)
{
    QVariantList stored;
    look->GetSetting("size")->AddSetCallback([&](const QVariant& value) { stored << value; });
    QSignalSpy changed(&prefs, &UserPreferences::settingChanged);

    prefs.SetSettingValue("look", "size", 2);
    // An unknown category, like the unknown key below, causes neither a callback nor a signal,
    // which is why two of each are expected from four calls.
    prefs.SetSettingValue("absent", "size", 0);
    prefs.ResetSettingValue("look", "size");
    prefs.ResetSettingValue("look", "absent");

    EXPECT_EQ(stored, (QVariantList{"Large", "Medium"}));
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0], (QVariantList{"look", "size", 2}));
    // A reset has no given value, so the signal carries the default in its stored form, the name
    // "Medium".
    EXPECT_EQ(changed[1], (QVariantList{"look", "size", "Medium"}));

    prefs.SetSettingValue("look", "snap", false);
    changed.clear();
    prefs.ResetToDefaults();
    // Reading with value(0) gives an empty list if no signal came, so the check fails instead of
    // indexing out of range.
    EXPECT_EQ(changed.value(0), (QVariantList{"look", "snap", true}));
    // Settings already at their default are signalled too: "snap" alone had been changed, yet the
    // count covers the full lists of both categories.
    EXPECT_EQ(changed.size(), look->Settings().size() + scripting->Settings().size());
}

TEST_F(Preferences, SurviveARestartWithUnknownKeysKeptAndNoSecretInTheFile)
{
    // The second process starts from the fixture's defaults and must find the values in the file
    // and the credential store, with nothing left over in memory. It returns before the part that
    // would write the file again.
    if (test::IsSecondProcess()) {
        prefs.LoadSettings();
        EXPECT_FALSE(PreferenceOr("look", "snap", true));
        // The file holds the short text 2.3, which reads back as exactly 2.3f; widened to double,
        // the same float would print as 2.29999995.
        EXPECT_EQ(PreferenceOr("look", "spacing", 0.0f), 2.3f);
        EXPECT_EQ(PreferenceValue("look", "colors/LINE"), QColor(255, 0, 0, 64));
        EXPECT_EQ(PreferenceValue("look", "size"), "Large");
        EXPECT_EQ(PreferenceOr("nested", "depth", 0), 4);
        // A comma separates list entries in an INI file, so a path that contains one must come
        // back as a single entry.
        EXPECT_EQ(PreferenceValue("scripting", "search_paths").toStringList(), (QStringList{"/a,b", "/c"}));
        EXPECT_EQ(PreferenceValue("scripting", "mcp_token"), "hunter2");
        return;
    }
    // Neither the key from_the_future nor the group [elsewhere] belongs to a known setting; both
    // have to survive the save.
    test::WriteFile(path, "[look]\nfrom_the_future=1\n\n[elsewhere]\nkept=yes\n");
    prefs.LoadSettings();
    prefs.SetSettingValue("look", "snap", false);
    prefs.SetSettingValue("look", "spacing", 2.3f);
    prefs.SetSettingValue("look", "colors/LINE", QColor(255, 0, 0, 64));
    prefs.SetSettingValue("look", "size", 2);
    prefs.SetSettingValue("nested", "depth", 4);
    prefs.SetSettingValue("scripting", "search_paths", QStringList{"/a,b", "/c"});
    prefs.SetSettingValue("scripting", "mcp_token", "hunter2");
    prefs.SaveSettings();

    const QByteArray text = test::ReadFile(path);
    // QSettings writes the slash of colors/LINE as a backslash, so the check looks for the end of
    // that line, from LINE on.
    for (const char* line :
         {"from_the_future=1\n", "[elsewhere]\nkept=yes\n", "spacing=2.3\n", "LINE=255, 0, 0, 64\n", "[nested]\n"})
        EXPECT_TRUE(text.contains(line)) << line << text.constData();
    EXPECT_FALSE(text.contains("mcp_"));
    EXPECT_TRUE(test::RunSecondProcess());
}

TEST_F(Preferences, AMissingOrDamagedFileGivesTheDefaults)
{
    prefs.LoadSettings();
    // Loading without a file also writes one that holds the defaults.
    EXPECT_TRUE(test::ReadFile(path).contains("size=Medium"));

    test::WriteFile(path, "\x01\xff[[[\n=\n[look]\ncolors\\LINE=1, x, 3\nsize=@Variant(\\0\\0\n");
    prefs.LoadSettings();
    // The fallback is the opposite of the default, so true can only come from the setting itself.
    EXPECT_TRUE(PreferenceOr("look", "snap", false));
    EXPECT_EQ(PreferenceValue("look", "colors/LINE"), QColor(Qt::black));
}

TEST_F(Preferences, OnlyReloadingACategoryRunsCallbacks)
{
    int calls = 0;
    // The callback sits on a setting of the subcategory, so the single call counted below also
    // shows that reloading "look" reaches down into "nested".
    nested->GetSetting("depth")->AddSetCallback([&](const QVariant&) { ++calls; });
    QSignalSpy changed(&prefs, &UserPreferences::settingChanged);
    prefs.LoadSettings();
    EXPECT_EQ(calls, 0);
    // Set through the category and not through prefs, this change sends no settingChanged, and the
    // spy stays empty to the end.
    look->SetSettingValue("colors/LINE", QColor(Qt::red));
    prefs.LoadCategoryFromIni("look");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(changed.isEmpty());
    // A reload reads only the keys directly in the group.
    EXPECT_EQ(PreferenceValue("look", "colors/LINE"), QColor(Qt::red));
}

TEST_F(Preferences, SecretsMoveOutOfTheFileAndSavingNeverOverwritesANewerOne)
{
    // With a value in both places the store wins: "kept" stays and "stale" is dropped from the
    // file, while mcp_token, which the store lacks, is moved there.
    ASSERT_TRUE(credentials::Write("trial/mcp_vision_api_key", "kept"));
    test::WriteFile(path, "[scripting]\nmcp_token=old\nmcp_vision_api_key=stale\n");
    prefs.LoadSettings();
    EXPECT_FALSE(test::ReadFile(path).contains("mcp_"));
    EXPECT_EQ(credentials::Read("trial/mcp_token"), "old");
    EXPECT_EQ(PreferenceValue("scripting", "mcp_vision_api_key"), "kept");

    // Changes the store behind the back of prefs, which still holds "old". The save must not write
    // that back, and takes up "newer" instead.
    ASSERT_TRUE(credentials::Write("trial/mcp_token", "newer"));
    prefs.SaveSettings();
    EXPECT_EQ(PreferenceValue("scripting", "mcp_token"), "newer");

    // A reset reaches the store at once, without a save.
    prefs.ResetSettingValue("scripting", "mcp_token");
    EXPECT_EQ(credentials::Read("trial/mcp_token"), "");
}

TEST_F(Preferences, ASecretThatTheStoreRefusesIsNotLost)
{
    // A folder at the path of the fallback file makes writing a credential fail. The secret then
    // has to stay in the INI file, even through a save that would otherwise leave it out.
    ASSERT_TRUE(QDir().mkpath(credentials::FallbackFilePath()));
    test::WriteFile(path, "[scripting]\nmcp_token=old\n");
    prefs.LoadSettings();
    prefs.SaveSettings();
    EXPECT_EQ(PreferenceValue("scripting", "mcp_token"), "old");
    EXPECT_TRUE(test::ReadFile(path).contains("mcp_token=old"));
}

// A write that failed was only logged, so every caller took the preferences for saved.
TEST_F(Preferences, AWriteThatFailsSaysSoWithTheReason)
{
    prefs.LoadSettings();
    ASSERT_TRUE(QFile::remove(path));
    // A folder in the place of the file makes the save fail; the load above had created the file,
    // so it must be removed first.
    ASSERT_TRUE(QDir().mkpath(path));
    const QSignalSpy failures(&prefs, &UserPreferences::saveFailed);
    prefs.SetSettingValue("look", "snap", false);
    QString error;
    EXPECT_FALSE(prefs.SaveSettings(&error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().first().toString(), error);
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The failed save leaves the new value in memory, so the later one writes snap=false without
    // its being set again.
    EXPECT_EQ(prefs.GetSettingValue("look", "snap"), false);

    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(prefs.SaveSettings());
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(test::ReadFile(path).contains("snap=false"));
}

// A save onto a full disk put an empty or cut file in the place of the preferences, through a link as well, and said
// nothing: every preference was back at its default at the next start.
TEST_F(Preferences, ASaveThatTheDiskCutsShortKeepsTheFileAndSaysWhy)
{
    prefs.LoadSettings();
    const QString target = test::ScratchPath("elsewhere/trial.ini");
    // The real file is moved elsewhere and a link put in its place, so the saves below have to go
    // through the link.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    const QByteArray before = test::ReadFile(path);
    const QSignalSpy failures(&prefs, &UserPreferences::saveFailed);
    // Twenty entries of 100 characters add over 2000 bytes, well past the 200 that the first round
    // allows beyond the old size.
    const QStringList longPaths(20, QString(100, 'p'));
    prefs.SetSettingValue("scripting", "search_paths", longPaths);
    // Room for the old file but not for the new one, then not even for the old one.
    for (const qint64 room : {before.size() + 200, qint64{10}}) {
        QString error;
        {
            // The inner block lifts the limit before the results are checked.
            const test::FileSizeLimit full(room);
            EXPECT_FALSE(prefs.SaveSettings(&error)) << room;
        }
        EXPECT_FALSE(error.isEmpty()) << room;
        EXPECT_EQ(test::ReadFile(target), before) << room;
    }
    EXPECT_EQ(failures.size(), 2);

    EXPECT_TRUE(prefs.SaveSettings());
    // The save that succeeds must write to the target and leave the link a link, not replace it
    // with a plain file.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QSettings(target, QSettings::IniFormat).value("scripting/search_paths").toStringList(), longPaths);
}

TEST_F(Preferences, ACategoryAddedLaterIsSavedAtOnceButFoundOnlyAfterTheNextFinalize)
{
    auto* late = new SettingsCategory(&prefs, "late", {});
    Add(late, "speed", 3, {}, "Speed");
    prefs.AddCategory(late);
    // Search and SaveSettings already see the new category here; the lookup by category and key
    // does not until Finalize runs again.
    EXPECT_FALSE(prefs.GetSettingValue("late", "speed").isValid());
    EXPECT_EQ(KeysOf(prefs.Search("speed")), QStringList{"speed"});
    prefs.SaveSettings();
    EXPECT_TRUE(test::ReadFile(path).contains("[late]\nspeed=3\n"));

    prefs.Finalize();
    EXPECT_EQ(prefs.GetSettingValue("late", "speed"), 3);
}

TEST_F(Preferences, SearchRanksByMatchingWordsAndFollowsCategories)
{
    // Case and extra spaces do not count. "Grid spacing" matches both words and "Snap to grid"
    // one, so spacing comes first although snap was added earlier.
    EXPECT_EQ(KeysOf(prefs.Search(" GRID  spacing")), (QStringList{"spacing", "snap"}));
    // The display name of a category counts for its settings and for those of its subcategories:
    // depth matches "appear" through Appearance and "depth" by its key, while the other four match
    // one word and keep their order.
    EXPECT_EQ(KeysOf(prefs.Search("appear depth")), (QStringList{"depth", "snap", "spacing", "colors/LINE", "size"}));
    // The second argument confines the search to one category, so snap is left out although it
    // matches a word.
    EXPECT_EQ(KeysOf(prefs.Search("snap paths", "scripting")), QStringList{"search_paths"});
    EXPECT_TRUE(prefs.Search("  ").isEmpty());
    // The answer is the category that holds the setting directly, not its parent, and the key must
    // match in case.
    EXPECT_EQ(prefs.FindCategoryForSetting("depth"), nested);
    EXPECT_EQ(prefs.FindCategoryForSetting("Depth"), nullptr);
}

TEST_F(Preferences, KeysConflictWithinAContextAndPointerBindingsEverywhere)
{
    Add(look, "copy", "Ctrl+K", SHORTCUT_EDIT);
    Add(look, "chord", "Ctrl+K, Ctrl+C", SHORTCUT_EDIT);
    Add(look, "unbound", "", SHORTCUT_EDIT);
    Add(look, "brush", "Ctrl+K", SHORTCUT_EDIT)->SetShortcutContext("painter");
    Add(look, "pan", "Alt+Left MB", MOUSE_BUTTON_EDIT)->SetShortcutContext("painter");

    const QKeySequence keys("Ctrl+K");
    // The chord starts with Ctrl+K but is no conflict, as whole sequences are compared, and brush
    // is passed over because its context differs.
    EXPECT_EQ(KeysOf(prefs.FindConflictingShortcutSettings(keys, "new", "")), QStringList{"copy"});
    EXPECT_EQ(KeysOf(prefs.FindConflictingShortcutSettings(keys, "new", "painter")), QStringList{"brush"});
    // The setting being edited is named by its key and does not conflict with itself; below, an
    // empty sequence does not conflict with the unbound setting.
    EXPECT_TRUE(prefs.FindConflictingShortcutSettings(keys, "copy", "").isEmpty());
    EXPECT_TRUE(prefs.FindConflictingShortcutSettings({}, "new", "").isEmpty());
    // Pointer bindings are searched without a context, so pan is found although it belongs to
    // "painter". The text must match in case, as the next check shows.
    EXPECT_EQ(KeysOf(prefs.FindConflictingMouseShortcutSettings("Alt+Left MB", "zoom")), QStringList{"pan"});
    EXPECT_EQ(prefs.GetConflictingItemForMouseShortcut("alt+Left MB"), nullptr);

    // A US or UK keyboard types "{" as Shift+[: the two are one key there.
    Add(look, "brace", "{", SHORTCUT_EDIT)->SetShortcutContext("painter");
    EXPECT_EQ(KeysOf(prefs.FindConflictingShortcutSettings(QKeySequence("Shift+["), "new", "painter")),
              QStringList{"brace"});
    EXPECT_TRUE(prefs.FindConflictingShortcutSettings(QKeySequence("["), "new", "painter").isEmpty());
}

TEST_F(Preferences, TextsFollowTheLanguage)
{
    QString language = "en";
    // The name is given as a function that reads language by reference, so the variable must
    // outlive the calls made to it.
    auto* item = new SettingItem(
        look, "side", [&] { return language; }, 0, 0, {}, ENUM);
    look->AddSetting(item);
    item->SetMetaEnum(QMetaEnum::fromType<EMenuPopupPosition>());
    item->SetTranslateCallback([&](SettingItem* self) { self->SetMetaEnumDisplayName(0, language); });
    EXPECT_EQ(item->Name(), "en");

    language = "de";
    prefs.Translate();
    EXPECT_EQ(item->Name(), "de");
    EXPECT_EQ(item->GetMetaEnumDisplayName(0), "de");
    // The callback renames entry 0 alone; entry 1 keeps the text it has without a set display
    // name.
    EXPECT_EQ(item->GetMetaEnumDisplayName(1), "To The Left Of The Pointer");
    EXPECT_EQ(look->GetSetting("snap")->Name(), "Snap to grid");
}

} // namespace

namespace {

// The settings window can show a number only within its limits, while the board took whatever the file said: a border
// 99999 pixels wide, shown as 20.
TEST_F(Preferences, ANumberOutsideItsLimitsInTheFileIsBroughtWithinThem)
{
    SettingItem* border = Add(look, "border", 1);
    border->SetUIMinValue(1);
    border->SetUIMaxValue(20);
    prefs.Finalize();
    // These limits are set after Finalize and those of border before it; both must hold at the
    // next load.
    look->GetSetting("spacing")->SetUIMinValue(0.0);
    look->GetSetting("spacing")->SetUIMaxValue(1.0);
    nested->GetSetting("depth")->SetUIMinValue(1);
    nested->GetSetting("depth")->SetUIMaxValue(8);

    // A number past a limit becomes that limit: 99999 gives 20 and -5 gives 1. One within the
    // limits stays the text that was read, hence "7" and not 7. The word "wide" is no number and
    // is left alone, whereas "nan" ends at 0.0, the lower limit of spacing.
    const struct {
        const char* border;
        const char* spacing;
        QVariant borderRead;
        double spacingRead;
    } cases[] = {
        {"99999", "1e30", 20, 1.0},
        {"-5", "-0.5", 1, 0.0},
        {"7", "0.25", "7", 0.25},
        {"wide", "nan", "wide", 0.0},
    };
    for (const auto& [border, spacing, borderRead, spacingRead] : cases) {
        test::WriteFile(path,
                        QString("[look]\nborder=%1\nspacing=%2\n[nested]\ndepth=100\n").arg(border, spacing).toUtf8());
        prefs.LoadSettings();
        EXPECT_EQ(prefs.GetSettingValue("look", "border"), borderRead) << border;
        EXPECT_DOUBLE_EQ(prefs.GetSettingValue("look", "spacing").toDouble(), spacingRead) << spacing;
        // The limits also apply in a subcategory: depth=100 is brought down to 8.
        EXPECT_EQ(prefs.GetSettingValue("nested", "depth").toInt(), 8);
    }
    // A reload of a category reads the file the same way.
    test::WriteFile(path, "[look]\nborder=0\n");
    prefs.LoadCategoryFromIni("look");
    EXPECT_EQ(prefs.GetSettingValue("look", "border").toInt(), 1);
}

} // namespace

namespace {

// A choice that a newer version offers, or a slip of the hand, was written back as nothing at the next save.
TEST_F(Preferences, AChoiceThatThisVersionDoesNotKnowStaysInTheFile)
{
    test::WriteFile(path, "[look]\nsize=Gigantic\n");
    prefs.LoadSettings();
    // The unknown name is held as text, which is what lets the save write it back unchanged.
    EXPECT_EQ(PreferenceValue("look", "size"), "Gigantic");
    prefs.SaveSettings();
    EXPECT_TRUE(test::ReadFile(path).contains("size=Gigantic\n")) << test::ReadFile(path).constData();

    // Choosing a known value replaces the unknown one, in the file as well after the next save.
    prefs.SetSettingValue("look", "size", QVariant::fromValue(EUIElementSize::Small));
    prefs.SaveSettings();
    EXPECT_TRUE(test::ReadFile(path).contains("size=Small\n"));
}

} // namespace
