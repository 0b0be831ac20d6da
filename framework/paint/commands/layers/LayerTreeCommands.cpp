/*
 * Puts layers into the tree, takes them out and moves them among their siblings, while keeping the
 * active layer inside the tree. Adding and removing share SetInTree(), which remembers an active
 * layer it had to displace and activates it again on reinsertion. A move takes the layer out and
 * puts it back without touching that choice itself.
 */
#include "framework/paint/commands/layers/PaintLayerTreeCommand.h"
#include "framework/paint/commands/layers/PaintMoveLayerCommand.h"
#include "framework/paint/commands/layers/PaintRemoveLayerCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"

#include <utility>

namespace hx::paint {

PaintLayerTreeCommand::PaintLayerTreeCommand(PaintCanvas* document, Layer* layer, Layer* parent, int index)
    : PaintCommand(document)
    , m_layer(layer)
    , m_parent(parent)
    , m_index(index)
    , m_activeBefore(document ? document->ActiveLayer() : nullptr)
{
}

void PaintLayerTreeCommand::SetInTree(bool inTree)
{
    PaintCanvas* document = Document();
    if (!document || !m_layer)
        return;
    if (inTree) {
        document->AddLayerRaw(m_layer, m_parent, m_index);
        // Set only if the removal took the active layer along. The exchange clears it, so it
        // serves one reinsertion.
        if (m_deactivated)
            document->SetActiveLayer(std::exchange(m_deactivated, nullptr));
        return;
    }
    // Chosen before the removal, because the search needs the layer's place in the list.
    PaintLayer* successor = FindSuccessor();
    m_deactivated = Covers(document->ActiveLayer()) ? document->ActiveLayer() : nullptr;
    document->RemoveLayerRaw(m_layer);
    // A listener may have chosen another layer in the meantime.
    if (Covers(document->ActiveLayer()))
        document->SetActiveLayer(successor);
}

// Counts descendants too, as removing a group takes the layers inside it out of reach.
bool PaintLayerTreeCommand::Covers(const Layer* layer) const
{
    return layer && (layer == m_layer || layer->IsDescendantOf(m_layer));
}

/// The layer that was active before this command, or else the nearest one below, or else the nearest above.
PaintLayer* PaintLayerTreeCommand::FindSuccessor() const
{
    const QList<Layer*> layers = Document()->AllLayers();
    // The first test only compares pointers, so a layer no longer in the tree is rejected before
    // Covers() uses it.
    if (layers.contains(m_activeBefore) && !Covers(m_activeBefore))
        return m_activeBefore;

    PaintLayer* nearest = nullptr;
    bool passed = false;
    for (Layer* layer : layers) {
        // In the order A, B, C, removing B stops at B with A found; removing A finds none there
        // and goes on to B.
        passed = passed || layer == m_layer;
        if (passed && nearest)
            break;
        auto* candidate = qobject_cast<PaintLayer*>(layer);
        if (candidate && candidate->Role() != LayerRole::Mask && !Covers(candidate))
            nearest = candidate;
    }
    return nearest;
}

// Parent and index are read here, while the layer is still in the tree.
PaintRemoveLayerCommand::PaintRemoveLayerCommand(PaintCanvas* document, Layer* layer)
    : PaintLayerTreeCommand(document, layer, layer ? layer->Parent() : nullptr,
                            document ? document->LayerIndexRaw(layer) : -1)
{
}

void PaintMoveLayerCommand::Apply(Direction direction)
{
    if (!Document() || !m_layer)
        return;
    // The parent has to be read before the layer is taken out.
    Layer* parent = m_layer->Parent();
    Document()->RemoveLayerRaw(m_layer);
    Document()->AddLayerRaw(m_layer, parent, direction == Direction::Redo ? m_newIndex : m_oldIndex);
}

} // namespace hx::paint
