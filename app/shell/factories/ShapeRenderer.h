#pragma once

#include <QPainterPath>

class QPainter;
class QRectF;
class QStyleOptionGraphicsItem;
class QWidget;
class ShapeItem;

/// Draws one kind of shape. One renderer serves all items of its kind, so it keeps no state.
class ShapeRenderer
{
public:
    virtual ~ShapeRenderer() = default;

    /// Draws the shape into the rectangle with the painter's pen and brush.
    virtual void Render(QPainter*, const QStyleOptionGraphicsItem*, QWidget*, const QRectF&, const ShapeItem*) const {}

    /// The outline for hit testing and selection, in the item's coordinates.
    virtual QPainterPath shape(const ShapeItem* item) const = 0;
};
