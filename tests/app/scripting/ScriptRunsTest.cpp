/*
 * Runs scripts through the scripting service and checks the outcome, the log, the items on the
 * board and the undo stack. The changes of a run are gathered in an undo step named "Script:
 * script", and groups and nested runs become children of that step, so many tests read counts,
 * indexes and child commands of the stack. The fixture's stack and canvas are those of the active
 * board, so what they return changes when a tab is switched or closed. Message box answers are
 * queued before the run that opens the form.
 */
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/input/ScriptInputForm.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/app/scripting/ScriptingFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QUndoStack>

#include <lua.h>
#include <sys/stat.h>

namespace {

using tessary::scripting::ScriptingService;
using tessary::scripting::ScriptRunOptions;
using tessary::scripting::ScriptRunOutcome;

class ScriptRuns : public test::ScriptingFixture
{
protected:
    // Sorted so that the expected lists do not depend on the order in which the canvas returns its
    // items. The sort is by text, which puts "100,50" before "120,70".
    QStringList ItemPositions() const
    {
        QStringList positions;
        for (const auto& item : ActiveCanvas().GetCanvasItems(false))
            positions << QString("%1,%2").arg(item.lock()->scenePos().x()).arg(item.lock()->scenePos().y());
        positions.sort();
        return positions;
    }
};

TEST_F(ScriptRuns, ChangesBeforeAnErrorStayAsOneUndoStepAndTheOutcomeNamesTheLine)
{
    // The spy has to exist before the run, as the signal has already been emitted when Run()
    // returns.
    QSignalSpy finished(&service, &ScriptingService::scriptFinished);
    const int before = Stack().count();
    const ScriptRunOutcome outcome = Run("add_item(100, 50)\nadd_item(120, 70)\nerror('bad path')");

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.runId.size(), 36);
    EXPECT_TRUE(outcome.error.contains("bad path")) << outcome.error;
    EXPECT_EQ(outcome.line, 3);
    EXPECT_EQ(ItemPositions(), (QStringList{"100,50", "120,70"}));
    EXPECT_TRUE(outcome.changesKept);
    ASSERT_EQ(Stack().count(), before + 1);
    EXPECT_EQ(Stack().text(before), "Script: script");
    // QUndoStack counts a macro as soon as it is begun but moves its index past it only when it is
    // ended, so the index, not the count, tells that the step is closed.
    EXPECT_EQ(Stack().index(), before + 1) << "the step is closed";
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toString(), outcome.runId);
    EXPECT_EQ(finished[0][1].toBool(), false);

    // One undo must take back both items.
    Stack().undo();
    EXPECT_TRUE(ItemPositions().isEmpty());
}

// A script that changed nothing used to add an empty undo step: it wiped the redo history and marked the board as
// changed.
TEST_F(ScriptRuns, ARunThatChangesNothingLeavesTheUndoHistoryAndTheSavedStateAlone)
{
    // Sets up a stack with one undone command and its clean state ahead of the current index. A
    // push here would delete the redo command and make the clean index -1, so both checks in the
    // loop would notice even an empty step.
    Edit();
    Stack().setClean();
    Stack().undo();
    ASSERT_TRUE(Stack().canRedo());
    const int cleanIndex = Stack().cleanIndex();

    ScriptRunOptions readOnly;
    readOnly.allowSceneWrite = false;
    for (const ScriptRunOptions& options : {ScriptRunOptions(), readOnly}) {
        EXPECT_TRUE(Run("local x = 1 return x", options).ok);
        EXPECT_TRUE(Stack().canRedo());
        EXPECT_EQ(Stack().count(), 1);
        EXPECT_EQ(Stack().cleanIndex(), cleanIndex);
    }
    EXPECT_EQ(Run("begin('nothing') commit()").ok, true);
    EXPECT_TRUE(Stack().canRedo()) << "a group that changes nothing leaves nothing either";
}

