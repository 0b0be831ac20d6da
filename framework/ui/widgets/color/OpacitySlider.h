#pragma once

#include "framework/ui/components/inputs/Slider.h"

#include <QColor>

namespace hx::ui::widgets {

/// A slider over a colour that fades in above a checkerboard. Set the opacity with SetValueNormalized().
class OpacitySlider : public components::Slider
{
    Q_OBJECT

public:
    explicit OpacitySlider(QWidget* parent = nullptr);

    /// The colour of the ramp; its alpha plays no part.
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);

    /// From 0 to 255.
    int GetOpacity() const;

    void SetDrawBorder(bool draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTrack(QPainter& painter) const;

    QColor m_color = Qt::black;
    bool m_drawBorder = true;
};

} // namespace hx::ui::widgets
