#include "app/board/canvas/drop/BoardDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"

#include <QDropEvent>

BoardDropHandler::BoardDropHandler(BoardCanvas* canvas, QObject* parent)
    : DragAndDropHandler(canvas, parent)
{
}

void BoardDropHandler::dragEntered(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void BoardDropHandler::dragMoved(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void BoardDropHandler::dragDropped(QDropEvent* event)
{
    Drop(*event, GetCanvas()->mapToScene(event->position().toPoint()));
}

void BoardDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    ClearSelection();
    GetBoard()->CreateItemFromMimeData(event.mimeData(), scenePos);
}

BoardCanvas* BoardDropHandler::GetBoard() const
{
    return static_cast<BoardCanvas*>(GetCanvas());
}

void BoardDropHandler::ClearSelection() const
{
    GetCanvas()->scene()->clearSelection();
}
