// Loading the video, moving through it, the trim range and looping inside it.

#include "app/media/VideoRotation.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "app/properties/trim/VideoTrimEditorSelf.h"
#include "framework/media/MediaPlayer.h"
#include "framework/media/VideoSink.h"
#include "framework/platform/Media.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSpinBox>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

/// Looping jumps back this much before the end of the range, so that the frame after it never shows.
constexpr qint64 kLoopThresholdMs = 10;
constexpr double kMsPerSecond = 1000;

} // namespace

// Time

bool VideoTrimEditor::Self::HasDuration() const
{
    return Duration() > 0;
}

qint64 VideoTrimEditor::Self::Duration() const
{
    return PlayerSeeks() ? player->duration() : fileDurationMs;
}

bool VideoTrimEditor::Self::PlayerSeeks() const
{
    return player && player->duration() > 0;
}

double VideoTrimEditor::Self::FrameRate() const
{
    const double playerRate = player ? player->videoFrameRate() : 0;
    return trimframes::EffectiveRate(playerRate > 0 ? playerRate : fileFrameRate);
}

qint64 VideoTrimEditor::Self::ShownFrame() const
{
    const qint64 frame =
        currentFrame >= 0 ? currentFrame : trimframes::FrameAtMs(double(player->position()), FrameRate());
    return std::min(frame, LastFrame());
}

qint64 VideoTrimEditor::Self::LastFrame() const
{
    return trimframes::FrameCount(Duration(), FrameRate()) - 1;
}

trimframes::FrameRange VideoTrimEditor::Self::TrimFrames() const
{
    return trimframes::SnapRange(timeline->TrimStart(), timeline->TrimEnd(), Duration(), FrameRate(),
                                 trimframes::EHandle::None);
}

qint64 VideoTrimEditor::Self::AbsStartTrimTime() const
{
    return HasDuration() ? trimframes::RangeCutMs(TrimFrames(), Duration(), FrameRate()).first : 0;
}

qint64 VideoTrimEditor::Self::AbsEndTrimTime() const
{
    return HasDuration() ? trimframes::RangeCutMs(TrimFrames(), Duration(), FrameRate()).second : 0;
}

double VideoTrimEditor::Self::GetNormalizedPlaybackTime() const
{
    if (!HasDuration())
        return 0;
    return trimframes::BoundaryPosition(ShownFrame(), Duration(), FrameRate());
}

trimframes::EHandle VideoTrimEditor::Self::DraggedHandle() const
{
    if (timeline->IsDraggingBoth())
        return trimframes::EHandle::Both;
    if (timeline->IsDraggingLeft())
        return trimframes::EHandle::Start;
    return timeline->IsDraggingRight() ? trimframes::EHandle::End : trimframes::EHandle::None;
}

// Moving the player

// The player shows the first frame that starts at or after where it is sent, so it is always sent to the start of
// the frame wanted.

void VideoTrimEditor::Self::SeekToMs(qint64 ms)
{
    SeekToFrame(std::min(trimframes::FrameAtMs(double(ms), FrameRate()), LastFrame()));
}

void VideoTrimEditor::Self::SeekToCut(qint64 ms)
{
    SeekToFrame(std::min(trimframes::FirstFrameFrom(double(ms), FrameRate()), LastFrame()));
}

void VideoTrimEditor::Self::SeekToFrame(qint64 frame)
{
    currentFrame = frame;
    if (!PlayerSeeks()) {
        ShowDecodedFrame(frame);
        return;
    }
    seekingToFrame = frame;
    hx::platform::SeekPlayer(player, hx::platform::PausedSeekPositionMs(frame, FrameRate()));
}

void VideoTrimEditor::Self::JumpToPreviousFrame()
{
    if (!HasDuration())
        return;
    SeekToFrame(std::max<qint64>(0, ShownFrame() - 1));
}

