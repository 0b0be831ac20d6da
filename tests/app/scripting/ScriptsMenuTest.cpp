/*
 * Drives a started scripting service through its menu actions, its public calls and the scripting
 * preferences, and checks what comes out: log lines, prompts, message boxes, toasts, signals and
 * the state of fake modules. The fakes reach the service through global hooks, which are filled
 * before the service is built and emptied after it is destroyed; the order of the base classes of
 * the second fixture guarantees both. Tests that need no console or server use the plain fixture
 * and leave the hooks alone. Preferences are set mid-test, and the assertions that follow show how
 * the running service reacts to each change.
 */
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/UserPreferences.h"
#include "mcp/BoardBackend.h"
#include "tests/app/scripting/ScriptingFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/Toasts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Settings;
using tessary::scripting::ScriptingService;
using tessary::scripting::ScriptRunOptions;
using tessary::scripting::ScriptRunOutcome;

/// The console, the servers and their dialog as their modules will hand them over, recording what they are asked.
struct Modules {
    // Widget and handle are one object, so hiding, closing and showing it act on the same state
    // that the service sees through the handle.
    struct Console : QWidget, tessary::scripting::ScriptConsoleHandle {
        QWidget* Window() override { return this; }
        void Translate() override { ++translations; }
        // Only the error text is kept, so a shown outcome can be compared with the error of the
        // run that caused it.
        void ShowOutcome(const ScriptRunOutcome& outcome) override { shown << outcome.error; }
        // An event that is not accepted makes QWidget::close() return false and leaves the widget
        // visible. That is how a console refuses to close.
        void closeEvent(QCloseEvent* event) override { event->setAccepted(!keepOpen); }
        int translations = 0;
        QStringList shown;
        bool keepOpen = false;
    };
    struct Automation : tessary::scripting::AutomationServerHandle {
        // Cannot fail, and ignores the error string. Each call is counted, and the edit permission
        // is taken over at the start as well as through its setter.
        bool Start(quint16 wanted, bool edits, QString*) override
        {
            running = true;
            // Port 0 asks for any free port, as with a real socket, and the fake answers with a
            // fixed one: 0 gives 40001, 4321 stays 4321.
            port = wanted == 0 ? 40001 : wanted;
            allowEdits = edits;
            ++starts;
            return true;
        }
        void Stop() override { running = false, port = 0; }
        bool IsRunning() const override { return running; }
        quint16 Port() const override { return port; }
        void SetAllowSceneEdits(bool allow) override { allowEdits = allow; }
        bool running = false;
        quint16 port = 0;
        bool allowEdits = false;
        int starts = 0;
    };
    struct Mcp : tessary::scripting::McpServerHandle {
        // Fails for one port only. A failed start changes neither the running flag nor the port or
        // token, so a server that reads as stopped afterwards was stopped by its caller
        // beforehand.
        bool Start(quint16 wanted, const QString& key, QString* error) override
        {
            // The message is written through the pointer unchecked, so a caller that may ask for
            // the busy port has to pass a string.
            if (wanted == busyPort) {
                *error = QString("Could not listen on 127.0.0.1:%1: busy").arg(wanted);
                return false;
            }
            running = true, port = wanted, token = key;
            return true;
        }
        // The token stays after a stop, while the port goes back to 0.
        void Stop() override { running = false, port = 0; }
        bool IsRunning() const override { return running; }
        quint16 Port() const override { return port; }
        QString Url() const override { return QString("http://127.0.0.1:%1/mcp/%2").arg(port).arg(token); }
        bool running = false;
        quint16 port = 0;
        QString token;
        // Asking for port 1 is how a test provokes a failed start; other ports succeed.
        quint16 busyPort = 1;
    };

