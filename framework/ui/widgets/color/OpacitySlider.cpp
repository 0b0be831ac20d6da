/*
 * Paints a colour ramp from transparent to opaque over a checkerboard and reads the slider's
 * position as an alpha. SetColor() changes only the ramp, not the position.
 */
#include "framework/ui/widgets/color/OpacitySlider.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionSlider>

namespace hx::ui::widgets {

OpacitySlider::OpacitySlider(QWidget* parent)
    : Slider(parent)
{
    SetLabelRenderingPolicy(LB_NO_LABEL);
}

void OpacitySlider::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

int OpacitySlider::GetOpacity() const
{
    // Divides in float, since integer division would give 0 below the maximum. The fraction is
    // cut, so 50 of 100 gives 127.
    return static_cast<int>(static_cast<float>(value()) / maximum() * 255);
}

void OpacitySlider::SetDrawBorder(bool draw)
{
    m_drawBorder = draw;
    update();
}

void OpacitySlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The clip, pen and brush of the track must not carry over to the handle.
    painter.save();
    PaintTrack(painter);
    painter.restore();

    QStyleOptionSlider option;
    initStyleOption(&option);
    DrawCustomHandleCircle(&painter, &option, this, rect(), false);
}

void OpacitySlider::PaintTrack(QPainter& painter) const
{
    constexpr int kBorderPx = 4;
    const int radius = ThemeMetric(SLIDER, CORNER_RADIUS) / 2;
    ClipToRoundedRect(painter, rect(), radius);
    painter.fillRect(rect(), TransparencyBrush());

    QLinearGradient ramp(rect().topLeft(), orientation() == Qt::Horizontal ? rect().topRight() : rect().bottomLeft());
    ramp.setColorAt(invertedAppearance() ? 1 : 0, WithAlphaF(m_color, 0));
    ramp.setColorAt(invertedAppearance() ? 0 : 1, WithAlphaF(m_color, 1));
    painter.setPen(m_drawBorder ? QPen(ramp, kBorderPx) : QPen(Qt::NoPen));
    painter.setBrush(ramp);
    // The path lies 1 px outside the widget, so of the 4 px pen only the innermost 1 px shows,
    // laid over the fill.
    painter.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), radius, radius);
}

} // namespace hx::ui::widgets
