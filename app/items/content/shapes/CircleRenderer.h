/*
 * Declares a renderer for ellipses that adds no state of its own: what it draws with comes in
 * through the arguments of each call.
 */
#pragma once

#include "app/shell/factories/ShapeRenderer.h"

#include <QString>

/// The ellipse inscribed in the item's rectangle.
class CircleRenderer : public ShapeRenderer
{
public:
    static QString ID() { return QStringLiteral("circle"); }

    void Render(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget, const QRectF& rect,
                const ShapeItem* item) const override;
    QPainterPath shape(const ShapeItem* item) const override;
};