    // The hooks capture this object, so they may be called only while it lives. It has to be built
    // before the service, which otherwise would start with no factories to call.
    Modules()
    {
        tessary::scripting::ScriptingHooks& hooks = tessary::scripting::RegisteredScriptingHooks();
        // The console is made on demand and handed out as a plain pointer. The guarded pointer
        // kept here turns null by itself when the widget is deleted.
        hooks.createConsole = [this](ScriptingService*, BoardWindow*) { return console = new Console; };
        // Ownership goes to the caller, and the plain pointer kept here only observes. A second
        // service that starts calls the factory again, and from then on the pointer means the
        // newer server.
        hooks.createAutomationServer = [this](ScriptingService*) {
            auto server = std::make_unique<Automation>();
            automation = server.get();
            return server;
        };
        hooks.createMcpServer = [this](ScriptingService*) {
            auto server = std::make_unique<Mcp>();
            mcp = server.get();
            return server;
        };
    }
    // The hooks are global and outlive the test. Emptying them keeps a service of a later test
    // from calling into a destroyed object.
    ~Modules() { tessary::scripting::RegisteredScriptingHooks() = {}; }

    // Null until a console is first asked for, which lets a test tell "never created" from
    // "created but hidden".
    QPointer<Console> console;
    Automation* automation = nullptr;
    Mcp* mcp = nullptr;
};

class ScriptsMenu : public test::ScriptingFixture
{
protected:
    // Looks the action up anew on each call instead of keeping the pointer, because the service
    // takes its actions away when it is deinitialized; the result is then null.
    QAction* Action(const QString& id) const { return hx::input::InputManager::Get()->GetAction(id); }
};

/// With the console and the servers registered before the service starts.
class ScriptsModules : public Modules, public test::ScriptingFixture
{
};

// Covers the whole life of the menu: its place in the menu bar, its entries in order, the shortcut
// and tooltip of an action, the folders, and the removal of the actions at the end.
TEST_F(ScriptsMenu, TheScriptsMenuInTheMenuBarHoldsTheUtilityActionsThatTheInputManagerFinds)
{
    QMenu* menu = service.ScriptsMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), actions::MAIN_MENU_SCRIPTS);
    EXPECT_EQ(menu->title(), "Scripts");
    EXPECT_TRUE(window.findChild<QMenuBar*>()->actions().contains(menu->menuAction()));
    // Separators are written as "-", so the comparison also fixes where they stand, including the
    // one after the last action.
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts, (QStringList{"Script Console", "Run Script File...", "Reload Scripts", "Open Scripts Folder",
                                  "Export Scripting Stubs...", "MCP Integration...", "-"}));

    QAction* console = Action(actions::ACTION_SCRIPT_CONSOLE);
    ASSERT_TRUE(console);
    EXPECT_EQ(console->shortcut(), QKeySequence("Ctrl+Alt+J"));
    EXPECT_EQ(console->property("action_default_shortcut").toString(), "Ctrl+Alt+J");
    EXPECT_EQ(console->toolTip(), "Open the Tessary script console");
    // An action without a default shortcut gives an empty string, whether the property is empty or
    // was never set.
    EXPECT_EQ(Action(actions::ACTION_SCRIPT_RELOAD)->property("action_default_shortcut").toString(), "");

    EXPECT_TRUE(QDir(tessary::scripting::paths::ScriptsFolder()).exists());
    EXPECT_TRUE(QDir(tessary::scripting::paths::ScriptDataFolder()).exists());
    Action(actions::ACTION_SCRIPT_OPEN_FOLDER)->trigger();
    EXPECT_EQ(desktop.OpenedUrls(), QList{QUrl::fromLocalFile(tessary::scripting::paths::ScriptsFolder())});

    service.Deinitialize();
    EXPECT_FALSE(Action(actions::ACTION_SCRIPT_CONSOLE));
}

// No events are flushed between a change of translator and the checks, so the texts must be up to
// date by the time they are read.
TEST_F(ScriptsMenu, TheMenuFollowsTheLanguage)
{
    // The first argument is the translation context and must match the one the service translates
    // in, or its texts stay in English.
    test::FewWords german("tessary::scripting::ScriptingService",
                          {{"Scripts", "Skripte"}, {"Script Console", "Skriptkonsole"}});
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(service.ScriptsMenu()->title(), "Skripte");
    EXPECT_EQ(Action(actions::ACTION_SCRIPT_CONSOLE)->text(), "Skriptkonsole");
    // Removing the translator is itself a change of language, and the menu must follow it back to
    // the source text.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(service.ScriptsMenu()->title(), "Scripts");
}

