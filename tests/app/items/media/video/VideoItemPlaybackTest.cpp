#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/undo/RemoveAnnotationCommand.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "framework/media/Audio.h"
#include "tests/app/items/media/video/VideoFixture.h"
#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>

#include <memory>

using hx::paint::AnimationDirection;

class VideoPlayback : public VideoFixture
{
protected:
    void ExpectExactJumps(VideoItem* video)
    {
        for (const int frame : {31, 1, 59, 58, 0, 47}) {
            video->JumpToFrame(frame);
            EXPECT_TRUE(Shows(video, frame));
        }
        for (int i = 0; i < 14; ++i)
            video->JumpToNextFrame();
        EXPECT_TRUE(Shows(video, 1));
        video->JumpToPreviousFrame();
        video->JumpToPreviousFrame();
        EXPECT_TRUE(Shows(video, 59));
        video->Seek(0.5);
        EXPECT_TRUE(Shows(video, 30));
        video->Seek(1);
        EXPECT_TRUE(Shows(video, 59));
        video->GoToTime(1680);
        EXPECT_TRUE(Shows(video, 50));
        EXPECT_EQ(video->GetCurrentFrame(), 50);
        EXPECT_EQ(video->GetNumFrames(), 60);
    }

    /// The next frames to become current, without repeats.
    static QList<int> Watch(VideoItem* video, const std::function<bool(const QList<int>&)>& isEnough)
    {
        QList<int> frames;
        QObject context;
        QObject::connect(video, &VideoItem::NormalizedPositionChanged, &context, [&] {
            if (!isEnough(frames) && !frames.endsWith(video->GetCurrentFrame()))
                frames << video->GetCurrentFrame();
        });
        EXPECT_TRUE(test::WaitUntil([&] { return isEnough(frames); }));
        return frames;
    }

    static void ChooseTag(VideoItem* video, int start, int end, AnimationDirection direction)
    {
        const QUuid id = QUuid::createUuid();
        const QString path = test::ScratchPath(id.toString(QUuid::Id128));
        const hx::paint::AnimationTag tag{.id = id, .name = "Walk", .start = start, .end = end, .direction = direction};
        ASSERT_TRUE(AnnotationFileWriter::Save(path, {.canvasSize = {160, 120}, .tags = {tag}}));
        video->SetAnnotationPath(path);
        video->SetTagPlaybackTagId(id);
    }

    static bool HasWrappedTwice(const QList<int>& frames)
    {
        int wraps = 0;
        for (qsizetype i = 1; i < frames.size(); ++i)
            wraps += frames[i] < frames[i - 1];
        return wraps >= 2;
    }

    const QString clip = test::MakeVideo("clip.mp4", {.frames = 60});
};

TEST_F(VideoPlayback, JumpsAreExactWhileReleased)
{
    VideoItem* video = AddVideo(clip);
    ExpectExactJumps(video);
    EXPECT_FALSE(video->videoSink()->videoFrame().isValid());
}

TEST_F(VideoPlayback, JumpsAreExactWhileTheDecoderIsKept)
{
    VideoItem* video = AddVideo(clip);
    video->Play();
    ASSERT_TRUE(WaitForPlayerFrame(video));
    video->PauseKeepDecoder();
    ExpectExactJumps(video);
}

TEST_F(VideoPlayback, ThePlayerAloneIsExactToo)
{
    VideoItem* video = AddVideo(clip);
    services.reset();
    video->JumpToFrame(20);
    EXPECT_TRUE(Shows(video, 20));
    ExpectExactJumps(video);
}

// Some Qt versions cannot turn the player's frames of a 10-bit video into pictures.
TEST_F(VideoPlayback, ATenBitVideoShowsThePlayersFramesAndKeepsThePausedOne)
{
    for (const char* codec : {"libx264", "libx265"}) {
        SCOPED_TRACE(codec);
        VideoItem* video = AddVideo(test::MakeVideo(QString("deep-%1.mp4").arg(codec),
                                                    {.frames = 60, .codec = codec, .pixelFormat = "yuv420p10le"}));
        video->Play();
        ASSERT_TRUE(WaitForPlayerFrame(video));
        video->PauseKeepDecoder();
        ExpectExactJumps(video);
        video->Pause();
        ASSERT_TRUE(WaitForRelease(video));
        EXPECT_TRUE(Shows(video, 50));
    }
}

TEST_F(VideoPlayback, PlaysAtTheRateChosenWhileItsDecoderWasReleased)
{
    VideoItem* video = AddVideo(test::MakeVideo("long.mp4", {.frames = 300}));
    video->SetPlaybackRate(0.2f);
    for (int round = 0; round < 2; ++round) {
        video->Play();
        ASSERT_TRUE(WaitForPlayerFrame(video));
        // Ten frames take a third of a second at the normal rate, and five times that at this one. A busy machine
        // can only make them slower.
        const int start = video->GetCurrentFrame();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() >= start + 10; }));
        EXPECT_GE(clock.elapsed(), 1000) << round;
        video->Pause();
        ASSERT_TRUE(WaitForRelease(video));
    }
}

