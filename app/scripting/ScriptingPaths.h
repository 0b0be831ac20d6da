#pragma once

#include <QString>

/// The folders that scripts and plug-ins live and keep their data in, under the application data location.
namespace tessary::scripting::paths {

/// "scripts": the user's scripts and plug-ins; the first search path.
QString ScriptsFolder();
/// "script_data": one folder per plug-in.
QString ScriptDataFolder();
/// Every character but letters, digits, "_", "-" and "." becomes "_".
QString SanitizePluginId(const QString& pluginId);
/// The data folder of any plug-in id, loaded or not: always directly inside `ScriptDataFolder()`.
QString PluginDataFolder(const QString& pluginId);

} // namespace tessary::scripting::paths