void VideoTrimEditor::Self::JumpToNextFrame()
{
    if (!HasDuration())
        return;
    SeekToFrame(std::min(ShownFrame() + 1, LastFrame()));
}

void VideoTrimEditor::Self::GoToStart()
{
    if (!HasDuration())
        return;
    SeekToFrame(TrimFrames().first);
}

void VideoTrimEditor::Self::GoToEnd()
{
    if (!HasDuration())
        return;
    SeekToFrame(TrimFrames().end - 1);
}

void VideoTrimEditor::Self::CheckPositionForLooping(qint64 position)
{
    if (!looping || loopEnd <= 0 || !PlayerSeeks() || loopStart >= loopEnd)
        return;
    const qint64 threshold = loopEnd - kLoopThresholdMs;
    const bool both = timeline->IsDraggingBoth();
    const bool start = timeline->IsDraggingLeft();
    const bool end = timeline->IsDraggingRight();
    if (!both && !start && !end) {
        if (position >= threshold || position < loopStart)
            SeekToCut(loopStart);
    } else if ((both || start) && position >= threshold) {
        SeekToCut(loopStart);
    } else if (end && position < loopStart) {
        // The last frame of the range.
        SeekToFrame(std::max<qint64>(0, trimframes::FirstFrameFrom(double(loopEnd), FrameRate()) - 1));
    }
    startHandleActive = start && !both;
}

// Loading

void VideoTrimEditor::SetVideoPath(const QString& path, qint64 startMs)
{
    Self& self = *m_self;
    self.videoPath = path;
    self.pendingStartMs = startMs;
    self.player->setSource(QUrl::fromLocalFile(path));

    connect(
        self.videoSink, &hx::media::VideoSink::videoSizeChanged, this, [this] { m_self->OfferVideoWidth(); },
        Qt::SingleShotConnection);
    connect(self.player, &hx::media::MediaPlayer::mediaStatusChanged, this, &VideoTrimEditor::OnMediaStatusChanged,
            Qt::UniqueConnection);
    if (auto* service = Project::GetSubsystem<VideoUtilsSubsystem>()) {
        const QPointer<VideoTrimEditor> alive(this);
        service->QueryVideoInfo(path,
                                [alive, path](const VideoInfo& info) {
                                    if (alive && alive->m_self->videoPath == path)
                                        alive->m_self->AdoptVideoInfo(info);
                                },
                                {});
    }
    UpdateTimecodeDisplay();
    self.RenderThumbnails();
}

void VideoTrimEditor::OnMediaStatusChanged()
{
    const hx::media::MediaPlayer::MediaStatus status = m_self->player->mediaStatus();
    if ((status != hx::media::MediaPlayer::LoadedMedia && status != hx::media::MediaPlayer::BufferedMedia) ||
        !m_self->HasDuration() || m_self->mediaApplied)
        return;
    disconnect(m_self->player, &hx::media::MediaPlayer::mediaStatusChanged, this, nullptr);
    m_self->mediaApplied = true;
    m_self->ApplyLoadedMedia();
}

void VideoTrimEditor::Self::AdoptVideoInfo(const VideoInfo& info)
{
    fileDurationMs = info.durationSecs > 0 ? qint64(std::llround(info.durationSecs * kMsPerSecond)) : 0;
    fileFrameRate = std::max(0.0, info.fps);
    probedWidth = info.width;
    viewport->uprightTurn = info.uprightTurn;
    viewport->update();
    OfferVideoWidth();
    editor->OnMediaStatusChanged();
}

void VideoTrimEditor::Self::OfferVideoWidth()
{
    // The sink tells the size only once a frame has come, which a player that cannot seek may never send, and as the
    // player hands its frames over, turned or not.
    const QSize size = videoSink->videoSize();
    const int turn = videorotation::Remaining(viewport->uprightTurn, videoSink->videoTurn());
    const int width = size.isEmpty() ? probedWidth : videorotation::Turned(size, turn).width();
    if (width > 0) {
        videoWidth = width;
        widthSpinBox->setValue(width);
    }
}

