#pragma once

#include "framework/Result.h"
#include "framework/scripting/LuaTypeRegistry.h"
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/QObjectBridge.h"
#include "framework/scripting/ScriptLog.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
struct lua_State;

namespace hx::scripting {

/// The end of the error text of a run stopped by its memory limit.
inline constexpr const char* kMemoryLimitMessage = "Script memory limit exceeded";

/// The most a script file may hold to be run: its source is read whole.
inline constexpr qint64 kMaxScriptFileBytes = 16 * 1024 * 1024;

/// How one `ScriptEngine::Execute` call runs.
struct ScriptExecutionOptions {
    /// Passed to Luau as it stands; an empty name runs as "script".
    QString chunkName = QStringLiteral("script");
    /// Time limit of an outermost run; 0 or less for none.
    int timeoutMs = 5000;
    /// Limit on all the bytes the state holds during an outermost run; 0 for none.
    quint64 memoryLimitBytes = 64ull * 1024 * 1024;
    /// From `ScriptEngine::CreateEnvironment`; -1 runs in the globals table.
    int environmentRef = -1;
    /// Limits of converting each returned value to JSON.
    int maxDepth = 32;
    int maxItems = 10000;
    /// An outermost run starts with the interrupt request as it finds it, rather than dropping one made before it: for
    /// a host that clears the request itself as it tells another thread which run is starting, so that a stop asked
    /// for from then on is not lost.
    bool keepsInterruptRequest = false;
};

struct ScriptError {
    /// The first line of the error text.
    QString message;
    /// The whole error text; for run-time errors with Luau's stack traceback.
    QString traceback;
    QString chunk;
    /// -1 when the error text names no line.
    int line = -1;
};

struct ScriptResult {
    bool ok = false;
    /// Null for no value, the value for one, an array for two or more.
    QJsonValue value;
    QList<ScriptLogEntry> logs;
    ScriptError error;
    /// From the call to the end of the run, the conversion of the result included.
    qint64 durationMs = 0;
    /// Which limits of `ScriptExecutionOptions` cut `value` short.
    JsonConversionCut valueCut;
};

/// One sandboxed Luau state for its whole life: the dangerous globals and operating-system functions are gone, and
/// the standard libraries, the host's "tessary" table, the globals and the metatables that strings and values share
/// become read-only once sealed. It runs source under a time limit, a memory limit and an interrupt request, captures
/// what scripts print and warn, and returns what a chunk returned as JSON.
///
/// Use it from the thread that made it: every run, log entry and sink call happens there, within `Execute`. Only
/// `RequestInterrupt`, `ClearInterrupt`, `InterruptRequested`, `StopDue`, `SuspendTimeout` and `ResumeTimeout` may be
/// called from anywhere, also from code running in a nested event loop while a script waits.
///
/// The host's order: construct; `SetLogSink`; register its API on `state()` (and `RegisterType`); `SealEnvironment`
/// once; then any number of runs, each normally in an environment from `CreateEnvironment` released after it.
class ScriptEngine
{
public:
    /// Throws `std::bad_alloc` when no Luau state can be made.
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    /// Never null in a constructed engine.
    [[nodiscard]] lua_State* state() const { return m_state; }
    /// The engine that owns `state` or one of its threads; null for a null state.
    [[nodiscard]] static ScriptEngine* FromLua(lua_State* state);

    // Running scripts.

    /// Compiles, loads and runs `source`. A limit, once raised, goes on being raised at every interrupt point until
    /// the outermost run ends, so a script cannot catch it and run on. When `resultRef` is given it is set to -1, or,
    /// when the chunk returned values, to a registry reference to the first (0 for nil), which the caller releases
    /// with `lua_unref`. A call made while a script of this engine runs shares the outer run's limits and log.
    ScriptResult Execute(const QString& source, const ScriptExecutionOptions& options = {}, int* resultRef = nullptr);
    /// Runs a UTF-8 file, a regular one of at most kMaxScriptFileBytes; a chunk name that is empty or "script" becomes
    /// the path.
    ScriptResult ExecuteFile(const QString& path, const ScriptExecutionOptions& options, int* resultRef = nullptr);
    /// With the default options; a null or empty `chunkName` keeps "script".
    hx::Result<void> ExecuteString(const QString& source, const char* chunkName = nullptr);
    /// With the default options and the path as chunk name.
    hx::Result<void> ExecuteFile(const QString& path);

    // Environments and sealing.

    /// A new table whose unknown names read through to the globals and whose "_G" is itself, as a registry
    /// reference; -1 without a state. Scripts' globals land in it.
    [[nodiscard]] int CreateEnvironment();
    /// Does nothing for -1.
    void ReleaseEnvironment(int environmentRef);
    /// Makes the standard libraries, the global "tessary" table with its sub-tables, the globals, the metatables of
    /// strings and of the value classes read-only. Call it once, after the host registered its API. Metatables of the
    /// host's handles are sealed by `SealMetatable` (framework/scripting/LuaUserdata.h).
    void SealEnvironment();

    // Log.

