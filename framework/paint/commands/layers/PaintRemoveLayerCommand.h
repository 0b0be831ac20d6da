/*
 * Takes a layer out on redo and returns it to its former parent and index on undo.
 */
#pragma once

#include "framework/paint/commands/layers/PaintLayerTreeCommand.h"

namespace hx::paint {

class PaintRemoveLayerCommand : public PaintLayerTreeCommand
{
public:
    PaintRemoveLayerCommand(PaintCanvas* document, Layer* layer);

private:
    void Apply(Direction direction) override { SetInTree(direction == Direction::Undo); }
};

} // namespace hx::paint
