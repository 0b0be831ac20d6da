#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/LayerSnapshot.h"

namespace hx::paint {

class PaintLayer;

/// Inserts, removes or pastes the drawing key of one frame together with its position key.
class PaintKeyframeCommand : public PaintCommand
{
public:
    enum class Action {
        Insert, ///< Copies the current drawing and pins the layer's position on the frame.
        Remove,
    };

    PaintKeyframeCommand(PaintCanvas* document, PaintLayer* layer, Action action, int frame);
    /// Pastes.
    PaintKeyframeCommand(PaintCanvas* document, PaintLayer* layer, int frame, const QImage& image,
                         const QPoint& position, bool holdEnabled, int holdFrames);

private:
    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    const int m_frame;
    const KeySnapshot m_before;
    KeySnapshot m_after;
};

} // namespace hx::paint
