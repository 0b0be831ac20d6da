/*
 * Runs painting undo steps and tells whether the drawing has left its saved state. QUndoStack
 * calls redo() or undo(), including a first redo() at push, and both close open edits before
 * handing over to Apply() of the concrete command.
 */
#include "framework/paint/commands/PaintCommand.h"

#include "framework/paint/document/PaintCanvas.h"

#include <QUndoStack>

#include <algorithm>

namespace hx::paint {

void PaintCommand::redo()
{
    if (m_document)
        m_document->CancelOpenEdits();
    Apply(Direction::Redo);
}

void PaintCommand::undo()
{
    if (m_document)
        m_document->CancelOpenEdits();
    Apply(Direction::Undo);
}

void PaintCommand::Notify() const
{
    NotifyChanged(m_document, false);
}

namespace {

/// A macro changes it when one of its steps does.
bool ChangesDrawing(const QUndoCommand& command)
{
    // A plain command without children is of unknown effect and counts as a change; one with
    // children is judged by them alone.
    const auto* step = dynamic_cast<const PaintCommand*>(&command);
    if (step ? step->ChangesDrawing() : command.childCount() == 0)
        return true;
    for (int index = 0; index < command.childCount(); ++index) {
        if (ChangesDrawing(*command.child(index)))
            return true;
    }
    return false;
}

} // namespace

bool ChangedSinceClean(const QUndoStack& stack)
{
    if (stack.isClean())
        return false;
    if (stack.cleanIndex() < 0)
        return true;
    // With the clean state at 5 and the stack at 3, the steps 3 and 4 are examined.
    const int from = std::min(stack.cleanIndex(), stack.index());
    const int to = std::max(stack.cleanIndex(), stack.index());
    for (int index = from; index < to; ++index) {
        if (ChangesDrawing(*stack.command(index)))
            return true;
    }
    return false;
}

} // namespace hx::paint
