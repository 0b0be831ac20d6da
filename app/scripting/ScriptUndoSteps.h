#pragma once

class QString;
class QUndoCommand;
class QUndoStack;

/// The undo steps that script runs begin on a board's stack just before their first change and close when they end.
/// A change can be prepared and then not made (a file that is no image, a paste of nothing, a move by nothing), so a
/// step may close empty; the board's history keeps no such step, and its steps to redo stay.
namespace tessary::scripting::undosteps {

/// Whether the step, or a step nested in it, holds a command: a macro opened and closed with nothing in it does not.
bool HoldsChanges(const QUndoCommand& step);
/// Begins a step on the stack, inside those begun there before; it opens on the stack with its first command.
void BeginStep(QUndoStack& stack, const QString& text);
/// Whether a macro is being composed on the stack; it then sits at the stack's index.
bool IsComposing(const QUndoStack& stack);
/// Whether the stack stands away from its clean state. A step still open that holds nothing yet does not count, though
/// the stack calls itself unclean while it is composed.
bool AwayFromClean(const QUndoStack& stack);
/// Closes the step begun last on the stack. When it never had a command, or was the outermost one and holds nothing,
/// it leaves no trace in the history, and the result is true.
bool EndStep(QUndoStack& stack);
/// Forgets the steps begun on the stack without closing them, as when its clearing took the open macros along.
void ForgetSteps(QUndoStack& stack);

} // namespace tessary::scripting::undosteps
