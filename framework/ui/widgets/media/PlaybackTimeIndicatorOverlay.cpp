/*
 * Stores a visibility flag and a position, and each setter schedules a repaint that draws the line
 * from them.
 */
#include "framework/ui/widgets/media/PlaybackTimeIndicatorOverlay.h"

#include <QPainter>

namespace hx::ui::widgets {

void PlaybackTimeIndicatorOverlay::SetIndicatorVisible(bool visible)
{
    m_indicatorVisible = visible;
    update();
}

void PlaybackTimeIndicatorOverlay::SetIndicatorPositionNormalized(double position)
{
    m_position = position;
    update();
}

void PlaybackTimeIndicatorOverlay::paintEvent(QPaintEvent*)
{
    if (!m_indicatorVisible)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The fraction is scaled at paint time, so the line follows a resize: 0.5 is x = 100 at width
    // 200.
    const int x = int(width() * m_position);
    painter.drawLine(x, 0, x, height());
}

} // namespace hx::ui::widgets
