/*
 * Works out which frames playback covers: the range spin boxes while the range button is checked,
 * the whole timeline otherwise. m_activeTagId can tie that range to a tag, which then also sets
 * the direction. SetActiveTag and SyncActiveTag copy the tag into the controls with
 * syncingRangeFromTag raised, whereas an edit by the user goes through OnRangeEdited and cuts the
 * tie.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/ui/components/buttons/Button.h"

namespace hx::paint {

bool TimelineWidget::IsRangeEnabled() const
{
    return m_controls->rangeButton && m_controls->rangeButton->isChecked();
}

int TimelineWidget::PlaybackStart() const
{
    return m_controls->rangeStartSpin ? m_controls->rangeStartSpin->value() : 0;
}

int TimelineWidget::PlaybackEnd() const
{
    return m_controls->rangeEndSpin ? m_controls->rangeEndSpin->value() : TimelineExtent();
}

int TimelineWidget::EffectiveStart() const
{
    // The two boxes may be crossed; 12 and 5 still give the range 5 to 12.
    return IsRangeEnabled() ? std::min(PlaybackStart(), PlaybackEnd()) : 0;
}

int TimelineWidget::EffectiveEnd() const
{
    return IsRangeEnabled() ? std::max(PlaybackStart(), PlaybackEnd()) : LastFrame();
}

void TimelineWidget::SetRangeControls(int start, int end)
{
    SetQuietly(m_controls->rangeStartSpin, start);
    SetQuietly(m_controls->rangeEndSpin, end);
}

void TimelineWidget::SyncRangeControls(const QSpinBox* edited)
{
    QSpinBox* startSpin = m_controls->rangeStartSpin;
    QSpinBox* endSpin = m_controls->rangeEndSpin;
    if (!startSpin || !endSpin)
        return;
    const int extent = TimelineExtent();
    int start = std::min(startSpin->value(), extent);
    int end = std::min(endSpin->value(), extent);
    // With an end of 10, editing the start to 15 gives 15 to 15; with a start of 10, editing the
    // end to 5 gives 5 to 5.
    if (end < start) {
        // The value just edited wins. An edit that Tab or a click ends, ends once the focus has gone on: only the
        // field that changed tells which one it was.
        if (edited ? edited == startSpin : focusWidget() == startSpin)
            end = start;
        else
            start = end;
    }
    SetRangeControls(start, end);
}

void TimelineWidget::ClampCurrentToRange()
{
    if (m_document && IsRangeEnabled()) {
        const int frame = m_document->CurrentFrame();
        const int clamped = std::clamp(frame, EffectiveStart(), EffectiveEnd());
        if (clamped != frame)
            GoToFrame(clamped);
    }
    m_surface->update();
}

void TimelineWidget::OnRangeEdited()
{
    DetachActiveTagFromRange();
    // sender() is null when no signal led here, and SyncRangeControls then goes by the focus.
    SyncRangeControls(qobject_cast<const QSpinBox*>(sender()));
    ClampCurrentToRange();
    UpdateSeekSlider();
}

void TimelineWidget::DetachActiveTagFromRange()
{
    if (m_controls->syncingRangeFromTag || m_activeTagId.isNull())
        return;
    m_activeTagId = {};
    m_pingPongForward = true;
    m_surface->update();
}

void TimelineWidget::SetActiveTag(const QUuid& id)
{
    if (id.isNull() || !m_document) {
        m_activeTagId = {};
        m_pingPongForward = true;
        m_surface->update();
        return;
    }
    const AnimationTag tag = m_document->TagById(id);
    // An unknown id leaves the present tag in place, whereas a null one clears it.
    if (tag.id.isNull())
        return;
    m_activeTagId = tag.id;
    m_pingPongForward = true;
    // Checking the button emits its signals, and the raised flag stops DetachActiveTagFromRange
    // from dropping the tag just set.
    m_controls->syncingRangeFromTag = true;
    if (!m_controls->rangeButton->isChecked())
        m_controls->rangeButton->setChecked(true);
    SetRangeControls(std::min(tag.start, tag.end), std::max(tag.start, tag.end));
    m_controls->syncingRangeFromTag = false;
    // The tag may reach past the timeline, so its values are cut to the extent before the frame is
    // clamped.
    SyncRangeControls();
    ClampCurrentToRange();
    UpdateSeekSlider();
    m_surface->update();
}

void TimelineWidget::SyncActiveTag()
{
    if (m_activeTagId.isNull() || !m_document)
        return;
    const AnimationTag tag = m_document->TagById(m_activeTagId);
    // The tag is gone: playback loses its direction, but the range controls keep their values.
    if (tag.id.isNull()) {
        m_activeTagId = {};
        m_pingPongForward = true;
        return;
    }
    m_controls->syncingRangeFromTag = true;
    if (!m_controls->rangeButton->isChecked())
        m_controls->rangeButton->setChecked(true);
    if (PlaybackStart() != tag.start)
        SetQuietly(m_controls->rangeStartSpin, tag.start);
    if (PlaybackEnd() != tag.end)
        SetQuietly(m_controls->rangeEndSpin, tag.end);
    m_controls->syncingRangeFromTag = false;
}

// Only an enabled range with an existing tag can play other than forward.
AnimationDirection TimelineWidget::PlaybackDirection() const
{
    if (!m_document || !IsRangeEnabled() || m_activeTagId.isNull())
        return AnimationDirection::Forward;
    const AnimationTag tag = m_document->TagById(m_activeTagId);
    return tag.id.isNull() ? AnimationDirection::Forward : tag.direction;
}

} // namespace hx::paint
