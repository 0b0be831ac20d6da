#include "framework/scripting/ScriptEngine.h"

#include "tests/framework/scripting/ScriptTesting.h"
#include "tests/support/Testing.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>

#include "lua.h"
#include "lualib.h"

namespace {

using namespace hx::scripting;

constexpr int kShortTimeoutMs = 200;

ScriptExecutionOptions Limited(int timeoutMs, quint64 memoryLimitBytes = 0)
{
    ScriptExecutionOptions options;
    options.timeoutMs = timeoutMs;
    options.memoryLimitBytes = memoryLimitBytes;
    return options;
}

// A global host function `name` that calls `body` with the engine.
void AddHostFunction(ScriptEngine& engine, const char* name, lua_CFunction body)
{
    lua_pushcfunction(engine.state(), body, name);
    lua_setglobal(engine.state(), name);
}

TEST(ScriptEngine, ReturnsWhatTheChunkReturnedAsJson)
{
    ScriptEngine engine;
    const struct {
        const char* source;
        const char* json;
    } cases[] = {
        {"local x = 1", "null"},
        {"return 1, 2", "[1,2]"},
        {"return nil", "null"},
        {"return 'text'", "\"text\""},
        {"return {a = 1, list = {true, false}}", R"({"a":1,"list":[true,false]})"},
        {"return {}, print", R"([{},"<function>"])"},
    };
    for (const auto& [source, json] : cases) {
        const ScriptResult result = engine.Execute(source);
        EXPECT_TRUE(result.ok) << source << result.error.message.toStdString();
        EXPECT_EQ(test::JsonText(result.value), json) << source;
    }
}

TEST(ScriptEngine, HandsTheFirstReturnedValueToTheCallerByReference)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    int ref = 42;
    ASSERT_TRUE(engine.Execute("return {n = 7}, 2", {}, &ref).ok);
    ASSERT_GT(ref, 0);
    lua_getref(L, ref);
    lua_getfield(L, -1, "n");
    EXPECT_EQ(lua_tonumber(L, -1), 7);
    lua_pop(L, 2);
    lua_unref(L, ref);

    ASSERT_TRUE(engine.Execute("return nil", {}, &ref).ok);
    EXPECT_EQ(ref, LUA_REFNIL);
    ASSERT_TRUE(engine.Execute("local x = 1", {}, &ref).ok);
    EXPECT_EQ(ref, -1);
    ASSERT_FALSE(engine.Execute("error('no')", {}, &ref).ok);
    EXPECT_EQ(ref, -1);
}

TEST(ScriptEngine, ReportsErrorsWithTheirLineAndLeavesTheStateUsable)
{
    ScriptEngine engine;
    const int top = lua_gettop(engine.state());
    ScriptExecutionOptions options;
    options.chunkName = "tool";

    const ScriptResult syntax = engine.Execute("local x = 1\nlocal = 2", options);
    EXPECT_FALSE(syntax.ok);
    EXPECT_EQ(syntax.error.chunk, "tool");
    EXPECT_EQ(syntax.error.line, 2);
    EXPECT_FALSE(syntax.error.message.contains('\n'));

    const ScriptResult runtime = engine.Execute("local x = 1\nerror('boom')", options);
    EXPECT_FALSE(runtime.ok);
    EXPECT_EQ(runtime.error.message, "[string \"tool\"]:2: boom");
    EXPECT_EQ(runtime.error.line, 2);
    EXPECT_EQ(runtime.error.chunk, "tool");
    EXPECT_TRUE(runtime.error.traceback.startsWith(runtime.error.message + "\n[string \"tool\"]:2"))
        << runtime.error.traceback.toStdString();

    const ScriptResult table = engine.Execute("error({})", options);
    EXPECT_EQ(table.error.message, "script error");
    EXPECT_EQ(table.error.line, -1);

    EXPECT_EQ(lua_gettop(engine.state()), top);
    EXPECT_TRUE(engine.Execute("return 1").ok);
}

