/*
 * Holds two sibling indexes, used once the layer is out of the list: moving A to the end of A, B,
 * C takes index 2.
 */
#pragma once

#include "framework/paint/commands/PaintCommand.h"

namespace hx::paint {

class Layer;

/// Moves a layer among its siblings.
class PaintMoveLayerCommand : public PaintCommand
{
public:
    PaintMoveLayerCommand(PaintCanvas* document, Layer* layer, int oldIndex, int newIndex)
        : PaintCommand(document)
        , m_layer(layer)
        , m_oldIndex(oldIndex)
        , m_newIndex(newIndex)
    {
    }

private:
    void Apply(Direction direction) override;

    Layer* const m_layer;
    const int m_oldIndex;
    const int m_newIndex;
};

} // namespace hx::paint
