// A plug-in's environment with its tables `plugin` and `require`, and the loading of its modules.

#include "app/scripting/plugins/ScriptPluginManager.h"

#include "app/scripting/ScriptingService.h"
#include "framework/scripting/LuaUserdata.h"
#include "framework/scripting/ScriptEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <lua.h>
#include <lualib.h>

namespace tessary::scripting {

/// What stands behind one plug-in's `require`: the modules it loaded and those being loaded. Shared between the
/// plug-in and the Luau value that `require` carries, which a closure of the plug-in may keep past its unloading.
struct RequireContext {
    /// Cleared when the plug-in is unloaded.
    ScriptPluginManager* manager = nullptr;
    // Set to null together with `manager` by ReleaseRequireContext(). RequireFunction() tests it
    // again after a module has run to learn whether the plug-in is still there.
    ScriptPlugin* plugin = nullptr;
    /// By canonical path: a registry reference to what the module returned.
    QHash<QString, int> moduleRefs;
    // Canonical paths of the modules running right now; meeting one again means that it requires
    // itself, directly or through others.
    QSet<QString> loading;
};

namespace {

constexpr char kRequireContextMetatable[] = "tessary.RequireContext";
/// Sources are read whole; a larger file is no module.
constexpr qint64 kMaxModuleBytes = hx::scripting::kMaxScriptFileBytes;

/// The Luau value that carries a require context; Luau runs its destructor when it collects it.
struct RequireCarrier {
    std::shared_ptr<RequireContext> context;
};

// Leaves one value on the stack, the carrier with its metatable set, for the caller to consume.
void PushRequireCarrier(lua_State* state, const std::shared_ptr<RequireContext>& context)
{
    hx::scripting::NewUserdata<RequireCarrier>(state, RequireCarrier{context});
    // luaL_newmetatable() returns 1 only when the name is new in this Lua state, so the table is
    // sealed once. Either way one metatable lies on top of the carrier afterwards, which is why
    // lua_setmetatable() addresses -2.
    if (luaL_newmetatable(state, kRequireContextMetatable)) {
        lua_pop(state, 1);
        hx::scripting::SealMetatable(state, kRequireContextMetatable);
        luaL_getmetatable(state, kRequireContextMetatable);
    }
    lua_setmetatable(state, -2);
}

// Expects the target table on top of the stack and leaves it there: the pushed string moves the
// table to -2, and lua_setfield() pops the string.
void SetStringField(lua_State* state, const char* field, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    lua_pushlstring(state, bytes.constData(), size_t(bytes.size()));
    lua_setfield(state, -2, field);
}

// The message goes through "%s" so that a percent sign in a path or module name is not read as a
// format.
[[noreturn]] void Raise(lua_State* state, const QString& message)
{
    luaL_error(state, "%s", message.toUtf8().constData());
}

} // namespace

// Fails only when there is no engine or it gives no environment; both show as -1, and the plug-in
// is then untouched. Otherwise the Lua stack ends as it began.
bool ScriptPluginManager::MakeEnvironment(ScriptPlugin& plugin)
{
    hx::scripting::ScriptEngine* engine = m_service ? m_service->Engine() : nullptr;
    const int environment = engine ? engine->CreateEnvironment() : -1;
    if (environment == -1)
        return false;
    plugin.environmentRef = environment;
    lua_State* state = engine->state();
    lua_getref(state, environment);

    lua_createtable(state, 0, 4);
    SetStringField(state, "id", plugin.id);
    SetStringField(state, "name", plugin.name);
    SetStringField(state, "version", plugin.version);
    SetStringField(state, "dataDir", PluginDataDirectory(plugin.id));
    lua_setfield(state, -2, "plugin");

    // The context keeps the bare address of `plugin`, so the object must neither move nor be
    // destroyed before ReleaseRequireContext() has cleared that pointer.
    plugin.requireContext = std::make_shared<RequireContext>();
    plugin.requireContext->manager = this;
    plugin.requireContext->plugin = &plugin;
    PushRequireCarrier(state, plugin.requireContext);
    // Pops the carrier and makes it upvalue 1 of the closure, where RequireFunction() looks for
    // it. The environment table is then at -2 again for the lua_setfield() below.
    lua_pushcclosurek(state, &ScriptPluginManager::RequireFunction, "require", 1, nullptr);
    lua_setfield(state, -2, "require");

    lua_pop(state, 1);
    return true;
}

// Does nothing on a second call. The module references are given back only while the engine still
// has a Lua state; the context is emptied in any case.
void ScriptPluginManager::ReleaseRequireContext(ScriptPlugin& plugin)
{
    if (!plugin.requireContext)
        return;
    hx::scripting::ScriptEngine* engine = m_service ? m_service->Engine() : nullptr;
    if (engine && engine->state()) {
        for (const int reference : std::as_const(plugin.requireContext->moduleRefs))
            lua_unref(engine->state(), reference);
    }
    plugin.requireContext->moduleRefs.clear();
    // Resetting the plug-in's pointer does not end the context while a carrier still shares it.
    // The null pointers are what make a surviving `require` raise an error instead of reaching a
    // plug-in that is gone.
    plugin.requireContext->manager = nullptr;
    plugin.requireContext->plugin = nullptr;
    plugin.requireContext.reset();
}

// Resolves the name to a canonical path, then answers from `moduleRefs` or runs the file through
// LoadModule() and remembers the result. Every failure becomes a Lua error in the calling script.
int ScriptPluginManager::RequireFunction(lua_State* state)
{
    const auto* carrier = static_cast<const RequireCarrier*>(lua_touserdata(state, lua_upvalueindex(1)));
    // Held for the call: a module may unload the plug-ins while it runs.
    const std::shared_ptr<RequireContext> context = carrier ? carrier->context : nullptr;
    if (!context || !context->manager || !context->plugin)
        luaL_error(state, "require is not available");

    size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    const QString name = QString::fromUtf8(text, qsizetype(length));
    QString error;
    // The canonical path is the key for both lookups below, so require("util") and
    // require("util.luau") share one entry and the file runs once.
    const QString path = context->manager->ResolveModulePath(*context->plugin, name, &error);
    if (path.isEmpty())
        Raise(state, error);

    if (const auto loaded = context->moduleRefs.constFind(path); loaded != context->moduleRefs.cend()) {
        lua_getref(state, *loaded);
        return 1;
    }
    // If a.luau requires b.luau and that requires a.luau, the path of a.luau is still in `loading`
    // here; without this test the two would load each other without end.
    if (context->loading.contains(path))
        Raise(state, QStringLiteral("Cyclic require: %1").arg(path));

    context->loading.insert(path);
    int reference = -1;
    {
        // The inner block ends before any error is raised below, so the path has left `loading` by
        // then and a module that failed can be required again.
        const auto loaded = qScopeGuard([&] { context->loading.remove(path); });
        reference = context->manager->LoadModule(*context->plugin, path, &error);
    }
    if (reference == -1)
        Raise(state, error);
    // ReleaseRequireContext() can run inside LoadModule() and has then already emptied
    // `moduleRefs`. A reference added now would be released by nobody.
    if (!context->plugin) {
        // The plug-in went while its module ran; what the module gave has no plug-in to belong to.
        lua_unref(state, reference);
        luaL_error(state, "require is not available");
    }
    context->moduleRefs.insert(path, reference);
    lua_getref(state, reference);
    return 1;
}

// Names are relative to the plug-in's root, not to the module that calls `require`. The suffix is
// added unless the name ends in .luau or .lua: "lib/math" becomes "lib/math.luau", and "v1.2"
// becomes "v1.2.luau".
QString ScriptPluginManager::ResolveModulePath(const ScriptPlugin& plugin, const QString& name, QString* error) const
{
    QString fileName = name;
    if (!fileName.endsWith(QLatin1String(".luau")) && !fileName.endsWith(QLatin1String(".lua")))
        fileName += QLatin1String(".luau");
    // cleanPath() only folds "." and ".." in the text, and filePath() returns an absolute name
    // unchanged, so this path may still lie outside the root.
    const QString path = QDir::cleanPath(QDir(plugin.rootDir).filePath(fileName));
    const QString canonical = ContainedFilePath(plugin.rootDir, path);
    QString refusal;
    if (canonical.isEmpty())
        refusal = QStringLiteral("Module not found: %1").arg(name);
    else if (!plugin.content.files.contains(canonical))
        refusal = QStringLiteral("Module is not covered by the plugin's trust: %1 (hidden files, and files added "
                                 "since the plugin was loaded, are not)")
                      .arg(name);
    if (refusal.isEmpty())
        return canonical;
    if (error)
        *error = refusal;
    return {};
}

// Returns a registry reference that the caller must release or store, or -1 with the reason in
// `error`.
int ScriptPluginManager::LoadModule(ScriptPlugin& plugin, const QString& canonicalPath, QString* error)
{
    hx::scripting::ScriptEngine* engine = m_service ? m_service->Engine() : nullptr;
    if (!engine) {
        if (error)
            *error = QStringLiteral("Script engine is not ready");
        return -1;
    }
    QByteArray source;
    QString refusal;
    // The source that runs is the very bytes that were checked; reading the file a second time
    // would open a gap between check and use.
    if (!ReadCoveredFile(plugin, canonicalPath, &source, &refusal)) {
        if (error)
            *error = refusal;
        return -1;
    }

    hx::scripting::ScriptExecutionOptions options;
    options.chunkName = canonicalPath;
    options.timeoutMs = kPluginModuleTimeoutMs;
    // Modules run in the plug-in's own environment, so they find the same `plugin` and `require`
    // tables as its main script.
    options.environmentRef = plugin.environmentRef;
    int reference = -1;
    const hx::scripting::ScriptResult result = engine->Execute(QString::fromUtf8(source), options, &reference);
    if (!result.ok) {
        // The reference may still be -1 here, which lua_unref() ignores.
        lua_unref(engine->state(), reference);
        if (error) {
            *error = result.error.message;
            if (!result.error.traceback.isEmpty())
                *error += u'\n' + result.error.traceback;
        }
        return -1;
    }
    // The run succeeded but left nothing to hand out; the caller sees -1 and treats it as a
    // failure like the others.
    if (reference == -1 && error)
        *error = QStringLiteral("Module returned no value: %1").arg(canonicalPath);
    return reference;
}

// `error` must not be null, as it is written without a test; `bytes` may be, and is set only on
// success.
bool ScriptPluginManager::ReadCoveredFile(const ScriptPlugin& plugin, const QString& canonicalPath, QByteArray* bytes,
                                          QString* error) const
{
    QFile file(canonicalPath);
    if (!QFileInfo(canonicalPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read module: %1").arg(canonicalPath);
        return false;
    }
    // Asking for one byte past the limit tells a file of exactly the limit, which passes, from a
    // larger one, without reading the whole of it.
    const QByteArray read = file.read(kMaxModuleBytes + 1);
    if (read.size() > kMaxModuleBytes) {
        *error = QStringLiteral("Module is larger than %1 bytes: %2").arg(kMaxModuleBytes).arg(canonicalPath);
        return false;
    }
    if (!plugin.content.Covers(canonicalPath, read)) {
        *error = QStringLiteral("Module changed since the plugin was trusted: %1 (reload the plugins to review it)")
                     .arg(canonicalPath);
        return false;
    }
    if (bytes)
        *bytes = read;
    return true;
}

} // namespace tessary::scripting
