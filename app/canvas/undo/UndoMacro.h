#pragma once

#include <QUndoStack>

/// One undo step made of the commands pushed while it lives. A step that holds no change is not kept in the history,
/// so that the user's next Undo never seems to do nothing; nor does it take away the steps to redo: Qt's macro, whose
/// opening deletes them, opens only with the step's first command, pushed through Push().
class UndoMacro
{
public:
    UndoMacro(QUndoStack* stack, const QString& text)
        : m_stack(stack)
    {
        Begin(*m_stack, text);
    }
    ~UndoMacro() { EndStep(*m_stack); }
    Q_DISABLE_COPY_MOVE(UndoMacro)

    /// Begins a step on the stack, inside those begun there before; it opens on the stack with its first command.
    static void Begin(QUndoStack& stack, const QString& text);
    /// Pushes the command onto the stack, inside the steps begun there, which open first. A command that knows already
    /// that it changes nothing (obsolete, or ItemUndoCommand::ChangesNothing()) is dropped without touching the stack,
    /// whose push would take away the steps to redo.
    static void Push(QUndoStack& stack, QUndoCommand* command);
    /// As Push(), for a command that a gesture of the user's, such as a slider drag, merges with those after it: while
    /// the gesture goes on it is held off the stack, so that a gesture that comes back to where it began keeps the
    /// steps to redo (see hx::input::HoldForGesture()). Inside a step begun on the stack it is pushed at once. Any
    /// other push, and Undo, end the held step first.
    static void PushWithinGesture(QUndoStack& stack, QUndoCommand* command);
    /// Whether the step, or a step nested in it, holds a command: a macro opened and closed with nothing in it does
    /// not.
    static bool HoldsChanges(const QUndoCommand& step);
    /// Whether a macro is being composed on the stack; it then sits at the stack's index. A step begun that has had no
    /// command yet is not on the stack.
    static bool IsComposing(const QUndoStack& stack);
    /// Closes the step begun last on the stack. When it never had a command, or was the outermost one and holds
    /// nothing, it leaves no trace in the history, and the result is true.
    static bool EndStep(QUndoStack& stack);
    /// Forgets the steps begun on the stack without closing them, as when its clearing took the open macros along.
    static void ForgetSteps(QUndoStack& stack);

private:
    QUndoStack* m_stack;
};
