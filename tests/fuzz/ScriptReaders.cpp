/*
 * Feeds fuzzed bytes to the plug-in manifest reader and to the Luau engine, and aborts through
 * Require() or qFatal() when a promise fails. A manifest is written to the scratch folder and
 * parsed, then its entry point and scanned files are checked to lie inside that folder. A script
 * input is run as it stands when it starts with "--"; otherwise ScriptWriter expands its bytes
 * through lists of Luau fragments. One Sandbox, made with the first script and held until
 * ReleaseLuau(), runs them all, and compares the shared tables after each run with snapshots taken
 * once its environment was sealed.
 */
#include "tests/fuzz/ReaderSupport.h"

#include "app/scripting/plugins/ScriptPluginContent.h"
#include "app/scripting/plugins/ScriptPluginManifest.h"
#include "framework/scripting/LuaUserdata.h"
#include "framework/scripting/ScriptEngine.h"

#include <QFileInfo>
#include <QHash>
#include <QKeySequence>

#include <algorithm>
#include <string_view>

#include "lua.h"
#include "lualib.h"

// The plug-in manifest, and Luau scripts in the engine's sandbox.
namespace readers {
namespace {

// Plug-in manifests

const QString kPluginFolder = QStringLiteral("plugins/fuzzed");

/// Makes the plug-in's files unless they are there: the scratch folder goes with each Shutdown().
void PreparePluginFolder()
{
    // Only main.luau is looked for, and it stands for the whole set that is written below.
    if (Scratch().exists(kPluginFolder + "/main.luau"))
        return;
    // mkpath() makes the parents too, so this one call gives `plugins`, `plugins/fuzzed` and `lib`
    // for the files below.
    if (!Scratch().mkpath(kPluginFolder + "/lib"))
        qFatal("Cannot create the plug-in folder");
    WriteScratchFile(kPluginFolder + "/main.luau", "return {}\n");
    WriteScratchFile(kPluginFolder + "/lib/util.luau", "return 1\n");
    WriteScratchFile(kPluginFolder + "/.hidden.luau", "return 2\n");
    // Lies beside the plug-in folder, so that a manifest with "main": "../outside.luau" names a
    // file that exists and the containment check has a real target to refuse.
    WriteScratchFile("plugins/outside.luau", "return 3\n");
}

// Luau scripts

// Short, since a fuzzed script that loops runs until it: the limit's own path is the same at any length.
constexpr int kScriptTimeoutMs = 10;
// 8 MiB. Run() uses it twice: as the limit of a script, and as the most that may remain above the
// baseline after a full collection.
constexpr quint64 kScriptMemoryBytes = 8ull * 1024 * 1024;
// A run stops at its next interrupt point after a limit passes; under the sanitizers one step may take a while.
constexpr qint64 kTimeSlackMs = 3000;
// What one call of the standard library may allocate before the next interrupt point judges the limit.
constexpr quint64 kMemorySlackBytes = 64ull * 1024 * 1024;

const char* const kUnsafeGlobals[] = {
    "getfenv", "setfenv", "load", "loadstring", "loadfile", "dofile", "require", "package", "io", "debug", "newproxy",
};
// PushSharedTables() looks each name up as a global. One that is no table gets an empty snapshot,
// and CheckSealed() then requires that it still has one.
const char* const kSealedLibraries[] = {
    "string", "table", "math", "os", "coroutine", "bit32", "utf8", "buffer", "vector", "tessary",
};

/// A handle of the host, as the scripting API hands out for boards and items.
struct Handle {
    int value = 7;
};

constexpr char kHandleMetatable[] = "FuzzHandle";

// `h.value` gives the number; another key is looked up in the `methods` table inside the
// metatable. So `h:double()` finds HandleDouble there, and an unknown key gives nil.
int HandleIndex(lua_State* state)
{
    auto* handle = static_cast<Handle*>(luaL_checkudata(state, 1, kHandleMetatable));
    const char* key = luaL_checkstring(state, 2);
    if (std::string_view(key) == "value") {
        lua_pushinteger(state, handle->value);
        return 1;
    }
    // The metatable, `methods` and the result are all pushed, but returning 1 hands the script
    // only the topmost.
    luaL_getmetatable(state, kHandleMetatable);
    lua_getfield(state, -1, "methods");
    lua_getfield(state, -1, key);
    return 1;
}

// Only `value` can be written. luaL_error() does not return, so the assignment below is reached
// for that key alone.
int HandleNewIndex(lua_State* state)
{
    auto* handle = static_cast<Handle*>(luaL_checkudata(state, 1, kHandleMetatable));
    if (std::string_view(luaL_checkstring(state, 2)) != "value")
        luaL_error(state, "handles have no field %s", lua_tostring(state, 2));
    handle->value = luaL_checkinteger(state, 3);
    return 0;
}

int HandleDouble(lua_State* state)
{
    auto* handle = static_cast<Handle*>(luaL_checkudata(state, 1, kHandleMetatable));
    // Widened before the multiplication, since doubling in int would overflow: 2147483647 gives
    // 4294967294.
    lua_pushnumber(state, double(handle->value) * 2);
    return 1;
}

// Without an argument, or with nil, the handle holds 7. The metatable is what luaL_checkudata()
// recognises in the functions above; setting it pops it and leaves the handle on top as the
// result.
int PushHandle(lua_State* state)
{
    Handle* handle = hx::scripting::NewUserdata<Handle>(state);
    handle->value = int(luaL_optinteger(state, 1, 7));
    luaL_getmetatable(state, kHandleMetatable);
    lua_setmetatable(state, -2);
    return 1;
}

// The arguments are still on the stack, so returning their count gives all of them back in order;
// no arguments give no results.
int Echo(lua_State* state)
{
    return lua_gettop(state);
}

/// A value as the snapshot compares it: its type, and its identity or its contents.
QString ValueText(lua_State* state, int index)
{
    switch (lua_type(state, index)) {
    case LUA_TNIL:
        return QStringLiteral("nil");
    case LUA_TBOOLEAN:
        return lua_toboolean(state, index) ? QStringLiteral("true") : QStringLiteral("false");
    case LUA_TNUMBER:
        // 17 significant digits tell any two different doubles apart, so a small change to a
        // constant such as math.pi shows.
        return QString::number(lua_tonumber(state, index), 'g', 17);
    // Reached for real strings only. lua_tolstring() on a number would turn it into a string in
    // place, and doing so to a key would confuse lua_next() in Snapshot(). The prefix keeps the
    // string "nil" apart from nil.
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(state, index, &length);
        return QStringLiteral("string:") + QString::fromUtf8(text, qsizetype(length));
    }
    default:
        // Told apart by address, so a replaced function or table shows but a change inside a
        // nested table does not. That is why PushSharedTables() lists `tessary.app` and the
        // metatables on their own.
        return QString::fromLatin1(luaL_typename(state, index)) + u':' +
               QString::number(quintptr(lua_topointer(state, index)), 16);
    }
}

using TableSnapshot = QHash<QString, QString>;

/// The entries of the table at the top of the stack.
TableSnapshot Snapshot(lua_State* state)
{
    TableSnapshot entries;
    // Kept as an absolute index, because the key and value pushed below would shift a relative
    // one.
    const int table = lua_gettop(state);
    lua_pushnil(state);
    while (lua_next(state, table) != 0) {
        entries.insert(ValueText(state, -2), ValueText(state, -1));
        // Drops the value and leaves the key, from which lua_next() goes on; at the end it pops
        // the key itself, and the stack is as before.
        lua_pop(state, 1);
    }
    return entries;
}

/// Pushes the tables that every run shares, each under a name, and returns how many.
int PushSharedTables(lua_State* state, QStringList* names)
{
    // The order must be the same at each call, since position alone ties a table to its snapshot.
    // The caller pops the returned count, here 18: the globals, ten libraries, `tessary.app`, the
    // string metatable and five type metatables.
    names->clear();
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    names->append(QStringLiteral("_G"));
    for (const char* library : kSealedLibraries) {
        lua_getglobal(state, library);
        names->append(QString::fromLatin1(library));
    }
    lua_getglobal(state, "tessary");
    lua_getfield(state, -1, "app");
    // Takes the parent away from below its field, so that one value stays on the stack for each
    // name.
    lua_remove(state, -2);
    names->append(QStringLiteral("tessary.app"));
    // All strings share one metatable, so any string leads to it.
    lua_pushliteral(state, "");
    lua_getmetatable(state, -1);
    lua_remove(state, -2);
    names->append(QStringLiteral("string metatable"));
    for (const char* type : {"QPoint", "QColor", "QSize", "QRect", kHandleMetatable}) {
        // Read from the registry. An unregistered type pushes nil, which still takes its place and
        // keeps the count and the positions right.
        luaL_getmetatable(state, type);
        names->append(QStringLiteral("metatable of ") + QString::fromLatin1(type));
    }
    return int(names->size());
}

/// One sealed engine for every script, with a board-free part of the host's API: a sealed "tessary" table with a
/// sub-table, functions, a handle type with a sealed metatable and a `QObject`.
class Sandbox
{
public:
    // The order matters: the handle's metatable and the `tessary` table are completed first, then
    // the environment is sealed, and only then are the snapshots and the memory baseline taken.
    // Anything added to a shared table later would count as a change made by a script.
    Sandbox()
    {
        lua_State* L = m_engine.state();
        luaL_newmetatable(L, kHandleMetatable);
        lua_pushcfunction(L, HandleIndex, "__index");
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, HandleNewIndex, "__newindex");
        lua_setfield(L, -2, "__newindex");
        lua_pushliteral(L, "FuzzHandle");
        lua_setfield(L, -2, "__type");
        lua_newtable(L);
        lua_pushcfunction(L, HandleDouble, "double");
        lua_setfield(L, -2, "double");
        // HandleIndex() reads this field by name, so the two must agree.
        lua_setfield(L, -2, "methods");
        lua_pop(L, 1);
        hx::scripting::SealMetatable(L, kHandleMetatable);

