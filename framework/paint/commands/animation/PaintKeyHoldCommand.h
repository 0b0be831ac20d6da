/*
 * Changes the hold of one drawing key; the old hold is read from the layer at construction, or is
 * disabled with 0 frames for a null layer.
 */
#pragma once

#include "framework/paint/commands/PaintCommand.h"

namespace hx::paint {

class PaintLayer;

class PaintKeyHoldCommand : public PaintCommand
{
public:
    PaintKeyHoldCommand(PaintCanvas* document, PaintLayer* layer, int frame, bool enabled, int holdFrames);

private:
    struct Hold {
        bool enabled;
        int frames;
    };

    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    const int m_frame;
    const Hold m_before;
    const Hold m_after;
};

} // namespace hx::paint
