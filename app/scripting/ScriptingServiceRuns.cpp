// Script runs: the one road every piece of Luau takes, the run stack, the search paths and the time limit.

#include "app/scripting/ScriptingService.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "app/states/CropSelectionState.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <lua.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace tessary::scripting {
namespace {

constexpr int kFallbackTimeoutMs = 10000;
constexpr quint64 kBytesPerMegabyte = 1024 * 1024;
constexpr int kMinTimeoutMs = 500;
constexpr int kMaxTimeoutMs = 120000;

const QString kNotInitialized = QStringLiteral("Scripting is not initialized");

// Calls the plug-in's action with its context, in the plug-in's environment.
constexpr const char* kPluginActionChunk = R"(local module = __plugin_module
local actions = type(module) == "table" and module.actions or nil
local action = type(actions) == "table" and actions[__plugin_action_id] or nil
if type(action) ~= "function" then
    error("Action not found: " .. tostring(__plugin_action_id), 0)
end
return action(__plugin_action_context)
)";

ScriptRunOutcome Failure(const QString& runId, const QString& error)
{
    ScriptRunOutcome outcome;
    outcome.runId = runId;
    outcome.error = error;
    return outcome;
}

/// The file's text, or nothing when it cannot be opened, is no regular file or is larger than a script file may be: a
/// pipe would hold the program in open() until a writer came.
std::optional<QString> ReadText(const QString& path)
{
    const std::optional<QByteArray> text = hx::fileutils::ReadWholeFile(path, hx::scripting::kMaxScriptFileBytes);
    if (!text)
        return std::nullopt;
    // Line ends as a text read gives them.
    return QString::fromUtf8(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

/// Sets `name` in the environment table to the value on top of the stack, which it pops.
void SetInEnvironment(lua_State* state, int environmentRef, const char* name)
{
    lua_getref(state, environmentRef);
    lua_insert(state, -2);
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

} // namespace

ScriptRunOutcome ScriptingService::RunSource(const QString& source, const ScriptRunOptions& options)
{
    return RunSourceInternal(source, options, nullptr);
}

ScriptRunOutcome ScriptingService::RunSourceInternal(const QString& source, const ScriptRunOptions& given,
                                                     int* resultRef)
{
    hx::scripting::ScriptEngine* engine = m_self->engine.get();
    if (!engine)
        return Failure({}, kNotInitialized);

    ScriptRunOptions options = given;
    if (options.runId.isEmpty())
        options.runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (options.name.isEmpty())
        options.name = QStringLiteral("script");
    if (options.timeoutMs < 0)
        options.timeoutMs = DefaultTimeoutMs();
    // A run holds the window while it runs: an outside program must not be able to hold it for good, cancel or not.
    if (options.caller != ScriptCaller::Tessary && (options.timeoutMs == 0 || options.timeoutMs > kMaxTimeoutMs))
        options.timeoutMs = kMaxTimeoutMs;
    if (const QString refusal = LocalRunRefusal(options); !refusal.isEmpty()) {
        ScriptRunOutcome refused = Failure(options.runId, refusal);
        refused.traceback = refusal;
        refused.chunk = options.name;
        if (options.showConsoleOnError) {
            ShowConsole();
            if (m_self->console && m_self->consoleWindow)
                m_self->console->ShowOutcome(refused);
        }
        return refused;
    }

    ScriptRunContext context;
    context.service = this;
    context.runId = options.runId;
    context.pluginId = options.pluginId;
    context.name = options.name;
    context.ephemeral = options.ephemeral;
    context.allowSceneWrite = options.allowSceneWrite;
    context.caller = options.caller;
    const bool ownEnvironment = options.environmentRef == -1;
    context.environmentRef = ownEnvironment ? engine->CreateEnvironment() : options.environmentRef;
    const RemoteRunScope remote(*this, options);
    PushRun(&context);

    // The run's undo step opens only when the script first changes a board (PrepareSceneChange).
    hx::scripting::ScriptExecutionOptions execution;
    execution.chunkName = options.name;
    execution.timeoutMs = options.timeoutMs;
    execution.environmentRef = context.environmentRef;
    execution.maxItems = options.maxResultItems > 0 ? options.maxResultItems : std::numeric_limits<int>::max();
    execution.keepsInterruptRequest = remote.Active();
    int localRef = -1;
    const hx::scripting::ScriptResult result = engine->Execute(source, execution, resultRef ? resultRef : &localRef);

    CloseUndoSteps(context);
    PopRun(&context);

    ScriptRunOutcome outcome;
    outcome.ok = result.ok;
    outcome.runId = options.runId;
    outcome.value = result.value;
    outcome.logs = result.logs;
    outcome.error = result.error.message;
    outcome.traceback = result.error.traceback;
    outcome.chunk = result.error.chunk;
    outcome.line = result.error.line;
    outcome.durationMs = result.durationMs;
    // A caller outside cannot tell a table cut to "<truncated>" from what the script returned, and would take it for
    // the answer. The script did run: what it changed stays, as after any error.
    if (outcome.ok && options.caller != ScriptCaller::Tessary && result.valueCut.Any()) {
        outcome.ok = false;
        outcome.valueLeftOut = true;
        outcome.value = QJsonValue();
        outcome.error = result.valueCut.items
                            ? QStringLiteral("The script ran, but its result has more than %1 table entries: return "
                                             "less, such as a page of items")
                                  .arg(execution.maxItems)
                            : QStringLiteral("The script ran, but its result is nested more than %1 tables deep")
                                  .arg(execution.maxDepth);
        outcome.traceback = outcome.error;
        outcome.chunk = options.name;
        outcome.line = -1;
    } else if (!outcome.ok && options.caller != ScriptCaller::Tessary &&
               result.error.message.endsWith(QLatin1StringView(hx::scripting::kMemoryLimitMessage))) {
        // The engine's words name a place in a chunk the caller may never have seen (a snapshot, a tool's own
        // script), and say nothing of the size or of what to do.
        outcome.error = QStringLiteral("The script passed the memory limit of %1 MiB that a run may hold: keep and "
                                       "return less at a time, such as a page of items")
                            .arg(execution.memoryLimitBytes / kBytesPerMegabyte);
        outcome.traceback = outcome.error;
        outcome.chunk = options.name;
        outcome.line = -1;
    }
    // A run that failed keeps what it changed, as after any error; a limit stops it at no line of its own choosing, so
    // whoever reads the failure must not take it for one that changed nothing.
    if (!outcome.ok && context.keptChanges) {
        outcome.changesKept = true;
        if (outcome.traceback.isEmpty())
            outcome.traceback = outcome.error;
        outcome.traceback +=
            QStringLiteral("\nWhat the script changed before it stopped stays, as the undo step \"%1\".")
                .arg(QCoreApplication::translate("UndoCommand", "Script: %1").arg(options.name));
    }
    if (resultRef)
        outcome.resultRef = *resultRef;
    else if (localRef > 0)
        lua_unref(engine->state(), localRef);

    if (ownEnvironment)
        engine->ReleaseEnvironment(context.environmentRef);

    emit scriptFinished(outcome.runId, outcome.ok);
    // The preference lets the user keep the console closed whatever the caller asks.
    const bool consoleWanted =
        hx::ui::PreferenceOr(Settings::Categories::SCRIPTING, Settings::Scripting::SHOW_CONSOLE_ON_ERROR, true);
    if (!outcome.ok && options.showConsoleOnError && consoleWanted) {
        ShowConsole();
        if (m_self->console && m_self->consoleWindow)
            m_self->console->ShowOutcome(outcome);
    }
    return outcome;
}

ScriptRunOutcome ScriptingService::RunFile(const QString& path, const ScriptRunOptions& options)
{
    const QString resolved = ResolveScriptPath(path);
    const std::optional<QString> source = ReadText(resolved);
    if (!source)
        return Failure(options.runId, QStringLiteral("Cannot open script: %1").arg(resolved));

    ScriptRunOptions named = options;
    if (named.name.isEmpty())
        named.name = resolved;
    AddRecentScript(resolved);
    return RunSourceInternal(*source, named, nullptr);
}

ScriptRunOutcome ScriptingService::RunPluginModule(const QString& pluginId, const QString& mainPath, int environmentRef,
                                                   const ScriptRunOptions& options)
{
    if (!m_self->engine || !m_self->pluginManager)
        return Failure({}, kNotInitialized);
    const std::optional<QString> source = ReadText(mainPath);
    if (!source)
        return Failure({}, QStringLiteral("Cannot open plugin entry point: %1").arg(mainPath));

    ScriptRunOptions module = options;
    module.ephemeral = false;
    module.pluginId = pluginId;
    module.environmentRef = environmentRef;
    module.name = mainPath;
    module.showConsoleOnError = false;

    int resultRef = -1;
    ScriptRunOutcome outcome = RunSourceInternal(*source, module, &resultRef);
    lua_State* state = m_self->engine ? m_self->engine->state() : nullptr;
    if (state && resultRef > 0) {
        if (outcome.ok) {
            lua_getref(state, resultRef);
            SetInEnvironment(state, environmentRef, "__plugin_module");
        }
        lua_unref(state, resultRef);
    }
    outcome.resultRef = -1;
    return outcome;
}

ScriptRunOutcome ScriptingService::RunPluginAction(const QString& pluginId, const QString& actionId)
{
    const ScriptPluginManager* plugins = m_self->pluginManager.get();
    if (!m_self->engine || !plugins)
        return Failure({}, kNotInitialized);

    const int environmentRef = plugins->EnvironmentRef(pluginId);
    const QString mainPath = plugins->PluginMainPath(pluginId);
    const QString pluginName = plugins->PluginName(pluginId);
    const QString dataDirectory = plugins->PluginDataDirectory(pluginId);
    const bool mayWrite = plugins->HasPermission(pluginId, QStringLiteral("scene.write"));
    if (environmentRef == -1)
        return Failure({}, QStringLiteral("Plugin is not loaded: %1").arg(pluginId));

    AddRecentScript(mainPath);
    lua_State* state = m_self->engine->state();
    lua_pushstring(state, actionId.toUtf8().constData());
    SetInEnvironment(state, environmentRef, "__plugin_action_id");
    lua_createtable(state, 0, 4);
    const std::pair<const char*, QString> fields[] = {
        {"pluginId", pluginId}, {"actionId", actionId}, {"pluginName", pluginName}, {"dataDir", dataDirectory}};
    for (const auto& [field, value] : fields) {
        lua_pushstring(state, value.toUtf8().constData());
        lua_setfield(state, -2, field);
    }
    SetInEnvironment(state, environmentRef, "__plugin_action_context");

    ScriptRunOptions options;
    options.name = QStringLiteral("%1:%2").arg(pluginId, actionId);
    options.ephemeral = false;
    options.pluginId = pluginId;
    options.environmentRef = environmentRef;
    options.allowSceneWrite = mayWrite;
    options.showConsoleOnError = true;
    const ScriptRunOutcome outcome = RunSourceInternal(QString::fromUtf8(kPluginActionChunk), options, nullptr);
    if (!outcome.ok)
        ShowToast(tr("Script action failed"), outcome.error, 5000);
    return outcome;
}

void ScriptingService::PushRun(ScriptRunContext* context)
{
    if (!context)
        return;
    context->loopLevel = QThread::currentThread()->loopLevel();
    // The crop tool stands the pictures upright and whole while it lasts, and turns them back as it ends: a move or a
    // resize that a run or a plug-in's callback made meanwhile would meet the tool's own change of the same property,
    // and be lost with its step kept. So the tool ends before one that may write; not while it is at its own work,
    // whose events call the callbacks too.
    if (context->allowSceneWrite) {
        for (BoardCanvas* canvas : Canvases()) {
            const auto* cropping = qobject_cast<const CropSelectionState*>(canvas->GetCurrentState());
            if (cropping && !cropping->IsAtWork())
                canvas->GoToInitialState();
        }
    }
    m_self->runStack.append(context);
}

void ScriptingService::PopRun(ScriptRunContext* context)
{
    if (m_self->runStack.isEmpty())
        return;
    if (m_self->runStack.last() == context)
        m_self->runStack.removeLast();
    else
        m_self->runStack.removeAll(context);
    if (m_self->runStack.isEmpty())
        emit runsEnded();
}

ScriptRunContext* ScriptingService::CurrentRun() const
{
    return m_self->runStack.isEmpty() ? nullptr : m_self->runStack.last();
}

QStringList ScriptingService::ScriptSearchPaths() const
{
    QStringList folders{paths::ScriptsFolder()};
    const QStringList configured =
        hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::SEARCH_PATHS).toStringList();
    for (const QString& entry : configured) {
        if (entry.trimmed().isEmpty())
            continue;
        const QString path = QDir::cleanPath(entry);
        // Two names are one folder only where the file system says so: on most, "x" and "X" are two.
        const QFileInfo folder(path);
        const auto same = [&](const QString& kept) {
            const QFileInfo other(kept);
            return kept == path || (folder.exists() && other.exists() && other == folder);
        };
        if (std::none_of(folders.cbegin(), folders.cend(), same))
            folders << path;
    }
    return folders;
}

QString ScriptingService::ResolveScriptPath(const QString& path) const
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    if (info.isAbsolute())
        return info.absoluteFilePath();
    return QFileInfo(QDir(ScriptSearchPaths().constFirst()), path).absoluteFilePath();
}

int ScriptingService::DefaultTimeoutMs() const
{
    bool ok = false;
    const int value =
        hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::TIMEOUT_MS).toInt(&ok);
    return ok ? std::clamp(value, kMinTimeoutMs, kMaxTimeoutMs) : kFallbackTimeoutMs;
}

int ScriptingService::MaxTimeoutMs()
{
    return kMaxTimeoutMs;
}

} // namespace tessary::scripting
