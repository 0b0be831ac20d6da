// The plug-ins' actions: their objects, the Plugins submenu of the Scripts menu and their shortcuts.

#include "app/scripting/plugins/ScriptPluginManager.h"

#include "app/board/window/BoardWindow.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>

#include <optional>

namespace tessary::scripting {
namespace {

constexpr char kPluginIdProperty[] = "script_plugin_id";
constexpr char kActionIdProperty[] = "script_action_id";
constexpr char kActionObjectNamePrefix[] = "script.";

/// What the preferences file holds for a shortcut row that the tree does not have: the rows of plug-in actions are
/// made after the file was read, so the file alone knows what the user chose in an earlier run.
/// What the preferences file keeps for `key`: none when the user never set it, an empty text when the user took the
/// shortcut away.
std::optional<QString> StoredShortcut(const hx::ui::UserPreferences& preferences, const QString& key)
{
    const QSettings file = preferences.GetUserSettings();
    const QVariant value = file.value(Settings::Categories::SHORTCUTS + u'/' + key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

hx::ui::SettingItem* NewShortcutRow(hx::ui::SettingsCategory& category, const QAction& action, const QString& value,
                                    const QString& fallback)
{
    const QString key = action.objectName();
    const auto nameOf = [key, text = action.text()] {
        const QAction* registered =
            hx::input::InputManager::Get() ? hx::input::InputManager::Get()->GetAction(key) : nullptr;
        return registered ? registered->text() : text;
    };
    const auto tipOf = [key] {
        const QAction* registered =
            hx::input::InputManager::Get() ? hx::input::InputManager::Get()->GetAction(key) : nullptr;
        return registered ? registered->toolTip() : QString();
    };
    return new hx::ui::SettingItem(&category, key, nameOf, value, fallback, tipOf,
                                   hx::ui::settings::editortypes::SHORTCUT_EDIT);
}

} // namespace

QString ScriptPluginManager::ActionObjectName(const QString& pluginId, const QString& actionId)
{
    return QLatin1String(kActionObjectNamePrefix) +
           QStringLiteral("%1.%2").arg(paths::SanitizePluginId(pluginId), paths::SanitizePluginId(actionId));
}

bool ScriptPluginManager::IsActionObjectName(const QString& name)
{
    return name.startsWith(QLatin1String(kActionObjectNamePrefix));
}

void ScriptPluginManager::CreateActions(ScriptPlugin& plugin, QMenu* menu)
{
    if (!m_service)
        return;
    hx::input::InputManager* input = hx::input::InputManager::Get();
    for (const ScriptActionManifest& entry : std::as_const(plugin.actions)) {
        auto* action = new QAction(entry.title, this);
        action->setObjectName(ActionObjectName(plugin.id, entry.id));
        action->setToolTip(hx::ui::PlainToolTip(entry.tooltip.isEmpty() ? entry.title : entry.tooltip));
        action->setShortcut(QKeySequence::fromString(entry.shortcut, QKeySequence::PortableText));
        action->setProperty(hx::input::kActionDefaultShortcutProperty, entry.shortcut);
        action->setProperty(kPluginIdProperty, plugin.id);
        action->setProperty(kActionIdProperty, entry.id);
        // A failed action reports itself: the service shows a toast and the console.
        connect(action, &QAction::triggered, m_service,
                [service = m_service, pluginId = plugin.id, actionId = entry.id] {
                    service->RunPluginAction(pluginId, actionId);
                });
        if (input)
            input->RegisterAction(action);
        plugin.actionObjects << action;
        if (menu)
            menu->addAction(action);
        // The window's own too, so that the key works also where the menu bar is not shown (the frameless window).
        if (BoardWindow* window = m_service->Window())
            window->addAction(action);
    }
}

void ScriptPluginManager::RefreshMenu()
{
    DeletePluginsMenu();
    QMenu* scriptsMenu = m_service ? m_service->ScriptsMenu() : nullptr;
    if (!scriptsMenu || m_plugins.empty())
        return;

    m_pluginsMenu = scriptsMenu->addMenu(tr("Plugins"));
    m_pluginsMenu->setToolTipsVisible(true);
    for (const std::unique_ptr<ScriptPlugin>& plugin : m_plugins) {
        // The name as it stands, not an ampersand taken for the mark of a mnemonic.
        QMenu* submenu = m_pluginsMenu->addMenu(QString(plugin->name).replace(u'&', QStringLiteral("&&")));
        submenu->setToolTipsVisible(true);
        if (plugin->actionObjects.isEmpty()) {
            CreateActions(*plugin, submenu);
            continue;
        }
        for (const QPointer<QAction>& action : std::as_const(plugin->actionObjects)) {
            if (action)
                submenu->addAction(action);
        }
    }
}

void ScriptPluginManager::DeletePluginsMenu()
{
    QMenu* menu = m_pluginsMenu;
    m_pluginsMenu.clear();
    if (!menu)
        return;
    // The menu may be the one whose click runs this, so it leaves the Scripts menu now and goes once that is over.
    for (QObject* holder : menu->menuAction()->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(holder))
            widget->removeAction(menu->menuAction());
    }
    menu->deleteLater();
}

void ScriptPluginManager::RefreshShortcuts()
{
    // The window makes its actions, and a shortcut row for every registered action, when the input manager is first
    // asked for one. That has to be over before the rows are looked up here: otherwise it happens in the middle of
    // this pass, the first time a new row asks for its action's text, and the action ends up with two rows.
    if (hx::input::InputManager* input = hx::input::InputManager::Get())
        (void)input->GetActions();
    const QList<QAction*> actions = Actions();
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    hx::ui::SettingsCategory* category =
        preferences ? preferences->GetCategory(Settings::Categories::SHORTCUTS) : nullptr;
    if (!m_service)
        return;
    // The window looks for clashing shortcuts whenever they change; a plug-in's may take a key another action holds,
    // and the user learns of it at once, not at the next start.
    const auto lookForConflicts = qScopeGuard([service = m_service] {
        if (BoardWindow* window = service->Window())
            window->UpdateShortcutConflictWarning();
    });
    if (actions.isEmpty() || !category)
        return;

    // Rows made in this pass are found by key only after Finalize(); two actions may share a name.
    QHash<QString, hx::ui::SettingItem*> madeNow;
    for (QAction* action : actions) {
        const QString key = action->objectName();
        const QString fallback = action->property(hx::input::kActionDefaultShortcutProperty).toString();
        hx::ui::SettingItem* row = category->GetSetting(key);
        if (!row)
            row = madeNow.value(key);
        // A row holds the manifest's shortcut until the user changes it, so an empty one is a shortcut taken away, as
        // for any other action; only a key never stored falls back to the manifest.
        const QString current = row ? row->Value().toString() : StoredShortcut(*preferences, key).value_or(fallback);
        action->setShortcut(QKeySequence::fromString(current, QKeySequence::PortableText));
        if (row) {
            row->SetValue(current);
        } else {
            row = NewShortcutRow(*category, *action, current, fallback);
            category->AddSetting(row);
            madeNow.insert(key, row);
        }
    }

    preferences->Finalize();
    if (hx::input::InputManager* input = hx::input::InputManager::Get())
        input->ApplyOverrides(preferences);
    if (BoardWindow* window = m_service->Window())
        window->RefreshSettingsEditor();
}

void ScriptPluginManager::Retranslate()
{
    if (m_pluginsMenu)
        m_pluginsMenu->setTitle(tr("Plugins"));
}

QList<QAction*> ScriptPluginManager::Actions() const
{
    QList<QAction*> actions;
    for (const std::unique_ptr<ScriptPlugin>& plugin : m_plugins) {
        for (const QPointer<QAction>& action : plugin->actionObjects) {
            if (action)
                actions << action;
        }
    }
    return actions;
}

bool ScriptPluginManager::IsScriptAction(const QString& objectName) const
{
    const QList<QAction*> actions = Actions();
    return std::ranges::any_of(actions,
                               [&objectName](const QAction* action) { return action->objectName() == objectName; });
}

QString ScriptPluginManager::UserScriptsDirectory() const
{
    return m_service ? m_service->ScriptSearchPaths().value(0) : QString();
}

} // namespace tessary::scripting
