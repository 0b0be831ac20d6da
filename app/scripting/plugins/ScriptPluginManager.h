#pragma once

#include "app/scripting/plugins/ScriptPluginContent.h"
#include "app/scripting/plugins/ScriptPluginManifest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenu;
struct lua_State;

namespace tessary::scripting {

class ScriptingService;
struct RequireContext;

/// The time limit of a plug-in's main module and of each module it loads, when it runs outside any other run.
inline constexpr int kPluginModuleTimeoutMs = 10000;

/// One loaded plug-in.
struct ScriptPlugin {
    /// The manifest's, trimmed; never empty.
    QString id;
    QString name;
    QString version;
    /// Absolute.
    QString rootDir;
    /// The plug-in folder joined with the manifest's "main", cleaned.
    QString mainPath;
    /// What the user trusted, as computed for this load.
    QString hash;
    /// The files that `hash` covers: the only ones that run.
    ScriptPluginContent content;
    QStringList permissions;
    QList<ScriptActionManifest> actions;
    /// Made the first time the Plugins menu is built after the load.
    QList<QPointer<QAction>> actionObjects;
    /// -1 when there is none.
    int environmentRef = -1;
    /// The main module ran.
    bool loaded = false;
    /// What stands behind the plug-in's `require`.
    std::shared_ptr<RequireContext> requireContext;
};

/// Finds the script plug-ins in the scripting search paths, has the user trust each one's exact content, runs each
/// trusted plug-in's main module in an environment of its own with the table `plugin` and the module loader
/// `require`, and makes the actions the plug-ins declare: application actions in a "Plugins" submenu of the Scripts
/// menu, with shortcuts the user can change. It also turns a script of the console into a plug-in of its own.
///
/// The scripting service makes one and owns it. GUI thread only. Each group of members below is implemented in the
/// file named in its heading.
class ScriptPluginManager : public QObject
{
    Q_OBJECT

public:
    // Loading (ScriptPluginManager.cpp)

    explicit ScriptPluginManager(ScriptingService* service, QObject* parent = nullptr);
    ~ScriptPluginManager() override;

    /// Unloads everything, then loads the plug-ins of the search paths and rebuilds the Plugins menu and the
    /// shortcuts. Refused while plug-ins are being loaded, as when a main module asks for a reload.
    void LoadAll();
    /// True when the plug-in was added to the list. Every refusal is a warning in the log.
    bool LoadPlugin(const QString& folder, const QString& manifestPath);
    /// The record stays in the list.
    void UnloadPlugin(ScriptPlugin& plugin);
    /// Also removes the Plugins menu.
    void UnloadAll();

    /// The first loaded plug-in with exactly this id; null when none is.
    ScriptPlugin* FindPlugin(const QString& id) const;
    /// In load order.
    QList<const ScriptPlugin*> Plugins() const;
    /// "*" grants every permission. False for a plug-in that is not loaded.
    bool HasPermission(const QString& pluginId, const QString& permission) const;
    /// -1 for a plug-in that is not loaded.
    int EnvironmentRef(const QString& pluginId) const;
    /// The id itself for a plug-in that is not loaded.
    QString PluginName(const QString& pluginId) const;
    /// Empty for a plug-in that is not loaded.
    QString PluginMainPath(const QString& pluginId) const;
    /// False while the preferences turn loading plug-ins off: a load then leaves none.
    static bool LoadingEnabled();
    /// Why the main module of the plug-in with this id failed at the last load; empty when it ran or was not tried.
    QString LoadFailure(const QString& pluginId) const { return m_loadFailures.value(pluginId); }
    /// For any id, loaded or not: a folder directly inside "script_data". Not created here.
    QString PluginDataDirectory(const QString& pluginId) const;

    // Modules (ScriptPluginModules.cpp)

    /// The function behind every plug-in's `require(name)`.
    static int RequireFunction(lua_State* state);
    /// The canonical path of the module file, or "" with the error set. Names are relative to the plug-in folder and
    /// get ".luau" unless they end in ".luau" or ".lua"; a file outside the folder, or one that the plug-in's trust
    /// does not cover, is not found.
    QString ResolveModulePath(const ScriptPlugin& plugin, const QString& name, QString* error) const;
    /// Runs the module and returns the registry reference of its value, or -1 with the error set.
    int LoadModule(ScriptPlugin& plugin, const QString& canonicalPath, QString* error);

    // Actions, the Plugins menu and the shortcuts (ScriptPluginActions.cpp)

    /// "script.%1.%2" with both ids sanitized.
    static QString ActionObjectName(const QString& pluginId, const QString& actionId);
    /// Whether `name` is of the form that ActionObjectName() gives.
    static bool IsActionObjectName(const QString& name);
    /// Makes, registers and keeps the plug-in's action objects, and adds them to `menu` when it is given.
    void CreateActions(ScriptPlugin& plugin, QMenu* menu);
    /// Rebuilds the Plugins submenu of the Scripts menu; none without a Scripts menu or a loaded plug-in.
    void RefreshMenu();
    /// Gives every plug-in action its shortcut and a row in the shortcut settings, then applies all overrides. A row
    /// made now takes the value the preferences file holds for it, so the user's shortcut survives a restart.
    void RefreshShortcuts();
    void Retranslate();
    /// Every live action object, plug-ins in load order, actions in manifest order.
    QList<QAction*> Actions() const;
    bool IsScriptAction(const QString& objectName) const;
    /// The first search path; "" without service or path.
    QString UserScriptsDirectory() const;

    // Registering a console script (ScriptPluginRegistration.cpp)

    /// Writes a plug-in folder with one action "run" whose body is `script` into `folder` (empty: the user scripts
    /// folder) and trusts it; `newPluginFolder` is the folder made for it. False with a message in `error`; loading it
    /// is the caller's reload.
    bool RegisterScriptAction(const QString& actionName, const QString& script, const QString& folder,
                              QString* newPluginId, QString* newPluginFolder, QString* error);
    /// The folder name for an action name: lower-case letters and digits joined by single "_", at most 48
    /// characters, "script" when nothing is left.
    static QString Slugify(const QString& name);

private:
    /// Builds the plug-in's environment with `plugin` and `require`; false when the engine makes none.
    bool MakeEnvironment(ScriptPlugin& plugin);
    /// Reads a file of the plug-in into `bytes` only when the plug-in's trust covers it as it is now.
    bool ReadCoveredFile(const ScriptPlugin& plugin, const QString& canonicalPath, QByteArray* bytes,
                         QString* error) const;
    void ReleaseRequireContext(ScriptPlugin& plugin);
    void DeletePluginsMenu();

    ScriptingService* m_service = nullptr;
    std::vector<std::unique_ptr<ScriptPlugin>> m_plugins;
    QPointer<QMenu> m_pluginsMenu;
    bool m_loading = false;
    QHash<QString, QString> m_loadFailures;
};

} // namespace tessary::scripting
