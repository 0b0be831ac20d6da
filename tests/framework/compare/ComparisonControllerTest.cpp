/*
 * Drives the controller that plays two media side by side, mostly with HeldFrames, a source that
 * decodes nothing and holds just the frames a test puts in. SetSources takes both sides, one
 * becomes the master whose frames form the time line, and the other side's frame is worked out
 * from the same moment in time. Seeks and swaps are checked right after the call. Playback runs on
 * a real clock, so the tests that play wait for a state or a frame and allow some margin.
 */
#include "framework/compare/ComparisonController.h"

#include "framework/compare/MediaFrameSource.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QElapsedTimer>
#include <QSet>

using hx::compare::ComparisonController;
using hx::compare::GifFrameSource;
using hx::compare::MediaFrameSource;
using hx::compare::MediaKind;
using Playback = ComparisonController::Playback;

namespace {

/// A source on plain values: it holds exactly the frames a test gives it, and records the hints it gets.
class HeldFrames : public MediaFrameSource
{
public:
    // Count and rate are what a file header would claim. No frame is held yet, so a test can
    // promise more frames than it delivers.
    HeldFrames(MediaKind kind, int count, double rate)
        : MediaFrameSource("held")
        , kind(kind)
    {
        frameCount = count;
        fps = rate;
    }

    // Both ends are included, so Hold(0, 2) adds three frames. No signal is raised: a waiting
    // controller has to find the new frames by asking.
    void Hold(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            held.insert(i);
    }

    // Launches no worker, so the held frames change only when a test changes them.
    bool Start() override { return true; }
    MediaKind Kind() const override { return kind; }
    bool HasFrame(int index) const override { return held.contains(index); }
    QImage FrameAt(int index) const override
    {
        if (!held.contains(index))
            return {};
        QImage frame(2, 2, QImage::Format_RGB32);
        // The red channel carries the index modulo 256, so neighbouring frames differ.
        frame.fill(qRgb(index % 256, 0, 0));
        return frame;
    }
    // A video reports its lowest and highest held index, or -1 when it holds none. Gaps do not
    // show: with 0 to 10 and 12 to 20 held the range is 0 to 20, and only HasFrame tells that 11
    // is absent.
    int BufferedFrameStart() const override
    {
        return kind == MediaKind::Video ? (held.isEmpty() ? -1 : *std::min_element(held.begin(), held.end()))
                                        : MediaFrameSource::BufferedFrameStart();
    }
    int BufferedFrameEnd() const override
    {
        return kind == MediaKind::Video ? (held.isEmpty() ? -1 : *std::max_element(held.begin(), held.end()))
                                        : MediaFrameSource::BufferedFrameEnd();
    }
    bool IsEndOfStream() const override { return ended; }
    void SetPlayheadHint(int index) override { hints.append(index); }
    void Fail(const QString& error) { EmitFailed(error); }

    MediaKind kind;
    QSet<int> held;
    // When true, no further frames will come, whatever frameCount promises.
    bool ended = false;
    QList<int> hints;

protected:
    void RunWorker() override {}
};

// The tests never delete what they pass to SetSources; the controller disposes of a source once it
// is replaced.
HeldFrames* Still()
{
    auto* still = new HeldFrames(MediaKind::Image, 1, 24.0);
    still->Hold(0, 0);
    return still;
}

// With complete false the clip starts empty, and the test holds the frames it wants.
HeldFrames* Video(int count, double fps, bool complete = true)
{
    auto* video = new HeldFrames(MediaKind::Video, count, fps);
    if (complete)
        video->Hold(0, count - 1);
    return video;
}

} // namespace

TEST(ComparisonController, TwoStillsCannotPlay)
{
    ComparisonController controller;
    controller.SetSources(Still(), Still());
    // The spy is made after SetSources, so it counts only what Play causes.
    QSignalSpy states(&controller, &ComparisonController::StateChanged);
    controller.Play();
    EXPECT_FALSE(controller.CanPlay());
    EXPECT_EQ(controller.GetPlaybackState(), Playback::Stopped);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(controller.MasterFrameCount(), 1);
    EXPECT_EQ(controller.MasterFps(), 24.0);
    EXPECT_FALSE(controller.FrameImageA().isNull());
}

