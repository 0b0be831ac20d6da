#pragma once

#include "app/items/undo/ItemUndoCommand.h"

class BaseRectItem;
class Canvas;
class QJsonObject;

/// The base of the edits that change the board itself, not only values of its items: adding, removing and grouping
/// items, drawing, settling what depends on others.
class CanvasUndoCommand : public ItemUndoCommand
{
public:
    CanvasUndoCommand(Canvas* canvas, const QString& text, QUndoCommand* parent = nullptr);

    Canvas* GetCanvas() const { return m_canvas; }

protected:
    /// For an item that an undo or a redo made again from `record`, once it is on the board: it plays again if it
    /// played when the record was taken, as it did on the board given back. Reading a record leaves a video paused,
    /// so that a board opened or a copy pasted does not start playing.
    static void ResumePlayback(BaseRectItem& item, const QJsonObject& record);

private:
    Canvas* m_canvas;
};