TEST_F(VideoPlayback, AJumpWhilePlayingGoesOnFromThatFrame)
{
    VideoItem* video = AddVideo(test::MakeVideo("long.mp4", {.frames = 240, .framesPerSecond = 4}));
    video->Play();
    ASSERT_TRUE(WaitForPlayerFrame(video));
    for (const int target : {150, 40, 200}) {
        video->JumpToFrame(target);
        // Every position shown after the jump, up to the first at or past its frame: a busy machine drops frames and
        // delivers them late, but none may come from before the jump, nor from far beyond it.
        const QList<int> shown =
            Watch(video, [&](const QList<int>& frames) { return !frames.isEmpty() && frames.last() >= target; });
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_GE(shown.first(), target) << testing::PrintToString(shown);
        EXPECT_LT(shown.first(), target + 30) << testing::PrintToString(shown);
        // The position is that of a frame the player delivered, not only of the jump.
        EXPECT_TRUE(test::WaitUntil(
            [&] { return test::FrameNumberOf(video->GetFrame().toImage()) == video->GetCurrentFrame(); }));
    }
}

TEST_F(VideoPlayback, KeepsThePausedFrameThroughReleaseReloadAndResume)
{
    VideoItem* video = AddVideo(test::MakeVideo("long.mp4", {.frames = 240, .framesPerSecond = 10}));
    video->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() >= 5; }));
    const QJsonObject savedWhilePlaying = video->Serialize(true);
    video->Pause();
    const int paused = video->GetCurrentFrame();

    ASSERT_TRUE(WaitForRelease(video));
    EXPECT_EQ(video->GetCurrentFrame(), paused);
    EXPECT_TRUE(Shows(video, paused));

    video->Play();
    EXPECT_GE(Watch(video, [](const QList<int>& frames) { return !frames.isEmpty(); }).value(0), paused);
    video->Stop();
    EXPECT_TRUE(Shows(video, 0));

    auto* reloaded = AddFromRecord<VideoItem>(savedWhilePlaying);
    EXPECT_FALSE(reloaded->IsPlaying());
    EXPECT_EQ(reloaded->GetPositionMs(), paused * 100);
    EXPECT_TRUE(Shows(reloaded, paused));
}

// The player goes on handing over frames while the window is busy, as it is while it draws a large video, and each
// frame that waits for the window holds its picture: a playing 4K video took 1.25 GB more, four of them 9.5 GB. Only
// the newest frame is worth showing once the window comes back, so only that one may wait.
TEST_F(VideoPlayback, FramesHandedOverWhileTheWindowIsBusyDoNotPileUp)
{
    VideoItem* video = AddVideo(test::MakeVideo("busy.mp4", {.frames = 600, .framesPerSecond = 60}));
    video->Play();
    ASSERT_TRUE(WaitForPlayerFrame(video));

    // The window is busy until the player has handed over a dozen frames more.
    constexpr int kHandedOverMeanwhile = 12;
    const auto handedOver = std::make_shared<QSemaphore>();
    const QMetaObject::Connection counting = QObject::connect(
        video->videoSink(), &hx::media::VideoSink::videoFrameChanged, video->videoSink(),
        [handedOver] { handedOver->release(); }, Qt::DirectConnection);
    const bool cameMeanwhile = handedOver->tryAcquire(kHandedOverMeanwhile, test::kDefaultTimeoutMs);
    QObject::disconnect(counting);
    ASSERT_TRUE(cameMeanwhile);

    // The first turn of the event loop that shows a picture takes all that waited: the newest, and at most one that
    // came while the window took it.
    const QSignalSpy shown(video, &VideoItem::pictureChanged);
    ASSERT_TRUE(test::WaitUntil([&] { return shown.count() >= 1; }));
    EXPECT_LE(shown.count(), 2);
    video->Pause();
}

TEST_F(VideoPlayback, LoopsOnAMachineWithoutSoundUntilToldNotTo)
{
    // A process that has once found a sound server keeps its device, so the machine without one is a new process.
    if (!test::IsSecondProcess()) {
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + test::ScratchPath("no-server").toUtf8());
        EXPECT_TRUE(test::RunSecondProcess());
        qputenv("PULSE_SERVER", server);
        if (server.isEmpty())
            qunsetenv("PULSE_SERVER");
        return;
    }
    ASSERT_TRUE(hx::media::MediaDevices::defaultAudioOutput().IsNull());
    VideoItem* video = AddVideo(test::MakeVideo("short.mp4", {.frames = 10, .withAudio = true}));
    video->SetMuted(false);
    video->Play();
    Watch(video, HasWrappedTwice);

    video->SetLooping(false);
    EXPECT_TRUE(test::WaitUntil([&] { return !video->IsPlaying(); }));
    video->JumpToFrame(4);
    EXPECT_TRUE(Shows(video, 4));
}

