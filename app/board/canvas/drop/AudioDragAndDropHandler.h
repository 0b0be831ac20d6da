/*
 * Narrows the shared board drop to audio; the inherited Drop does the import.
 */
#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

/// Takes local sound files.
class AudioDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

protected:
    bool Accepts(const QMimeData& data) const override;
};
