#include "framework/scripting/ScriptEngine.h"

#include "framework/fileutils/FileUtils.h"
#include "framework/scripting/LuaUserdata.h"
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/LuaValueTypes.h"
#include "framework/scripting/ScriptText.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>
#include <thread>

#include "luacode.h"
#include "lualib.h"

namespace hx::scripting {

using script_text_detail::ErrorLine;
using script_text_detail::FirstLine;

namespace {

const char* const kUnsafeGlobals[] = {
    "dofile", "loadfile", "load", "loadstring", "getfenv", "setfenv", "newproxy", "require", "package", "io", "debug",
};
const char* const kUnsafeOsFunctions[] = {
    "execute", "exit",  "remove", "rename", "tmpname", "getenv", "setlocale", "setenv",
    "mkdir",   "rmdir", "chdir",  "getcwd", "system",  "popen",  "spawn",
};
const char* const kLibraryNames[] = {
    "coroutine", "table", "os", "string", "bit32", "buffer", "utf8", "math", "vector", "debug",
};

// Why a run is being stopped; once one is raised it is raised again at every interrupt point of the run.
enum EStopReason : int {
    kNotStopping = 0,
    kInterrupted,
    kTimedOut,
    kMemoryExceeded,
};

constexpr qint64 kMinimumResumedTimeMs = 1000;
// How often the watchdog arms the interrupt again while a run is past its deadline.
constexpr int kRearmIntervalMs = 50;

// The library functions that make one large value from small arguments, in a single call that no interrupt point
// interrupts: the limit has to be judged before they run, not after.
enum EAllocatingCall : int {
    kStringRep,
    kBufferCreate,
    kTableCreate,
    kTableMove,
    kTableConcat,
    kStringSplit,
};
struct AllocatingFunction {
    const char* library;
    const char* name;
    EAllocatingCall call;
};
constexpr AllocatingFunction kAllocatingFunctions[] = {
    {"string", "rep", kStringRep}, {"buffer", "create", kBufferCreate}, {"table", "create", kTableCreate},
    {"table", "move", kTableMove}, {"table", "concat", kTableConcat},   {"string", "split", kStringSplit},
};
// What one array slot of a table takes.
constexpr double kTableSlotBytes = 16;

/// The length of the text that table.concat(list, separator, first, last) makes of the arguments on the stack, once it
/// passes `enough`; 0 for arguments it refuses itself.
double ConcatenatedBytes(lua_State* state, double enough)
{
    if (!lua_istable(state, 1))
        return 0;
    size_t separator = 0;
    if (lua_isstring(state, 2))
        lua_tolstring(state, 2, &separator);
    const double first = lua_isnumber(state, 3) ? std::trunc(lua_tonumber(state, 3)) : 1;
    const double last = lua_isnumber(state, 4) ? std::trunc(lua_tonumber(state, 4)) : double(lua_objlen(state, 1));
    if (first < std::numeric_limits<int>::min() || last > std::numeric_limits<int>::max())
        return 0;
    double total = 0;
    // Each entry is looked at once, and no further than the point where the text would be too long.
    for (double index = first; index <= last && total <= enough; ++index) {
        lua_rawgeti(state, 1, int(index));
        size_t length = 0;
        const bool text = lua_type(state, -1) == LUA_TSTRING || lua_type(state, -1) == LUA_TNUMBER;
        if (lua_type(state, -1) == LUA_TSTRING)
            lua_tolstring(state, -1, &length);
        else if (text)
            length = 32;
        lua_pop(state, 1);
        if (!text)
            return 0;
        total += double(length) + (index < last ? double(separator) : 0);
    }
    return total;
}

/// The table slots that string.split(text, separator) makes of the arguments on the stack, in bytes, once they pass
/// `enough`; 0 for arguments it refuses itself. A text of separators alone makes one slot of each.
double SplitBytes(lua_State* state, double enough)
{
    if (!lua_isstring(state, 1) || !(lua_isnoneornil(state, 2) || lua_isstring(state, 2)))
        return 0;
    size_t length = 0;
    const char* text = lua_tolstring(state, 1, &length);
    size_t separatorLength = 1;
    const char* separator = lua_isnoneornil(state, 2) ? "," : lua_tolstring(state, 2, &separatorLength);
    const QByteArrayView haystack(text, qsizetype(length));
    const QByteArrayView needle(separator, qsizetype(separatorLength));
    if (needle.isEmpty())
        return double(length) * kTableSlotBytes;
    double pieces = 1;
    for (qsizetype at = haystack.indexOf(needle); at >= 0 && pieces * kTableSlotBytes <= enough;
         at = haystack.indexOf(needle, at + needle.size()))
        ++pieces;
    return pieces * kTableSlotBytes;
}

/// The bytes that a call of `call` with the arguments on the stack would allocate, or more than `enough` of them; 0 for
/// arguments it refuses itself.
double RequestedBytes(lua_State* state, int call, double enough)
{
    switch (call) {
    case kStringRep: {
        size_t length = 0;
        if (!lua_isstring(state, 1) || !lua_isnumber(state, 2) || !(lua_tonumber(state, 2) > 0))
            return 0;
        lua_tolstring(state, 1, &length);
        return double(length) * lua_tonumber(state, 2);
    }
    case kBufferCreate:
        return lua_isnumber(state, 1) ? lua_tonumber(state, 1) : 0;
    case kTableCreate:
        return lua_isnumber(state, 1) ? lua_tonumber(state, 1) * kTableSlotBytes : 0;
    case kTableMove: {
        // table.move(source, first, last, to[, destination]) grows the destination's array to hold what it moves.
        const int destination = lua_istable(state, 5) ? 5 : 1;
        if (!lua_istable(state, destination) || !lua_isnumber(state, 2) || !lua_isnumber(state, 3) ||
            !lua_isnumber(state, 4))
            return 0;
        const double count = std::trunc(lua_tonumber(state, 3)) - std::trunc(lua_tonumber(state, 2)) + 1;
        const double end = std::trunc(lua_tonumber(state, 4)) - 1 + count;
        return count > 0 ? std::max(0.0, end - double(lua_objlen(state, destination))) * kTableSlotBytes : 0;
    }
    case kTableConcat:
        return ConcatenatedBytes(state, enough);
    case kStringSplit:
        return SplitBytes(state, enough);
    default:
        return 0;
    }
}

const char* StopMessage(int reason)
{
    switch (reason) {
    case kInterrupted:
        return "Script interrupted";
    case kTimedOut:
        return "Script timed out";
    default:
        return kMemoryLimitMessage;
    }
}

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString StackText(lua_State* state, int index, const char* fallback)
{
    size_t length = 0;
    const char* text = lua_type(state, index) == LUA_TSTRING ? lua_tolstring(state, index, &length) : nullptr;
    return text ? QString::fromUtf8(text, qsizetype(length)) : QString::fromUtf8(fallback);
}

void FillError(ScriptError* error, const QString& text, const QString& chunk)
{
    error->message = FirstLine(text);
    error->traceback = text;
    error->chunk = chunk;
    error->line = ErrorLine(text);
}

void SealTypeMetatable(lua_State* state, int type)
{
    switch (type) {
    case LUA_TSTRING:
        lua_pushliteral(state, "");
        break;
    case LUA_TVECTOR:
#if LUA_VECTOR_SIZE == 4
        lua_pushvector(state, 0.0f, 0.0f, 0.0f, 0.0f);
#else
        lua_pushvector(state, 0.0f, 0.0f, 0.0f);
#endif
        break;
    default:
        return;
    }
    if (lua_getmetatable(state, -1)) {
        SealTable(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

} // namespace

/// Counts a run in progress for as long as it lasts, and lets the outermost one take its limits and log away again
/// however it ends.
class ScriptEngine::ExecutionGuard
{
public:
    explicit ExecutionGuard(ScriptEngine& engine)
        : m_engine(engine)
        , m_outermost(engine.m_executionDepth.fetch_add(1) == 0)
    {
    }
    ~ExecutionGuard()
    {
        if (m_outermost) {
            m_engine.m_activeLog = nullptr;
            m_engine.m_deadlineMs.store(0);
            m_engine.m_memoryLimit.store(0);
            m_engine.m_stopReason.store(kNotStopping);
            m_engine.DeadlineChanged();
        }
        m_engine.m_executionDepth.fetch_sub(1);
        if (m_outermost)
            m_engine.DisarmInterrupt();
    }
    ExecutionGuard(const ExecutionGuard&) = delete;
    ExecutionGuard& operator=(const ExecutionGuard&) = delete;

    [[nodiscard]] bool IsOutermost() const { return m_outermost; }

private:
    ScriptEngine& m_engine;
    bool m_outermost;
};

/// Waits on a thread of its own for the deadline of the run in progress, and arms the interrupt when it passes: the
/// script's thread is busy running it.
class ScriptEngine::Watchdog
{
public:
    explicit Watchdog(ScriptEngine& engine)
        : m_engine(engine)
        , m_thread([this] { Watch(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void DeadlineChanged()
    {
        {
            const std::lock_guard lock(m_mutex);
            ++m_generation;
        }
        m_changed.notify_one();
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            const quint64 seen = m_generation;
            const auto changed = [&] { return m_stopping || m_generation != seen; };
            const qint64 deadline = m_engine.m_deadlineMs.load();
            const qint64 left = deadline - NowMs();
            if (deadline > 0 && left < 0) {
                // Armed again until the deadline changes: should the wall clock step back, the script's check may find
                // the deadline not yet passed and take the interrupt away again.
                m_engine.ArmInterrupt();
                m_changed.wait_for(lock, std::chrono::milliseconds(kRearmIntervalMs), changed);
            } else if (deadline > 0) {
                m_changed.wait_for(lock, std::chrono::milliseconds(left + 1), changed);
            } else {
                m_changed.wait(lock, changed);
            }
        }
    }

    ScriptEngine& m_engine;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_generation = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

ScriptEngine::ScriptEngine()
    : m_state(luaL_newstate())
    , m_registry(std::make_unique<LuaTypeRegistry>())
{
    if (!m_state)
        throw std::bad_alloc();
    luaL_openlibs(m_state);
    InstallSafeLibraries();
    RegisterAllValueTypes(m_state, m_registry.get());
    lua_Callbacks* callbacks = lua_callbacks(m_state);
    callbacks->userdata = this;
    callbacks->onallocate = &ScriptEngine::AllocationCallback;
    m_watchdog = std::make_unique<Watchdog>(*this);
}

ScriptEngine::~ScriptEngine()
{
    m_watchdog.reset();
    m_registry.reset();
    // Null first: what the state's destructors run while it closes can tell that it goes (LuaRef does).
    lua_State* state = m_state;
    m_state = nullptr;
    lua_close(state);
    m_logSink = nullptr;
}

ScriptEngine* ScriptEngine::FromLua(lua_State* state)
{
    return state ? static_cast<ScriptEngine*>(lua_callbacks(state)->userdata) : nullptr;
}

void ScriptEngine::InstallSafeLibraries()
{
    for (const char* name : kUnsafeGlobals) {
        lua_pushnil(m_state);
        lua_setglobal(m_state, name);
    }
    lua_getglobal(m_state, "os");
    if (lua_istable(m_state, -1)) {
        for (const char* name : kUnsafeOsFunctions) {
            lua_pushnil(m_state);
            lua_setfield(m_state, -2, name);
        }
    }
    lua_pop(m_state, 1);
    for (const AllocatingFunction& function : kAllocatingFunctions) {
        lua_getglobal(m_state, function.library);
        if (lua_istable(m_state, -1)) {
            lua_getfield(m_state, -1, function.name);
            lua_pushinteger(m_state, function.call);
            lua_pushcclosure(m_state, &ScriptEngine::BoundedAllocation, function.name, 2);
            lua_setfield(m_state, -2, function.name);
        }
        lua_pop(m_state, 1);
    }
    lua_pushcfunction(m_state, &ScriptEngine::PrintFunction, "print");
    lua_setglobal(m_state, "print");
    lua_pushcfunction(m_state, &ScriptEngine::WarnFunction, "warn");
    lua_setglobal(m_state, "warn");
}

// Running scripts.

ScriptResult ScriptEngine::Execute(const QString& source, const ScriptExecutionOptions& options, int* resultRef)
{
    QElapsedTimer clock;
    clock.start();
    ScriptResult result;
    if (resultRef)
        *resultRef = -1;
    if (!m_state) {
        result.error.message = QStringLiteral("Script engine is not ready");
        return result;
    }

    ExecutionGuard guard(*this);
    if (guard.IsOutermost()) {
        if (!options.keepsInterruptRequest)
            m_interruptRequested.store(false);
        m_stopReason.store(kNotStopping);
        m_deadlineMs.store(options.timeoutMs > 0 ? NowMs() + options.timeoutMs : 0);
        m_memoryLimit.store(options.memoryLimitBytes);
        DeadlineChanged();
        DisarmInterrupt();
    }
    QList<ScriptLogEntry> log;
    if (guard.IsOutermost()) {
        m_activeLog = &log;
        m_runLogEntries = 0;
        m_runLogChars = 0;
        m_runLogCut = false;
    }

    const QString chunkName = options.chunkName.isEmpty() ? QStringLiteral("script") : options.chunkName;
    const QByteArray chunk = chunkName.toUtf8();
    const QByteArray code = source.toUtf8();
    size_t bytecodeSize = 0;
    char* bytecode = luau_compile(code.constData(), size_t(code.size()), nullptr, &bytecodeSize);
    lua_State* L = m_state;
    if (!bytecode) {
        result.error.message = QStringLiteral("Luau compilation failed");
    } else {
        const int base = lua_gettop(L);
        lua_pushcfunction(L, &ScriptEngine::ErrorHandler, "error_handler");
        const int handlerIndex = lua_gettop(L);

        int environmentIndex = 0;
        if (options.environmentRef != -1) {
            lua_getref(L, options.environmentRef);
            if (lua_istable(L, -1)) {
                environmentIndex = lua_gettop(L);
                lua_pushvalue(L, LUA_GLOBALSINDEX);
                lua_pushvalue(L, environmentIndex);
                lua_replace(L, LUA_GLOBALSINDEX);
            } else {
                lua_pop(L, 1);
            }
        }
        const int loadStatus = luau_load(L, chunk.constData(), bytecode, bytecodeSize, environmentIndex);
        std::free(bytecode);
        if (environmentIndex != 0) {
            lua_pushvalue(L, environmentIndex + 1);
            lua_replace(L, LUA_GLOBALSINDEX);
            lua_remove(L, environmentIndex + 1);
            lua_remove(L, environmentIndex);
        }

        if (loadStatus != 0) {
            FillError(&result.error, StackText(L, -1, "Luau load failed"), chunkName);
        } else if (lua_pcall(L, 0, LUA_MULTRET, handlerIndex) != 0) {
            FillError(&result.error, StackText(L, -1, "Luau runtime error"), chunkName);
        } else {
            const int count = lua_gettop(L) - handlerIndex;
            if (resultRef && count > 0)
                *resultRef = lua_ref(L, handlerIndex + 1);
            if (count == 1) {
                result.value =
                    LuaToJsonValue(L, handlerIndex + 1, options.maxDepth, options.maxItems, &result.valueCut);
            } else if (count > 1) {
                QJsonArray values;
                for (int i = 1; i <= count; ++i)
                    values.append(
                        LuaToJsonValue(L, handlerIndex + i, options.maxDepth, options.maxItems, &result.valueCut));
                result.value = values;
            }
            result.ok = true;
        }
        lua_settop(L, base);
    }

    result.logs = log;
    result.durationMs = clock.elapsed();
    return result;
}

ScriptResult ScriptEngine::ExecuteFile(const QString& path, const ScriptExecutionOptions& options, int* resultRef)
{
    if (resultRef)
        *resultRef = -1;
    // A pipe would hold the thread in open() until a writer came, and a device would never end.
    const std::optional<QByteArray> text = hx::fileutils::ReadWholeFile(path, kMaxScriptFileBytes);
    if (!text) {
        ScriptResult result;
        result.error.message = QStringLiteral("Cannot open script file: %1").arg(path);
        return result;
    }
    // Line ends as a text read gives them.
    const QString source = QString::fromUtf8(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ScriptExecutionOptions fileOptions = options;
    if (fileOptions.chunkName.isEmpty() || fileOptions.chunkName == QLatin1String("script"))
        fileOptions.chunkName = path;
    return Execute(source, fileOptions, resultRef);
}

hx::Result<void> ScriptEngine::ExecuteString(const QString& source, const char* chunkName)
{
    ScriptExecutionOptions options;
    if (chunkName && *chunkName)
        options.chunkName = QString::fromUtf8(chunkName);
    const ScriptResult result = Execute(source, options);
    return result.ok ? hx::Result<void>::SUCCESS() : hx::Result<void>::FAILURE(result.error.message.toStdString());
}

hx::Result<void> ScriptEngine::ExecuteFile(const QString& path)
{
    ScriptExecutionOptions options;
    options.chunkName = path;
    const ScriptResult result = ExecuteFile(path, options, nullptr);
    return result.ok ? hx::Result<void>::SUCCESS() : hx::Result<void>::FAILURE(result.error.message.toStdString());
}

int ScriptEngine::ErrorHandler(lua_State* state)
{
    const int type = lua_type(state, 1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        // With its length: a NUL in the message, as in a name the script gave, would end it there.
        size_t length = 0;
        const char* message = lua_tolstring(state, 1, &length);
        lua_pushlstring(state, message, length);
        lua_pushstring(state, "\n");
        luaL_traceback(state, state, nullptr, 1);
        lua_concat(state, 3);
        return 1;
    }
    luaL_traceback(state, state, "script error", 1);
    return 1;
}

// Environments and sealing.

int ScriptEngine::CreateEnvironment()
{
    if (!m_state)
        return -1;
    lua_State* L = m_state;
    lua_newtable(L);
    lua_newtable(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "_G");
    lua_setsafeenv(L, -1, true);
    const int ref = lua_ref(L, -1);
    lua_pop(L, 1);
    return ref;
}

void ScriptEngine::ReleaseEnvironment(int environmentRef)
{
    if (environmentRef != -1 && m_state)
        lua_unref(m_state, environmentRef);
}

void ScriptEngine::SealEnvironment()
{
    if (!m_state)
        return;
    lua_State* L = m_state;
    for (const char* name : kLibraryNames) {
        lua_getglobal(L, name);
        if (lua_istable(L, -1))
            lua_setreadonly(L, -1, true);
        lua_pop(L, 1);
    }
    lua_getglobal(L, "tessary");
    if (lua_istable(L, -1))
        SealTable(L, -1);
    lua_pop(L, 1);
    // Strings and vectors share one metatable each across every run: a function planted there by one script would be
    // called by the next, one perhaps allowed to change a board.
    SealTypeMetatable(L, LUA_TSTRING);
    SealTypeMetatable(L, LUA_TVECTOR);
    lua_setreadonly(L, LUA_GLOBALSINDEX, true);
    lua_setsafeenv(L, LUA_GLOBALSINDEX, true);
}

// Limits.

void ScriptEngine::InterruptCallback(lua_State* state, int gc)
{
    // A garbage-collection step may come from inside any allocation, also one the host makes outside a protected
    // call: an error raised there would end the program.
    if (gc >= 0)
        return;
    if (ScriptEngine* engine = FromLua(state))
        engine->Interrupt(state);
}

void ScriptEngine::AllocationCallback(lua_State* state, void*, size_t, size_t, uint8_t, int, int)
{
    // No error may be raised from inside an allocation; the next interrupt point judges the limit.
    ScriptEngine* engine = FromLua(state);
    if (!engine)
        return;
    const quint64 limit = engine->m_memoryLimit.load();
    if (limit != 0 && lua_totalbytes(state, -1) > limit)
        engine->ArmInterrupt();
}

void ScriptEngine::Interrupt(lua_State* state)
{
    int reason = m_stopReason.load();
    if (reason == kNotStopping) {
        if (m_interruptRequested.load() && m_interruptRequested.exchange(false)) {
            reason = kInterrupted;
        } else if (const qint64 deadline = m_deadlineMs.load(); deadline > 0 && NowMs() > deadline) {
            reason = kTimedOut;
        } else if (const quint64 limit = m_memoryLimit.load(); limit != 0 && lua_totalbytes(state, -1) > limit) {
            // Garbage of earlier runs, or of this one, is no reason to stop it.
            lua_gc(state, LUA_GCCOLLECT, 0);
            if (lua_totalbytes(state, -1) > limit)
                reason = kMemoryExceeded;
        }
        if (reason == kNotStopping) {
            DisarmInterrupt();
            return;
        }
        // Raised once, a limit would be caught by a pcall in a loop, and the run would go on for good.
        if (m_executionDepth.load() > 0)
            m_stopReason.store(reason);
    }
    lua_checkstack(state, 2);
    luaL_where(state, 0);
    lua_pushstring(state, StopMessage(reason));
    lua_concat(state, 2);
    lua_error(state);
}

// Upvalue 1 is the library's own function, upvalue 2 its EAllocatingCall.
int ScriptEngine::BoundedAllocation(lua_State* state)
{
    ScriptEngine* engine = FromLua(state);
    const quint64 limit = engine && engine->m_executionDepth.load() > 0 ? engine->m_memoryLimit.load() : 0;
    if (limit != 0) {
        const double requested = RequestedBytes(state, lua_tointeger(state, lua_upvalueindex(2)), double(limit));
        const auto exceeds = [&] { return double(lua_totalbytes(state, -1)) + requested > double(limit); };
        if (exceeds()) {
            lua_gc(state, LUA_GCCOLLECT, 0);
            if (exceeds()) {
                engine->m_stopReason.store(kMemoryExceeded);
                engine->ArmInterrupt();
                luaL_where(state, 1);
                lua_pushstring(state, StopMessage(kMemoryExceeded));
                lua_concat(state, 2);
                lua_error(state);
            }
        }
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

void ScriptEngine::ArmInterrupt()
{
    // Luau reads the callback at every interrupt point and lets any thread set it.
    __atomic_store_n(&lua_callbacks(m_state)->interrupt, &ScriptEngine::InterruptCallback, __ATOMIC_SEQ_CST);
}

void ScriptEngine::DisarmInterrupt()
{
    __atomic_store_n(&lua_callbacks(m_state)->interrupt, nullptr, __ATOMIC_SEQ_CST);
    // What came meanwhile from another thread, or is still due, arms it again.
    if (NeedsInterrupt())
        ArmInterrupt();
}

bool ScriptEngine::NeedsInterrupt() const
{
    if (m_stopReason.load() != kNotStopping || m_interruptRequested.load())
        return true;
    if (const qint64 deadline = m_deadlineMs.load(); deadline > 0 && NowMs() > deadline)
        return true;
    const quint64 limit = m_memoryLimit.load();
    return limit != 0 && lua_totalbytes(m_state, -1) > limit;
}

void ScriptEngine::DeadlineChanged()
{
    if (m_watchdog)
        m_watchdog->DeadlineChanged();
}

void ScriptEngine::RequestInterrupt()
{
    m_interruptRequested.store(true);
    if (m_state)
        ArmInterrupt();
}

void ScriptEngine::ClearInterrupt()
{
    m_interruptRequested.store(false);
}

bool ScriptEngine::InterruptRequested() const
{
    return m_executionDepth.load() > 0 && m_interruptRequested.load();
}

bool ScriptEngine::StopDue() const
{
    if (m_executionDepth.load() == 0)
        return false;
    if (m_interruptRequested.load() || m_stopReason.load() != kNotStopping)
        return true;
    const qint64 deadline = m_deadlineMs.load();
    return deadline > 0 && NowMs() > deadline;
}

void ScriptEngine::StopIfDue(lua_State* state)
{
    if (StopDue())
        Interrupt(state);
}

void ScriptEngine::ArmIfStopDue()
{
    if (m_state && StopDue())
        ArmInterrupt();
}

qint64 ScriptEngine::SuspendTimeout()
{
    const qint64 previous = m_deadlineMs.exchange(0);
    DeadlineChanged();
    return previous;
}

void ScriptEngine::ResumeTimeout(qint64 previousDeadline)
{
    if (previousDeadline <= 0) {
        m_deadlineMs.store(0);
    } else {
        const qint64 now = NowMs();
        m_deadlineMs.store(now + qMax(kMinimumResumedTimeMs, previousDeadline - now));
    }
    DeadlineChanged();
}

// Exposed types.

QString ScriptEngine::ExportTypeMetadataJson() const
{
    return QString::fromUtf8(QJsonDocument(m_registry->ToJson()).toJson(QJsonDocument::Indented));
}

QString ScriptEngine::ExportTypeDefinitions() const
{
    return m_registry->ToLuauTypeDefinitions();
}

void ScriptEngine::RegisterType(const char* typeName,
                                const std::function<void(lua_State*, LuaTypeRegistry*)>& registrationFunction,
                                QObjectFactory factory)
{
    if (!typeName)
        return;
    if (registrationFunction)
        registrationFunction(m_state, m_registry.get());
    if (factory) {
        QObjectBridge::RegisterFactory(typeName, std::move(factory));
        m_registry->RegisterConstructor(QString::fromUtf8(typeName), {{{"parent", "QObject?"}}});
        QObjectBridge::PushConstructor(m_state, typeName);
    }
}

bool ScriptEngine::PushQObject(QObject* object)
{
    return QObjectBridge::PushQObject(m_state, object) != 0;
}

} // namespace hx::scripting
