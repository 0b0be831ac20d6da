#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/FrameHoldMode.h"

#include <QImage>
#include <QMargins>

namespace hx::paint {

class PaintLayer;

/// Replaces one rectangle of the image that a layer has for a frame.
class PaintPixelCommand : public PaintCommand
{
public:
    /// What was done to the layer to make room for the pixels. It is in effect when the command is pushed.
    struct Preparation {
        bool keyCreated = false;
        bool blankKey = false; ///< Otherwise the created key copies what the frame displayed under holdMode.
        FrameHoldMode holdMode = FrameHoldMode::HoldPrevious;
        QMargins growth;

        void Redo(PaintLayer& layer, int frame) const;
        void Undo(PaintLayer& layer, int frame) const;
    };

    /// `rect` is in the coordinates of the grown image.
    PaintPixelCommand(PaintCanvas* document, PaintLayer* layer, int frame, const QRect& rect, const QImage& before,
                      const QImage& after, const Preparation& preparation);

private:
    void Apply(Direction direction) override;
    void Write(const QImage& pixels);

    PaintLayer* const m_layer;
    const int m_frame;
    const QRect m_rect;
    const QImage m_before;
    const QImage m_after;
    const Preparation m_preparation;
    bool m_prepared = true;
};

} // namespace hx::paint
