#include "app/automation/AutomationServer.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/factories/ItemFactory.h"
#include "bench/probes/PeakResident.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/app/automation/AutomationClient.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>

namespace test {
namespace {

using tessary::scripting::AutomationServer;

class AutomationServerTest : public BoardWindowFixture
{
protected:
    AutomationServerTest()
    {
        ItemFactory::Get()->RegisterItemType<BaseRectItem>();
        service.Initialize();
        service.EnsureScriptsDirectory();
        window.NewBoard();
    }
    ~AutomationServerTest() override
    {
        server.Stop();
        service.Deinitialize();
    }

    static QJsonObject Run(const QString& source, const QJsonObject& extra = {})
    {
        QJsonObject params = extra;
        params["source"] = source;
        return params;
    }
    static QJsonObject Request(int id, const QString& method, const QJsonObject& params = {})
    {
        return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
    }
    /// A script run by `name`, answered.
    QJsonValue RunFor(AutomationClients& clients, const QString& name, int id, const QJsonObject& params)
    {
        clients.Send(name, Request(id, "script.run", params));
        return clients.Reply(name, id);
    }

    tessary::scripting::ScriptingService service{nullptr, &window};
    AutomationServer server{&service};
};

TEST_F(AutomationServerTest, TellsItsPortAndTokenToItsOwnerAloneWhileItRuns)
{
    ASSERT_TRUE(server.Start(0, false));
    ASSERT_NE(server.Port(), 0);
    const QString path = server.DiscoveryPath();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(path.endsWith("/automation/server.json")) << qPrintable(path);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & (others | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\n    \"port\": ")) << text.constData();
    const QJsonObject discovery = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(discovery["port"], server.Port());
    EXPECT_EQ(discovery["token"].toString().size(), 72);
    EXPECT_EQ(discovery["token"], server.Token());
    EXPECT_EQ(discovery["pid"], QCoreApplication::applicationPid());
    EXPECT_EQ(discovery["protocolVersion"], 1);
    EXPECT_EQ(discovery["apiVersion"], 1);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(discovery["startedAt"].toString())
                    .hasMatch())
        << qPrintable(discovery["startedAt"].toString());

    AutomationClients clients(path);
    ASSERT_TRUE(clients.Connect("query", "query"));
    ASSERT_TRUE(clients.Connect("header", "header"));
    clients.Send("header", Request(1, "api.info"));
    const QJsonObject info = clients.Reply("header", 1)["result"].toObject();
    EXPECT_EQ(info["name"], "Tessary");
    EXPECT_EQ(info["port"], server.Port());
    EXPECT_EQ(info["allowSceneEdits"], false);
    EXPECT_EQ(info["mcpVersion"], 1);
    EXPECT_EQ(info["activeBoard"], service.ActiveBoardId().toString(QUuid::WithoutBraces));
    const QJsonArray boards = info["boards"].toArray();
    ASSERT_EQ(boards.size(), service.Canvases().size());
    EXPECT_EQ(boards.last()["id"], info["activeBoard"]);
    EXPECT_EQ(boards.last()["readOnly"], false);

    // Without the token, with another, and from a browser page with it.
    const struct {
        const char* name;
        const char* auth;
        QJsonObject extra;
    } refusals[] = {
        {"none", "none", {}},
        {"wrong", "query", {{"token", "x" + server.Token()}}},
        {"page", "header", {{"origin", "http://example.org"}}},
    };
    for (const auto& [name, auth, extra] : refusals) {
        clients.Connect(name, auth, extra);
        const QJsonValue refusal = clients.Take(name, [](const QJsonObject& e) { return e["event"] == "message"; });
        EXPECT_EQ(
            refusal["data"].toObject(),
            QJsonDocument::fromJson(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32001,"message":"Unauthorized"}})")
                .object())
            << name;
        const QJsonValue closed = clients.Closed(name);
        EXPECT_EQ(closed["code"], 1008) << name;
        EXPECT_EQ(closed["reason"], "Unauthorized") << name;
    }

    const QString token = server.Token();
    server.Stop();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(clients.Closed("query")["code"], 1000);
    ASSERT_TRUE(server.Start(0, false));
    EXPECT_NE(server.Token(), token);
}

