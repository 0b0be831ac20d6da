/*
 * Inserts a layer on redo and takes it out on undo, leaving the care for the active layer to
 * SetInTree().
 */
#pragma once

#include "framework/paint/commands/layers/PaintLayerTreeCommand.h"

namespace hx::paint {

class PaintAddLayerCommand : public PaintLayerTreeCommand
{
public:
    PaintAddLayerCommand(PaintCanvas* document, Layer* layer, Layer* parent, int index)
        : PaintLayerTreeCommand(document, layer, parent, index)
    {
    }

private:
    void Apply(Direction direction) override { SetInTree(direction == Direction::Redo); }
};

} // namespace hx::paint
