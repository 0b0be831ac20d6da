#pragma once

#include "framework/paint/editor/PainterActionIds.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;

namespace hx::input {
class InputManager;
}

namespace hx::ui {
class UserPreferences;
}

namespace hx::paint {

struct PainterWidgetConfig;

// No fixed underlying type: with one, the translation scanner loses this namespace for the rest of the file, and the
// action set's texts would be extracted under a context that no lookup uses.
enum PainterMenu { EditMenu, LayerMenu, AnimationMenu, NavigationMenu, ViewMenu, PlaybackMenu, ToolsMenu };

/// The switch of PainterWidgetConfig that an action needs.
enum PainterCapability {
    NoCapability,
    LayersCapability,
    AnimationCapability,
    BrushSettingsCapability,
    ColorCapability,
    NavigationHintsCapability,
};

/// A command of the painting editor as a row of a table: the action set makes its action from it, and the preferences
/// list the command and its default shortcut from it without making one.
struct PainterActionRow {
    QString id;
    /// Untranslated, in the context of PainterActionSet.
    QByteArray text;
    QList<QKeySequence> shortcuts;
    PainterMenu menu = EditMenu;
    bool checkable = false;
    PainterCapability capability = NoCapability;
    /// Set for the action of a registered tool.
    QString toolId;

    /// The first shortcut in portable text, as the preferences store it; empty for none.
    QString DefaultShortcut() const;
    bool IsAvailable(const PainterWidgetConfig& config) const;
};

/// Every command of the painting editor as a QAction, and one action for each registered tool, whose data() is the tool
/// id. The set owns the actions but knows nothing of what they do: its owner connects them.
class PainterActionSet : public QObject
{
    Q_OBJECT

public:
    explicit PainterActionSet(QObject* parent = nullptr);

    /// The editor's commands in the order of their definition, then one for each registered tool.
    static QList<PainterActionRow> Rows();

    /// Null for an unknown id.
    QAction* Action(const QString& id) const { return m_entries.value(id).action; }
    /// In the order of their definition.
    QList<QAction*> Actions() const { return m_actions; }
    /// An action can stand in several menus.
    QList<QAction*> MenuActions(PainterMenu menu) const { return m_menus.value(menu); }
    QList<QAction*> ToolActions() const { return MenuActions(ToolsMenu); }

    // What a configuration allows
    bool IsActionAvailable(const QString& id, const PainterWidgetConfig& config) const;
    QList<QAction*> AvailableActions(const PainterWidgetConfig& config) const;
    QList<QAction*> AvailableMenuActions(PainterMenu menu, const PainterWidgetConfig& config) const;

    /// Gives the available actions the shortcuts stored in `category`, registers them and returns them.
    QList<QAction*> RegisterWithInput(input::InputManager* input, ui::UserPreferences* preferences,
                                      const QString& category, const PainterWidgetConfig& config);
    void UnregisterFromInput(input::InputManager* input);

    /// The owner calls this when the language changes.
    void Translate();

private:
    struct Entry {
        QAction* action = nullptr;
        PainterActionRow row;
    };

    /// The editor's commands, in the order of their definition.
    static QList<PainterActionRow> CommandRows();
    /// One command for each registered tool.
    static QList<PainterActionRow> ToolRows();

    /// The one way the actions are made.
    QAction* Add(const QString& id, const char* text, const QList<QKeySequence>& shortcuts, PainterMenu menu,
                 bool checkable, PainterCapability capability);
    /// Puts the existing action of `id` in one more menu.
    void AddToMenu(const QString& id, PainterMenu menu);
    /// Makes the action of each registered tool; the constructor calls it once.
    void BuildToolActions();
    QList<QAction*> Available(QList<QAction*> actions, const PainterWidgetConfig& config) const;

    QList<QAction*> m_actions;
    QHash<QString, Entry> m_entries;
    QHash<PainterMenu, QList<QAction*>> m_menus;
};

} // namespace hx::paint
