/*
 * Gathers the bindings of the shortcut settings and of the registered actions into one flat list,
 * then groups that list by the text of the key. Within a group, only bindings whose contexts
 * overlap count as a conflict, so one key may serve two contexts that never meet. The settings
 * must be collected before the actions, because an action whose name is already in the list is
 * left out. The conflicts found can then be turned into a single warning notification with one
 * line for each key.
 */
#include "app/board/window/tools/ShortcutConflicts.h"
#include "framework/ui/icons/Icons.h"

#include "app/scripting/plugins/ScriptPluginManager.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutContext.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QSet>

#include <algorithm>

namespace shortcutconflict {
namespace {

/// One binding that takes part in the search.
struct ShortcutHolder {
    QString displayName;
    /// A setting's key or an action's object name.
    QString id;
    // In portable text form, so that the same keys from a setting and from an action compare equal
    // as strings.
    QString sequence;
    QString contexts;
};

/// The hotbar slot whose key the setting holds, or -1.
int HotbarSlotOf(const QString& key, const hx::ui::widgets::HotbarConfig* hotbar)
{
    // Without a hotbar no setting counts as a slot's, so a slot's key is then read like that of
    // any other shortcut setting.
    if (!hotbar)
        return -1;
    for (int slot = 0; slot < hx::ui::widgets::HotbarConfig::kSlotCount; ++slot) {
        if (hotbar->SlotKeyPreferenceKey(slot) == key)
            return slot;
    }
    return -1;
}

/// A plug-in's shortcut row stays when the plug-in goes, so that the key the user chose is there if it comes back;
/// until then it answers no key.
bool IsRowOfAGonePluginAction(const QString& key, const QSet<QString>& registered)
{
    return tessary::scripting::ScriptPluginManager::IsActionObjectName(key) && !registered.contains(key);
}

// Appends to `holders` and walks the tree depth first, a category's own settings before those of
// its subcategories.
void CollectSettings(const hx::ui::SettingsCategory& category, const hx::ui::UserPreferences* preferences,
                     const hx::ui::widgets::HotbarConfig* hotbar, const QSet<QString>& registered,
                     QList<ShortcutHolder>& holders)
{
    for (const hx::ui::SettingItem* setting : category.Settings()) {
        if (setting->EditorType() != hx::ui::settings::editortypes::SHORTCUT_EDIT ||
            IsRowOfAGonePluginAction(setting->Key(), registered))
            continue;
        QList<QKeySequence> sequences;
        // Slot 0 is a valid slot, hence the test against -1 by `>= 0`.
        if (const int slot = HotbarSlotOf(setting->Key(), hotbar); slot >= 0) {
            // An empty slot answers no key. A filled one answers the key that the hotbar reads from the setting,
            // which is its digit where the setting names no key.
            if (hotbar->GetActionNameForSlot(slot).isEmpty())
                continue;
            sequences = {hotbar->GetSlotKey(slot, preferences)};
        } else {
            sequences = hx::input::ShortcutKeys(setting->Value().toString());
        }
        // A setting with several key sequences gives one holder for each, all with the same id.
        for (const QKeySequence& keys : std::as_const(sequences))
            holders.append({setting->Name(), setting->Key(), keys.toString(QKeySequence::PortableText),
                            setting->ShortcutContext()});
    }
    for (const hx::ui::SettingsCategory* child : category.Subcategories())
        CollectSettings(*child, preferences, hotbar, registered, holders);
}

void CollectActions(QList<ShortcutHolder>& holders)
{
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    if (!input)
        return;
    // An action that a shortcut setting stands for is that setting.
    QSet<QString> known;
    // Taken before the loop below appends anything, so an action with several keys keeps them all
    // instead of being shut out by its own first one.
    for (const ShortcutHolder& holder : std::as_const(holders))
        known.insert(holder.id);
    for (const QAction* action : input->GetActions()) {
        if (known.contains(action->objectName()))
            continue;
        for (const QKeySequence& keys : action->shortcuts()) {
            // Empty sequences all have the same text and would otherwise form a group of their
            // own.
            if (!keys.isEmpty())
                holders.append({action->text(), action->objectName(), keys.toString(QKeySequence::PortableText),
                                action->property(hx::input::kActionShortcutContextProperty).toString()});
        }
    }
}

} // namespace

QList<ShortcutConflict> FindShortcutConflicts(const hx::ui::UserPreferences* preferences,
                                              const hx::ui::widgets::HotbarConfig* hotbar)
{
    // Without preferences the actions are not searched either.
    if (!preferences)
        return {};
    // Stays empty when there is no input manager; the row of any plug-in action then counts as
    // gone.
    QSet<QString> registered;
    if (const hx::input::InputManager* input = hx::input::InputManager::Get()) {
        for (const QAction* action : input->GetActions())
            registered.insert(action->objectName());
    }
    QList<ShortcutHolder> holders;
    for (const hx::ui::SettingsCategory* category : preferences->Categories())
        CollectSettings(*category, preferences, hotbar, registered, holders);
    CollectActions(holders);

    // Holds indices into `holders`, which must not be reordered or shrunk from here on.
    QHash<QString, QList<qsizetype>> bySequence;
    for (qsizetype i = 0; i < holders.size(); ++i)
        bySequence[holders[i].sequence].append(i);

    QList<ShortcutConflict> conflicts;
    for (auto group = bySequence.cbegin(); group != bySequence.cend(); ++group) {
        const QList<qsizetype>& members = group.value();
        // Overlap is tested pair by pair, but the group gives at most one conflict. If A overlaps
        // B and B overlaps C, while A and C never meet, the pairs add A and B, then C, and all
        // three are listed together. A holder that overlaps none of the others is left out.
        QList<qsizetype> clashing;
        for (qsizetype i = 0; i < members.size(); ++i) {
            for (qsizetype j = i + 1; j < members.size(); ++j) {
                if (!hx::ui::ShortcutContextsOverlap(holders[members[i]].contexts, holders[members[j]].contexts))
                    continue;
                for (const qsizetype member : {members[i], members[j]}) {
                    if (!clashing.contains(member))
                        clashing.append(member);
                }
            }
        }
        // Also the way out for a key with a single holder, which has no pair to test.
        if (clashing.isEmpty())
            continue;
        ShortcutConflict& conflict = conflicts.emplaceBack();
        conflict.sequence = group.key();
        for (const qsizetype member : std::as_const(clashing))
            conflict.entries.append({holders[member].displayName, holders[member].sequence});
    }
    // In the same order every time, so that the same conflicts always read the same.
    std::ranges::sort(conflicts, {}, &ShortcutConflict::sequence);
    return conflicts;
}

// An empty list still gives a notification, with an empty message.
hx::ui::NotificationData BuildShortcutConflictNotification(const QList<ShortcutConflict>& conflicts,
                                                           std::function<void()> openSettings)
{
    QStringList lines;
    for (const ShortcutConflict& conflict : conflicts) {
        QStringList users;
        // Both texts go in with one arg() call, so a "%2" inside a display name stays as it is;
        // chained calls would replace it.
        for (const ShortcutConflictEntry& entry : conflict.entries)
            users.append(QStringLiteral("%1 ('%2')").arg(entry.displayName, entry.sequence));
        lines.append(
            QObject::tr("Shortcut '%1' is used by %2").arg(conflict.sequence, users.join(QStringLiteral(", "))));
    }

    hx::ui::NotificationData data;
    data.id = hx::ui::kShortcutConflictNotificationId;
    data.mergeKey = hx::ui::kShortcutConflictNotificationId;
    data.icon = hx::ui::IconFromFile(QStringLiteral(":/resources/icons/warning.svg"));
    data.role = hx::ui::WARNING;
    data.addToTray = true;
    data.title = QObject::tr("Keyboard shortcut conflicts");
    data.message = lines.join(u'\n');
    // An empty function would throw when called, so it gets no button. The test has to come before
    // the move, which gives the callback away.
    if (openSettings)
        data.actions.append({QObject::tr("Open shortcut settings"), std::move(openSettings), hx::ui::PRIMARY});
    return data;
}

} // namespace shortcutconflict
