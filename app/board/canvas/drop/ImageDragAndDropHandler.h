#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

/// Takes pictures in any form: files, addresses, HTML and pixels. One dropped on a link card becomes its preview.
class ImageDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

protected:
    bool Accepts(const QMimeData& data) const override;
    void Drop(const QDropEvent& event, const QPointF& scenePos) override;
};