    /// What one outermost run may log through `print` and `warn`, callbacks and nested runs included: the entries
    /// are held by the host, outside the run's memory limit, and go on to the sink and whoever it feeds. Past either
    /// bound the run's further entries are dropped, after one warning that says so.
    static constexpr qsizetype kMaxRunLogEntries = 100'000;
    static constexpr qint64 kMaxRunLogChars = 8 * 1024 * 1024;

    /// Receives every log entry at once, also outside a run; an empty function removes it.
    void SetLogSink(std::function<void(const ScriptLogEntry&)> sink);
    /// An entry of the host, with no chunk and line -1: into the log of the run in progress, and to the sink.
    void AppendLog(ScriptLogLevel level, const QString& message);
    /// An entry made of the stack values from `first` to the top, with the location of the calling Luau function.
    void LogFromLua(lua_State* state, ScriptLogLevel level, int first);
    /// The short source name of the Luau function that called the running host function, and its line (-1 when
    /// it cannot be told).
    [[nodiscard]] static QString LocationFromLua(lua_State* state, int* line);

    // Limits.

    /// Stops the running script at its next interrupt point with "Script interrupted". A request made while no
    /// script runs is dropped when the next run starts.
    void RequestInterrupt();
    void ClearInterrupt();
    /// Whether the run in progress was asked to stop and has not ended yet; what waits for the user on its behalf
    /// can give up.
    [[nodiscard]] bool InterruptRequested() const;
    /// Whether the run in progress stops at its next interrupt point: it was asked to, or a limit was reached. What
    /// it waits for in a nested event loop can stop being waited for.
    [[nodiscard]] bool StopDue() const;
    /// Raises the due stop in `state` as the run's next interrupt point would, for a host function that waited; does
    /// nothing when no stop is due.
    void StopIfDue(lua_State* state);
    /// Arms the interrupt now when a stop is due, from any thread: a run that resumes after it waited past its limit
    /// in a host call, as in a dialog that was closed for it, then stops at its next instruction, even before the
    /// watchdog has woken to arm it.
    void ArmIfStopDue();
    /// Lifts the run's time limit, as while a script waits for the user, and returns the deadline (ms since the
    /// epoch; 0 for none) to give back to `ResumeTimeout`.
    qint64 SuspendTimeout();
    /// Restores a deadline, giving the script at least one more second.
    void ResumeTimeout(qint64 previousDeadline);

    // Exposed types.

    /// The type registry's description as indented JSON.
    [[nodiscard]] QString ExportTypeMetadataJson() const;
    /// The type registry's Luau type definitions.
    [[nodiscard]] QString ExportTypeDefinitions() const;
    /// Lets `registrationFunction` bind a type into the state and describe it in the registry; with a `factory`, also
    /// installs the global constructor `typeName(parent)`. Call it before `SealEnvironment`; `typeName` must stay
    /// valid as long as the engine lives.
    void RegisterType(const char* typeName,
                      const std::function<void(lua_State*, LuaTypeRegistry*)>& registrationFunction,
                      QObjectFactory factory);
    /// Pushes `object` onto the state (no ownership passes); false, pushing nothing, for null.
    bool PushQObject(QObject* object);

private:
    class ExecutionGuard;
    class Watchdog;

    static void InterruptCallback(lua_State* state, int gc);
    static void AllocationCallback(lua_State* state, void* block, size_t oldSize, size_t newSize, uint8_t category,
                                   int type, int tag);
    /// Stands in for a library function that allocates at once what its arguments ask for, refusing a call that
    /// would take the run past its memory limit.
    static int BoundedAllocation(lua_State* state);
    static int PrintFunction(lua_State* state);
    static int WarnFunction(lua_State* state);
    static int ErrorHandler(lua_State* state);

    void InstallSafeLibraries();
    void Deliver(ScriptLogEntry entry);
    void Interrupt(lua_State* state);
    // Luau calls the interrupt callback only while it is installed; it is installed only while a limit needs
    // looking at, so that a script that keeps within its limits runs at full speed.
    void ArmInterrupt();
    void DisarmInterrupt();
    [[nodiscard]] bool NeedsInterrupt() const;
    void DeadlineChanged();

    lua_State* m_state = nullptr;
    std::unique_ptr<LuaTypeRegistry> m_registry;
    std::atomic<int> m_executionDepth{0};
    std::atomic<bool> m_interruptRequested{false};
    std::atomic<qint64> m_deadlineMs{0};
    std::atomic<quint64> m_memoryLimit{0};
    /// Why the outermost run is being stopped, once a limit was raised in it (0: it is not).
    std::atomic<int> m_stopReason{0};
    QList<ScriptLogEntry>* m_activeLog = nullptr;
    /// What the outermost run in progress logged from Luau so far, and whether it passed a bound.
    qsizetype m_runLogEntries = 0;
    qint64 m_runLogChars = 0;
    bool m_runLogCut = false;
    std::function<void(const ScriptLogEntry&)> m_logSink;
    /// Arms the interrupt when the deadline passes.
    std::unique_ptr<Watchdog> m_watchdog;
};

} // namespace hx::scripting
