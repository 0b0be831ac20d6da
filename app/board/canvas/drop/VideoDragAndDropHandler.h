#pragma once

#include "app/board/canvas/drop/BoardDropHandler.h"

#include <memory>

/// Takes local video files. A single long one goes to the trim editor instead of the board.
class VideoDragAndDropHandler : public BoardDropHandler
{
    Q_OBJECT

public:
    using BoardDropHandler::BoardDropHandler;

    void dragEntered(QDragEnterEvent* event) override;

protected:
    bool Accepts(const QMimeData& data) const override;
    void Drop(const QDropEvent& event, const QPointF& scenePos) override;

private:
    struct DurationProbe;

    /// Of the present drag, if it holds a single video. An answer that comes late finds only its own, older probe.
    std::shared_ptr<DurationProbe> m_probe;
};
