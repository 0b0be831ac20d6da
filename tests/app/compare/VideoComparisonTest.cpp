#include "app/compare/MediaComparisonWindow.h"

#include "framework/compare/ComparisonController.h"
#include "framework/platform/Tools.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>

#include <atomic>

using hx::compare::ComparisonController;
using hx::compare::ComparisonViewport;
using hx::compare::MediaFrameSource;

namespace {

/// A comparison of a 30 fps clip (A) with a 60 fps clip (B) of the same two seconds; every frame shows its number.
struct ThirtyBesideSixty {
    ThirtyBesideSixty()
    {
        // Made for each test: a test's scratch folder goes before it starts, also when it runs again.
        const QString a = test::MakeVideo("thirty.mp4", {.size = {160, 120}, .frames = 60, .framesPerSecond = 30});
        const QString b = test::MakeVideo("sixty.mp4", {.size = {160, 120}, .frames = 120, .framesPerSecond = 60});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        ok = window.PrepareForShow(a, b);
        window.show();
        controller = window.Controller();
    }

    bool ShownAt(int frameA)
    {
        return test::WaitUntil(
            [&] { return controller->SourceA()->HasFrame(frameA) && controller->SourceB()->HasFrame(frameA * 2); });
    }

    /// The frame numbers that the viewport draws for A alone and for B alone.
    std::pair<int, int> Drawn()
    {
        ComparisonViewport* viewport = window.Viewport();
        const auto numberIn = [&](ComparisonViewport::ViewMode mode, QRectF content) {
            window.SetViewMode(mode);
            return test::FrameNumberOf(viewport->grab().toImage().copy(content.toRect().adjusted(2, 2, -2, -2)));
        };
        const int a = numberIn(ComparisonViewport::AOnly, viewport->ContentRectA());
        const int b = numberIn(ComparisonViewport::BOnly, viewport->ContentRectB());
        window.SetViewMode(ComparisonViewport::Wipe);
        return {a, b};
    }

    compare::MediaComparisonWindow window;
    ComparisonController* controller = nullptr;
    bool ok = false;
};

} // namespace

TEST(VideoComparison, KeepsClipsOfTwoRatesInStepThroughSeekStepAndPlay)
{
    ThirtyBesideSixty view;
    ASSERT_TRUE(view.ok);
    ASSERT_TRUE(test::WaitUntil([&] { return view.controller->MasterFrameCount() == 60; }));
    EXPECT_DOUBLE_EQ(view.controller->MasterFps(), 30.0);
    EXPECT_EQ(view.controller->SourceB()->SourceSize(), QSize(160, 120));

    view.controller->SeekMasterFrame(30);
    ASSERT_TRUE(view.ShownAt(30));
    EXPECT_EQ(view.controller->FrameIndexB(), 60);
    test::FlushEvents();
    EXPECT_EQ(view.Drawn(), std::make_pair(30, 60));

    view.controller->StepFrames(1);
    ASSERT_TRUE(view.ShownAt(31));
    test::FlushEvents();
    EXPECT_EQ(view.Drawn(), std::make_pair(31, 62));

    view.controller->SeekMasterFrame(0);
    view.window.SetBOpacity(0.5);
    QList<std::pair<int, int>> seen;
    const QObject recording;
    QObject::connect(view.controller, &ComparisonController::PositionChanged, &recording, [&] {
        const int frame = view.controller->MasterFrame();
        if (view.controller->SourceA()->HasFrame(frame) && view.controller->SourceB()->HasFrame(frame * 2))
            seen.append({test::FrameNumberOf(view.controller->FrameImageA()),
                         test::FrameNumberOf(view.controller->FrameImageB())});
    });
    view.controller->Play();
    ASSERT_TRUE(
        test::WaitUntil([&] { return view.controller->GetPlaybackState() == ComparisonController::Playback::Paused; }));
    EXPECT_EQ(view.controller->MasterFrame(), 59);
    ASSERT_GT(seen.size(), 5);
    for (const auto& [a, b] : seen)
        EXPECT_EQ(b, 2 * a) << a;
}

