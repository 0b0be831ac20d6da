#include "app/canvas/undo/CanvasUndoCommand.h"

#include "app/canvas/Canvas.h"

CanvasUndoCommand::CanvasUndoCommand(Canvas* canvas, const QString& text, QUndoCommand* parent)
    : ItemUndoCommand(canvas, text, parent)
    , m_canvas(canvas)
{
}
