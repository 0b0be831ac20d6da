/*
 * Draws the ellipse that fills a given rectangle with the painter's current pen and brush, and
 * builds the item's shape from its own rectangle.
 */
#include "app/items/content/shapes/CircleRenderer.h"

#include "app/items/content/ShapeItem.h"

#include <QPainter>

void CircleRenderer::Render(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*, const QRectF& rect,
                            const ShapeItem*) const
{
    painter->drawEllipse(rect);
}

QPainterPath CircleRenderer::shape(const ShapeItem* item) const
{
    QPainterPath outline;
    outline.addEllipse(item->rect());
    return outline;
}
