#pragma once

#include "framework/paint/layers/LayerSnapshot.h"

#include <QTransform>
#include <QUndoCommand>

#include <memory>

namespace hx::paint {

class PaintCanvas;
class PaintLayer;

/// A move between its beginning and its end. The layer shows it as it goes; the undo step is made from the difference
/// to the start.
class OpenMove
{
public:
    virtual ~OpenMove() = default;

    /// `delta` is the whole displacement since the start. False when it is the current one.
    bool DragTo(const QPoint& delta);
    /// Around the centre of what is moved. False for a move that cannot do that.
    virtual bool Transform(const QTransform& transform) = 0;
    virtual QRect Bounds() const;

    /// Goes back to the start and returns the command that makes the move, or null when nothing changed.
    std::unique_ptr<QUndoCommand> Finish();
    virtual void Cancel();

protected:
    OpenMove(PaintCanvas& document, PaintLayer& layer, int frame);

    /// m_delta has just changed by `step`.
    virtual void OnDragged(const QPoint& step) = 0;
    virtual std::unique_ptr<QUndoCommand> MakeCommand() = 0;

    /// The top-left corner that gives an image of `size` the centre of `rect`.
    static QPoint CenteredOn(const QRect& rect, const QSize& size);
    /// Draws into the layer at the move's frame, growing it as far as needed.
    void DrawIntoLayer(const QImage& image, const QPoint& canvasPosition);

    PaintCanvas& m_document;
    PaintLayer& m_layer;
    const int m_frame;
    const LayerSnapshot m_start;
    QPoint m_delta;
    bool m_transformed = false;
};

} // namespace hx::paint
