/*
 * Routes enter, move and drop events through Dispatch, which looks the handler up afresh for each
 * one. Nothing is remembered between events, so a drop need not reach the handler that got the
 * enter.
 */
#include "app/canvas/dragdrop/DragAndDropManager.h"

#include "app/canvas/dragdrop/DragAndDropHandler.h"

#include <QDropEvent>

void DragAndDropManager::registerHandler(DragAndDropHandler* handler)
{
    if (!handler)
        return;
    // As the parent, the manager deletes the handler with itself. The list holds plain pointers,
    // so a handler must not be destroyed earlier.
    handler->setParent(this);
    m_handlers.append(handler);
}

DragAndDropHandler* DragAndDropManager::findHandler(const QMimeData* data) const
{
    for (DragAndDropHandler* handler : m_handlers) {
        if (handler->isSupported(data))
            return handler;
    }
    return nullptr;
}

template <typename Event>
bool DragAndDropManager::Dispatch(Event* event, void (DragAndDropHandler::*receive)(Event*))
{
    DragAndDropHandler* handler = findHandler(event->mimeData());
    if (!handler) {
        event->ignore();
        return false;
    }
    (handler->*receive)(event);
    // True says that a handler got the event, not that it accepted it.
    return true;
}

bool DragAndDropManager::handleDragEnter(QDragEnterEvent* event)
{
    return Dispatch(event, &DragAndDropHandler::dragEntered);
}

bool DragAndDropManager::handleDragMove(QDragMoveEvent* event)
{
    return Dispatch(event, &DragAndDropHandler::dragMoved);
}

bool DragAndDropManager::handleDrop(QDropEvent* event)
{
    return Dispatch(event, &DragAndDropHandler::dragDropped);
}