TEST_F(AutomationServerTest, AnswersEveryMessage)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));

    const QJsonObject parseError =
        QJsonDocument::fromJson(
            R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error","data":null}})")
            .object();
    for (const char* text : {"[1, 2]", "{not json"}) {
        clients.SendText("a", text);
        EXPECT_EQ(clients.Reply("a", QJsonValue()).toObject(), parseError) << text;
    }

    clients.Send("a", {{"jsonrpc", "2.0"}, {"method", "stubs.get"}});
    const QJsonObject anonymous = clients
                                      .Take("a",
                                            [](const QJsonObject& e) {
                                                return e["event"] == "message" && !e["data"].toObject().contains("id");
                                            })["data"]
                                      .toObject();
    EXPECT_TRUE(anonymous["result"].toObject().contains("source")) << QJsonDocument(anonymous).toJson().constData();

    clients.Send("a", Request(2, "Script.Run"));
    EXPECT_EQ(clients.Reply("a", 2)["error"].toObject(),
              QJsonObject({{"code", -32601}, {"message", "Method not found"}, {"data", QJsonValue()}}));
    clients.Send("a", Request(3, "script.cancel"));
    EXPECT_EQ(clients.Reply("a", 3)["result"], true);

    const QJsonValue ran = RunFor(clients, "a", 4, Run("print('one', 2)\nreturn {n = 3}", {{"path", "ignored.luau"}}));
    const QJsonObject result = ran["result"].toObject();
    EXPECT_EQ(result["ok"], true);
    EXPECT_EQ(result["value"], QJsonObject({{"n", 3}}));
    EXPECT_EQ(result["runId"].toString().size(), 36);
    EXPECT_EQ(result["logs"][0]["message"], "one\t2");
    EXPECT_EQ(result["logs"][0]["line"], 1);
    const QJsonObject log =
        clients.Take("a", [](const QJsonObject& e) { return e["data"]["method"] == "script.log"; })["data"]["params"]
            .toObject();
    EXPECT_EQ(log["runId"], result["runId"]);
    EXPECT_EQ(log["message"], "one\t2");
    EXPECT_EQ(log["level"], 0);
    EXPECT_TRUE(log.contains("chunk"));

    const QJsonValue failed = RunFor(clients, "a", 5, Run("local t = nil\nreturn t.x", {{"runId", "r-5"}}));
    EXPECT_EQ(failed["result"]["ok"], false);
    EXPECT_EQ(failed["result"]["runId"], "r-5");
    EXPECT_EQ(failed["result"]["error"]["line"], 2);
    EXPECT_EQ(failed["result"]["error"]["chunk"], "remote");
}

TEST_F(AutomationServerTest, SendsLogLinesWhileTheScriptRuns)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    clients.Send("a", Request(1, "script.run", Run("print('spinning')\nwhile true do end", {{"timeoutMs", 1500}})));
    const QJsonValue log = clients.Take("a", [](const QJsonObject& e) { return e["data"]["method"] == "script.log"; });
    const QJsonValue reply = clients.Take("a", [](const QJsonObject& e) { return e["data"]["id"] == 1; });
    EXPECT_EQ(log["data"]["params"]["message"], "spinning");
    EXPECT_TRUE(reply["data"]["result"]["error"]["message"].toString().endsWith("Script timed out"));
    // As the client heard them.
    EXPECT_GT(reply["at"].toDouble() - log["at"].toDouble(), 1.0);
}

