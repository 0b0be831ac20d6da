#include "framework/ui/components/containers/OverlayWidget.h"

#include <QPainter>

#include <algorithm>

namespace hx::ui::widgets {

OverlayWidget::OverlayWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent)
        resize(parent->size());
}

void OverlayWidget::setDarkness(double darkness)
{
    m_darkness = std::clamp(darkness, 0.0, 1.0);
    update();
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, static_cast<int>(m_darkness * 255)));
}

} // namespace hx::ui::widgets
