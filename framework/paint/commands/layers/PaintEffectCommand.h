#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QByteArray>

namespace hx::paint {

class LayerEffect;
class PaintLayer;

/// Adds or removes the effect at `index`, or takes it from one saved state to another.
class PaintEffectCommand : public PaintCommand
{
public:
    enum class Action { Add, Remove, SetState };

    PaintEffectCommand(PaintCanvas* document, PaintLayer* layer, LayerEffect* effect, Action action, int index,
                       const QByteArray& before, const QByteArray& after)
        : PaintCommand(document)
        , m_layer(layer)
        , m_effect(effect)
        , m_action(action)
        , m_index(index)
        , m_before(before)
        , m_after(after)
    {
    }

private:
    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    LayerEffect* const m_effect;
    const Action m_action;
    const int m_index;
    const QByteArray m_before;
    const QByteArray m_after;
};

} // namespace hx::paint
