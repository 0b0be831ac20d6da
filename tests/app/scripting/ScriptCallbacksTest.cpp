#include "app/identifiers/Settings.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/app/scripting/ScriptingFixture.h"

#include <QThread>
#include <QUndoStack>

#include <lua.h>

#include <thread>

namespace {

using tessary::scripting::ScriptingService;
using tessary::scripting::ScriptRunOptions;
using tessary::scripting::ScriptRunOutcome;

class ScriptCallbacks : public test::ScriptingFixture
{
protected:
    QString BoardId() const { return window.GetCanvasId(&ActiveCanvas()).toString(QUuid::WithoutBraces); }
    /// Registers a callback as a run of `pluginId` that is not one-off, without a plug-in for an empty id.
    int Subscribe(const QString& pluginId, const QString& event, const QString& body, bool once = false)
    {
        const ScriptRunOutcome outcome = RunAsPlugin(
            pluginId,
            QString("return subscribe('%1', function(...) %2 end, %3)").arg(event, body, once ? "true" : "false"));
        EXPECT_TRUE(outcome.ok) << qPrintable(outcome.error);
        return outcome.value.toInt();
    }
    /// The error lines of the script log.
    QStringList CallbackErrors() const { return LogMessages().filter("Script callback error: "); }
};

TEST_F(ScriptCallbacks, AnEventCallsItsFunctionWithTheBoardIdUntilTheSubscriptionGoes)
{
    Edit();
    const int id = Subscribe("watcher", "selection.changed", "print('selected ' .. ...)");
    EXPECT_EQ(id, 1);
    for (int round = 0; round < 3; ++round) {
        ActiveCanvas().SelectAllItems();
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>());
    }
    EXPECT_EQ(LogMessages().count("selected " + BoardId()), 6);

    EXPECT_TRUE(service.RemoveEventSubscription(id));
    EXPECT_FALSE(service.RemoveEventSubscription(id));
    ActiveCanvas().SelectAllItems();
    EXPECT_EQ(LogMessages().count("selected " + BoardId()), 6);

    EXPECT_EQ(Subscribe("watcher", "Selection.Changed", "print('never')"), 0);
    EXPECT_EQ(Subscribe("watcher", "selection.gone", "print('never')"), 0);
    EXPECT_EQ(Subscribe("watcher", "scene.changed", "print('changed')"), 4) << "refused ids are not drawn again";
}

TEST_F(ScriptCallbacks, AOnceSubscriptionEndsWithItsFirstEvent)
{
    Edit();
    const int id = Subscribe("watcher", "selection.changed", "print('once')", true);
    ActiveCanvas().SelectAllItems();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>());
    EXPECT_EQ(LogMessages().count("once"), 1);
    test::FlushEvents();
    EXPECT_FALSE(service.RemoveEventSubscription(id));
}

TEST_F(ScriptCallbacks, UnloadingAPluginRemovesOnlyItsSubscriptions)
{
    Edit();
    Subscribe("a", "selection.changed", "print('a')");
    Subscribe("b", "selection.changed", "print('b')");
    service.ClearEventSubscriptions("a");
    ActiveCanvas().SelectAllItems();
    EXPECT_EQ(LogMessages(), QStringList{"b"});
}

TEST_F(ScriptCallbacks, ACallbackErrorIsLoggedAndTheEventSourceGoesOn)
{
    const test::WarningRecorder warnings("[Scripting]");
    Edit();
    Subscribe("watcher", "selection.changed", "error('broken callback')");
    Subscribe("watcher", "selection.changed", "print('still called')");
    ActiveCanvas().SelectAllItems();
    ASSERT_EQ(CallbackErrors().size(), 1);
    EXPECT_TRUE(CallbackErrors()[0].contains("broken callback"));
    EXPECT_TRUE(CallbackErrors()[0].contains('\n')) << "with the traceback";
    EXPECT_TRUE(LogMessages().contains("still called"));
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(true).size(), 1);

    // From the event loop the log reaches no run and no console: the program's standard error is told, as of a plug-in
    // that fails to load.
    ASSERT_EQ(warnings.Warnings().size(), 1);
    EXPECT_TRUE(warnings.Warnings()[0].startsWith("[Scripting] Script callback error: watcher"));
    EXPECT_TRUE(warnings.Warnings()[0].contains("broken callback"));
}

// A callback that ran inside another plug-in's run took that run's identity, and with it that plug-in's storage and
// permissions.
TEST_F(ScriptCallbacks, ACallbackActsAsItsOwnerWhateverRunItIsNestedIn)
{
    Edit();
    Subscribe("owner", "selection.changed", "print('as ' .. plugin())");
    ActiveCanvas().SelectAllItems();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>());
    EXPECT_TRUE(RunAsPlugin("other", "select_all()").ok);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>());
    EXPECT_TRUE(Run("select_all()").ok);
    EXPECT_EQ(LogMessages(), QStringList(5, "as owner"));
}

