/*
 * Keeps the registered actions in two containers, a list in registration order and a hash by
 * object name, and answers look-ups, shortcut overrides and conflict searches from them. Each of
 * these first runs the pending registration, if one is set, so actions can be made on first
 * demand. Both containers hold plain pointers, so an action has to leave them when it is
 * destroyed, which the connection made at registration sees to.
 */
#include "framework/input/InputManager.h"

#include "framework/input/ShortcutContext.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QAction>
#include <QKeySequence>
#include <QMap>

#include <algorithm>
#include <utility>

namespace hx::input {

InputManager::InputManager(QObject* parent)
    : QObject(parent)
{
    // Being a QPointer, this turns null when the newest instance dies; an older one that is still
    // alive does not come back.
    INSTANCE = this;
}

QPointer<InputManager> InputManager::Get()
{
    return INSTANCE;
}

void InputManager::RegisterAction(QAction* action)
{
    if (!action || m_actions.contains(action))
        return;
    m_actions.append(action);
    // A namesake registered later takes over the entry, while both actions stay in the list.
    m_actionsById.insert(action->objectName(), action);
    connect(action, &QObject::destroyed, this, [this, action] { Forget(action); });
    emit registrationChanged(action->objectName());
}

void InputManager::UnregisterAction(QAction* action)
{
    if (!action)
        return;
    disconnect(action, &QObject::destroyed, this, nullptr);
    Forget(action);
}

void InputManager::Forget(const QAction* action)
{
    // An action that is not registered, or has left already, ends here, so no signal goes out for
    // it.
    if (m_actions.removeAll(action) == 0)
        return;
    // Matched by pointer, since the name may have changed after registration or its entry may now
    // belong to a namesake.
    m_actionsById.removeIf([action](QHash<QString, QAction*>::iterator entry) { return entry.value() == action; });
    // Within destroyed() the action is down to its QObject, which still has its name.
    emit registrationChanged(action->objectName());
}

void InputManager::SetPendingRegistration(std::function<void()> registration)
{
    m_pendingRegistration = std::move(registration);
}

void InputManager::RunPendingRegistration() const
{
    // Taken first: the work registers and looks up actions itself.
    if (const std::function<void()> registration = std::exchange(m_pendingRegistration, {}))
        registration();
}

QList<QAction*> InputManager::GetActions() const
{
    RunPendingRegistration();
    return m_actions;
}

QAction* InputManager::GetAction(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    RunPendingRegistration();
    if (QAction* action = m_actionsById.value(id))
        return action;
    // The action was named after it was registered, or a namesake took its entry and has gone since.
    const auto named =
        std::ranges::find_if(m_actions, [&id](const QAction* action) { return action->objectName() == id; });
    return named != m_actions.end() ? *named : nullptr;
}

void InputManager::ApplyOverrides(const ui::UserPreferences* preferences)
{
    if (!preferences)
        return;
    // The loop runs over a returned copy of the list, so a registration change set off by
    // setShortcuts() cannot disturb it.
    for (QAction* action : GetActions()) {
        // An action without a setting here gets its shortcut elsewhere, as the painter's do.
        if (const ui::SettingItem* setting =
                preferences->GetSetting(Settings::Categories::SHORTCUTS, action->objectName()))
            action->setShortcuts(ShortcutKeys(setting->Value().toString()));
    }
}

QList<QAction*> InputManager::FindConflictingActions() const
{
    RunPendingRegistration();
    QMap<QKeySequence, QList<QAction*>> actionsByShortcut;
    for (QAction* action : m_actions) {
        for (const QKeySequence& keys : action->shortcuts()) {
            // An action that lists one keystroke twice enters its group once and so never
            // conflicts with itself.
            if (!keys.isEmpty() && !actionsByShortcut[Keystroke(keys)].contains(action))
                actionsByShortcut[Keystroke(keys)].append(action);
        }
    }
    QList<QAction*> conflicts;
    for (const QList<QAction*>& group : std::as_const(actionsByShortcut)) {
        if (group.size() > 1) {
            for (QAction* action : group) {
                // An action can sit in several groups: with A and B sharing two keystrokes, there
                // are two groups of two, yet each action is reported once.
                if (!conflicts.contains(action))
                    conflicts.append(action);
            }
        }
    }
    return conflicts;
}

QList<QAction*> InputManager::FindConflictingActionsFor(const QString& shortcut, const QString& id,
                                                        const QString& context) const
{
    // A text without keys conflicts with nothing, and is answered before any pending registration
    // has to run.
    const QList<QKeySequence> keys = ShortcutKeys(shortcut);
    if (keys.isEmpty())
        return {};
    RunPendingRegistration();
    const auto sharesAKey = [&keys](const QAction* action) {
        return std::ranges::any_of(
            keys, [action](const QKeySequence& key) { return SharesAKeystroke(action->shortcuts(), key); });
    };
    QList<QAction*> conflicts;
    for (QAction* action : m_actions) {
        // Skipping `id` lets an action keep its own shortcut. An action without the context
        // property is compared with an empty context.
        if (sharesAKey(action) && action->objectName() != id &&
            ui::ShortcutContextsOverlap(action->property(kActionShortcutContextProperty).toString(), context))
            conflicts.append(action);
    }
    return conflicts;
}

Qt::Key InputManager::ModifierToKey(Qt::KeyboardModifier modifier)
{
    switch (modifier) {
    case Qt::ShiftModifier:
        return Qt::Key_Shift;
    case Qt::ControlModifier:
        return Qt::Key_Control;
    case Qt::AltModifier:
        return Qt::Key_Alt;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace hx::input
