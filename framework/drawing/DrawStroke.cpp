/*
 * Measures, outlines and transforms lists of strokes without keeping any state; the caller's list
 * is left unchanged.
 */
#include "framework/drawing/DrawStroke.h"

#include <QTransform>

namespace hx::drawing {

QRectF StrokesBoundingRect(const QList<DrawStroke>& strokes)
{
    QRectF bounds;
    for (const DrawStroke& stroke : strokes) {
        if (stroke.path.isEmpty())
            continue;
        // The pen paints half its width on either side of the path, so a width of 6 adds 3 all
        // round.
        const qreal margin = stroke.pen.style() == Qt::NoPen ? 0 : stroke.pen.widthF() / 2;
        bounds |= stroke.path.boundingRect().adjusted(-margin, -margin, margin, margin);
    }
    return bounds;
}

QPainterPath StrokedOutline(const QList<DrawStroke>& strokes)
{
    QPainterPath outline;
    // Winding fill keeps the place where two strokes cross inside the area; odd-even filling could
    // leave a hole there.
    outline.setFillRule(Qt::WindingFill);
    for (const DrawStroke& stroke : strokes) {
        if (stroke.path.isEmpty() || stroke.pen.style() == Qt::NoPen)
            continue;
        QPainterPathStroker stroker(stroke.pen);
        stroker.setWidth(stroke.pen.widthF() * 2);
        QPainterPath area = stroker.createStroke(stroke.path);
        area.closeSubpath();
        outline.addPath(area);
    }
    return outline;
}

QList<DrawStroke> MappedStrokes(QList<DrawStroke> strokes, const QTransform& transform, qreal widthFactor)
{
    for (DrawStroke& stroke : strokes) {
        stroke.path = transform.map(stroke.path);
        if (widthFactor > 0)
            stroke.pen.setWidthF(stroke.pen.widthF() * widthFactor);
    }
    return strokes;
}

} // namespace hx::drawing