TEST_F(ScriptCallbacks, ACallbackMayChangeBoardsOnlyWhenItsOwnerAndTheRunAroundItMay)
{
    Edit();
    Subscribe("", "selection.changed", "print(plugin() .. ':' .. tostring(may_write()))");
    Subscribe("reader", "selection.changed", "print(plugin() .. ':' .. tostring(may_write()))");
    ActiveCanvas().SelectAllItems();
    ScriptRunOptions readOnly;
    readOnly.allowSceneWrite = false;
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>());
    EXPECT_TRUE(Run("select_all()", readOnly).ok);
    EXPECT_EQ(LogMessages(), (QStringList{":true", "reader:false", ":true", "reader:false", ":false", "reader:false"}))
        << "a plug-in without the write permission, and any callback inside a read-only run, may not write";
}

// A callback from the event loop had no time or memory limit: one that never returned hung the application.
TEST_F(ScriptCallbacks, ACallbackFromTheEventLoopHasTheLimitsOfARun)
{
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::TIMEOUT_MS, 500);
    EXPECT_TRUE(RunAsPlugin("", "defer(function() while true do end end)").ok);
    ASSERT_TRUE(test::WaitUntil([&] { return !CallbackErrors().isEmpty(); }));
    EXPECT_TRUE(CallbackErrors()[0].contains("Script timed out"));

    // Time enough that a loaded machine reaches the memory limit first.
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::TIMEOUT_MS, 60'000);
    EXPECT_TRUE(
        RunAsPlugin("", "defer(function() local t = {} while true do t[#t + 1] = string.rep('x', 4096) .. #t end end)")
            .ok);
    ASSERT_TRUE(test::WaitUntil([&] { return CallbackErrors().size() == 2; }));
    EXPECT_TRUE(CallbackErrors()[1].contains("Script memory limit exceeded"));
    EXPECT_EQ(Run("return 3").value.toInt(), 3);
}

// An undo group begun in a callback stayed open for good: every later change of the board joined it.
TEST_F(ScriptCallbacks, AnUndoGroupOfACallbackClosesWhenTheCallbackReturns)
{
    EXPECT_TRUE(RunAsPlugin("", "defer(function() begin('left open') add_item() add_item() end)").ok);
    ASSERT_TRUE(test::WaitUntil([&] { return Stack().count() == 1; }));
    EXPECT_EQ(Stack().text(0), "left open");
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), 2);
    Edit();
    EXPECT_EQ(Stack().count(), 2) << "the group is closed";

    // Outside a run the cancel takes the group's changes back.
    EXPECT_TRUE(RunAsPlugin("", "defer(function() begin('undone') add_item() cancel() end)").ok);
    ASSERT_TRUE(test::WaitUntil([&] { return Stack().canRedo(); }));
    EXPECT_EQ(Stack().count(), 3);
    EXPECT_EQ(Stack().redoText(), "undone");
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), 3) << "the group's item is gone again";
}

// A plug-in's callback that came while an outside program's script waited in a form ran inside that script: its lines
// went to the program's result, it had only the program's permission, and the program's limit or cancel stopped it.
TEST_F(ScriptCallbacks, ACallbackWaitsUntilAnOutsideProgramsWaitingRunHasEnded)
{
    Edit();
    Subscribe("", "selection.changed", "print('seen ' .. tostring(may_write())) add_item()");
    const qsizetype itemsBefore = ActiveCanvas().GetCanvasItems(false).size();
    QStringList loggedMeanwhile{"unanswered"};
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog&) {
        ActiveCanvas().SelectAllItems();
        loggedMeanwhile = LogMessages();
    });
    ScriptRunOptions remote;
    remote.caller = tessary::scripting::ScriptCaller::McpClient;
    remote.allowSceneWrite = false;
    remote.showConsoleOnError = false;
    const ScriptRunOutcome outcome = Run("return ask()", remote);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.error);
    EXPECT_EQ(outcome.value.toString(), "x");
    EXPECT_TRUE(outcome.logs.isEmpty()) << "nothing of the plug-in reaches the program";
    EXPECT_EQ(loggedMeanwhile, QStringList());

    ASSERT_TRUE(test::WaitUntil([&] { return LogMessages().contains("seen true"); }))
        << qPrintable(LogMessages().join('|'));
    EXPECT_EQ(CallbackErrors(), QStringList());
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), itemsBefore + 1) << "with its own permission";
}

TEST_F(ScriptCallbacks, AFunctionCalledFromAnotherThreadRunsOnTheGuiThread)
{
    hx::scripting::ScriptEngine* engine = service.Engine();
    int reference = -1;
    engine->Execute("return function(text) print('got ' .. text) end", {}, &reference);
    ASSERT_GT(reference, 0);

    QThread* loggedOn = nullptr;
    QObject::connect(&service, &ScriptingService::scriptLog, &service, [&] { loggedOn = QThread::currentThread(); });
    std::thread worker([&] { service.InvokeLuaFunction(reference, {QString("far")}, {}); });
    worker.join();
    EXPECT_TRUE(LogMessages().isEmpty()) << "not on the worker";
    ASSERT_TRUE(test::WaitUntil([&] { return LogMessages().contains("got far"); }));
    EXPECT_EQ(loggedOn, QThread::currentThread());
}

} // namespace