// A run asked for with "timeoutMs" 0 had no limit at all: an endless loop held the window for good, and the cancel
// that another client sent was never read, since the run blocked the loop that would have read it.
TEST_F(AutomationServerTest, GivesEveryRunATimeLimit)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    // The time the run has left, read while it prints.
    qint64 left = -1;
    QObject::connect(&service, &tessary::scripting::ScriptingService::scriptLog, &service, [&] {
        const qint64 deadline = service.Engine()->SuspendTimeout();
        service.Engine()->ResumeTimeout(deadline);
        left = deadline == 0 ? 0 : deadline - QDateTime::currentMSecsSinceEpoch();
    });
    const int ceiling = tessary::scripting::ScriptingService::MaxTimeoutMs();
    const struct {
        QJsonValue asked;
        int limit;
    } cases[] = {{0, ceiling},
                 {1e9, ceiling},
                 {-5, service.DefaultTimeoutMs()},
                 {QJsonValue(QJsonValue::Undefined), service.DefaultTimeoutMs()},
                 {5000, 5000}};
    int id = 1;
    for (const auto& [asked, limit] : cases) {
        QJsonObject params = Run("print('x')");
        if (!asked.isUndefined())
            params["timeoutMs"] = asked;
        left = -1;
        EXPECT_EQ(RunFor(clients, "a", id++, params)["result"]["ok"], true);
        EXPECT_LE(left, limit) << asked.toDouble();
        EXPECT_GT(left, limit - 5000) << asked.toDouble();
    }

    // Tessary's own runs keep what they ask for.
    tessary::scripting::ScriptRunOptions console;
    console.timeoutMs = 0;
    left = -1;
    EXPECT_TRUE(service.RunSource("print('x')", console).ok);
    EXPECT_EQ(left, 0);
}

TEST_F(AutomationServerTest, RunsFilesOfTheScriptFoldersAlone)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const QString scripts = tessary::scripting::paths::ScriptsFolder();
    QFile::remove(scripts + "/inside.luau");
    ASSERT_TRUE(WriteFile(scripts + "/inside.luau", "return 'inside'").size() > 0);
    const QString outside = WriteFile(ScratchPath("outside.luau"), "return 'outside'");
    QDir().mkpath(scripts + "-sibling");
    const QString sibling = WriteFile(scripts + "-sibling/near.luau", "return 'sibling'");
    ASSERT_TRUE(QFile::link(outside, scripts + "/link.luau"));

    const QJsonValue inside = RunFor(clients, "a", 1, {{"path", scripts + "/inside.luau"}});
    EXPECT_EQ(inside["result"]["value"], "inside");
    EXPECT_EQ(inside["result"]["ok"], true);

    const QJsonObject refused{{"code", -32602}, {"message", "Invalid script or source path"}, {"data", QJsonValue()}};
    const QStringList paths{scripts + "/link.luau", sibling, outside, scripts + "/missing.luau", ""};
    int id = 2;
    for (const QString& path : paths)
        EXPECT_EQ(RunFor(clients, "a", id++, {{"path", path}})["error"].toObject(), refused) << qPrintable(path);
    EXPECT_EQ(RunFor(clients, "a", id++, Run("--" + QString(1'048'576, u'x')))["error"].toObject(), refused);
    EXPECT_EQ(RunFor(clients, "a", id++, Run("return 1 --" + QString(1'048'576 - 11, u'x')))["result"]["value"], 1);
}

// A script file of the scripts folder was read whole, whatever its size, before its length was checked: one of 200 MB
// took the program's memory up by 600 MB to be refused.
TEST_F(AutomationServerTest, ReadsNoScriptFileLargerThanAScriptMayBe)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const QString huge = tessary::scripting::paths::ScriptsFolder() + "/huge.luau";
    constexpr qint64 kHugeBytes = 128 << 20;
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kHugeBytes));
    }
    const auto removeHuge = qScopeGuard([&] { QFile::remove(huge); });

    const double before = bench::PeakResidentBytes();
    const QJsonObject refused{{"code", -32602}, {"message", "Invalid script or source path"}, {"data", QJsonValue()}};
    EXPECT_EQ(RunFor(clients, "a", 1, {{"path", huge}})["error"].toObject(), refused);
    EXPECT_LT(bench::PeakResidentBytes() - before, double(hx::scripting::kMaxScriptFileBytes) * 4);
}

