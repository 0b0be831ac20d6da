/*
 * Fills its rectangle with a theme colour and can draw a border over it. The setters store a value
 * and ask for a repaint, and paintEvent looks the colours up afresh, so a theme change needs just
 * a repaint and a new cursor.
 */
#include "framework/ui/components/containers/SimpleWidget.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

namespace hx::ui::components {

SimpleWidget::SimpleWidget(QWidget* parent)
    : QWidget(parent)
{
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &SimpleWidget::OnThemeModified);
}

void SimpleWidget::SetBackgroundRole(ERole role)
{
    m_backgroundRole = role;
    update();
}

void SimpleWidget::SetBorderRole(ERole role)
{
    m_borderRole = role;
    update();
}

void SimpleWidget::SetDrawBorder(bool draw)
{
    m_drawBorder = draw;
    update();
}

void SimpleWidget::SetBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void SimpleWidget::SetCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

void SimpleWidget::UpdateCursors()
{
    setCursor(GetAppCursors()->arrow);
}

void SimpleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeColor(m_backgroundRole));
    if (!m_drawBorder)
        return;

    // A pen of odd width puts its extra pixel to the right and below, which would fall outside the widget.
    const int nearInset = m_borderWidth / 2;
    // The two insets add up to the border width. With a width of 3 they are 1 and 2: in a widget
    // 100 wide the rectangle spans 1 to 97, its right line is drawn at 98, and the pen covers 97
    // to 99.
    const int farInset = m_borderWidth - nearInset;
    const QRect border = rect().adjusted(nearInset, nearInset, -farInset, -farInset);
    painter.setPen(QPen(ThemeColor(m_borderRole), m_borderWidth));
    if (m_cornerRadius > 0)
        painter.drawRoundedRect(border, m_cornerRadius, m_cornerRadius);
    else
        painter.drawRect(border);
}

void SimpleWidget::OnThemeModified()
{
    UpdateCursors();
    update();
}

} // namespace hx::ui::components
