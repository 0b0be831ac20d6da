/*
 * Applies steps that change the state of a layer already in place: its properties, its offset and
 * its effects. Each picks the old or new value by direction, writes it and then notifies. Property
 * steps can also merge on the undo stack, where id() admits candidates and mergeWith() decides.
 */
#include "framework/paint/commands/layers/PaintEffectCommand.h"
#include "framework/paint/commands/layers/PaintLayerOffsetCommand.h"
#include "framework/paint/commands/layers/PaintLayerPropertyCommand.h"
#include "framework/paint/effects/LayerEffect.h"
#include "framework/paint/layers/PaintLayer.h"

namespace hx::paint {

namespace {

constexpr int kLayerPropertyGestureId = 0x504c50; // merges only steps of one gesture

} // namespace

int PaintLayerPropertyCommand::id() const
{
    // QUndoStack never merges commands whose id is -1. Separate gestures share the other id, so
    // mergeWith() has to tell them apart.
    return m_gesture != 0 ? kLayerPropertyGestureId : -1;
}

bool PaintLayerPropertyCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const PaintLayerPropertyCommand*>(other);
    if (!next || next->m_gesture != m_gesture || next->m_layer != m_layer || next->m_field != m_field)
        return false;
    // The old value stays: opacity 1.0 to 0.8 merged with 0.8 to 0.5 becomes 1.0 to 0.5, and one
    // undo returns to 1.0.
    m_newValue = next->m_newValue;
    // A drag that ends where it began leaves no step.
    setObsolete(m_newValue == m_oldValue);
    return true;
}

void PaintLayerPropertyCommand::Apply(Direction direction)
{
    if (m_layer) {
        // The variant must hold a type that converts to the one its field reads, such as an
        // integer for BlendMode and Locks.
        const QVariant& value = direction == Direction::Redo ? m_newValue : m_oldValue;
        switch (m_field) {
        case Field::Name:
            m_layer->SetName(value.toString());
            break;
        case Field::Visible:
            m_layer->SetVisible(value.toBool());
            break;
        case Field::Opacity:
            m_layer->SetOpacity(value.toDouble());
            break;
        case Field::BlendMode:
            m_layer->SetBlendMode(PaintBlendMode(value.toInt()));
            break;
        case Field::Locks:
            m_layer->SetLocks(LayerLocks::fromInt(value.toInt()));
            break;
        }
    }
    Notify();
}

void PaintLayerOffsetCommand::Apply(Direction direction)
{
    if (m_layer) {
        m_layer->SetOffsetRaw(direction == Direction::Redo ? m_newOffset : m_oldOffset);
        m_layer->BumpContentRevision();
    }
    Notify();
}

void PaintEffectCommand::Apply(Direction direction)
{
    if (!m_layer || !m_effect)
        return;
    const bool redo = direction == Direction::Redo;
    if (m_action == Action::SetState)
        m_effect->RestoreState(redo ? m_after : m_before);
    else if (redo == (m_action == Action::Add))
        m_layer->InsertEffect(m_index, m_effect);
    else
        m_layer->RemoveEffect(m_effect);
    // Comes before the notification, so that listeners reading the layer do not meet a cached
    // result of the former effects.
    m_layer->InvalidateEffectCache();
    Notify();
}

} // namespace hx::paint