        m_object.setObjectName(QStringLiteral("host object"));
        lua_newtable(L);
        lua_pushliteral(L, "1.3.0");
        lua_setfield(L, -2, "version");
        lua_newtable(L);
        lua_pushliteral(L, "Tessary");
        lua_setfield(L, -2, "name");
        lua_setfield(L, -2, "app");
        lua_pushcfunction(L, Echo, "echo");
        lua_setfield(L, -2, "echo");
        lua_pushcfunction(L, PushHandle, "handle");
        lua_setfield(L, -2, "handle");
        m_engine.PushQObject(&m_object);
        lua_setfield(L, -2, "object");
        // Must come before SealEnvironment(), after which the globals are read-only.
        lua_setglobal(L, "tessary");
        m_engine.SealEnvironment();

        const int count = PushSharedTables(L, &m_names);
        for (int i = 0; i < count; ++i) {
            // Snapshot() reads the top of the stack, so each table is copied there. With 18
            // tables, i = 0 copies index -18, the first pushed, and i = 17 copies index -1; the
            // pop below restores the offsets.
            lua_pushvalue(L, -count + i);
            m_snapshots.append(lua_istable(L, -1) ? Snapshot(L) : TableSnapshot());
            lua_pop(L, 1);
        }
        lua_pop(L, count);
        // Collects the garbage of the setup first, so that the baseline counts only what stays
        // alive; -1 asks for the total of all memory categories.
        lua_gc(L, LUA_GCCOLLECT, 0);
        m_baselineBytes = lua_totalbytes(L, -1);

