#pragma once

#include "app/shell/factories/ShapeRenderer.h"

#include <QString>

/// A rectangle whose rounded corners keep their radius however the item is scaled.
class RectangleRenderer : public ShapeRenderer
{
public:
    static QString ID() { return QStringLiteral("rectangle"); }

    void Render(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget, const QRectF& rect,
                const ShapeItem* item) const override;
    QPainterPath shape(const ShapeItem* item) const override;
};
