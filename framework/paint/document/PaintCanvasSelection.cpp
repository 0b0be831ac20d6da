/*
 * Changes the document's selection and keeps the previews shown while one is being drawn. Undoable
 * changes meet in ChangeSelection, which compares the mask before and after and pushes a command
 * if they differ. Tools that pick by colour first build a mask of their own, which
 * CommitSelectionOperation then combines with the current one. A path preview is drawn by
 * PreviewSelectionPath and either dropped or made into a selection by ApplySelectionPreview.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/commands/pixels/PaintSelectionCommand.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QPainter>
#include <QUndoStack>

#include <utility>

namespace hx::paint {

bool PaintCanvas::IsSelectionActive() const
{
    return !m_selection->IsEmpty();
}

SelectionOp PaintCanvas::SelectionOpFromModifiers() const
{
    // With several keys down, Control wins over Alt and Alt over Shift.
    if (m_lastStrokeModifiers.testFlag(Qt::ControlModifier))
        return SelectionOp::Intersect;
    if (m_lastStrokeModifiers.testFlag(Qt::AltModifier))
        return SelectionOp::Subtract;
    return m_lastStrokeModifiers.testFlag(Qt::ShiftModifier) ? SelectionOp::Add : SelectionOp::Replace;
}

/// Works on a copy, so that the document's selection changes only through the command.
void PaintCanvas::ChangeSelection(const std::function<void(Selection&)>& change)
{
    if (!PrepareEdit())
        return;
    Selection result(Size());
    result.Replace(m_selection->Mask());
    change(result);
    // An operation that leaves the mask as it was, such as selecting all twice, makes no undo
    // step.
    if (result.Mask() != m_selection->Mask())
        m_undoStack->push(new PaintSelectionCommand(this, m_selection->Mask(), result.Mask()));
}

void PaintCanvas::CommitSelectionOperation(const QImage& mask, SelectionOp op)
{
    // The mask must cover the whole document; one of another size is ignored.
    if (mask.size() == Size())
        ChangeSelection([&](Selection& selection) { selection.ApplyMask(mask, op); });
}

void PaintCanvas::ClearSelectionUndoable()
{
    if (IsSelectionActive())
        ChangeSelection(&Selection::Clear);
}

void PaintCanvas::SelectAllUndoable()
{
    ChangeSelection(&Selection::SelectAll);
}

void PaintCanvas::InvertSelectionUndoable()
{
    ChangeSelection(&Selection::Invert);
}

void PaintCanvas::FeatherSelectionUndoable(int radius)
{
    ChangeSelection([radius](Selection& selection) { selection.Feather(radius); });
}

void PaintCanvas::GrowSelectionUndoable(int radius)
{
    ChangeSelection([radius](Selection& selection) { selection.Expand(radius); });
}

void PaintCanvas::ShrinkSelectionUndoable(int radius)
{
    ChangeSelection([radius](Selection& selection) { selection.Shrink(radius); });
}

void PaintCanvas::SelectFromActiveLayer(const std::function<bool(Selection*, const QImage&)>& select)
{
    if (!m_activeLayer || !PrepareEdit())
        return;
    Selection found(Size());
    // `select` fills an empty selection of its own from the visible frame. If it returns false,
    // the current selection stays, even where the modifiers ask for Replace.
    if (select(&found, m_activeLayer->Sample(m_currentFrame, m_holdMode, Rect())))
        CommitSelectionOperation(found.Mask(), SelectionOpFromModifiers());
}

void PaintCanvas::MagicWandSelect(const QPointF& point, int tolerance)
{
    SelectFromActiveLayer([&](Selection* found, const QImage& sample) {
        // The last argument is the one difference from ColorRangeSelectAt, which passes false.
        return selectiontools::MagicWand(found, sample, point.toPoint(), tolerance, true);
    });
}

void PaintCanvas::ColorRangeSelectAt(const QPointF& point, int tolerance)
{
    SelectFromActiveLayer([&](Selection* found, const QImage& sample) {
        return selectiontools::MagicWand(found, sample, point.toPoint(), tolerance, false);
    });
}

void PaintCanvas::ColorRangeSelect(const QColor& color, int tolerance)
{
    SelectFromActiveLayer([&](Selection* found, const QImage& sample) {
        return selectiontools::ColorRange(found, sample, color, tolerance);
    });
}

// Sets the mask directly, with no undo step and no check for open edits; a null mask is ignored.
void PaintCanvas::ApplySelectionRaw(const QImage& mask)
{
    if (mask.isNull())
        return;
    m_selection->Replace(mask);
    emit changed();
}

void PaintCanvas::PreviewSelectionPath(const QPainterPath& path, SelectionOp op)
{
    if (!m_editable)
        return;
    // One pixel is added on each side for the antialiased edge. The preview image is no larger
    // than the part of the path inside the document, and its origin is remembered to place it
    // later.
    const QRect rect = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & Rect();
    // A path drawn entirely outside the document must also remove the preview of its earlier
    // shape.
    if (rect.isEmpty()) {
        CancelSelectionPreview();
        return;
    }
    m_selectionPreview = TransparentImage(rect.size());
    m_selectionPreviewOrigin = rect.topLeft();
    m_selectionPreviewOp = op;
    QPainter painter(&m_selectionPreview);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(-rect.topLeft()), Qt::white);
    painter.end();
    emit changed();
}

void PaintCanvas::CancelSelectionPreview()
{
    if (m_selectionPreview.isNull())
        return;
    m_selectionPreview = {};
    emit changed();
}

void PaintCanvas::ApplySelectionPreview()
{
    if (!m_editable || m_selectionPreview.isNull())
        return;
    // The preview is taken out of its member before the commit, so it can't be applied a second
    // time.
    const QImage coverage = selectiontools::MaskFromAlpha(std::exchange(m_selectionPreview, {}));
    const QPoint origin = std::exchange(m_selectionPreviewOrigin, {});
    // Brings the coverage to document size, as CommitSelectionOperation demands. With the origin
    // at (30, 20) the copy starts at (-30, -20), and QImage::copy fills what lies outside the
    // preview with zero, that is, unselected.
    CommitSelectionOperation(coverage.copy(Rect().translated(-origin)), m_selectionPreviewOp);
    // Needed even if the selection stays the same, because the preview has gone.
    emit changed();
}

// Affects just what is displayed; the selection and the undo stack are not touched.
void PaintCanvas::SetSelectionOutlinePreview(const QPainterPath& path)
{
    m_selectionOutlinePreview = path;
    emit changed();
}

void PaintCanvas::SetAuxPreviewPath(const QPainterPath& path)
{
    m_auxPreviewPath = path;
    emit changed();
}

} // namespace hx::paint
