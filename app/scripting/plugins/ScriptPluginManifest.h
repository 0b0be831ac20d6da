#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// The manifest "plugin.json" of a script plug-in folder. It comes from outside, so it is read defensively: a key of
/// the wrong type reads as its default, and the file's size is bounded before it is read.
namespace tessary::scripting {

/// One action that a plug-in declares.
struct ScriptActionManifest {
    /// Never empty; neither trimmed nor unique.
    QString id;
    /// The id when the manifest has none, or an empty or blank one.
    QString title;
    QString tooltip;
    /// A key sequence in Qt's portable text form; empty for none.
    QString shortcut;
};

struct ScriptPluginManifest {
    /// Trimmed; empty makes the manifest unsupported.
    QString id;
    /// The scripting API level the plug-in is written for; above 1 is unsupported.
    qint64 api = 1;
    /// Relative to the plug-in folder.
    QString main = QStringLiteral("main.luau");
    /// The id when the manifest has none, or an empty or blank one.
    QString name;
    QString version;
    /// The string entries, in file order.
    QStringList permissions;
    /// The entries with an id, in file order, at most `kMaxPluginActions`.
    QList<ScriptActionManifest> actions;
    /// How many action entries were left out for going past that bound.
    qsizetype droppedActions = 0;
};

/// A manifest larger than this is not read.
inline constexpr qint64 kMaxManifestBytes = 1024 * 1024;
/// Every action becomes an application action and a row of the shortcut settings.
inline constexpr qsizetype kMaxPluginActions = 256;

/// False, with the parser's reason in `error`, for text that is not a JSON object. Checks nothing else.
bool ParseScriptPluginManifest(const QByteArray& bytes, ScriptPluginManifest* manifest, QString* error);

/// Whether the permissions let the plug-in change boards: "*" or "scene.write", exactly.
bool GrantsSceneWrite(const QStringList& permissions);

} // namespace tessary::scripting