TEST_F(ScriptRuns, AReadOnlyBoardOrNoBoardGetsNoUndoStep)
{
    // In this mode the script still succeeds; what matters is that no step of the run appears.
    // text(0) is an empty string when the stack has no command, so the check holds for an empty
    // stack too.
    window.SetReadOnlyMode(true);
    const ScriptRunOutcome readOnly = Run("add_item()");
    EXPECT_TRUE(readOnly.ok);
    window.SetReadOnlyMode(false);
    EXPECT_FALSE(Stack().text(0).startsWith("Script:")) << "no step of the run on a read-only board";

    ASSERT_TRUE(window.CloseAllTabs(false));
    const ScriptRunOutcome noBoard = Run("add_item()");
    EXPECT_FALSE(noBoard.ok);
    EXPECT_TRUE(noBoard.error.contains("No active board"));
    // With every tab closed the window still returns a canvas, and the failed run must not have
    // touched its undo stack.
    EXPECT_EQ(window.GetActiveBoardCanvas()->GetUndoStack()->count(), 0);
}

TEST_F(ScriptRuns, ANestedRunLogsUnderItsOwnIdAndItsLinesJoinTheOuterOutcome)
{
    ScriptRunOptions options;
    options.runId = "outer";
    const ScriptRunOutcome outcome =
        Run("print('before') assert(nested(\"print('inside') add_item()\")) print('after') add_item()", options);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    // The log keeps the two ids apart, while the outer outcome below collects the lines of both
    // runs in the order they were printed.
    EXPECT_EQ(LogLines(), (QStringList{"outer|before", "inner|inside", "outer|after"}));
    QStringList logged;
    for (const auto& entry : outcome.logs)
        logged << entry.message;
    EXPECT_EQ(logged, (QStringList{"before", "inside", "after"}));

    // The inner run's step sits inside the outer one: one undo step for both.
    ASSERT_EQ(Stack().count(), 1);
    EXPECT_EQ(Stack().text(0), "Script: script");
    // The inner run's step comes first, then the item that the outer script adds itself.
    EXPECT_EQ(Stack().command(0)->childCount(), 2);
    EXPECT_EQ(Stack().command(0)->child(0)->text(), "Script: script");
}

TEST_F(ScriptRuns, TimeAndMemoryLimitsEndARunAndTheNextOneRuns)
{
    ScriptRunOptions quick;
    quick.timeoutMs = 300;
    EXPECT_EQ(Run("while true do end", quick).error.contains("Script timed out"), true);
    // Appending #t makes each string different; equal strings would share one interned copy in Lua
    // and use up memory far more slowly.
    EXPECT_TRUE(Run("local t = {} while true do t[#t + 1] = string.rep('x', 4096) .. #t end")
                    .error.contains("Script memory limit exceeded"));
    // Both stopped runs used the same engine, so this shows that neither left it unusable.
    const ScriptRunOutcome next = Run("return 1 + 1");
    EXPECT_TRUE(next.ok);
    EXPECT_EQ(next.value.toInt(), 2);
}

// A call that outlasted the run's limit had made its item before the stop came at the next instruction: the run said
// only that it timed out, as if it had changed nothing, and left the item on the board.
TEST_F(ScriptRuns, ARunStoppedByItsLimitAfterAChangeSaysThatTheChangeStaysAsOneStep)
{
    ScriptRunOptions shortest;
    shortest.timeoutMs = 500; // the shortest that the preference allows
    const int before = Stack().count();
    const ScriptRunOutcome stopped = Run("add_item(100, 50, true)\nreturn 1", shortest);
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.error.endsWith("Script timed out")) << stopped.error.toStdString();
    // The run failed, yet the board differs from before; this flag is how a caller can tell.
    EXPECT_TRUE(stopped.changesKept);
    EXPECT_TRUE(stopped.traceback.endsWith("stays, as the undo step \"Script: script\".")) << stopped.traceback;
    EXPECT_EQ(ItemPositions(), QStringList{"100,50"});
    ASSERT_EQ(Stack().count(), before + 1);
    Stack().undo();
    EXPECT_TRUE(ItemPositions().isEmpty());

    // The same limit without a change: neither the flag nor the note about the undo step may
    // appear.
    const ScriptRunOutcome idle = Run("while true do end", shortest);
    EXPECT_TRUE(idle.error.endsWith("Script timed out"));
    EXPECT_FALSE(idle.changesKept);
    EXPECT_FALSE(idle.traceback.contains("undo step")) << idle.traceback;
}

