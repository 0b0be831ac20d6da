#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QVariant>

namespace hx::paint {

class Layer;

/// Sets one property of a layer. Blend modes and locks are given as integers.
class PaintLayerPropertyCommand : public PaintCommand
{
public:
    enum class Field { Name, Visible, Opacity, BlendMode, Locks };

    PaintLayerPropertyCommand(PaintCanvas* document, Layer* layer, Field field, const QVariant& oldValue,
                              const QVariant& newValue)
        : PaintCommand(document)
        , m_layer(layer)
        , m_field(field)
        , m_oldValue(oldValue)
        , m_newValue(newValue)
    {
    }

private:
    void Apply(Direction direction) override;

    Layer* const m_layer;
    const Field m_field;
    const QVariant m_oldValue;
    const QVariant m_newValue;
};

} // namespace hx::paint
