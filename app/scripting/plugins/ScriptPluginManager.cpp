// Finding, trusting, loading and unloading the plug-ins, and what the scripting service asks about them.

#include "app/scripting/plugins/ScriptPluginManager.h"

#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/UserPreferences.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace tessary::scripting {
namespace {

const QString kManifestName = QStringLiteral("plugin.json");

bool Refuse(const char* message, const QString& value)
{
    qWarning() << message << value;
    return false;
}

/// The manifest's bytes, at most `kMaxManifestBytes` of them; false with the reason for anything else.
bool ReadManifest(const QString& path, QByteArray* bytes, QString* reason)
{
    // Only a plain file: opening a pipe or a device in its place would wait or read for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *reason = {};
        return false;
    }
    *bytes = file.read(kMaxManifestBytes + 1);
    if (bytes->size() > kMaxManifestBytes) {
        *reason = QStringLiteral("larger than %1 bytes").arg(kMaxManifestBytes);
        return false;
    }
    return true;
}

/// The subfolders of a search path that hold a manifest, in name order; hidden ones are left out.
QStringList PluginFolders(const QDir& searchPath)
{
    QStringList names = searchPath.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    QStringList folders;
    for (const QString& name : std::as_const(names)) {
        const QString folder = searchPath.absoluteFilePath(name);
        if (QFileInfo(QDir(folder).filePath(kManifestName)).isFile())
            folders << folder;
    }
    return folders;
}

} // namespace

ScriptPluginManager::ScriptPluginManager(ScriptingService* service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
}

ScriptPluginManager::~ScriptPluginManager()
{
    UnloadAll();
}

bool ScriptPluginManager::LoadingEnabled()
{
    const QVariant autoLoad = hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::AUTO_LOAD);
    return !autoLoad.isValid() || autoLoad.toBool();
}

void ScriptPluginManager::LoadAll()
{
    // A main module that asks for a reload would otherwise load itself again, and again.
    if (m_loading) {
        qWarning() << "[Scripting] Plugins are already being loaded";
        return;
    }
    UnloadAll();
    m_loadFailures.clear();
    if (!m_service || !m_service->Engine())
        return;
    if (!LoadingEnabled())
        return;

    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    for (const QString& path : m_service->ScriptSearchPaths()) {
        const QDir searchPath(path);
        if (!searchPath.exists())
            continue;
        const QString ownManifest = searchPath.absoluteFilePath(kManifestName);
        if (QFileInfo(ownManifest).isFile()) {
            LoadPlugin(searchPath.absolutePath(), ownManifest);
            continue;
        }
        for (const QString& folder : PluginFolders(searchPath))
            LoadPlugin(folder, QDir(folder).filePath(kManifestName));
    }
    RefreshMenu();
    RefreshShortcuts();
}

bool ScriptPluginManager::LoadPlugin(const QString& folder, const QString& manifestPath)
{
    if (!m_service || !m_service->Engine())
        return false;

    QByteArray manifestBytes;
    QString reason;
    if (!ReadManifest(manifestPath, &manifestBytes, &reason)) {
        if (reason.isEmpty())
            return Refuse("[Scripting] Cannot read", manifestPath);
        qWarning() << "[Scripting] Invalid plugin manifest" << manifestPath << reason;
        return false;
    }
    ScriptPluginManifest manifest;
    if (!ParseScriptPluginManifest(manifestBytes, &manifest, &reason)) {
        qWarning() << "[Scripting] Invalid plugin manifest" << manifestPath << reason;
        return false;
    }
    if (manifest.id.isEmpty() || manifest.api > 1)
        return Refuse("[Scripting] Unsupported plugin manifest", manifestPath);
    // The id is what the trust record, the storage, the actions and a callback's permission are looked up by: a second
    // plug-in under it would act with the first one's permissions, not the ones the user was shown. An id that differs
    // only in what the data folder's name cannot hold would share the first one's storage, each overwriting the
    // other's.
    const QString dataFolder = paths::PluginDataFolder(manifest.id);
    const auto same = std::ranges::find_if(
        m_plugins, [&](const auto& loaded) { return paths::PluginDataFolder(loaded->id) == dataFolder; });
    if (same != m_plugins.end()) {
        qWarning() << "[Scripting] Duplicate plugin id" << manifest.id << "in" << manifestPath
                   << "; its data folder is that of" << (*same)->id << "from" << (*same)->rootDir;
        return false;
    }
    if (manifest.droppedActions > 0)
        qWarning() << "[Scripting] Plugin" << manifest.id << "declares more than" << kMaxPluginActions
                   << "actions; the rest are left out";

    // The entry point must be a file inside the folder, which leaves out "..", absolute paths and links that lead
    // out, and it must be one that the trust covers: a hidden file or one of another kind could change unasked.
    const QString mainPath = QDir::cleanPath(QDir(folder).filePath(manifest.main));
    const QString canonicalMain = ContainedFilePath(folder, mainPath);
    if (canonicalMain.isEmpty())
        return Refuse("[Scripting] Invalid plugin entry point", mainPath);
    const QString root = QFileInfo(folder).absoluteFilePath();
    ScriptPluginContent content = ScanPluginContent(root, manifestBytes);
    if (!content.files.contains(canonicalMain)) {
        qWarning() << "[Scripting] Invalid plugin entry point" << mainPath
                   << "is hidden, or not a .luau, .lua or .json file, so trusting the plugin would not cover it";
        return false;
    }

    if (!m_service->IsPluginTrusted(manifest.id, content.hash)) {
        if (!m_service->PromptPluginTrust(manifest.id, manifest.name, manifest.permissions))
            return Refuse("[Scripting] Plugin not trusted:", manifest.id);
        m_service->SetPluginTrusted(manifest.id, content.hash);
    }

    auto plugin = std::make_unique<ScriptPlugin>();
    plugin->id = manifest.id;
    plugin->name = manifest.name;
    plugin->version = manifest.version;
    plugin->rootDir = root;
    plugin->mainPath = mainPath;
    plugin->hash = content.hash;
    plugin->content = std::move(content);
    plugin->permissions = manifest.permissions;
    plugin->actions = manifest.actions;

    if (!MakeEnvironment(*plugin))
        return Refuse("[Scripting] Could not create environment for", plugin->id);

    ScriptRunOutcome outcome;
    // The question may have been open for a while: what runs is what was trusted, or nothing.
    if (ReadCoveredFile(*plugin, canonicalMain, nullptr, &outcome.error)) {
        ScriptRunOptions options;
        options.allowSceneWrite = GrantsSceneWrite(plugin->permissions);
        options.timeoutMs = kPluginModuleTimeoutMs;
        options.environmentRef = plugin->environmentRef;
        options.ephemeral = false;
        outcome = m_service->RunPluginModule(plugin->id, plugin->mainPath, plugin->environmentRef, options);
    }
    if (!outcome.ok) {
        qWarning() << "[Scripting] Plugin failed to load:" << plugin->id << outcome.error << outcome.traceback;
        m_loadFailures.insert(plugin->id, outcome.error);
        m_service->ClearEventSubscriptions(plugin->id);
        if (hx::scripting::ScriptEngine* engine = m_service->Engine())
            engine->ReleaseEnvironment(plugin->environmentRef);
        plugin->environmentRef = -1;
        ReleaseRequireContext(*plugin);
        return false;
    }
    plugin->loaded = true;
    m_plugins.push_back(std::move(plugin));
    return true;
}