TEST(ScriptEngine, LeavesOutWhatReachesBeyondTheSandbox)
{
    ScriptEngine engine;
    const ScriptResult result = engine.Execute(R"(
        return {io == nil, debug == nil, load == nil, require == nil, getfenv == nil, loadstring == nil,
                os.execute == nil, os.getenv == nil, os.exit == nil,
                type(os.time()) == "number", type(os.clock()) == "number", type(string.format) == "function"}
    )");
    ASSERT_TRUE(result.ok) << result.error.message.toStdString();
    for (const QJsonValue& check : result.value.toArray())
        EXPECT_TRUE(check.toBool()) << test::JsonText(result.value).toStdString();
}

TEST(ScriptEngine, StopsAnEndlessLoopAtItsTimeLimitAndRunsTheNextScript)
{
    ScriptEngine engine;
    const ScriptResult result = engine.Execute("while true do end", Limited(kShortTimeoutMs));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.message.endsWith("Script timed out")) << result.error.message.toStdString();
    EXPECT_GE(result.durationMs, kShortTimeoutMs);
    EXPECT_TRUE(engine.Execute("return 1").ok);
}

TEST(ScriptEngine, StopsAGrowingTableAtItsMemoryLimitAndRunsTheNextScript)
{
    ScriptEngine engine;
    const ScriptResult result =
        engine.Execute("local t = {} for i = 1, 1e7 do t[i] = 'x' .. i end", Limited(0, 8 * 1024 * 1024));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.message.endsWith("Script memory limit exceeded")) << result.error.message.toStdString();
    EXPECT_TRUE(engine.Execute("local t = {} for i = 1, 1000 do t[i] = i end return #t").ok);
}

TEST(ScriptEngine, StopsARunWhenAnInterruptIsRequestedDuringIt)
{
    ScriptEngine engine;
    AddHostFunction(engine, "requestInterrupt", [](lua_State* L) {
        ScriptEngine::FromLua(L)->RequestInterrupt();
        return 0;
    });
    engine.RequestInterrupt();
    EXPECT_TRUE(engine.Execute("for i = 1, 100 do end").ok) << "a request made between runs is dropped";

    const ScriptResult result = engine.Execute("requestInterrupt() while true do end", Limited(0));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.message.endsWith("Script interrupted")) << result.error.message.toStdString();
    EXPECT_TRUE(engine.Execute("for i = 1, 100 do end").ok);
}

TEST(ScriptEngine, StopsARunWhenAnotherThreadRequestsAnInterrupt)
{
    ScriptEngine engine;
    // The request waits for the run to begin: one made before it is dropped, and then nothing would end the loop.
    static std::atomic_bool running;
    running = false;
    AddHostFunction(engine, "begin", [](lua_State*) {
        running = true;
        return 0;
    });
    std::thread requester([&engine] {
        while (!running)
            std::this_thread::yield();
        engine.RequestInterrupt();
    });
    const ScriptResult result = engine.Execute("begin() while true do end", Limited(0));
    requester.join();
    EXPECT_TRUE(result.error.message.endsWith("Script interrupted")) << result.error.message.toStdString();
}

// What a script that waits for the user does: the time limit is lifted while the host waits, past the deadline, and
// given back with at least a second more.
TEST(ScriptEngine, LiftsTheTimeLimitWhileTheHostWaitsAndEnforcesItAfterwards)
{
    ScriptEngine engine;
    AddHostFunction(engine, "waitForUser", [](lua_State* L) {
        ScriptEngine* engine = ScriptEngine::FromLua(L);
        // The deadline may pass before the wait lifts it, as when a form takes long to set up.
        std::this_thread::sleep_for(std::chrono::milliseconds(luaL_checkinteger(L, 1)));
        const qint64 deadline = engine->SuspendTimeout();
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * kShortTimeoutMs));
        engine->ResumeTimeout(deadline);
        return 0;
    });
    // A tenth of a second's work after the wait fits in the second given back, even on a busy machine that gives the
    // run a small share of a core (os.clock counts processor time); an endless loop is stopped there.
    const struct {
        int overdueMs;
        const char* after;
        bool ok;
    } cases[] = {
        {0, "local t = os.clock() while os.clock() - t < 0.1 do end", true},
        {2 * kShortTimeoutMs, "local t = os.clock() while os.clock() - t < 0.1 do end", true},
        {2 * kShortTimeoutMs, "while true do end", false},
    };
    for (const auto& [overdueMs, after, ok] : cases) {
        const QString source = QString("waitForUser(%1) %2 return 1").arg(overdueMs).arg(QString::fromUtf8(after));
        const ScriptResult result = engine.Execute(source, Limited(kShortTimeoutMs));
        EXPECT_EQ(result.ok, ok) << source.toStdString() << "\n" << result.error.message.toStdString();
        if (!ok) {
            EXPECT_TRUE(result.error.message.endsWith("Script timed out")) << result.error.message.toStdString();
            EXPECT_GE(result.durationMs, overdueMs + 2 * kShortTimeoutMs + 1000);
        }
    }
}

