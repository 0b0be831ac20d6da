#pragma once

#include "app/canvas/dragdrop/DragAndDropHandler.h"

class BoardCanvas;
class QPointF;

/// What the drop handlers of a board share. One that derives from it says which data it takes and what a drop does.
class BoardDropHandler : public DragAndDropHandler
{
    Q_OBJECT

public:
    explicit BoardDropHandler(BoardCanvas* canvas, QObject* parent = nullptr);

    void dragEntered(QDragEnterEvent* event) override;
    void dragMoved(QDragMoveEvent* event) final;
    void dragDropped(QDropEvent* event) final;
    bool isSupported(const QMimeData* data) const final { return data && Accepts(*data); }

protected:
    virtual bool Accepts(const QMimeData& data) const = 0;
    /// Gets only data that was accepted. By default it imports the data.
    virtual void Drop(const QDropEvent& event, const QPointF& scenePos);

    BoardCanvas* GetBoard() const;
    void ClearSelection() const;
};