TEST_F(VideoPlayback, AForwardTagLoopsWithinItsRange)
{
    VideoItem* video = AddVideo(clip);
    for (const auto& [start, end] : {std::pair{20, 28}, std::pair{52, 500}}) {
        ChooseTag(video, start, end, AnimationDirection::Forward);
        video->Play();
        const auto [lowest, highest] = std::ranges::minmax(Watch(video, HasWrappedTwice));
        EXPECT_EQ(lowest, start);
        EXPECT_LE(highest, std::min(end, 59));
    }
}

TEST_F(VideoPlayback, ReverseAndPingPongTagsShowEveryFrameInTurn)
{
    VideoItem* video = AddVideo(clip);
    const auto watchSeven = [&] {
        QList<int> shown;
        QObject context;
        // A step is only taken once the picture of the one before is there.
        QObject::connect(video, &VideoItem::NormalizedPositionChanged, &context, [&] {
            const int frame = test::FrameNumberOf(video->GetFrame().toImage());
            if (frame >= 0 && shown.size() < 7)
                shown << frame;
        });
        EXPECT_TRUE(test::WaitUntil([&] { return shown.size() == 7; }));
        return shown;
    };

    ChooseTag(video, 10, 13, AnimationDirection::Reverse);
    video->Play();
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(watchSeven(), (QList<int>{13, 12, 11, 10, 13, 12, 11}));

    video->Pause();
    ChooseTag(video, 57, 59, AnimationDirection::PingPong);
    video->Play();
    EXPECT_EQ(watchSeven(), (QList<int>{57, 58, 59, 58, 57, 58, 59}));

    video->SetTagPlaybackTagId({});
    EXPECT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() < 57; }));
}

// A video trimmed shorter, as the trim editor's step sets its file, and given its longer file back by undo played only
// the last frame of the shorter file in place of its tag: the range was cut to the shorter file for good.
TEST_F(VideoPlayback, ATagRangeComesBackWhenUndoGivesTheVideoItsLongerFileBack)
{
    VideoItem* video = AddVideo(clip);
    ChooseTag(video, 40, 50, AnimationDirection::Forward);
    const QString shorter = test::MakeVideo("trimmed.mp4", {.frames = 20});
    undoStack.push(new SetItemPropertyCommand(&canvas, video->GetUID(), "filePath", clip, shorter));
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 20; }));
    video->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() == 19; }));
    video->Pause();

    undoStack.undo();
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 60; }));
    video->Play();
    const auto [lowest, highest] = std::ranges::minmax(Watch(video, HasWrappedTwice));
    EXPECT_EQ(lowest, 40);
    EXPECT_LE(highest, 50);
}

// Undoing the removal of a video's annotation gave back the drawing and the tag that the item still named, but the
// video played from its first frame on, past the tag, until the board was opened again.
TEST_F(VideoPlayback, UndoingTheRemovalOfTheAnnotationPlaysTheChosenTagAgain)
{
    VideoItem* video = AddVideo(clip);
    ChooseTag(video, 10, 20, AnimationDirection::Forward);
    const QUuid tag = video->GetTagPlaybackTagId();
    undoStack.push(new RemoveAnnotationCommand(&canvas, *video));
    undoStack.undo();
    ASSERT_FALSE(video->GetAnnotationTags().isEmpty());
    ASSERT_EQ(video->GetTagPlaybackTagId(), tag);

    video->Play();
    const auto [lowest, highest] = std::ranges::minmax(Watch(video, HasWrappedTwice));
    EXPECT_EQ(lowest, 10);
    EXPECT_LE(highest, 20);
}

// The media back end of some Qt versions gives a WebM no length, which the item must not depend on.
TEST_F(VideoPlayback, AWebmIsAsExactAsAnMp4)
{
    VideoItem* video = AddVideo(test::MakeVideo("clip.webm", {.frames = 60, .codec = "libvpx-vp9"}));
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetDurationMs() > 0; }));
    EXPECT_EQ(video->GetDurationMs(), 2000);
    ExpectExactJumps(video);
    video->Play();
    ASSERT_TRUE(WaitForPlayerFrame(video));
    video->PauseKeepDecoder();
    EXPECT_EQ(video->GetDurationMs(), 2000);
    ExpectExactJumps(video);
}
