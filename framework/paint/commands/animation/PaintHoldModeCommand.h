#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/FrameHoldMode.h"

namespace hx::paint {

/// Switches whether drawings stay visible on the frames after their key.
class PaintHoldModeCommand : public PaintCommand
{
public:
    PaintHoldModeCommand(PaintCanvas* document, FrameHoldMode before, FrameHoldMode after)
        : PaintCommand(document)
        , m_before(before)
        , m_after(after)
    {
    }

private:
    void Apply(Direction direction) override;

    const FrameHoldMode m_before;
    const FrameHoldMode m_after;
};

} // namespace hx::paint
