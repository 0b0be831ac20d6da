/*
 * Plays two media sources against one clock. Each timer tick turns elapsed time into a frame of
 * the master source, the other side's frame is found through the time at which that master frame
 * starts, and UpdateFrames fetches both images and reports changes. While a side has not settled
 * on its frame, the tick adds the wait to stalledMs, so the position holds instead of skipping.
 * When a swap or a failure changes the master, FollowNewMaster converts the position before
 * RefreshTimeline takes over the new count and rate.
 */
#include "framework/compare/ComparisonController.h"

#include "framework/compare/MediaFrameSource.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hx::compare {

namespace {

constexpr int kTickMs = 16;
constexpr double kFallbackMasterFps = 24.0;
// Keeps the division in TimelineMs away from zero.
constexpr double kMinFps = 0.001;
constexpr double kMinSpeed = 0.05;
constexpr double kMaxSpeed = 8.0;

/// The frame delays by which `master` keeps its own time; empty for a master that runs at its flat rate.
QList<int> OwnDelays(const MediaFrameSource* master)
{
    if (!master)
        return {};
    const QList<int> delays = master->FrameDelays();
    // A list counts only with one delay per frame and a positive total. With a total of zero every
    // frame would be over at once.
    if (delays.isEmpty() || delays.size() != master->FrameCount() ||
        std::accumulate(delays.begin(), delays.end(), qint64(0)) <= 0)
        return {};
    return delays;
}

/// When frame `frame` of a master with `delays` comes on screen, in ms from its start.
qint64 StartMs(const QList<int>& delays, int frame)
{
    // Delays of 100, 50 and 100 put frame 2 at 150 ms, and a frame beyond the list at 250 ms.
    // Negative delays count as 0, as in FrameAtMs, so both functions agree on the time line.
    const auto end = delays.begin() + std::clamp<qsizetype>(frame, 0, delays.size());
    return std::accumulate(delays.begin(), end, qint64(0),
                           [](qint64 sum, int delay) { return sum + std::max(0, delay); });
}

/// The frame of a master with `delays` on screen at `ms`; the frame count once its last frame is over.
int FrameAtMs(const QList<int>& delays, qint64 ms)
{
    qint64 end = 0;
    for (int i = 0; i < delays.size(); ++i) {
        end += std::max(0, delays.at(i));
        // Strictly greater, because a frame is over at its end: with delays of 100, 50 and 100,
        // 150 ms is already frame 2. At 250 ms the loop runs out and gives 3, which OnTick takes
        // as the end.
        if (end > ms)
            return i;
    }
    return static_cast<int>(delays.size());
}

/// When master frame `frame` comes on screen, in ms: by the master's own delays where it keeps them, else at `fps`.
qint64 TimelineMs(const MediaFrameSource* master, double fps, int frame)
{
    if (const QList<int> delays = OwnDelays(master); !delays.isEmpty())
        return StartMs(delays, frame);
    // Frame 12 at 24 fps comes on at 500 ms.
    return qRound64(frame * 1000.0 / std::max(kMinFps, fps));
}

} // namespace

bool SourceSettledAt(const MediaFrameSource& source, int index)
{
    // A side that failed will never decode a frame: waiting for it would hold the other side for good.
    if (source.HasFailed() || source.HasFrame(index))
        return true;
    const int start = source.BufferedFrameStart();
    const int end = source.BufferedFrameEnd();
    if (start < 0 || end < 0)
        return false;
    if (start <= index && index < end)
        return true;
    return source.IsEndOfStream() && index > end;
}

ComparisonController::ComparisonController(QObject* parent)
    : QObject(parent)
{
    // The timer only samples the clock. OnTick computes the position from elapsed time, so a late
    // tick delays a picture but does not shift the time line.
    tickTimer.setInterval(kTickMs);
    connect(&tickTimer, &QTimer::timeout, this, &ComparisonController::OnTick);
}

namespace {

/// A source that failed has no frames to step through, whatever its kind.
bool Plays(const MediaFrameSource* source)
{
    return source && source->IsAnimated() && !source->HasFailed();
}

} // namespace

// Prefers a side that plays, A before B. When neither does, the source that exists is the master,
// again A first, so two stills have one too.
MediaFrameSource* ComparisonController::MasterSource() const
{
    if (Plays(sourceA))
        return sourceA;
    if (Plays(sourceB))
        return sourceB;
    return sourceA ? sourceA : sourceB;
}

