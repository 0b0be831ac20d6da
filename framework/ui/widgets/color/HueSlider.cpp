/*
 * Shows a hue spectrum as a slider track and combines the slider's position with a stored
 * saturation and value into a colour. UpdateGradient() rebuilds the track's colour stops, and
 * paintEvent() only turns the gradient to match orientation and inversion.
 */
#include "framework/ui/widgets/color/HueSlider.h"

#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include <algorithm>

namespace hx::ui::widgets {

HueSlider::HueSlider(QWidget* parent)
    : Slider(parent)
{
    SetLabelRenderingPolicy(LB_NO_LABEL);
    setTickPosition(NoTicks);
    m_track.setCoordinateMode(QGradient::StretchToDeviceMode);
    m_track.setSpread(QGradient::RepeatSpread);
    UpdateGradient();
}

void HueSlider::SetHue(float hue)
{
    const QSignalBlocker blocker(this);
    // The cast drops the fraction: with a maximum of 100, hue 0.559 becomes 55.
    setValue(static_cast<int>(std::clamp(hue, 0.0f, 1.0f) * maximum()));
}

void HueSlider::SetSaturation(float saturation)
{
    m_saturation = std::clamp(saturation, 0.0f, 1.0f);
}

void HueSlider::SetValue(float value)
{
    m_value = std::clamp(value, 0.0f, 1.0f);
}

QColor HueSlider::GetColor() const
{
    return QColor::fromHsvF(static_cast<float>(value()) / maximum(), m_saturation, m_value);
}

void HueSlider::SetColor(const QColor& color)
{
    SetSaturation(color.hsvSaturationF());
    SetValue(color.valueF());
    SetHue(color.hsvHueF());
}

void HueSlider::UpdateGradient()
{
    // Within a sextant only one RGB channel changes, and linearly, so seven stops give the exact
    // spectrum.
    constexpr int kSextants = 6;
    for (int i = 0; i <= kSextants; ++i) {
        const float hue = static_cast<float>(i) / kSextants;
        m_track.setColorAt(hue, QColor::fromHsvF(hue, m_saturation, m_value));
    }
    update();
}

void HueSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ClipToRoundedRect(painter, rect(), ThemeMetric(PANEL, CORNER_RADIUS) / 2.0);

    const int direction = invertedAppearance() ? -1 : 1;
    // The start stays at (0, 0). A negative stop points out of the widget, and RepeatSpread brings
    // the colours back in reverse order: at x = 0.25 the position -0.25 reads as 0.75.
    m_track.setFinalStop(orientation() == Qt::Horizontal ? QPointF(direction, 0) : QPointF(0, -direction));
    painter.fillRect(rect(), m_track);

    QStyleOptionSlider option;
    initStyleOption(&option);
    DrawCustomHandleCircle(&painter, &option, this, rect(), false);
}

} // namespace hx::ui::widgets
