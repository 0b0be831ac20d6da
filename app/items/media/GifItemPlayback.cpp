#include "app/identifiers/Settings.h"
#include "app/items/media/GifItem.h"
#include "framework/math/Math.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kDefaultGifLongJumpFrames = 10;
constexpr float kGifRateForZero = 0.1f;
constexpr int kNormalMovieSpeedPercent = 100;
/// Keeps a board file's rate within what an int percentage holds.
constexpr float kMaxGifRate = 1e6f;
/// A stored position is a float, and may fall just short of the frame it was taken on.
constexpr float kGifFrameTolerance = 0.01f;

} // namespace

bool GifItem::IsPlaying() const
{
    return m_movie && (m_resting || m_movie->state() == QMovie::Running);
}

void GifItem::SetIsPlaying(bool playing)
{
    if (playing)
        Play();
    else
        Pause();
}

void GifItem::Play()
{
    if (!m_movie)
        return;
    ReachStoredFrame();
    m_resting = false;
    m_restartAtNextFrame = false;
    if (m_tagRange.IsActive()) {
        m_tagRange.ResetPingPong();
        const int current = GetCurrentFrame();
        const int start = m_tagRange.StartFrame();
        const int end = m_tagRange.EndFrame();
        const bool reverse = m_tagRange.Direction() == hx::paint::AnimationDirection::Reverse;
        if (reverse ? (current <= start || current > end) : (current < start || current >= end)) {
            SeekToRangeStart();
            // Starting the movie moves it on at once.
            m_restartAtNextFrame = !IsPlaying();
        }
    }
    m_movie->start();
}

void GifItem::Pause()
{
    m_resting = false;
    if (m_movie)
        m_movie->setPaused(true);
}

void GifItem::Stop()
{
    m_resting = false;
    m_storedFrame.reset();
    if (m_movie)
        m_movie->stop();
}

void GifItem::Seek(double position)
{
    position = std::isnan(position) ? 0 : std::clamp(position, 0.0, 1.0);
    if (!HasFrames()) {
        m_pendingSeek = position;
        return;
    }
    m_pendingSeek = 0;
    const int frame =
        int(hx::math::MapRangeClamped(float(position), 0, 1, 0, float(m_frameCount - 1)) + kGifFrameTolerance);
    // Many items at once come back from a record (a board that opens, an undo), and none should hold the window.
    if (IsDeserializing() && frame != GetCurrentFrame()) {
        m_storedFrame = frame;
        Rest();
        return;
    }
    JumpToFrame(frame);
}

float GifItem::GetNormalizedSeekPosition() const
{
    if (!HasFrames())
        return float(m_pendingSeek);
    return m_frameCount == 1 ? 0
                             : hx::math::MapRangeClamped(float(GetCurrentFrame()), 0, float(m_frameCount - 1), 0, 1);
}

void GifItem::SetSpeed(double speed)
{
    if (m_movie)
        m_movie->setSpeed(int(speed) * kNormalMovieSpeedPercent);
}

float GifItem::GetPlaybackRate() const
{
    return m_movie ? float(m_movie->speed()) / kNormalMovieSpeedPercent : m_rateWithoutMovie;
}

void GifItem::SetPlaybackRate(float rate)
{
    rate = rate > 0 ? std::min(rate, kMaxGifRate) : kGifRateForZero;
    if (m_movie)
        m_movie->setSpeed(qRound(rate * kNormalMovieSpeedPercent));
    else
        m_rateWithoutMovie = rate;
}

int GifItem::GetCurrentFrame() const
{
    if (!m_movie)
        return 0;
    return m_storedFrame ? *m_storedFrame : std::max(0, m_movie->currentFrameNumber());
}

int GifItem::GetNumFrames() const
{
    return m_frameCount;
}

void GifItem::MoveToFrame(int frame)
{
    // A movie that is sent past its end stops.
    m_storedFrame.reset();
    if (HasFrames())
        hx::ui::widgets::JumpMovieToFrame(*m_movie, std::clamp(frame, 0, m_frameCount - 1));
}

void GifItem::ReachStoredFrame()
{
    if (!m_movie || !m_storedFrame)
        return;
    // The item shows the frame as its own, so nobody needs to hear of it.
    const QSignalBlocker quiet(m_movie);
    MoveToFrame(*m_storedFrame);
}

