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

enum PainterMenu : int { EditMenu, LayerMenu, AnimationMenu, NavigationMenu, ViewMenu, PlaybackMenu, ToolsMenu };

/// The switch of PainterWidgetConfig that an action needs.
enum PainterCapability {
    NoCapability,
    LayersCapability,
    AnimationCapability,
    BrushSettingsCapability,
    ColorCapability,
    NavigationHintsCapability,
};

/// Every command of the painting editor as a QAction, and one action for each registered tool, whose data() is the tool
/// id. The set owns the actions but knows nothing of what they do: its owner connects them.
class PainterActionSet : public QObject
{
    Q_OBJECT

public:
    explicit PainterActionSet(QObject* parent = nullptr);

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
        QByteArray sourceText;
        PainterCapability capability = NoCapability;
    };

    QAction* Add(const QString& id, const char* text, const QList<QKeySequence>& shortcuts, PainterMenu menu,
                 bool checkable, PainterCapability capability);
    void AddToMenu(const QString& id, PainterMenu menu);
    void BuildEditorActions();
    void BuildToolActions();
    QList<QAction*> Available(QList<QAction*> actions, const PainterWidgetConfig& config) const;

    QList<QAction*> m_actions;
    QHash<QString, Entry> m_entries;
    QHash<PainterMenu, QList<QAction*>> m_menus;
};

} // namespace hx::paint
