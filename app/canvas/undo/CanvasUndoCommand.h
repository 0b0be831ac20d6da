#pragma once

#include "app/items/undo/ItemUndoCommand.h"

class Canvas;

/// The base of the edits that change the board itself, not only values of its items: adding, removing and grouping
/// items, drawing, settling what depends on others.
class CanvasUndoCommand : public ItemUndoCommand
{
public:
    CanvasUndoCommand(Canvas* canvas, const QString& text, QUndoCommand* parent = nullptr);

    Canvas* GetCanvas() const { return m_canvas; }

private:
    Canvas* m_canvas;
};
