#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QStringView>

/// Readers of SVG attribute values.
namespace hx::drawing {

/// Whether a coordinate or size lies near enough to the origin for a drawing file: one that reaches further is none
/// that this program writes, and not one it can handle, since its sizes in whole pixels would overflow. False for NaN.
bool IsWithinReach(double value);
bool IsWithinReach(const QRectF& rect);

/// Reads the number at `position`, after any spaces and commas, and moves past it. 0 when there is none.
double ParseNumber(QStringView text, qsizetype& position);

/// "#rgb", "#rrggbb", "#aarrggbb", "rgb(...)", "rgba(...)" or a name. Invalid for anything else, such as "none".
QColor ParseColor(QStringView text);

/// The path that a "d" attribute describes, up to the first malformed place.
QPainterPath PathFromD(QStringView data);

} // namespace hx::drawing
