/*
 * Checks how rows become menu entries: which canvas states let them run, when window actions are
 * enabled, and how stored shortcuts reach them. The fixture builds real actions on a shown window
 * and sends it key presses, so the gating and shortcut tests run the whole path from key to
 * handler. Its canvas state is shared with the actions, which read it when they are asked to run.
 * The enabling and migration tests need no window and go through tables of cases.
 */
#include "app/board/window/ActionRow.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

#include <QAction>
#include <QWidget>

namespace {

/// A window that holds rows as the main window does, and a canvas state that the test sets.
class MenuRows : public ::testing::Test
{
protected:
    // Waits for the window to become active, because Qt fires a window's shortcuts only while that
    // window is active. Without the wait the first key press could be lost.
    MenuRows()
    {
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(test::WaitUntil([this] { return window.isActiveWindow(); }));
    }

    // The check given to the action holds its own copy of the states, as the row is a temporary
    // that is gone after the call. The canvas state is read through this at each check, so a test
    // can change it after making the action. A row without states passes null instead of an empty
    // set, which stands for no gate at all.
    QAction* Make(const menus::ActionRow& row)
    {
        const QSet<QString> states(row.options.states.cbegin(), row.options.states.cend());
        return menus::MakeAction(window, row, [this, states, gated = !states.isEmpty()](const QString&) {
            return menus::IsAllowedInState(gated ? &states : nullptr, state);
        });
    }

    // Sends the first combination of the sequence only, so a shortcut of several strokes would not
    // be played in full.
    void Press(const QKeySequence& keys)
    {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(&window, combination.key(), combination.keyboardModifiers());
    }

