#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingPaths.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/scripting/ScriptingFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

using namespace Settings;

class ScriptSettings : public test::ScriptingFixture
{
protected:
    static QVariant Stored(const QString& category, const QString& key)
    {
        return hx::ui::UserPreferences::Get()->GetSettingValue(category, key);
    }
};

// Scripts could read the proxy's password and set arguments that reach the downloader as they stand.
TEST_F(ScriptSettings, ScriptsReachNeitherSecretsNorTheSwitchesOfScriptingNorTheDownloader)
{
    SetPreference(Categories::SCRIPTING, Scripting::MCP_TOKEN, "secret-token");
    SetPreference(Categories::TOOLS, Tools::SOCIAL_MEDIA_DOWNLOADER_PROXY, "socks5://user:pass@127.0.0.1:1080");
    const struct {
        QString category;
        QString key;
        bool readable;
        bool writable;
    } cases[] = {
        {Categories::SCRIPTING, Scripting::TIMEOUT_MS, true, true},
        {Categories::SCRIPTING, Scripting::ENABLED, false, false},
        {Categories::SCRIPTING, Scripting::MCP_TOKEN, false, false},
        {Categories::SCRIPTING, Scripting::MCP_VISION_API_KEY, false, false},
        {Categories::SCRIPTING, Scripting::SERVER_PORT, false, false},
        {Categories::TOOLS, Tools::SOCIAL_MEDIA_DOWNLOADER_PROXY, false, false},
        {Categories::TOOLS, Tools::SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS, false, false},
        {Categories::TOOLS, Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS, false, false},
        {Categories::TOOLS, Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SORTING_ARGS, false, false},
        {Categories::TOOLS, Tools::DEFAULT_URL_DROP_ACTION, true, true},
        {Categories::SYSTEM, System::LANGUAGE, true, false},
        {"Appearance", Appearance::SEEK_SLIDER_SIZE, false, false},
    };
    for (const auto& [category, key, readable, writable] : cases) {
        const QVariant value = Stored(category, key);
        EXPECT_EQ(service.GetSettingValue(category, key).isValid(), readable) << category << "/" << key;
        if (readable) {
            EXPECT_EQ(service.GetSettingValue(category, key), value) << key;
        }
        QString error;
        EXPECT_EQ(service.SetSettingValue(category, key, value, &error), writable) << category << "/" << key;
        EXPECT_EQ(error, writable ? QString() : "Setting is not writable from scripts") << key;
    }

    // A category or key that names a secret is refused whatever it is.
    for (const auto& [category, key] : {std::pair<QString, QString>{Categories::APPEARANCE, "my_token_colour"},
                                        {Categories::ITEMS, "ADMIN_PASSWORD"},
                                        {Categories::AI, "model"}}) {
        QString error;
        EXPECT_FALSE(service.SetSettingValue(category, key, 1, &error)) << key;
        EXPECT_EQ(error, "Setting is not writable from scripts");
    }

    // A misspelt setting was taken as stored.
    QString error;
    EXPECT_FALSE(service.SetSettingValue(Categories::APPEARANCE, "no_such_setting", 1, &error));
    EXPECT_EQ(error, "Unknown setting: appearance/no_such_setting");
    EXPECT_FALSE(Stored(Categories::APPEARANCE, "no_such_setting").isValid());

    error.clear();
    ASSERT_TRUE(service.SetSettingValue(Categories::SCRIPTING, Scripting::TIMEOUT_MS, 2000, &error));
    EXPECT_EQ(Stored(Categories::SCRIPTING, Scripting::TIMEOUT_MS).toInt(), 2000);
}

