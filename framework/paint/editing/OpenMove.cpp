#include "framework/paint/editing/OpenMove.h"

#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/PaintLayer.h"

#include <cmath>
#include <utility>

namespace hx::paint {

OpenMove::OpenMove(PaintCanvas& document, PaintLayer& layer, int frame)
    : m_document(document)
    , m_layer(layer)
    , m_frame(frame)
    , m_start(layer.Snapshot())
{
}

bool OpenMove::DragTo(const QPoint& delta)
{
    if (delta == m_delta)
        return false;
    OnDragged(delta - std::exchange(m_delta, delta));
    return true;
}

QRect OpenMove::Bounds() const
{
    return m_layer.ContentRectAtFrame(m_frame);
}

std::unique_ptr<QUndoCommand> OpenMove::Finish()
{
    std::unique_ptr<QUndoCommand> command = m_delta.isNull() && !m_transformed ? nullptr : MakeCommand();
    Cancel();
    return command;
}

void OpenMove::Cancel()
{
    m_layer.RestoreSnapshotRaw(m_start);
}

QPoint OpenMove::CenteredOn(const QRect& rect, const QSize& size)
{
    const QPointF centre = QRectF(rect).center();
    return {int(std::lround(centre.x() - size.width() / 2.0)), int(std::lround(centre.y() - size.height() / 2.0))};
}

void OpenMove::DrawIntoLayer(const QImage& image, const QPoint& canvasPosition)
{
    m_layer.ExpandContentToInclude(m_frame, {canvasPosition - m_layer.PositionDeltaAtFrame(m_frame), image.size()});
    DrawImageInto(m_layer.EditableContentRaw(m_frame), canvasPosition - m_layer.PositionAtFrame(m_frame), image);
    m_layer.BumpContentRevision();
}

} // namespace hx::paint