TEST(ComparisonController, TheAnimatedSideIsMasterAndTheOtherFollowsByTime)
{
    ComparisonController controller;
    HeldFrames* still = Still();
    HeldFrames* video = Video(48, 24.0);
    controller.SetSources(still, video);
    EXPECT_EQ(controller.MasterSource(), video);
    EXPECT_EQ(controller.MasterFrameCount(), 48);
    controller.SeekMasterFrame(30);
    EXPECT_EQ(controller.FrameIndexA(), 0);
    EXPECT_EQ(controller.FrameIndexB(), 30);

    // Swapping keeps the video as master.
    controller.SwapSources();
    EXPECT_EQ(controller.MasterSource(), video);
    EXPECT_EQ(controller.FrameIndexA(), 30);

    ComparisonController rates;
    rates.SetSources(Video(90, 30.0), Video(180, 60.0));
    // One second is frame 30 at 30 fps and frame 60 at 60 fps. The master's last frame, 89, maps
    // to 89 / 30 * 60 = 178, not to B's last frame, 179.
    EXPECT_EQ(rates.FrameIndexForSourceAt(rates.SourceB(), 30), 60);
    EXPECT_EQ(rates.FrameIndexForSourceAt(rates.SourceB(), 89), 178);
}

TEST(ComparisonController, KeepsTheMomentOnShowWhenTheMasterChanges)
{
    // A master frame counts frames of the master: kept as a bare number across a new master, it moved both sides.
    const auto gifAndVideo = [](ComparisonController& controller) {
        auto* gif = new HeldFrames(MediaKind::Gif, 100, 10.0);
        gif->Hold(0, 99);
        controller.SetSources(gif, Video(300, 30.0));
        // Frame 50 at 10 fps is the moment 5 s, which is frame 150 at 30 fps.
        controller.SeekMasterFrame(50);
        EXPECT_EQ(controller.FrameIndexB(), 150);
        return gif;
    };
    ComparisonController swapped;
    gifAndVideo(swapped);
    swapped.SwapSources();
    // The video is now side A and still at 5 s, so the master frame reads 150 while the GIF on
    // side B stays at 50.
    EXPECT_EQ(swapped.MasterFrame(), 150);
    EXPECT_EQ(swapped.FrameIndexA(), 150);
    EXPECT_EQ(swapped.FrameIndexB(), 50);

    ComparisonController failed;
    // A failed side cannot stay master: the video takes over at the frame it was showing.
    gifAndVideo(failed)->Fail("broken");
    EXPECT_EQ(failed.MasterSource(), failed.SourceB());
    EXPECT_EQ(failed.FrameIndexB(), 150);

    // While playing the clock starts again from the new master's frame, where the next tick went back to 50.
    ComparisonController playing;
    gifAndVideo(playing);
    // At this speed a 100 ms GIF frame lasts 2 s, so the swap comes while the master is still on
    // frame 50.
    playing.SetSpeed(0.05);
    playing.Play();
    playing.SwapSources();
    QSignalSpy moved(&playing, &ComparisonController::PositionChanged);
    ASSERT_TRUE(moved.wait());
    EXPECT_GE(playing.MasterFrame(), 150);
    playing.Pause();
}