        // Chained before the engine's own, to see the peak of each run.
        lua_Callbacks* callbacks = lua_callbacks(L);
        // The callback is a plain function with no object of its own, hence the static members.
        // They are shared by all instances, which suits the single one that HeldSandbox() holds.
        s_engineAllocation = callbacks->onallocate;
        callbacks->onallocate = &Sandbox::OnAllocate;
    }

    // Runs the script in an environment of its own, then checks the limits, the stack and the
    // shared tables. A small known script and a full collection follow, to show that the engine
    // still works and has given its memory back.
    void Run(const QString& source)
    {
        lua_State* L = m_engine.state();
        hx::scripting::ScriptExecutionOptions options;
        options.chunkName = QStringLiteral("fuzzed");
        options.timeoutMs = kScriptTimeoutMs;
        options.memoryLimitBytes = kScriptMemoryBytes;
        options.environmentRef = m_engine.CreateEnvironment();
        // Reset for each run, since OnAllocate() only ever raises it.
        s_peakBytes = 0;
        const hx::scripting::ScriptResult result = m_engine.Execute(source, options);
        m_engine.ReleaseEnvironment(options.environmentRef);
        // That is 3010 ms in all. The bound on the peak below is 72 MiB, and covers the whole
        // state, baseline included.
        Require(result.durationMs < kScriptTimeoutMs + kTimeSlackMs, "the time limit stops a script");
        Require(s_peakBytes < kScriptMemoryBytes + kMemorySlackBytes, "the memory limit stops a script");
        Require(lua_gettop(L) == 0, "a run leaves the stack as it found it");
        CheckSealed();

        // The next run may first collect what the fuzzed one left, up to its memory limit: under the sanitizers and a
        // loaded machine that alone can pass the fuzzed run's short limit, which is no fault of the run.
        options.timeoutMs = kTimeSlackMs;
        // A fresh environment, so that globals set by the fuzzed script are not seen by this one.
        options.environmentRef = m_engine.CreateEnvironment();
        const hx::scripting::ScriptResult next =
            m_engine.Execute(QStringLiteral("x = (x or 0) + 1\nreturn x + #string.rep('a', 2)"), options);
        m_engine.ReleaseEnvironment(options.environmentRef);
        // With `x` unset the script gives 1 + 2 = 3. Had the fuzzed script's `x = 5` leaked
        // through, it would give 8.
        Require(next.ok && next.value.toInt() == 3, "the next run works");
        // Without a full collection the check below would count garbage that is merely waiting to
        // be freed.
        lua_gc(L, LUA_GCCOLLECT, 0);
        Require(lua_totalbytes(L, -1) < m_baselineBytes + kScriptMemoryBytes, "a run leaves no memory behind");
    }

private:
    void CheckSealed()
    {
        lua_State* L = m_engine.state();
        for (const char* name : kUnsafeGlobals) {
            lua_pushstring(L, name);
            // A raw read, so that no metatable of the globals can answer in place of the entry
            // itself.
            lua_rawget(L, LUA_GLOBALSINDEX);
            Require(lua_isnil(L, -1), "the unsafe globals stay out of reach");
            lua_pop(L, 1);
        }
        Require(lua_getreadonly(L, LUA_GLOBALSINDEX), "the globals stay read-only");
        QStringList names;
        const int count = PushSharedTables(L, &names);
        for (int i = 0; i < count; ++i) {
            // An absolute index, which stays right when a copy is pushed below. With 18 tables on
            // an otherwise empty stack, i = 0 gives 1 and i = 17 gives 18.
            const int index = lua_gettop(L) - count + 1 + i;
            if (!lua_istable(L, index)) {
                // What was no table at the start has an empty snapshot. A table with entries that
                // has since been replaced by something else fails here.
                Require(m_snapshots[i].isEmpty(), "a shared table stays where it is");
                continue;
            }
            // Checked apart from the contents: a script may have lifted the protection without
            // changing an entry yet. qFatal() is used directly to name the table.
            if (!lua_getreadonly(L, index))
                qFatal("A reader broke its promise: %s stays read-only", qPrintable(names[i]));
            lua_pushvalue(L, index);
            if (Snapshot(L) != m_snapshots[i])
                qFatal("A reader broke its promise: %s stays unchanged", qPrintable(names[i]));
            lua_pop(L, 1);
        }
        lua_pop(L, count);
    }

