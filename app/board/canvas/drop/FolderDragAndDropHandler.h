#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

/// Takes local folders that hold images or videos at any depth.
class FolderDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

protected:
    bool Accepts(const QMimeData& data) const override;
    void Drop(const QDropEvent& event, const QPointF& scenePos) override;
};
