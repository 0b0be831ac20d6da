/*
 * Runs a scripting service over the board window and writes, trusts and inspects plug-in folders
 * for the tests. WritePlugin and Trust build the same path under the scripts folder, so a test
 * writes first, trusts second and reloads third. Script output gathers in m_printed until a test
 * takes it.
 */
#include "tests/app/scripting/plugins/PluginFixture.h"

#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/plugins/ScriptPluginContent.h"
#include "framework/input/InputManager.h"

#include <QAction>
#include <QJsonDocument>

namespace test {

PluginFixture::PluginFixture()
    : service(nullptr, &window)
{
    // Connected before Initialize, so that output of the first load is recorded too.
    QObject::connect(&service, &tessary::scripting::ScriptingService::scriptLog, &service,
                     [this](const QString&, int, const QString& message) { m_printed << message; });
    service.Initialize();
    // The scripts folder, the menu and the first load come on the event loop's next turn.
    FlushEvents();
}

PluginFixture::~PluginFixture()
{
    service.Deinitialize();
}

QJsonObject PluginFixture::Manifest(const QString& id, const QJsonObject& more)
{
    QJsonObject manifest = more;
    // Inserted last, so the id replaces an "id" that `more` may hold.
    manifest.insert("id", id);
    return manifest;
}

QString PluginFixture::WritePlugin(const QString& name, const QJsonObject& manifest,
                                   const QMap<QString, QByteArray>& files)
{
    const QString folder = tessary::scripting::paths::ScriptsFolder() + '/' + name;
    WriteFile(folder + "/plugin.json", QJsonDocument(manifest).toJson());
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        WriteFile(folder + '/' + file.key(), file.value());
    return folder;
}

void PluginFixture::Trust(const QString& name)
{
    const QString folder = tessary::scripting::paths::ScriptsFolder() + '/' + name;
    const QByteArray manifest = ReadFile(folder + "/plugin.json");
    // Trust is recorded under the trimmed id, the one the plug-in loads as: "  spaced  " becomes
    // "spaced".
    const QString id = QJsonDocument::fromJson(manifest)["id"].toString().trimmed();
    // The hash describes the folder at this moment, so a covered file written later makes the
    // trust stale.
    service.SetPluginTrusted(id, tessary::scripting::ComputePluginHash(folder, manifest));
}

QStringList PluginFixture::LoadedIds() const
{
    QStringList ids;
    for (const tessary::scripting::ScriptPlugin* plugin : Manager().Plugins())
        ids << plugin->id;
    return ids;
}

void PluginFixture::Trigger(const QString& actionId) const
{
    QAction* action = hx::input::InputManager::Get()->GetAction(actionId);
    // A failed ASSERT leaves this method only; the calling test goes on.
    ASSERT_TRUE(action) << actionId.toStdString();
    action->trigger();
}

QJsonObject PluginFixture::Storage(const QString& pluginId)
{
    return QJsonDocument::fromJson(ReadFile(tessary::scripting::paths::PluginDataFolder(pluginId) + "/storage.json"))
        .object();
}

} // namespace test