bool ComparisonController::CanPlay() const
{
    return Plays(sourceA) || Plays(sourceB);
}

QImage ComparisonController::FrameImageA() const
{
    return sourceA ? sourceA->FrameAt(FrameIndexForSource(sourceA)) : QImage();
}

QImage ComparisonController::FrameImageB() const
{
    return sourceB ? sourceB->FrameAt(FrameIndexForSource(sourceB)) : QImage();
}

int ComparisonController::FrameIndexForSource(const MediaFrameSource* source) const
{
    return FrameIndexForSourceAt(source, masterFrame);
}

// The master's index passes through unchanged, also beyond its count, since a trip through
// milliseconds could round to a neighbour. The other side goes by time: frame 12 of a 24 fps
// master asks it for its frame at 500 ms.
int ComparisonController::FrameIndexForSourceAt(const MediaFrameSource* source, int master) const
{
    if (!source)
        return 0;
    const MediaFrameSource* masterSource = MasterSource();
    if (source == masterSource)
        return master;
    return source->FrameForTimeMs(TimelineMs(masterSource, masterFps, master));
}

void ComparisonController::SetSources(MediaFrameSource* a, MediaFrameSource* b)
{
    Release(sourceA);
    if (sourceB != sourceA)
        Release(sourceB);
    sourceA = a;
    sourceB = b;
    Connect(a);
    // A and B may be the same object. Connecting it twice would run each handler twice.
    if (b != a)
        Connect(b);
    frameImageA = QImage();
    frameImageB = QImage();
    // FrameIndexForSource gives 0 for a missing side, which differs from -1, so UpdateFrames emits
    // FramesChanged even when both sources are null.
    frameIndexA = -1;
    frameIndexB = -1;
    RefreshTimeline();
    UpdateFrames();
    emit SourcesChanged();
}

void ComparisonController::Release(MediaFrameSource* source)
{
    if (!source)
        return;
    // Cut the connections first: deletion waits for the event loop, and a signal in between would
    // still reach this controller. The delay also lets a source be replaced from within one of its
    // own signals.
    disconnect(source, nullptr, this, nullptr);
    source->deleteLater();
}

void ComparisonController::Connect(MediaFrameSource* source)
{
    if (!source)
        return;
    source->setParent(this);
    connect(source, &MediaFrameSource::FrameAvailable, this, [this](int) {
        // While playing, the tick picks new frames up.
        if (state != Playback::Playing)
            UpdateFrames();
    });
    connect(source, &MediaFrameSource::Ready, this, [this] {
        RefreshTimeline();
        UpdateFrames();
        emit SourcesChanged();
    });
    connect(source, &MediaFrameSource::Failed, this, [this](const QString& error) {
        emit SourceFailed(error);
        // The other side may be the one to follow now, or nothing may play any more.
        FollowNewMaster();
        RefreshTimeline();
        if (!CanPlay())
            Pause();
        UpdateFrames();
        emit SourcesChanged();
    });
}

void ComparisonController::SwapSources()
{
    std::swap(sourceA, sourceB);
    // The remembered images and indices move with their sources. UpdateFrames may then see no
    // change and emit no FramesChanged, so listeners learn of the swap from SourcesChanged.
    std::swap(frameImageA, frameImageB);
    std::swap(frameIndexA, frameIndexB);
    FollowNewMaster();
    RefreshTimeline();
    UpdateFrames();
    emit SourcesChanged();
}

void ComparisonController::FollowNewMaster()
{
    // A master frame is a moment only on the time line of its own master: the new one goes on from the frame it
    // showed as the follower, and the clock starts again from there.
    MediaFrameSource* master = MasterSource();
    if (!master || !timelineMaster || master == timelineMaster)
        return;
    // Needs the old master's rate, so this must run before RefreshTimeline overwrites masterFps
    // and timelineMaster.
    masterFrame = master->FrameForTimeMs(TimelineMs(timelineMaster, masterFps, masterFrame));
    if (state == Playback::Playing)
        RestartClock();
}

void ComparisonController::RefreshTimeline()
{
    MediaFrameSource* master = MasterSource();
    timelineMaster = master;
    masterFrameCount = master ? master->FrameCount() : 0;
    masterFps = master && master->Fps() > 0 ? master->Fps() : kFallbackMasterFps;
    // A shorter master pulls the position back to its last frame: 120 becomes 99 for 100 frames.
    // Without frames it drops to 0.
    if (masterFrameCount > 0)
        masterFrame = std::min(masterFrame, masterFrameCount - 1);
    else
        masterFrame = 0;
}

