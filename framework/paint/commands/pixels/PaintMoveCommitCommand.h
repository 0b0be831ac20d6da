#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/LayerSnapshot.h"

#include <QImage>

namespace hx::paint {

class PaintLayer;

/// The outcome of moving or transforming pixels. It holds the whole layer, since growth to the left or top changes
/// every drawing. Null masks leave the selection alone.
class PaintMoveCommitCommand : public PaintCommand
{
public:
    PaintMoveCommitCommand(PaintCanvas* document, PaintLayer* layer, const LayerSnapshot& before,
                           const LayerSnapshot& after, const QImage& maskBefore, const QImage& maskAfter)
        : PaintCommand(document)
        , m_layer(layer)
        , m_before(before)
        , m_after(after)
        , m_maskBefore(maskBefore)
        , m_maskAfter(maskAfter)
    {
    }

private:
    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    const LayerSnapshot m_before;
    const LayerSnapshot m_after;
    const QImage m_maskBefore;
    const QImage m_maskAfter;
};

} // namespace hx::paint