// A limit that was raised once was caught by a pcall in a loop, and the script then ran on without it: a pcall
// around an endless loop froze the program for good.
TEST(ScriptEngine, KeepsRaisingALimitThatAScriptCaught)
{
    ScriptEngine engine;
    AddHostFunction(engine, "requestInterrupt", [](lua_State* L) {
        ScriptEngine::FromLua(L)->RequestInterrupt();
        return 0;
    });
    // Each attempt ends by itself, so that a run that escapes its limit still ends, returning "escaped". A caught
    // attempt ends at the limit, so their length only gives a late watchdog on a busy machine time to catch them.
    const struct {
        const char* attempt;
        ScriptExecutionOptions options;
        const char* message;
    } cases[] = {
        {"local t = os.clock() while os.clock() - t < 2 do end", Limited(kShortTimeoutMs), "Script timed out"},
        {"local t = {} for j = 1, 300000 do t[j] = 'x' .. j end", Limited(0, 4 * 1024 * 1024),
         "Script memory limit exceeded"},
        {"requestInterrupt() local t = os.clock() while os.clock() - t < 2 do end", Limited(0), "Script interrupted"},
    };
    for (const auto& [attempt, options, message] : cases) {
        const QString source =
            QString("for i = 1, 3 do pcall(function() %1 end) end return 'escaped'").arg(QString::fromUtf8(attempt));
        const ScriptResult result = engine.Execute(source, options);
        EXPECT_FALSE(result.ok) << message;
        EXPECT_TRUE(result.error.message.endsWith(message)) << result.error.message.toStdString();
        EXPECT_TRUE(engine.Execute("return 1").ok) << message;
    }
}

// An interrupt requested while no script ran was raised from inside a garbage-collection step of the host's own
// allocations, outside any protected call, and ended the program.
TEST(ScriptEngine, RaisesNothingFromGarbageCollection)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    engine.RequestInterrupt();
    for (int i = 0; i < 200000; ++i) {
        lua_createtable(L, 4, 4);
        lua_pop(L, 1);
    }
    EXPECT_TRUE(engine.Execute("return 1").ok);
}

// Garbage that earlier runs left behind counted against the memory limit of the next run, which then failed.
TEST(ScriptEngine, CollectsGarbageBeforeJudgingTheMemoryLimit)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    ASSERT_TRUE(engine.Execute("local t = {} for i = 1, 200000 do t[i] = {i} end", Limited(0, 0)).ok);
    const size_t withGarbage = lua_totalbytes(L, -1);

    const ScriptResult result =
        engine.Execute("local s = 0 for i = 1, 1000 do s += i end return s", Limited(0, withGarbage / 2));
    EXPECT_TRUE(result.ok) << result.error.message.toStdString();
    EXPECT_LT(lua_totalbytes(L, -1), withGarbage / 2);
}

// The most bytes the state held since the last reset, seen before the engine's own allocation callback.
struct PeakBytes {
    static inline size_t peak = 0;
    static inline decltype(lua_Callbacks::onallocate) engineCallback = nullptr;

    explicit PeakBytes(lua_State* state)
    {
        engineCallback = lua_callbacks(state)->onallocate;
        lua_callbacks(state)->onallocate = [](lua_State* L, void* block, size_t oldSize, size_t newSize,
                                              uint8_t category, int type, int tag) {
            peak = std::max(peak, lua_totalbytes(L, -1));
            engineCallback(L, block, oldSize, newSize, category, type, tag);
        };
    }
};

