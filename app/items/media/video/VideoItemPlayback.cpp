// The player: starting and pausing it, the life of its decoder, and the frames it delivers.

#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"

#include <cstdlib>

namespace {

/// After a jump during playback, a frame this close to the target counts as the player's arrival.
constexpr int kSeekToleranceFrames = 3;
/// After this many frames from elsewhere the jump is given up, so that the picture cannot freeze for good.
constexpr int kMaxStaleFrames = 90;
/// Bounded, because the frame count is an estimate: the frame sought may lie beyond the real end.
constexpr int kMaxSeekRetries = 3;

} // namespace

// Stepping through a tag counts as playing, although the player itself is paused then and the
// playing flag is off.
bool VideoItem::IsPlaying() const
{
    return m_self->playing || m_self->tagStepTimer.isActive();
}

void VideoItem::SetIsPlaying(bool playing)
{
    if (playing)
        Play();
    else
        Pause();
}

void VideoItem::Play()
{
    Self& self = *m_self;
    EnsureDecoderLoaded();
    // Still released when the file is missing, unreadable or being re-encoded; playback then does
    // not start.
    if (self.player.IsReleased())
        return;

    self.tagRange.ResetPingPong();
    if (self.HasSteppedTag()) {
        // Has to come before the step timer starts, because it stops that timer. The decoder is
        // kept, since the steps take their frames from the paused player.
        PauseKeepDecoder();
        SeekToTagRangeStart();
        StartTagStepTimer();
    } else {
        StopTagStepTimer();
        StartPlayer();
        SeekToTagRangeStart();
    }
}

void VideoItem::Pause()
{
    PauseKeepDecoder();
    // Undoes what PauseKeepDecoder() has just set, so that a frame arriving after the pause can
    // schedule the release again.
    m_self->keepDecoder = false;
    if (!m_self->player.IsReleased())
        m_self->player.ScheduleDecoderRelease();
}

void VideoItem::PauseKeepDecoder()
{
    StopTagStepTimer();
    m_self->player.CancelDecoderRelease();
    m_self->keepDecoder = true;
    PausePlayer();
}

void VideoItem::Stop()
{
    Pause();
    JumpToStart();
}

void VideoItem::StartPlayer()
{
    Self& self = *m_self;
    self.keepDecoder = false;
    self.player.CancelDecoderRelease();
    // The flag is set even when the player has not loaded yet: OnMediaLoaded() reads it and
    // carries on from there.
    if (std::exchange(self.playing, true) || !self.player.IsLoaded())
        return;

    const bool hasRunOut = self.player.mediaStatus() == ItemPlayer::EndOfMedia;
    // Playing again from the end starts over: with 250 frames, that is when frame 249 is the
    // picture.
    if (hasRunOut && self.PictureFrame() == GetNumFrames() - 1)
        return JumpToStart();

    // Resuming without a seek needs a paused player that owes no picture and whose latest frame is
    // the current one. Otherwise it would play on from somewhere other than what the item tells.
    const bool isInPlace = self.player.playbackState() == ItemPlayer::PausedState && !self.awaitingPicture &&
                           self.IndexOf(self.sink.videoFrame()) == self.currentFrame;
    if (!isInPlace)
        return SeekPlayerToCurrentFrame();
    // The frame pinned by the last pause must not make the frames now coming look stale.
    self.expectedFrame.reset();
    self.player.play();
}

void VideoItem::PausePlayer()
{
    Self& self = *m_self;
    const bool wasPlaying = std::exchange(self.playing, false);
    if (self.player.IsRunning())
        self.player.pause();
    if (!wasPlaying || !self.player.IsLoaded())
        return;
    // Paused in the middle of a jump, the player is sent to the target again. Otherwise the
    // picture shown is pinned, so that a frame still queued from before the pause is dropped in
    // OnVideoFrameChanged().
    if (self.awaitingPicture)
        SeekPlayerToCurrentFrame();
    else
        self.expectedFrame = self.PictureFrame();
}

// The decoder

void VideoItem::EnsureDecoderLoaded()
{
    if (!m_self->player.IsReleased() || m_self->unreadable || IsReencoding() || IsFileMissing())
        return;
    m_self->player.Load(GetFilePath());
    // The player provides the picture from here on; a first frame extracted late is ignored while
    // the player is held.
    m_self->still = {};
    MarkPictureChanged();
}

void VideoItem::OnMediaLoaded()
{
    Self& self = *m_self;
    if (!self.player.hasVideo())
        return OnPlayerFailed();
    self.playerDurationMs = self.player.duration();
    // Only a stand-by for timing that the probe has not given: 10 seconds at 25 frames per second
    // make about 250 frames. A probe that answers later replaces it.
    if (!self.timing.IsKnown()) {
        const double framesPerSecond = self.player.videoFrameRate();
        self.timing.framesPerSecond = qMax(0.0, framesPerSecond);
        self.timing.frameCount = self.timing.PositionToFrameExact(self.playerDurationMs);
    }

    // Read before the branches below, which may use up the pending seek. A fraction of 0 counts as
    // none: it neither keeps a forward tag from starting at its initial frame nor runs the
    // callback.
    const bool hadPendingSeek = self.pendingSeek.value_or(0) > 0;
    if (self.tagStepTimer.isActive())
        WarmUpForTagStepping();
    else if (self.playing && self.HasForwardTag() && !hadPendingSeek)
        JumpToFrame(self.tagRange.InitialFrame());
    else if (self.timing.IsKnown() && (self.pendingSeek || self.pendingPositionMs))
        ApplyPendingPosition();
    else
        SeekPlayerToCurrentFrame();

    if (hadPendingSeek)
        self.onMediaLoaded.RunOnce(this);
}