void VideoTrimEditor::Self::ShowDecodedFrame(qint64 frame)
{
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!service)
        return;
    const int request = ++decodedFrameRequest;
    const QPointer<VideoTrimEditor> alive(editor);
    service->ExtractFrame(videoPath, int(frame),
                          [alive, request](const QPixmap& picture) {
                              if (!alive || alive->m_self->decodedFrameRequest != request)
                                  return;
                              alive->m_self->viewport->still = picture.toImage();
                              alive->m_self->viewport->update();
                              alive->OnPositionChanged(alive->m_self->player->position());
                          },
                          {});
}

void VideoTrimEditor::Self::ApplyLoadedMedia()
{
    const bool hasStart = pendingStartMs >= 0;
    // A time, not a fraction of the length: the caller's length need not be the player's, and a fraction times a
    // length, cut to whole milliseconds, mostly falls just before the frame's start.
    const qint64 startMs = std::max<qint64>(0, pendingStartMs);
    pendingStartMs = -1;

    // The timeline refuses a start at or after the end handle; then the range stays as it is.
    if (hasStart) {
        const double start = double(startMs) / double(Duration());
        timeline->SetStartTrim(trimframes::BoundaryPosition(trimframes::NearestBoundary(start, Duration(), FrameRate()),
                                                            Duration(), FrameRate()));
    }

    // Opens paused, on the frame shown at the start.
    player->pause();
    SeekToFrame(std::min(trimframes::FrameAtWholeMs(startMs, FrameRate()), LastFrame()));
    editor->UpdateTimecodeDisplay();
}

// Handlers

void VideoTrimEditor::OnPlaybackStateChanged(hx::ui::widgets::PlaybackControls::PlaybackState newState)
{
    using hx::ui::widgets::PlaybackControls;
    if (newState == PlaybackControls::Playing) {
        m_self->player->play();
    } else {
        m_self->player->pause();
        if (newState == PlaybackControls::Stopped)
            m_self->SeekToCut(m_self->loopStart);
    }
}

void VideoTrimEditor::OnPrevFrameClicked()
{
    m_self->JumpToPreviousFrame();
}

void VideoTrimEditor::OnNextFrameClicked()
{
    m_self->JumpToNextFrame();
}

void VideoTrimEditor::OnGoToStartClicked()
{
    m_self->GoToStart();
}

void VideoTrimEditor::OnGoToEndClicked()
{
    m_self->GoToEnd();
}

void VideoTrimEditor::OnSetPlaybackSpeed(float speed)
{
    m_self->player->setPlaybackRate(speed);
}

void VideoTrimEditor::OnVideoFrameChanged(const hx::media::VideoFrame& frame)
{
    Self& self = *m_self;
    const bool timed = frame.isValid() && frame.startTime() >= 0;
    const bool playing = self.player->playbackState() == hx::media::MediaPlayer::PlayingState;
    // A paused player has shown the frame of its last seek: a later one is left over from a seek that it replaced,
    // as when a handle was dragged fast, and would move the frame in view away from where the user put it.
    if (timed && !playing && self.seekingToFrame < 0)
        return;
    self.viewport->frame = frame;
    self.viewport->still = {};
    self.viewport->repaint();
    if (!timed)
        return;
    const qint64 shown = trimframes::FrameAtMs(double(frame.startTime()) / 1000, self.FrameRate());
    if (self.seekingToFrame >= 0 && shown != self.seekingToFrame && !(playing && shown > self.seekingToFrame))
        return;
    self.seekingToFrame = -1;
    self.currentFrame = shown;
}