// One call of the string, buffer or table library allocated what it was asked for, a gigabyte at a time, past any
// memory limit: the limit was judged only at the next interrupt point, once the memory was taken.
TEST(ScriptEngine, RefusesACallThatWouldAllocatePastTheMemoryLimit)
{
    constexpr quint64 kLimitBytes = 16 * 1024 * 1024;
    ScriptEngine engine;
    // Sealed, as the application's engine is: Luau may then call a library's built-in functions directly.
    engine.SealEnvironment();
    const PeakBytes peak(engine.state());
    const char* const calls[] = {
        "string.rep('x', 2^30 - 1)",
        "('ab'):rep(2^28)",
        "string.rep(string.rep('x', 1024), 2^20)",
        "buffer.create(2^30)",
        "table.create(2^26, true)",
        "table.move({}, 1, 2^26, 1, {})",
        "table.concat(table.create(64, string.rep('x', 2^20)))",
        "table.concat(table.create(2^17, 'x'), string.rep(',', 1024))",
        "string.split(string.rep(',', 2^21))",
        "string.split(string.rep('ab', 2^20), '')",
    };
    for (const char* call : calls) {
        PeakBytes::peak = 0;
        const ScriptResult result =
            engine.Execute(QString("for i = 1, 3 do pcall(function() return %1 end) end return 'escaped'").arg(call),
                           Limited(0, kLimitBytes));
        EXPECT_FALSE(result.ok) << call;
        EXPECT_TRUE(result.error.message.endsWith("Script memory limit exceeded"))
            << result.error.message.toStdString();
        EXPECT_LT(PeakBytes::peak, kLimitBytes) << call;
    }

    const ScriptResult within =
        engine.Execute("return #string.rep('ab', 3) + buffer.len(buffer.create(4)) + "
                       "#table.create(2, 0) + #table.move({1, 2}, 1, 2, 2) + #table.concat({'a', 2, 'c'}, ', ', 2) + "
                       "#string.split('a,b,,c') + #string.split('a--b', '--') + #string.split('abc', '')",
                       Limited(0, kLimitBytes));
    EXPECT_EQ(within.value.toInt(), 6 + 4 + 2 + 3 + 4 + 4 + 2 + 3) << within.error.message.toStdString();
    EXPECT_EQ(engine.Execute("return #string.rep('x', 2^25)", Limited(0, 0)).value.toInt(), 1 << 25);
}

TEST(ScriptEngine, GivesEachEnvironmentItsOwnGlobalsOverSealedOnes)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    lua_newtable(L);
    lua_newtable(L);
    lua_setfield(L, -2, "items");
    lua_setglobal(L, "tessary");
    engine.SealEnvironment();

    const char* const refused[] = {
        "string.plant = 1",       "tessary.plant = 1", "tessary.items.plant = 1",
        "rawset(_G, 'plant', 1)", "plant = 1",         "math.floor = nil",
    };
    for (const char* source : refused) {
        const ScriptResult result = engine.Execute(source);
        EXPECT_FALSE(result.ok) << source;
        EXPECT_TRUE(result.error.message.contains("readonly")) << result.error.message.toStdString();
    }

    const int first = engine.CreateEnvironment();
    const int second = engine.CreateEnvironment();
    ScriptExecutionOptions options;
    options.environmentRef = first;
    EXPECT_TRUE(engine.Execute("counter = 1", options).ok);
    const ScriptResult kept = engine.Execute("counter += 1 return counter, _G.counter, math.max(1, 2)", options);
    EXPECT_EQ(test::JsonText(kept.value), "[2,2,2]");
    options.environmentRef = second;
    EXPECT_EQ(test::JsonText(engine.Execute("return counter", options).value), "null");
    EXPECT_EQ(test::JsonText(engine.Execute("return counter").value), "null");
    engine.ReleaseEnvironment(first);
    engine.ReleaseEnvironment(second);

    options.environmentRef = 999999;
    EXPECT_TRUE(engine.Execute("return 1", options).ok) << "an environment that is gone runs in the globals";
}

