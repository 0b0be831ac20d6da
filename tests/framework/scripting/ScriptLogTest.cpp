/*
 * Runs Lua source through a ScriptEngine and checks which log entries come back. An entry is
 * observed in two places: the logs of the ScriptResult that Execute returns, and the callback
 * given to SetLogSink, which here fills locals captured by reference. Entries come from the
 * script's own print and warn, or from a C function registered as a Lua global, which finds its
 * engine again through ScriptEngine::FromLua. Each test builds its own engine, so neither globals
 * nor sinks carry over.
 */
#include "framework/scripting/ScriptEngine.h"

#include "tests/support/Testing.h"

#include "lua.h"
#include "lualib.h"

namespace {

using namespace hx::scripting;

TEST(ScriptLog, CapturesPrintAndWarnWithTheirPlace)
{
    ScriptEngine engine;
    QList<ScriptLogEntry> sunk;
    engine.SetLogSink([&](const ScriptLogEntry& entry) { sunk.append(entry); });
    const ScriptResult result = engine.Execute("print(1, 'a', nil, true)\nprint()\n\nwarn('careful')");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.logs.size(), 3);
    EXPECT_EQ(result.logs[0].message, "1\ta\tnil\ttrue");
    EXPECT_EQ(result.logs[0].level, ScriptLogLevel::Info);
    EXPECT_EQ(result.logs[0].chunk, "[string \"script\"]");
    EXPECT_EQ(result.logs[0].line, 1);
    EXPECT_EQ(result.logs[1].message, "");
    EXPECT_EQ(result.logs[2].level, ScriptLogLevel::Warning);
    EXPECT_EQ(result.logs[2].line, 4);
    ASSERT_EQ(sunk.size(), 3);
    EXPECT_EQ(sunk[2].message, "careful");
}

TEST(ScriptLog, PrintsTablesAsBoundedJson)
{
    ScriptEngine engine;
    // Each source must log exactly one entry. The table of 1001 elements gives way to a marker, a
    // __tostring metamethod goes before the JSON form, and a table that holds itself ends at a
    // marker instead of recursing.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"local t = {} for i = 1, 1001 do t[i] = i end print(t)", "<truncated>"},
        {"print(setmetatable({}, {__tostring = function() return 'shown' end}))", "shown"},
        {"print({1, 2})", "[\n    1,\n    2\n]\n"},
        {"local t = {} t.self = t print(t)", "{\n    \"self\": \"<cycle>\"\n}\n"},
        {"print(QPoint(1, 2))", "QPoint(1, 2)"},
    };
    for (const auto& [source, message] : cases) {
        const ScriptResult result = engine.Execute(source);
        ASSERT_EQ(result.logs.size(), 1) << source;
        EXPECT_EQ(result.logs[0].message, message) << source;
    }
    // Hangs 20 tables below the first, one inside the other, so that depth and not the number of
    // elements brings the marker.
    const ScriptResult deep =
        engine.Execute("local t = {} local n = t for i = 1, 20 do n.next = {} n = n.next end print(t)");
    EXPECT_TRUE(deep.logs.value(0).message.contains("<truncated>"));
}

TEST(ScriptLog, SendsHostEntriesToTheRunInProgressAndTheSink)
{
    ScriptEngine engine;
    QList<ScriptLogEntry> sunk;
    engine.SetLogSink([&](const ScriptLogEntry& entry) { sunk.append(entry); });
    // The lambda captures nothing, as it must convert to a plain function pointer; that is why it
    // takes the engine from the Lua state.
    lua_pushcfunction(
        engine.state(),
        [](lua_State* L) {
            ScriptEngine::FromLua(L)->AppendLog(ScriptLogLevel::Error, "from the host");
            return 0;
        },
        "hostLog");
    lua_setglobal(engine.state(), "hostLog");

    const ScriptResult result = engine.Execute("hostLog()");
    ASSERT_EQ(result.logs.size(), 1);
    EXPECT_EQ(result.logs[0].level, ScriptLogLevel::Error);
    // An entry from the host has no script position, even though a script line made the call: the
    // chunk is empty and the line is -1.
    EXPECT_EQ(result.logs[0].chunk, "");
    EXPECT_EQ(result.logs[0].line, -1);

    // Drops the entry of the run above, so that the size below counts just the one appended
    // between runs.
    sunk.clear();
    engine.AppendLog(ScriptLogLevel::Info, "between runs");
    ASSERT_EQ(sunk.size(), 1);
    EXPECT_EQ(sunk[0].message, "between runs");
    EXPECT_TRUE(engine.Execute("return 1").logs.isEmpty());

    // A callback called later, outside any run, reaches the sink alone; without a sink, nothing at all.
    engine.SetLogSink({});
    lua_getglobal(engine.state(), "print");
    lua_pushstring(engine.state(), "unseen");
    EXPECT_EQ(lua_pcall(engine.state(), 1, 0, 0), 0);
}

// A script that prints in a loop must not fill the host's memory: what one run logs is bounded, and the next run
// starts afresh.
TEST(ScriptLog, BoundsWhatOneRunLogs)
{
    ScriptEngine engine;
    qsizetype sunk = 0;
    qint64 sunkChars = 0;
    engine.SetLogSink([&](const ScriptLogEntry& entry) {
        ++sunk;
        sunkChars += entry.message.size();
    });
    // What a host function logs for the script, as tessary.log does, counts as well.
    lua_pushcfunction(
        engine.state(),
        [](lua_State* L) {
            ScriptEngine::FromLua(L)->AppendLog(ScriptLogLevel::Info, QString::fromUtf8(luaL_checkstring(L, 1)));
            return 0;
        },
        "hostLog");
    lua_setglobal(engine.state(), "hostLog");
    ScriptExecutionOptions unlimited;
    unlimited.timeoutMs = 0;
    // The first and third sources log 20 lines of 1,048,576 characters, 20,971,520 in all, to
    // press on the character bound; the second logs 150,000 short lines to press on the entry
    // bound.
    const struct {
        const char* source;
    } cases[] = {
        {"local line = string.rep('x', 1024 * 1024) for i = 1, 20 do print(line) end"},
        {"for i = 1, 150000 do print(i) end"},
        {"local line = string.rep('x', 1024 * 1024) for i = 1, 20 do hostLog(line) end"},
    };
    for (const auto& [source] : cases) {
        // The engine and its sink serve all the sources, so the counters start again for each.
        sunk = 0;
        sunkChars = 0;
        const ScriptResult result = engine.Execute(source, unlimited);
        ASSERT_TRUE(result.ok) << source;
        qint64 chars = 0;
        for (const ScriptLogEntry& entry : result.logs)
            chars += entry.message.size();
        ASSERT_FALSE(result.logs.isEmpty()) << source;
        // The script's own lines keep within the bounds; the warning that says so comes on top.
        EXPECT_LE(result.logs.size(), ScriptEngine::kMaxRunLogEntries + 1) << source;
        EXPECT_LE(chars - result.logs.last().message.size(), ScriptEngine::kMaxRunLogChars) << source;
        // The sink must have seen the same entries as the result, so the cut applies to both.
        EXPECT_EQ(sunk, result.logs.size()) << source;
        EXPECT_EQ(sunkChars, chars) << source;
        EXPECT_EQ(result.logs.last().level, ScriptLogLevel::Warning) << source;
        EXPECT_TRUE(result.logs.last().message.contains("cut short")) << source;
    }
    const ScriptResult next = engine.Execute("print('again')");
    ASSERT_EQ(next.logs.size(), 1);
    EXPECT_EQ(next.logs[0].message, "again");
}

} // namespace
