#include "app/scripting/plugins/ScriptPluginManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace tessary::scripting {
namespace {

QString StringOr(const QJsonObject& object, const char* key, const QString& fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

/// A text that is shown as a label: one that is empty or blank would leave its entry without words, so it is as
/// missing as one that is absent.
QString LabelOr(const QJsonObject& object, const char* key, const QString& fallback)
{
    const QString text = StringOr(object, key, {});
    return text.trimmed().isEmpty() ? fallback : text;
}

QList<ScriptActionManifest> ReadActions(const QJsonValue& value, qsizetype* dropped)
{
    QList<ScriptActionManifest> actions;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        ScriptActionManifest action;
        // Ids are kept as written, but one of white space alone would give an entry without words.
        action.id = StringOr(object, "id", {});
        if (action.id.trimmed().isEmpty())
            continue;
        if (actions.size() == kMaxPluginActions) {
            ++*dropped;
            continue;
        }
        action.title = LabelOr(object, "title", action.id);
        action.tooltip = StringOr(object, "tooltip", {});
        action.shortcut = StringOr(object, "shortcut", {});
        actions << action;
    }
    return actions;
}

} // namespace

bool ParseScriptPluginManifest(const QByteArray& bytes, ScriptPluginManifest* manifest, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        return false;
    }

    const QJsonObject object = document.object();
    ScriptPluginManifest read;
    read.id = StringOr(object, "id", {}).trimmed();
    // A fraction, or a number too large for an integer, is as wrong a type as a string.
    const QJsonValue api = object.value(QLatin1String("api"));
    read.api = api.isDouble() ? api.toInteger(1) : 1;
    read.main = StringOr(object, "main", read.main);
    read.name = LabelOr(object, "name", read.id);
    read.version = StringOr(object, "version", {});
    for (const QJsonValue& permission : object.value(QLatin1String("permissions")).toArray()) {
        if (permission.isString())
            read.permissions << permission.toString();
    }
    read.actions = ReadActions(object.value(QLatin1String("actions")), &read.droppedActions);
    *manifest = read;
    return true;
}

bool GrantsSceneWrite(const QStringList& permissions)
{
    return permissions.contains(QLatin1String("*")) || permissions.contains(QLatin1String("scene.write"));
}

} // namespace tessary::scripting
