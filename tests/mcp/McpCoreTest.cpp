/*
 * Drives McpCore with JSON-RPC messages and checks what it sends back. Simple requests are
 * answered within HandleRequest, while tool calls go through a queue that runs one at a time and
 * goes on to the next from the event loop. The recording backend stands in for the program: its
 * `answer` function decides what a script returns and may run a nested event loop, which lets a
 * test send requests, cancel or retire the core in the middle of a run. The protocol version is
 * state of the core, so the order of requests within a test matters.
 */
#include "mcp/McpCore.h"
#include "mcp/Guide.h"
#include "mcp/ToolContent.h"

#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

using namespace tessary::mcp;
using test::Json;

/// A core over a recording backend, and what it answered.
struct CoreRig {
    // The core points to the backend, which is therefore declared first and outlives it.
    test::RecordingBackend backend;
    // Held by pointer so that a test can give the core away and let it end its own life.
    std::unique_ptr<McpCore> core = std::make_unique<McpCore>(&backend, nullptr);
    QList<QJsonObject> replies;

    ReplyFunction Collect()
    {
        // The function keeps the address of the rig, so replies that come on later turns of the
        // event loop land in the same list.
        return [this](const QJsonObject& reply) { replies << reply; };
    }
    /// The one answer to a request that is answered at once.
    QJsonObject Ask(const QJsonObject& request)
    {
        const qsizetype before = replies.size();
        core->HandleRequest(request, Collect());
        EXPECT_EQ(replies.size(), before + 1) << qPrintable(QJsonDocument(request).toJson());
        // Without a reply this gives an empty object, so the test goes on after the failed check
        // above instead of reading past the list.
        return replies.value(before);
    }
    QJsonObject Ask(const char* method, const QJsonObject& params = {}, const QJsonValue& id = 1)
    {
        return Ask(QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
    }
    QJsonObject Result(const char* method, const QJsonObject& params = {})
    {
        // An error reply has no "result", which reads as an empty object here; Error does the same
        // the other way round.
        return Ask(method, params)["result"].toObject();
    }
    QJsonObject Error(const char* method, const QJsonObject& params = {})
    {
        return Ask(method, params)["error"].toObject();
    }
};

QJsonObject ErrorObject(int code, const QString& message)
{
    return {{"code", code}, {"message", message}};
}

QJsonObject ToolCall(const QJsonValue& id, const QString& name, const QJsonObject& arguments)
{
    return {{"jsonrpc", "2.0"},
            {"id", id},
            {"method", "tools/call"},
            {"params", QJsonObject{{"name", name}, {"arguments", arguments}}}};
}

QJsonObject RunScriptCall(const QJsonValue& id, const QString& source)
{
    return ToolCall(id, "run_script", {{"source", source}});
}

TEST(McpCore, RefusesBrokenEnvelopesWithTheirId)
{
    CoreRig rig;
    // The envelope is checked before the method: "ping" without "jsonrpc" is an invalid request,
    // although the method exists. The version has to be the text "2.0", not the number. Method
    // names match with their case, so "Ping" is unknown. A tool name that is not a text counts as
    // absent.
    const struct {
        const char* request;
        QJsonObject error;
    } cases[] = {
        {R"({"jsonrpc": "2.0", "id": 1, "method": ""})", ErrorObject(-32600, "Invalid Request")},
        {R"({"id": 1, "method": "ping"})", ErrorObject(-32600, "Invalid Request")},
        {R"({"jsonrpc": "1.0", "id": 1, "method": "ping"})", ErrorObject(-32600, "Invalid Request")},
        {R"({"jsonrpc": 2.0, "id": 1, "method": "ping"})", ErrorObject(-32600, "Invalid Request")},
        {R"({"jsonrpc": "2.0", "id": 1, "method": 5})", ErrorObject(-32600, "Invalid Request")},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "foo/bar"})", ErrorObject(-32601, "Method not found: foo/bar")},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "Ping"})", ErrorObject(-32601, "Method not found: Ping")},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "tools/call", "params": {}})",
         ErrorObject(-32602, "Missing tool name")},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "tools/call", "params": {"name": 7}})",
         ErrorObject(-32602, "Missing tool name")},
    };
    for (const auto& [request, error] : cases) {
        EXPECT_EQ(rig.Ask(Json(request)), (QJsonObject{{"jsonrpc", "2.0"}, {"id", 1}, {"error", error}})) << request;
    }
    // An id of null still makes a request, not a notification, and is answered with that null.
    EXPECT_EQ(rig.Ask("ping", {}, QJsonValue::Null), Json(R"({"jsonrpc": "2.0", "id": null, "result": {}})"));
    // No refused message got as far as running a script.
    EXPECT_TRUE(rig.backend.runs.isEmpty());
}