TEST(VideoComparison, PlaysThroughAGapInAClipsTimeStamps)
{
    // Frames 10 to 14 are dropped with their time stamps, so the clip holds fewer frames than its duration spans.
    const QString gapped =
        test::MakeWithFfmpeg("gapped.mp4", {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=30:duration=2", "-vf",
                                            "select='not(between(n,10,14))'", "-fps_mode", "passthrough", "-c:v",
                                            "libx264", "-pix_fmt", "yuv420p"});
    const QString whole = test::MakeVideo("whole.mp4", {.frames = 60, .framesPerSecond = 30});
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(whole, gapped));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(
        test::WaitUntil([&] { return controller->MasterFrameCount() > 0 && controller->SourceB()->FrameCount() > 0; }));
    controller->SetSpeed(2.0);
    controller->Play();
    ASSERT_TRUE(test::WaitUntil(
        [&] { return controller->GetPlaybackState() == ComparisonController::Playback::Paused; }, 10'000));
    EXPECT_EQ(controller->MasterFrame(), controller->MasterFrameCount() - 1);
    EXPECT_FALSE(controller->IsBuffering());
}

TEST(VideoComparison, PlaysToTheEndOfAClipShorterThanItsCount)
{
    // Two seconds of sound beside one second of picture: the file's duration promises 60 frames, the stream has 30.
    const QString picture = test::MakeVideo("picture.mp4", {.frames = 30, .framesPerSecond = 30});
    const QString shorter =
        test::MakeWithFfmpeg("shorter.mkv", {"-i", picture, "-f", "lavfi", "-i", "sine=duration=2", "-map", "0:v",
                                             "-map", "1:a", "-c:v", "copy", "-c:a", "aac"});
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(test::MakeVideo("full.mp4", {.frames = 60, .framesPerSecond = 30}), shorter));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil(
        [&] { return controller->MasterFrameCount() == 60 && controller->SourceB()->FrameCount() > 50; }));

    // Beyond the picture's end B shows its last frame, and playing there does not wait for frames that never come.
    controller->SeekMasterFrame(50);
    ASSERT_TRUE(test::WaitUntil([&] { return controller->SourceB()->IsEndOfStream(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return test::FrameNumberOf(controller->FrameImageB()) == 29; }));
    controller->Play();
    ASSERT_TRUE(
        test::WaitUntil([&] { return controller->GetPlaybackState() == ComparisonController::Playback::Paused; }));
    EXPECT_EQ(controller->MasterFrame(), 59);
    EXPECT_FALSE(controller->IsBuffering());
}

// A video whose container gives no duration counted no frames, and beside another video it stayed on its first frame.
TEST(VideoComparison, AVideoWithoutADurationFollowsTheOtherSide)
{
    // Longer than the frames that its source decodes ahead, so that its end is not known from the start.
    constexpr int kFrames = 600;
    const QString numbered = test::MakeVideo("numbered.mp4", {.frames = kFrames, .framesPerSecond = 30});
    // Written to a pipe, the container cannot go back to note its duration.
    const test::ProcessResult streamed = test::RunProcess(
        hx::platform::FfmpegPath(), {"-v", "error", "-i", numbered, "-c", "copy", "-f", "matroska", "-"});
    ASSERT_EQ(streamed.exitCode, 0) << streamed.errors.toStdString();
    const QString undated = test::WriteFile("undated.mkv", streamed.output);
    ASSERT_FALSE(test::Probe(undated)["format"].toObject().contains("duration"));

    compare::MediaComparisonWindow window;
    const QString longer = test::MakeVideo("longer.mp4", {.frames = kFrames + 30, .framesPerSecond = 30});
    ASSERT_TRUE(window.PrepareForShow(longer, undated));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil([&] {
        return controller->MasterFrameCount() == kFrames + 30 && controller->SourceB()->SourceSize().isValid();
    }));
    const auto labelB = [&] {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().startsWith("B: Video"))
                return label->text();
        }
        return QString();
    };
    controller->SeekMasterFrame(30);
    EXPECT_TRUE(test::WaitUntil([&] { return test::FrameNumberOf(controller->FrameImageB()) == 30; }))
        << test::FrameNumberOf(controller->FrameImageB());
    EXPECT_EQ(labelB(), "B: Video  160x120  31/?");

    // Past its end it shows its last frame, and knows then how many it has.
    controller->SeekMasterFrame(kFrames + 20);
    EXPECT_TRUE(test::WaitUntil([&] { return test::FrameNumberOf(controller->FrameImageB()) == kFrames - 1; }))
        << test::FrameNumberOf(controller->FrameImageB());
    EXPECT_TRUE(test::WaitUntil([&] { return controller->SourceB()->FrameCount() == kFrames; }));
    controller->Play();
    ASSERT_TRUE(
        test::WaitUntil([&] { return controller->GetPlaybackState() == ComparisonController::Playback::Paused; }));
    EXPECT_EQ(controller->MasterFrame(), kFrames + 29);
    EXPECT_EQ(controller->FrameIndexB(), kFrames - 1);
    EXPECT_EQ(labelB(), QString("B: Video  160x120  %1/%1").arg(kFrames));

    // Leading the time line, it gives the time line its length once it has played to its end.
    compare::MediaComparisonWindow leading;
    ASSERT_TRUE(leading.PrepareForShow(undated, test::MakeImage("still.png")));
    ComparisonController* lead = leading.Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return lead->SourceA()->SourceSize().isValid() && lead->CanPlay(); }));
    EXPECT_EQ(lead->MasterFrameCount(), 0);
    lead->SetSpeed(8.0);
    lead->Play();
    ASSERT_TRUE(
        test::WaitUntil([&] { return lead->GetPlaybackState() == ComparisonController::Playback::Paused; }, 30'000));
    EXPECT_TRUE(test::WaitUntil([&] { return lead->MasterFrameCount() == kFrames; }));
    lead->SeekMasterFrame(40);
    EXPECT_TRUE(test::WaitUntil([&] { return test::FrameNumberOf(lead->FrameImageA()) == 40; }));
}

TEST(VideoComparison, AWheelStepBesideAStillMovesByTheVideoStep)
{
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(test::MakeImage("beside.png"),
                                      test::MakeVideo("ten.mp4", {.frames = 300, .framesPerSecond = 30})));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrameCount() == 300; }));
    auto* bar = window.findChild<hx::ui::widgets::PlaybackControls*>();
    emit bar->wheelStepRequested(1);
    EXPECT_EQ(controller->MasterFrame(),
              hx::ui::MediaWheelJump::FramesForSeconds(hx::ui::MediaWheelJump::VideoSeconds(), 30.0));
    EXPECT_GT(controller->MasterFrame(), 1);
}

