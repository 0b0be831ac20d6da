#pragma once

#include "framework/paint/editing/OpenMove.h"

namespace hx::paint {

/// Moves an animated layer on one frame, by that frame's position key.
class PositionKeyMove : public OpenMove
{
public:
    PositionKeyMove(PaintCanvas& document, PaintLayer& layer, int frame);

    bool Transform(const QTransform& /*transform*/) override { return false; }

private:
    void OnDragged(const QPoint& step) override;
    std::unique_ptr<QUndoCommand> MakeCommand() override;

    QPoint m_startDelta;
};

} // namespace hx::paint
