#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QVarLengthArray>

class QPainter;
class QPen;
class QWidget;

namespace hx::ui {

class UIComponent;

/// Null when `widget` is null or not themed.
const UIComponent* ComponentOf(const QWidget* widget);

/// Restores a painter's state at the end of a scope.
class ScopedPainterState
{
public:
    explicit ScopedPainterState(QPainter* painter);
    ~ScopedPainterState();
    Q_DISABLE_COPY_MOVE(ScopedPainterState)

private:
    QPainter* m_painter;
};

/// The size of one device pixel in logical pixels, at most 1.
qreal DevicePixel(const QPainter* painter);

/// `rect` shrunk by `inset` on every side.
QRectF Inset(const QRectF& rect, qreal inset);

/// How a control of colour `fill` looks while it is disabled: greyed and a little darker, in either theme.
QColor DisabledFill(const QColor& fill);

/// Leaves the painter without a pen and with `fill` as its brush.
void FillRoundedRect(QPainter* painter, const QRectF& rect, qreal radius, const QBrush& fill);

/// Draws a rounded shape whose border lies inside `rect`, on whole device pixels. A border of width 1 is one device
/// pixel wide on any screen; one of width 0 is not drawn.
void DrawBorderedRect(QPainter* painter, const QRectF& rect, qreal radius, const QBrush& fill, const QColor& border,
                      int borderWidth);

/// Draws `rect` with the painter's pen and brush, to the same pixels as `QPainter::drawRect`. Meant for the thin
/// outlines that many items draw at every frame: with a cosmetic pen at most one pixel wide on a raster device, upright
/// and unclipped, it takes less than half the time.
void DrawOutlinedRect(QPainter* painter, const QRectF& rect);

/// Draws the outline that `pen` strokes around `rect` as fills of whole pixels, where the painter shows `rect` upright:
/// a line as wide as the pen, in pixels of the device, along each edge, on the whole pixels nearest to those that the
/// stroke covers, so that it is crisp at any place and scale, at a third of the time of an antialiased stroke. Applies
/// to a solid, cosmetic pen of a whole width and a colour, on a raster device; returns false, drawing nothing, where it
/// does not apply, as for a painter that turns or shears `rect`.
bool DrawCrispOutline(QPainter* painter, const QRectF& rect, const QPen& pen);

/// The width in pixels of the device of the outline that DrawCrispOutline() draws with `pen`, or 0 where it does not
/// apply to the pen. The painter is not looked at.
int CrispOutlineWidth(const QPen& pen);

/// The whole pixels that DrawCrispOutline() fills around `onDevice`, in the device's pixels: one rectangle, or four
/// that do not overlap.
QVarLengthArray<QRect, 4> CrispOutlineRects(const QRectF& onDevice, int lineWidth);

} // namespace hx::ui
