#pragma once

#include <QBrush>
#include <QList>
#include <QPainterPath>
#include <QPen>

class QTransform;

namespace hx::drawing {

/// One pen stroke of a freehand drawing. Lists of strokes are painted in order, and empty paths are skipped.
struct DrawStroke {
    QPainterPath path{};
    QPen pen{QBrush(Qt::white), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    QBrush brush{};
};

/// Includes the width of the pens. Null when there is nothing to paint.
QRectF StrokesBoundingRect(const QList<DrawStroke>& strokes);

/// The area in which a click counts as a hit: every stroke at twice its width.
QPainterPath StrokedOutline(const QList<DrawStroke>& strokes);

/// The strokes with their paths mapped and, if `widthFactor` is positive, their pens widened by it.
QList<DrawStroke> MappedStrokes(QList<DrawStroke> strokes, const QTransform& transform, qreal widthFactor = 1);

} // namespace hx::drawing
