/*
 * Runs the interactive move of the active layer, with m_move holding the one that is open.
 * BeginMove picks the kind of move, UpdateMovePixels drags it, and EndMovePixels turns it into an
 * undo step or CancelMovePixels takes it back. Rotating and scaling act on the open move;
 * TransformActiveLayer opens and closes one itself if there is none.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/editing/FloatingMove.h"
#include "framework/paint/editing/LayerOffsetMove.h"
#include "framework/paint/editing/PositionKeyMove.h"
#include "framework/paint/layers/TextLayer.h"

#include <QPainter>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace hx::paint {

namespace {

// Both limits are excluded. Zero, negative factors (which would mirror) and NaN fail the
// comparisons too.
bool IsUsableScale(double factor)
{
    return factor > 0.01 && factor < 100.0;
}

} // namespace

bool PaintCanvas::BeginMovePixels()
{
    return BeginMove(true);
}

bool PaintCanvas::BeginMove(bool allowPositionKey)
{
    if (!CanEditActiveLayer() || Size().isEmpty())
        return false;
    CancelStroke();
    // A move still open is finished and keeps its undo step, while an open stroke is discarded.
    EndMovePixels();

    PaintLayer& layer = *m_activeLayer;
    const int frame = EditFrame(m_currentFrame);
    const bool animated = HasAnimation() && (layer.IsAnimated() || layer.IsPositionAnimated());
    // An animated layer without a selection gets a position key, if the caller allows one. A
    // selection, or an animated layer other than text, lifts the pixels of this frame. What
    // remains, such as a layer that is not animated, is moved as a whole by its offset.
    if (animated && allowPositionKey && !IsSelectionActive())
        m_move = std::make_unique<PositionKeyMove>(*this, layer, frame);
    else if (IsSelectionActive() || (animated && !qobject_cast<TextLayer*>(&layer))) {
        auto floating = std::make_unique<FloatingMove>(*this, layer, frame);
        if (!floating->HasSource()) {
            // Puts back only the layer, which loses the key made for the move; the selection was never touched.
            floating->OpenMove::Cancel();
            return false;
        }
        m_move = std::move(floating);
    } else
        m_move = std::make_unique<LayerOffsetMove>(*this, layer);
    NotifyChanged(this, false);
    return true;
}

void PaintCanvas::UpdateMovePixels(const QPoint& delta)
{
    if (m_move && m_move->DragTo(delta))
        NotifyChanged(this, false);
}

void PaintCanvas::EndMovePixels()
{
    // Taken out of m_move first, so that whatever runs while the command is pushed finds no open
    // move and can't end this one twice.
    const std::unique_ptr<OpenMove> move = std::move(m_move);
    if (!move)
        return;
    // The stack takes ownership of the command. No command means nothing to record, but the view
    // must still be told that the move is over.
    if (std::unique_ptr<QUndoCommand> command = move->Finish())
        m_undoStack->push(command.release());
    else
        NotifyChanged(this, false);
}

void PaintCanvas::CancelMovePixels()
{
    if (const std::unique_ptr<OpenMove> move = std::move(m_move)) {
        move->Cancel();
        NotifyChanged(this, false);
    }
}

QRect PaintCanvas::MoveBounds() const
{
    return m_move ? m_move->Bounds() : QRect();
}

bool PaintCanvas::TransformFloatingSelection(const QTransform& transform)
{
    if (!m_move || !m_move->Transform(transform))
        return false;
    NotifyChanged(this, false);
    return true;
}

bool PaintCanvas::RotateFloatingSelection(double degrees)
{
    return TransformFloatingSelection(QTransform().rotate(degrees));
}

bool PaintCanvas::ScaleFloatingSelection(double sx, double sy)
{
    return IsUsableScale(sx) && IsUsableScale(sy) && TransformFloatingSelection(QTransform::fromScale(sx, sy));
}

bool PaintCanvas::RotateActiveLayer(double degrees)
{
    return TransformActiveLayer([&] { return RotateFloatingSelection(degrees); });
}

bool PaintCanvas::ScaleActiveLayer(double sx, double sy)
{
    return TransformActiveLayer([&] { return ScaleFloatingSelection(sx, sy); });
}

bool PaintCanvas::TransformActiveLayer(const std::function<bool()>& transform)
{
    // An open move is transformed and stays open for more. Otherwise the move made here is closed
    // again even if the transform fails; EndMovePixels does nothing if BeginMove opened none.
    if (m_move)
        return transform();
    const bool transformed = BeginMove(false) && transform();
    EndMovePixels();
    return transformed;
}

QImage PaintCanvas::TransformImageAroundCenter(const QImage& image, const QTransform& transform, QPoint* growth)
{
    const QPointF centre = QRectF(image.rect()).center();
    const QTransform centred = QTransform::fromTranslate(-centre.x(), -centre.y()) * transform *
                               QTransform::fromTranslate(centre.x(), centre.y());
    // Turning 100 x 50 by 90 degrees about its centre (50, 25) gives bounds of 50 x 100 starting
    // at (25, -25).
    const QRectF bounds = centred.mapRect(QRectF(image.rect()));
    const auto pixels = [](qreal side) { return std::max(1, int(std::ceil(side))); };
    QImage result(pixels(bounds.width()), pixels(bounds.height()), image.format());
    // How far the result reaches past the image on the left and top, negative where it is smaller:
    // (-25, 25) for that quarter turn. Moving the image back by this much keeps its centre in
    // place, to within the rounding.
    if (growth)
        *growth = {(result.width() - image.width()) / 2, (result.height() - image.height()) / 2};
    // Null if the memory could not be had, or if `image` is null and so has no valid format. A
    // painter can't be opened on it.
    if (result.isNull())
        return result;

    // A new QImage has undefined pixels, which would show in the corners that the turned image
    // leaves free.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shifts the top left of the bounds to (0, 0), as they may start at negative coordinates.
    painter.setTransform(centred * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
    painter.drawImage(0, 0, image);
    painter.end();
    return result;
}

} // namespace hx::paint
