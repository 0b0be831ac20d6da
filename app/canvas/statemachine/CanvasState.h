#pragma once

#include "app/canvas/statemachine/CanvasStateFlag.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Canvas;
class CanvasStateMachine;
class QAction;
class QMenu;
class QPainter;
class QRectF;
class QUndoStack;
class QWidgetAction;

/// One way of interacting with a canvas, such as selecting, cropping or drawing. The current state sees every input
/// event before the items do. States belong to their machine.
class CanvasState : public QObject
{
    Q_OBJECT

public:
    /// A line of help at the bottom left of the viewport.
    struct UsageHint {
        QString text;  ///< What happens, translated: "To zoom".
        QString input; ///< What does it, shown in a badge: "Scroll". May be empty.
    };

    /// While this property of the machine is true, the next default Update() lets its event pass and resets it.
    static constexpr const char* kSkipUpdateProperty = "skip_state_update";

    explicit CanvasState(CanvasStateMachine* machine);
    ~CanvasState() override;

    // What a state implements

    virtual void CommitAndExit() = 0;
    virtual void CancelAndExit() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// True when the event is consumed. By default Escape cancels and Return commits.
    virtual bool Update(QEvent* event);
    /// Paints over the viewport, in its coordinates, if the state's flags ask for it.
    virtual void Draw(QPainter* /*painter*/, const QRectF& /*rect*/) {}
    /// True when the menu is to be shown.
    virtual bool BuildContextMenu(QMenu* /*menu*/, Canvas* /*canvas*/) { return false; }
    /// Runs before Enter(), as DestroyUI() runs before Exit().
    virtual void CreateUI() {}
    virtual void DestroyUI() {}
    virtual void Translate() {}
    virtual QString StateID() const { return {}; }
    /// The first hint is the lowest line.
    virtual QList<UsageHint> GetUsageHints() const { return {}; }
    /// What undo and redo act on while the state is current, in place of the canvas's stack.
    virtual QUndoStack* GetOwnUndoStack() const { return nullptr; }
    /// Ends what a held button is doing, as its release would with its undo step, or, for what is yet to be made and
    /// would ask a question on release, as Escape would; its later moves and release then do nothing more. Undo and
    /// Redo call it first, which the stack refuses while a step of the gesture is open, and which would otherwise land
    /// beside the gesture. Whether there was a gesture to end.
    virtual bool EndGesture() { return false; }

    // The window's edit actions

    virtual void Copy() {}
    virtual void Cut() {}
    virtual void Paste() {}
    virtual void Delete() {}
    virtual void SelectAll() {}
    virtual void DeselectAll() {}
    virtual void FrameSelection() {}
    virtual void GroupSelection() {}
    virtual void UngroupSelection() {}
    virtual void BringToFront() {}
    virtual void PutToBack() {}

    // What every state has

    CanvasStateMachine* Machine() const { return m_machine; }
    Canvas* GetCanvas() const;
    bool TransitionTo(const QString& id);
    void RedrawViewport();

    CanvasStateFlags Flags() const { return m_flags; }
    void SetFlag(CanvasStateFlag flag, bool on = true) { m_flags.setFlag(flag, on); }
    QString DisplayName() const { return m_displayName; }
    void SetDisplayName(const QString& name) { m_displayName = name; }
    QList<QAction*> GetActions() const { return m_actions; }

    /// Runs once, right after the next Exit().
    void AddExitCallback(std::function<void()> callback);
    void ExecuteExitCallbacks();

    /// Buttons for a canvas toolbar. They are children of the canvas.
    QWidgetAction* CreateCommitAction();
    QWidgetAction* CreateCancelAction();
    /// Gives those buttons their texts in the interface's language.
    void TranslateExitActions();

    /// Both are placed in the whole viewport, whatever part of it is being repainted.
    void DrawStateDisplayName(QPainter* painter) const;
    void DrawHints(QPainter* painter) const;

protected:
    // The inputs of usage hints, in the interface's language.
    static QString WheelInput();
    /// `input` held while dragging.
    static QString DragInput(const QString& input);
    static QString ButtonInput(Qt::MouseButton button);
    static QString KeyInput(int key);

    /// The action is deleted with the state.
    void AdoptAction(QAction* action) { m_actions.append(action); }

private:
    CanvasStateMachine* m_machine;
    CanvasStateFlags m_flags;
    QList<QAction*> m_actions;
    QString m_displayName;
    QList<std::function<void()>> m_exitCallbacks;
    QPointer<QWidgetAction> m_commitAction;
    QPointer<QWidgetAction> m_cancelAction;
};