// A script in ".../X" was refused when ".../x" was a search path too: the two were taken for one folder.
TEST_F(AutomationServerTest, RunsFilesOfSearchPathsWhoseNamesDifferInCaseAlone)
{
    const QString lower = ScratchPath("case/x");
    const QString upper = ScratchPath("case/X");
    QDir().mkpath(lower);
    if (QFileInfo::exists(upper))
        GTEST_SKIP() << "file names ignore case here";
    QDir().mkpath(upper);
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::SEARCH_PATHS, QStringList{lower, upper});
    const QString script = WriteFile(upper + "/upper.luau", "return 'upper'");
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const QJsonValue ran = RunFor(clients, "a", 1, {{"path", script}});
    EXPECT_EQ(ran["result"]["value"], "upper") << qPrintable(QJsonDocument(ran.toObject()).toJson());
}

TEST_F(AutomationServerTest, EditsOnlyWhenAllowedAndTakesSnapshotsWithoutAnUndoStep)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const auto item = QSharedPointer<BaseRectItem>::create();
    ActiveCanvas().AddItem(item);
    const QString write =
        QString("tessary.items.get('%1').label = 'named'").arg(item->GetUID().toString(QUuid::WithoutBraces));
    QUndoStack& stack = *ActiveCanvas().GetUndoStack();

    const QJsonValue refused = RunFor(clients, "a", 1, Run(write));
    EXPECT_EQ(refused["result"]["ok"], false);
    EXPECT_TRUE(refused["result"]["error"]["message"].toString().endsWith("Script is not allowed to modify the board"));
    server.SetAllowSceneEdits(true);
    const QJsonValue ran = RunFor(clients, "a", 2, Run(write));
    EXPECT_EQ(ran["result"]["ok"], true);
    EXPECT_EQ(item->GetLabel(), "named");
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), "Script: remote");

    // With edits allowed, a snapshot used to open an empty undo step: the redo history went and the board turned
    // modified.
    stack.undo();
    stack.setClean();
    clients.Send("a", Request(3, "scene.snapshot"));
    const QJsonObject snapshot = clients.Reply("a", 3)["result"].toObject();
    EXPECT_EQ(snapshot["ok"], true);
    EXPECT_EQ(snapshot["value"]["items"].toArray().size(), 1);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(stack.canRedo());
    EXPECT_TRUE(stack.isClean());
}

// A board of 500 pictures and 500 texts used to be answered "ok" with the value "<truncated>": the snapshot passed the
// engine's limit on entries, and the client could not tell the cut value from a whole one.
TEST_F(AutomationServerTest, SendsWholeValuesOrSaysWhichLimitTheyPass)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    for (int i = 0; i < 5000; ++i)
        ActiveCanvas().AddItem(QSharedPointer<BaseRectItem>::create());

    clients.Send("a", Request(1, "scene.snapshot"));
    const QJsonObject snapshot = clients.Reply("a", 1)["result"].toObject();
    EXPECT_EQ(snapshot["ok"], true) << qPrintable(snapshot["error"]["message"].toString());
    EXPECT_EQ(snapshot["value"]["items"].toArray().size(), 5000);

    const struct {
        QString source;
        QString error;
    } cases[] = {
        {"local t = {} for i = 1, 1000001 do t[i] = i end return t",
         "The script ran, but its result has more than 1000000 table entries: return less, such as a page of items"},
        {"local t = {} local c = t for i = 1, 40 do c.x = {} c = c.x end return 1, t",
         "The script ran, but its result is nested more than 32 tables deep"},
        // Said "[string \"remote\"]:1: Script memory limit exceeded", naming neither the limit nor a way out.
        {"local t = {} for i = 1, 62000 do t[i] = string.rep('x', 1200) .. i end return t",
         "The script passed the memory limit of 64 MiB that a run may hold: keep and return less at a time, such as a "
         "page of items"},
    };
    int id = 2;
    for (const auto& [source, error] : cases) {
        const QJsonObject cut = RunFor(clients, "a", id++, Run(source))["result"].toObject();
        EXPECT_EQ(cut["ok"], false) << qPrintable(source);
        EXPECT_EQ(cut["value"], QJsonValue()) << qPrintable(source);
        EXPECT_EQ(cut["error"]["message"], error) << qPrintable(source);
    }
    // The script's own text is no cut.
    EXPECT_EQ(RunFor(clients, "a", id++, Run("return '<truncated>'"))["result"]["ok"], true);
}

