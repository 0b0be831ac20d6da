#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/tools/ShortcutConflicts.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingPaths.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "tests/app/scripting/plugins/PluginFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/Toasts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

namespace {

using test::PluginFixture;

QJsonObject Action(const QString& id, const QJsonObject& more = {})
{
    QJsonObject action = more;
    action.insert("id", id);
    return action;
}

/// Takes the shortcut events of the actions it filters, so that a key reaches its action without running it.
class ShortcutTaker : public QObject
{
public:
    bool arrived = false;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        arrived = true;
        return true;
    }
};

class PluginActions : public PluginFixture
{
protected:
    /// The submenus of the Plugins menu by title, each with the texts of its actions; empty without the menu.
    QMap<QString, QStringList> PluginsMenu() const
    {
        QMap<QString, QStringList> entries;
        for (const QAction* entry : service.ScriptsMenu()->actions()) {
            if (!entry->menu() || entry->text() != "Plugins")
                continue;
            for (const QAction* plugin : entry->menu()->actions()) {
                QStringList texts;
                for (const QAction* action : plugin->menu()->actions())
                    texts << action->text();
                entries.insert(plugin->text(), texts);
            }
        }
        return entries;
    }

    static QAction* Registered(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }

    static QString ShortcutRow(const QString& key)
    {
        const hx::ui::SettingItem* row =
            hx::ui::UserPreferences::Get()->GetSetting(Settings::Categories::SHORTCUTS, key);
        return row ? row->Value().toString() : "<none>";
    }
};

TEST_F(PluginActions, DeclaredActionsAreApplicationActionsInAPluginsMenuThatLastUntilTheNextLoad)
{
    WritePlugin("tools",
                Manifest("tools", {{"name", "Tools"},
                                   {"actions", QJsonArray{Action("tag all", {{"title", "Tag All"}}),
                                                          Action("", {{"title", "no id"}}), 5,
                                                          Action("shout", {{"tooltip", "Shouts"}})}}}),
                {{"main.luau", "return { actions = { ['tag all'] = function(ctx) print(ctx.pluginId, ctx.actionId, "
                               "ctx.pluginName) end } }"}});
    WritePlugin("quiet", Manifest("quiet"), {{"main.luau", ""}});
    Trust("tools");
    Trust("quiet");
    Reload();

    EXPECT_EQ(PluginsMenu(), (QMap<QString, QStringList>{{"Tools", {"Tag All", "shout"}}, {"quiet", {}}}));
    QAction* tagAll = Registered("script.tools.tag_all");
    ASSERT_TRUE(tagAll);
    EXPECT_EQ(tagAll->toolTip(), "Tag All");
    EXPECT_EQ(tagAll->property("script_plugin_id").toString(), "tools");
    EXPECT_EQ(tagAll->property("script_action_id").toString(), "tag all");
    EXPECT_EQ(Registered("script.tools.shout")->toolTip(), "Shouts");
    EXPECT_EQ(service.ScriptActions(), (QList<QAction*>{tagAll, Registered("script.tools.shout")}));
    EXPECT_TRUE(service.IsScriptAction("script.tools.tag_all"));
    EXPECT_FALSE(service.IsScriptAction("action_script_console"));

    tagAll->trigger();
    EXPECT_EQ(TakePrinted(), QStringList{"tools\ttag all\tTools"});
    EXPECT_EQ(service.RecentScripts().value(0), tessary::scripting::paths::ScriptsFolder() + "/tools/main.luau");

    // An action the module lacks is reported where the user sees it.
    Registered("script.tools.shout")->trigger();
    EXPECT_TRUE(test::ShownToasts().contains("Script action failed: Action not found: shout"));

    // A reload makes everything anew; the old objects are gone from the registry.
    const QPointer<QAction> old = tagAll;
    Reload();
    test::FlushEvents();
    EXPECT_TRUE(old.isNull());
    ASSERT_TRUE(Registered("script.tools.tag_all"));
    EXPECT_NE(Registered("script.tools.tag_all"), tagAll);
    EXPECT_EQ(PluginsMenu().size(), 2);

    QDir(tessary::scripting::paths::ScriptsFolder() + "/tools").removeRecursively();
    QDir(tessary::scripting::paths::ScriptsFolder() + "/quiet").removeRecursively();
    Reload();
    EXPECT_EQ(PluginsMenu(), (QMap<QString, QStringList>()));
    EXPECT_FALSE(Registered("script.tools.tag_all"));
}

