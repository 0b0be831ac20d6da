#pragma once

#include "app/items/structure/LineItem.h"

class QLineF;

namespace arrowheads {

/// Draws a line with a hand-drawn look and its two heads, all of a fixed size on the screen. `scale` is the number of
/// screen pixels to one of the painter's units. A number that is no head draws none.
void DrawLine(QPainter* painter, const QLineF& line, LineItem::ArrowHeadType leftHead,
              LineItem::ArrowHeadType rightHead, int widthPx, float scale, const QColor& color);

} // namespace arrowheads