// An empty board's snapshot gave "items": {} and an item without tags "tags": {}, where a client reads a list.
TEST_F(AutomationServerTest, SendsEmptyListsAsArrays)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    clients.Send("a", Request(1, "scene.snapshot"));
    const QJsonValue empty = clients.Reply("a", 1)["result"]["value"]["items"];
    EXPECT_TRUE(empty.isArray() && empty.toArray().isEmpty())
        << qPrintable(QJsonDocument(QJsonObject{{"items", empty}}).toJson());

    ActiveCanvas().AddItem(QSharedPointer<BaseRectItem>::create());
    clients.Send("a", Request(2, "scene.snapshot"));
    const QJsonValue tags = clients.Reply("a", 2)["result"]["value"]["items"][0]["tags"];
    EXPECT_TRUE(tags.isArray() && tags.toArray().isEmpty())
        << qPrintable(QJsonDocument(QJsonObject{{"tags", tags}}).toJson());

    // Lists the API hands out stay lists however they travel; a script's own empty table says nothing of its kind.
    const QJsonValue ran = RunFor(clients, "a", 3,
                                  Run("local found = tessary.items.find({ tag = 'none' }) "
                                      "return found, tessary.selection.uids(), {}"))["result"]["value"];
    EXPECT_EQ(ran, QJsonArray({QJsonArray(), QJsonArray(), QJsonObject()}))
        << qPrintable(QJsonDocument(ran.toArray()).toJson());
}

// A run that came while another waited once ran inside it, in its undo step and under its deadline.
TEST_F(AutomationServerTest, RunsOneScriptAtATimeAndAnswersACancelAtOnce)
{
    ASSERT_TRUE(server.Start(0, true));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("waits"));
    ASSERT_TRUE(clients.Connect("next"));

    bool cancelled = false;
    bool nextRanMeanwhile = true;
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        clients.Send("next", Request(1, "script.run", Run("return 'next'")));
        clients.Send("next", Request(2, "script.cancel"));
        cancelled = clients.Reply("next", 2)["result"] == true;
        nextRanMeanwhile = clients.Has("next", [](const QJsonObject& e) { return e["data"]["id"] == 1; });
        box.reject();
    });
    clients.Send("waits", Request(1, "script.run", Run("tessary.input.form({fields = {{key = 'a'}}})\nreturn 'done'")));

    const QJsonObject waited = clients.Reply("waits", 1)["result"].toObject();
    // Whatever the script wrote, the form says first who asks.
    EXPECT_EQ(boxes.Last().text, "Asked by an automation client:\na");
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(nextRanMeanwhile);
    // The cancel came while the form was up: the waiting script stopped at its next check.
    EXPECT_EQ(waited["ok"], false);
    EXPECT_TRUE(waited["error"]["message"].toString().endsWith("Script interrupted"));
    EXPECT_EQ(clients.Reply("next", 1)["result"]["value"], "next");
}

