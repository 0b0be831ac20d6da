#include "app/canvas/undo/CanvasUndoCommand.h"

#include "app/canvas/Canvas.h"

CanvasUndoCommand::CanvasUndoCommand(Canvas* canvas, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_canvas(canvas)
{
}

BaseRectItem* CanvasUndoCommand::FindItem(const QUuid& uid) const
{
    return m_canvas->GetItemByUuid(uid).lock().data();
}

BaseRectItem* CanvasUndoCommand::RequireItem(const QUuid& uid)
{
    BaseRectItem* item = FindItem(uid);
    if (!item)
        setObsolete(true);
    return item;
}
