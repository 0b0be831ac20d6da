/*
 * Builds the window's menu actions from table rows, decides when an entry may run or be enabled,
 * and carries default shortcuts into the settings. MakeAction() leaves the row's id as the object
 * name and the default keys as a property, and AddShortcutSettings() later reads both back, so the
 * actions handed to it must carry them. Two separate gates exist: canvas states are checked at the
 * trigger through the callback given to MakeAction(), while IsEnabled() looks only at the window's
 * switches and the entry's own condition. MigratedShortcut() compares a stored value with older
 * defaults and answers with the current ones.
 */
#include "app/board/window/ActionRow.h"

#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/platform/Platform.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/ui/icons/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace menus {

namespace {

// Must equal the context in the rows' QT_TRANSLATE_NOOP marks, or the lookup finds no translation
// and the source text shows.
constexpr char kTranslationContext[] = "BoardWindow";
constexpr char kChangesCanvasStateProperty[] = "changes_canvas_state";

QString Translated(const char* text)
{
    return text ? QCoreApplication::translate(kTranslationContext, text) : QString();
}

// Null gives an empty path, by which MakeAction() knows to leave the icon property unset.
QString MenuIconFile(const char* file)
{
    return file ? QStringLiteral(":/resources/icons/") + QLatin1String(file) : QString();
}

} // namespace

Shortcut::Shortcut(QKeySequence::StandardKey key, const char* fallback)
    : keys{QKeySequence(key)}
{
    // Qt gives an empty sequence for a standard key without a binding on this platform. The list
    // still holds that one element, so first() is valid here. Portable text reads the same under
    // every system and language.
    if (keys.first().isEmpty() && fallback)
        keys = {QKeySequence(QString::fromLatin1(fallback), QKeySequence::PortableText)};
}

Shortcut::Shortcut(const char* text)
    : keys{QKeySequence(QString::fromLatin1(text), QKeySequence::NativeText)}
{
}

Shortcut::Shortcut(QKeyCombination combination)
    : keys{QKeySequence(combination)}
{
}

Shortcut::Shortcut(Qt::Key key)
    : keys{QKeySequence(key)}
{
}

Shortcut::Shortcut(const QKeySequence& sequence)
    : keys{sequence}
{
}

// The order is kept, and an empty list leaves the action without a shortcut.
Shortcut::Shortcut(const QList<QKeySequence>& alternatives)
    : keys(alternatives)
{
}

// The connections copy the id, the handler and `allowed`, so neither the row nor the callback has
// to outlive this call. `owner` becomes the action's parent and deletes it.
QAction* MakeAction(QWidget& owner, const ActionRow& row, const std::function<bool(const QString& id)>& allowed)
{
    const ActionOptions& options = row.options;
    const QString iconFile = MenuIconFile(row.icon);
    auto* action = new QAction(hx::ui::IconFromFile(iconFile), Translated(row.title), &owner);
    action->setObjectName(row.id);
    if (!iconFile.isEmpty())
        action->setProperty(hx::ui::kIconFileProperty, iconFile);
    action->setShortcuts(row.shortcut.keys);
    // Kept apart from the live shortcuts, which may be replaced later, so that the default can
    // still be found.
    action->setProperty(hx::input::kActionDefaultShortcutProperty, hx::input::ShortcutText(row.shortcut.keys));
    // Without a tip of its own, Qt derives the tooltip from the action's text.
    if (row.tip)
        action->setToolTip(Translated(row.tip));
    action->setCheckable(options.checkable);
    action->setAutoRepeat(options.autoRepeat);
    if (options.changesCanvasState)
        action->setProperty(kChangesCanvasStateProperty, true);
    // Runs after the properties set above, so an option of the same name replaces them.
    for (auto property = options.properties.cbegin(); property != options.properties.cend(); ++property)
        action->setProperty(property.key().toLatin1().constData(), property.value());

    // The gate is asked at the moment of the trigger, from a menu or a shortcut alike.
    const bool gated = !options.states.isEmpty();
    // A checkable row without `toggled` falls through to `run`; a row with neither gets no
    // connection.
    if (options.checkable && options.toggled) {
        // Uses triggered() and not toggled(): setChecked() from code then updates the mark without
        // running the handler.
        QObject::connect(action, &QAction::triggered, &owner,
                         [id = row.id, gated, allowed, toggled = options.toggled](bool on) {
                             if (!gated || allowed(id))
                                 toggled(on);
                         });
    } else if (row.run) {
        QObject::connect(action, &QAction::triggered, &owner, [id = row.id, gated, allowed, run = row.run] {
            if (!gated || allowed(id))
                run();
        });
    }
    // Being a child is not enough: Qt matches a shortcut through the widgets its action was added
    // to.
    owner.addAction(action);
    return action;
}

