#pragma once

#include "framework/paint/editing/OpenMove.h"

namespace hx::paint {

/// Lifts the selected pixels, or the frame's whole drawing without a selection, and lets them float over the layer.
/// The selection travels with them.
class FloatingMove : public OpenMove
{
public:
    FloatingMove(PaintCanvas& document, PaintLayer& layer, int frame);

    bool Transform(const QTransform& transform) override;
    QRect Bounds() const override;
    /// False when there was nothing to lift: the selection missed the canvas, or the frame has no drawing.
    bool HasSource() const { return !m_source.isEmpty(); }
    void Cancel() override;

private:
    void OnDragged(const QPoint& step) override;
    std::unique_ptr<QUndoCommand> MakeCommand() override;
    void EraseSource();
    void Preview();

    QImage m_startMask; ///< Null without a selection, like m_movedMask.
    QImage m_movedMask;
    QImage m_startContent;
    QRect m_source;
    QImage m_floating;
    LayerSnapshot m_lifted;   ///< The layer without the floating pixels.
    LayerSnapshot m_backdrop; ///< The same with room to the left and top, which the previews start from.
};

} // namespace hx::paint
