#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

/// Takes the address of a page on a media site, and downloads its media or makes a link card of it.
class YtdlpUrlDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

protected:
    bool Accepts(const QMimeData& data) const override;
    void Drop(const QDropEvent& event, const QPointF& scenePos) override;
};
