#pragma once

#include <QObject>

class Canvas;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

/// Decides what dropping one kind of data on a canvas means. It gets only the events whose data it supports.
class DragAndDropHandler : public QObject
{
    Q_OBJECT

public:
    explicit DragAndDropHandler(Canvas* canvas, QObject* parent = nullptr)
        : QObject(parent)
        , m_canvas(canvas)
    {
    }

    virtual void dragEntered(QDragEnterEvent* event) = 0;
    virtual void dragMoved(QDragMoveEvent* event) = 0;
    virtual void dragDropped(QDropEvent* event) = 0;
    /// Asked at every move of the pointer during a drag.
    virtual bool isSupported(const QMimeData* data) const = 0;

protected:
    Canvas* GetCanvas() const { return m_canvas; }

private:
    Canvas* m_canvas;
};
