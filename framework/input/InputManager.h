#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;

namespace hx::ui {
class UserPreferences;
}

namespace hx::input {

/// Dynamic property of a registered action: its default shortcut in portable text form.
inline constexpr char kActionDefaultShortcutProperty[] = "action_default_shortcut";
/// Dynamic property of a registered action: where its shortcut is active; see ui::ShortcutContextsOverlap().
inline constexpr char kActionShortcutContextProperty[] = "action_shortcut_context";

/// The registry of the application's actions by id (the object name), and the buttons and modifiers with which
/// pointer input is read. It owns no action; a destroyed action leaves it. GUI thread only.
class InputManager : public QObject
{
    Q_OBJECT

public:
    /// The newest instance is the one Get() returns.
    explicit InputManager(QObject* parent = nullptr);

    /// Null while there is no instance.
    static QPointer<InputManager> Get();

    void RegisterAction(QAction* action);
    void UnregisterAction(QAction* action);
    QAction* GetAction(const QString& id) const;
    /// In registration order.
    QList<QAction*> GetActions() const;

    /// Work that registers actions, run once before the next look-up of any action (GetAction, GetActions, the
    /// conflict searches, ApplyOverrides), so that the owner of many actions can make them only once they are asked
    /// for. It replaces work that has not run yet; an empty function cancels it.
    void SetPendingRegistration(std::function<void()> registration);

    /// Gives every action that has a setting in the "shortcuts" category that setting's key sequence.
    void ApplyOverrides(const ui::UserPreferences* preferences);

    /// Every action that shares one of its shortcuts with another, whatever their contexts.
    QList<QAction*> FindConflictingActions() const;
    /// The actions other than `id` bound to one of the keys of `shortcut` (as the settings keep it, ShortcutKeys.h) in
    /// a context overlapping `context`.
    QList<QAction*> FindConflictingActionsFor(const QString& shortcut, const QString& id, const QString& context) const;

    /// The key of Shift, Control or Alt; Qt::Key_unknown for anything else.
    static Qt::Key ModifierToKey(Qt::KeyboardModifier modifier);

    /// Drags a floating panel or a window; a framed window only with exactly `moveWidgetModifiers` held.
    Qt::MouseButton moveWidgetButton = Qt::RightButton;
    Qt::KeyboardModifiers moveWidgetModifiers = Qt::NoModifier;
    Qt::KeyboardModifier snapModifier = Qt::ShiftModifier;
    Qt::MouseButton selectButton = Qt::LeftButton;
    Qt::MouseButton panButton = Qt::MiddleButton;
    Qt::KeyboardModifier extendSelectionModifier = Qt::ShiftModifier;
    /// Pans and zooms inside an item's frame instead of the view.
    Qt::KeyboardModifier localPanZoomModifier = Qt::AltModifier;
    /// Lets an item that keeps its proportions be scaled freely.
    Qt::KeyboardModifier freeScaleModifier = Qt::ControlModifier;
    /// Makes the wheel change the main window's opacity.
    Qt::KeyboardModifiers windowOpacityModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    /// Frames everything, and returns to the previous view when pressed again.
    Qt::Key overviewKey = Qt::Key_Space;

signals:
    /// An action under `id` was registered, unregistered or destroyed. One made anew, as a plug-in's is whenever the
    /// plug-ins load, is another object under the same id, and what holds on to the old one has to look it up again.
    void registrationChanged(const QString& id);

private:
    void Forget(const QAction* action);
    void RunPendingRegistration() const;

    static inline QPointer<InputManager> INSTANCE;

    QList<QAction*> m_actions;
    QHash<QString, QAction*> m_actionsById;
    /// Mutable: a look-up is const, and running the work first is what makes its answer true.
    mutable std::function<void()> m_pendingRegistration;
};

} // namespace hx::input
