// Playing just the frames of one animation tag.

#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"

namespace {

constexpr int kMinTagStepIntervalMs = 5;

} // namespace

QUuid VideoItem::GetTagPlaybackTagId() const
{
    return m_self->tagRange.TagId();
}

void VideoItem::SetTagPlaybackTagId(const QUuid& tagId)
{
    TagPlaybackRange& range = m_self->tagRange;
    hx::paint::AnimationTag tag;
    if (tagId.isNull()) {
        range.Clear();
        ResumePlainPlayback();
    } else if (FindAnimationTagById(GetAnnotationTags(), tagId, &tag)) {
        range.SetTag(tag);
        range.ClampTo(GetNumFrames());
    } else {
        range.SetTagId(tagId);
    }
}

/// The chosen tag is looked up in the new annotation, as opening the board does: one that undo brings back plays again.
void VideoItem::OnAnnotationPathChanged()
{
    const QUuid tagId = m_self->tagRange.TagId();
    if (!tagId.isNull() && FindAnimationTagById(GetAnnotationTags(), tagId, nullptr))
        return SetTagPlaybackTagId(tagId);
    m_self->tagRange.Deactivate();
    ResumePlainPlayback();
}

void VideoItem::ResumePlainPlayback()
{
    if (!m_self->tagStepTimer.isActive())
        return;
    StopTagStepTimer();
    StartPlayer();
}

/// The frame on which a pass ends counts as outside, so that playing from there starts a whole pass.
void VideoItem::SeekToTagRangeStart()
{
    TagPlaybackRange& range = m_self->tagRange;
    range.ClampTo(GetNumFrames());
    const bool isReverse = range.Direction() == hx::paint::AnimationDirection::Reverse;
    const int finalFrame = isReverse ? range.StartFrame() : range.EndFrame();
    if (range.IsActive() && (!range.Contains(GetCurrentFrame()) || GetCurrentFrame() == finalFrame))
        JumpToFrame(range.InitialFrame());
}

/// False when the running player has left the range; it is then sent back to the start.
bool VideoItem::KeepInForwardTagRange(int frame)
{
    Self& self = *m_self;
    self.tagRange.ClampTo(GetNumFrames());
    if (!self.HasForwardTag() || self.tagRange.Contains(frame))
        return true;
    if (std::exchange(self.loopBackQueued, true))
        return false;

    const auto loopBack = [this] {
        m_self->loopBackQueued = false;
        if (m_self->playing && m_self->HasForwardTag())
            JumpToFrame(m_self->tagRange.StartFrame());
    };
    QMetaObject::invokeMethod(this, loopBack, Qt::QueuedConnection);
    return false;
}

// Stepping, for the directions in which a player cannot run

/// A player that has never run is slow to answer seeks.
void VideoItem::WarmUpForTagStepping()
{
    m_self->tagWarmUpTimer.start();
    m_self->player.play();
}

void VideoItem::OnTagWarmUpTimeout()
{
    m_self->tagRange.ClampTo(GetNumFrames());
    JumpToFrame(m_self->tagRange.InitialFrame());
    StartTagStepTimer();
}

void VideoItem::StartTagStepTimer()
{
    m_self->tagStepTimer.start(TagStepIntervalMs());
}

void VideoItem::StopTagStepTimer()
{
    m_self->tagStepTimer.stop();
    if (!m_self->tagWarmUpTimer.isActive())
        return;
    m_self->tagWarmUpTimer.stop();
    SeekPlayerToCurrentFrame();
}

int VideoItem::TagStepIntervalMs() const
{
    const double speed = GetPlaybackRate() > 0 ? GetPlaybackRate() : 1;
    return std::max(kMinTagStepIntervalMs, qRound(1000 / (m_self->timing.Rate() * speed)));
}

void VideoItem::OnTagStepTimeout()
{
    Self& self = *m_self;
    if (!self.tagRange.IsActive())
        return Pause();
    // Each seek cancels the one before, so stepping faster than the decoder would show nothing at all.
    if (!self.player.IsLoaded() || self.tagWarmUpTimer.isActive() || self.awaitingPicture)
        return;
    self.tagRange.ClampTo(GetNumFrames());
    JumpToFrame(self.tagRange.NextFrame(GetCurrentFrame()));
}