TEST_F(ScriptRuns, TheDefaultTimeLimitFollowsThePreferenceWithinItsBounds)
{
    // Values are held between 500 and 120000, so 200 becomes 500 and 500000 becomes 120000. Text
    // that is no number gives 10000.
    const struct {
        QVariant preference;
        int timeoutMs;
    } cases[] = {{200, 500}, {500000, 120000}, {2500, 2500}, {"soon", 10000}};
    for (const auto& [preference, timeoutMs] : cases) {
        SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::TIMEOUT_MS, preference);
        EXPECT_EQ(service.DefaultTimeoutMs(), timeoutMs) << preference.toString();
    }
}

TEST_F(ScriptRuns, FilesAreFoundInTheScriptsFolderAndOnTheSearchPaths)
{
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::SEARCH_PATHS,
                  QStringList{" ", "/x/", "/x", "/y"});
    const QString scripts = tessary::scripting::paths::ScriptsFolder();
    // The scripts folder comes first. The blank entry is dropped, and "/x/" loses its slash before
    // duplicates are removed, which leaves one "/x".
    EXPECT_EQ(service.ScriptSearchPaths(), (QStringList{scripts, "/x", "/y"}));
    // Resolving works on the path alone: the file is written only further down. A relative path
    // goes under the scripts folder, an absolute one is only cleaned of its "..".
    EXPECT_EQ(service.ResolveScriptPath("a/b.luau"), scripts + "/a/b.luau");
    EXPECT_EQ(service.ResolveScriptPath("/tmp/../c.luau"), "/c.luau");

    QDir(scripts).mkpath("a");
    test::WriteFile(scripts + "/a/b.luau", "print('from b') return 7");
    const ScriptRunOutcome ran = service.RunFile("a/b.luau", {});
    EXPECT_TRUE(ran.ok);
    EXPECT_EQ(ran.value.toInt(), 7);
    EXPECT_EQ(LogLines(), QStringList{ran.runId + "|from b"});
    // The recent list holds the canonical path, so the expected path has to be resolved through
    // any symbolic links too.
    EXPECT_EQ(service.RecentScripts().value(0), QFileInfo(scripts + "/a/b.luau").canonicalFilePath());

    ScriptRunOptions named;
    named.runId = "mine";
    const ScriptRunOutcome missing = service.RunFile("gone.luau", named);
    EXPECT_EQ(missing.error, "Cannot open script: " + scripts + "/gone.luau");
    // The caller's run id comes back even though no script was started.
    EXPECT_EQ(missing.runId, "mine");
    EXPECT_EQ(service.RecentScripts().size(), 1) << "a file that cannot be opened is no recent script";
}

// Run Script File... on a pipe held the whole program in open() until something wrote to it.
TEST_F(ScriptRuns, RunAScriptFileOnlyWhenItIsARegularFileOfAScriptsSize)
{
    // Opening a pipe for reading blocks until a writer opens it, and this one never gets a writer.
    const QString pipe = test::ScratchPath("pipe.luau");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = test::ScratchPath("huge.luau");
    {
        QFile file(huge);
        // One byte above the limit. resize() sets the length without writing the contents, and the
        // enclosing block closes the file before it is run.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(hx::scripting::kMaxScriptFileBytes + 1));
    }
    // /dev/zero never ends and its reported size is 0, so a check of the size alone would let it
    // pass.
    for (const QString& path : {pipe, huge, QStringLiteral("/dev/zero")})
        EXPECT_EQ(service.RunFile(path, {}).error, "Cannot open script: " + path);
    EXPECT_TRUE(service.RecentScripts().isEmpty());
}

