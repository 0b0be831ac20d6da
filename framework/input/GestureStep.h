#pragma once

#include <functional>

class QObject;
class QUndoCommand;
class QUndoStack;

namespace hx::input {

/// How a held command finally goes onto its stack; the push redoes it, which writes the values it already wrote.
using PushHeldCommand = std::function<void(QUndoStack&, QUndoCommand*)>;

/// Holds the command of a gesture that changes a value as it goes, such as a slider drag, a held arrow or a turn of the
/// wheel, off `stack` until the gesture ends (see AfterDrag()). Qt's push would take away the steps to redo at the
/// gesture's first change, and finds the step obsolete only when a later one of the gesture brings the value back.
/// The command is redone at once, so that the value shows live; the next one of the gesture merges into it. At the
/// gesture's end the step goes onto the stack through `push`, or, when it came back to where it began (obsolete),
/// leaves no trace. A press of Escape while a button or a key still holds the gesture puts the value back without a
/// step; one after the gesture's button and keys have been let go, as while the wheel comes to rest, ends the step. A
/// command that the held one does not take ends that one first. Takes the command over and returns true; false, with
/// the command left to the caller to push, when no gesture is held.
bool HoldForGesture(QUndoStack& stack, QUndoCommand* command, PushHeldCommand push);
/// Ends the step held on the stack now, as its gesture's end would. Whether it changed something and was pushed.
bool EndGestureStep(QUndoStack& stack);
/// Puts back the values from before the step held on the stack and drops it, as Escape does.
void CancelGestureStep(QUndoStack& stack);
/// Calls `takenBack` each time the step held on `stack` is taken back, by Escape or CancelGestureStep(), for as long as
/// `context` lives. The values are then back as they were with no change of the stack's index, which is all that those
/// who show them hear of otherwise.
void WhenGestureStepTakenBack(QUndoStack& stack, const QObject* context, std::function<void()> takenBack);
/// Whether a gesture's step is held off the stack.
bool HoldsGestureStep(const QUndoStack& stack);

} // namespace hx::input
