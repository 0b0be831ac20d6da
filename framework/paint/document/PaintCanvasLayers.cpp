/*
 * Builds and edits the layer tree, whose roots are in m_rootLayers and whose other layers are
 * reached through Children(). The Undoable methods check their arguments and PrepareEdit(), then
 * push a command that carries what is to change. AddLayerRaw and RemoveLayerRaw alter the tree
 * directly and leave no undo step. Opacity differs from the other properties in that the step of a
 * drag is held back from the stack until the gesture ends.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/input/GestureStep.h"
#include "framework/paint/commands/layers/PaintAddLayerCommand.h"
#include "framework/paint/commands/layers/PaintEffectCommand.h"
#include "framework/paint/commands/layers/PaintLayerOffsetCommand.h"
#include "framework/paint/commands/layers/PaintLayerPropertyCommand.h"
#include "framework/paint/commands/layers/PaintMoveLayerCommand.h"
#include "framework/paint/commands/layers/PaintRemoveLayerCommand.h"
#include "framework/paint/document/InsertOrAppend.h"
#include "framework/paint/effects/LayerEffect.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/MaskLayer.h"

#include <QUndoStack>

#include <algorithm>

namespace hx::paint {

namespace {

using LayerField = PaintLayerPropertyCommand::Field;
using EffectAction = PaintEffectCommand::Action;

// Depth first, each layer ahead of its children and siblings in their stored order.
void AppendSubtrees(const QList<Layer*>& layers, QList<Layer*>& all)
{
    for (Layer* layer : layers) {
        all.append(layer);
        AppendSubtrees(layer->Children(), all);
    }
}

} // namespace

QList<Layer*> PaintCanvas::AllLayers() const
{
    QList<Layer*> all;
    AppendSubtrees(m_rootLayers, all);
    return all;
}

// Searches the whole tree, nested layers included; null if no layer has the id.
Layer* PaintCanvas::LayerById(const QUuid& id) const
{
    const QList<Layer*> all = AllLayers();
    const auto found = std::ranges::find(all, id, &Layer::Id);
    return found == all.end() ? nullptr : *found;
}

// The position among siblings: within the parent for a child, within the roots otherwise. A layer
// that is in neither gives -1, as does null, which is how removing and moving recognise a layer
// they can't act on.
int PaintCanvas::LayerIndexRaw(Layer* layer) const
{
    return layer && layer->Parent() ? layer->IndexInParent() : int(m_rootLayers.indexOf(layer));
}

void PaintCanvas::SetActiveLayer(PaintLayer* layer)
{
    if (layer == m_activeLayer)
        return;
    m_activeLayer = layer;
    emit activeLayerChanged();
}

void PaintCanvas::AddAndActivate(PaintLayer* layer, Layer* parent, int index)
{
    // push() runs the command at once, so the layer is added before activeLayerChanged is emitted.
    m_undoStack->push(new PaintAddLayerCommand(this, layer, parent, index));
    SetActiveLayer(layer);
}

// Null if the document has no area or can't be edited now; nothing is created then.
PaintLayer* PaintCanvas::AddPaintLayerUndoable(const QString& name, Layer* parent, int index)
{
    if (Size().isEmpty() || !PrepareEdit())
        return nullptr;
    auto* layer = new PaintLayer(Size(), name, this);
    AddAndActivate(layer, parent, index);
    return layer;
}

GroupLayer* PaintCanvas::AddGroupLayerUndoable(const QString& name, Layer* parent, int index)
{
    if (!PrepareEdit())
        return nullptr;
    auto* group = new GroupLayer(name, this);
    m_undoStack->push(new PaintAddLayerCommand(this, group, parent, index));
    return group;
}

MaskLayer* PaintCanvas::AttachMaskUndoable(PaintLayer* layer, const QString& name, const QColor& fill)
{
    // One mask per layer: a second is refused while FindMask() still finds the first.
    if (!layer || layer->FindMask() || Size().isEmpty() || !PrepareEdit())
        return nullptr;
    QImage content(Size(), kLayerFormat);
    content.fill(fill);
    auto* mask = new MaskLayer(Size(), name, this);
    mask->SetBaseContent(content);
    // The mask becomes the last child of the layer it masks and also the active layer, so the next
    // strokes go to the mask.
    AddAndActivate(mask, layer, -1);
    return mask;
}

PaintLayer* PaintCanvas::AddImageLayerUndoable(const QImage& image, const QString& name, const QPoint& position)
{
    if (image.isNull() || Size().isEmpty() || !PrepareEdit())
        return nullptr;
    auto* layer = new PaintLayer(Size(), name.isEmpty() ? tr("Image Layer") : name, this);
    // With animation the image becomes a key on the current frame and the position the layer's
    // offset; without it the image is placed in the base content. Either is done before the layer
    // is added, so adding the filled layer is a single undo step.
    if (HasAnimation()) {
        layer->SetOffset(position);
        layer->RestoreKeyRaw(m_currentFrame, image);
    } else {
        layer->SetBaseContentAt(image, position);
    }
    AddAndActivate(layer, nullptr, -1);
    return layer;
}

void PaintCanvas::RemoveLayerUndoable(Layer* layer)
{
    if (LayerIndexRaw(layer) >= 0 && PrepareEdit())
        m_undoStack->push(new PaintRemoveLayerCommand(this, layer));
}

void PaintCanvas::MoveLayerUndoable(Layer* layer, int index)
{
    const int current = LayerIndexRaw(layer);
    // `index` counts among the layer's siblings; the parent stays the same.
    if (index >= 0 && current >= 0 && current != index && PrepareEdit())
        m_undoStack->push(new PaintMoveLayerCommand(this, layer, current, index));
}

void PaintCanvas::AddLayerRaw(Layer* layer, Layer* parent, int index)
{
    if (!layer)
        return;
    // A negative index appends. For a child it is turned into the number of children here, for a
    // root InsertOrAppend deals with it.
    if (parent)
        parent->InsertChild(index < 0 ? int(parent->Children().size()) : index, layer);
    else
        InsertOrAppend(m_rootLayers, index, layer);
    NotifyChanged(this, true);
}

void PaintCanvas::RemoveLayerRaw(Layer* layer)
{
    if (!layer)
        return;
    // A layer is either a child or a root, and both places are cleared without asking which. The
    // layer itself is not deleted here.
    layer->DetachFromParent();
    m_rootLayers.removeAll(layer);
    NotifyChanged(this, true);
}

void PaintCanvas::SetLayerNameUndoable(Layer* layer, const QString& name)
{
    if (layer && name != layer->Name() && PrepareEdit())
        m_undoStack->push(new PaintLayerPropertyCommand(this, layer, LayerField::Name, layer->Name(), name));
}

void PaintCanvas::SetLayerVisibleUndoable(Layer* layer, bool visible)
{
    // Past the first test the old value can be nothing but !visible.
    if (layer && visible != layer->IsVisible() && PrepareEdit())
        m_undoStack->push(new PaintLayerPropertyCommand(this, layer, LayerField::Visible, !visible, visible));
}

void PaintCanvas::SetLayerOpacityUndoable(Layer* layer, double opacity, int gesture)
{
    // The step of a drag is held off the stack while the drag goes on, so that one that comes back keeps the steps to
    // redo; the next value of the drag joins it, where any other edit would end it first.
    const bool dragging = gesture != 0 && hx::input::HoldsGestureStep(*m_undoStack);
    // While dragging, m_editable is tested in place of PrepareEdit(), which would end the held
    // step and split the drag into several. An unchanged value is dropped outside a drag but
    // passed on within one, where it still belongs to the held step.
    if (!layer || !(dragging ? m_editable : PrepareEdit()) || (!dragging && opacity == layer->Opacity()))
        return;
    auto* command = new PaintLayerPropertyCommand(this, layer, LayerField::Opacity, layer->Opacity(), opacity, gesture);
    // If the step is held, it must not be pushed here as well. Otherwise, or with gesture 0, the
    // command goes on the stack as an ordinary step.
    if (gesture != 0 && hx::input::HoldForGesture(*m_undoStack, command,
                                                  [](QUndoStack& stack, QUndoCommand* step) { stack.push(step); }))
        return;
    m_undoStack->push(command);
}

// To be called when a drag with a non-zero gesture is over; until then its step is not on the
// stack.
void PaintCanvas::EndLayerGesture()
{
    hx::input::EndGestureStep(*m_undoStack);
}

void PaintCanvas::SetLayerBlendUndoable(Layer* layer, PaintBlendMode mode)
{
    if (!layer)
        return;
    // A mode the configuration forbids becomes Normal instead of being refused. The comparison
    // comes after that, so asking for a forbidden mode on a Normal layer makes no undo step.
    const PaintBlendMode allowed = m_config.IsBlendAllowed(mode) ? mode : PaintBlendMode::Normal;
    if (allowed == layer->BlendMode() || !PrepareEdit())
        return;
    m_undoStack->push(
        new PaintLayerPropertyCommand(this, layer, LayerField::BlendMode, int(layer->BlendMode()), int(allowed)));
}

void PaintCanvas::SetLayerLocksUndoable(Layer* layer, LayerLocks locks)
{
    if (!layer || locks == layer->Locks() || !PrepareEdit())
        return;
    m_undoStack->push(
        new PaintLayerPropertyCommand(this, layer, LayerField::Locks, layer->Locks().toInt(), locks.toInt()));
}

void PaintCanvas::SetLayerOffsetUndoable(PaintLayer* layer, const QPoint& offset)
{
    // The offset is compared and recorded after PrepareEdit(), so the step starts from where the
    // layer stands once open edits are dealt with.
    if (layer && PrepareEdit() && offset != layer->Offset())
        m_undoStack->push(new PaintLayerOffsetCommand(this, layer, layer->Offset(), offset));
}

void PaintCanvas::AddEffectUndoable(PaintLayer* layer, LayerEffect* effect)
{
    if (!layer || !effect || !PrepareEdit())
        return;
    // The layer now owns the effect as its QObject parent. SetEffectStateUndoable relies on this
    // link to find the layer an effect belongs to.
    effect->setParent(layer);
    m_undoStack->push(new PaintEffectCommand(this, layer, effect, EffectAction::Add, -1, {}, {}));
}

void PaintCanvas::RemoveEffectUndoable(PaintLayer* layer, LayerEffect* effect)
{
    // -1 for an effect that is not on this layer, which is then left alone.
    const int index = layer ? layer->EffectIndex(effect) : -1;
    if (index >= 0 && PrepareEdit())
        m_undoStack->push(new PaintEffectCommand(this, layer, effect, EffectAction::Remove, index, {}, {}));
}

void PaintCanvas::SetEffectStateUndoable(LayerEffect* effect, const QByteArray& before, const QByteArray& after)
{
    // An effect whose parent is not a PaintLayer has no place in the document's history, so its
    // change is not recorded.
    auto* layer = effect ? qobject_cast<PaintLayer*>(effect->parent()) : nullptr;
    if (layer && PrepareEdit())
        m_undoStack->push(new PaintEffectCommand(this, layer, effect, EffectAction::SetState, 0, before, after));
}

} // namespace hx::paint
