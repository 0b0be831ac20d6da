/*
 * Runs the tool layer against a backend that records scripts instead of executing them, so the
 * tests check two things: the answer a client gets, and the scripts, names, limits and flags sent
 * to the engine. Each test builds its own ToolsRig, may set the backend's `answer`, `ready` or
 * `stubs`, and then goes through ToolsRig::Call, which turns the callback into a plain Answer.
 * What reached the engine is read from `backend.runs`, which grows over a whole test, so counts
 * and indexes there depend on the order of the calls before them. Many refusals are paired with a
 * check that `runs` stayed empty.
 */
#include "mcp/McpTools.h"
#include "mcp/Guide.h"
#include "mcp/LuaLiterals.h"

#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"

namespace {

using namespace tessary::mcp;
using test::Json;

// What one tool call handed to its callback. `calls` counts the callbacks, so that a tool which
// answers twice or not at all is noticed rather than leaving the last or a blank text.
struct Answer {
    QString text;
    bool isError = false;
    int calls = 0;
};

/// The tool layer over a recording backend.
struct ToolsRig {
    // Declared before `tools`, which keeps its address: members are built in this order and
    // destroyed in reverse, so the backend outlives the tool layer.
    test::RecordingBackend backend;
    McpTools tools{&backend, nullptr};

