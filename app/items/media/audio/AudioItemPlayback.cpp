/*
 * Drives an audio item's playback and keeps its position as a fraction from 0 to 1, so that the
 * position outlasts the player's loaded file. Play, pause and seek calls load the file when
 * needed, move the player, and schedule the decoder's release once the item rests. The handlers
 * for player events go the other way: they refresh the length, store the position and emit it.
 * Frames are 100 ms slices of the length, and frame jumps and steps end in Seek().
 */
#include "app/identifiers/Settings.h"
#include "app/items/media/ItemPlayer.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "framework/platform/Media.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAudioFrameMs = 100;
constexpr double kDefaultAudioLongJumpSecs = 5;
/// Smaller advances of the player are not worth a repaint.
constexpr double kMinReportedAdvance = 0.001;
/// Keeps a position that was computed from a frame from reading back as the frame before.
constexpr double kFrameRoundingSlack = 1e-4;

} // namespace

void AudioItem::SetIsPlaying(bool playing)
{
    if (playing)
        Play();
    else
        Pause();
}

// With the file still loading, this only records the wish in m_playing, and OnMediaLoaded() calls
// it again for the actual start. If the file does not exist nothing is loaded, and the released
// player leaves m_playing false.
void AudioItem::Play()
{
    m_keepDecoder = false;
    m_player->CancelDecoderRelease();
    EnsureDecoderLoaded();
    m_playing = !m_player->IsReleased();
    if (m_player->IsLoaded()) {
        // Seek() does not move a stopped player, so the stored position is applied here before the
        // start.
        if (m_player->playbackState() == ItemPlayer::StoppedState)
            SeekPlayerToPosition();
        m_player->play();
    }
    update();
}

void AudioItem::Pause()
{
    // PauseKeepDecoder() cancels a pending release and sets m_keepDecoder, so clearing the flag
    // and scheduling the release must come after it.
    PauseKeepDecoder();
    m_keepDecoder = false;
    m_player->ScheduleDecoderRelease();
}

void AudioItem::PauseKeepDecoder()
{
    m_player->CancelDecoderRelease();
    m_keepDecoder = true;
    // Stored before the player is paused, because StorePausePosition() ignores a player that is
    // not running.
    StorePausePosition();
    m_playing = false;
    if (m_player->IsRunning())
        m_player->pause();
    update();
}

void AudioItem::Stop()
{
    // Pause() stores the current position, so the reset to 0 has to follow it. The position is set
    // directly, as Seek() could load a released file again.
    Pause();
    m_player->stop();
    m_position = 0;
    ReportPosition();
}

// The player

void AudioItem::EnsureDecoderLoaded()
{
    if (!m_player->IsReleased() || m_retired || !QFileInfo::exists(m_filePath))
        return;
    // Each load may ask for the waveform again, which happens at the first valid duration.
    m_waveformRequested = false;
    m_waveformCacheDir = AudioUtilsSubsystem::GetWaveformCacheDir();
    m_player->Load(m_filePath);
}

/// An item at rest gives its decoder back a while after a seek or a new file loaded it, as after a pause.
void AudioItem::ReleaseDecoderWhenIdle()
{
    if (!m_playing && !m_keepDecoder && m_player->IsLoaded())
        m_player->ScheduleDecoderRelease();
}

void AudioItem::OnMediaLoaded()
{
    m_unreadable = false;
    OnDurationChanged(m_player->duration());
    if (m_playing)
        Play();
    else
        ReleaseDecoderWhenIdle();
    emit OnAudioLoaded();
}

// Ignored once the item is paused or stopped. The next item of a cycling group takes over only if
// this one does not loop by itself and PlayNextAudioItem() succeeds; otherwise this item goes back
// to its start.
void AudioItem::OnEndOfMedia()
{
    if (!m_playing)
        return;
    auto* group = qgraphicsitem_cast<ItemGroup*>(parentItem());
    if (!m_autoLoop && group && group->GetAudioCycling() && group->PlayNextAudioItem(this))
        return Stop();
    JumpToStart();
}

void AudioItem::OnDurationChanged(qint64 durationMs)
{
    // A released player reports none, but the file is as long as ever.
    if (durationMs <= 0 || m_player->IsReleased())
        return;
    m_durationMs = durationMs;
    update();
    // The exchange sets the flag and tests its old value, so further duration changes in the same
    // load make no second request.
    if (!std::exchange(m_waveformRequested, true))
        RequestWaveform();
}