// A client that went, or a server that stopped, while a script waited once left the handler with a connection that
// was no more.
TEST_F(AutomationServerTest, OutlivesAConnectionThatGoesWhileItsScriptWaits)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("leaves"));
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        clients.Close("leaves");
        clients.Closed("leaves");
        FlushEvents();
        box.reject();
    });
    const QString form = "print('before')\ntessary.input.form({fields = {{key = 'a'}}})\nprint('after')";
    clients.Send("leaves", Request(1, "script.run", Run(form)));
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 1; }));
    FlushEvents();

    ASSERT_TRUE(clients.Connect("stays"));
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        server.Stop();
        FlushEvents();
        box.reject();
    });
    clients.Send("stays", Request(1, "script.run", Run(form)));
    EXPECT_EQ(clients.Closed("stays")["code"], 1000);
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 2; }));
    FlushEvents();
    EXPECT_FALSE(server.IsRunning());
}

// A form stayed up after its run was cancelled, asking the user for values that went nowhere, until someone closed it.
TEST_F(AutomationServerTest, ClosesTheFormOfARunThatIsCancelled)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("asks"));
    ASSERT_TRUE(clients.Connect("cancels"));

    bool closedByItself = false;
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        clients.Send("cancels", Request(1, "script.cancel"));
        EXPECT_EQ(clients.Reply("cancels", 1)["result"], true);
        closedByItself = WaitUntil([&] { return !box.isVisible(); });
        if (!closedByItself)
            box.reject();
    });
    clients.Send("asks", Request(1, "script.run", Run("tessary.input.form({fields = {{key = 'pw'}}})\nreturn 'done'")));

    const QJsonObject result = clients.Reply("asks", 1)["result"].toObject();
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(result["ok"], false);
    EXPECT_TRUE(result["error"]["message"].toString().endsWith("Script interrupted"))
        << qPrintable(result["error"]["message"].toString());

    // The next run's form waits for its answer as ever.
    boxes.Answer("OK");
    EXPECT_EQ(RunFor(clients, "asks", 2,
                     Run("return tessary.input.form({fields = {{key = 'a'}}}):await() ~= nil"))["result"]["value"],
              true);
}

// The server read its sockets on the thread that runs the scripts: a cancel that another connection sent while a run
// spun was read only once the run had ended by its time limit, and then stopped nothing.
TEST_F(AutomationServerTest, StopsTheRunThatACancelNamesWhileItHoldsTheWindow)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("runs"));
    ASSERT_TRUE(clients.Connect("cancels"));
    // Sent from within the run, which holds this thread until it ends.
    QObject::connect(
        &service, &tessary::scripting::ScriptingService::scriptLog, &service,
        [&] {
            clients.Send("cancels", Request(1, "script.cancel", {{"runId", "another"}}));
            clients.Send("cancels", Request(2, "script.cancel", {{"runId", "spins"}}));
        },
        Qt::SingleShotConnection);
    clients.Send("runs",
                 Request(1, "script.run",
                         Run("print('spinning')\nwhile true do end", {{"runId", "spins"}, {"timeoutMs", 60000}})));

    const QJsonValue result = clients.Take("runs", [](const QJsonObject& e) { return e["data"]["id"] == 1; });
    const QJsonValue cancel = clients.Take("cancels", [](const QJsonObject& e) { return e["data"]["id"] == 2; });
    EXPECT_TRUE(result["data"]["result"]["error"]["message"].toString().endsWith("Script interrupted"))
        << qPrintable(result["data"]["result"]["error"]["message"].toString());
    // Long before its limit.
    EXPECT_LT(result["data"]["result"]["durationMs"].toDouble(), 30000);
    EXPECT_EQ(cancel["data"]["result"], true);
    EXPECT_EQ(clients.Reply("cancels", 1)["result"], true);
    EXPECT_EQ(RunFor(clients, "runs", 2, Run("return 'next'"))["result"]["value"], "next");
}

