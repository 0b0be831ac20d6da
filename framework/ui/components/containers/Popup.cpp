/*
 * Opens a frameless pop-up window and paints its rounded body in theme colours; the translucent
 * window background leaves the corners outside the curve clear.
 */
#include "framework/ui/components/containers/Popup.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

namespace hx::ui::widgets {

// Qt::Popup makes the window close on a click outside it.
Popup::Popup(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Popup::paintEvent(QPaintEvent*)
{
    const int radius = ThemeMetric(PANEL, CORNER_RADIUS, 8);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ThemeColor(BORDER));
    painter.setBrush(ThemeColor(BACKGROUND_LIGHT));
    painter.drawRoundedRect(Inset(rect(), 0.5), radius, radius);
}

} // namespace hx::ui::widgets
