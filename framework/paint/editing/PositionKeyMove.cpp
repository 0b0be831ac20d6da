#include "framework/paint/editing/PositionKeyMove.h"

#include "framework/paint/commands/animation/PaintPositionKeyCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"

namespace hx::paint {

PositionKeyMove::PositionKeyMove(PaintCanvas& document, PaintLayer& layer, int frame)
    : OpenMove(document, layer, frame)
{
    layer.EnsureShownKeyRaw(frame, document.HoldMode());
    m_startDelta = layer.PositionDeltaAtFrame(frame);
    layer.SetPositionKeyRaw(frame, m_startDelta);
}

void PositionKeyMove::OnDragged(const QPoint& /*step*/)
{
    m_layer.SetPositionKeyRaw(m_frame, m_startDelta + m_delta);
}

std::unique_ptr<QUndoCommand> PositionKeyMove::MakeCommand()
{
    const KeySnapshot start = m_start.keys.value(m_frame);
    return std::make_unique<PaintPositionKeyCommand>(&m_document, &m_layer, m_frame, start.position.has_value(),
                                                     m_startDelta, m_startDelta + m_delta, !start.drawing,
                                                     m_document.HoldMode());
}

} // namespace hx::paint