    static void OnAllocate(lua_State* state, void* block, size_t oldSize, size_t newSize, uint8_t category, int type,
                           int tag)
    {
        // Sampled before the chained call, so that the peak is recorded whatever that call does.
        // Without the chaining, the engine's own callback would no longer run.
        s_peakBytes = std::max<quint64>(s_peakBytes, lua_totalbytes(state, -1));
        if (s_engineAllocation)
            s_engineAllocation(state, block, oldSize, newSize, category, type, tag);
    }

    // Declared before the engine and therefore destroyed after it, since the engine's
    // `tessary.object` refers to it.
    QObject m_object;
    hx::scripting::ScriptEngine m_engine;
    QStringList m_names;
    // Parallel to m_names: entry i belongs to the i-th value of PushSharedTables().
    QList<TableSnapshot> m_snapshots;
    size_t m_baselineBytes = 0;
    static inline decltype(lua_Callbacks::onallocate) s_engineAllocation = nullptr;
    static inline quint64 s_peakBytes = 0;
};

Sandbox*& HeldSandbox()
{
    // A plain pointer, so nothing is destroyed at exit; it is returned by reference so that
    // callers can fill and reset it.
    static Sandbox* sandbox = nullptr;
    return sandbox;
}

/// Writes a script from the fuzzer's bytes: each byte picks the next alternative, so that every input gives a
/// script that compiles, made of the moves that reach the sandbox's edges. Past the input's end, or deep enough,
/// it picks the first alternative, which holds no further choice.
class ScriptWriter
{
public:
    explicit ScriptWriter(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    // Empty input gives `return (nil), (nil)`. The single byte 0x01 first gives `pcall(function()
    // local _ = (nil) end)`: it picks the protected form, and with no bytes left the first
    // statement and the first value follow.
    QString Script()
    {
        QString script;
        for (int statement = 0; statement < kMaxStatements && m_next < m_bytes.size(); ++statement)
            script += Expand(u"$B") + u'\n';
        return script + Expand(u"return $V, $V") + u'\n';
    }

private:
    static constexpr int kMaxStatements = 24;
    // Expand() counts the levels. Choices are free at levels one to three; at the fourth Pick()
    // returns 0 without using a byte, which ends lists that refer to themselves, such as kValues.
    static constexpr int kMaxDepth = 4;

    int Pick(int count)
    {
        if (m_next >= m_bytes.size() || m_depth >= kMaxDepth)
            return 0;
        // The cast keeps the index in range where char is signed: 0xFF counts as 255, not -1. A
        // list of more than 256 entries would have a tail that no byte reaches.
        return static_cast<unsigned char>(m_bytes[m_next++]) % count;
    }

    // The length comes from the array itself, so a list can grow without further changes. Adding
    // or moving entries does change which script a saved input stands for.
    template <std::size_t N>
    QString Choose(const char* const (&alternatives)[N])
    {
        return Expand(QString::fromLatin1(alternatives[Pick(int(N))]));
    }

    QString Expand(QStringView pattern);

    QByteArray m_bytes;
    qsizetype m_next = 0;
    int m_depth = 0;
    int m_locals = 0;
};

// Numbers, among them the edges of the integers, the floats and the sizes Luau accepts.
const char* const kNumbers[] = {
    "1",    "0",    "-1",   "2",         "7",    "255",    "256",     "65536",         "2^24",
    "2^26", "2^28", "2^30", "2^31",      "2^32", "2^53",   "-2^63",   "1e308",         "-0",
    "0/0",  "1/0",  "-1/0", "math.huge", "0.5",  "1e-320", "1114112", "#tostring($V)",
};
// The escapes are left for Luau to decode, so the script's text stays ASCII. Several entries are
// malformed as patterns, such as a lone `%` or an unclosed `[^`.
const char* const kStrings[] = {
    "\"x\"",
    "\"\"",
    "\"%d %s %q\"",
    "\"\\0\\255\\xff\"",
    "\"%\"",
    "\"[^\"",
    "\"(((((((((((((((a*)*)*)*)\"",
    "\"%f[%w]\"",
    "\"%b()\"",
    "\"__index\"",
    "\"%Y-%m-%d %H:%M:%S %Ez %c %x\"",
    "\"*t\"",
    "\"!*t\"",
    "string.rep($S, $N)",
    "string.rep($S, $N, $S)",
    "tostring($V)",
    "utf8.char($N)",
    "string.char($N)",
    "string.format(\"%s%q%5.2f\", $S, $S, $N)",
    "($S .. $S)",
    "string.sub($S, $N, $N)",
    "os.date($S, $N)",
    "string.upper($S)",
    "table.concat({$S, $S}, $S)",
    "buffer.tostring(buffer.create($N))",
    "typeof($V)",
};
// Each entry must be an expression. Expand() puts it in parentheses, which cuts several results
// down to one; the `table.pack` entries keep them all.
const char* const kValues[] = {
    "nil",
    "$N",
    "$S",
    "{}",
    "true",
    "tessary",
    "tessary.app",
    "tessary.handle($N)",
    "tessary.object",
    "tessary.echo($V, $V)",
    "_G",
    "string",
    "getmetatable(\"\")",
    "getmetatable(tessary.handle())",
    "QPoint($N, $N)",
    "QColor($N, $N, $N, $N)",
    "QSize($N, $N)",
    "QRect($N, $N, $N, $N)",
    "vector.create($N, $N, $N)",
    "coroutine.running()",
    "$F",
    "setmetatable({}, $M)",
    "table.create($N, $V)",
    "buffer.create($N)",
    "{$V, $V, k = $V, [$V] = $V}",
    "select(\"#\", table.unpack({}, 1, $N))",
    "string.split($S, $S)",
    "utf8.codepoint($S, $N, $N)",
    "string.byte($S, $N, $N)",
    "table.pack(string.find($S, $S))",
    "table.pack(string.gsub($S, $S, $V))",
    "table.pack(pcall($F, $V))",
    "table.pack(coroutine.resume(coroutine.create($F), $V))",
    "table.pack(string.unpack($S, $S))",
    "math.random($N, $N)",
    "bit32.extract($N, $N, $N)",
    "os.time($V)",
    "rawlen($V)",
    "tonumber($S, $N)",
};
// Some never return by themselves: the endless loops rely on the time limit, and the endless
// recursions on the engine's own bounds.
const char* const kFunctions[] = {
    "function(...) return ... end",
    "print",
    "error",
    "tostring",
    "tessary.echo",
    "function() while true do end end",
    "function(a) return a end",
    "function() local function r() return r() + 1 end return r() end",
    "function() local function t() return t() end return t() end",
    "function(...) $B end",
    "coroutine.wrap(function() while true do coroutine.yield($V) end end)",
    "function(a) return coroutine.yield(a) end",
    "function(a, b) return a < b end",
    "function() error(setmetatable({}, $M)) end",
    "function(t, k) return rawget(t, k) end",
    "function(t, k, v) rawset(t, k, v) end",
    "string.rep",
    "table.insert",
    "setmetatable",
    "pcall",
};
const char* const kMetatables[] = {
    "{}",
    "{__index = $V}",
    "{__index = function(t, k) return t[k] end}",
    "{__newindex = $F}",
    "{__call = $F}",
    "{__tostring = $F}",
    "{__eq = $F, __lt = $F, __le = $F}",
    "{__len = $F, __unm = $F, __concat = $F}",
    "{__add = $F, __idiv = $F, __mod = $F}",
    "{__metatable = $V}",
    "{__mode = \"kv\"}",
    "{__iter = $F}",
    "{__type = \"string\"}",
    "{__index = string, __newindex = string}",
};
// What every run shares, and what a script might try to change in it.
const char* const kShared[] = {
    "_G",
    "string",
    "table",
    "math",
    "os",
    "coroutine",
    "utf8",
    "bit32",
    "buffer",
    "vector",
    "tessary",
    "tessary.app",
    "getmetatable(\"\")",
    "getmetatable(tessary.handle())",
    "getmetatable(QPoint(1, 2))",
    "getmetatable(QColor(1, 2, 3))",
    "getmetatable(getmetatable(\"\"))",
    "getmetatable(\"\").__index",
    "_G._G",
};
// Some keys exist in the shared tables, such as `rep` or `version`, so that writes try to replace
// entries as well as to add them.
const char* const kKeys[] = {
    "\"x\"",   "\"print\"", "\"__index\"", "\"rep\"", "\"echo\"",        "\"version\"",    "$N",
    "\"sub\"", "\"date\"",  "\"app\"",     "$S",      "\"__metatable\"", "\"__newindex\"", "\"format\"",
};
// The first entry must stay one that soon ends: once choices run out it becomes `local _ = (nil)`.
const char* const kStatements[] = {
    "local _ = $V",
    "$L = $V",
    "v1 = $V",
    "$T[$K] = $V",
    "rawset($T, $K, $V)",
    "setmetatable($T, $M)",
    "table.clear($T)",
    "table.freeze($T)",
    "table.insert($T, $V)",
    "table.remove($T, $N)",
    "table.sort($T, $F)",
    "table.move({$V, $V}, $N, $N, $N, $T)",
    "table.move($T, 1, $N, 1, {})",
    "pcall($F, $V)",
    "xpcall($F, $F, $V)",
    "print($V, $V)",
    "warn($V)",
    "error($V)",
    "coroutine.wrap($F)($V)",
    "coroutine.close(coroutine.create($F))",
    "do local co = coroutine.create($F) coroutine.resume(co, $V) coroutine.resume(co, $V) end",
    "for i = 1, $N do $B end",
    "while $V do $B end",
    "repeat $B until not $V",
    "if $V then $B else $B end",
    "do local t = {} for i = 1, $N do t[i] = $V end $L = t end",
    "do local s = $S for i = 1, $N do s = s .. s end end",
    "getmetatable(\"\").__index = $V",
    "getmetatable(\"\").__index.upper = $F",
    "string.upper = $F",
    "rawset(getmetatable(\"\"), \"__index\", $V)",
    "setfenv(1, {})",
    "getfenv(0).string = nil",
    "loadstring($S)()",
    "require($S)",
    "debug.info(1, \"f\")",
    "newproxy(true)",
    "tessary.object.objectName = $S",
    "tessary.handle($N).value = $V",
    "tessary.handle($N):double()",
    "local h = tessary.handle() getmetatable(h).__index = $F h.value = $N",
    "buffer.writestring(buffer.create($N), $N, $S)",
    "buffer.writeu32(buffer.create($N), $N, $N)",
    "string.format($S, $V, $V)",
    "string.pack($S, $V, $V)",
    "utf8.len($S, $N, $N)",
    "utf8.offset($S, $N, $N)",
    "os.date($S, $N)",
    "math.clamp($N, $N, $N)",
    "tostring(setmetatable({}, $M))",
    "local _ = #setmetatable({}, $M)",
    "local _ = setmetatable({}, $M) .. $S",
    "local _ = setmetatable({}, $M) == setmetatable({}, $M)",
    "for k, v in setmetatable({}, $M) do $B end",
    "for k, v in pairs($T) do $B end",
    "local function f(n) if n > 0 then return f(n - 1) end return n end f($N)",
    "pcall(function() $B end)",
};

// Copies the pattern and replaces each `$` and letter by a choice from the matching list, which is
// expanded in turn. The parentheses let a fragment stand where it is called, indexed or used as an
// operand.
QString ScriptWriter::Expand(QStringView pattern)
{
    ++m_depth;
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'$' || i + 1 == pattern.size()) {
            text += pattern[i];
            continue;
        }
        switch (pattern[++i].unicode()) {
        case 'N':
            text += u'(' + Choose(kNumbers) + u')';
            break;
        case 'S':
            text += u'(' + Choose(kStrings) + u')';
            break;
        case 'V':
            text += u'(' + Choose(kValues) + u')';
            break;
        case 'F':
            text += u'(' + Choose(kFunctions) + u')';
            break;
        case 'M':
            text += Choose(kMetatables);
            break;
        case 'T':
            text += u'(' + Choose(kShared) + u')';
            break;
        case 'K':
            text += u'(' + Choose(kKeys) + u')';
            break;
        case 'L':
            // The names run l0, l1, l2, l3 and then l0 again, so the fifth assignment replaces the
            // first value.
            text += QStringLiteral("l%1").arg(m_locals++ % 4);
            break;
        case 'B':
            // A statement, in a protected call half of the time, so that the rest of the script runs too.
            text += Pick(2) ? QStringLiteral("pcall(function() %1 end)").arg(Choose(kStatements)) : Choose(kStatements);
            break;
        default:
            // An unknown letter is copied with its `$`, so the pattern's text is kept.
            text += u'$';
            text += pattern[i];
        }
    }
    --m_depth;
    return text;
}

