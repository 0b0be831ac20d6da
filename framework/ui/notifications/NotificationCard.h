#pragma once

#include <QColor>
#include <QPen>

class QFont;
class QIcon;
class QLabel;
class QScrollArea;
class QString;
class QWidget;

// What toasts and the history popup have in common.
namespace hx::ui::widgets::notificationcard {

inline constexpr int kIconSizePx = 24;

/// Paints a rounded card with a soft shadow, which takes the outer 6 px of `widget`.
void Paint(QWidget* widget, qreal radius, const QColor& fill, const QPen& outline = Qt::NoPen);

QLabel* CreateIconLabel(const QIcon& icon, QWidget* parent);
QLabel* CreateWrappingLabel(const QString& text, const QFont& font, QWidget* parent);

/// A see-through, vertical scroll area around `content` that asks its layout for the height that `content` needs.
QScrollArea* CreateScrollArea(QWidget* content, QWidget* parent);

} // namespace hx::ui::widgets::notificationcard
