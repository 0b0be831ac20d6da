#pragma once

class BaseRectItem;
class QColor;
class QPainter;
class QSize;
class QString;

/// Which item types show their label, where, and the badge it is shown in.
namespace labeldefs {

enum class ELabelPosition { None, Centered, OutsideTopLeft };

/// Between an outside label's badge and its item's top left corner, across and up, in screen pixels.
inline constexpr int kOutsideLabelGapPx = 6;

/// `type` is one of the `itemtype` ids.
ELabelPosition PositionForType(int type);
bool IsLabelCapableItem(const BaseRectItem* item);

/// In screen pixels.
QSize BadgeSize(const QString& text);
/// Draws the badge from the painter's origin; the painter must paint in screen pixels.
void DrawBadge(QPainter* painter, const QSize& size, const QString& text, const QColor& outline);

} // namespace labeldefs
