#pragma once

#include "framework/paint/commands/PaintCommand.h"

namespace hx::paint {

class Layer;
class PaintLayer;

/// Puts a layer into the tree or takes it out, and sees to it that the active layer is one inside the tree.
class PaintLayerTreeCommand : public PaintCommand
{
protected:
    PaintLayerTreeCommand(PaintCanvas* document, Layer* layer, Layer* parent, int index);

    void SetInTree(bool inTree);

private:
    bool Covers(const Layer* layer) const;
    PaintLayer* FindSuccessor() const;

    Layer* const m_layer;
    Layer* const m_parent;
    const int m_index;
    PaintLayer* const m_activeBefore;
    PaintLayer* m_deactivated = nullptr;
};

} // namespace hx::paint
