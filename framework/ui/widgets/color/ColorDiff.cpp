/*
 * Paints two colours side by side in the largest centred square that fits, over a pattern that
 * shows through where they are translucent. Each setter stores its colour and schedules a repaint.
 */
#include "framework/ui/widgets/color/ColorDiff.h"

#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"

#include <QPainter>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kDiffSidePx = 57;
constexpr int kDiffBorderPx = 2;

} // namespace

ColorDiff::ColorDiff(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void ColorDiff::SetInitialColor(const QColor& color)
{
    m_initialColor = color;
    update();
}

void ColorDiff::SetCurrentColor(const QColor& color)
{
    m_currentColor = color;
    update();
}

QSize ColorDiff::sizeHint() const
{
    return {kDiffSidePx, kDiffSidePx};
}

void ColorDiff::paintEvent(QPaintEvent*)
{
    const int radius = ThemeMetric(PANEL, CORNER_RADIUS) / 2;
    const int side = std::min(width(), height());
    // In a widget of 100 x 57 the side is 57 and the square starts at x 21.
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    const QRect inside = square.adjusted(kDiffBorderPx, kDiffBorderPx, -kDiffBorderPx, -kDiffBorderPx);
    const int middle = square.left() + side / 2;

    QPainter painter(this);
    ClipToRoundedRect(painter, square, radius);
    painter.fillRect(inside, TransparencyBrush());
    // QRect corners are inclusive, hence the -1: the halves meet without sharing a column.
    painter.fillRect(QRect(inside.topLeft(), QPoint(middle - 1, inside.bottom())), m_initialColor);
    painter.fillRect(QRect(QPoint(middle, inside.top()), inside.bottomRight()), m_currentColor);

    painter.setPen(QPen(ThemeColor(BACKGROUND_DARK), kDiffBorderPx));
    // Drawn last, and inset by half the pen width so that the border fills the 2 px left around
    // the colours.
    painter.drawRoundedRect(square.adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace hx::ui::widgets
