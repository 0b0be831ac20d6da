// Loading the video's file, and what is known of it.

#include "app/items/ItemHost.h"
#include "app/items/media/download/WebFileLimits.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"
#include "app/media/SupportedFormats.h"
#include "app/media/VideoRotation.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxFirstFrameWidthPx = 320;
constexpr float kDefaultItemSize = 100;
constexpr float kDefaultItemSizeTolerance = 0.01f;

QPixmap ShrinkFirstFrame(const QPixmap& frame)
{
    if (frame.width() <= kMaxFirstFrameWidthPx)
        return frame;
    const int height = std::max(1, qRound(double(frame.height()) * kMaxFirstFrameWidthPx / frame.width()));
    return frame.scaled(kMaxFirstFrameWidthPx, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool IsDefaultItemSize(float length)
{
    return std::abs(length - kDefaultItemSize) < kDefaultItemSizeTolerance;
}

} // namespace

void VideoItem::SetFilePath(const QString& path)
{
    const QString resolved = Project::CheckInContentFolderIfNotExists(path);
    const bool exists = QFileInfo::exists(resolved);
    // A video that has lost its file keeps its place for when it gets one again, a fraction still waiting for the
    // timing as it is.
    if (!exists && !IsDeserializing() && !m_self->PendingFraction()) {
        m_self->pendingPositionFraction = GetNormalizedSeekPosition();
        m_self->pendingPositionMs = GetPositionMs();
    }

    // A video whose file is swapped for another of the same length, as a resize and its undo do, plays on from where
    // it was.
    const bool playOn = exists && IsPlaying() && !IsDeserializing();
    const float playedTo = GetNormalizedSeekPosition();
    ForgetMedia();
    ImageItem::SetFilePath(resolved);
    // The player and the decoder read the file from now on, also for a board read from its file. A file that is away
    // is shown as such, so one that comes later, on a drive mounted late or in a folder still syncing, counts as
    // changed, and a reload of the changed files loads it.
    TakeFileTime();
    if (exists) {
        if (!IsDeserializing())
            RequestFirstFrame();
        RequestVideoInfo();
    }
    if (playOn) {
        Play();
        Seek(playedTo);
    }
    MarkPictureChanged();
}

void VideoItem::ReloadFile()
{
    if (IsFileMissing())
        return;
    // The same time of the new file, or the same fraction where that still waits for the timing.
    const QVariant place = SaveFrameView();
    SetFilePath(GetFilePath());
    RestoreFrameView(place);
}

void VideoItem::AdoptDownloadedFile(const QString& path)
{
    SetFilePath(path);
    Play();
}

DownloadLimits VideoItem::GetDownloadLimits() const
{
    return kWebFileLimits;
}

void VideoItem::ForgetMedia()
{
    Self& self = *m_self;
    CancelReencode();
    StopTagStepTimer();
    self.playing = false;
    self.keepDecoder = false;
    self.unreadable = false;
    self.player.Release();

    ++self.fileGeneration;
    self.probing = false;
    self.decodingInProcess = false;
    self.inProcessDecodeFailed = false;
    self.timing = {};
    self.uprightTurn = 0;
    self.bitsPerSecond = 0;
    self.playerDurationMs = 0;

    self.currentFrame = 0;
    self.expectedFrame.reset();
    self.seekDebounceTimer.stop();
    self.StopWaitingForPicture();
    self.SetPlayerFrame({});
    self.still = {};
}

void VideoItem::RequestFirstFrame()
{
    auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!videoUtils)
        return;
    const auto show = [this](const QPixmap& frame) {
        if (!m_self->player.IsReleased() || !m_self->still.isNull())
            return;
        m_self->still = ShrinkFirstFrame(frame);
        MarkPictureChanged();
    };
    videoUtils->ExtractFirstFrame(GetFilePath(), Self::ForCurrentFile(this, show),
                                  Self::ForCurrentFile(this, [this](const QString&) { EnsureDecoderLoaded(); }));
}

void VideoItem::RequestVideoInfo()
{
    const auto adopt = [this, fromRecord = IsDeserializing()](const VideoInfo& info) {
        if (info.isValid())
            OnVideoInfo(info, fromRecord);
        else
            OnVideoInfoIncomplete(info);
    };
    m_self->probing = true;
    // A board without a project has no media services. Its new videos take their files' sizes from the probe all the
    // same: from the player alone, a board opened from its file would show them at another size than the board that
    // was saved, whose players something had loaded.
    if (auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>())
        videoUtils->ProbeVideo(GetFilePath(), Self::ForCurrentFile(this, adopt));
    else
        VideoUtilsSubsystem::ProbeVideoWithoutService(GetFilePath(), Self::ForCurrentFile(this, adopt));
}