// An empty or blank title or name used to be kept, so the menu showed an entry without words; an action whose id
// was blank too had no words to fall back on.
TEST_F(PluginActions, AnEmptyOrBlankTitleOrNameIsNamedByItsIdAndABlankIdIsNoAction)
{
    WritePlugin("blank",
                Manifest("blank",
                         {{"name", ""},
                          {"actions", QJsonArray{Action("arrange", {{"title", ""}}), Action("tidy", {{"title", " \t"}}),
                                                 Action(" \n"), Action("\t", {{"title", "Tabbed"}})}}}),
                {{"main.luau", ""}});
    WritePlugin("spaced", Manifest("spaced", {{"name", "  "}}), {{"main.luau", ""}});
    Trust("blank");
    Trust("spaced");
    Reload();

    EXPECT_EQ(PluginsMenu(), (QMap<QString, QStringList>{{"blank", {"arrange", "tidy"}}, {"spaced", {}}}));
}

// A plug-in named with an ampersand lost it in the Plugins menu, which took it for the mark of a mnemonic.
TEST_F(PluginActions, ThePluginsMenuShowsANameWithAnAmpersandAsItStands)
{
    WritePlugin("rnd", Manifest("rnd", {{"name", "R&D && Co"}}), {{"main.luau", ""}});
    Trust("rnd");
    Reload();

    QStringList shown;
    for (const QAction* entry : service.ScriptsMenu()->actions()) {
        if (entry->menu() && entry->text() == "Plugins") {
            for (const QAction* plugin : entry->menu()->actions())
                shown << plugin->iconText();
        }
    }
    EXPECT_EQ(shown, QStringList{"R&D && Co"});
}