/// The player is the last resort, so the file is given up until it is set again.
void VideoItem::OnPlayerFailed()
{
    Self& self = *m_self;
    // Also keeps EnsureDecoderLoaded() from loading the file again; ForgetMedia() clears it when a
    // file is set.
    self.unreadable = true;
    self.playing = false;
    StopTagStepTimer();
    ReleaseDecoder();
    emit pictureChanged();
}

void VideoItem::OnEndOfMedia()
{
    Self& self = *m_self;
    // An end that the player reached just before a jump is reported after it, and undoes it.
    const bool needsPlayerFrame = self.awaitingPicture || (!self.playing && self.inProcessDecodeFailed);
    // The count goes up only when the picture is really missing. After three retries the end is
    // taken as it is, and a playing video loops or pauses.
    if (needsPlayerFrame && self.IndexOf(self.sink.videoFrame()) != self.PictureFrame() &&
        self.seekRetryCount++ < kMaxSeekRetries)
        return SeekPlayerToCurrentFrame();
    if (!self.playing)
        return;

    // Not every back end loops by itself.
    if (self.HasForwardTag())
        JumpToFrame(self.tagRange.StartFrame());
    else if (self.player.loops() == ItemPlayer::Infinite)
        JumpToStart();
    else
        Pause();
}

void VideoItem::OnDecoderReleaseTimeout()
{
    if (IsPlaying())
        return;
    // Read before the release, which stops the wait. A picture that the player still owed is then
    // decoded in process, unless that has failed already.
    const bool isPictureStale = m_self->awaitingPicture;
    ReleaseDecoder();
    if (isPictureStale && !m_self->inProcessDecodeFailed)
        DecodeCurrentFrame();
}

void VideoItem::ReleaseDecoder()
{
    Self& self = *m_self;
    StorePausePosition();
    self.player.Release();
    self.SetPlayerFrame({});
    self.expectedFrame.reset();
    self.StopWaitingForPicture();
    MarkPictureChanged();
}

// Frames from the player

void VideoItem::OnVideoFrameChanged(const hx::media::VideoFrame& frame)
{
    Self& self = *m_self;
    if (!frame.isValid() || !self.player.IsLoaded() || self.tagWarmUpTimer.isActive())
        return;

    const int index = self.IndexOf(frame);
    if (!self.playing) {
        // With no frame expected, whatever arrives is shown. After a pause at frame 120, a late
        // frame 121 is dropped. The current frame stays untouched either way.
        if (index == self.expectedFrame.value_or(index))
            ShowPlayerFrame(frame);
        return;
    }

    // After a jump to frame 200, frames 197 to 203 count as arrival and others are skipped. Once
    // 90 have been skipped, the next is accepted wherever it lies, and the current frame follows
    // it.
    const bool isStale = self.expectedFrame && std::abs(index - *self.expectedFrame) > kSeekToleranceFrames;
    if (isStale && ++self.staleFrameCount <= kMaxStaleFrames)
        return;
    self.expectedFrame.reset();
    // A frame refused here is neither shown nor made current.
    if (!KeepInForwardTagRange(index))
        return;
    ShowPlayerFrame(frame);
    SetCurrentFrame(index);
}

void VideoItem::ShowPlayerFrame(const hx::media::VideoFrame& frame)
{
    m_self->SetPlayerFrame(frame);
    m_self->StopWaitingForPicture();
    MarkPictureChanged();
    // The release is scheduled anew once a paused video has its picture, but not while scrubbing,
    // which keeps the decoder.
    if (!m_self->playing && !m_self->keepDecoder)
        m_self->player.ScheduleDecoderRelease();
}

// Speed and sound

void VideoItem::SetLooping(bool looping)
{
    // OnEndOfMedia() reads this setting back, so it also governs a player that stops at the end
    // instead of looping by itself.
    m_self->player.setLoops(looping ? ItemPlayer::Infinite : ItemPlayer::Once);
}

void VideoItem::SetSpeed(double speed)
{
    m_self->player.setPlaybackRate(speed);
}

float VideoItem::GetPlaybackRate() const
{
    return float(m_self->player.playbackRate());
}

void VideoItem::SetPlaybackRate(float rate)
{
    m_self->player.SetRate(rate);
    // Tag steps are paced by their own timer and not by the player, so that timer is started again
    // when the rate changes.
    if (m_self->tagStepTimer.isActive())
        StartTagStepTimer();
}

float VideoItem::GetVolume() const
{
    return m_self->player.GetVolume();
}

void VideoItem::SetVolume(float volume)
{
    m_self->player.SetVolume(volume);
}

bool VideoItem::IsMuted() const
{
    return m_self->player.IsMuted();
}

void VideoItem::SetMuted(bool muted)
{
    m_self->player.SetMuted(muted);
}

hx::media::VideoSink* VideoItem::videoSink() const
{
    return &m_self->sink;
}
