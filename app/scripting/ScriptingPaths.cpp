#include "app/scripting/ScriptingPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace tessary::scripting::paths {
namespace {

QString InAppData(const QString& name)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name);
}

} // namespace

QString ScriptsFolder()
{
    return InAppData(QStringLiteral("scripts"));
}

QString ScriptDataFolder()
{
    return InAppData(QStringLiteral("script_data"));
}

QString SanitizePluginId(const QString& pluginId)
{
    QString sanitized = pluginId;
    for (QChar& c : sanitized) {
        if (!c.isLetter() && !c.isDigit() && c != u'_' && c != u'-' && c != u'.')
            c = u'_';
    }
    return sanitized;
}

QString PluginDataFolder(const QString& pluginId)
{
    QString name = SanitizePluginId(pluginId);
    // "." and ".." would name the data folder itself or the one above it.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.fill(u'_');
    return ScriptDataFolder() + u'/' + name;
}

} // namespace tessary::scripting::paths
