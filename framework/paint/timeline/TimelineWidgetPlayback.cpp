/*
 * Moves the document's current frame, from playback as well as from seeking, stepping and jumps
 * between keys. The playback bar carries the play, pause and stop state, and
 * OnPlaybackStateChanged turns it into starting or stopping m_playTimer. AdvancePlayback takes one
 * step, with NextPlaybackFrame choosing the frame from the effective range and direction. Whatever
 * moves the frame then refreshes the frame spin box and the seek slider.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"

namespace hx::paint {

namespace {

constexpr double kMinPlaybackRate = 0.1; ///< Frames per second.

// The result is ascending, which both key searches below depend on. A frame keyed on several
// layers appears several times, which does not matter to them.
QList<int> KeyFramesOf(const QList<PaintLayer*>& layers)
{
    QList<int> frames;
    for (const PaintLayer* layer : layers) {
        if (layer)
            frames += layer->KeyFrames();
    }
    std::sort(frames.begin(), frames.end());
    return frames;
}

} // namespace

void TimelineWidget::TogglePlayback()
{
    if (!m_document)
        return;
    if (IsPlaying())
        m_controls->playbackControls->Pause();
    else
        m_controls->playbackControls->Play();
}

void TimelineWidget::StopPlayback()
{
    m_controls->playbackControls->Stop();
}

void TimelineWidget::OnPlaybackStateChanged(ui::widgets::PlaybackControls::PlaybackState state)
{
    using ui::widgets::PlaybackControls;
    if (!m_document) {
        m_playTimer.stop();
        UpdatePlaybackActive();
        return;
    }
    switch (state) {
    case PlaybackControls::Playing:
        StartPlayback();
        break;
    case PlaybackControls::Paused:
        m_playTimer.stop();
        break;
    // Any other state counts as stopped and rewinds to the range's first frame, whatever the
    // direction; pausing keeps the frame.
    default:
        m_playTimer.stop();
        GoToFrame(EffectiveStart());
        break;
    }
    UpdatePlaybackActive();
}

// Needs a document; OnPlaybackStateChanged checks for one first.
void TimelineWidget::StartPlayback()
{
    const int start = EffectiveStart();
    const int end = EffectiveEnd();
    const int current = m_document->CurrentFrame();
    m_pingPongForward = true;
    // Pressing play on the last frame starts again from the first (from the last in reverse).
    int frame = current;
    if (PlaybackDirection() == AnimationDirection::Reverse) {
        // With a range of 5 to 10, reverse play from 5 or 12 starts at 10, while from 7 it goes on
        // from 7.
        if (current <= start || current > end)
            frame = end;
    } else if (current < start || current >= end) {
        frame = start;
    }
    if (frame != current) {
        m_document->SetCurrentFrame(frame);
        SyncFrameSpin();
        UpdateSeekSlider();
    }
    RestartPlayTimer();
}

void TimelineWidget::StopIfPlaying()
{
    if (IsPlaying())
        StopPlayback();
}

void TimelineWidget::OnPlaybackSpeedChanged(float speed)
{
    if (speed <= 0)
        return;
    m_playbackSpeed = speed;
    if (IsPlaying())
        RestartPlayTimer();
}

void TimelineWidget::RestartPlayTimer()
{
    const int fps = m_controls->fpsSpin ? m_controls->fpsSpin->value() : 24;
    const double rate = std::max(kMinPlaybackRate, double(fps) * m_playbackSpeed);
    // At 24 fps and speed 2 the rate is 48, so 20.83 ms rounds to 21. The lower bound of 1 matters
    // because a QTimer with interval 0 fires on every pass of the event loop.
    m_playTimer.start(std::max(1, qRound(1000.0 / rate)));
    UpdatePlaybackActive();
}

// Works out the next frame without setting it; only m_pingPongForward changes here.
int TimelineWidget::NextPlaybackFrame()
{
    const int start = EffectiveStart();
    const int end = EffectiveEnd();
    const int current = m_document->CurrentFrame();
    const AnimationDirection direction = PlaybackDirection();
    if (end <= start)
        return start;
    if (current < start || current > end) {
        m_pingPongForward = true;
        return direction == AnimationDirection::Reverse ? end : start;
    }
    switch (direction) {
    case AnimationDirection::Forward:
        return current < end ? current + 1 : start;
    case AnimationDirection::Reverse:
        return current > start ? current - 1 : end;
    case AnimationDirection::PingPong:
        // A range of 0 to 3 plays 0, 1, 2, 3, 2, 1, 0, 1: each turn moves off the end frame at
        // once, so it is not shown twice in a row.
        if (m_pingPongForward) {
            if (current < end)
                return current + 1;
            m_pingPongForward = false;
            return std::clamp(end - 1, start, end);
        }
        if (current > start)
            return current - 1;
        m_pingPongForward = true;
        return std::clamp(start + 1, start, end);
    }
    return current;
}

void TimelineWidget::AdvancePlayback()
{
    if (!m_document)
        return;
    // Bypasses GoToFrame, so a tick does not call EnsureFrameVisible.
    m_document->SetCurrentFrame(NextPlaybackFrame());
    SyncFrameSpin();
    UpdateSeekSlider();
}

void TimelineWidget::OnSeekPositionChangedNormalized(float position)
{
    if (!m_document)
        return;
    const int start = EffectiveStart();
    // In a range of 10 to 20, position 0.26 gives 2.6, rounded to 3, hence frame 13.
    GoToFrame(start + qRound(std::clamp(double(position), 0.0, 1.0) * (EffectiveEnd() - start)));
}

void TimelineWidget::UpdateSeekSlider()
{
    const int start = EffectiveStart();
    const int end = EffectiveEnd();
    const int current = m_document ? m_document->CurrentFrame() : start;
    const double position = start >= end ? 0.0 : std::clamp(double(current - start) / (end - start), 0.0, 1.0);
    m_controls->playbackControls->SetSeekPositionNormalized(float(position));
}

// The timer decides: the bar is made to follow it, and a stopped bar with an idle timer is left
// stopped.
void TimelineWidget::SyncPlaybackState()
{
    using ui::widgets::PlaybackControls;
    PlaybackControls* bar = m_controls->playbackControls;
    if (m_playTimer.isActive() && bar->GetPlaybackState() != PlaybackControls::Playing)
        bar->SetPlaybackState(PlaybackControls::Playing);
    else if (!m_playTimer.isActive() && bar->GetPlaybackState() == PlaybackControls::Playing)
        bar->SetPlaybackState(PlaybackControls::Paused);
}

// m_playbackActive holds the last state announced, so restarting a running timer sends no second
// signal.
void TimelineWidget::UpdatePlaybackActive()
{
    const bool running = m_playTimer.isActive();
    if (running == m_playbackActive)
        return;
    m_playbackActive = running;
    emit playbackActiveChanged(running);
}

void TimelineWidget::GoToFrame(int frame)
{
    if (!m_document)
        return;
    // Limits to the whole timeline, not to the playback range; the inner max keeps the bounds
    // valid if LastFrame() is negative.
    m_document->SetCurrentFrame(std::clamp(frame, 0, std::max(0, LastFrame())));
    SyncFrameSpin();
    EnsureFrameVisible(m_document->CurrentFrame());
    UpdateSeekSlider();
}

void TimelineWidget::StepFrame(int delta)
{
    if (m_document)
        GoToFrame(m_document->CurrentFrame() + delta);
}

void TimelineWidget::GoToStart()
{
    GoToFrame(EffectiveStart());
}

void TimelineWidget::GoToEnd()
{
    GoToFrame(EffectiveEnd());
}

void TimelineWidget::GoToPreviousKey()
{
    GoToPreviousKeyOf(ActiveTrackLayers());
}

void TimelineWidget::GoToNextKey()
{
    GoToNextKeyOf(ActiveTrackLayers());
}

void TimelineWidget::GoToPreviousKeyOf(const QList<PaintLayer*>& layers)
{
    if (!m_document)
        return;
    const int current = m_document->CurrentFrame();
    int target = EffectiveStart();
    // The keys ascend, so the last match is the nearest: with keys 0, 4 and 9, frame 7 goes to 4.
    for (int key : KeyFramesOf(layers)) {
        if (key >= target && key < current)
            target = key;
    }
    // Already on the range's first frame, so step back one, which may leave the range.
    if (target == current)
        StepFrame(-1);
    else
        GoToFrame(target);
}

void TimelineWidget::GoToNextKeyOf(const QList<PaintLayer*>& layers)
{
    if (!m_document)
        return;
    const int current = m_document->CurrentFrame();
    const int end = EffectiveEnd();
    for (int key : KeyFramesOf(layers)) {
        if (key > current && key <= end) {
            GoToFrame(key);
            return;
        }
    }
    StepFrame(+1);
}

void TimelineWidget::EnsureFrameVisible(int frame)
{
    if (!m_surface)
        return;
    ClampScroll();
    if (m_surface->width() <= kHeaderWidthPx)
        return;
    const int left = XFromFrame(frame);
    const int right = left + std::max(1, m_frameWidth);
    if (left < kHeaderWidthPx) {
        // The value of left includes the scroll, so a frame hidden 30 px behind the header lowers
        // m_scrollX by 30, stopping at 0.
        m_scrollX = std::max(0, m_scrollX + left - kHeaderWidthPx);
        m_surface->update();
    } else if (right > m_surface->width()) {
        m_scrollX += right - m_surface->width();
        ClampScroll();
        m_surface->update();
    }
}

} // namespace hx::paint
