#include "framework/paint/editing/FloatingMove.h"

#include "framework/paint/commands/pixels/PaintMoveCommitCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QPainter>

namespace hx::paint {

namespace {

// Growth to the left or top copies every drawing of the layer, so a drag takes it in large steps.
constexpr int kDragRoomPx = 256;

QImage TransformMaskAround(QImage mask, const QPointF& centre, const QTransform& transform)
{
    mask.reinterpretAsFormat(QImage::Format_Alpha8);
    QImage result(mask.size(), QImage::Format_Alpha8);
    result.fill(0);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    painter.setTransform(transform, true);
    painter.drawImage(-centre, mask);
    painter.end();
    return selectiontools::MaskFromAlpha(result);
}

} // namespace

FloatingMove::FloatingMove(PaintCanvas& document, PaintLayer& layer, int frame)
    : OpenMove(document, layer, frame)
{
    if (document.Config().IsEnabled(PaintFeature::Animation))
        layer.EnsureShownKeyRaw(frame, document.HoldMode());
    m_startContent = layer.EditableContentRaw(frame);
    if (document.IsSelectionActive())
        m_startMask = m_movedMask = document.SelectionState()->Mask();
    m_source = m_startMask.isNull() ? layer.ContentRectAtFrame(frame)
                                    : document.SelectionState()->Bounds() & QRect(QPoint(), document.Size());
    if (m_source.isEmpty())
        return;
    m_floating = layer.Sample(frame, document.HoldMode(), m_source);
    if (!m_startMask.isNull())
        selectiontools::MultiplyByMask(m_floating, m_startMask.copy(m_source));

    EraseSource();
    m_lifted = m_backdrop = layer.Snapshot();
    // Until the first drag, too, the pixels are seen where they float.
    DrawIntoLayer(m_floating, m_source.topLeft());
}

bool FloatingMove::Transform(const QTransform& transform)
{
    const QRect bounds = Bounds();
    const QImage transformed = PaintCanvas::TransformImageAroundCenter(m_floating, transform);
    if (transformed.isNull())
        return false;
    m_floating = transformed;
    m_delta = CenteredOn(bounds, m_floating.size()) - m_source.topLeft();
    if (!m_movedMask.isNull())
        m_movedMask = TransformMaskAround(m_movedMask, QRectF(bounds).center(), transform);
    m_transformed = true;
    Preview();
    return true;
}

QRect FloatingMove::Bounds() const
{
    return {m_source.topLeft() + m_delta, m_floating.size()};
}

void FloatingMove::Cancel()
{
    OpenMove::Cancel();
    m_document.ApplySelectionRaw(m_startMask);
}

void FloatingMove::OnDragged(const QPoint& step)
{
    if (!m_movedMask.isNull())
        m_movedMask = m_movedMask.copy(m_movedMask.rect().translated(-step));
    Preview();
}

std::unique_ptr<QUndoCommand> FloatingMove::MakeCommand()
{
    m_layer.RestoreSnapshotRaw(m_lifted);
    DrawIntoLayer(m_floating, Bounds().topLeft());
    if (m_movedMask == m_startMask && m_layer.Offset() == m_start.offset &&
        m_layer.ContentAtFrame(m_frame) == m_startContent)
        return nullptr;
    return std::make_unique<PaintMoveCommitCommand>(&m_document, &m_layer, m_start, m_layer.Snapshot(), m_startMask,
                                                    m_movedMask);
}

void FloatingMove::EraseSource()
{
    QImage& content = m_layer.EditableContentRaw(m_frame);
    if (m_startMask.isNull()) {
        content.fill(Qt::transparent);
        return;
    }
    QImage unselected = m_startMask.copy(m_layer.ContentRectAtFrame(m_frame));
    unselected.invertPixels();
    selectiontools::MultiplyByMask(content, unselected);
}

void FloatingMove::Preview()
{
    m_layer.RestoreSnapshotRaw(m_backdrop);
    const QPoint inLayer = Bounds().topLeft() - m_layer.PositionAtFrame(m_frame);
    if (inLayer.x() < 0 || inLayer.y() < 0) {
        const auto room = [](int coordinate) { return coordinate < 0 ? kDragRoomPx - coordinate : 0; };
        m_layer.GrowContentRaw(m_frame, {room(inLayer.x()), room(inLayer.y()), 0, 0});
        m_backdrop = m_layer.Snapshot();
    }
    DrawIntoLayer(m_floating, Bounds().topLeft());
    m_document.ApplySelectionRaw(m_movedMask);
}

} // namespace hx::paint