TEST_F(ScriptsMenu, RunScriptFileRunsTheChosenFileAsTheNewestRecentScript)
{
    const QString path = test::WriteFile("chosen.luau", "print('ran the file')");
    desktop.AnswerFileDialog(path);
    Action(actions::ACTION_SCRIPT_RUN_FILE)->trigger();
    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(desktop.Prompts()[0].title, "Run Script");
    EXPECT_EQ(desktop.Prompts()[0].start, tessary::scripting::paths::ScriptsFolder());
    EXPECT_EQ(desktop.Prompts()[0].filter, "Luau scripts (*.luau *.lua)");
    EXPECT_EQ(LogMessages(), QStringList{"ran the file"});
    // The list holds the canonical path, so the expected value is made canonical too; a scratch
    // folder reached through a symbolic link would differ otherwise.
    EXPECT_EQ(service.RecentScripts().value(0), QFileInfo(path).canonicalFilePath());

    // No answer was given for this second dialog, so it counts as cancelled, and the log keeps its
    // single line.
    Action(actions::ACTION_SCRIPT_RUN_FILE)->trigger();
    EXPECT_EQ(LogMessages().size(), 1) << "nothing runs when the dialog is cancelled";
}

// Run Script File... refused a pipe, a folder or a file too large for a script without a word: it looked like a script
// that did nothing.
TEST_F(ScriptsMenu, RunScriptFileSaysWhyItCannotRunTheChosenFile)
{
    // Opening a pipe for reading blocks until someone writes to it, so the kind of file has to be
    // tested before it is opened, or this test would hang.
    const QString pipe = test::ScratchPath("pipe.luau");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = test::ScratchPath("folder.luau");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString huge = test::ScratchPath("huge.luau");
    {
        // One byte above the limit is the smallest size that must be refused. Resizing gets there
        // without writing the content, and the inner scope closes the file before it is used.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(hx::scripting::kMaxScriptFileBytes + 1));
    }
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {pipe, "It is not a regular file."},
        {folder, "It is a folder, not a file."},
        {test::ScratchPath("gone.luau"), "The file does not exist."},
        {huge, "It is larger than the 16 MB that a script file may be."},
    };
    for (const auto& [path, reason] : cases) {
        desktop.AnswerFileDialog(path);
        Action(actions::ACTION_SCRIPT_RUN_FILE)->trigger();
        EXPECT_EQ(boxes.Last().title, "Run Script") << path.toStdString();
        EXPECT_EQ(boxes.Last().text, "Cannot open \"" + QFileInfo(path).fileName() + "\":\n" + reason);
    }
    // One box for each of the four cases: a refusal neither goes unsaid nor is told twice. None of
    // the refused files becomes a recent script.
    EXPECT_EQ(boxes.Shown().size(), qsizetype(std::size(cases)));
    EXPECT_TRUE(service.RecentScripts().isEmpty());
}

TEST_F(ScriptsMenu, ExportingStubsSaysWhereTheyWentOrWhyNot)
{
    const QString folder = test::ScratchPath("stubs");
    QDir().mkpath(folder);
    desktop.AnswerFileDialog(folder);
    Action(actions::ACTION_SCRIPT_EXPORT_STUBS)->trigger();
    EXPECT_EQ(desktop.Prompts().value(0).title, "Export Scripting Stubs");
    EXPECT_TRUE(QFileInfo::exists(folder + "/tessary.d.luau"));
    EXPECT_EQ(test::ShownToasts(), QStringList{"Scripting stubs exported: " + folder + "/tessary.d.luau"});

    // Neither the folder nor its parent exists, and the export is expected to report that. Calling
    // the service directly passes by the folder dialog.
    const QString missing = test::ScratchPath("nowhere") + "/below";
    service.ExportStubs(missing);
    EXPECT_TRUE(test::ShownToasts().contains("Export failed: Could not write " + missing + "/tessary.d.luau"));
}

