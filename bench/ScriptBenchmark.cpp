#include "bench/Benchmark.h"
#include "framework/scripting/ScriptEngine.h"

#include <cstdlib>
#include <vector>

#include "luacode.h"
#include "lualib.h"

namespace {

constexpr int kLoopSteps = 10'000'000;
constexpr int kRuns = 9;
// Armed, and far from being reached.
constexpr int kArmedTimeoutMs = 120'000;

QString LoopSource()
{
    return QString("local x = 0 for i = 1, %1 do x = x + i end return x").arg(kLoopSteps);
}

// What the limits cost a script that keeps within them: every loop step passes an interrupt point, and a time limit
// and a memory limit are armed throughout. The floor runs the same bytecode in a bare state that has no callbacks.
bench::Comparison CompareInterruptChecks()
{
    const QString source = LoopSource();
    const QByteArray code = source.toUtf8();

    hx::scripting::ScriptEngine engine;
    hx::scripting::ScriptExecutionOptions options;
    options.timeoutMs = kArmedTimeoutMs;

    size_t bytecodeSize = 0;
    char* bytecode = luau_compile(code.constData(), size_t(code.size()), nullptr, &bytecodeSize);
    lua_State* bare = luaL_newstate();
    luaL_openlibs(bare);

    // In turns, so that a change of the machine's load weighs on both alike.
    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(bench::ElapsedMs([&] {
            const hx::scripting::ScriptResult result = engine.Execute(source, options);
            bench::Require(result.ok && result.value.toDouble() > 0, "the engine's loop failed");
        }));
        bench::Require(luau_load(bare, "loop", bytecode, bytecodeSize, 0) == 0, "the bare loop did not load");
        floor.push_back(bench::ElapsedMs([&] {
            bench::Require(lua_pcall(bare, 0, 1, 0) == 0 && lua_tonumber(bare, -1) > 0, "the bare loop failed");
        }));
        lua_pop(bare, 1);
    }
    lua_close(bare);
    std::free(bytecode);
    return {bench::Median(ours), bench::Median(floor)};
}

const bench::Registration kScriptInterrupt("script-interrupt", 1.3, CompareInterruptChecks);

} // namespace