TEST(VideoComparison, ShowsWhyAVideoCannotBeRead)
{
    const QString still = test::MakeImage("still.png");
    {
        test::ScriptedMessageBoxes boxes;
        EXPECT_EQ(compare::MediaComparisonWindow::Open(test::ScratchPath("gone.mp4"), still), nullptr);
        EXPECT_EQ(boxes.Last().text, "Cannot compare \"gone.mp4\":\nFile not found.");
    }
    // Both sides broken: each says why, and neither shows a size or a frame it never had.
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(test::WriteFile("broken.png", "not a picture either"),
                                      test::WriteFile("broken.mp4", "not a video at all")));
    window.show();
    const auto shown = [&] {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts.join('\n');
    };
    EXPECT_TRUE(test::WaitUntil([&] {
        return shown().contains(
            QRegularExpression("A: Could not read image: .+   B: Could not open video: broken.mp4"));
    })) << shown().toStdString();
    EXPECT_TRUE(shown().contains("A: Image  --")) << shown().toStdString();
    EXPECT_TRUE(shown().contains("B: Video  --")) << shown().toStdString();
    EXPECT_FALSE(shown().contains("-1")) << shown().toStdString();
}

// A failed video kept its play button and seek bar beside the picture, as though it could play.
TEST(VideoComparison, AVideoThatFailedToOpenOffersNoPlayback)
{
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(test::MakeImage("beside.png"), test::WriteFile("broken.mp4", "no video")));
    window.show();
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->SourceB()->HasFailed(); }));
    auto* bar = window.findChild<hx::ui::widgets::PlaybackControls*>();
    EXPECT_TRUE(test::WaitUntil([&] { return !bar->isVisible(); }));
    EXPECT_FALSE(controller->CanPlay());
    controller->Play();
    EXPECT_NE(controller->GetPlaybackState(), ComparisonController::Playback::Playing);
}

// Played to its end, a clip longer than its buffer showed its last frame again after Go to start: the first seek's
// target, long reached, was taken for one that the stream had ended short of.
TEST(VideoComparison, GoingBackToTheStartOfALongClipShowsItsFirstFrame)
{
    const QString clip = test::MakeVideo("long.mp4", {.size = {160, 120}, .frames = 600, .framesPerSecond = 60});
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(clip, test::MakeImage("still.png")));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrameCount() == 600; }));
    MediaFrameSource* video = controller->SourceA();
    ASSERT_TRUE(test::WaitUntil([&] { return video->HasFrame(0); }));
    controller->SeekMasterFrame(599);
    ASSERT_TRUE(test::WaitUntil([&] { return video->HasFrame(599) && video->IsEndOfStream(); }));
    ASSERT_FALSE(video->HasFrame(0)) << "the buffer holds the whole clip";

    controller->SeekMasterFrame(0);
    EXPECT_TRUE(test::WaitUntil([&] { return test::FrameNumberOf(controller->FrameImageA()) == 0; }))
        << test::FrameNumberOf(controller->FrameImageA());
}