// A null set allows every state, an empty one none. Because search is looked up as idle, a set
// must name the idle state to allow a trigger during search; naming the search state has no
// effect.
bool IsAllowedInState(const QSet<QString>* states, const QString& stateId)
{
    // An entry picked from the search results runs while the search is still the current state.
    return !states || states->contains(stateId == stateids::SEARCH ? stateids::IDLE : stateId);
}

bool IsEnabled(const WindowAction& entry, const Switches& switches)
{
    bool enabled = true;
    switch (entry.enabling) {
    case Enabling::Always:
        break;
    case Enabling::WithTab:
        enabled = switches.hasTab;
        break;
    case Enabling::WithBoard:
        enabled = switches.boardShown && (!switches.readOnly || entry.readOnly);
        break;
    }
    // `available` is asked only once the switches agree, so a WithBoard condition runs only while
    // a board is shown. An Always entry can still be disabled by it.
    return enabled && (!entry.available || entry.available());
}

QKeySequence DefaultNextTabShortcut()
{
    // Qt's ControlModifier is the Command key on macOS, where Command+Tab switches applications,
    // hence Alt+Tab there. Both lists hold one sequence, so first() has an element either way.
    return hx::platform::DesktopKeys({QKeyCombination(Qt::AltModifier, Qt::Key_Tab)},
                                     {QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)})
        .first();
}

QKeySequence DefaultPreviousTabShortcut()
{
    return hx::platform::DesktopKeys({QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Tab)},
                                     {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab)})
        .first();
}

QList<QKeySequence> DefaultDeleteShortcut()
{
    // The key labelled Delete on a Mac keyboard sends Backspace. Elsewhere Delete comes first and
    // Backspace is the alternative.
    return hx::platform::DesktopKeys({Qt::Key_Backspace}, {Qt::Key_Delete, Qt::Key_Backspace});
}

QList<QKeySequence> DefaultDeleteWithFileShortcut()
{
    // MetaModifier is the Control key on macOS and the Windows key elsewhere.
    return hx::platform::DesktopKeys({QKeyCombination(Qt::MetaModifier, Qt::Key_Backspace)},
                                     {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)});
}

QList<QKeySequence> DefaultDownloadShortcut()
{
    return hx::platform::DesktopKeys(
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier, Qt::Key_D)},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, Qt::Key_D)});
}

