/*
 * Checks which shortcut bindings are reported as clashing and how the report is worded. The
 * fixture feeds bindings in from two sides, as settings in a small category tree and as actions
 * registered with the input manager, and reduces the result to a map from key sequence to the
 * names of its users. Settings are named with the suffix "name" and actions with "text", so an
 * expected list shows which side an entry came from. The last test needs no fixture: it hands
 * ready-made conflicts to the notification builder.
 */
#include "app/board/window/tools/ShortcutConflicts.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

#include <QAction>

#include <memory>

namespace {

using hx::ui::widgets::HotbarConfig;
using shortcutconflict::FindShortcutConflicts;

/// A tree of shortcut settings: a category and one sub-category below it.
class ShortcutConflicts : public ::testing::Test
{
protected:
    ShortcutConflicts()
    {
        top = new hx::ui::SettingsCategory(&preferences, "shortcuts", [] { return QString("Shortcuts"); });
        nested = new hx::ui::SettingsCategory(top, "painter", [] { return QString("Painter"); });
        top->AddSubcategory(nested);
        preferences.AddCategory(top);
    }

    // The hotbar configuration is shared by the whole process, so the first slot gets back the
    // action it had before the test.
    ~ShortcutConflicts() override { HotbarConfig::Get()->SetSlotAction(0, slotAction); }

    void AddShortcut(hx::ui::SettingsCategory* category, const QString& key, const QString& keys,
                     const QString& context = {})
    {
        auto* setting = new hx::ui::SettingItem(category, key, key + " name", keys, keys, {},
                                                hx::ui::settings::editortypes::SHORTCUT_EDIT);
        // An empty context is the default and stands for a binding tied to no particular context.
        setting->SetShortcutContext(context);
        category->AddSetting(setting);
    }

    QAction* AddAction(const QString& id, const QString& keys, const QString& context = {})
    {
        // The owner object is the parent, so the actions are deleted with the fixture.
        auto* action = new QAction(id + " text", &owner);
        action->setObjectName(id);
        // Portable text reads the same on any platform and in any language, unlike the native
        // form.
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        if (!context.isEmpty())
            action->setProperty(hx::input::kActionShortcutContextProperty, context);
        hx::input::InputManager::Get()->RegisterAction(action);
        return action;
    }

    /// Sequence, then the names of its users.
    QMap<QString, QStringList> Conflicts(const HotbarConfig* hotbar = nullptr)
    {
        // Finalized on each call, since a test may add bindings between two calls.
        preferences.Finalize();
        QMap<QString, QStringList> found;
        for (const auto& conflict : FindShortcutConflicts(&preferences, hotbar)) {
            for (const auto& entry : conflict.entries) {
                EXPECT_EQ(entry.sequence, conflict.sequence);
                // Users keep the order in which they were reported. Two conflicts over one
                // sequence would run together here into a single list.
                found[conflict.sequence] << entry.displayName;
            }
        }
        return found;
    }