TEST(ComparisonController, AnUnevenGifAsMasterHoldsEachFrameForItsOwnDelay)
{
    // At the GIF's average rate the middle frame, meant to stay a second, showed for 400 ms, and the same GIF on
    // both sides showed two different frames.
    const QString gif = test::MakeGif("uneven.gif", QList<int>{100, 1000, 100}, {32, 16});
    ComparisonController controller;
    auto* a = new GifFrameSource(gif);
    auto* b = new GifFrameSource(gif);
    controller.SetSources(a, b);
    // Made after SetSources, so the count covers just the changes that follow as the two sources
    // become ready.
    QSignalSpy ready(&controller, &ComparisonController::SourcesChanged);
    a->Start();
    b->Start();
    ASSERT_TRUE(test::WaitUntil([&] { return ready.count() == 2; }));
    ASSERT_EQ(controller.MasterFrameCount(), 3);
    // Both sides show the same file, so the same moment must give the same index on both.
    for (int frame = 0; frame < 3; ++frame) {
        controller.SeekMasterFrame(frame);
        EXPECT_EQ(controller.FrameIndexB(), frame);
    }

    controller.SeekMasterFrame(0);
    QElapsedTimer sincePlay;
    sincePlay.start();
    controller.Play();
    ASSERT_TRUE(test::WaitUntil([&] { return controller.MasterFrame() == 2; }));
    // Frame 2 is due after 100 + 1000 = 1100 ms; at the average of 400 ms it would come at 800 ms.
    // The timer starts before Play, so it cannot read less than playback took.
    EXPECT_GE(sincePlay.elapsed(), 1100);
    ASSERT_TRUE(test::WaitUntil([&] { return controller.GetPlaybackState() == Playback::Paused; }));
    EXPECT_EQ(controller.FrameIndexB(), 2);
}

TEST(ComparisonController, SeeksAndStepsWithinTheTimeLine)
{
    ComparisonController controller;
    controller.SetSources(Video(101, 24.0), Still());
    // The rows run in order and build on each other. The last frame is 100, so 0.5 gives 50. A
    // step back from 0 stays at 0, the step of 10 then lands on 10, and a target past either end
    // stops at that end.
    const struct {
        std::function<void()> act;
        int frame;
    } cases[] = {
        {[&] { controller.SeekNormalized(0.5f); }, 50},  {[&] { controller.SeekNormalized(-1.0f); }, 0},
        {[&] { controller.StepFrames(-1); }, 0},         {[&] { controller.StepFrames(10); }, 10},
        {[&] { controller.SeekMasterFrame(500); }, 100}, {[&] { controller.SeekNormalized(2.0f); }, 100},
    };
    for (const auto& [act, frame] : cases) {
        act();
        EXPECT_EQ(controller.MasterFrame(), frame);
    }

    controller.SetSpeed(10);
    EXPECT_EQ(controller.Speed(), 8.0);
    controller.SetSpeed(0);
    EXPECT_EQ(controller.Speed(), 0.05);

    controller.SetSpeed(1.0);
    controller.SeekMasterFrame(5);
    controller.Play();
    controller.StepFrames(1);
    EXPECT_EQ(controller.GetPlaybackState(), Playback::Paused);
    // At least 6 rather than exactly 6: the clock may have moved on from 5 before the step paused
    // it.
    EXPECT_GE(controller.MasterFrame(), 6);

    controller.Stop();
    EXPECT_EQ(controller.MasterFrame(), 0);
    EXPECT_EQ(controller.GetPlaybackState(), Playback::Stopped);
}

TEST(ComparisonController, PlaysToTheLastFrameAndPauses)
{
    ComparisonController controller;
    controller.SetSources(Video(48, 24.0), Video(96, 48.0));
    controller.SetSpeed(8.0);
    // Seventeen frames are left, which at 8 times 24 fps take about 90 ms.
    controller.SeekMasterFrame(30);
    QSignalSpy states(&controller, &ComparisonController::StateChanged);
    QSignalSpy started(&controller, &ComparisonController::PlaybackStarted);
    controller.Play();
    EXPECT_EQ(started.count(), 1);
    ASSERT_TRUE(test::WaitUntil([&] { return controller.GetPlaybackState() == Playback::Paused; }));
    EXPECT_EQ(controller.MasterFrame(), 47);
    // 47 / 24 * 48 = 94, so B ends one short of its own last frame, 95.
    EXPECT_EQ(controller.FrameIndexB(), 94);
    // One change to playing and one to paused.
    EXPECT_EQ(states.count(), 2);
}