TEST(McpCore, NegotiatesTheVersionAndDecoratesModernResults)
{
    CoreRig rig;
    // Served before any initialize, under the version in force at the start.
    EXPECT_EQ(rig.Result("tools/list").keys(), QStringList{"tools"});

    // A supported version is taken as asked and echoed. Results under the older versions stay
    // plain, without `resultType` or `_meta`.
    QJsonObject result = rig.Result("initialize", {{"protocolVersion", "2025-06-18"}});
    EXPECT_EQ(result["protocolVersion"], "2025-06-18");
    EXPECT_EQ(result["instructions"], SystemPrompt());
    EXPECT_EQ(result["serverInfo"], Json(R"({"name": "tessary", "title": "Tessary", "version": "1.3.0"})"));
    EXPECT_EQ(result["capabilities"], Json(R"({"prompts": {"listChanged": false}, "tools": {"listChanged": false},
                                               "resources": {"listChanged": false, "subscribe": false}})"));
    EXPECT_FALSE(result.contains("resultType"));

    // An unknown version and an absent one both lead to the newest. Going back to an old version
    // first makes the second round prove the change again; otherwise the first round would have
    // left the core at the newest already.
    for (const QJsonObject& params : {Json(R"({"protocolVersion": "1999-01-01"})"), QJsonObject()}) {
        rig.Result("initialize", {{"protocolVersion", "2024-11-05"}});
        result = rig.Result("initialize", params);
        EXPECT_EQ(result["protocolVersion"], "2026-07-28");
        EXPECT_EQ(result["resultType"], "complete");
        EXPECT_FALSE(result.contains("ttlMs"));
    }
    const QJsonObject serverInfo{{"io.modelcontextprotocol/serverInfo", ServerInfo()}};
    // Under the newest version even an empty result is marked complete and names the server in
    // `_meta`.
    EXPECT_EQ(rig.Result("ping"), (QJsonObject{{"resultType", "complete"}, {"_meta", serverInfo}}));
    // Lists also carry cache fields; initialize and tool results do not.
    result = rig.Result("tools/list");
    EXPECT_EQ(result["ttlMs"], 0);
    EXPECT_EQ(result["cacheScope"], "private");
    EXPECT_EQ(result["_meta"], serverInfo);

    // A hint in any request's _meta counts when it names a supported version.
    const QJsonObject hint = Json(R"({"_meta": {"io.modelcontextprotocol/protocolVersion": "2025-03-26"}})");
    // The hint changes the version of the core, not just of this reply: the later tools/list, sent
    // without a hint, is still plain. The unsupported 2027-01-01 in between changes nothing.
    EXPECT_EQ(rig.Result("ping", hint), QJsonObject());
    rig.Result("ping", Json(R"({"_meta": {"io.modelcontextprotocol/protocolVersion": "2027-01-01"}})"));
    EXPECT_EQ(rig.Result("tools/list").keys(), QStringList{"tools"});

    // The versions are listed from newest to oldest. Asking for them does not switch to one, so
    // this result stays plain.
    result = rig.Result("server/discover");
    EXPECT_EQ(result["supportedVersions"], Json(R"({"v": ["2026-07-28", "2025-11-25", "2025-06-18", "2025-03-26",
                                                          "2024-11-05"]})")["v"]);
    EXPECT_FALSE(result.contains("resultType"));
    EXPECT_EQ(result["instructions"], SystemPrompt());

    // Sets the version without a request, which turns the extra fields on again for the tool call
    // that follows.
    rig.core->NoteProtocolVersion("2026-07-28");
    rig.backend.answer = [](const auto&) { return test::Returned(1); };
    rig.core->HandleRequest(RunScriptCall(9, "return 1"), rig.Collect());
    // With nothing else running, the call was run and answered inside HandleRequest, so its reply
    // is already the last.
    result = rig.replies.constLast()["result"].toObject();
    EXPECT_EQ(result["isError"], false);
    EXPECT_EQ(result["resultType"], "complete");
    EXPECT_TRUE(result.contains("content") && !result.contains("ttlMs"));
}

