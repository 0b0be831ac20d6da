// Turning a script of the console into a plug-in of its own, with one action.

#include "app/scripting/plugins/ScriptPluginManager.h"

#include "app/scripting/ScriptingService.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tessary::scripting {
namespace {

// Counted in code points, not in UTF-16 units.
constexpr qsizetype kMaxSlugLength = 48;
constexpr int kMaxNumberedFolders = 999;

// The line break after %2 keeps a script that ends in a "--" comment from swallowing the `end`
// that follows. The key `run` is the action id that ManifestFor() writes.
const QString kMainTemplate = QStringLiteral("-- %1\n-- Registered from the Script Console.\nreturn {\n  actions = {\n"
                                             "    run = function(ctx)\n%2\n    end,\n  },\n}\n");

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Built as JSON values rather than text, so quotes and backslashes in the name are escaped.
QByteArray ManifestFor(const QString& pluginId, const QString& name)
{
    const QJsonObject manifest{
        {QStringLiteral("id"), pluginId},
        {QStringLiteral("name"), name},
        {QStringLiteral("version"), QStringLiteral("1.0.0")},
        {QStringLiteral("api"), 1},
        {QStringLiteral("main"), QStringLiteral("main.luau")},
        {QStringLiteral("permissions"), QJsonArray{QStringLiteral("scene.read"), QStringLiteral("scene.write")}},
        {QStringLiteral("actions"), QJsonArray{QJsonObject{
                                        {QStringLiteral("id"), QStringLiteral("run")},
                                        {QStringLiteral("title"), name},
                                        {QStringLiteral("tooltip"), name},
                                    }}},
    };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

/// The first of base, base_2 ... base_999 that no folder in `scripts` has; empty when all are taken. A plain file
/// of that name does not count: making the folder then fails.
QString FreeFolderName(const QDir& scripts, const QString& base)
{
    for (int number = 1; number <= kMaxNumberedFolders; ++number) {
        // The base comes from Slugify() and holds only letters, digits and "_", so the second
        // arg() cannot find a marker inside it.
        const QString name = number == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
        if (!QFileInfo(scripts.filePath(name)).isDir())
            return name;
    }
    return {};
}

} // namespace

// Lowers the case and turns each run of other characters into one "_", with none at the start:
// "Tidy -- Up!" first gives "tidy_up_", and the loop below takes the last "_" off.
QString ScriptPluginManager::Slugify(const QString& name)
{
    // By code point, so that a letter outside the basic plane counts as one letter.
    QList<char32_t> slug;
    for (const char32_t character : name.toLower().toUcs4()) {
        if (QChar::isLetter(character) || QChar::isDigit(character))
            slug << character;
        else if (!slug.isEmpty() && slug.last() != U'_')
            slug << U'_';
    }
    while (!slug.isEmpty() && slug.last() == U'_')
        slug.removeLast();
    // A name without a letter or digit, such as "!!!", leaves nothing, and a folder needs a name.
    if (slug.isEmpty())
        return QStringLiteral("script");
    return QString::fromUcs4(slug.constData(), std::min(slug.size(), kMaxSlugLength));
}

// The name and the script are checked before the disk is touched, and trust is recorded last, once
// both files are written. The output ids are set only on success.
bool ScriptPluginManager::RegisterScriptAction(const QString& actionName, const QString& script, const QString& folder,
                                               QString* newPluginId, QString* newPluginFolder, QString* error)
{
    // The service is needed only at the end, to record the trust, but is tested first so that
    // nothing is written without it.
    if (!m_service)
        return Fail(error, QStringLiteral("Scripting is not initialized"));
    // simplified() also turns line breaks into spaces, which keeps the name within the one-line
    // comment at the top of main.luau.
    const QString name = actionName.simplified();
    if (name.isEmpty())
        return Fail(error, QStringLiteral("The action name is empty"));
    // Trimmed for the test only; the script is written as it was given.
    if (script.trimmed().isEmpty())
        return Fail(error, QStringLiteral("The script is empty"));
    QString scriptsFolder = folder.trimmed();
    if (scriptsFolder.isEmpty())
        scriptsFolder = UserScriptsDirectory();
    if (scriptsFolder.isEmpty())
        return Fail(error, QStringLiteral("No scripts folder is configured"));
    if (!QDir().mkpath(scriptsFolder))
        return Fail(error, QStringLiteral("Could not create the scripts folder: %1").arg(scriptsFolder));

    const QDir scripts(scriptsFolder);
    const QString folderName = FreeFolderName(scripts, Slugify(name));
    if (folderName.isEmpty())
        return Fail(error, QStringLiteral("Too many actions with this name"));
    // Absolute even for a relative `folder`, since this is the path handed back to the caller.
    const QString pluginFolder = scripts.absoluteFilePath(folderName);
    if (!QDir().mkpath(pluginFolder))
        return Fail(error, QStringLiteral("Could not create the plugin folder: %1").arg(pluginFolder));

    // Derived from the folder name, so a second "Tidy Up" in the same scripts folder becomes
    // "console.tidy_up_2" and does not share the first one's id.
    const QString pluginId = QStringLiteral("console.%1").arg(folderName);
    const QByteArray manifest = ManifestFor(pluginId, name);
    QString reason;
    if (!hx::fileutils::WriteFileAtomically(QDir(pluginFolder).filePath(QStringLiteral("plugin.json")), manifest,
                                            &reason))
        return Fail(error, QStringLiteral("Could not write the plugin manifest: %1").arg(reason));
    // One pass, so that a "%1" or "%2" in the name or the script stays as it is.
    const QString main = kMainTemplate.arg(name, script);
    if (!hx::fileutils::WriteFileAtomically(QDir(pluginFolder).filePath(QStringLiteral("main.luau")), main.toUtf8(),
                                            &reason))
        return Fail(error, QStringLiteral("Could not write the plugin script: %1").arg(reason));

    // Must follow both writes, as the hash is computed from the folder; it also gets the same
    // manifest bytes that were written.
    m_service->SetPluginTrusted(pluginId, ComputePluginHash(pluginFolder, manifest));
    if (newPluginId)
        *newPluginId = pluginId;
    if (newPluginFolder)
        *newPluginFolder = pluginFolder;
    return true;
}

} // namespace tessary::scripting
