/*
 * Checks how actions are registered, found by id, given shortcuts from the preferences and tested
 * for shortcut conflicts. Tests register small actions with the fixture's manager and compare the
 * lists it returns, in which order matters too. Work handed over as pending registration has to
 * run before the manager answers a look-up, so that callers never see a half-filled list.
 */
#include "framework/input/InputManager.h"

#include "framework/input/ShortcutContext.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

#include <QAction>

#include <functional>

namespace {

class Actions : public testing::Test
{
protected:
    // Sets name, shortcut and context before registering, so the manager meets a complete action.
    // The manager is also the parent and deletes the actions that are left when the test ends.
    QAction* Register(const QString& id, const QString& shortcut = {}, const QString& context = {})
    {
        auto* action = new QAction(&manager);
        action->setObjectName(id);
        action->setShortcut(QKeySequence(shortcut));
        action->setProperty(hx::input::kActionShortcutContextProperty, context);
        manager.RegisterAction(action);
        return action;
    }

    hx::input::InputManager manager;
};

TEST_F(Actions, AnIdFindsTheLatestLivingAction)
{
    QAction* first = Register("undo");
    QAction* second = Register("undo");
    // Registering an action again neither lists it twice nor makes it the latest: "undo" still
    // finds `second`.
    manager.RegisterAction(first);
    EXPECT_EQ(manager.GetActions(), (QList{first, second}));
    EXPECT_EQ(manager.GetAction("undo"), second);
    delete second;
    EXPECT_EQ(manager.GetAction("undo"), first);
    manager.UnregisterAction(first);
    EXPECT_EQ(manager.GetAction("undo"), nullptr);
}

TEST_F(Actions, OverridesSpareActionsWithoutASetting)
{
    hx::ui::UserPreferences prefs("trial");
    auto* shortcuts = new hx::ui::SettingsCategory(&prefs, "shortcuts", {});
    shortcuts->AddSetting(new hx::ui::SettingItem(shortcuts, "rebound", QString(), "Ctrl+R", "", QString(), {}));
    shortcuts->AddSetting(new hx::ui::SettingItem(shortcuts, "cleared", QString(), "", "", QString(), {}));
    prefs.AddCategory(shortcuts);
    prefs.Finalize();
    const QAction* rebound = Register("rebound", "A");
    const QAction* cleared = Register("cleared", "B");
    const QAction* foreign = Register("painter.undo", "C");

    // A setting is matched to an action by id. An empty value is an override as well and removes
    // the shortcut "B", while "painter.undo" has no setting and keeps "C".
    manager.ApplyOverrides(&prefs);
    EXPECT_EQ(rebound->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_TRUE(cleared->shortcut().isEmpty());
    EXPECT_EQ(foreign->shortcut(), QKeySequence("C"));
}

TEST_F(Actions, ConflictQueries)
{
    const QList sharing = {Register("a", "X"), Register("b", "X"), Register("c", "X", "painter")};
    Register("alone", "Y");
    Register("unbound");
    Register("also_unbound");
    EXPECT_EQ(manager.FindConflictingActions(), sharing);
    // Leaves out "a", the action being asked about, and "c", whose "painter" context does not
    // overlap with the empty one. The query above takes no context and lists all three. Actions
    // without a shortcut do not conflict in either.
    EXPECT_EQ(manager.FindConflictingActionsFor("X", "a", ""), QList{sharing[1]});
    EXPECT_TRUE(manager.FindConflictingActionsFor("", "a", "").isEmpty());
}

// On a US or UK keyboard Shift with a bracket types a brace, and Qt gives that keystroke to a shortcut written either
// way: two actions so bound block each other, which the preferences must show.
TEST_F(Actions, ShortcutsOfOneKeystrokeConflict)
{
    const QList braces = {Register("brace", "{"), Register("shifted", "Shift+[")};
    const QList ctrlPlus = {Register("plus", "Ctrl++"), Register("equal", "Ctrl+Shift+=")};
    Register("bracket", "[");
    Register("letter", "Shift+A");
    Register("other_letter", "A");
    // "[" alone is another keystroke than "Shift+[", and "A" another than "Shift+A", so those
    // three stay out. The groups come in the order of registration.
    EXPECT_EQ(manager.FindConflictingActions(), braces + ctrlPlus);
    EXPECT_EQ(manager.FindConflictingActionsFor("Shift+[", "new", ""), braces);
    EXPECT_EQ(manager.FindConflictingActionsFor("Shift+{", "new", ""), braces);
    EXPECT_TRUE(manager.FindConflictingActionsFor("Shift+]", "new", "").isEmpty());
}

TEST_F(Actions, PendingRegistrationRunsOnceBeforeAnyLookUp)
{
    hx::ui::UserPreferences prefs("trial");
    const struct {
        const char* lookUp;
        std::function<void()> run;
    } lookUps[] = {
        {"GetAction", [&] { EXPECT_NE(manager.GetAction("late"), nullptr); }},
        {"GetActions", [&] { EXPECT_EQ(manager.GetActions().size(), 1); }},
        {"FindConflictingActions", [&] { manager.FindConflictingActions(); }},
        {"FindConflictingActionsFor",
         [&] { EXPECT_EQ(manager.FindConflictingActionsFor("L", "other", "").size(), 1); }},
        {"ApplyOverrides", [&] { manager.ApplyOverrides(&prefs); }},
    };
    for (const auto& [lookUp, run] : lookUps) {
        // Clears the action left by the previous row, so that a count of one below can only come
        // from this row's work.
        for (QAction* action : manager.GetActions())
            delete action;
        int runs = 0;
        manager.SetPendingRegistration([&] {
            ++runs;
            Register("late", "L");
            // The work may look up what it has made so far without running itself again.
            EXPECT_NE(manager.GetAction("late"), nullptr);
        });
        run();
        // A second look-up must find the work already used up; otherwise `runs` would be 2 and
        // "late" registered twice.
        manager.GetAction("late");
        EXPECT_EQ(runs, 1) << lookUp;
        EXPECT_EQ(manager.GetActions().size(), 1) << lookUp;
    }

    // Cancelled work never runs.
    bool ran = false;
    manager.SetPendingRegistration([&] { ran = true; });
    // An empty function takes the place of the waiting one, so the next look-up has nothing to
    // run.
    manager.SetPendingRegistration({});
    manager.GetActions();
    EXPECT_FALSE(ran);
}

TEST(ShortcutContexts, IsolatedEditorsOverlapOnlyWithThemselves)
{
    // Contexts are comma-separated lists, and "," names none, just like an empty text. No context
    // overlaps with "video" but not with "painter". One isolated name sets the whole list apart:
    // "painter,video" does not meet "video", while "comparison,painter" meets "painter" through
    // the name they share.
    const struct {
        const char* a;
        const char* b;
        bool overlap;
    } cases[] = {
        {"", "", true},
        {",", "video", true},
        {"video,gif", "gif", true},
        {"video", "gif", false},
        {"", "painter", false},
        {"painter", "comparison", false},
        {"painter,video", "video", false},
        {"painter", "comparison,painter", true},
    };
    for (const auto& [a, b, overlap] : cases) {
        EXPECT_EQ(hx::ui::ShortcutContextsOverlap(a, b), overlap) << a << " / " << b;
        // The answer must not depend on which list comes first.
        EXPECT_EQ(hx::ui::ShortcutContextsOverlap(b, a), overlap) << b << " / " << a;
    }
}

} // namespace