void ScriptPluginManager::UnloadPlugin(ScriptPlugin& plugin)
{
    if (m_service)
        m_service->ClearEventSubscriptions(plugin.id);

    hx::input::InputManager* input = hx::input::InputManager::Get();
    for (const QPointer<QAction>& action : std::as_const(plugin.actionObjects)) {
        if (!action)
            continue;
        if (input)
            input->UnregisterAction(action);
        // The action may be the one whose trigger runs this, as when a plug-in's action reloads the plug-ins: it
        // goes once that is over, and does nothing meanwhile.
        action->disconnect();
        action->setEnabled(false);
        action->deleteLater();
    }
    plugin.actionObjects.clear();

    ReleaseRequireContext(plugin);
    hx::scripting::ScriptEngine* engine = m_service ? m_service->Engine() : nullptr;
    if (plugin.environmentRef != -1 && engine) {
        engine->ReleaseEnvironment(plugin.environmentRef);
        plugin.environmentRef = -1;
    }
}

void ScriptPluginManager::UnloadAll()
{
    DeletePluginsMenu();
    for (const std::unique_ptr<ScriptPlugin>& plugin : m_plugins)
        UnloadPlugin(*plugin);
    m_plugins.clear();
}

ScriptPlugin* ScriptPluginManager::FindPlugin(const QString& id) const
{
    const auto found = std::ranges::find_if(m_plugins, [&id](const auto& plugin) { return plugin->id == id; });
    return found != m_plugins.end() ? found->get() : nullptr;
}

QList<const ScriptPlugin*> ScriptPluginManager::Plugins() const
{
    QList<const ScriptPlugin*> plugins;
    for (const std::unique_ptr<ScriptPlugin>& plugin : m_plugins)
        plugins << plugin.get();
    return plugins;
}

bool ScriptPluginManager::HasPermission(const QString& pluginId, const QString& permission) const
{
    const ScriptPlugin* plugin = FindPlugin(pluginId);
    return plugin && (plugin->permissions.contains(QLatin1String("*")) || plugin->permissions.contains(permission));
}

int ScriptPluginManager::EnvironmentRef(const QString& pluginId) const
{
    const ScriptPlugin* plugin = FindPlugin(pluginId);
    return plugin ? plugin->environmentRef : -1;
}

QString ScriptPluginManager::PluginName(const QString& pluginId) const
{
    const ScriptPlugin* plugin = FindPlugin(pluginId);
    return plugin ? plugin->name : pluginId;
}

QString ScriptPluginManager::PluginMainPath(const QString& pluginId) const
{
    const ScriptPlugin* plugin = FindPlugin(pluginId);
    return plugin ? plugin->mainPath : QString();
}

QString ScriptPluginManager::PluginDataDirectory(const QString& pluginId) const
{
    return paths::PluginDataFolder(pluginId);
}

} // namespace tessary::scripting