void AudioItem::OnPositionChanged()
{
    StorePausePosition();
    // Compared with the last emitted position, so small advances add up until they count. In a 200
    // s file the threshold is 0.2 s.
    if (std::abs(m_position - m_reportedPosition) > kMinReportedAdvance)
        ReportPosition();
}

// The position

void AudioItem::StorePausePosition()
{
    // At rest or with an unknown length the stored position stays, which protects a seek made
    // meanwhile and avoids dividing by 0. 30,000 of 120,000 ms gives 0.25.
    if (m_player->IsRunning() && m_durationMs > 0)
        m_position = std::clamp(double(m_player->position()) / double(m_durationMs), 0.0, 1.0);
}

void AudioItem::ReportPosition()
{
    m_reportedPosition = m_position;
    update();
    emit NormalizedPositionChanged(float(m_position));
}

void AudioItem::Seek(double position)
{
    m_player->CancelDecoderRelease();
    // Stored before the player is touched, so the target holds even while the file is loading.
    // Steps beyond either end stop there.
    m_position = qBound(0.0, position, 1.0);
    EnsureDecoderLoaded();
    // A stopped or loading player is moved when it starts.
    if (m_player->playbackState() != ItemPlayer::StoppedState)
        SeekPlayerToPosition();
    else if (m_playing)
        Play();
    ReleaseDecoderWhenIdle();
    ReportPosition();
}

void AudioItem::SeekPlayerToPosition()
{
    hx::platform::SeekPlayer(m_player, qRound64(m_position * double(m_durationMs)));
}

int AudioItem::GetNumFrames() const
{
    // Never below 1, because callers divide by it: 2,550 ms gives 25 frames, and an unknown length
    // gives 1.
    return std::max(1, int(m_durationMs / kAudioFrameMs));
}

int AudioItem::GetCurrentFrame() const
{
    // Frame 29 of 100 is stored as 0.29, and 0.29 * 100 comes out just below 29 in floating point;
    // without the slack this would return 28.
    return int(m_position * GetNumFrames() + kFrameRoundingSlack);
}

void AudioItem::JumpToFrame(int frame)
{
    const int count = GetNumFrames();
    Seek(double(std::clamp(frame, 0, count - 1)) / count);
}

void AudioItem::RestoreFrameView(const QVariant& view)
{
    // The view holds a fraction of the length, not a frame number.
    if (view.canConvert<double>())
        Seek(view.toDouble());
}

void AudioItem::StepFrames(int frames)
{
    // Moves by time, so the offset within a frame is kept: 5 frames in a 10,000 ms file add 0.05.
    // Negative counts step back.
    if (m_durationMs > 0)
        Seek(m_position + double(frames * kAudioFrameMs) / double(m_durationMs));
}

int AudioItem::LongJumpNumFrames() const
{
    const auto preferred = hx::ui::PreferenceOr<double>(
        Settings::Categories::ITEMS, Settings::Items::AUDIO_LONG_JUMP_SECONDS, kDefaultAudioLongJumpSecs);
    const double jumpMs = (preferred > 0 ? preferred : kDefaultAudioLongJumpSecs) * 1000;
    const int count = GetNumFrames();
    // In a 60,000 ms file of 600 frames, 5 s make 50 frames. Below two frames the length may be 0,
    // so the fixed frame duration is the divisor instead.
    return count < 2 ? int(jumpMs / kAudioFrameMs) : std::max(1, int(jumpMs * count / double(m_durationMs)));
}

int AudioItem::WheelJumpNumFrames() const
{
    return hx::ui::MediaWheelJump::FramesForAudioSeconds(hx::ui::MediaWheelJump::AudioSeconds(), GetDurationSecs(),
                                                         GetNumFrames());
}

// Speed and sound

void AudioItem::SetLooping(bool looping)
{
    m_player->setLoops(looping ? ItemPlayer::Infinite : ItemPlayer::Once);
}

void AudioItem::SetSpeed(double speed)
{
    m_player->setPlaybackRate(speed);
}

float AudioItem::GetPlaybackRate() const
{
    return float(m_player->playbackRate());
}

void AudioItem::SetPlaybackRate(float rate)
{
    m_player->SetRate(rate);
}

// Volume, mute state and rate are read back from the player, so there is no second copy here to
// keep in step.
float AudioItem::GetVolume() const
{
    return m_player->GetVolume();
}

void AudioItem::SetVolume(float volume)
{
    m_player->SetVolume(volume);
}

bool AudioItem::IsMuted() const
{
    return m_player->IsMuted();
}

void AudioItem::SetMuted(bool muted)
{
    m_player->SetMuted(muted);
}