// Eleven files are added to a list of ten. After the loop it holds 10, 9 and so on down to 1, with
// 0 dropped; adding 5 again moves it to the front, giving 5, 10, 9, 8, 7, 6, 4, 3, 2, 1.
TEST_F(ScriptsMenu, RecentScriptsKeepTenDistinctPathsNewestFirst)
{
    QSignalSpy changes(&service, &ScriptingService::recentScriptsChanged);
    QStringList paths;
    for (int index = 0; index < 11; ++index)
        paths << test::WriteFile(QString("recent/%1.luau").arg(index), "");
    for (const QString& path : paths)
        service.AddRecentScript(path);
    service.AddRecentScript(paths[5]);
    service.AddRecentScript("  ");
    // Eleven additions and one move make twelve signals; the blank path is ignored and signals
    // nothing.
    EXPECT_EQ(changes.count(), 12);
    const QStringList recent = service.RecentScripts();
    ASSERT_EQ(recent.size(), 10);
    EXPECT_EQ(recent[0], paths[5]);
    EXPECT_EQ(recent[1], paths[10]);
    EXPECT_FALSE(recent.contains(paths[0])) << "the oldest goes";
    // Moving an entry must not leave its old place filled. Among the names 0 to 10 only one
    // contains "5.luau".
    EXPECT_EQ(recent.filter("5.luau").size(), 1);

    QSettings settings;
    EXPECT_EQ(settings.value("script_console_editor/recent_scripts").toStringList(), recent);

    // The file is deleted first, so its path can no longer be resolved on disk and the entry has
    // to be matched by the stored path.
    QFile::remove(paths[10]);
    service.RemoveRecentScript(paths[10]);
    EXPECT_FALSE(service.RecentScripts().contains(paths[10])) << "a file that is gone is removed by its path";
    service.ClearRecentScripts();
    service.ClearRecentScripts();
    EXPECT_TRUE(service.RecentScripts().isEmpty());
    // Twelve from before, one for the removal and one for the first clearing. Clearing an empty
    // list is no change and signals nothing.
    EXPECT_EQ(changes.count(), 14);
}

// Recent scripts were told apart ignoring case, so that of two scripts whose names differ only in case the list kept
// one, and removing one removed both.
TEST_F(ScriptsMenu, RecentScriptsAreTwoWhereTheDiskTellsTheirNamesApart)
{
    const QString lower = test::WriteFile("recent/main.luau", "lower");
    const QString upper = test::WriteFile("recent/Main.luau", "upper");
    // If the second write replaced the content of the first file, both names mean one file and
    // there is nothing to tell apart here.
    if (test::ReadFile(lower) == "upper")
        GTEST_SKIP() << "this disk ignores case";
    // Canonical paths resolve symbolic links but not hard links, so comparing paths would list
    // this file twice. Only the file's identity on disk shows that the two names belong together.
    const QString linked = test::ScratchPath("recent/linked.luau");
    ASSERT_EQ(::link(QFile::encodeName(lower).constData(), QFile::encodeName(linked).constData()), 0);

    service.AddRecentScript(lower);
    service.AddRecentScript(upper);
    EXPECT_EQ(service.RecentScripts(), (QStringList{upper, lower}));
    service.AddRecentScript(linked);
    EXPECT_EQ(service.RecentScripts(), (QStringList{linked, upper})) << "a hard link is another name of one script";

    // On a disk that respects case this name belongs to no file, so the call must remove nothing.
    // The next one names the linked script by its other name and must remove that entry.
    service.RemoveRecentScript(test::ScratchPath("recent/MAIN.luau"));
    service.RemoveRecentScript(lower);
    EXPECT_EQ(service.RecentScripts(), QStringList{upper});
}

