// The position: moving it, and fetching its picture from the player or the in-process decoder.

#include "app/identifiers/Settings.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/platform/Media.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"

#include <QDebug>

#include <optional>

namespace {

constexpr double kDefaultVideoLongJumpSecs = 5;

struct Place {
    qint64 positionMs = 0;
    double fraction = 0;
    /// A seek to a fraction that waits for the timing, which has no time yet.
    bool fractionOnly = false;
};

} // namespace

int VideoItem::GetCurrentFrame() const
{
    return m_self->currentFrame;
}

int VideoItem::GetNumFrames() const
{
    return std::max(1, m_self->timing.frameCount);
}

float VideoItem::GetNormalizedSeekPosition() const
{
    // Until the timing is known, a seek to a fraction is kept for then, and is where the video is meanwhile.
    if (const std::optional<double> fraction = m_self->PendingFraction())
        return float(*fraction);
    if (m_self->pendingPositionMs && m_self->pendingPositionFraction && !m_self->timing.IsKnown())
        return float(*m_self->pendingPositionFraction);
    return m_self->timing.FractionOf(m_self->currentFrame);
}

qint64 VideoItem::GetPositionMs() const
{
    return m_self->pendingPositionMs.value_or(m_self->timing.FrameToPositionExact(m_self->currentFrame));
}

bool VideoItem::IsSeekable() const
{
    // A player that is still loading goes to the current frame once it is done: only a loaded one can refuse.
    return !m_self->player.IsLoaded() || m_self->player.isSeekable();
}

int VideoItem::LongJumpNumFrames() const
{
    const auto seconds = hx::ui::PreferenceOr<double>(
        Settings::Categories::ITEMS, Settings::Items::VIDEO_LONG_JUMP_SECONDS, kDefaultVideoLongJumpSecs);
    return int((seconds > 0 ? seconds : kDefaultVideoLongJumpSecs) * m_self->timing.Rate());
}

int VideoItem::WheelJumpNumFrames() const
{
    return hx::ui::MediaWheelJump::FramesForSeconds(hx::ui::MediaWheelJump::VideoSeconds(), m_self->timing.Rate());
}

// Moving

void VideoItem::SetPositionMs(qint64 ms)
{
    if (IsDeserializing())
        m_self->pendingPositionMs = ms;
    else
        GoToTime(ms);
}

void VideoItem::GoToTime(qint64 ms)
{
    Self& self = *m_self;
    if (self.PlacesTimes())
        return JumpToFrame(self.timing.FrameAt(ms));
    // Until the rate is known, a frame would be one of a stand-in rate: the time is kept, and gone to once it comes.
    self.pendingSeek.reset();
    self.pendingPositionMs = ms;
    self.pendingPositionFraction.reset();
    // With no probe on its way, the decoder brings the timing.
    if (!self.probing && self.player.IsReleased())
        self.seekDebounceTimer.start();
}

void VideoItem::Seek(double position)
{
    Self& self = *m_self;
    self.pendingSeek = position;
    if (IsDeserializing())
        return;
    self.pendingPositionMs.reset();
    self.pendingPositionFraction.reset();
    if (self.player.IsReleased())
        self.seekDebounceTimer.start();
    else if (self.player.IsLoaded())
        ApplyPendingPosition();
    // Kept until the timing comes, as a time is: those who follow the position see it now, not when it is gone to.
    if (self.PendingFraction())
        emit NormalizedPositionChanged(float(position));
}

void VideoItem::OnSeekDebounceTimeout()
{
    if (!m_self->player.IsReleased() || m_self->probing)
        return;
    if (m_self->timing.IsKnown())
        ApplyPendingPosition();
    else
        EnsureDecoderLoaded();
}

void VideoItem::ApplyPendingPosition()
{
    const Self& self = *m_self;
    if (self.pendingPositionMs && self.PlacesTimes())
        JumpToFrame(self.timing.PositionToFrameExact(*self.pendingPositionMs));
    else if (self.pendingSeek && self.timing.IsKnown())
        JumpToFrame(self.timing.FrameAtFraction(*self.pendingSeek));
}

void VideoItem::JumpToFrame(int frame)
{
    Self& self = *m_self;
    if (self.player.IsLoaded() && !self.player.isSeekable())
        return;
    self.pendingSeek.reset();
    self.pendingPositionMs.reset();
    self.pendingPositionFraction.reset();
    self.seekDebounceTimer.stop();
    self.seekRetryCount = 0;
    self.currentFrame = std::max(0, self.timing.IsKnown() ? std::min(frame, self.timing.frameCount) : frame);
    MarkPreviewDirty();

    // A player that is still loading goes to the current frame when it is done.
    if (self.player.IsReleased())
        DecodeCurrentFrame();
    else if (self.player.IsLoaded())
        SeekPlayerToCurrentFrame();
    emit NormalizedPositionChanged(GetNormalizedSeekPosition());
}