void ComparisonController::RestartClock()
{
    // The position is counted from this frame by the playing time since this call, so all four
    // marks are reset together. An old stalledMs would be subtracted from a fresh clock and move
    // the position back.
    anchorFrame = masterFrame;
    clock.restart();
    stalledMs = 0;
    lastTickMs = 0;
}

void ComparisonController::SetBuffering(bool waiting)
{
    if (waiting == buffering)
        return;
    buffering = waiting;
    emit BufferingChanged(waiting);
}

void ComparisonController::UpdateFrames()
{
    const int ia = FrameIndexForSource(sourceA);
    const int ib = FrameIndexForSource(sourceB);
    if (sourceA)
        sourceA->SetPlayheadHint(ia);
    if (sourceB)
        sourceB->SetPlayheadHint(ib);
    const QImage imageA = sourceA ? sourceA->FrameAt(ia) : QImage();
    const QImage imageB = sourceB ? sourceB->FrameAt(ib) : QImage();
    // cacheKey compares the identity of the images without reading pixels. The indices count too,
    // because a side can move on while its image stays null.
    const bool changed = imageA.cacheKey() != frameImageA.cacheKey() || imageB.cacheKey() != frameImageB.cacheKey() ||
                         ia != frameIndexA || ib != frameIndexB;
    frameImageA = imageA;
    frameImageB = imageB;
    frameIndexA = ia;
    frameIndexB = ib;
    // Only playback waits for a frame, so this clears the buffering flag in any other state.
    const bool waiting = state == Playback::Playing &&
                         ((sourceA && !SourceSettledAt(*sourceA, ia)) || (sourceB && !SourceSettledAt(*sourceB, ib)));
    SetBuffering(waiting);
    if (changed)
        emit FramesChanged();
    emit PositionChanged();
}

void ComparisonController::OnTick()
{
    if (state != Playback::Playing)
        return;
    const qint64 now = clock.elapsed();
    MediaFrameSource* master = MasterSource();
    // A master with frame delays of its own holds each frame as long as it says, not at its average rate.
    const QList<int> delays = OwnDelays(master);
    // With anchor 10, 24 fps, speed 1, 500 ms elapsed and 100 ms stalled, 400 ms make 9.6 frames,
    // cut to 9, so f is 19. With own delays, the same 400 ms are added to the start time of the
    // anchor frame.
    const int f =
        delays.isEmpty()
            ? anchorFrame + static_cast<int>(std::trunc((now - stalledMs) * speed * masterFps / 1000.0))
            : FrameAtMs(delays, StartMs(delays, anchorFrame) + static_cast<qint64>((now - stalledMs) * speed));

    if (master && master->IsEndOfStream()) {
        const int end = master->BufferedFrameEnd();
        // A stream may end before its stated count: with 100 frames stated and 89 the last one
        // buffered, f = 90 stops playback on 89 instead of waiting for 90.
        if (end >= 0 && f > end) {
            lastTickMs = now;
            if (masterFrameCount > 0) {
                masterFrame = std::min(masterFrameCount - 1, end);
                UpdateFrames();
            }
            Pause();
            return;
        }
    }
    if (masterFrameCount >= 1 && f >= masterFrameCount) {
        lastTickMs = now;
        // A long gap between ticks can carry f past several frames, so the position is set to the
        // last one before playback pauses.
        masterFrame = masterFrameCount - 1;
        UpdateFrames();
        Pause();
        return;
    }

    // Both sides are tested for frame f before masterFrame moves, so neither runs ahead of the
    // other.
    const bool ready = (!sourceA || SourceSettledAt(*sourceA, FrameIndexForSourceAt(sourceA, f))) &&
                       (!sourceB || SourceSettledAt(*sourceB, FrameIndexForSourceAt(sourceB, f)));
    if (ready) {
        lastTickMs = now;
        SetBuffering(false);
        if (f != masterFrame) {
            masterFrame = std::max(0, f);
            UpdateFrames();
        }
        return;
    }
    // masterFrame stays behind during the wait, so the hints name frame f, the one playback needs
    // next.
    for (MediaFrameSource* source : {sourceA, sourceB}) {
        if (source)
            source->SetPlayheadHint(FrameIndexForSourceAt(source, f));
    }
    // Time spent waiting does not count on the clock, so playback resumes where it stalled.
    stalledMs += now - lastTickMs;
    // After a ready tick at 160 ms, waits at 176 and 192 ms add 16 each, so a tick at 208 ms still
    // counts 176 and asks for the same frame. Without this line a wait would be charged again at
    // the next tick.
    lastTickMs = now;
    SetBuffering(true);
}

