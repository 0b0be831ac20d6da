/*
 * Paints a lighter halo, if the state asks for one, and then the dot over it; in the other order
 * the halo would cover the dot.
 */
#include "app/items/structure/ControlPointMarker.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

void DrawControlPointMarker(QPainter* painter, const QStyleOptionGraphicsItem& option, const QPointF& center,
                            const QColor& color, double size)
{
    constexpr int kHaloLighterPercent = 150;

    painter->save();
    painter->setPen(Qt::NoPen);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Active | QStyle::State_Selected)) {
        painter->setBrush(color.lighter(kHaloLighterPercent));
        painter->drawEllipse(center, size / 2, size / 2);
    }
    painter->setBrush(color);
    // drawEllipse() takes radii, so a size of 16 gives a dot 8 across.
    painter->drawEllipse(center, size / 4, size / 4);
    painter->restore();
}