    // Makes one call and returns its answer. The callback writes to a local by reference and the
    // count is checked as soon as the tool layer returns, so this serves only tools that answer
    // before their Call returns; one that answers later would write to a dead stack frame.
    Answer Call(const QString& name, const QJsonObject& arguments = {})
    {
        Answer answer;
        ToolContext context;
        context.arguments = arguments;
        context.cancelled = std::make_shared<std::atomic_bool>(false);
        // Drops whatever cancel handler a tool registers, as nothing here cancels a call.
        context.setCancelHandler = [](const std::function<void()>&) {};
        tools.Call(name, context, [&](const QJsonArray& content, bool isError) {
            ++answer.calls;
            EXPECT_EQ(content.size(), 1);
            EXPECT_EQ(content[0]["type"], "text");
            answer.text = content[0]["text"].toString();
            answer.isError = isError;
        });
        EXPECT_EQ(answer.calls, 1) << qPrintable(name);
        return answer;
    }
    /// The options table that the last list_items script was given.
    QJsonObject LastListOptions() const
    {
        // The options are the first line of the script, so everything before the first line break
        // is taken. At least one script must have run, since constLast() needs a list that is not
        // empty.
        const QString source = backend.runs.constLast().source;
        return QJsonObject{{"text", source.section(u'\n', 0, 0)}};
    }
};

// Builds the expected first line in the same wrapper as LastListOptions, so that the two compare
// directly. It goes through LuaTable itself, so the list_items test checks which options are
// passed, not how LuaTable spells them. QJsonObject keeps its keys sorted, so the order in which a
// case lists them does not matter.
QJsonObject Options(const QJsonObject& opts)
{
    return QJsonObject{{"text", "local opts = " + LuaTable(opts)}};
}

TEST(McpTools, RefusesEveryCallUntilTheBackendIsReady)
{
    const QString notReady =
        QStringLiteral("Tessary is not ready. Open a board and enable the MCP server in Scripts > MCP Integration.");
    ToolsRig rig;
    rig.backend.ready = false;
    // "nonsense" is no tool, yet it gets the same text: readiness is checked before the name is
    // looked up.
    for (const char* name : {"run_script", "list_items", "nonsense"}) {
        const Answer answer = rig.Call(name, {{"source", "return 1"}});
        EXPECT_EQ(answer.text, notReady) << name;
        EXPECT_TRUE(answer.isError);
    }
    // A null backend counts as one that is not ready, even for tessary_help, which needs no
    // script.
    McpTools orphan(nullptr, nullptr);
    bool answered = false;
    orphan.Call("tessary_help", {},
                [&](const QJsonArray& content, bool isError) { answered = isError && content[0]["text"] == notReady; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(rig.backend.runs.isEmpty());
}

TEST(McpTools, MatchesToolNamesExactly)
{
    ToolsRig rig;
    // Wrong case, a leading space and the mere beginning of "capture_items": names are neither
    // folded, trimmed nor completed.
    for (const char* name : {"Run_Script", " run_script", "capture"}) {
        const Answer answer = rig.Call(name);
        EXPECT_EQ(answer.text, QStringLiteral("Unknown tool: %1").arg(name));
        EXPECT_TRUE(answer.isError);
    }
    QStringList offered;
    for (const ToolDefinition& definition : rig.tools.Definitions())
        offered << definition.name;
    // The order of the list is part of the check, so a new tool has to be added here at its place.
    EXPECT_EQ(offered, QStringList({"tessary_help", "get_board", "list_items", "capture_items", "analyze_images",
                                    "update_items", "group_items", "ungroup_items", "run_script"}));
}

TEST(McpTools, HelpAnswersTopicsAndTheApiReference)
{
    ToolsRig rig;
    EXPECT_EQ(rig.Call("tessary_help").text, HelpTopic("overview"));
    // A topic is trimmed and lower-cased before the lookup; the refusal below therefore quotes
    // "colours" for "Colours".
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", " Grouping "}}).text, HelpTopic("grouping"));

    const Answer unknown = rig.Call("tessary_help", {{"topic", "Colours"}});
    EXPECT_EQ(unknown.text, "Unknown guide topic \"colours\". Available topics: overview, captioning, tagging, "
                            "grouping, scripting, troubleshooting, api.");
    EXPECT_TRUE(unknown.isError);

    // The backend's stubs are still empty here. That is answered with a hint but without the error
    // flag, unlike an unknown topic.
    const Answer missing = rig.Call("tessary_help", {{"topic", "api"}});
    EXPECT_EQ(missing.text, "The Luau API reference is not available. Open a board and retry.");
    EXPECT_FALSE(missing.isError);

    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("line %1").arg(i);
    lines[0] = "function capture()";
    lines[4] = "Tags: {string}";
    lines[8] = "addTags";
    rig.backend.stubs = lines.join(u'\n');
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", "API"}}).text, rig.backend.stubs);
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", "api"}, {"query", "CAPTURE"}}).text, "function capture()\nline 1");
    // Two matches four lines apart, the line between their neighbourhoods left out.
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", "api"}, {"query", "tags"}}).text,
              "line 3\nTags: {string}\nline 5\nline 7\naddTags\nline 9");
    const Answer none = rig.Call("tessary_help", {{"topic", "api"}, {"query", "zebra"}});
    EXPECT_EQ(none.text, "No API entries match \"zebra\". Try a shorter query such as capture, tags, group, or label.");
    EXPECT_FALSE(none.isError);

    // One line of 20,000 characters: without a query the reference comes back whole, while a
    // query's result is cut at 12,000 and marked as truncated.
    rig.backend.stubs = QString(20'000, u'x');
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", "api"}}).text, rig.backend.stubs);
    EXPECT_EQ(rig.Call("tessary_help", {{"topic", "api"}, {"query", "x"}}).text,
              QString(12'000, u'x') + "\n... (truncated)");
    EXPECT_TRUE(rig.backend.runs.isEmpty());
}

TEST(McpTools, GetBoardReadsTheNamedBoardWithoutWriting)
{
    ToolsRig rig;
    rig.backend.answer = [](const auto&) { return test::Returned(Json(R"({"total": 0, "counts": {}})")); };
    Answer answer = rig.Call("get_board");
    // The value comes back as compact JSON with sorted keys, so "counts" precedes "total" although
    // the backend gave them the other way round.
    EXPECT_EQ(answer.text, R"({"counts":{},"total":0})");
    EXPECT_FALSE(answer.isError);
    // The id is trimmed to b"1 and its quote must be escaped in the Lua literal, or it would end
    // the string early and break the script.
    rig.Call("get_board", {{"boardId", " b\"1 "}});

    ASSERT_EQ(rig.backend.runs.size(), 2);
    for (const auto& run : rig.backend.runs) {
        EXPECT_EQ(run.chunkName, "mcp-get-board");
        EXPECT_FALSE(run.allowWrites);
        EXPECT_EQ(run.timeoutMs, 30'000);
        // A whole board does not fit the engine's bound on a client's result.
        EXPECT_EQ(run.resultSize, ResultSize::Whole);
    }
    EXPECT_TRUE(rig.backend.runs[0].source.startsWith("local requested = nil\n"));
    EXPECT_TRUE(rig.backend.runs[1].source.startsWith("local requested = \"b\\\"1\"\n"));

    rig.backend.answer = [](const auto&) {
        ScriptResult failed;
        failed.errorMessage = QStringLiteral("No active board");
        // The number refers to the script that the tool wrote, so the answer quotes that script's
        // second line after "> ". Adding a line at the top of the script changes this expectation.
        failed.line = 2;
        return failed;
    };
    answer = rig.Call("get_board");
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(
        answer.text.startsWith("Luau error: No active board (line 2)\n> local active = tessary.boards.active()"))
        << qPrintable(answer.text);
}

TEST(McpTools, ListItemsBoundsAndPassesItsOptions)
{
    ToolsRig rig;
    // The limit is held to 1 to 500 and the offset to 0 to 1,000,000. A value of the wrong type is
    // not converted: "20" gives the default limit of 50, while "true" for hasCaption and 1 for
    // includeGeometry leave the option out. tagMatch is trimmed but case-sensitive, so " all "
    // counts and "ALL" falls back to "any". In lists, entries that are not strings are skipped and
    // the rest trimmed before exact duplicates go: "Image", "image", " image " and 3 leave "Image"
    // and "image".
    const struct {
        const char* arguments;
        const char* options;
    } cases[] = {
        {"{}", R"({"limit": 50, "offset": 0, "tagMatch": "any"})"},
        {R"({"limit": 0, "offset": -5, "tagMatch": "ALL"})", R"({"limit": 1, "offset": 0, "tagMatch": "any"})"},
        {R"({"limit": 1000, "offset": 2000000, "tagMatch": " all "})",
         R"({"limit": 500, "offset": 1000000, "tagMatch": "all"})"},
        {R"({"limit": "20", "hasCaption": "true", "hasTags": false, "selectedOnly": true, "includeGeometry": 1})",
         R"({"limit": 50, "offset": 0, "tagMatch": "any", "hasTags": false, "selectedOnly": true})"},
        // Beyond an int the limit and the offset read as 0, and a client paging on was sent back to the start.
        {R"({"limit": 1e10, "offset": 2147483648})", R"({"limit": 500, "offset": 1000000, "tagMatch": "any"})"},
        {R"({"boardId": " b ", "types": ["Image", "image", " image ", 3], "tags": ["Cat", "cat"],
             "labelContains": " sky ", "groupUid": "g", "ungroupedOnly": false})",
         R"({"boardId": "b", "types": ["Image", "image"], "tags": ["Cat", "cat"], "labelContains": "sky",
             "groupUid": "g", "ungroupedOnly": false, "limit": 50, "offset": 0, "tagMatch": "any"})"},
    };
    for (const auto& [arguments, options] : cases) {
        rig.Call("list_items", Json(arguments));
        EXPECT_EQ(rig.LastListOptions(), Options(Json(options))) << arguments;
        const auto& run = rig.backend.runs.constLast();
        EXPECT_EQ(run.chunkName, "mcp-list-items");
        EXPECT_FALSE(run.allowWrites);
        EXPECT_EQ(run.timeoutMs, 30'000);
        EXPECT_EQ(run.resultSize, ResultSize::Whole);
    }
    // What a script reports as a problem came with the error flag off, so that a client took a board that does not
    // exist for an empty one. The text stays as the script gave it; the flag says that the call failed.
    rig.backend.answer = [](const auto&) { return test::Returned(Json(R"({"error": "Board not found."})")); };
    const Answer answer = rig.Call("list_items", {{"boardId", "gone"}});
    EXPECT_EQ(answer.text, R"({"error":"Board not found."})");
    EXPECT_TRUE(answer.isError);
    // An empty "error" text reports no problem, so the flag stays off.
    rig.backend.answer = [](const auto&) { return test::Returned(Json(R"({"items": [], "error": ""})")); };
    EXPECT_FALSE(rig.Call("list_items", {}).isError);
}

// A whole number given with a fraction read as the default: a limit of 20.5 listed 50 items, and a timeoutMs of 1500.5
// let the script run for 10 s.
TEST(McpTools, RefusesAWholeNumberGivenWithAFractionBeforeAnything)
{
    ToolsRig rig;
    const struct {
        const char* tool;
        const char* arguments;
        const char* refusal;
    } cases[] = {
        {"list_items", R"({"limit": 20.5})", "limit must be a whole number, not 20.5."},
        {"list_items", R"({"limit": 20, "offset": -0.25})", "offset must be a whole number, not -0.25."},
        {"run_script", R"({"source": "return 1", "timeoutMs": 1500.5})",
         "timeoutMs must be a whole number, not 1500.5."},
    };
    for (const auto& [tool, arguments, refusal] : cases) {
        const Answer answer = rig.Call(tool, Json(arguments));
        EXPECT_TRUE(answer.isError) << arguments;
        EXPECT_EQ(answer.text, refusal) << arguments;
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());
    // 20.0 has a decimal point but no fraction, so it passes as 20.
    EXPECT_FALSE(rig.Call("list_items", Json(R"({"limit": 20.0})")).isError);
}

TEST(McpTools, RunScriptChecksItsSourceBeforeAnything)
{
    ToolsRig rig;
    // A missing source, one that is not a string and one of white space alone all count as empty.
    // The last case is one character over 64 KiB, which is 65,536.
    const struct {
        QJsonValue source;
        const char* refusal;
    } cases[] = {
        {QJsonValue(QJsonValue::Undefined), "source must not be empty."},
        {42, "source must not be empty."},
        {" \n\t ", "source must not be empty."},
        {QString(65'537, u'-'), "source is too large (maximum 64 KiB)."},
    };
    for (const auto& [source, refusal] : cases) {
        // Each case names a board, so the empty run list below also shows that no board is
        // activated for a refused source.
        QJsonObject arguments{{"boardId", "b"}};
        if (!source.isUndefined())
            arguments.insert("source", source);
        const Answer answer = rig.Call("run_script", arguments);
        EXPECT_EQ(answer.text, refusal);
        EXPECT_TRUE(answer.isError);
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());

    // 2 + 65,534 makes exactly 65,536 characters, the longest source that is accepted.
    const QString longest = "--" + QString(65'534, u'-');
    EXPECT_FALSE(rig.Call("run_script", {{"source", longest}}).isError);
    EXPECT_EQ(rig.backend.runs.constLast().source, longest);
    // White space matters only for the test of emptiness; the script itself is passed on
    // unchanged, which also keeps its line numbers true.
    EXPECT_FALSE(rig.Call("run_script", {{"source", "  return 1  "}}).isError);
    EXPECT_EQ(rig.backend.runs.constLast().source, "  return 1  ");
}

TEST(McpTools, RunScriptNamesAndTimesItsRun)
{
    ToolsRig rig;
    // No timeoutMs at all passes -1 to the backend, whereas one that is present but not a number,
    // even null, gives 10,000. Numbers are held to 500 to 60,000, so 100 becomes 500. In a file
    // name each slash and backslash becomes "-", as C:\boards/a\b.luau shows; a blank name or one
    // that is not a string gives "mcp".
    const struct {
        const char* arguments;
        const char* chunk;
        int timeoutMs;
    } cases[] = {
        {R"({})", "mcp", -1},
        {R"({"filename": "C:\\boards/a\\b.luau", "timeoutMs": 100})", "C:-boards-a-b.luau", 500},
        {R"({"filename": "   ", "timeoutMs": 100000})", "mcp", 60'000},
        {R"({"filename": 7, "timeoutMs": 1500.0})", "mcp", 1'500},
        // Beyond an int it read as 0, and the script ran with the shortest time.
        {R"({"timeoutMs": 3e9})", "mcp", 60'000},
        {R"({"timeoutMs": "5000"})", "mcp", 10'000},
        {R"({"timeoutMs": null})", "mcp", 10'000},
        {R"({"timeoutMs": 2500})", "mcp", 2'500},
    };
    for (const auto& [arguments, chunk, timeoutMs] : cases) {
        QJsonObject args = Json(arguments);
        args.insert("source", "return 1");
        rig.Call("run_script", args);
        const auto& run = rig.backend.runs.constLast();
        EXPECT_EQ(run.chunkName, chunk) << arguments;
        EXPECT_EQ(run.timeoutMs, timeoutMs) << arguments;
        EXPECT_TRUE(run.allowWrites);
        // A client's own script keeps the engine's bound on what it may return.
        EXPECT_EQ(run.resultSize, ResultSize::Bounded);
    }
    // A chunk name is cut to 80 characters.
    rig.Call("run_script", {{"source", "return 1"}, {"filename", QString(100, u'a')}});
    EXPECT_EQ(rig.backend.runs.constLast().chunkName, QString(80, u'a'));
}

TEST(McpTools, RunScriptActivatesTheNamedBoardFirst)
{
    ToolsRig rig;
    // Stands in for the engine by chunk name: activation yields true only for the exact script
    // that names b1, so b2 reads as a board that does not exist.
    rig.backend.answer = [](const test::RecordingBackend::Run& run) {
        if (run.chunkName == "mcp-activate")
            return test::Returned(run.source == R"(return tessary.boards.activate("b1"))");
        return test::Returned(QStringLiteral("ran"));
    };
    // A blank boardId counts as none, so the script runs without an activation before it.
    EXPECT_FALSE(rig.Call("run_script", {{"source", "return 1"}, {"boardId", "   "}}).isError);
    ASSERT_EQ(rig.backend.runs.size(), 1);

    EXPECT_FALSE(rig.Call("run_script", {{"source", "return 1"}, {"boardId", " b1 "}}).isError);
    // One run from the call above, then the activation at index 1 and the client's script at index
    // 2.
    ASSERT_EQ(rig.backend.runs.size(), 3);
    const auto& activation = rig.backend.runs[1];
    EXPECT_EQ(activation.chunkName, "mcp-activate");
    EXPECT_FALSE(activation.allowWrites);
    EXPECT_EQ(activation.timeoutMs, 10'000);

    const Answer missing = rig.Call("run_script", {{"source", "return 1"}, {"boardId", "b2"}});
    EXPECT_EQ(missing.text, "Board not found: b2");
    EXPECT_TRUE(missing.isError);
    // Only the activation was added: once it returns false, the client's script must not run, or
    // it would act on whichever board is active.
    EXPECT_EQ(rig.backend.runs.size(), 4);

    // Here the activation itself fails, rather than returning false. Its message is answered as it
    // stands, not as "Board not found".
    rig.backend.answer = [](const auto&) {
        ScriptResult failed;
        failed.errorMessage = QStringLiteral("Scripting is not initialized");
        return failed;
    };
    EXPECT_EQ(rig.Call("run_script", {{"source", "return 1"}, {"boardId", "b1"}}).text, "Scripting is not initialized");
}

TEST(McpTools, RunScriptAnswersValueLogsAndDuration)
{
    ToolsRig rig;
    ScriptResult result = test::Returned(QJsonValue());
    result.logs = QJsonArray{Json(R"({"level": 0, "message": "hi"})"), Json(R"({"level": 1, "message": "careful",
                                                                              "chunk": "mcp", "line": 2})")};
    result.durationMs = 12;
    // Captures `result` by reference, so each later change to it decides what the next call gets.
    rig.backend.answer = [&](const auto&) { return result; };
    Answer answer = rig.Call("run_script", {{"source", "print('hi')"}});
    EXPECT_EQ(answer.text, R"({"durationMs":12,"logs":[{"level":0,"message":"hi"},)"
                           R"({"chunk":"mcp","level":1,"line":2,"message":"careful"}],"value":null})");
    EXPECT_FALSE(answer.isError);

    // A text past the limit was once cut and answered as a success, which no longer parsed and did not say so; then
    // answered as a failure, although the script had run and its changes stayed, so that a client that retries made
    // them twice.
    result.logs = {};
    // With the logs cleared and a two-digit duration, the JSON around the text,
    // {"durationMs":12,"logs":[],"value":""}, takes 38 characters, hence 140,038 in the message.
    // Another duration or a log entry would shift both this figure and the one below.
    result.value = QString(140'000, u'a');
    answer = rig.Call("run_script", {{"source", "return ('a'):rep(140000)"}});
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(answer.text, "The script ran and its changes were kept, but its result is too large to return: its JSON "
                           "text has 140038 characters, more than the 131072 that run_script returns. Do not run it "
                           "again for the result; return less next time, such as a page of items or only the fields "
                           "you need.");
    // Fills the answer to exactly 131,072 characters, which is still returned whole.
    result.value = QString(131'072 - 38, u'a');
    answer = rig.Call("run_script", {{"source", "return ('a'):rep(131034)"}});
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(answer.text.size(), 131'072);

    // The failing line is quoted from the client's own source.
    result = ScriptResult();
    result.errorMessage = QStringLiteral("[string \"mcp\"]:3: attempt to index nil");
    result.line = 3;
    answer = rig.Call("run_script", {{"source", "local a = nil\n\n   return a.b  \n"}});
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(answer.text.startsWith("Luau error: [string \"mcp\"]:3: attempt to index nil (line 3)\n> return a.b\n"
                                       "\nCheck the UIDs"))
        << qPrintable(answer.text);
}

} // namespace