// A phone's portrait video was compared on its side, beside the same picture upright.
TEST(VideoComparison, StandsAPhoneVideoUpright)
{
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(test::MakePhoneVideo("phone.mp4", -90), test::MakePhonePhoto("phone.jpg")));
    ComparisonController* controller = window.Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->SourceA()->HasFrame(0); }));
    EXPECT_EQ(controller->SourceA()->SourceSize(), QSize(48, 64));
    EXPECT_EQ(controller->FrameImageA().size(), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(controller->FrameImageA()));
}

TEST(VideoComparison, CountsTheFramesThatTheFileHolds)
{
    // Two seconds at 30000/1001 frames a second come to 60.00000000000001 frames.
    const QString clip =
        test::MakeWithFfmpeg("ntsc.mp4", {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=30000/1001", "-frames:v",
                                          "60", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
    ASSERT_EQ(test::Probe(clip)["streams"].toArray().at(0)["nb_frames"].toString(), "60");
    compare::MediaComparisonWindow window;
    ASSERT_TRUE(window.PrepareForShow(clip, test::MakeImage("still.png")));
    EXPECT_TRUE(test::WaitUntil([&] { return window.Controller()->MasterFrameCount() > 0; }));
    EXPECT_EQ(window.Controller()->SourceA()->FrameCount(), 60);
}

TEST(VideoComparison, ClosingWhileDecodingReturnsAtOnce)
{
    // Each source reads the whole clip ahead. A close that waited for the decoders to fill their buffers would hang
    // the window for as long as that takes: each decoder ends within the frame it is decoding. Counted in frames, not
    // in time, so that a busy machine cannot fail it.
    const QString clip = test::MakeVideo("long.mp4", {.size = {1280, 720}, .frames = 240, .framesPerSecond = 30});
    auto* window = compare::MediaComparisonWindow::Open(clip, clip);
    ASSERT_NE(window, nullptr);
    QPointer<compare::MediaComparisonWindow> alive = window;
    ASSERT_TRUE(test::WaitUntil([&] { return window->Controller()->SourceA()->HasFrame(0); }));
    std::atomic<bool> closing = false;
    std::atomic<int> decoded = 0;
    std::atomic<int> decodedWhileClosing = 0;
    for (MediaFrameSource* source : {window->Controller()->SourceA(), window->Controller()->SourceB()}) {
        QObject::connect(
            source, &MediaFrameSource::FrameAvailable, source,
            [&](int) { ++(closing ? decodedWhileClosing : decoded); }, Qt::DirectConnection);
    }
    window->Controller()->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return decoded > 0; }));

    closing = true;
    int remaining = 0;
    for (MediaFrameSource* source : {window->Controller()->SourceA(), window->Controller()->SourceB()})
        remaining += source->FrameCount() - 1 - source->BufferedFrameEnd();
    ASSERT_GT(remaining, 0);
    window->close();
    delete window;
    EXPECT_LT(decodedWhileClosing, remaining);
    EXPECT_TRUE(QSettings().childGroups().contains("compare::MediaComparisonWindow"));
}

TEST(VideoComparison, RestoresTheWindowStateThatItsCloseWrote)
{
    const QString still = test::MakeImage("state.png");
    QSize closedAt;
    {
        compare::MediaComparisonWindow first;
        ASSERT_TRUE(first.PrepareForShow(still, still));
        first.show();
        closedAt = test::RestorableSize(first);
        ASSERT_FALSE(closedAt.isEmpty());
        first.resize(closedAt);
        first.close();
    }
    EXPECT_TRUE(QSettings().childGroups().contains("compare::MediaComparisonWindow"));
    compare::MediaComparisonWindow second;
    ASSERT_TRUE(second.PrepareForShow(still, still));
    second.show();
    EXPECT_EQ(second.size(), closedAt);
}

TEST(VideoComparison, OffersEveryComparisonShortcutInThePreferences)
{
    const auto preferences = hx::ui::UserPreferences::Get();
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->GetSettingValue("comparison", "comparison.view.swap").toString(), "6");
    EXPECT_EQ(preferences->GetSettingValue("comparison", "comparison.playback.go_to_end").toString(), "Ctrl+Right");
}