TEST_F(ScriptRuns, APluginModuleKeepsWhatItReturnedInItsEnvironment)
{
    const QString main = test::ScratchPath("plugin/main.luau");
    test::WriteFile("plugin/main.luau", "print(plugin()) return { answer = 42 }");
    hx::scripting::ScriptEngine* engine = service.Engine();
    // The test owns this environment and has to release it, which it does once the last module has
    // been tried in it.
    const int environment = engine->CreateEnvironment();
    lua_State* state = engine->state();
    // Pushes the environment table. The closure takes the service pointer off the stack as its
    // upvalue, lua_setfield takes the closure, and the pop removes the table, so the stack ends as
    // it began.
    lua_getref(state, environment);
    lua_pushlightuserdata(state, &service);
    lua_pushcclosure(
        state,
        [](lua_State* L) {
            // The current run is looked up when the script calls the function, not when it is
            // registered, so the id is that of the plug-in running then. There is no null check:
            // the function may be called only during a run.
            const auto* run = static_cast<ScriptingService*>(lua_touserdata(L, lua_upvalueindex(1)))->CurrentRun();
            lua_pushstring(L, run->pluginId.toUtf8().constData());
            return 1;
        },
        "plugin", 1);
    lua_setfield(state, -2, "plugin");
    lua_pop(state, 1);

    ScriptRunOptions options;
    options.timeoutMs = 10000;
    const ScriptRunOutcome loaded = service.RunPluginModule("my.plugin", main, environment, options);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The module's table is not handed out as a reference; it is kept in the environment under
    // __plugin_module, where later code of the plug-in finds it.
    EXPECT_EQ(loaded.resultRef, -1);
    EXPECT_EQ(LogMessages(), QStringList{"my.plugin"});
    ScriptRunOptions inPlugin;
    inPlugin.environmentRef = environment;
    EXPECT_EQ(service.RunSource("return __plugin_module.answer", inPlugin).value.toInt(), 42);

    // A second environment shows that a module returning nothing leaves the name unset, without
    // seeing the first one's table.
    const int fresh = engine->CreateEnvironment();
    test::WriteFile("plugin/empty.luau", "local x = 1");
    EXPECT_TRUE(service.RunPluginModule("empty", test::ScratchPath("plugin/empty.luau"), fresh, options).ok);
    inPlugin.environmentRef = fresh;
    EXPECT_TRUE(service.RunSource("return __plugin_module == nil", inPlugin).value.toBool());
    engine->ReleaseEnvironment(fresh);

    const QString gone = test::ScratchPath("plugin/gone.luau");
    EXPECT_EQ(service.RunPluginModule("my.plugin", gone, environment, options).error,
              "Cannot open plugin entry point: " + gone);
    engine->ReleaseEnvironment(environment);
    EXPECT_EQ(service.RunPluginAction("my.plugin", "go").error, "Plugin is not loaded: my.plugin");
}

// A board closed while its run still had the run's undo step open: the run went on to close the step on a deleted
// undo stack.
TEST_F(ScriptRuns, ABoardClosedDuringARunEndsTheRunSafely)
{
    // With a second tab the loop closes a board twice: first the new one, then the last one left,
    // whose canvas outlives it.
    window.NewBoard();
    for (const char* which : {"a project's own canvas", "the canvas that outlives every tab"}) {
        window.ActivateTab(window.GetOpenTabCount() - 1);
        const ScriptRunOutcome outcome = Run("add_item() close_board() return 1");
        EXPECT_TRUE(outcome.ok) << which << ": " << qPrintable(outcome.error);
    }
    window.NewBoard();
    // If a step were still being composed, this edit would become its child and the index would
    // stay at 0.
    Edit();
    EXPECT_EQ(Stack().count(), 1) << "the board's stack composes no step any more";
    EXPECT_EQ(Stack().index(), 1);
}

TEST_F(ScriptRuns, AGroupLeftOpenIsClosedWithTheRunInsideItsStep)
{
    // Two groups are begun and one is committed, so the outer one is still open when the script
    // ends. It has to be closed before the run's own step, since macros on one stack close from
    // the inside out.
    const ScriptRunOutcome outcome = Run("begin('g') begin('g') add_item() add_item() commit()");
    ASSERT_TRUE(outcome.ok) << outcome.error;
    ASSERT_EQ(Stack().count(), 1);
    EXPECT_EQ(Stack().index(), 1);
    const QUndoCommand* step = Stack().command(0);
    EXPECT_EQ(step->text(), "Script: script");
    // Only the outer group is a direct child of the step; the items sit deeper, in the group
    // within it.
    ASSERT_EQ(step->childCount(), 1);
    EXPECT_EQ(step->child(0)->text(), "g");
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), 2);
    Edit();
    EXPECT_EQ(Stack().count(), 2) << "nothing is left composing";
}

