#include "framework/paint/commands/PaintCommand.h"

#include "framework/paint/document/PaintCanvas.h"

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

} // namespace hx::paint
