#include "framework/paint/editing/LayerOffsetMove.h"

#include "framework/paint/commands/layers/PaintLayerOffsetCommand.h"
#include "framework/paint/commands/pixels/PaintMoveCommitCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/PaintLayer.h"

namespace hx::paint {

LayerOffsetMove::LayerOffsetMove(PaintCanvas& document, PaintLayer& layer)
    : OpenMove(document, layer, 0)
{
}

bool LayerOffsetMove::Transform(const QTransform& transform)
{
    const QImage image = PaintCanvas::TransformImageAroundCenter(m_layer.ContentAtFrame(m_frame), transform);
    if (image.isNull())
        return false;
    const QPoint offset = CenteredOn({m_layer.Offset(), m_layer.ContentAtFrame(m_frame).size()}, image.size());
    if (m_layer.IsAnimated()) {
        // The other drawings share the offset and must stay where they are.
        m_layer.EditableContentRaw(m_frame) = TransparentImage({1, 1});
        DrawIntoLayer(image, offset + m_layer.PositionDeltaAtFrame(m_frame));
    } else {
        m_layer.RestoreContentAndOffsetRaw(m_frame, image, offset);
    }
    m_transformed = true;
    return true;
}

void LayerOffsetMove::OnDragged(const QPoint& step)
{
    m_layer.SetOffsetRaw(m_layer.Offset() + step);
    m_layer.BumpContentRevision();
}

std::unique_ptr<QUndoCommand> LayerOffsetMove::MakeCommand()
{
    if (!m_transformed)
        return std::make_unique<PaintLayerOffsetCommand>(&m_document, &m_layer, m_start.offset, m_layer.Offset());
    return std::make_unique<PaintMoveCommitCommand>(&m_document, &m_layer, m_start, m_layer.Snapshot(), QImage(),
                                                    QImage());
}

} // namespace hx::paint