TEST(ComparisonController, HoldsTheClockWhileASideDecodesAndResumesFromThere)
{
    ComparisonController controller;
    HeldFrames* a = Video(100, 25.0);
    HeldFrames* b = Video(100, 25.0, false);
    // A holds everything, so B alone stalls playback when frame 3 is due.
    b->Hold(0, 2);
    controller.SetSources(a, b);
    QSignalSpy buffering(&controller, &ComparisonController::BufferingChanged);
    controller.Play();
    ASSERT_TRUE(test::WaitUntil([&] { return controller.IsBuffering(); }));
    // The missing frame must be hinted at while the clock stands, and to both sides.
    ASSERT_TRUE(test::WaitUntil([&] { return b->hints.contains(3); }));
    EXPECT_TRUE(a->hints.contains(3));
    const int held = controller.MasterFrame();
    EXPECT_LE(held, 2);
    EXPECT_EQ(buffering.count(), 1);

    b->Hold(3, 99);
    ASSERT_TRUE(test::WaitUntil([&] { return !controller.IsBuffering(); }));
    // The wait did not count on the clock: playback goes on from where it stalled, not from a later frame.
    EXPECT_LE(controller.MasterFrame(), 6);
    ASSERT_EQ(buffering.count(), 2);
    EXPECT_FALSE(buffering.at(1).at(0).toBool());
    ASSERT_TRUE(test::WaitUntil([&] { return controller.MasterFrame() > held + 3; }));
    controller.Pause();
    EXPECT_FALSE(controller.IsBuffering());
}

TEST(ComparisonController, NeverWaitsForFramesASideWillNotDeliver)
{
    // B skips a time stamp (no frame 11), and B's stream ends at 20 though its header promised 50 frames.
    ComparisonController controller;
    HeldFrames* a = Video(50, 50.0);
    HeldFrames* b = Video(50, 50.0, false);
    b->Hold(0, 10);
    b->Hold(12, 20);
    // With the stream ended, waiting could not bring frame 11 or frames 21 to 49, so the clock has
    // to run on through them.
    b->ended = true;
    controller.SetSources(a, b);
    controller.SetSpeed(4.0);
    controller.Play();
    ASSERT_TRUE(test::WaitUntil([&] { return controller.GetPlaybackState() == Playback::Paused; }));
    EXPECT_EQ(controller.MasterFrame(), 49);
    EXPECT_FALSE(controller.IsBuffering());
}

TEST(ComparisonController, PlaysTheGoodSideWhenTheOtherFailedToOpen)
{
    // A side that failed to open never decodes a frame; waiting for it stalled the good clip on its first frame,
    // buffering for good.
    ComparisonController controller;
    HeldFrames* good = Video(48, 24.0);
    HeldFrames* broken = Video(48, 24.0, false);
    controller.SetSources(good, broken);
    // Fails after SetSources, when the controller already has the source. It still claims 48
    // frames, so only the failure tells that none will come.
    broken->Fail("cannot open");
    controller.Play();
    ASSERT_TRUE(test::WaitUntil([&] { return controller.MasterFrame() > 3; }));
    EXPECT_FALSE(controller.IsBuffering());
    EXPECT_EQ(controller.GetPlaybackState(), Playback::Playing);
}

TEST(ComparisonController, ReportsTheStretchBothSidesHold)
{
    ComparisonController controller;
    HeldFrames* video = Video(100, 25.0, false);
    video->Hold(10, 19);
    controller.SetSources(video, Still());
    // The end is exclusive: frames 10 to 19 of 100 give 10 / 100 and (19 + 1) / 100. The still on
    // side B does not narrow the range.
    const auto [start, end] = controller.BufferedRangeNormalized();
    EXPECT_FLOAT_EQ(start, 0.1f);
    EXPECT_FLOAT_EQ(end, 0.2f);

    video->held.clear();
    // A start of -1 means nothing is buffered; 0 would look like a range that begins at the first
    // frame.
    EXPECT_EQ(controller.BufferedRangeNormalized().first, -1.0f);
}

TEST(ComparisonController, PassesSourceFailuresOnAndDropsReplacedSources)
{
    ComparisonController controller;
    // QPointer turns null when its object is destroyed, which lets the test see that the replaced
    // source is gone.
    QPointer<HeldFrames> first = Still();
    controller.SetSources(first, Video(10, 10.0));
    QSignalSpy failures(&controller, &ComparisonController::SourceFailed);
    emit first->Failed("broken");
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), "broken");

    controller.SetSources(Still(), Still());
    // Waited for, as the deletion need not happen within SetSources.
    ASSERT_TRUE(test::WaitUntil([&] { return first.isNull(); }));
}