TEST(McpCore, ServesTheGuideAndTheApiAsResources)
{
    CoreRig rig;
    const QJsonArray resources = rig.Result("resources/list")["resources"].toArray();
    // Seven help topics and the API. The API is listed even while the backend has no definitions
    // to serve, and reading it is then refused.
    ASSERT_EQ(resources.size(), 8);
    EXPECT_EQ(resources[0], Json(R"({"uri": "tessary://help/overview", "name": "Tessary overview guide",
                                     "description": "Model-facing Tessary overview documentation.",
                                     "mimeType": "text/markdown"})"));
    EXPECT_EQ(resources[6]["uri"], "tessary://help/api");
    EXPECT_EQ(resources[7], Json(R"({"uri": "tessary://api", "name": "Tessary Luau API",
                                     "description": "Live Luau type definitions from Tessary.",
                                     "mimeType": "text/plain"})"));
    EXPECT_EQ(rig.Result("resources/templates/list"), Json(R"({"resourceTemplates": []})"));

    // The topic is found without regard to case, but the reply repeats the uri as the client wrote
    // it.
    EXPECT_EQ(
        QJsonValue(rig.Result("resources/read", {{"uri", "tessary://help/Overview"}})["contents"]),
        (QJsonArray{QJsonObject{
            {"uri", "tessary://help/Overview"}, {"mimeType", "text/markdown"}, {"text", HelpTopic("overview")}}}));
    // Two kinds of refusal: a uri of a known form with nothing behind it is "not available", any
    // other is "Unknown". Scheme and path match with their case; only the topic name at the end
    // does not.
    const struct {
        const char* uri;
        const char* message;
    } refusals[] = {
        {"tessary://help/", "Resource is not available: tessary://help/"},
        {"tessary://help/colours", "Resource is not available: tessary://help/colours"},
        {"tessary://api", "Resource is not available: tessary://api"},
        {"TESSARY://api", "Unknown resource: TESSARY://api"},
        {"tessary://Help/overview", "Unknown resource: tessary://Help/overview"},
        {"", "Unknown resource: "},
    };
    for (const auto& [uri, message] : refusals)
        EXPECT_EQ(rig.Error("resources/read", {{"uri", uri}}), ErrorObject(-32602, message)) << uri;

    // The definitions are fetched when the resource is read, so the uri refused above works on the
    // same core once the backend has some.
    rig.backend.stubs = QStringLiteral("declare tessary: {}");
    EXPECT_EQ(rig.Result("resources/read", {{"uri", "tessary://api"}})["contents"][0]["text"],
              "-- Live Luau API reference from Tessary.\n\ndeclare tessary: {}");
}

