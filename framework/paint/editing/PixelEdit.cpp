#include "framework/paint/editing/PixelEdit.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"

#include <QUndoStack>

namespace hx::paint {

PixelEdit::PixelEdit(PaintCanvas& document, PaintLayer& layer, int frame, NewKey newKey)
    : m_document(document)
    , m_layer(layer)
    , m_frame(frame)
{
    m_preparation.keyCreated = document.Config().IsEnabled(PaintFeature::Animation) && !layer.HasKeyAt(frame);
    m_preparation.blankKey = newKey == NewKey::Blank && layer.Role() != LayerRole::Mask;
    m_preparation.holdMode = document.HoldMode();
    m_preparation.Redo(layer, frame);
}

QImage& PixelEdit::Content() const
{
    return m_layer.EditableContentRaw(m_frame);
}

QPoint PixelEdit::Position() const
{
    return m_layer.PositionAtFrame(m_frame);
}

void PixelEdit::GrowToInclude(const QRect& canvasRect)
{
    m_preparation.growth +=
        m_layer.ExpandContentToInclude(m_frame, canvasRect.translated(-m_layer.PositionDeltaAtFrame(m_frame)));
}

void PixelEdit::MarkPainted()
{
    // The content revision grows only with the undo step, so an effect rendered before the paint would hide it.
    m_layer.InvalidateEffectCache();
}

bool PixelEdit::Commit(const QRect& rect, const QImage& before, const QImage& after)
{
    if (before == after) {
        Discard();
        return false;
    }
    m_document.GetUndoStack()->push(
        new PaintPixelCommand(&m_document, &m_layer, m_frame, rect, before, after, m_preparation));
    return true;
}

void PixelEdit::Discard()
{
    m_preparation.Undo(m_layer, m_frame);
    // An effect may have been rendered from pixels that the edit has since taken back.
    m_layer.InvalidateEffectCache();
}

} // namespace hx::paint
