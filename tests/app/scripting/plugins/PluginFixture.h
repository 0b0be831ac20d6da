#pragma once

#include "app/scripting/ScriptingService.h"
#include "app/scripting/plugins/ScriptPluginManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/WarningRecorder.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>

namespace test {

/// The main window with a started scripting service, and plug-in folders written into its scripts folder.
///
///     WritePlugin("hello", Manifest("hello"), {{"main.luau", "print('hi')"}});
///     Trust("hello");
///     Reload();
///     EXPECT_EQ(TakePrinted(), QStringList{"hi"});
class PluginFixture : public BoardWindowFixture
{
protected:
    PluginFixture();
    ~PluginFixture() override;

    /// A manifest with the id and these further keys.
    static QJsonObject Manifest(const QString& id, const QJsonObject& more = {});
    /// Writes the folder `name` of the scripts folder, with "plugin.json" and the files, by their relative paths.
    /// Returns the folder's path.
    static QString WritePlugin(const QString& name, const QJsonObject& manifest,
                               const QMap<QString, QByteArray>& files = {});
    /// Trusts the plug-in folder `name` as it is now, so that it loads without a question.
    void Trust(const QString& name);
    void Reload() { service.ReloadPlugins(); }

    tessary::scripting::ScriptPluginManager& Manager() const { return *service.PluginManager(); }
    /// The ids of the loaded plug-ins, in load order.
    QStringList LoadedIds() const;
    /// Triggers the action of the input manager with this id.
    void Trigger(const QString& actionId) const;

    /// What scripts printed or logged, and the "[Scripting]" warnings, since the test began; each taken clears it.
    QStringList TakePrinted() { return std::exchange(m_printed, {}); }
    QStringList TakeWarnings() { return m_warnings.Take(); }
    /// The plug-in's "storage.json".
    static QJsonObject Storage(const QString& pluginId);

private:
    // Before the service, so that it hears the service's start.
    WarningRecorder m_warnings{QStringLiteral("[Scripting]")};

protected:
    tessary::scripting::ScriptingService service;

private:
    QStringList m_printed;
};

} // namespace test
