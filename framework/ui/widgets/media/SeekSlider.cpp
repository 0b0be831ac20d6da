/*
 * Adds scrubbing, a buffered band and stepwise wheel reports to the base slider. A left press sets
 * m_scrubbing, and EndScrubbing() clears it on release or on hiding; in between,
 * SetValueNormalized() is ignored so that playback progress doesn't pull the bar away from the
 * pointer.
 */
#include "framework/ui/widgets/media/SeekSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr int kSeekTrackThicknessPx = 8;
constexpr int kTrackpadStepPx = 40;

} // namespace

SeekSlider::SeekSlider(QWidget* parent)
    : Slider(parent)
{
    SetLabelRenderingPolicy(LB_NO_LABEL);
}

void SeekSlider::SetValueNormalized(float normalized)
{
    if (!m_scrubbing)
        Slider::SetValueNormalized(normalized);
}

void SeekSlider::SetDrawHandle(bool draw)
{
    m_drawHandle = draw;
    update();
}

void SeekSlider::SetBufferedRangeNormalized(float start, float end)
{
    // Takes the ends in either order and cuts them to the track: (1.4, 0.3) becomes 0.3 to 1.
    const Range range{std::clamp(std::min(start, end), 0.0f, 1.0f), std::clamp(std::max(start, end), 0.0f, 1.0f)};
    // Adding 1 keeps the comparison away from zero, where a relative tolerance fails.
    if (m_buffered && qFuzzyCompare(1 + m_buffered->start, 1 + range.start) &&
        qFuzzyCompare(1 + m_buffered->end, 1 + range.end))
        return;
    m_buffered = range;
    update();
}

void SeekSlider::ClearBufferedRange()
{
    if (std::exchange(m_buffered, std::nullopt))
        update();
}

void SeekSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_scrubbing = true;
        emit scrubbingStarted();
        grabMouse();
    }
    Slider::mousePressEvent(event);
}

void SeekSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes first, so the value is settled when scrubbingEnded() goes out.
    Slider::mouseReleaseEvent(event);
    EndScrubbing();
}

void SeekSlider::wheelEvent(QWheelEvent* event)
{
    if (m_wheelStepMode == ChangeValue) {
        Slider::wheelEvent(event);
        return;
    }
    event->accept();

    const bool inPixels = !event->pixelDelta().isNull();
    const int delta = (inPixels ? event->pixelDelta() : event->angleDelta()).y() * (IsWheelScrollInverted() ? -1 : 1);
    if (delta == 0)
        return;
    // A change of direction drops the unfinished remainder, so turning back responds at once.
    if ((delta > 0) != (m_wheelAccumulator > 0))
        m_wheelAccumulator = 0;
    m_wheelAccumulator += delta;

    const int threshold = inPixels ? kTrackpadStepPx : int(QWheelEvent::DefaultDeltasPerStep);
    const int direction = delta > 0 ? 1 : -1;
    // With a threshold of 120, a delta of 300 emits two steps and keeps 60 for the next event.
    while (std::abs(m_wheelAccumulator) >= threshold) {
        m_wheelAccumulator -= direction * threshold;
        emit wheelStepRequested(direction);
    }
}

void SeekSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const Range band = m_buffered.value_or(Range{-1, -1});
    DrawFilledTrack(&painter, &option, this, kSeekTrackThicknessPx, m_drawHandle, band.start, band.end);
}

void SeekSlider::hideEvent(QHideEvent* event)
{
    // A slider hidden in mid-drag may get no release, and would keep the mouse and refuse new
    // positions.
    EndScrubbing();
    Slider::hideEvent(event);
}

void SeekSlider::EndScrubbing()
{
    if (!std::exchange(m_scrubbing, false))
        return;
    releaseMouse();
    setSliderDown(false);
    emit scrubbingEnded();
}

} // namespace hx::ui::widgets
