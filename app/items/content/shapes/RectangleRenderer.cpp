/*
 * Draws a rounded rectangle and builds the item's outline, both with radii from one helper, so
 * that the painted corners and the shape agree.
 */
#include "app/items/content/shapes/RectangleRenderer.h"

#include "app/items/content/ShapeItem.h"

#include <QPainter>

#include <cmath>

namespace {

/// In item coordinates.
QSizeF CornerRadii(const ShapeItem& item)
{
    const qreal radius = std::trunc(item.GetCornerRadius());
    // A scale of zero cannot be divided by, so that axis gets no rounding.
    const auto unscaled = [radius](qreal scale) { return scale > 0 ? radius / scale : 0; };
    const QTransform t = item.GetItemTransform();
    // The lengths of the matrix rows are the scales along x and y at any rotation: a radius of 12
    // at scales 2 and 3 gives 6 and 4.
    return {unscaled(std::hypot(t.m11(), t.m12())), unscaled(std::hypot(t.m21(), t.m22()))};
}

} // namespace

void RectangleRenderer::Render(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*, const QRectF& rect,
                               const ShapeItem* item) const
{
    const QSizeF radii = CornerRadii(*item);
    painter->drawRoundedRect(rect, radii.width(), radii.height());
}

QPainterPath RectangleRenderer::shape(const ShapeItem* item) const
{
    const QSizeF radii = CornerRadii(*item);
    QPainterPath outline;
    outline.addRoundedRect(item->rect(), radii.width(), radii.height());
    return outline;
}
