#pragma once

#include "framework/ui/components/inputs/Slider.h"

#include <QColor>
#include <QLinearGradient>

namespace hx::ui::widgets {

/// A slider over the spectrum. Its position is the hue; it carries a saturation and a value along.
/// All three run from 0 to 1, and no setter emits.
class HueSlider : public components::Slider
{
    Q_OBJECT

public:
    explicit HueSlider(QWidget* parent = nullptr);

    float GetHue() const { return GetValueNormalized(); }
    void SetHue(float hue);
    float GetSaturation() const { return m_saturation; }
    void SetSaturation(float saturation);
    float GetValue() const { return m_value; }
    void SetValue(float value);

    QColor GetColor() const;
    /// A grey has no hue and puts the slider at 0.
    void SetColor(const QColor& color);

    /// Refills the track at the present saturation and value. The setters leave it as it is.
    void UpdateGradient();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_saturation = 1;
    float m_value = 1;
    QLinearGradient m_track;
};

} // namespace hx::ui::widgets