// A table in a number's place was stored, and the script told it was: the preferences then held the table, written to
// their file and shown as 0.
TEST_F(ScriptSettings, AValueThatTheSettingCannotHoldIsRefused)
{
    const struct {
        QString key;
        QVariant value;
        const char* refusal;
    } cases[] = {
        {Scripting::TIMEOUT_MS, QVariantMap{{"a", 1}}, "Setting scripting/timeout_ms takes a number"},
        {Scripting::TIMEOUT_MS, QVariantList{1, 2}, "Setting scripting/timeout_ms takes a number"},
        {Scripting::TIMEOUT_MS, "soon", "Setting scripting/timeout_ms takes a number"},
        {Scripting::TIMEOUT_MS, QVariant(), "Setting scripting/timeout_ms takes a number"},
        {Scripting::SHOW_CONSOLE_ON_ERROR, QVariantMap{}, "Setting scripting/show_console_on_error takes a boolean"},
        {Scripting::TIMEOUT_MS, 2500, nullptr},
        {Scripting::TIMEOUT_MS, "3000", nullptr},
        {Scripting::SHOW_CONSOLE_ON_ERROR, false, nullptr},
    };
    for (const auto& [key, value, refusal] : cases) {
        const QVariant before = Stored(Categories::SCRIPTING, key);
        QString error;
        EXPECT_EQ(service.SetSettingValue(Categories::SCRIPTING, key, value, &error), !refusal)
            << qPrintable(key + ": " + value.toString());
        EXPECT_EQ(error, refusal ? QString(refusal) : QString()) << key;
        if (refusal) {
            EXPECT_EQ(Stored(Categories::SCRIPTING, key), before) << qPrintable(key + ": " + value.toString());
        } else {
            EXPECT_EQ(Stored(Categories::SCRIPTING, key).toString(), value.toString()) << key;
        }
    }
}

// A script set a border 100000 pixels wide, a timeout of 1 ms and a choice by a number that the preferences then
// dropped, and was told each time that the setting was stored; a number for a choice was dropped as well.
TEST_F(ScriptSettings, AValueBeyondWhatTheSettingsWindowOffersIsRefused)
{
    const struct {
        QString category;
        QString key;
        QVariant value;
        const char* refusal;
        QVariant stored;
    } cases[] = {
        {Categories::APPEARANCE,
         Appearance::MEDIA_BORDER_WIDTH,
         100000,
         "Setting appearance/media_border_width takes a number from 1 to 20",
         {}},
        {Categories::APPEARANCE,
         Appearance::MEDIA_BORDER_WIDTH,
         0,
         "Setting appearance/media_border_width takes a number from 1 to 20",
         {}},
        {Categories::APPEARANCE, Appearance::MEDIA_BORDER_WIDTH, 20, nullptr, 20},
        {Categories::SCRIPTING,
         Scripting::TIMEOUT_MS,
         1,
         "Setting scripting/timeout_ms takes a number from 500 to 120000",
         {}},
        {Categories::ITEMS,
         Items::VIDEO_LONG_JUMP_SECONDS,
         -3,
         "Setting items/video_long_jump_seconds takes a number from 0.5 to 30",
         {}},
        {Categories::ITEMS, Items::VIDEO_LONG_JUMP_SECONDS, 0.5, nullptr, 0.5f},
        {Categories::ITEMS,
         Items::ARRANGE_SPACING,
         2.7,
         "Setting items/arrange_items_spacing takes a whole number",
         {}},
        {Categories::ITEMS, Items::ARRANGE_SPACING, 0.0, nullptr, 0},
        {Categories::APPEARANCE,
         Appearance::CANVAS_BACKGROUND_TYPE,
         7,
         "Setting appearance/canvas_background_type takes one of None, Checker",
         {}},
        {Categories::APPEARANCE,
         Appearance::CANVAS_BACKGROUND_TYPE,
         "checker",
         "Setting appearance/canvas_background_type takes one of None, Checker",
         {}},
        {Categories::APPEARANCE, Appearance::CANVAS_BACKGROUND_TYPE, 1.0, nullptr, "Checker"},
        {Categories::APPEARANCE, Appearance::CANVAS_BACKGROUND_TYPE, "None", nullptr, "None"},
        {Categories::APPEARANCE,
         Appearance::DRAW_IMAGE_BORDERS,
         "maybe",
         "Setting appearance/draw_image_borders takes a boolean",
         {}},
        {Categories::APPEARANCE,
         Appearance::IMAGE_BORDER_COLOR,
         "nonsense",
         "Setting appearance/image_border_color takes a colour",
         {}},
        {Categories::APPEARANCE,
         Appearance::IMAGE_BORDER_COLOR,
         QVariantList{1, 2},
         "Setting appearance/image_border_color takes a colour",
         {}},
        {Categories::APPEARANCE, Appearance::IMAGE_BORDER_COLOR, QVariantList{255, 0, 0}, nullptr, QColor(Qt::red)},
        {Categories::SCRIPTING,
         Scripting::SEARCH_PATHS,
         "/tmp",
         "Setting scripting/search_paths takes a list of strings",
         {}},
        {Categories::SCRIPTING,
         Scripting::SEARCH_PATHS,
         QVariantList{"/tmp", 5},
         "Setting scripting/search_paths takes a list of strings",
         {}},
        // A script's empty table.
        {Categories::SCRIPTING, Scripting::SEARCH_PATHS, QVariantMap{}, nullptr, QStringList()},
        {Categories::SAVING_LOADING,
         SavingLoading::PROJECTS_LOCATION,
         "relative/folder",
         "Setting saving_loading/projects_location takes an absolute folder path",
         {}},
        {Categories::SAVING_LOADING, SavingLoading::IMAGE_LOD_CACHE_LOCATION, "", nullptr, ""},
    };
    for (const auto& [category, key, value, refusal, stored] : cases) {
        const QVariant before = Stored(category, key);
        QString error;
        EXPECT_EQ(service.SetSettingValue(category, key, value, &error), !refusal)
            << qPrintable(key + ": " + value.toString());
        EXPECT_EQ(error, refusal ? QString(refusal) : QString()) << key;
        EXPECT_EQ(Stored(category, key), refusal ? before : stored) << qPrintable(key + ": " + value.toString());
    }
}

