/*
 * Takes a layer from one offset to another. Both offsets come from the caller and none is read
 * from the layer, so construction does not depend on the layer's current offset.
 */
#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QPoint>

namespace hx::paint {

class PaintLayer;

class PaintLayerOffsetCommand : public PaintCommand
{
public:
    PaintLayerOffsetCommand(PaintCanvas* document, PaintLayer* layer, const QPoint& oldOffset, const QPoint& newOffset)
        : PaintCommand(document)
        , m_layer(layer)
        , m_oldOffset(oldOffset)
        , m_newOffset(newOffset)
    {
    }

private:
    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    const QPoint m_oldOffset;
    const QPoint m_newOffset;
};

} // namespace hx::paint
