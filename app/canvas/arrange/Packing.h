#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

/// Lays boxes out without overlaps, `spacing` apart, in a bin whose corner is (0, 0). Each function returns the top
/// left corner of every box, in the order of `sizes`.
namespace packing {

/// Centred shelves. The widest box goes first, each onto the fullest shelf that has room for it.
QList<QPointF> ShelvesWidestFirst(const QList<QSizeF>& sizes, qreal binWidth, qreal spacing);
/// The same with the tallest box first.
QList<QPointF> ShelvesTallestFirst(const QList<QSizeF>& sizes, qreal binWidth, qreal spacing);
/// The largest box goes first, each into the free rectangle it fits most tightly. What fits nowhere goes in rows below.
QList<QPointF> FreeRectangles(const QList<QSizeF>& sizes, const QSizeF& bin, qreal spacing);
/// Rows that start at the left, filled in the order given.
QList<QPointF> Rows(const QList<QSizeF>& sizes, qreal maxRowWidth, qreal spacing);

} // namespace packing