TEST_F(ScriptSettings, APluginsStorageIsReadOnceAndWrittenWholeAtEachSave)
{
    const QString folder = tessary::scripting::paths::ScriptDataFolder() + "/my_plugin_beta";
    EXPECT_EQ(service.PluginDataDirectory("my plugin/beta"), folder);
    EXPECT_EQ(service.PluginDataDirectory(".."), tessary::scripting::paths::ScriptDataFolder() + "/__");
    // A letter beyond the first 65536 characters stays; any other character is one "_", not one for each half.
    EXPECT_EQ(service.PluginDataDirectory(QStringLiteral(u"\U0001D49C-\U0001F600")),
              tessary::scripting::paths::ScriptDataFolder() + QStringLiteral(u"/\U0001D49C-_"));

    EXPECT_TRUE(service.StorageLoad("my plugin/beta").isEmpty());
    EXPECT_TRUE(QDir(folder).exists());
    QString error;
    ASSERT_TRUE(service.StorageSave("my plugin/beta", {{"count", 1}}, &error)) << qPrintable(error);
    const QByteArray written = test::ReadFile(folder + "/storage.json");
    EXPECT_EQ(QJsonDocument::fromJson(written).object(), (QJsonObject{{"count", 1}}));
    EXPECT_TRUE(written.contains("\n    \"count\"")) << "indented";

    QFile::remove(folder + "/storage.json");
    EXPECT_EQ(service.StorageLoad("my plugin/beta"), (QJsonObject{{"count", 1}})) << "read once per session";
}

// A store cut short by a crash read as empty, and the plug-in's next save wrote its one key over years of values.
TEST_F(ScriptSettings, AStoreThatCannotBeReadIsKeptAsideAtTheNextSave)
{
    const QByteArray damaged[] = {R"({"presets": [1, 2, 3], "name": "kept years of work")", "[1, 2]"};
    for (const QByteArray& text : damaged) {
        const QString plugin = QString("damaged-%1").arg(text.size());
        const QString stored = service.PluginDataDirectory(plugin) + "/storage.json";
        test::WriteFile(stored, text);
        EXPECT_TRUE(service.StorageLoad(plugin).isEmpty());
        EXPECT_EQ(test::ReadFile(stored), text) << "reading leaves it alone";
        for (int save = 0; save < 2; ++save)
            ASSERT_TRUE(service.StorageSave(plugin, {{"fresh", save}}));
        EXPECT_EQ(QJsonDocument::fromJson(test::ReadFile(stored)).object(), (QJsonObject{{"fresh", 1}}));
        EXPECT_EQ(test::ReadFile(stored + ".unreadable"), text);
        EXPECT_FALSE(QFileInfo::exists(stored + ".unreadable-2")) << "only what could not be read is kept aside";
    }
}

// A save that could not be written used to count as done, so a plug-in believed its data kept.
TEST_F(ScriptSettings, AStorageSaveThatCannotBeWrittenSaysWhy)
{
    if (!test::IsSecondProcess())
        return test::FailingDisks::RunWithOwnMounts();
    const QString folder = service.PluginDataDirectory("locked");
    ASSERT_TRUE(service.StorageSave("locked", {{"a", 1}}));
    ASSERT_TRUE(test::FailingDisks::MakeReadOnly(tessary::scripting::paths::ScriptDataFolder()));

    QString error;
    EXPECT_FALSE(service.StorageSave("locked", {{"a", 2}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(service.StorageLoad("locked"), (QJsonObject{{"a", 1}})) << "what the store holds";
    EXPECT_FALSE(service.StorageSave("unborn", {{"b", 1}}, &error)) << "its folder cannot be made";
}

} // namespace