QVariant VideoItem::SaveFrameView() const
{
    const std::optional<double> pendingFraction = m_self->PendingFraction();
    return QVariant::fromValue(Place{.positionMs = GetPositionMs(),
                                     .fraction = pendingFraction.value_or(GetNormalizedSeekPosition()),
                                     .fractionOnly = pendingFraction.has_value()});
}

void VideoItem::RestoreFrameView(const QVariant& view)
{
    if (!view.canConvert<Place>())
        return;
    const Place place = view.value<Place>();
    // A fraction that waits for the timing has no time that could be gone to.
    if (place.fractionOnly)
        return Seek(place.fraction);
    GoToTime(place.positionMs);
    // Until the video tells its timing, the time has no fraction of its own: the one it had is told meanwhile.
    if (m_self->pendingPositionMs)
        m_self->pendingPositionFraction = place.fraction;
}

void VideoItem::SetCurrentFrame(int frame)
{
    m_self->currentFrame = frame;
    emit NormalizedPositionChanged(GetNormalizedSeekPosition());
}

void VideoItem::StorePausePosition()
{
    if (m_self->playerFrame.isValid())
        m_self->still = GetFrame();
}

// Fetching the picture

/// Leaves the player running or paused, as the item is meant to be.
void VideoItem::SeekPlayerToCurrentFrame()
{
    Self& self = *m_self;
    self.expectedFrame = self.PictureFrame();
    self.staleFrameCount = 0;
    self.awaitingPicture = true;
    const qint64 positionMs = hx::platform::PausedSeekPositionMs(self.PictureFrame(), self.timing.Rate());

    if (!self.playing) {
        // A stopped player shows nothing.
        self.player.pause();
        hx::platform::SeekPlayer(&self.player, positionMs);
        self.seekPatienceTimer.start();
        return;
    }

    self.seekPatienceTimer.stop();
    // A paused player can miss the seek, and a stopped one would begin with its first frame.
    if (self.player.playbackState() == ItemPlayer::PausedState)
        self.player.play();
    hx::platform::SeekPlayer(&self.player, positionMs);
    self.player.play();
}

/// One request at a time: a burst of jumps costs two decodes, and its last frame is the last to arrive.
void VideoItem::DecodeCurrentFrame()
{
    if (m_self->decodingInProcess || IsReencoding() || GetFilePath().isEmpty())
        return;
    auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!videoUtils)
        return OnFrameDecodeFailed(QStringLiteral("No video service"));

    const int frame = m_self->PictureFrame();
    m_self->decodingInProcess = true;
    videoUtils->ExtractFrame(
        GetFilePath(), frame,
        Self::ForCurrentFile(this, [this, frame](const QPixmap& picture) { OnFrameDecoded(frame, picture); }),
        Self::ForCurrentFile(this, [this](const QString& message) { OnFrameDecodeFailed(message); }));
}

void VideoItem::OnFrameDecoded(int frame, const QPixmap& picture)
{
    Self& self = *m_self;
    self.decodingInProcess = false;
    self.inProcessDecodeFailed = false;
    const bool isPlayerLate = self.awaitingPicture && !self.playing && !self.seekPatienceTimer.isActive();
    if (!self.player.IsReleased() && !isPlayerLate)
        return;

    self.SetPlayerFrame({});
    self.still = picture;
    MarkPictureChanged();
    if (frame != self.PictureFrame())
        return DecodeCurrentFrame();
    self.StopWaitingForPicture();
    if (self.player.IsLoaded() && !self.keepDecoder)
        self.player.ScheduleDecoderRelease();
}

/// The player knows codecs that the in-process decoder refuses, so it has the last word.
void VideoItem::OnFrameDecodeFailed(const QString& message)
{
    Self& self = *m_self;
    qDebug() << "VideoItem:" << message;
    self.decodingInProcess = false;
    self.inProcessDecodeFailed = true;
    if (self.player.IsReleased())
        return EnsureDecoderLoaded();
    if (!self.awaitingPicture || self.playing || self.seekPatienceTimer.isActive())
        return;
    self.expectedFrame.reset();
    self.StopWaitingForPicture();
    OnVideoFrameChanged(self.sink.videoFrame());
}