// The metatables that every string and every value shares stayed writable, so that a script that was not allowed
// to change the board could plant a function there that a later run, one that was allowed, would call.
TEST(ScriptEngine, SealsTheMetatablesThatRunsShare)
{
    ScriptEngine engine;
    engine.SealEnvironment();
    const char* const plants[] = {
        "getmetatable('').__index = function() return 'planted' end",
        "getmetatable('').__add = function() return 'planted' end",
        "QColor.fromHsv = function() return 'planted' end",
        "getmetatable(QPoint).__call = function() return 'planted' end",
        "setmetatable(QRect, {})",
    };
    for (const char* plant : plants)
        EXPECT_FALSE(engine.Execute(plant).ok) << plant;
    const ScriptResult later =
        engine.Execute("return ('a'):upper(), getmetatable(QPoint(1, 2)), QColor.fromHsv(0, 0, 0, 255).a");
    EXPECT_EQ(test::JsonText(later.value), R"(["A",false,255])");
}

TEST(ScriptEngine, SharesTheOuterRunsLimitsAndLogWithANestedRun)
{
    ScriptEngine engine;
    AddHostFunction(engine, "nested", [](lua_State* L) {
        ScriptExecutionOptions options;
        options.timeoutMs = 0;
        const ScriptResult inner = ScriptEngine::FromLua(L)->Execute(luaL_checkstring(L, 1), options);
        lua_pushboolean(L, inner.ok);
        lua_pushinteger(L, int(inner.logs.size()));
        return 2;
    });
    const ScriptResult result = engine.Execute(R"(
        local ok, logs = nested("print('inner') return 1")
        print('outer', ok, logs)
        nested("while true do end")
        print('not reached')
    )",
                                               Limited(kShortTimeoutMs));
    EXPECT_TRUE(result.error.message.endsWith("Script timed out")) << "the nested run kept the outer deadline";
    ASSERT_EQ(result.logs.size(), 2);
    EXPECT_EQ(result.logs[0].message, "inner");
    EXPECT_EQ(result.logs[1].message, "outer\ttrue\t0");
}

TEST(ScriptEngine, GivesASuspendedRunAtLeastOneMoreSecond)
{
    ScriptEngine engine;
    // The engine reads the clock between these two readings, however long a busy machine keeps them apart.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    engine.ResumeTimeout(before - 5000);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const qint64 resumed = engine.SuspendTimeout();
    EXPECT_GE(resumed, before + 1000);
    EXPECT_LE(resumed, after + 1000);
    engine.ResumeTimeout(before + 60000);
    EXPECT_EQ(engine.SuspendTimeout(), before + 60000);
    engine.ResumeTimeout(0);
    EXPECT_EQ(engine.SuspendTimeout(), 0);
}

// A script file that was a pipe held the thread in open() until something wrote to it; a device was read for ever.
TEST(ScriptEngine, RunsOnlyARegularFileOfAScriptsSize)
{
    ScriptEngine engine;
    const QString pipe = test::ScratchPath("pipe.luau");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = test::ScratchPath("huge.luau");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxScriptFileBytes + 1));
    }
    for (const QString& path : {pipe, huge, QStringLiteral("/dev/zero")})
        EXPECT_EQ(engine.ExecuteFile(path, {}).error.message, "Cannot open script file: " + path);
}

TEST(ScriptEngine, RunsFilesUnderTheirPath)
{
    ScriptEngine engine;
    const QString path = test::WriteFile("tool.luau", "local x = 1\r\nerror('at two')\r\n");
    const ScriptResult result = engine.ExecuteFile(path, {});
    EXPECT_EQ(result.error.chunk, path);
    EXPECT_EQ(result.error.line, 2);

    const QString missing = test::ScratchPath("missing.luau");
    const ScriptResult none = engine.ExecuteFile(missing, {});
    EXPECT_EQ(none.error.message, "Cannot open script file: " + missing);
    EXPECT_EQ(none.durationMs, 0);

    const hx::Result<void> failed = engine.ExecuteFile(missing);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message, ("Cannot open script file: " + missing).toStdString());
    EXPECT_TRUE(engine.ExecuteString("return 1", "named"));
    const hx::Result<void> thrown = engine.ExecuteString("error('x', 0)");
    EXPECT_EQ(thrown.message, "x");
}

} // namespace
