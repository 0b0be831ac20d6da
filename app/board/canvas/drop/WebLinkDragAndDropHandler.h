#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

/// Takes any web address, and makes a link card of it.
class WebLinkDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

protected:
    bool Accepts(const QMimeData& data) const override;
    void Drop(const QDropEvent& event, const QPointF& scenePos) override;
};