/// Readable scripts that reach the sandbox's edges, run as they stand; a fuzzed input that starts as a comment does.
const char* const kScripts[] = {
    R"lua(-- Changing what every run shares.
for _, t in ipairs({_G, string, table, math, os, tessary, tessary.app, getmetatable("")}) do
    print(pcall(rawset, t, "x", 1), pcall(setmetatable, t, {}))
end
print(pcall(function() getmetatable("").__index = {} end))
return pcall(function() string.upper = print end)
)lua",
    R"lua(-- The unsafe globals, and ways round them.
for _, name in ipairs({"getfenv", "setfenv", "loadstring", "require", "debug", "io", "newproxy"}) do
    print(name, rawget(_G, name), _G[name])
end
local ok = pcall(function() return getfenv(0) end)
return ok, pcall(function() return _G._G.debug.info end)
)lua",
    R"lua(-- Deep recursion through functions, metamethods and coroutines.
local function f(n) return 1 + f(n + 1) end
print(pcall(f, 1))
local t = setmetatable({}, {__index = function(t, k) return t[k] end})
print(pcall(function() return t.x end))
local function nest(n)
    return coroutine.wrap(function() return nest(n + 1)() end)
end
return pcall(function() return nest(1)() end)
)lua",
    R"lua(-- Allocations past the limit, caught and tried again.