    hx::ui::UserPreferences preferences{"conflicts-test"};
    hx::ui::SettingsCategory* top;
    hx::ui::SettingsCategory* nested;
    QObject owner;
    // Read while the fixture is built, before a test body can change the slot.
    const QString slotAction = HotbarConfig::Get()->GetActionNameForSlot(0);
};

TEST_F(ShortcutConflicts, OnlyBindingsThatCanBeActiveTogetherClash)
{
    AddShortcut(top, "zoom", "Ctrl+K");
    AddAction("action_zoom_out", "Ctrl+K");
    // The two painter tools share the context "painter" and clash on B, though the second also
    // lists "comparison". The board's own B has no context and stays out of it, as P does between
    // a painter setting and an action without one. Shift+L is used in two contexts that have
    // nothing in common.
    AddShortcut(nested, "brush", "B", "painter");
    AddShortcut(nested, "blur", "B", "painter,comparison");
    AddShortcut(top, "board_b", "B");
    AddShortcut(top, "pen", "P", "painter");
    AddAction("action_pan", "P");
    AddShortcut(top, "lasso", "Shift+L", "canvas");
    AddShortcut(top, "link", "Shift+L", "notes");
    // Two settings without keys hold equal, empty sequences, which must not count as a clash.
    AddShortcut(top, "nothing", "");
    AddShortcut(top, "also_nothing", "");

    const QMap<QString, QStringList> expected{
        {"Ctrl+K", {"zoom name", "action_zoom_out text"}},
        {"B", {"brush name", "blur name"}},
    };
    EXPECT_EQ(Conflicts(), expected);
    // Without preferences there is nothing to compare, and the result is empty.
    EXPECT_TRUE(FindShortcutConflicts(nullptr, nullptr).isEmpty());
}

TEST_F(ShortcutConflicts, AnActionWithASettingOfItsOwnCountsOnce)
{
    AddShortcut(top, "action_duplicate", "Ctrl+D");
    // The action's object name equals the setting's key, which marks the two as one binding.
    AddAction("action_duplicate", "Ctrl+D");
    EXPECT_TRUE(Conflicts().isEmpty());

    AddAction("action_delete", "Ctrl+D");
    // Three bindings now hold Ctrl+D but two users are listed: the pair counts once, under the
    // setting's name.
    EXPECT_EQ(Conflicts().value("Ctrl+D"), (QStringList{"action_duplicate name", "action_delete text"}));
}

TEST_F(ShortcutConflicts, AnEmptyHotbarSlotKeepsItsKeyToItself)
{
    HotbarConfig* hotbar = HotbarConfig::Get();
    // This key ties the setting to the first hotbar slot, so the finder can ask the hotbar whether
    // the slot holds an action.
    AddShortcut(top, hotbar->SlotKeyPreferenceKey(0), "1");
    AddAction("action_first", "1");

    hotbar->ClearSlot(0);
    EXPECT_TRUE(Conflicts(hotbar).isEmpty());
    // With no hotbar passed, the slot cannot be seen to be empty and its key counts like any
    // other.
    EXPECT_EQ(Conflicts(nullptr).size(), 1);

    hotbar->SetSlotAction(0, "action_first");
    // A filled slot makes its key live, and it clashes even though the slot holds the very action
    // that has the shortcut.
    EXPECT_EQ(Conflicts(hotbar).size(), 1);
}

TEST(ShortcutConflictNotification, NamesEachSequenceAndItsUsers)
{
    const QList<shortcutconflict::ShortcutConflict> conflicts{
        {"Ctrl+K", {{"Zoom", "Ctrl+K"}, {"Kill", "Ctrl+K"}}},
        {"B", {{"Brush", "B"}, {"Blur", "B"}}},
    };
    bool opened = false;
    const hx::ui::NotificationData data =
        shortcutconflict::BuildShortcutConflictNotification(conflicts, [&] { opened = true; });
    EXPECT_EQ(data.id, "shortcut_conflicts");
    EXPECT_EQ(data.mergeKey, "shortcut_conflicts");
    EXPECT_EQ(data.title, "Keyboard shortcut conflicts");
    // One line per conflict, joined by a line break with none at the end.
    EXPECT_EQ(data.message, "Shortcut 'Ctrl+K' is used by Zoom ('Ctrl+K'), Kill ('Ctrl+K')\n"
                            "Shortcut 'B' is used by Brush ('B'), Blur ('B')");
    EXPECT_EQ(data.role, hx::ui::WARNING);
    EXPECT_TRUE(data.addToTray);
    ASSERT_EQ(data.actions.size(), 1);
    EXPECT_EQ(data.actions[0].label, "Open shortcut settings");
    data.actions[0].callback();
    EXPECT_TRUE(opened);

    // An empty callback leaves nothing for a button to do, so the notification comes without one.
    EXPECT_TRUE(shortcutconflict::BuildShortcutConflictNotification(conflicts, {}).actions.isEmpty());
}

} // namespace
