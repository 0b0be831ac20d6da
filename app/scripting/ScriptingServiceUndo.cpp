// The undo steps of scripts. A run's changes form one step "Script: %1" on each board it changes, and a group of
// `tessary.undo.begin` one step inside it; both are begun when the script sets out to change the board, and open on
// its stack only with the first change that comes, so that a script that changes nothing leaves the board's history,
// its steps to redo and its saved state alone.

#include "app/scripting/ScriptingService.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/scripting/ScriptUndoSteps.h"
#include "app/scripting/ScriptingServiceSelf.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>

namespace tessary::scripting {
namespace {

/// While a step of ours is being composed on a stack, the stack's index moves only when it is cleared, which also
/// drops the step: a board that is closed, or whose tab reuses its canvas. A step begun that holds nothing yet is not
/// on the stack, and an undo or redo of the script's moves the index too. Forget such steps rather than close them: a
/// later change begins them anew.
void ForgetStepsOn(QList<ScriptRunContext*>& frames, QUndoStack* stack)
{
    bool forgot = false;
    for (ScriptRunContext* frame : std::as_const(frames)) {
        forgot = frame->macroStacks.removeIf([stack](const QPointer<QUndoStack>& open) { return open == stack; }) > 0 ||
                 forgot;
        if (frame->undoGroupOpen && frame->undoGroupStack == stack) {
            frame->undoGroupOpen = false;
            frame->undoGroupStack = nullptr;
            forgot = true;
        }
    }
    if (forgot)
        undosteps::ForgetSteps(*stack);
}

/// Closes what the run or callback holds open: its undo group, then its steps. The group stays begun.
void EndOpenSteps(ScriptRunContext& context)
{
    if (context.undoGroupOpen) {
        const QPointer<QUndoStack> stack = context.undoGroupStack;
        context.undoGroupOpen = false;
        context.undoGroupStack = nullptr;
        if (stack)
            undosteps::EndStep(*stack);
    }
    while (!context.macroStacks.isEmpty()) {
        const QPointer<QUndoStack> stack = context.macroStacks.takeLast();
        if (stack && !undosteps::EndStep(*stack))
            context.keptChanges = true;
    }
}

} // namespace

void ScriptingService::PrepareSceneChange(Canvas* canvas)
{
    QUndoStack* stack = UndoStackOf(canvas);
    if (!stack || IsCanvasReadOnly(canvas))
        return;

    bool opened = false;
    // Outermost first, so that the steps nest as the runs do.
    for (ScriptRunContext* frame : std::as_const(m_self->runStack)) {
        if (!frame->allowSceneWrite)
            continue;
        if (!frame->callback && !frame->macroStacks.contains(stack)) {
            // What the user is dragging or typing meanwhile ends first, with its own step: begun inside the run's
            // step, it would fall into it. A callback runs within the user's action, which it does not end.
            if (auto* board = qobject_cast<BoardCanvas*>(canvas); board && !opened)
                board->EndGestures();
            undosteps::BeginStep(*stack, QCoreApplication::translate("UndoCommand", "Script: %1").arg(frame->name));
            frame->macroStacks.append(stack);
            opened = true;
        }
        if (frame->undoGroupDepth > 0 && !frame->undoGroupOpen) {
            undosteps::BeginStep(*stack, frame->undoGroupName);
            frame->undoGroupOpen = true;
            frame->undoGroupStack = stack;
            opened = true;
        }
    }
    if (opened && !m_self->watchedStacks.contains(stack)) {
        m_self->watchedStacks.insert(stack);
        connect(stack, &QUndoStack::indexChanged, this, [this, stack] { ForgetStepsOn(m_self->runStack, stack); });
        connect(stack, &QObject::destroyed, this, [this, stack] { m_self->watchedStacks.remove(stack); });
    }
}

bool ScriptingService::ComposesUndoStepOn(const QUndoStack& stack) const
{
    const auto isStack = [&stack](const QPointer<QUndoStack>& open) { return open.data() == &stack; };
    for (const ScriptRunContext* frame : std::as_const(m_self->runStack)) {
        if (frame->undoGroupDepth > 0 && (!frame->undoGroupOpen || frame->undoGroupStack.data() == &stack))
            return true;
        if (undosteps::IsComposing(stack) &&
            std::any_of(frame->macroStacks.cbegin(), frame->macroStacks.cend(), isStack))
            return true;
    }
    return false;
}

void ScriptingService::BeginUndoGroup(const QString& name)
{
    ScriptRunContext* frame = CurrentRun();
    if (!frame)
        return;
    if (frame->undoGroupDepth == 0)
        frame->undoGroupName = name;
    ++frame->undoGroupDepth;
}

void ScriptingService::CommitUndoGroup()
{
    ScriptRunContext* frame = CurrentRun();
    if (!frame || frame->undoGroupDepth == 0)
        return;
    if (--frame->undoGroupDepth > 0 || !frame->undoGroupOpen)
        return;
    const QPointer<QUndoStack> stack = frame->undoGroupStack;
    frame->undoGroupOpen = false;
    frame->undoGroupStack = nullptr;
    if (stack)
        undosteps::EndStep(*stack);
}

void ScriptingService::CancelUndoGroup()
{
    ScriptRunContext* frame = CurrentRun();
    if (!frame || frame->undoGroupDepth == 0)
        return;
    frame->undoGroupDepth = 0;
    if (!frame->undoGroupOpen)
        return;
    const QPointer<QUndoStack> stack = frame->undoGroupStack;
    frame->undoGroupOpen = false;
    frame->undoGroupStack = nullptr;
    // A group that was dropped for holding nothing leaves the step before it alone. Undoing is refused while a run's
    // step is still being composed on the stack: the group's changes then stay in it.
    if (stack && !undosteps::EndStep(*stack) && stack->canUndo())
        stack->undo();
}

void ScriptingService::CloseUndoSteps(ScriptRunContext& context)
{
    EndOpenSteps(context);
    context.undoGroupDepth = 0;
}

void ScriptingService::CloseUndoStepsForAWait()
{
    // Innermost first, as the steps nest.
    for (auto frame = m_self->runStack.crbegin(); frame != m_self->runStack.crend(); ++frame)
        EndOpenSteps(**frame);
}

} // namespace tessary::scripting