// Three failing runs: one whose options forbid the console, one with defaults, and one after the
// user's preference forbids it. Only the second may show an outcome.
TEST_F(ScriptsModules, AFailedRunOpensTheConsoleWithItsOutcomeUnlessTheUserOrTheCallerKeepsItShut)
{
    ScriptRunOptions quiet;
    quiet.showConsoleOnError = false;
    EXPECT_FALSE(Run("error('quiet')", quiet).ok);
    EXPECT_FALSE(console);

    const ScriptRunOutcome failed = Run("error('loud')");
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->isVisible());
    // A new console is translated once when it is created, a count the next test builds on.
    EXPECT_EQ(console->translations, 1);
    EXPECT_EQ(console->shown, QStringList{failed.error});

    SetPreference(Categories::SCRIPTING, Scripting::SHOW_CONSOLE_ON_ERROR, false);
    // The console still exists and is only hidden, so both a reappearance and a second recorded
    // outcome would be noticed.
    console->hide();
    Run("error('kept shut')");
    EXPECT_FALSE(console->isVisible());
    EXPECT_EQ(console->shown.size(), 1);
}

TEST_F(ScriptsModules, TheWindowStaysOpenWhileTheConsoleRefusesToClose)
{
    // The service of this test is registered in a local registry that stands in for the project's.
    // The previous one is put back at the end, because the project would otherwise keep a pointer
    // to a destroyed local.
    SubsystemRegistry* previous = Project::GetSubsystemRegistry();
    SubsystemRegistry registry;
    Project::SetSubsystemRegistry(&registry);
    ScriptingService* registered = registry.RegisterAppSubsystem<ScriptingService>(nullptr, &window);
    registered->ShowConsole();
    ASSERT_TRUE(console);
    console->keepOpen = true;

    window.Translate();
    // The first translation came with the creation of the console, the second from the window.
    EXPECT_EQ(console->translations, 2) << "the window's translation reaches the console";

    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(console->isVisible());
    // The refusal must end before the console is asked again, since closing succeeds only once the
    // event is accepted.
    console->keepOpen = false;
    EXPECT_TRUE(registered->CloseConsole());
    Project::SetSubsystemRegistry(previous);
}

TEST_F(ScriptsModules, TheMcpServerGetsAStoredTokenAndFollowsItsPreferences)
{
    QSignalSpy states(&service, &ScriptingService::mcpServerStateChanged);
    // Starting while the preference is off does nothing, and is no error either.
    service.StartMcpServer();
    EXPECT_FALSE(mcp->running) << "not switched on";
    EXPECT_TRUE(service.McpLastError().isEmpty());

    // 70000 does not fit into a 16-bit port. It must lead to the default 57321, not wrap around to
    // 70000 - 65536 = 4464.
    SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, 70000);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    ASSERT_TRUE(service.IsMcpServerRunning());
    EXPECT_EQ(service.McpPort(), 57321);
    const QString token = hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::MCP_TOKEN).toString();
    EXPECT_EQ(token.size(), 72);
    EXPECT_EQ(mcp->token, token);
    EXPECT_TRUE(service.McpUrl().endsWith("/" + token));
    EXPECT_EQ(states.last(), (QVariantList{true, 57321}));

    SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, 5050);
    EXPECT_EQ(service.McpPort(), 5050) << "restarted on the new port";
    EXPECT_EQ(mcp->token, token) << "the token lasts";

    // The fake refuses port 1. The server that ran on 5050 is not kept as a fallback: the service
    // reports it as stopped, with port 0, an empty address and the reason of the failure.
    SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, 1);
    EXPECT_FALSE(service.IsMcpServerRunning());
    EXPECT_EQ(service.McpLastError(), "Could not listen on 127.0.0.1:1: busy");
    EXPECT_EQ(states.last(), (QVariantList{false, 0}));
    EXPECT_EQ(service.McpUrl(), "");

    // Values pasted with blanks, tabs or line breaks around them come back trimmed.
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_BASE_URL, " http://127.0.0.1:1234/v1 ");
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_MODEL, "\tvision-small\n");
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_API_KEY, " local-key ");
    const tessary::mcp::VisionConfig vision = service.McpVisionConfig();
    EXPECT_EQ(vision.baseUrl, "http://127.0.0.1:1234/v1");
    EXPECT_EQ(vision.model, "vision-small");
    EXPECT_EQ(vision.apiKey, "local-key");
}