bool GifItem::IsInAnyView() const
{
    if (!scene() || !isVisible())
        return false;
    const QRectF bounds = sceneBoundingRect();
    const QList<QGraphicsView*> views = scene()->views();
    return std::ranges::any_of(views, [&](const QGraphicsView* view) {
        return view->isVisible() && view->mapToScene(view->viewport()->rect()).boundingRect().intersects(bounds);
    });
}

void GifItem::Rest()
{
    if (!m_movie || m_movie->state() != QMovie::Running)
        return;
    // To the playback panel it plays on.
    const QSignalBlocker quiet(m_movie);
    m_movie->setPaused(true);
    m_resting = true;
}

void GifItem::WakeLater()
{
    // Not while the item paints: the movie's listeners may repaint.
    if (std::exchange(m_wakeQueued, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_wakeQueued = false;
            if (!m_movie || !std::exchange(m_resting, false))
                return;
            const QSignalBlocker quiet(m_movie);
            m_movie->setPaused(false);
        },
        Qt::QueuedConnection);
}

void GifItem::JumpToStart()
{
    MoveToFrame(0);
}

void GifItem::JumpToEnd()
{
    MoveToFrame(m_frameCount - 1);
}

void GifItem::JumpToFrame(int frame)
{
    if (!HasFrames())
        return;
    MoveToFrame(frame);
    emit NormalizedPositionChanged(GetNormalizedSeekPosition());
}

void GifItem::JumpToNextFrame()
{
    MoveToFrame(GetNextFrame());
}

void GifItem::JumpToPreviousFrame()
{
    MoveToFrame(GetPreviousFrame());
}

int GifItem::LongJumpNumFrames() const
{
    const int frames = hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::GIF_LONG_JUMP_FRAMES, 0);
    return frames >= 1 ? frames : kDefaultGifLongJumpFrames;
}

int GifItem::WheelJumpNumFrames() const
{
    return hx::ui::MediaWheelJump::GifFrames();
}

void GifItem::SetTagPlaybackTagId(const QUuid& tagId)
{
    if (tagId.isNull()) {
        m_tagRange.Clear();
        return;
    }
    hx::paint::AnimationTag tag;
    if (!FindAnimationTagById(GetAnnotationTags(), tagId, &tag)) {
        m_tagRange.SetTagId(tagId);
        return;
    }
    m_tagRange.SetTag(tag);
    m_tagRange.ClampTo(m_frameCount);
    m_lastRangeFrame = GetCurrentFrame();
}

void GifItem::SeekToRangeStart()
{
    if (!m_movie || !m_tagRange.IsActive())
        return;
    JumpToFrameWithinRange(m_tagRange.InitialFrame());
    m_lastRangeFrame = m_tagRange.InitialFrame();
}

bool GifItem::JumpToFrameWithinRange(int frame)
{
    if (frame < 0 || frame >= m_frameCount)
        return false;
    const QScopedValueRollback jumping(m_jumpingInsideRange, true);
    return hx::ui::widgets::JumpMovieToFrame(*m_movie, frame);
}

void GifItem::OnFrameChanged(int frameNumber)
{
    if (m_tagRange.IsActive() && IsPlaying() && SteerIntoRange(frameNumber))
        return;
    Redraw();
    emit NormalizedPositionChanged(GetNormalizedSeekPosition());
    // A frame that no view shows is the last one decoded until a view shows the item again.
    if (!IsInAnyView())
        Rest();
}

/// The movie only runs forwards, so each of its steps is turned into the range's. True when that took a jump, whose own
/// frame change has refreshed the item.
bool GifItem::SteerIntoRange(int frameNumber)
{
    if (std::exchange(m_restartAtNextFrame, false)) {
        SeekToRangeStart();
        return false;
    }
    if (m_jumpingInsideRange) {
        m_lastRangeFrame = frameNumber;
        return false;
    }
    const bool isMoviesOwnStep =
        frameNumber == m_lastRangeFrame + 1 || (frameNumber == 0 && m_lastRangeFrame == m_frameCount - 1);
    m_lastRangeFrame = m_tagRange.NextFrame(isMoviesOwnStep ? m_lastRangeFrame : frameNumber);
    return m_lastRangeFrame != frameNumber && JumpToFrameWithinRange(m_lastRangeFrame);
}

void GifItem::OnMovieStateChanged(QMovie::MovieState state)
{
    if (state == QMovie::Running && m_pendingSeek > 0)
        Seek(std::exchange(m_pendingSeek, 0));
}
