/*
 * Runs the drag events for the drop handlers of a board: each event is accepted as a copy, and a
 * drop accepted that way goes on to the virtual Drop with its position in the scene. The default
 * Drop clears the selection, then lets the board create items from the data.
 */
#include "app/board/canvas/drop/BoardDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "framework/ui/UiHelpers.h"

#include <QDropEvent>

BoardDropHandler::BoardDropHandler(BoardCanvas* canvas, QObject* parent)
    : DragAndDropHandler(canvas, parent)
{
}

void BoardDropHandler::dragEntered(QDragEnterEvent* event)
{
    hx::ui::AcceptAsCopy(event);
}

void BoardDropHandler::dragMoved(QDragMoveEvent* event)
{
    hx::ui::AcceptAsCopy(event);
}

void BoardDropHandler::dragDropped(QDropEvent* event)
{
    // The board points at dropped files or copies them in, so it never takes them from their source.
    if (hx::ui::AcceptAsCopy(event))
        Drop(*event, GetCanvas()->mapToScene(event->position().toPoint()));
}

void BoardDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    ClearSelection();
    GetBoard()->CreateItemFromMimeData(event.mimeData(), scenePos);
}

BoardCanvas* BoardDropHandler::GetBoard() const
{
    // The static cast holds because the constructor takes only a BoardCanvas.
    return static_cast<BoardCanvas*>(GetCanvas());
}

void BoardDropHandler::ClearSelection() const
{
    GetCanvas()->scene()->clearSelection();
}