// A cancel that named a run waiting behind another script was answered true, and then the run went ahead.
TEST_F(AutomationServerTest, StopsARunThatACancelNamesWhileItWaitsItsTurn)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("asks"));
    ASSERT_TRUE(clients.Connect("waits"));
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        clients.Send("waits", Request(1, "script.run", Run("return 'ran'", {{"runId", "later"}})));
        clients.Send("waits", Request(2, "script.cancel", {{"runId", "later"}}));
        EXPECT_EQ(clients.Reply("waits", 2)["result"], true);
        box.reject();
    });
    clients.Send("asks", Request(1, "script.run", Run("tessary.input.form({fields = {{key = 'a'}}})\nreturn 'asked'")));
    EXPECT_EQ(clients.Reply("asks", 1)["result"]["value"], "asked");

    const QJsonObject cancelled = clients.Reply("waits", 1)["result"].toObject();
    EXPECT_EQ(cancelled["ok"], false);
    EXPECT_TRUE(cancelled["error"]["message"].toString().endsWith("Script interrupted"))
        << qPrintable(cancelled["error"]["message"].toString());
    // The cancel was for that run alone.
    EXPECT_EQ(RunFor(clients, "waits", 3, Run("return 'next'", {{"runId", "later"}}))["result"]["value"], "next");
}

// A client's cancel interrupted whatever script ran, the user's own in the console among them.
TEST_F(AutomationServerTest, LeavesTheUsersOwnRunAloneOnACancel)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("cancels"));
    bool answered = false;
    QObject::connect(
        &service, &tessary::scripting::ScriptingService::scriptLog, &service,
        [&] {
            clients.Send("cancels", Request(1, "script.cancel"));
            answered = clients.Reply("cancels", 1)["result"] == true;
        },
        Qt::SingleShotConnection);
    tessary::scripting::ScriptRunOptions console;
    console.timeoutMs = 1500;
    console.showConsoleOnError = false;
    const tessary::scripting::ScriptRunOutcome outcome = service.RunSource("print('mine')\nwhile true do end", console);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(outcome.error.endsWith("Script timed out")) << qPrintable(outcome.error);
}

// A console run that the user started while a client's script waited in a form ran inside that script: its lines went
// to the client's result and never reached the console.
TEST_F(AutomationServerTest, RefusesTheUsersRunWhileAClientsRunWaits)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    tessary::scripting::ScriptRunOptions console;
    console.showConsoleOnError = false;
    tessary::scripting::ScriptRunOutcome meanwhile;
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        meanwhile = service.RunSource("print('mine')", console);
        box.reject();
    });
    const QJsonObject result =
        RunFor(clients, "a", 1, Run("tessary.input.form({fields = {{key = 'a'}}})\nreturn 'done'"))["result"]
            .toObject();
    EXPECT_EQ(result["value"], "done");
    EXPECT_EQ(QJsonValue(result["logs"]), QJsonValue(QJsonArray()));
    EXPECT_FALSE(meanwhile.ok);
    EXPECT_EQ(meanwhile.error,
              "A script that an outside program asked for is still running: run this once it has ended");
    // A plug-in action that the client's script triggers is part of its run, and runs as ever; so does the user's
    // once the client's has ended.
    EXPECT_TRUE(service.RunSource("print('mine')", console).ok);
}

