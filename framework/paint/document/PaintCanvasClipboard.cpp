/*
 * Moves pixels between the active layer and a clipboard that holds an image and the document
 * position it was taken from. A cut is a copy followed by an undoable delete, and each paste ends
 * in PasteAt, which draws through DrawIntoActiveLayer. Changes are made through a PixelEdit, whose
 * Commit gets the pixels of one rectangle before and after. Callers give document coordinates,
 * which are shifted by the edit's Position() to reach its content.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/editing/PixelEdit.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/selection/SelectionTools.h"

namespace hx::paint {

PaintCanvas::PixelClipboard& PaintCanvas::Clipboard()
{
    // One instance for the whole process, so a copy made in one canvas can be pasted in another.
    static PixelClipboard clipboard;
    return clipboard;
}

void PaintCanvas::CopySelectionToClipboard()
{
    if (!m_activeLayer || !IsSelectionActive())
        return;
    const QRect bounds = m_selection->Bounds();
    Clipboard().image = m_activeLayer->Sample(m_currentFrame, m_holdMode, bounds);
    // Soft selection edges carry over as partial coverage, where a plain copy of the bounds would
    // also take unselected pixels.
    selectiontools::MultiplyByMask(Clipboard().image, m_selection->Mask().copy(bounds));
    Clipboard().origin = bounds.topLeft();
}

void PaintCanvas::CutSelectionToClipboard()
{
    if (!CanEditActiveLayer())
        return;
    CancelOpenEdits();
    CopySelectionToClipboard();
    DeleteSelectedPixelsUndoable();
}

void PaintCanvas::DeleteSelectedPixelsUndoable()
{
    if (!CanEditActiveLayer() || !IsSelectionActive())
        return;
    CancelOpenEdits();
    PixelEdit edit(*this, *m_activeLayer, EditFrame(m_currentFrame), PixelEdit::NewKey::Copy);
    // From document to content coordinates: bounds starting at (100, 50) with the content at (90,
    // 40) give a rectangle starting at (10, 10). It is empty where the selection misses the
    // content.
    const QRect rect = m_selection->Bounds().translated(-edit.Position()) & edit.Content().rect();
    if (rect.isEmpty()) {
        edit.Discard();
    } else {
        const QImage before = edit.Content().copy(rect);
        QImage after = before;
        QImage unselected = m_selection->Mask().copy(rect.translated(edit.Position()));
        // The inverse is what stays: a pixel selected at 255 is multiplied by 0, one selected at
        // 64 by 191.
        unselected.invertPixels();
        selectiontools::MultiplyByMask(after, unselected);
        edit.Commit(rect, before, after);
    }
    emit changed();
}

void PaintCanvas::PasteFromClipboard(const QPointF& topLeft)
{
    if (topLeft.x() >= 0 && topLeft.y() >= 0)
        return void(PasteAt(topLeft.toPoint()));
    // Where it was copied, unless that lies outside this document (a copy from a larger one): then in its middle,
    // so that a paste is seen.
    const QSize size = Clipboard().image.size();
    const QPoint origin = Clipboard().origin;
    const bool seen = QRect(origin, size).intersects(QRect(QPoint(), Size()));
    // A 100 x 50 image in an 800 x 600 document goes to (399, 299) - (50, 25) = (349, 274).
    PasteAt(seen ? origin : QRect(QPoint(), Size()).center() - QPoint(size.width() / 2, size.height() / 2));
}

void PaintCanvas::PasteFromClipboard()
{
    // A negative coordinate stands for no given position, so the other overload chooses one.
    if (!IsSelectionActive() || Clipboard().image.isNull())
        return PasteFromClipboard(QPointF(-1, -1));
    const QPointF centre = QRectF(m_selection->Bounds()).center();
    const QPointF half = QPointF(Clipboard().image.width(), Clipboard().image.height()) / 2;
    PasteAt((centre - half).toPoint());
}

bool PaintCanvas::PasteImageIntoActiveLayer(const QImage& image, const QPoint& topLeft)
{
    if (image.isNull() || !CanEditActiveLayer())
        return false;
    // Replaces what was copied before, so a later paste repeats this image.
    Clipboard().image = ToLayerImage(image);
    Clipboard().origin = topLeft;
    return PasteAt(topLeft);
}

bool PaintCanvas::PasteAt(const QPoint& topLeft)
{
    if (Clipboard().image.isNull() || !CanEditActiveLayer())
        return false;
    CancelOpenEdits();
    return DrawIntoActiveLayer({*this, *m_activeLayer, EditFrame(m_currentFrame), PixelEdit::NewKey::Copy},
                               Clipboard().image, topLeft);
}

bool PaintCanvas::DrawIntoActiveLayer(PixelEdit edit, const QImage& image, const QPoint& topLeft)
{
    // Has to come before `rect` is worked out, since growing the content can change Position().
    edit.GrowToInclude({topLeft, image.size()});
    const QRect rect(topLeft - edit.Position(), image.size());
    const QImage before = edit.Content().copy(rect);
    QImage after = before;
    DrawImageInto(after, {}, image);
    const bool pushed = edit.Commit(rect, before, after);
    emit changed();
    return pushed;
}

} // namespace hx::paint