TEST(McpCore, ServesThreePrompts)
{
    CoreRig rig;
    const QJsonArray prompts = rig.Result("prompts/list")["prompts"].toArray();
    ASSERT_EQ(prompts.size(), 3);
    EXPECT_EQ(prompts[0], Json(R"({"name": "caption_selected_images", "title": "Caption selected images",
                                   "description": "Caption the images currently selected on the board."})"));
    EXPECT_EQ(prompts[2]["name"], "group_images_by_content");

    // The `arguments` here are a number instead of an object, and the prompt is served all the
    // same.
    const QJsonObject prompt = rig.Result("prompts/get", {{"name", "tag_selected_images"}, {"arguments", 3}});
    EXPECT_EQ(prompt["description"], "Tag the selected images.");
    const QJsonArray messages = prompt["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["role"], "user");
    EXPECT_EQ(messages[0]["content"]["type"], "text");
    EXPECT_TRUE(messages[0]["content"]["text"].toString().endsWith(
        R"(then write them with update_items or analyze_images(mode="tags", apply=true).)"));

    // Prompt names match with their case, and an empty name is refused like an unknown one.
    for (const char* name : {"", "Tag_selected_images"}) {
        EXPECT_EQ(rig.Error("prompts/get", {{"name", name}}),
                  ErrorObject(-32602, QStringLiteral("Unknown prompt: %1").arg(name)));
    }
}

// A client may use 1 and "1" as two different ids, so the key starts with a letter for the type.
// JSON numbers are doubles, which makes 7 and 7.0 the same id. Null and a missing id share one
// key, and any other type is keyed by its JSON text.
TEST(McpCore, KeysIdsByTheirJsonType)
{
    EXPECT_EQ(McpCore::IdKey("1"), "s:1");
    EXPECT_EQ(McpCore::IdKey(7), "n:7");
    EXPECT_EQ(McpCore::IdKey(7.0), "n:7");
    EXPECT_EQ(McpCore::IdKey(0.5), "n:0.5");
    EXPECT_EQ(McpCore::IdKey(QJsonValue()), "null");
    EXPECT_EQ(McpCore::IdKey(QJsonValue(QJsonValue::Undefined)), "null");
    EXPECT_EQ(McpCore::IdKey(true), R"(o:{"id":true})");
}

TEST(McpCore, RunsToolCallsOneAtATimeOnLaterTurns)
{
    CoreRig rig;
    bool insideReply = false;
    bool ranInsideReply = false;
    // The flag is up only while a reply is being delivered. A backend run that sees it up was
    // started from within the completion of the call before.
    const auto reply = [&](const QJsonObject& message) {
        insideReply = true;
        rig.replies << message;
        insideReply = false;
    };
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        ranInsideReply = ranInsideReply || insideReply;
        // Runs inside the first call. The second request has to stay queued even though the event
        // loop is turned here, so the backend still counts one run.
        if (run.source == "first") {
            // A call that comes while one runs waits for it.
            rig.core->HandleRequest(RunScriptCall(2, "second"), reply);
            test::FlushEvents();
            EXPECT_EQ(rig.backend.runs.size(), 1);
        }
        return test::Returned(QJsonValue());
    };
    // Nothing is running yet, so this call starts at once and its reply is there when
    // HandleRequest returns.
    rig.core->HandleRequest(RunScriptCall(1, "first"), reply);
    ASSERT_EQ(rig.replies.size(), 1);
    EXPECT_EQ(rig.replies.at(0)["id"], 1);
    // The next call starts on a later turn of the event loop, never within the first one's completion.
    EXPECT_EQ(rig.backend.runs.size(), 1);
    ASSERT_TRUE(test::WaitUntil([&] { return rig.replies.size() == 2; }));
    EXPECT_EQ(rig.backend.runs.at(1).source, "second");
    EXPECT_FALSE(ranInsideReply);
    EXPECT_EQ(rig.replies.at(1)["result"]["isError"], false);

    // Arguments that are no object reach the tool as an empty one.
    QJsonObject call = RunScriptCall(3, "");
    call["params"] = Json(R"({"name": "run_script", "arguments": [1, 2]})");
    rig.core->HandleRequest(call, rig.Collect());
    ASSERT_TRUE(test::WaitUntil([&] { return rig.replies.size() == 3; }));
    EXPECT_EQ(rig.replies.at(2)["result"]["content"][0]["text"], "source must not be empty.");
}

