#pragma once

#include "framework/paint/editing/OpenMove.h"

namespace hx::paint {

/// Moves a whole layer by its offset.
class LayerOffsetMove : public OpenMove
{
public:
    LayerOffsetMove(PaintCanvas& document, PaintLayer& layer);

    bool Transform(const QTransform& transform) override;

private:
    void OnDragged(const QPoint& step) override;
    std::unique_ptr<QUndoCommand> MakeCommand() override;
};

} // namespace hx::paint
