/*
 * Checks which stored hotbar slots are accepted, what a save carries over from the file, and which
 * key a slot gets. The storage tests write JSON to the path the config reports, load it, then read
 * the slots back or parse what was saved. They share the one object that `Get()` returns, so
 * slots, defaults and validator set by one test are still there for the next in the same run.
 */
#include "framework/input/HotbarConfig.h"

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using hx::ui::widgets::HotbarConfig;

TEST(HotbarConfig, SavedSlotsWinOverDefaultsUnlessTheFileIsDamaged)
{
    HotbarConfig& config = *HotbarConfig::Get();
    config.SetDefaultSlotActions({"crop"});
    config.SetActionValidator([](const QString& id) { return id != "gone"; });
    config.SetSlotAction(3, "gone");
    config.SetSlotAction(9, "flip");
    // Slots run from 0 to 9, so this index must be ignored and leave "flip" in slot 9.
    config.SetSlotAction(10, "beyond");
    config.SaveToJson();
    EXPECT_EQ(config.GetActionNameForSlot(3), "gone");

    config.LoadFromJson();
    // Defaults set after a load must not replace what was loaded: slot 0 keeps the saved "crop".
    config.SetDefaultSlotActions({"undo"});
    EXPECT_EQ(config.GetActionNameForSlot(0), "crop");
    EXPECT_EQ(config.GetActionNameForSlot(3), "");
    EXPECT_EQ(config.GetActionNameForSlot(9), "flip");

    // A list of ten is accepted and cleaned entry by entry: 7 and null are no strings and read as
    // empty, and the second "undo" and "crop" give way to those in slots 0 and 5.
    test::WriteFile(config.GetStoragePath(), R"({"slots": ["undo", 7, null, "undo", "", "crop", "crop", "", "", ""]})");
    config.LoadFromJson();
    QStringList held;
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        held << config.GetActionNameForSlot(slot);
    EXPECT_EQ(held, (QStringList{"undo", "", "", "", "", "crop", "", "", "", ""})) << "an action in one slot only";

    for (const char* damaged : {"{\"slots\": [", "[]", "{\"slots\": [\"crop\"]}"}) {
        test::WriteFile(config.GetStoragePath(), damaged);
        // Slot 0 already holds "undo" from the load above; without this edit, a load that did
        // nothing would pass the check too.
        config.SetSlotAction(0, "edited");
        config.LoadFromJson();
        EXPECT_EQ(config.GetActionNameForSlot(0), "undo") << damaged;
    }
}

TEST(HotbarConfig, ASaveKeepsWhatANewerProgramWroteIntoTheFile)
{
    HotbarConfig& config = *HotbarConfig::Get();
    test::WriteFile(config.GetStoragePath(),
                    R"({"version": 2, "pages": [["crop"]], "slots": ["a", "", "", "", "", "", "", "", "", ""]})");
    config.LoadFromJson();
    ASSERT_EQ(config.GetActionNameForSlot(0), "a");
    config.SetSlotAction(1, "b");
    ASSERT_TRUE(config.SaveToJson());

    const QJsonObject saved = QJsonDocument::fromJson(test::ReadFile(config.GetStoragePath())).object();
    EXPECT_EQ(saved.value("version").toInt(), 2);
    EXPECT_EQ(saved.value("pages"), QJsonArray{QJsonArray{"crop"}});
    EXPECT_EQ(saved.value("slots").toArray().at(1).toString(), "b");

    // A file that could not be read leaves nothing of itself to keep.
    test::WriteFile(config.GetStoragePath(), R"({"version": 2, "pages": [], "slots": []})");
    // A list without ten entries is refused, so the save starts afresh: "pages" is gone and the
    // version is 1 again.
    config.LoadFromJson();
    ASSERT_TRUE(config.SaveToJson());
    const QJsonObject fresh = QJsonDocument::fromJson(test::ReadFile(config.GetStoragePath())).object();
    EXPECT_EQ(fresh.keys(), (QStringList{"slots", "version"}));
    EXPECT_EQ(fresh.value("version").toInt(), 1);
}

// The editor shows an action it does not know as an empty slot and keeps it, but a save wrote it empty: an action of a
// plug-in that was not loaded was lost from the hotbar for good.
TEST(HotbarConfig, ASaveKeepsTheActionsOfTheFileThatTheProgramDoesNotKnowNow)
{
    HotbarConfig& config = *HotbarConfig::Get();
    config.SetActionValidator([](const QString& id) { return !id.startsWith("plugin."); });
    test::WriteFile(config.GetStoragePath(), R"({"slots": ["a", "", "", "", "plugin.away", "", "", "", "", ""]})");
    config.LoadFromJson();
    config.SetSlotAction(1, "b");
    // Being in the loaded file is what saves an unknown name: "plugin.away" is written back, while
    // "plugin.new", set only here, is saved as empty.
    config.SetSlotAction(2, "plugin.new");
    ASSERT_TRUE(config.SaveToJson());

    const QJsonArray saved =
        QJsonDocument::fromJson(test::ReadFile(config.GetStoragePath())).object().value("slots").toArray();
    EXPECT_EQ(saved, (QJsonArray{"a", "b", "", "", "plugin.away", "", "", "", "", ""}));
    // The config outlives the test, so its validator is removed for whatever runs next.
    config.SetActionValidator({});
}

TEST(HotbarConfig, ASlotHasItsDigitUnlessThePreferencesGiveAKey)
{
    hx::ui::UserPreferences prefs("trial");
    auto* shortcuts = new hx::ui::SettingsCategory(&prefs, "shortcuts", {});
    // Setting ids count from 1 and slots from 0, so this one belongs to slot 9.
    shortcuts->AddSetting(new hx::ui::SettingItem(shortcuts, "hotbar_slot_10", QString(), " F2 ", "", QString(), {}));
    // A setting that names no key once left the slot with none.
    shortcuts->AddSetting(new hx::ui::SettingItem(shortcuts, "hotbar_slot_2", QString(), "Foo+Bar", "", QString(), {}));
    prefs.AddCategory(shortcuts);
    prefs.Finalize();

    const HotbarConfig& config = *HotbarConfig::Get();
    EXPECT_EQ(config.GetSlotKey(9, &prefs), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(config.GetSlotKey(0, &prefs), QKeySequence(Qt::Key_1));
    EXPECT_EQ(config.GetSlotKey(1, &prefs), QKeySequence(Qt::Key_2));
    EXPECT_EQ(config.GetSlotKey(9, nullptr), QKeySequence(Qt::Key_0));
    EXPECT_TRUE(config.GetSlotKey(10, &prefs).isEmpty());
}

} // namespace
