#pragma once

#include <QWidget>

namespace hx::ui::widgets {

/// Draws a playback line over whatever lies below it. The line starts hidden.
class PlaybackTimeIndicatorOverlay : public QWidget
{
public:
    using QWidget::QWidget;

    void SetIndicatorVisible(bool visible);
    void SetIndicatorPositionNormalized(double position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_position = 0;
    bool m_indicatorVisible = false;
};

} // namespace hx::ui::widgets
