#pragma once

#include <QList>
#include <QRectF>

/// Lines rectangles up. They come back at their new places, in the order given.
namespace alignment {

QRectF CommonBounds(const QList<QRectF>& rects);

/// Moves them as one block.
QList<QRectF> CenterAt(QList<QRectF> rects, const QPointF& center);

/// Towards an edge of their common bounds, each slides until it is `spacing` away from one in its way. Onto a centre
/// line, they may overlap. A combination of flags moves nothing.
QList<QRectF> Align(QList<QRectF> rects, Qt::Alignment alignment, qreal spacing);

/// Equal gaps from the first to the last along the axis. With gaps below `minSpacing` the row grows past its end.
QList<QRectF> Distribute(QList<QRectF> rects, Qt::Orientation orientation, qreal minSpacing);

} // namespace alignment