void VideoItem::OnVideoInfo(const VideoInfo& info, bool fromRecord)
{
    m_self->probing = false;
    m_self->timing = {.framesPerSecond = info.fps, .frameCount = info.frameCount};
    m_self->codecName = info.codec;
    m_self->bitsPerSecond = info.bitrate;
    TakeUprightTurn(info.uprightTurn);
    CheckForAutoReencode(fromRecord);
    if (m_self->player.IsReleased())
        ApplyPendingPosition();
    // Last, because those who wait for the size take the video for ready.
    AdoptSourceSize({info.width, info.height});
}

void VideoItem::OnVideoInfoIncomplete(const VideoInfo& info)
{
    m_self->probing = false;
    const bool positionWaits = m_self->pendingPositionMs || m_self->pendingSeek;
    // A stream that tells no duration, a bare one say, still tells the size of its picture, which a new video takes
    // from it: its player may never load, and a loaded one that is stopped hands over no frame of a stream that cannot
    // be sought.
    if (info.width >= 1 && info.height >= 1) {
        TakeUprightTurn(info.uprightTurn);
        if (positionWaits)
            EnsureDecoderLoaded();
        // Last, as above.
        return AdoptSourceSize({info.width, info.height});
    }
    // The player's size, should it have come during the probe, is the one there is.
    FitSelfToVideoItem();
    if (positionWaits)
        EnsureDecoderLoaded();
}

void VideoItem::TakeUprightTurn(int turn)
{
    if (turn != m_self->uprightTurn) {
        m_self->uprightTurn = turn;
        m_self->playerPixmap = {};
    }
}

void VideoItem::FitSelfToVideoItem()
{
    // The probe, which knows the rotation, gives the size while it runs. The sink's is that of its frames as the player
    // hands them over.
    const QSize size = m_self->sink.videoSize();
    if (!size.isEmpty() && !m_self->player.IsReleased() && !m_self->probing)
        AdoptSourceSize(
            videorotation::Turned(size, videorotation::Remaining(m_self->uprightTurn, m_self->sink.videoTurn())));
}

void VideoItem::AdoptSourceSize(const QSize& size)
{
    const bool isNews = !m_self->sourceSizeKnown || size != m_self->sourceSize;
    m_self->sourceSize = size;
    m_self->sourceSizeKnown = true;
    const bool takesSize = TakesVideoSize();
    m_self->takesVideoSize = false;
    // Only a new item, and only once: one that has a size of its own keeps it, also when that is the size of a new
    // item, which a board read from its file cannot tell from a new one.
    if (takesSize) {
        SetWidth(float(size.width()));
        SetHeight(float(size.height()));
        // With no step of its own, the lines pinned to the video and its group follow it there and then: the next
        // undo or redo, of whatever step, would move them otherwise.
        if (ItemHost* canvas = GetOwningCanvas())
            canvas->SettleDependentItems();
    }
    if (isNews)
        emit OnVideoSizeChanged();
    m_self->onVideoSizeChanged.RunOnce(this);
}

bool VideoItem::TakesVideoSize() const
{
    return m_self->takesVideoSize && !IsCropped() && IsDefaultItemSize(GetWidth()) && IsDefaultItemSize(GetHeight());
}

bool VideoItem::AwaitsPlayerSize() const
{
    // While the probe runs its answer gives the size, and once the player is released no frame of it counts. A player
    // hands over a frame only once it is paused or playing: OnMediaLoaded() seeks it there, except for a file that
    // cannot be sought, which a stopped player shows nothing of. One that found no picture in the file fails, and is
    // released.
    const ItemPlayer& player = m_self->player;
    return TakesVideoSize() && !m_self->probing && !player.IsReleased() &&
           (!player.IsLoaded() || player.playbackState() != ItemPlayer::StoppedState);
}

bool VideoItem::IsFileMissing() const
{
    return !QFileInfo::exists(GetFilePath());
}

QStringList VideoItem::SupportedExtensions() const
{
    return GetSupportedVideoFormats();
}

QSize VideoItem::GetSourceSize() const
{
    return m_self->sourceSize;
}

bool VideoItem::IsSourceSizeLoaded() const
{
    return m_self->sourceSizeKnown;
}

QString VideoItem::GetCodecName() const
{
    return m_self->codecName;
}

void VideoItem::SetCodecName(const QString& name)
{
    m_self->codecName = name;
}

double VideoItem::GetFramerate() const
{
    return m_self->timing.framesPerSecond;
}

qint64 VideoItem::GetDurationMs() const
{
    const VideoTiming& timing = m_self->timing;
    return m_self->playerDurationMs > 0 ? m_self->playerDurationMs : timing.FrameToPositionExact(timing.frameCount);
}

qint64 VideoItem::GetBitrate() const
{
    constexpr qint64 kBitsPerByteTimesMsPerSecond = 8000;
    if (m_self->bitsPerSecond > 0)
        return m_self->bitsPerSecond;
    const qint64 durationMs = GetDurationMs();
    return durationMs > 0 ? QFileInfo(GetFilePath()).size() * kBitsPerByteTimesMsPerSecond / durationMs : 0;
}