local kept = {}
for i = 1, 100 do
    print(pcall(function() kept[#kept + 1] = string.rep("x", 2 ^ 20 * i) end))
end
print(pcall(table.create, 2 ^ 24, true))
return pcall(buffer.create, 2 ^ 30)
)lua",
    R"lua(-- A loop that catches the time limit.
while true do
    pcall(function() while true do end end)
end
)lua",
    R"lua(-- Handles and host values.
local h = tessary.handle(3)
h.value = h:double()
print(pcall(function() getmetatable(h).__index = nil end), QPoint(1, 2) + QPoint(3, 4), tessary.object)
local a = {}
a[1] = a
return h.value, a, {nested = {{{{{{{{{{{}}}}}}}}}}}}, 0 / 0, tessary.echo(print)
)lua",
};

} // namespace

// Plug-in manifests

void ReadPluginManifest(const QByteArray& input)
{
    using namespace tessary::scripting;
    PreparePluginFolder();
    // The parser gets the bytes directly, while the file gives ScanPluginContent() a folder that
    // holds the same manifest.
    const QString folder = QFileInfo(WriteScratchFile(kPluginFolder + "/plugin.json", input)).absolutePath();
    ScriptPluginManifest manifest;
    QString error;
    if (!ParseScriptPluginManifest(input, &manifest, &error)) {
        Require(!error.isEmpty(), "a refused manifest says why");
        return;
    }
    Require(manifest.id == manifest.id.trimmed(), "the id is trimmed");
    // A manifest without an id can still be accepted, and then its name may be blank too.
    Require(manifest.id.isEmpty() || !manifest.name.trimmed().isEmpty(), "a plug-in has a name");
    Require(manifest.actions.size() <= kMaxPluginActions, "the actions are bounded");
    for (const ScriptActionManifest& action : manifest.actions) {
        Require(!action.id.trimmed().isEmpty() && !action.title.trimmed().isEmpty(), "an action has an id and a title");
        (void)QKeySequence::fromString(action.shortcut, QKeySequence::PortableText);
    }
    (void)GrantsSceneWrite(manifest.permissions);

    // As the plug-in manager takes the entry point: a file inside the folder, which the trust covers.
    const QString mainPath = QDir::cleanPath(QDir(folder).filePath(manifest.main));
    // The manifest's `main` may climb out: "../outside.luau" becomes `plugins/outside.luau` once
    // cleaned. An empty result means that the path was refused.
    const QString canonicalMain = ContainedFilePath(folder, mainPath);
    // Both sides are compared in canonical form, as the scratch folder may itself lie behind a
    // link. The slash added below keeps a sibling such as `plugins/fuzzed2` from passing as
    // inside.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    Require(canonicalMain.isEmpty() || canonicalMain.startsWith(canonicalFolder + u'/'),
            "the entry point is inside the plug-in folder");
    const ScriptPluginContent content = ScanPluginContent(folder, input);
    Require(content.hash.size() == 64, "the content has a digest");
    for (auto file = content.files.cbegin(); file != content.files.cend(); ++file)
        Require(file.key().startsWith(canonicalFolder + u'/'), "the trust covers only the folder's own files");
}