// An action that a client's script triggered could ask a question, whose dialog held the run, the window and every
// request behind it until a person answered; and a form lifted the run's limit. An action's question is not asked at
// all now; a form is, within the run's limit.
TEST_F(AutomationServerTest, ARunsLimitHoldsThroughTheDialogsItBringsUp)
{
    ASSERT_TRUE(server.Start(0, true));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const auto item = QSharedPointer<BaseRectItem>::create();
    ActiveCanvas().AddItem(item);
    const QString uid = item->GetUID().toString(QUuid::WithoutBraces);
    ASSERT_EQ(
        RunFor(clients, "a", 1, Run(QString("tessary.items.get('%1').label = 'unsaved'").arg(uid)))["result"]["ok"],
        true);

    const qsizetype shown = boxes.Shown().size();
    const QJsonObject asked =
        RunFor(clients, "a", 2, Run("tessary.actions.run('action_toggle_read_only')\nreturn 'went on'"))["result"]
            .toObject();
    EXPECT_TRUE(asked["error"]["message"].toString().endsWith(
        "Action action_toggle_read_only asks the user (\"Read-only mode\"), which a script cannot answer"))
        << qPrintable(asked["error"]["message"].toString());
    EXPECT_EQ(boxes.Shown().size(), shown);

    const struct {
        const char* source;
        const char* title;
    } cases[] = {
        {"tessary.input.form({fields = {{key = 'a'}}})", "Input"},
    };
    int id = 3;
    for (const auto& [source, title] : cases) {
        bool closedByItself = false;
        boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
            // Nobody answers: the user may be away.
            closedByItself = WaitUntil([&] { return !box.isVisible(); });
            if (!closedByItself)
                box.reject();
        });
        const QJsonObject result =
            RunFor(clients, "a", id++, Run(QString(source) + "\nreturn 'went on'", {{"timeoutMs", 2000}}))["result"]
                .toObject();
        EXPECT_TRUE(closedByItself) << source;
        EXPECT_EQ(boxes.Last().title, title);
        EXPECT_TRUE(result["error"]["message"].toString().endsWith("Script timed out"))
            << qPrintable(result["error"]["message"].toString());
    }
    // The question closed as Cancel: the board keeps its changes and stays editable.
    EXPECT_FALSE(window.IsReadOnlyMode());
    EXPECT_EQ(item->GetLabel(), "unsaved");
    EXPECT_EQ(RunFor(clients, "a", id, Run("return 'next'"))["result"]["value"], "next");
}

// A "runId" that was no string silently dropped every log line of the run; a "timeoutMs" of 1.5 or "100" silently
// became the default of ten seconds.
TEST_F(AutomationServerTest, RefusesARunIdOrTimeLimitItCannotTake)
{
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    ASSERT_TRUE(clients.Connect("a"));
    const struct {
        QJsonObject params;
        const char* error;
    } cases[] = {
        {{{"runId", 7}}, "runId must be a string"},
        {{{"runId", QJsonObject()}}, "runId must be a string"},
        {{{"timeoutMs", 1.5}}, "timeoutMs must be a whole number of milliseconds"},
        {{{"timeoutMs", "100"}}, "timeoutMs must be a whole number of milliseconds"},
        {{{"timeoutMs", true}}, "timeoutMs must be a whole number of milliseconds"},
    };
    int id = 1;
    for (const auto& [params, error] : cases) {
        QJsonObject run = params;
        run["source"] = "print('ran')";
        const QJsonValue reply = RunFor(clients, "a", id++, run);
        EXPECT_EQ(reply["error"]["code"], -32602) << error;
        EXPECT_EQ(reply["error"]["message"], error);
    }
    clients.Send("a", Request(id, "script.cancel", {{"runId", 7}}));
    EXPECT_EQ(clients.Reply("a", id++)["error"]["code"], -32602);
    EXPECT_FALSE(clients.Has("a", [](const QJsonObject& e) { return e["data"]["method"] == "script.log"; }));

    // Whole numbers, written as a JSON writer may write them, and null, are taken.
    for (const QJsonValue& timeout : {QJsonValue(1500.0), QJsonValue(QJsonValue::Null)}) {
        const QJsonValue reply =
            RunFor(clients, "a", id++, Run("return 1", {{"runId", "named"}, {"timeoutMs", timeout}}));
        EXPECT_EQ(reply["result"]["ok"], true);
        EXPECT_EQ(reply["result"]["runId"], "named");
    }
}

} // namespace
} // namespace test