QString MigratedShortcut(const QString& id, const QString& stored)
{
    // One id may have several rows, one for each older default.
    const struct {
        const QString& id;
        QList<QKeySequence> from;
        QList<QKeySequence> to;
    } migrations[] = {
        {actions::ACTION_CLOSE_TAB, {QKeySequence(QKeySequence::Close)}, {QKeySequence(QStringLiteral("Ctrl+W"))}},
        {actions::ACTION_NEXT_TAB, {QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)}, {DefaultNextTabShortcut()}},
        {actions::ACTION_PREVIOUS_TAB,
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab)},
         {DefaultPreviousTabShortcut()}},
        // Older versions stored the keys of macOS on every desktop; they are the defaults there still.
        {actions::ACTION_NEXT_TAB, {QKeyCombination(Qt::AltModifier, Qt::Key_Tab)}, {DefaultNextTabShortcut()}},
        {actions::ACTION_PREVIOUS_TAB,
         {QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Tab)},
         {DefaultPreviousTabShortcut()}},
        {actions::ACTION_DELETE, {Qt::Key_Backspace}, DefaultDeleteShortcut()},
        {actions::ACTION_DELETE_WITH_FILE,
         {QKeyCombination(Qt::MetaModifier, Qt::Key_Backspace)},
         DefaultDeleteWithFileShortcut()},
        {actions::ACTION_YTDLP_DOWNLOAD,
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier, Qt::Key_D)},
         DefaultDownloadShortcut()},
    };
    // Parsed first, so that the keys are compared and not their spelling.
    const QList<QKeySequence> keys = hx::input::ShortcutKeys(stored);
    for (const auto& [migratedId, from, to] : migrations) {
        // The whole list must match, so Backspace stored with a second key is left alone, as is a
        // cleared shortcut. `from != to` skips rows whose old default is still current: a stored
        // Ctrl+Tab for the next tab becomes Alt+Tab on macOS and stays elsewhere.
        if (migratedId == id && !keys.isEmpty() && keys == from && from != to)
            return hx::input::ShortcutText(to);
    }
    return {};
}

void AddShortcutSettings(hx::ui::SettingsCategory& category, const QList<QAction*>& actions)
{
    using hx::ui::SettingItem;
    // Takes over the item: it is either handed to the category or deleted once its value and
    // context are copied. An existing setting object stays in place.
    const auto addOrReset = [&category](SettingItem* item) {
        if (SettingItem* existing = category.GetSetting(item->Key())) {
            existing->StoreValue(item->Value());
            existing->SetShortcutContext(item->ShortcutContext());
            delete item;
        } else {
            category.AddSetting(item);
        }
    };

    for (QAction* action : actions) {
        const QString id = action->objectName();
        const QString current = hx::input::ShortcutText(action->shortcuts());
        const QString defaultKeys = action->property(hx::input::kActionDefaultShortcutProperty).toString();
        // An action that has F5 now keeps F5; one without keys takes its default.
        const QString value = current.isEmpty() ? defaultKeys : current;
        // The texts follow the action's, which a language change sets anew.
        const auto nameOf = [id] {
            // Looks the action up by id on each call instead of holding a pointer, and falls back
            // to the id when none is found.
            const QAction* found = hx::input::InputManager::Get()->GetAction(id);
            return found ? found->text() : id;
        };
        const auto tipOf = [id] {
            const QAction* found = hx::input::InputManager::Get()->GetAction(id);
            return found ? found->toolTip() : QString();
        };
        auto* item = new SettingItem(&category, id, nameOf, value, defaultKeys, tipOf,
                                     hx::ui::settings::editortypes::SHORTCUT_EDIT);
        item->SetShortcutContext(action->property(hx::input::kActionShortcutContextProperty).toString());
        action->setShortcuts(hx::input::ShortcutKeys(value));
        addOrReset(item);
    }

    using hx::ui::widgets::HotbarConfig;
    const HotbarConfig* hotbar = HotbarConfig::Get();
    for (int index = 0; index < HotbarConfig::kSlotCount; ++index) {
        const int slot = HotbarConfig::SlotNumberForIndex(index);
        const QString digit = QString::number(slot);
        const auto name = [slot] { return QCoreApplication::translate("BoardWindow", "Hotbar slot %1").arg(slot); };
        const auto description = [slot] {
            return QCoreApplication::translate("BoardWindow", "Key that triggers the action assigned to hotbar slot %1")
                .arg(slot);
        };
        // The key comes from the index, while the texts and the default use the slot number. Value
        // and default are the same digit, so a repeated call puts a changed slot key back to its
        // digit.
        addOrReset(new SettingItem(&category, hotbar->SlotKeyPreferenceKey(index), name, digit, digit, description,
                                   hx::ui::settings::editortypes::SHORTCUT_EDIT));
    }
    category.BuildSettingsLookupTables();
}

} // namespace menus
