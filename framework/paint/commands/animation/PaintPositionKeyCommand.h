#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/FrameHoldMode.h"

#include <QPoint>

namespace hx::paint {

class PaintLayer;

/// Sets the position key of a frame, and with `keyCreated` gives that frame a drawing key too, made of what the frame
/// displayed under `holdMode`.
class PaintPositionKeyCommand : public PaintCommand
{
public:
    PaintPositionKeyCommand(PaintCanvas* document, PaintLayer* layer, int frame, bool hadPositionKey,
                            const QPoint& oldPosition, const QPoint& newPosition, bool keyCreated,
                            FrameHoldMode holdMode)
        : PaintCommand(document)
        , m_layer(layer)
        , m_frame(frame)
        , m_hadPositionKey(hadPositionKey)
        , m_oldPosition(oldPosition)
        , m_newPosition(newPosition)
        , m_keyCreated(keyCreated)
        , m_holdMode(holdMode)
    {
    }

private:
    void Apply(Direction direction) override;

    PaintLayer* const m_layer;
    const int m_frame;
    const bool m_hadPositionKey;
    const QPoint m_oldPosition;
    const QPoint m_newPosition;
    const bool m_keyCreated;
    const FrameHoldMode m_holdMode;
};

} // namespace hx::paint