void ComparisonController::Play()
{
    if (!CanPlay() || state == Playback::Playing)
        return;
    state = Playback::Playing;
    // Time spent paused or stopped must not count, so the clock starts again from the current
    // frame.
    RestartClock();
    tickTimer.start();
    emit StateChanged();
    emit PlaybackStarted();
}

void ComparisonController::Pause()
{
    if (state != Playback::Playing)
        return;
    // The state changes first because UpdateFrames below reads it and would otherwise report
    // waiting again.
    state = Playback::Paused;
    tickTimer.stop();
    SetBuffering(false);
    emit StateChanged();
    UpdateFrames();
}

void ComparisonController::TogglePlayPause()
{
    if (state == Playback::Playing)
        Pause();
    else
        Play();
}

void ComparisonController::Stop()
{
    tickTimer.stop();
    state = Playback::Stopped;
    masterFrame = 0;
    SetBuffering(false);
    emit StateChanged();
    UpdateFrames();
}

void ComparisonController::StepFrames(int delta)
{
    // Pausing first keeps the next tick from overwriting the step.
    if (state == Playback::Playing)
        Pause();
    SeekMasterFrame(masterFrame + delta);
}

void ComparisonController::SeekMasterFrame(int frame)
{
    // The inner max keeps the upper bound at 0 when there are no frames; std::clamp needs bounds
    // in order.
    masterFrame = std::clamp(frame, 0, std::max(0, masterFrameCount - 1));
    if (state == Playback::Playing)
        RestartClock();
    UpdateFrames();
}

void ComparisonController::SeekNormalized(float position)
{
    const float p = std::clamp(position, 0.0f, 1.0f);
    // Scaling by the count less one makes 1.0 the last frame: of 101 frames, 0.5 gives 50 and 1.0
    // gives 100.
    SeekMasterFrame(qRound(p * std::max(0, masterFrameCount - 1)));
}

void ComparisonController::SetSpeed(double value)
{
    speed = std::clamp(value, kMinSpeed, kMaxSpeed);
    // The new speed must count only from now. Otherwise 10 s played at speed 1 would turn into 20
    // s on a change to 2, and the position would jump.
    if (state == Playback::Playing)
        RestartClock();
}

QPair<float, float> ComparisonController::BufferedRangeNormalized() const
{
    const QPair<float, float> none{-1.0f, -1.0f};
    if (masterFrameCount <= 0)
        return none;
    const auto rangeOf = [&](const MediaFrameSource* s) -> QPair<float, float> {
        // A side that is missing or not a video counts as held in full, so it does not narrow the
        // other side's range.
        if (!s || s->Kind() != MediaKind::Video)
            return {0.0f, 1.0f};
        const int start = s->BufferedFrameStart();
        const int end = s->BufferedFrameEnd();
        if (start < 0 || end < 0)
            return {-1.0f, -1.0f};
        // Converts source frames to master frames. With a 24 fps master of 100 frames, a 48 fps
        // source has r = 0.5, so its frames 20 to 59 become 0.1 to 0.3; the end is inclusive,
        // hence the + 1.
        const double r = masterFps / (s->Fps() > 0 ? s->Fps() : masterFps);
        return {float(start * r) / masterFrameCount, float((end + 1) * r) / masterFrameCount};
    };
    const auto ra = rangeOf(sourceA);
    const auto rb = rangeOf(sourceB);
    if (ra.first < 0 || rb.first < 0)
        return none;
    // The overlap of both ranges: 0.1 to 0.5 and 0.3 to 0.8 give 0.3 to 0.5. Ranges that do not
    // overlap give none.
    const float lo = std::max(ra.first, rb.first);
    const float hi = std::min(ra.second, rb.second);
    if (hi <= lo)
        return none;
    return {std::clamp(lo, 0.0f, 1.0f), std::clamp(hi, 0.0f, 1.0f)};
}

} // namespace hx::compare
