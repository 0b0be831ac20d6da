#pragma once

#include <QBrush>
#include <QRectF>

class QPainter;

// Drawing steps that the colour widgets share.
namespace hx::ui::widgets {

/// The checkerboard that shows through translucent colours.
QBrush TransparencyBrush();

/// Turns antialiasing on and clips to the rounded `rect`.
void ClipToRoundedRect(QPainter& painter, const QRectF& rect, qreal radius);

/// Where a cosmetic 1 px outline lies just inside `rect`.
QRectF HairlineRect(const QPainter& painter, const QRectF& rect);

/// A white ring `width` pixels wide in a dark halo, so that it shows on any colour. Filled with the painter's brush.
void DrawSelectorRing(QPainter& painter, const QPointF& center, qreal radius, int width, int haloAlpha);

} // namespace hx::ui::widgets