// A shortcut taken away came back from the manifest at the next reload, and with it any clash it had.
TEST_F(PluginActions, TheUsersShortcutWinsOverTheManifestsAlsoWhenTheUserTakesItAway)
{
    WritePlugin("keys", Manifest("keys", {{"actions", QJsonArray{Action("go", {{"shortcut", "Ctrl+Alt+G"}})}}}),
                {{"main.luau", "return { actions = { go = function() print('went') end } }"}});
    Trust("keys");
    Reload();
    QAction* go = Registered("script.keys.go");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->shortcut(), QKeySequence("Ctrl+Alt+G"));
    EXPECT_EQ(go->property("action_default_shortcut").toString(), "Ctrl+Alt+G");
    EXPECT_EQ(ShortcutRow("script.keys.go"), "Ctrl+Alt+G");

    OpenNewProject("board");
    QTest::keyClick(&ActiveCanvas(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(TakePrinted(), QStringList{"went"});

    SetPreference(Settings::Categories::SHORTCUTS, "script.keys.go", "Ctrl+Shift+G");
    service.RefreshScriptShortcuts();
    EXPECT_EQ(Registered("script.keys.go")->shortcut(), QKeySequence("Ctrl+Shift+G"));
    Reload();
    EXPECT_EQ(Registered("script.keys.go")->shortcut(), QKeySequence("Ctrl+Shift+G"));

    SetPreference(Settings::Categories::SHORTCUTS, "script.keys.go", "");
    service.RefreshScriptShortcuts();
    EXPECT_EQ(Registered("script.keys.go")->shortcut(), QKeySequence());
    Reload();
    EXPECT_EQ(Registered("script.keys.go")->shortcut(), QKeySequence());
    EXPECT_EQ(ShortcutRow("script.keys.go"), "");
}

// The Scripts menu's actions and the plug-ins' were the menu's alone, and the frameless window takes its menus out of
// the title bar: their keys did nothing there.
TEST_F(PluginActions, EveryKeyReachesItsActionWithAndWithoutTheMenuBar)
{
    WritePlugin("chords",
                Manifest("chords", {{"actions", QJsonArray{Action("go", {{"shortcut", "Ctrl+Alt+Shift+G"}})}}}),
                {{"main.luau", "return { actions = { go = function() end } }"}});
    Trust("chords");
    Reload();
    OpenNewProject("board");
    // The ids of the enabled actions whose key reached an action: each arrival is taken before the action runs.
    const auto reached = [&] {
        window.activateWindow();
        EXPECT_TRUE(test::WaitUntil([&] { return QApplication::activeWindow() == &window; }));
        ActiveCanvas().setFocus();
        ShortcutTaker taker;
        const QList<QAction*> all = hx::input::InputManager::Get()->GetActions();
        for (QAction* action : all)
            action->installEventFilter(&taker);
        QStringList ids;
        for (QAction* action : all) {
            if (action->shortcuts().isEmpty() || !action->isEnabled())
                continue;
            taker.arrived = false;
            QTest::keySequence(QApplication::focusWidget(), action->shortcuts().first());
            if (taker.arrived)
                ids << action->objectName();
        }
        return ids;
    };
    const QStringList framed = reached();
    for (const QString& id : {actions::ACTION_SCRIPT_CONSOLE, QString("script.chords.go"), actions::ACTION_UNDO})
        EXPECT_TRUE(framed.contains(id)) << id.toStdString();

    window.SetFrameless(true);
    ASSERT_TRUE(test::WaitUntil([&] { return window.IsFrameless() && window.isVisible(); }));
    const QStringList frameless = reached();
    QStringList lost;
    for (const QString& id : framed) {
        if (!frameless.contains(id))
            lost << id;
    }
    EXPECT_EQ(lost, QStringList()) << "of " << framed.size() << " keys";
    window.SetFrameless(false);
}

// At a start the window makes its actions, and a shortcut row for every registered action, only once something first
// asks the input manager for one; the plug-ins' pass could be first, and its action got a second row in the middle
// of it: a toast then said at every start that the plug-in's shortcut was used by the action and the action again.
TEST_F(PluginActions, AnActionHasOneShortcutRowWhenTheWindowMakesItsRowsDuringTheLoad)
{
    WritePlugin("grid",
                Manifest("grid", {{"actions", QJsonArray{Action("grid", {{"title", "Grid selected images"},
                                                                         {"shortcut", "Ctrl+Alt+G"}})}}}),
                {{"main.luau", "return { actions = { grid = function() end } }"}});
    Trust("grid");
    hx::ui::SettingsCategory* shortcuts = hx::ui::UserPreferences::Get()->GetCategory(Settings::Categories::SHORTCUTS);
    hx::input::InputManager::Get()->SetPendingRegistration(
        [shortcuts] { menus::AddShortcutSettings(*shortcuts, hx::input::InputManager::Get()->GetActions()); });
    Reload();

    int rows = 0;
    for (const hx::ui::SettingItem* row : shortcuts->Settings())
        rows += row->Key() == "script.grid.grid";
    EXPECT_EQ(rows, 1);
    for (const shortcutconflict::ShortcutConflict& conflict :
         shortcutconflict::FindShortcutConflicts(hx::ui::UserPreferences::Get(), nullptr))
        EXPECT_NE(conflict.sequence, "Ctrl+Alt+G") << conflict.entries.size() << " entries";
    ASSERT_TRUE(Registered("script.grid.grid"));
    EXPECT_EQ(Registered("script.grid.grid")->shortcut(), QKeySequence("Ctrl+Alt+G"));
}

// A plug-in's shortcut that a window action held already made the key run neither, and a reload of the scripts never
// said so: only a start looked for conflicts.
TEST_F(PluginActions, AReloadWarnsOfAShortcutThatAWindowActionHolds)
{
    using hx::ui::widgets::NotificationTray;
    window.EnsureActions();
    window.UpdateShortcutConflictWarning();
    ASSERT_FALSE(NotificationTray::Instance()->Contains(hx::ui::kShortcutConflictNotificationId));

    WritePlugin(
        "fetch",
        Manifest("fetch",
                 {{"actions", QJsonArray{Action("fetch", {{"title", "Fetch"}, {"shortcut", "Ctrl+Alt+Shift+D"}})}}}),
        {{"main.luau", "return { actions = { fetch = function() end } }"}});
    Trust("fetch");
    Reload();
    EXPECT_TRUE(NotificationTray::Instance()->Contains(hx::ui::kShortcutConflictNotificationId));
    EXPECT_TRUE(test::WaitUntil([] { return test::ShownToasts().filter("Fetch ('Ctrl+Alt+Shift+D')").size() == 1; }))
        << test::ShownToasts().join('\n').toStdString();
}

// The shortcut row of a plug-in's action stays when the plug-in goes, and it went on clashing with the window action
// that holds its key: the warning named an action that no longer was, and came back with every window.
TEST_F(PluginActions, AShortcutOfAPluginThatWentClashesNoMore)
{
    using hx::ui::widgets::NotificationTray;
    const QString folder = WritePlugin(
        "fetch",
        Manifest("fetch",
                 {{"actions", QJsonArray{Action("fetch", {{"title", "Fetch"}, {"shortcut", "Ctrl+Alt+Shift+D"}})}}}),
        {{"main.luau", "return { actions = { fetch = function() end } }"}});
    Trust("fetch");
    Reload();
    ASSERT_TRUE(NotificationTray::Instance()->Contains(hx::ui::kShortcutConflictNotificationId));

    ASSERT_TRUE(QDir(folder).removeRecursively());
    Reload();
    ASSERT_FALSE(Registered("script.fetch.fetch"));
    EXPECT_TRUE(
        shortcutconflict::FindShortcutConflicts(hx::ui::UserPreferences::Get(), hx::ui::widgets::HotbarConfig::Get())
            .isEmpty());
    EXPECT_FALSE(NotificationTray::Instance()->Contains(hx::ui::kShortcutConflictNotificationId));
    // The key the user had is kept for the plug-in's return.
    EXPECT_EQ(ShortcutRow("script.fetch.fetch"), "Ctrl+Alt+Shift+D");
}

// The rows of plug-in actions join the preferences after the file was read: the user's shortcut and the plug-in's
// storage were lost at every start.
TEST_F(PluginActions, AShortcutAndTheStorageOfAPluginSurviveARestart)
{
    const QString key = "script.keeper.count";
    if (!test::IsSecondProcess()) {
        WritePlugin("keeper",
                    Manifest("keeper", {{"permissions", QJsonArray{"scene.read"}},
                                        {"actions", QJsonArray{Action("count", {{"shortcut", "Ctrl+Alt+K"}}),
                                                               Action("none", {{"shortcut", "Ctrl+Alt+N"}})}}}),
                    {{"main.luau", "return { actions = { none = function() end, count = function() "
                                   "tessary.storage.set('count', (tessary.storage.get('count') or 0) + 1) end } }"}});
        Trust("keeper");
        Reload();
        Trigger(key);
        SetPreference(Settings::Categories::SHORTCUTS, key, "Ctrl+Shift+K");
        SetPreference(Settings::Categories::SHORTCUTS, "script.keeper.none", "");
        hx::ui::UserPreferences::Get()->SaveSettings();
        EXPECT_EQ(Storage("keeper").value("count").toInt(), 1);
        EXPECT_TRUE(test::RunSecondProcess());
        return;
    }

    ASSERT_EQ(LoadedIds(), QStringList{"keeper"});
    ASSERT_TRUE(Registered(key));
    EXPECT_EQ(Registered(key)->shortcut(), QKeySequence("Ctrl+Shift+K"));
    EXPECT_EQ(ShortcutRow(key), "Ctrl+Shift+K");
    ASSERT_TRUE(Registered("script.keeper.none"));
    EXPECT_EQ(Registered("script.keeper.none")->shortcut(), QKeySequence());
    OpenNewProject("board");
    QTest::keyClick(&ActiveCanvas(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Storage("keeper").value("count").toInt(), 2);
}

TEST_F(PluginActions, AnActionCanReloadThePluginsWhileItRunsAndAMainModuleCannot)
{
    WritePlugin("reloader",
                Manifest("reloader", {{"permissions", QJsonArray{"*"}}, {"actions", QJsonArray{Action("again")}}}),
                {{"main.luau", "print('loaded') tessary.actions.run('action_script_reload') "
                               "return { actions = { again = function() tessary.actions.run('action_script_reload') "
                               "print('still running') end } }"}});
    Trust("reloader");
    Reload();
    EXPECT_EQ(TakePrinted(), QStringList{"loaded"});
    EXPECT_EQ(TakeWarnings(), QStringList{"[Scripting] Plugins are already being loaded"});

    // From its own menu entry, whose menu goes with the reload.
    QAction* again = Registered("script.reloader.again");
    ASSERT_TRUE(again);
    again->trigger();
    test::FlushEvents();
    EXPECT_EQ(TakePrinted(), (QStringList{"loaded", "still running"}));
    EXPECT_EQ(LoadedIds(), QStringList{"reloader"});
    EXPECT_EQ(PluginsMenu().size(), 1);
}

// A plug-in's actions are made once the plug-ins load, after the board's top bar was built, and made anew at every
// reload. The bar kept what it found when it was built: no button for a slot whose plug-in loaded later, and after a
// reload the dead button of the action that went.
TEST_F(PluginActions, AHotbarSlotOfAPluginsActionIsOnTheTopBarOnceLoadedAndAfterEveryReload)
{
    WritePlugin("tools", Manifest("tools", {{"actions", QJsonArray{Action("go", {{"title", "Go"}})}}}),
                {{"main.luau", "return { actions = { go = function() print('went') end } }"}});
    Trust("tools");
    hx::ui::widgets::HotbarConfig* config = hx::ui::widgets::HotbarConfig::Get();
    for (int slot = 0; slot < hx::ui::widgets::HotbarConfig::kSlotCount; ++slot)
        config->ClearSlot(slot);
    config->SetSlotAction(0, "script.tools.go");
    ActiveCanvas().ConfigureTopBar();
    const auto clickSlot = [this] {
        for (auto* button : ActiveCanvas().GetTopToolbar()->findChildren<hx::ui::components::IconButton*>()) {
            if (button->text() == "Go" && !button->isHidden()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    };
    ASSERT_FALSE(clickSlot());

    for (const char* load : {"first load", "reload"}) {
        SCOPED_TRACE(load);
        Reload();
        test::FlushEvents();
        ASSERT_TRUE(clickSlot()) << "no button for the slot";
        EXPECT_EQ(TakePrinted(), QStringList{"went"});
    }
}

class ScriptRegistration : public PluginFixture
{
};

TEST_F(ScriptRegistration, AConsoleScriptBecomesATrustedPluginWithOneAction)
{
    QString error;
    ASSERT_TRUE(service.RegisterScriptAction("  Tag   selection! ", "  print('%1 %2 done')", "", &error))
        << qUtf8Printable(error);
    const QString folder = tessary::scripting::paths::ScriptsFolder() + "/tag_selection";
    EXPECT_EQ(test::ReadFile(folder + "/plugin.json"),
              QJsonDocument(QJsonObject{
                                {"actions", QJsonArray{QJsonObject{
                                                {"id", "run"},
                                                {"title", "Tag selection!"},
                                                {"tooltip", "Tag selection!"},
                                            }}},
                                {"api", 1},
                                {"id", "console.tag_selection"},
                                {"main", "main.luau"},
                                {"name", "Tag selection!"},
                                {"permissions", QJsonArray{"scene.read", "scene.write"}},
                                {"version", "1.0.0"},
                            })
                  .toJson(QJsonDocument::Indented));
    EXPECT_EQ(test::ReadFile(folder + "/main.luau"),
              "-- Tag selection!\n-- Registered from the Script Console.\nreturn {\n  actions = {\n    run = "
              "function(ctx)\n  print('%1 %2 done')\n    end,\n  },\n}\n");

    // Loaded at once, without a question.
    EXPECT_EQ(boxes.Shown().size(), 0);
    EXPECT_EQ(LoadedIds(), QStringList{"console.tag_selection"});
    EXPECT_EQ(service.RecentScripts().value(0), folder + "/main.luau");
    Trigger("script.console.tag_selection.run");
    EXPECT_EQ(TakePrinted(), QStringList{"%1 %2 done"});

    ASSERT_TRUE(service.RegisterScriptAction("Tag selection!", "print(2)", "", &error)) << qUtf8Printable(error);
    EXPECT_TRUE(QFileInfo::exists(folder + "_2/main.luau"));
    EXPECT_EQ(LoadedIds(), (QStringList{"console.tag_selection", "console.tag_selection_2"}));
}

// A script with an error was written and reported as registered, and the console told the user that the action was
// in the Scripts menu, where nothing had come.
TEST_F(ScriptRegistration, AnActionThatDoesNotLoadIsNotReportedAsRegistered)
{
    const QString scripts = tessary::scripting::paths::ScriptsFolder();
    QString error;
    EXPECT_FALSE(service.RegisterScriptAction("Broken", "local = 1", "", &error));
    EXPECT_TRUE(error.startsWith("The script could not be loaded as an action: ")) << qUtf8Printable(error);
    EXPECT_FALSE(QFileInfo::exists(scripts + "/broken")) << "it would fail at every start";
    EXPECT_EQ(LoadedIds(), QStringList());

    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::AUTO_LOAD, false);
    error.clear();
    EXPECT_FALSE(service.RegisterScriptAction("Sound", "print(1)", "", &error));
    EXPECT_TRUE(error.contains("plugins are not loaded")) << qUtf8Printable(error);
    EXPECT_TRUE(QFileInfo::exists(scripts + "/sound/main.luau")) << "it comes once plugins are loaded";
}

TEST_F(ScriptRegistration, NamesMakeFolderNamesAndEmptyInputIsRefused)
{
    const struct {
        const char* name;
        const char* slug;
    } names[] = {
        {"Tag selection!", "tag_selection"},
        {"?!", "script"},
        {"--Über  Größe 2--", "über_größe_2"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh",
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv"},
    };
    for (const auto& [name, slug] : names)
        EXPECT_EQ(tessary::scripting::ScriptPluginManager::Slugify(QString::fromUtf8(name)), QString::fromUtf8(slug))
            << name;

    const QString scripts = test::ScratchPath("scripts");
    const struct {
        const char* name;
        const char* script;
        QString folder;
        QString error;
    } refusals[] = {
        {"  ", "print(1)", scripts, "The action name is empty"},
        {"Name", " \n\t", scripts, "The script is empty"},
        {"Name", "print(1)", test::WriteFile("a_file", "") + "/below",
         "Could not create the scripts folder: " + test::ScratchPath("a_file") + "/below"},
    };
    for (const auto& [name, script, folder, message] : refusals) {
        QString error;
        EXPECT_FALSE(service.RegisterScriptAction(name, script, folder, &error));
        EXPECT_EQ(error, message);
    }

    // A plain file of the name is not counted as taken, and then the folder cannot be made.
    test::WriteFile(scripts + "/name", "");
    QString error;
    EXPECT_FALSE(service.RegisterScriptAction("Name", "print(1)", scripts, &error));
    EXPECT_EQ(error, "Could not create the plugin folder: " + scripts + "/name");
    QDir().mkpath(scripts + "/many");
    for (int number = 2; number <= 999; ++number)
        QDir().mkpath(scripts + QString("/many_%1").arg(number));
    EXPECT_FALSE(service.RegisterScriptAction("Many", "print(1)", scripts, &error));
    EXPECT_EQ(error, "Too many actions with this name");
}

// Writing the plug-in's files could stop short, on a full disk, and still count as done.
TEST_F(ScriptRegistration, AFileThatCannotBeWrittenWholeIsReported)
{
    if (!test::IsSecondProcess())
        return test::FailingDisks::RunWithOwnMounts();
    const QString disk = test::ScratchPath("small");
    ASSERT_TRUE(test::FailingDisks::MountSmallDisk(disk, 1 << 20));

    QString error;
    EXPECT_FALSE(service.RegisterScriptAction("Big", "-- " + QString(2 << 20, 'x'), disk, &error));
    EXPECT_TRUE(error.startsWith("Could not write the plugin script: ")) << qUtf8Printable(error);
    EXPECT_FALSE(QFileInfo::exists(disk + "/big/main.luau"));

    EXPECT_FALSE(service.RegisterScriptAction(QString(2 << 20, 'n'), "print(1)", disk, &error));
    EXPECT_TRUE(error.startsWith("Could not write the plugin manifest: ")) << qUtf8Printable(error);
    EXPECT_EQ(test::ListFiles(disk).filter("nnn"), QStringList());
}

} // namespace
