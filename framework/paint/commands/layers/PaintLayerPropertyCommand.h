#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QVariant>

namespace hx::paint {

class Layer;

/// Sets one property of a layer. Blend modes and locks are given as integers. Commands of one gesture, as the values of
/// one drag of a slider, carry the same number and make one step; 0 is no gesture.
class PaintLayerPropertyCommand : public PaintCommand
{
public:
    enum class Field { Name, Visible, Opacity, BlendMode, Locks };

    PaintLayerPropertyCommand(PaintCanvas* document, Layer* layer, Field field, const QVariant& oldValue,
                              const QVariant& newValue, int gesture = 0)
        : PaintCommand(document)
        , m_layer(layer)
        , m_field(field)
        , m_oldValue(oldValue)
        , m_newValue(newValue)
        , m_gesture(gesture)
    {
    }

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(Direction direction) override;

    Layer* const m_layer;
    const Field m_field;
    const QVariant m_oldValue;
    QVariant m_newValue;
    const int m_gesture;
};

} // namespace hx::paint
