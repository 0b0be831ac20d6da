#pragma once

#include <QList>
#include <QObject>

class DragAndDropHandler;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

/// Gives each drag event of a canvas to the first handler, in order of registration, that supports its data.
class DragAndDropManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Takes the handler over.
    void registerHandler(DragAndDropHandler* handler);
    DragAndDropHandler* findHandler(const QMimeData* data) const;

    // False, with the event ignored, when no handler supports the data.
    bool handleDragEnter(QDragEnterEvent* event);
    bool handleDragMove(QDragMoveEvent* event);
    bool handleDrop(QDropEvent* event);

private:
    template <typename Event>
    bool Dispatch(Event* event, void (DragAndDropHandler::*receive)(Event*));

    QList<DragAndDropHandler*> m_handlers;
};
