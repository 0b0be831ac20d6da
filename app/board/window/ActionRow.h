#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantHash>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace hx::ui {
class SettingsCategory;
}

/// The window's menu entries as rows of a table. A menu builder lists its rows and hands them to
/// BoardWindow::AddActions(), which makes, registers, gates and later re-translates every one the same way.
namespace menus {

/// A default key sequence. A standard key that the platform leaves empty falls back to `fallback`, so that every
/// platform gets a binding.
struct Shortcut {
    Shortcut() = default;
    Shortcut(QKeySequence::StandardKey key, const char* fallback = nullptr);
    /// Text such as "Ctrl+Shift+A", read as native text.
    Shortcut(const char* text);
    Shortcut(QKeyCombination keys);
    Shortcut(Qt::Key key);
    Shortcut(const QKeySequence& sequence);
    /// Alternatives, the first of which the menus show.
    Shortcut(const QList<QKeySequence>& alternatives);

    QList<QKeySequence> keys;
};

/// Which of the window's switches the entry follows.
enum class Enabling {
    /// Enabled while a board is shown; on a read-only board only when the row allows it.
    WithBoard,
    /// Enabled exactly when a tab is active, read-only or not.
    WithTab,
    /// Never disabled.
    Always,
};

/// Everything about an entry that most rows leave as it is. Written with designated initializers.
struct ActionOptions {
    /// The canvas states in which a trigger runs the handler; empty for every state. The search state counts as idle.
    QList<QString> states;
    Enabling enabling = Enabling::WithBoard;
    /// Stays enabled on a read-only board.
    bool readOnly = false;
    /// When set, the entry is also enabled only while this holds, such as while the selection suits it. It is asked
    /// on every refresh of the enabled states and, where it follows the selection, on every change of the active
    /// board's selection.
    std::function<bool()> available;
    /// Whether `available` reads the active board's selection. A condition on something else, such as an address or
    /// the sign-in, is left out of the selection's changes, which are many: the window asks it again whenever what it
    /// reads changes.
    bool followsSelection = true;
    /// Checkable entries run `toggled` with the new state instead of the row's handler.
    bool checkable = false;
    std::function<void(bool checked)> toggled;
    /// The entry puts the canvas into another interaction state itself.
    bool changesCanvasState = false;
    bool autoRepeat = true;
    /// Further dynamic properties of the action.
    QVariantHash properties;
};

/// One menu entry. A row with an empty id is a separator. Title and tip are source texts of the BoardWindow
/// translation context (mark them with QT_TRANSLATE_NOOP("BoardWindow", ...)); `icon` is a file of
/// ":/resources/icons/", or null.
struct ActionRow {
    QString id;
    const char* title = nullptr;
    const char* tip = nullptr;
    const char* icon = nullptr;
    Shortcut shortcut;
    std::function<void()> run;
    ActionOptions options = {};
};

/// A row that draws a line between entries.
inline ActionRow Separator()
{
    return {};
}

/// What the window keeps of each made entry: enough to enable it and to translate it again.
struct WindowAction {
    QPointer<QAction> action;
    const char* title = nullptr;
    const char* tip = nullptr;
    Enabling enabling = Enabling::WithBoard;
    bool readOnly = false;
    std::function<bool()> available;
    bool followsSelection = true;
};

/// What the window keeps of each menu, for a language change.
struct WindowMenu {
    QPointer<QMenu> menu;
    const char* title = nullptr;
};

/// Makes the row's action on `owner`, so that its shortcut works wherever `owner`'s window is active. A trigger of a
/// row with states runs its handler only when `allowed` agrees for the row's id at that moment.
QAction* MakeAction(QWidget& owner, const ActionRow& row, const std::function<bool(const QString& id)>& allowed);

/// Whether an entry with these white-listed states (null: none) may run in that canvas state.
bool IsAllowedInState(const QSet<QString>* states, const QString& stateId);

/// The window's switches that the enabled state of an entry follows.
struct Switches {
    /// A board's canvas is the page shown.
    bool boardShown = false;
    bool hasTab = false;
    bool readOnly = false;
};
bool IsEnabled(const WindowAction& entry, const Switches& switches);

/// The tab entries' default keys, which older defaults are migrated to.
QKeySequence DefaultNextTabShortcut();
QKeySequence DefaultPreviousTabShortcut();
/// The defaults of the entries whose keys differ between desktops.
QList<QKeySequence> DefaultDeleteShortcut();
QList<QKeySequence> DefaultDeleteWithFileShortcut();
QList<QKeySequence> DefaultDownloadShortcut();

/// The value that replaces a stored shortcut still holding an older default; empty when `stored` stays.
QString MigratedShortcut(const QString& id, const QString& stored);
/// The mark of the migrations that MigratedShortcut() makes, which a preferences file keeps once it has had them.
/// Raise it with every migration added, and let only the new ones run on a file that has the older mark.
inline constexpr int kShortcutMigrationsVersion = 1;

/// Adds a shortcut setting for each action, then one for each hotbar slot key, to `category`; a setting of that key
/// made before is reset instead. Each action gets its setting's value, so that one made without a shortcut gets its
/// default.
void AddShortcutSettings(hx::ui::SettingsCategory& category, const QList<QAction*>& actions);

} // namespace menus