TEST(McpCore, CancelledCallsAnswerCancelledOnce)
{
    CoreRig rig;
    bool release = false;
    // The run with the source "wait" turns a nested event loop until `release` is set, which keeps
    // it running while the timer below sends more messages.
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        if (run.source == "wait")
            test::RunNestedLoopUntil([&] { return release; });
        return test::Returned(run.source);
    };
    const QJsonObject cancelled = Json(R"({"code": -32800, "message": "Request cancelled"})");

    // The first call waits inside its script; the others queue behind it.
    QTimer::singleShot(0, [&] {
        rig.core->HandleRequest(RunScriptCall("1", "queued by a string id"), rig.Collect());
        rig.core->HandleRequest(RunScriptCall(2, "queued and cancelled"), rig.Collect());
        rig.core->HandleNotification(Json(R"({"jsonrpc": "2.0", "method": "notifications/cancelled",
                                               "params": {"requestId": 2}})"));
        // The running call has the number 1, which leaves the string "1" alone.
        rig.core->HandleNotification(Json(R"({"method": "notifications/cancelled", "params": {"requestId": 1}})"));
        // Lets the first script return. Its value is dropped, because the call was cancelled while
        // it ran.
        release = true;
    });
    // Blocks in the script until the timer has done its work, then answers the first call.
    rig.core->HandleRequest(RunScriptCall(1, "wait"), rig.Collect());
    ASSERT_TRUE(test::WaitUntil([&] { return rig.replies.size() == 3; }));
    // The replies keep the order of the calls: 1, "1", 2. The cancelled call 2 is answered when
    // its turn comes, not at the moment of the notification.
    EXPECT_EQ(rig.replies.at(0)["id"], 1);
    // The notification for this call had no "jsonrpc" member and took effect all the same.
    EXPECT_EQ(rig.replies.at(0)["error"], cancelled);
    EXPECT_EQ(rig.replies.at(1)["id"], "1");
    EXPECT_TRUE(rig.replies.at(1)["result"]["content"][0]["text"].toString().contains("queued by a string id"));
    EXPECT_EQ(rig.replies.at(2)["id"], 2);
    EXPECT_EQ(rig.replies.at(2)["error"], cancelled);
    // Gives a second answer to a cancelled call the chance to arrive before the count is checked
    // again.
    test::FlushEvents();
    EXPECT_EQ(rig.replies.size(), 3);
    // The cancelled call's tool never ran.
    EXPECT_EQ(rig.backend.runs.size(), 2);
}

// The server stopping while a tool's script lets the event loop run used to delete the core under the tool.
TEST(McpCore, RetiredWhileAToolRunsLivesUntilTheRunReturns)
{
    CoreRig rig;
    // Retire makes the core delete itself later, so the rig must give up its ownership first, or
    // the core would be deleted twice.
    McpCore* core = rig.core.release();
    // Becomes null when the core is destroyed, which lets the test see its end without touching
    // freed memory.
    const QPointer<McpCore> alive(core);
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        // The boardId makes the tool run this activating script before the caller's source, so the
        // core is retired between the two runs of one tool call.
        if (run.chunkName == "mcp-activate") {
            test::RunNestedLoopUntil([&] { return true; });
            core->Retire();
            // A deletion due on the next turn of the loop would happen here, while the tool is
            // still on the stack. The check below shows that the core waits.
            test::FlushEvents();
            EXPECT_TRUE(alive);
            return test::Returned(true);
        }
        return test::Returned(1);
    };
    core->HandleRequest(ToolCall(1, "run_script", {{"source", "return 1"}, {"boardId", "b"}}), rig.Collect());
    // The retired core no longer runs scripts: the tool's second run was refused without the backend.
    ASSERT_EQ(rig.backend.runs.size(), 1);
    // The call is still answered, once, although the core was retired in the middle of it.
    ASSERT_EQ(rig.replies.size(), 1);
    EXPECT_TRUE(rig.replies.at(0)["result"]["content"][0]["text"].toString().startsWith("Luau error: Tessary is not "
                                                                                        "ready."));
    // With the tool finished, the event loop may delete the core, and the pointer turns null.
    ASSERT_TRUE(test::WaitUntil([&] { return !alive; }));
}

} // namespace