    QWidget window;
    QString state = stateids::IDLE;
};

TEST_F(MenuRows, GatedEntriesRunFromTheirShortcutOnlyInTheirStates)
{
    int deletes = 0;
    int selects = 0;
    Make({"test_delete", "Delete", nullptr, nullptr, "Ctrl+Alt+D", [&] { ++deletes; }, {.states = {stateids::IDLE}}});
    Make({"test_select", "Select", nullptr, nullptr, "Ctrl+Alt+E", [&] { ++selects; }});

    // The gated row names IDLE alone, yet it is expected to run in SEARCH as well. An empty canvas
    // state counts as a state that is not listed: it blocks the gated entry and leaves the other
    // one running.
    const struct {
        QString state;
        bool gatedRuns;
    } cases[] = {
        {stateids::IDLE, true},          {stateids::SEARCH, true},
        {stateids::DRAW, false},         {stateids::CROP_SELECTION, false},
        {stateids::TEXT_EDITING, false}, {QString(), false},
    };
    for (const auto& [canvasState, gatedRuns] : cases) {
        state = canvasState;
        const int deletesBefore = deletes;
        const int selectsBefore = selects;
        Press(QKeySequence("Ctrl+Alt+D"));
        // The ungated entry is the control: as its key arrives in every state, a count of 0 for
        // the gated one comes from the gate and not from a lost key press.
        Press(QKeySequence("Ctrl+Alt+E"));
        EXPECT_EQ(deletes - deletesBefore, gatedRuns ? 1 : 0) << canvasState;
        EXPECT_EQ(selects - selectsBefore, 1) << "an entry without states runs in " << canvasState;
    }
}

TEST_F(MenuRows, CheckableEntriesGetTheirNewStateAndCarryTheirProperties)
{
    QList<bool> toggles;
    QAction* action = Make({"test_toggle",
                            "Toggle",
                            "Toggles",
                            "eye-open.svg",
                            {},
                            {},
                            {.checkable = true,
                             .toggled = [&](bool on) { toggles.append(on); },
                             .changesCanvasState = true,
                             .properties = {{"shape_id", "rectangle"}}}});
    // An entry starts unchecked, so two triggers report true and then false.
    action->trigger();
    action->trigger();
    EXPECT_EQ(toggles, (QList<bool>{true, false}));
    EXPECT_EQ(action->objectName(), "test_toggle");
    EXPECT_EQ(action->toolTip(), "Toggles");
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_TRUE(action->property("changes_canvas_state").toBool());
    EXPECT_EQ(action->property("shape_id").toString(), "rectangle");
    EXPECT_EQ(action->property(hx::input::kActionDefaultShortcutProperty).toString(), "");
}

TEST(MenuEnabling, FollowsTheBoardTheTabAndReadOnlyMode)
{
    using menus::Enabling;
    // Captured by reference in chat below, so that setting it later changes the answer of the same
    // action.
    bool configured = false;
    // Cut and copy differ only in the flag before the condition, which keeps copy enabled on a
    // read-only board. Save has that flag false too but depends on the tab, and stays enabled
    // there.
    const menus::WindowAction cut{nullptr, nullptr, nullptr, Enabling::WithBoard, false, {}};
    const menus::WindowAction copy{nullptr, nullptr, nullptr, Enabling::WithBoard, true, {}};
    const menus::WindowAction save{nullptr, nullptr, nullptr, Enabling::WithTab, false, {}};
    const menus::WindowAction about{nullptr, nullptr, nullptr, Enabling::Always, true, {}};
    const menus::WindowAction chat{nullptr, nullptr, nullptr, Enabling::Always, true, [&] { return configured; }};

    const struct {
        const char* situation;
        menus::Switches switches;
        bool cut, copy, save, about;
    } cases[] = {
        {"editable board", {true, true, false}, true, true, true, true},
        {"read-only board", {true, true, true}, false, true, true, true},
        {"projects page", {false, false, false}, false, false, false, true},
        {"loading page with a tab", {false, true, false}, false, false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menus::IsEnabled(cut, c.switches), c.cut) << c.situation;
        EXPECT_EQ(menus::IsEnabled(copy, c.switches), c.copy) << c.situation;
        EXPECT_EQ(menus::IsEnabled(save, c.switches), c.save) << c.situation;
        EXPECT_EQ(menus::IsEnabled(about, c.switches), c.about) << c.situation;
        // The action is marked Always, but its own condition still has the last word while it
        // returns false.
        EXPECT_FALSE(menus::IsEnabled(chat, c.switches)) << "an address that is not configured, " << c.situation;
    }
    configured = true;
    EXPECT_TRUE(menus::IsEnabled(chat, {false, false, true}));
}

TEST_F(MenuRows, StoredShortcutsReachTheEntriesAndDefaultsFillEmptyOnes)
{
    int runs = 0;
    QAction* bound = Make({"test_bound", "Bound", "Has a key", nullptr, "Ctrl+Alt+B", [&] { ++runs; }});
    QAction* unbound = Make({"test_unbound", "Unbound", nullptr, nullptr, {}, [] {}});
    auto* inputManager = hx::input::InputManager::Get().data();
    inputManager->RegisterAction(bound);
    inputManager->RegisterAction(unbound);
    auto* preferences = hx::ui::UserPreferences::Get().data();
    hx::ui::SettingsCategory* shortcuts = preferences->GetCategory(Settings::Categories::SHORTCUTS);
    ASSERT_TRUE(shortcuts);
    // The categories are filled before Finalize, and the settings are looked up only after it.
    menus::AddShortcutSettings(*shortcuts, {bound, unbound});
    preferences->Finalize();

    const hx::ui::SettingItem* boundItem = shortcuts->GetSetting("test_bound");
    ASSERT_TRUE(boundItem);
    EXPECT_EQ(boundItem->Value().toString(), "Ctrl+Alt+B");
    EXPECT_EQ(boundItem->DefaultValue().toString(), "Ctrl+Alt+B");
    EXPECT_EQ(boundItem->Name(), "Bound");
    EXPECT_EQ(boundItem->Description(), "Has a key");
    const hx::ui::SettingItem* unboundItem = shortcuts->GetSetting("test_unbound");
    ASSERT_TRUE(unboundItem);
    EXPECT_EQ(unboundItem->Value().toString(), "");
    EXPECT_TRUE(unbound->shortcut().isEmpty());

    const hx::ui::SettingItem* first = shortcuts->GetSetting("hotbar_slot_1");
    // The tenth slot keeps 10 in its id, but takes the key 0 and is named after that key.
    const hx::ui::SettingItem* tenth = shortcuts->GetSetting("hotbar_slot_10");
    ASSERT_TRUE(first && tenth);
    EXPECT_EQ(first->DefaultValue().toString(), "1");
    EXPECT_EQ(tenth->DefaultValue().toString(), "0");
    EXPECT_EQ(tenth->Name(), "Hotbar slot 0");

    // As at the next start: the stored value wins over the default, and the old key no longer fires.
    preferences->SetSettingValue(Settings::Categories::SHORTCUTS, "test_bound", "Ctrl+Alt+J");
    // Run after the new value is stored, so that the registered action takes it over.
    inputManager->ApplyOverrides(preferences);
    Press(QKeySequence("Ctrl+Alt+B"));
    EXPECT_EQ(runs, 0);
    Press(QKeySequence("Ctrl+Alt+J"));
    // The count runs on from the old key's press, so 1 means that only the new key fired.
    EXPECT_EQ(runs, 1);
}

// A stored value is replaced only if it is an older default of that same action: Ctrl+Tab is
// migrated for the next tab, but stays for the previous tab and for undo.
TEST(StoredShortcutMigration, ReplacesOnlyOlderDefaults)
{
    using namespace actions;
    const QString nextTab = menus::DefaultNextTabShortcut().toString(QKeySequence::PortableText);
    const QString previousTab = menus::DefaultPreviousTabShortcut().toString(QKeySequence::PortableText);
    const QString remove = hx::input::ShortcutText(menus::DefaultDeleteShortcut());
    // An empty target: the stored value stays.
    const struct {
        const QString& id;
        QString stored;
        QString target;
    } cases[] = {
        {ACTION_NEXT_TAB, "Ctrl+Tab", nextTab},
        {ACTION_NEXT_TAB, "ctrl+TAB", nextTab},
        {ACTION_NEXT_TAB, "Alt+Tab", nextTab},
        {ACTION_NEXT_TAB, "Ctrl+Alt+Tab", ""},
        {ACTION_PREVIOUS_TAB, "Ctrl+Shift+Tab", previousTab},
        {ACTION_PREVIOUS_TAB, "Alt+Shift+Tab", previousTab},
        {ACTION_PREVIOUS_TAB, "Ctrl+Tab", ""},
        {ACTION_UNDO, "Ctrl+Tab", ""},
        {ACTION_DELETE, "Backspace", remove},
        {ACTION_DELETE, "Ctrl+Backspace", ""},
        {ACTION_DELETE_WITH_FILE, "Meta+Backspace", hx::input::ShortcutText(menus::DefaultDeleteWithFileShortcut())},
        {ACTION_YTDLP_DOWNLOAD, "Ctrl+Shift+Meta+D", hx::input::ShortcutText(menus::DefaultDownloadShortcut())},
    };
    for (const auto& [id, stored, target] : cases) {
        // The current defaults come from functions, so a target may equal the stored keys. Nothing
        // is to be migrated then, and the expected answer is empty. Comparing keys instead of text
        // makes ctrl+TAB equal to Ctrl+Tab.
        const bool stays = hx::input::ShortcutKeys(stored) == hx::input::ShortcutKeys(target);
        EXPECT_EQ(menus::MigratedShortcut(id, stored), stays ? "" : target) << id << " " << stored;
    }

    // The standard Close key depends on the platform. If it is Ctrl+F4, the expected answer is
    // Ctrl+W; if it is Ctrl+W already, or the platform has none, the answer is empty.
    const QString close = QKeySequence(QKeySequence::Close).toString(QKeySequence::PortableText);
    EXPECT_EQ(menus::MigratedShortcut(actions::ACTION_CLOSE_TAB, close),
              close.isEmpty() || close == "Ctrl+W" ? "" : "Ctrl+W");
    // An empty stored shortcut is left alone, so an entry without a key is not given one here.
    EXPECT_EQ(menus::MigratedShortcut(actions::ACTION_CLOSE_TAB, ""), "");
}

} // namespace
