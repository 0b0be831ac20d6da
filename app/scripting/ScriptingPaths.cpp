#include "app/scripting/ScriptingPaths.h"

#include <QDir>
#include <QStandardPaths>

#include <string>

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
    // By code point, so that a letter outside the basic plane stays and any other character is one "_".
    std::u32string sanitized;
    for (const char32_t c : pluginId.toUcs4()) {
        const bool kept = QChar::isLetter(c) || QChar::isDigit(c) || c == U'_' || c == U'-' || c == U'.';
        sanitized += kept ? c : U'_';
    }
    return QString::fromStdU32String(sanitized);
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
