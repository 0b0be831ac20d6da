#pragma once

#include <QUndoStack>

/// One undo step made of the commands pushed while it lives. A step that holds no change is not kept in the history,
/// so that the user's next Undo never seems to do nothing.
class UndoMacro
{
public:
    UndoMacro(QUndoStack* stack, const QString& text)
        : m_stack(stack)
    {
        m_stack->beginMacro(text);
    }
    ~UndoMacro() { EndStep(*m_stack); }
    Q_DISABLE_COPY_MOVE(UndoMacro)

    /// Whether the step, or a step nested in it, holds a command: a macro opened and closed with nothing in it does
    /// not.
    static bool HoldsChanges(const QUndoCommand& step);
    /// Whether a macro is being composed on the stack; it then sits at the stack's index.
    static bool IsComposing(const QUndoStack& stack);
    /// Closes the macro opened last on the stack. When that was the outermost one and it holds nothing, it is dropped
    /// from the history again, and the result is true.
    static bool EndStep(QUndoStack& stack);

private:
    QUndoStack* m_stack;
};