// Cancelling a group used to close whatever group the board active at that moment had open, and left the group on
// the board that opened it open.
TEST_F(ScriptRuns, CancellingClosesTheGroupOnTheBoardThatOpenedIt)
{
    // The reference is taken while the first board is active, because Stack() returns another
    // stack once the new board is opened.
    QUndoStack& first = Stack();
    window.NewBoard();
    QUndoStack& second = Stack();
    ASSERT_NE(&first, &second);
    window.ActivateTab(0);

    // The group is begun on the first board but cancelled while the second is active. The last
    // item then goes to the second board.
    const ScriptRunOutcome outcome = Run("begin('g') add_item() activate(1) cancel() add_item()");

    ASSERT_TRUE(outcome.ok) << outcome.error;
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first.index(), 1);
    QStringList children;
    for (int index = 0; index < first.command(0)->childCount(); ++index)
        children << first.command(0)->child(index)->text();
    EXPECT_EQ(children, QStringList{"g"});
    EXPECT_EQ(first.command(0)->child(0)->childCount(), 1) << "the run's step refuses the undo: the change stays";
    // Each of the two boards that the script changed has a run step of its own.
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(second.text(0), "Script: script");
    EXPECT_EQ(second.command(0)->childCount(), 1);
}

TEST_F(ScriptRuns, AFormOpenPastTheTimeLimitLetsTheRunGoOnWithTheTypedValues)
{
    ScriptRunOptions quick;
    quick.timeoutMs = 300;
    // The form stays open for 600 ms, twice the run's limit. The script then works for another 200
    // ms, which fits into 300 ms only if the time in the form is not counted.
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) {
        QElapsedTimer open;
        open.start();
        // Waits with the event loop running, so that the open box goes on handling events.
        ASSERT_TRUE(test::WaitUntil([&] { return open.hasExpired(600); }));
        box.findChild<QLineEdit*>()->setText("typed");
    });
    const ScriptRunOutcome typed =
        Run("local name = ask() local start = os.clock() while os.clock() - start < 0.2 do end return name", quick);
    ASSERT_TRUE(typed.ok) << typed.error;
    EXPECT_EQ(typed.value.toString(), "typed");

    boxes.Answer("Cancel");
    // A cancelled form gives the script nil instead of a table of values.
    const ScriptRunOutcome cancelled = Run("return ask() == nil", quick);
    EXPECT_TRUE(cancelled.value.toBool());
}

// A form asked for while another was open, say by a delay of a plug-in, took over the open dialog: the first script
// got the second form's values.
TEST_F(ScriptRuns, AFormAskedForWhileAnotherIsOpenHasADialogOfItsOwn)
{
    const auto form = [](const QString& key) {
        tessary::scripting::ScriptInputField field;
        field.key = key;
        tessary::scripting::ScriptInputForm made;
        made.fields = {field};
        return made;
    };
    QVariantMap inner;
    bool innerOk = false;
    // The first answer serves the outer form, and its callback opens the inner one, which takes
    // the second answer. Both must therefore be queued before the outer form is opened.
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        // Typed before the inner form opens, so a dialog shared by the two would lose this text
        // and the outer result would show it.
        box.findChild<QLineEdit*>()->setText("outer value");
        inner = service.PromptInputForm(form("inner"), &innerOk);
    });
    boxes.Answer("OK",
                 [](hx::ui::widgets::MessageBoxDialog& box) { box.findChild<QLineEdit*>()->setText("inner value"); });
    bool outerOk = false;
    const QVariantMap outer = service.PromptInputForm(form("outer"), &outerOk);

    EXPECT_TRUE(innerOk);
    EXPECT_EQ(inner, (QVariantMap{{"inner", "inner value"}}));
    EXPECT_TRUE(outerOk);
    EXPECT_EQ(outer, (QVariantMap{{"outer", "outer value"}}));
}

} // namespace