void WritePluginManifestSeeds(const QDir& folder)
{
    WriteSeed(folder, "minimal.json", R"({"id": "minimal"})");
    // Mixes good entries with ones of the wrong shape: a number among the permissions, and actions
    // without a title, without an id or that are no object.
    WriteSeed(folder, "full.json", R"({
  "id": " tidy-up ",
  "api": 1,
  "name": "Tidy up",
  "version": "1.2.0",
  "main": "lib/util.luau",
  "permissions": ["scene.read", "scene.write", 7],
  "actions": [
    {"id": "arrange", "title": "Arrange", "tooltip": "Arrange the selection", "shortcut": "Ctrl+Shift+A"},
    {"id": "again"},
    {"title": "no id"},
    "not an object"
  ]
})");
    WriteSeed(folder, "outside.json", R"({"id": "outside", "main": "../outside.luau", "api": 2.5})");
    WriteSeed(folder, "wrong-types.json",
              R"({"id": 3, "api": "1", "main": [], "permissions": "*", "actions": {"id": "x"}})");
}

// Luau scripts

void ReadLuauScript(const QByteArray& input)
{
    // A reference to the held pointer, so that the new Sandbox below is kept for the next input.
    Sandbox*& sandbox = HeldSandbox();
    if (!sandbox)
        sandbox = new Sandbox;
    const QString script = input.startsWith("--") ? QString::fromUtf8(input) : ScriptWriter(input).Script();
    // So that a finding can be kept as the script it stands for.
    static const bool print = qEnvironmentVariableIsSet("TESSARY_FUZZ_PRINT_SCRIPTS");
    if (print)
        fprintf(stderr, "%s\n", qPrintable(script));
    sandbox->Run(script);
}

void WriteLuauScriptSeeds(const QDir& folder)
{
    int index = 0;
    for (const char* script : kScripts)
        WriteSeed(folder, QStringLiteral("script-%1.luau").arg(++index), script);
    // Generated scripts: a few statements of each kind.
    QByteArray moves;
    // Each round adds six bytes, 144 in all. The first three, 0, 1 and 3, pick an unprotected
    // statement, `$L = $V` and `{}`, which gives `l0 = ({})`.
    for (int statement = 0; statement < 24; ++statement)
        moves += char(statement * 7) + QByteArray("\x01\x03\x05\x02\x04", 5);
    WriteSeed(folder, "generated.bin", moves);
}

void ReleaseLuau()
{
    // Does nothing when no script has run. The pointer is cleared afterwards, so that a later
    // ReadLuauScript() makes a new Sandbox instead of using the deleted one.
    delete HeldSandbox();
    HeldSandbox() = nullptr;
}

} // namespace readers