// The automation server, which also lets outside programs run scripts, started while scripting was switched off.
TEST_F(ScriptsModules, WithScriptingOffNeitherServerStarts)
{
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, true);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    ASSERT_TRUE(automation->running);
    ASSERT_TRUE(mcp->running);
    // Changes made while the server runs reach it at once: the permission for edits, and then a
    // new port.
    SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
    EXPECT_TRUE(automation->allowEdits);
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_PORT, 4321);
    EXPECT_EQ(automation->port, 4321);

    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, false);
    EXPECT_FALSE(automation->running);
    EXPECT_FALSE(mcp->running);

    // The switch was still on, so it is turned off first to make turning it on a real change. With
    // scripting off, even that must not start the server.
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, false);
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, true);
    EXPECT_FALSE(automation->running);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, false);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    EXPECT_FALSE(mcp->running);
    EXPECT_EQ(service.McpLastError(), "Scripting is disabled.");

    // The reason is shown in the MCP dialog, so it is in the user's language.
    test::FewWords german("tessary::scripting::ScriptingService",
                          {{"Scripting is disabled.", "Skripte sind ausgeschaltet."}});
    QCoreApplication::installTranslator(&german);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, false);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    // The translator is gone before the error is read, so the German text proves that the message
    // was translated when the start was refused and then stored.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(service.McpLastError(), "Skripte sind ausgeschaltet.");
}

// Switched back on, scripting left both servers off while their switches in the preferences stayed on.
TEST_F(ScriptsModules, SwitchingScriptingBackOnStartsTheServersThatAreSwitchedOn)
{
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, true);
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_PORT, 4321);
    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, false);
    ASSERT_FALSE(automation->running);
    // This one was never switched on, and it must stay off when scripting comes back.
    ASSERT_FALSE(mcp->running);

    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, true);
    EXPECT_TRUE(automation->running);
    EXPECT_EQ(automation->port, 4321);
    EXPECT_FALSE(mcp->running) << "not switched on";

    // The second round has both switches on, so both servers must return without their own
    // switches being touched.
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, false);
    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, true);
    EXPECT_TRUE(automation->running);
    EXPECT_TRUE(mcp->running);
}

TEST_F(ScriptsModules, AServiceOutlivingItsWindowStopsTheServersAndRunsWithoutBoards)
{
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, true);
    SetPreference(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    // Made with new so that the test can delete the window while the service on the stack lives
    // on.
    auto* other = new BoardWindow(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    ScriptingService orphan(nullptr, other);
    // Initializing calls the factories again, so the observed servers are now those of this
    // service and not of the fixture's.
    orphan.Initialize();
    test::FlushEvents();
    ASSERT_TRUE(automation->running);
    ASSERT_TRUE(mcp->running);

    // From here on the service has no window. Calls about boards must give null, empty lists or
    // the id 0, while a script that needs no board still runs.
    delete other;
    EXPECT_FALSE(automation->running);
    EXPECT_FALSE(mcp->running);
    EXPECT_EQ(orphan.Window(), nullptr);
    EXPECT_EQ(orphan.ActiveCanvas(), nullptr);
    EXPECT_TRUE(orphan.Canvases().isEmpty());
    EXPECT_EQ(orphan.AddEventSubscription("selection.changed", -1, false), 0);
    EXPECT_TRUE(orphan.RunSource("return 1", {}).ok);
    // Starts as true, so the check below passes only if the call itself writes false.
    bool ok = true;
    EXPECT_TRUE(orphan.PromptInputForm({}, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(ScriptsMenu, WithScriptingOffAtStartThereIsNoMenuEvenOnceItIsSwitchedOn)
{
    // Set before the service is built, because what counts for the menu is the preference at the
    // start.
    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, false);
    ScriptingService off(nullptr, &window);
    off.Initialize();
    test::FlushEvents();
    EXPECT_FALSE(off.ScriptsMenu());
    SetPreference(Categories::SCRIPTING, Scripting::ENABLED, true);
    // Pending events run before the check, so a menu built late from the event loop would be
    // caught as well.
    test::FlushEvents();
    EXPECT_FALSE(off.ScriptsMenu());
    EXPECT_TRUE(off.RunSource("return 1", {}).ok) << "runs still work";
}

} // namespace