void VideoTrimEditor::OnTrimRangeChanged(double start, double end)
{
    Self& self = *m_self;
    if (!self.HasDuration())
        return;
    const qint64 duration = self.Duration();
    const double rate = self.FrameRate();
    const trimframes::FrameRange range = trimframes::SnapRange(start, end, duration, rate, self.DraggedHandle());
    const double snappedStart = trimframes::BoundaryPosition(range.first, duration, rate);
    const double snappedEnd = trimframes::BoundaryPosition(range.end, duration, rate);
    if (!self.snappingRange && (snappedStart != start || snappedEnd != end)) {
        // The timeline reports the snapped range again, and that report does the rest.
        self.snappingRange = true;
        self.timeline->SetTrimRange(snappedStart, snappedEnd);
        self.snappingRange = false;
        return;
    }

    const bool both = self.timeline->IsDraggingBoth();
    self.startHandleActive = !both && self.timeline->IsDraggingLeft();
    self.loopStart = trimframes::BoundaryCutMs(range.first, duration, rate);
    self.loopEnd = trimframes::BoundaryCutMs(range.end, duration, rate);
    // Dragging the start handle shows the first frame of the range, dragging the end handle the last.
    self.SeekToFrame(both || self.startHandleActive ? range.first : range.end - 1);
}

void VideoTrimEditor::SetStartTrimTimeToPlaybackPosition()
{
    if (!m_self->HasDuration())
        return;
    m_self->timeline->SetStartTrim(m_self->GetNormalizedPlaybackTime());
    m_self->GoToStart();
}

void VideoTrimEditor::SetEndTrimTimeToPlaybackPosition()
{
    Self& self = *m_self;
    if (!self.HasDuration())
        return;
    // After the frame in view, so that the range ends with it.
    self.timeline->SetEndTrim(trimframes::BoundaryPosition(self.ShownFrame() + 1, self.Duration(), self.FrameRate()));
    self.GoToEnd();
}

void VideoTrimEditor::OnPositionChanged(qint64 position)
{
    Self& self = *m_self;
    if (self.player->playbackState() == hx::media::MediaPlayer::PlayingState)
        self.CheckPositionForLooping(position);
    qint64 shown = self.timeline->IsDraggingBoth() ? self.loopStart : position;
    // A player that cannot seek stays where it is while the frame in view is decoded here.
    if (!self.PlayerSeeks() && !self.viewport->still.isNull())
        shown = qint64(trimframes::BoundaryMs(self.ShownFrame(), self.Duration(), self.FrameRate()));
    double normalized = self.HasDuration() ? double(shown) / double(self.Duration()) : 0;
    const double scale = self.timeline->Scale();
    if (scale > 1) {
        const double offset = self.timeline->Offset();
        normalized = (std::clamp(normalized, offset, offset + 1 / scale) - offset) * scale;
    }
    {
        const QSignalBlocker blocker(self.seekSlider);
        self.seekSlider->SetValueNormalized(float(normalized));
    }
    UpdateTimecodeDisplay();
}

void VideoTrimEditor::OnSeekSliderMoved()
{
    Self& self = *m_self;
    const double value = self.seekSlider->GetValueNormalized();
    const double scale = self.timeline->Scale();
    const double position = scale > 1 ? value / scale + self.timeline->Offset() : value;
    self.SeekToMs(qint64(double(self.Duration()) * position));
}

void VideoTrimEditor::UpdateTimecodeDisplay()
{
    const Self& self = *m_self;
    if (!self.HasDuration())
        return;
    qint64 position = self.timeline->IsDraggingBoth() ? self.loopStart : self.player->position();
    // A player that cannot seek stays where it is while the frame in view is decoded here.
    if (!self.PlayerSeeks() && !self.viewport->still.isNull())
        position = qint64(trimframes::BoundaryMs(self.ShownFrame(), self.Duration(), self.FrameRate()));
    self.timecodeLabel->setText(trimframes::Timecode(position) + QStringLiteral(" / ") +
                                trimframes::Timecode(self.Duration()));
}
