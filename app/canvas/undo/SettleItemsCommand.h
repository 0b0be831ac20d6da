#pragma once

#include "app/canvas/Canvas.h"
#include "app/canvas/undo/CanvasUndoCommand.h"

/// Opens a step that removes items. A line keeps its end where the item that it is pinned to last was, and in a leap
/// through the history nothing else makes it catch up before that item goes.
class SettleItemsCommand : public CanvasUndoCommand
{
public:
    explicit SettleItemsCommand(Canvas* canvas)
        : CanvasUndoCommand(canvas, {})
    {
    }

    void redo() override { GetCanvas()->SettleDependentItems(); }
};
