#include "app/canvas/undo/UndoMacro.h"

#include <QUndoCommand>

#include <typeinfo>

bool UndoMacro::HoldsChanges(const QUndoCommand& step)
{
    // A macro that is still empty is a plain QUndoCommand without children; any other command changed something.
    if (step.childCount() == 0)
        return typeid(step) != typeid(QUndoCommand);
    for (int i = 0; i < step.childCount(); ++i) {
        if (HoldsChanges(*step.child(i)))
            return true;
    }
    return false;
}

bool UndoMacro::IsComposing(const QUndoStack& stack)
{
    // While a macro is composed the stack reports no redo, yet holds the macro past its index.
    return stack.count() > stack.index() && !stack.canRedo();
}

bool UndoMacro::EndStep(QUndoStack& stack)
{
    stack.endMacro();
    if (IsComposing(stack) || stack.index() == 0)
        return false;
    auto* step = const_cast<QUndoCommand*>(stack.command(stack.index() - 1));
    if (!step || HoldsChanges(*step))
        return false;
    // The stack deletes an obsolete command when asked to undo it, without undoing anything, and keeps a clean state
    // that lay before it.
    step->setObsolete(true);
    stack.undo();
    return true;
}
