/*
 * Forwards the step operations to UndoMacro and adds one test of its own, which sees past an open,
 * empty step.
 */
#include "app/scripting/ScriptUndoSteps.h"

#include "app/canvas/undo/UndoMacro.h"

#include <QUndoStack>

namespace tessary::scripting::undosteps {

bool HoldsChanges(const QUndoCommand& step)
{
    return UndoMacro::HoldsChanges(step);
}

void BeginStep(QUndoStack& stack, const QString& text)
{
    UndoMacro::Begin(stack, text);
}

bool IsComposing(const QUndoStack& stack)
{
    return UndoMacro::IsComposing(stack);
}

bool AwayFromClean(const QUndoStack& stack)
{
    if (!IsComposing(stack))
        return !stack.isClean();
    // With clean index 3, index 3 and an empty open step this is false; once the step holds a
    // command, true.
    return stack.cleanIndex() != stack.index() || HoldsChanges(*stack.command(stack.index()));
}

bool EndStep(QUndoStack& stack)
{
    return UndoMacro::EndStep(stack);
}

void ForgetSteps(QUndoStack& stack)
{
    UndoMacro::ForgetSteps(stack);
}

} // namespace tessary::scripting::undosteps
