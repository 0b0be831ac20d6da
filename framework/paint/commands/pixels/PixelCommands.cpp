/*
 * Carries out undo and redo for pixel edits, finished moves and selection changes, with each
 * command holding the images of both sides. A pixel edit first makes the layer ready and then
 * writes its rectangle, and undo takes the same steps backwards. The other two put back a whole
 * layer snapshot or selection mask.
 */
#include "framework/paint/commands/pixels/PaintMoveCommitCommand.h"
#include "framework/paint/commands/pixels/PaintPixelCommand.h"
#include "framework/paint/commands/pixels/PaintSelectionCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/PaintLayer.h"

namespace hx::paint {

void PaintPixelCommand::Preparation::Redo(PaintLayer& layer, int frame) const
{
    if (keyCreated && blankKey)
        layer.EnsureBlankKeyRaw(frame);
    else if (keyCreated)
        layer.EnsureShownKeyRaw(frame, holdMode);
    layer.GrowContentRaw(frame, growth);
}

void PaintPixelCommand::Preparation::Undo(PaintLayer& layer, int frame) const
{
    layer.GrowContentRaw(frame, -growth);
    if (keyCreated)
        layer.RemoveKeyRaw(frame);
}

// `before` is dropped when the edit created the key: undo then removes the key itself, so no old
// pixels are written back.
PaintPixelCommand::PaintPixelCommand(PaintCanvas* document, PaintLayer* layer, int frame, const QRect& rect,
                                     const QImage& before, const QImage& after, const Preparation& preparation)
    : PaintCommand(document)
    , m_layer(layer)
    , m_frame(frame)
    , m_rect(rect)
    , m_before(preparation.keyCreated ? QImage() : before)
    , m_after(after)
    , m_preparation(preparation)
{
}

void PaintPixelCommand::Apply(Direction direction)
{
    if (!Document() || !m_layer)
        return;
    if (direction == Direction::Redo) {
        // Growth is relative, so preparing twice would apply it twice. Undo clears the flag, and
        // the next redo prepares again.
        if (!m_prepared)
            m_preparation.Redo(*m_layer, m_frame);
        Write(m_after);
    } else {
        // `m_rect` is in the coordinates of the grown content, so the old pixels must go back
        // before the growth is undone.
        if (!m_preparation.keyCreated)
            Write(m_before);
        m_preparation.Undo(*m_layer, m_frame);
    }
    m_prepared = direction == Direction::Redo;
    Notify();
}

void PaintPixelCommand::Write(const QImage& pixels)
{
    // Source mode replaces alpha as well, so transparent pixels in the stored image erase what is
    // there.
    DrawImageInto(m_layer->EditableContentRaw(m_frame), m_rect.topLeft(), pixels, QPainter::CompositionMode_Source);
    m_layer->BumpContentRevision();
}

void PaintMoveCommitCommand::Apply(Direction direction)
{
    if (!m_layer)
        return;
    const bool redo = direction == Direction::Redo;
    m_layer->RestoreSnapshotRaw(redo ? m_after : m_before);
    if (Document())
        Document()->ApplySelectionRaw(redo ? m_maskAfter : m_maskBefore);
    Notify();
}

void PaintSelectionCommand::Apply(Direction direction)
{
    if (Document())
        Document()->ApplySelectionRaw(direction == Direction::Redo ? m_after : m_before);
}

} // namespace hx::paint
