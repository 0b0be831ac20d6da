#pragma once

class QUndoCommand;
class QUndoStack;

/// The undo steps that script runs open on a board's stack just before their first change and close when they end.
/// A change can be prepared and then not made (a file that is no image, a paste of nothing), so a step may close
/// empty; the board's history keeps no such step.
namespace tessary::scripting::undosteps {

/// Whether the step, or a step nested in it, holds a command: a macro opened and closed with nothing in it does not.
bool HoldsChanges(const QUndoCommand& step);
/// Whether a macro is being composed on the stack; it then sits at the stack's index.
bool IsComposing(const QUndoStack& stack);
/// Whether the stack stands away from its clean state. A step still open that holds nothing yet does not count, though
/// the stack calls itself unclean while it is composed.
bool AwayFromClean(const QUndoStack& stack);
/// Closes the macro opened last on the stack. When that was the outermost one and it holds nothing, it is dropped
/// from the history again, and the result is true.
bool EndStep(QUndoStack& stack);

} // namespace tessary::scripting::undosteps
