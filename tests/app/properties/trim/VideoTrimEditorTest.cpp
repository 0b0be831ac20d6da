#include "app/properties/trim/VideoTrimEditor.h"

#include "app/identifiers/Actions.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/media/video/VideoItem.h"
#include "app/properties/trim/TrimFrames.h"
#include "app/properties/trim/VideoTrimEditorSelf.h"
#include "framework/input/InputManager.h"
#include "framework/media/MediaPlayer.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/widgets/media/TimecodeEdit.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>

namespace {

using hx::ui::widgets::VideoTrimTimeline;

TEST(TrimFrames, CountsFramesWithoutDrift)
{
    // Whole milliseconds per frame would be a frame off by the hundredth frame of a 30 fps video.
    const struct {
        qint64 boundary;
        qint64 durationMs;
        double fps;
        qint64 cutMs;
    } cases[] = {{100, 10'000, 30, 3333},   {3, 10'000, 30, 100}, {48, 8000, 24, 2000},
                 {300, 10'000, 30, 10'000}, {31, 1001, 30, 1001}, {7, 10'000, 0, 233}};
    for (const auto& [boundary, durationMs, fps, cutMs] : cases) {
        const double rate = trimframes::EffectiveRate(fps);
        EXPECT_EQ(trimframes::BoundaryCutMs(boundary, durationMs, rate), cutMs) << boundary << " of " << durationMs;
        // A handle put on a boundary stays on it.
        const double position = trimframes::BoundaryPosition(boundary, durationMs, rate);
        EXPECT_EQ(trimframes::NearestBoundary(position, durationMs, rate), boundary) << boundary;
    }
    // Frame 100 shows from 3333.3 ms to 3366.7 ms.
    EXPECT_EQ(trimframes::FrameAtMs(3333, 30), 99);
    EXPECT_EQ(trimframes::FrameAtMs(3366, 30), 100);
    EXPECT_EQ(trimframes::FirstFrameFrom(3333, 30), 100);
    // A frame's start rounded to whole milliseconds, either way, gives that frame.
    EXPECT_EQ(trimframes::FrameAtWholeMs(3333, 30), 100);
    EXPECT_EQ(trimframes::FrameAtWholeMs(3367, 30), 101);
    EXPECT_EQ(trimframes::FrameAtWholeMs(7000, 240), 1680);
    EXPECT_EQ(trimframes::FrameAtWholeMs(16, 240), 3);
}

TEST(TrimFrames, SnapsARangeToAtLeastOneFrame)
{
    using trimframes::EHandle;
    const struct {
        double start;
        double end;
        EHandle moved;
        trimframes::FrameRange range;
    } cases[] = {
        {0.305, 0.5, EHandle::Start, {18, 30}},  {0.25, 0.251, EHandle::End, {15, 16}},
        {0.25, 0.251, EHandle::Start, {14, 15}}, {0.9, 0.9999, EHandle::Both, {54, 60}},
        {0.0001, 0.0002, EHandle::None, {0, 1}},
    };
    for (const auto& [start, end, moved, range] : cases)
        EXPECT_EQ(trimframes::SnapRange(start, end, 2000, 30, moved), range) << start << " .. " << end;
}

TEST(TrimFrames, SpreadsThumbnailsOverTheVisiblePart)
{
    EXPECT_EQ(trimframes::ThumbnailFrames(300, 10, 30, 0, 1, 6), (QList<int>{0, 60, 120, 179, 239, 299}));
    EXPECT_EQ(trimframes::ThumbnailFrames(60, 2, 30, 0.5, 2, 6), (QList<int>{30, 36, 42, 47, 53, 59}));
    // Zoomed in past one frame: still two distinct frames.
    EXPECT_EQ(trimframes::ThumbnailFrames(60, 2, 30, 0.2, 2000, 2), (QList<int>{12, 13}));
}

TEST(TrimFrames, WritesTimecodes)
{
    EXPECT_EQ(trimframes::Timecode(65'250) + " / " + trimframes::Timecode(120'000), "00:01:05.250 / 00:02:00.000");
    EXPECT_EQ(trimframes::Timecode(0), "00:00:00.000");
    EXPECT_EQ(trimframes::Timecode(360'000'001), "100:00:00.001");
}

class TrimEditor : public test::BoardCanvasFixture
{
protected:
    static constexpr QSize kEditorSize{1280, 720};
    /// A clip of two seconds whose frames show their numbers.
    const QString clip = test::MakeVideo("clip.mp4", {.frames = 60});

    /// Opens the editor as the board does, and waits for the first frame.
    VideoTrimEditor* Open(const QString& path)
    {
        board.StartTrimmingVideoFile(path, nullptr);
        editor = board.findChild<VideoTrimEditor*>();
        EXPECT_TRUE(editor && editor->isVisible());
        // The board keeps the editor within the test screen, which is small; at the editor's own size, as on a large
        // screen, every thumbnail's number is drawn clear of the handles at the strip's ends.
        if (editor)
            editor->resize(kEditorSize);
        EXPECT_TRUE(Shows(0));
        return editor;
    }

    VideoTrimTimeline& Timeline() const { return *editor->findChild<VideoTrimTimeline*>(); }
    hx::media::MediaPlayer& Player() const { return *editor->findChild<hx::media::MediaPlayer*>(); }

    int Shown() const
    {
        return test::FrameNumberOf(editor->findChild<hx::media::VideoSink*>()->videoFrame().toImage());
    }
    testing::AssertionResult Shows(int frame) const
    {
        if (test::WaitUntil([&] { return Shown() == frame; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << Shown() << ", not " << frame;
    }

    /// Presses on a handle where it is drawn and lets go over `to`.
    void DragHandle(double from, double to) const
    {
        VideoTrimTimeline& timeline = Timeline();
        const double y = timeline.height() / 2.0;
        // The track is inset by the handles' width on both sides.
        const double trackX = 8 + to * (timeline.width() - 16);
        test::DragMouse(&timeline, {from * timeline.width(), y}, {trackX, y});
    }

    void Click(const QString& toolTip) const
    {
        QAbstractButton* button = test::ByToolTip(*editor, toolTip);
        ASSERT_TRUE(button) << toolTip.toStdString();
        button->click();
    }
    void ClickText(const QString& text) const
    {
        for (QPushButton* button : editor->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button->click();
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    /// The target width has the suffix " px", the frame count none.
    static QSpinBox* SpinBoxWithSuffix(const QWidget& panel, const QString& suffix)
    {
        for (QSpinBox* box : panel.findChildren<QSpinBox*>()) {
            if (box->suffix() == suffix)
                return box;
        }
        return nullptr;
    }

    /// The frame numbers that the thumbnails show.
    QList<int> ThumbnailFrames() const
    {
        VideoTrimTimeline& timeline = Timeline();
        const QImage strip = timeline.grab().toImage();
        QList<int> frames;
        for (int i = 0; i < 6; ++i) {
            const QRect cell(i * timeline.width() / 6, 0, timeline.width() / 6, timeline.height());
            frames << test::FrameNumberOf(strip.copy(cell));
        }
        return frames;
    }

    static int FirstFrameNumberOf(const QString& path, int frame = 0)
    {
        return test::FrameNumberOf(VideoUtilsSubsystem::ExtractFrameScaled(path, frame, -1));
    }

    QPointer<VideoTrimEditor> editor;
};

TEST_F(TrimEditor, TrimsToWholeFramesWithTheHandlesAndExportsEachKind)
{
    const struct {
        VideoTrimEditor::ExportMode mode;
        QStringList files;
        int itemsAfter;
    } cases[] = {
        {VideoTrimEditor::ExportMode::Video, {"clip_600_80_1033.mp4"}, 1},
        {VideoTrimEditor::ExportMode::Gif, {"clip_600_80_1033.gif"}, 2},
        {VideoTrimEditor::ExportMode::Images,
         {"clip_600_1033_frame_000.png", "clip_600_1033_frame_001.png", "clip_600_1033_frame_002.png"},
         5},
    };
    for (const auto& [mode, files, itemsAfter] : cases) {
        SCOPED_TRACE(int(mode));
        Open(clip);
        QSignalSpy finished(editor, &VideoTrimEditor::finished);

        // Between frames the start handle goes to the nearest boundary and shows the range's first frame.
        DragHandle(0, 0.305);
        EXPECT_TRUE(Shows(18));
        EXPECT_DOUBLE_EQ(Timeline().TrimStart(), 0.3);
        // The end handle shows the range's last frame, the one before the boundary it stands on.
        DragHandle(0.8, 0.5);
        EXPECT_TRUE(Shows(29));
        EXPECT_DOUBLE_EQ(Timeline().TrimEnd(), 0.5);
        // Setting the end at the frame in view keeps that frame.
        Click("Go to next frame");
        EXPECT_TRUE(Shows(30));
        Click("Set end trim time to playback position");
        EXPECT_TRUE(Shows(30));

        ClickText("Half");
        EXPECT_EQ(SpinBoxWithSuffix(*editor, " px")->value(), 80);
        editor->findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(int(mode));
        SpinBoxWithSuffix(*editor, "")->setValue(3);
        ClickText("Commit");
        ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished[0][1].toLongLong(), 600);
        EXPECT_EQ(finished[0][2].toLongLong(), 1033);

        ASSERT_TRUE(test::WaitUntil([&] { return ContentFiles().contains(files.last()); })) << ContentFiles().join(' ');
        EXPECT_TRUE(test::WaitUntil([&] { return ItemsOf().size() == itemsAfter; }));
        const QString first = project.GetContentFolder().filePath(files.first());
        EXPECT_EQ(QImage(VideoUtilsSubsystem::ExtractFrameScaled(first, 0, -1)).width(), 80);
        if (mode == VideoTrimEditor::ExportMode::Video) {
            EXPECT_EQ(test::Probe(first)["streams"][0]["nb_frames"].toString(), "13");
            EXPECT_EQ(FirstFrameNumberOf(first), 18);
            EXPECT_EQ(FirstFrameNumberOf(first, 12), 30);
        } else if (mode == VideoTrimEditor::ExportMode::Gif) {
            // At 10 frames per second the GIF keeps every third frame, and none from outside the range.
            QImageReader gif(first);
            QList<int> numbers;
            for (QImage frame = gif.read(); !frame.isNull(); frame = gif.read())
                numbers << test::FrameNumberOf(frame);
            EXPECT_GE(numbers.size(), 4);
            EXPECT_TRUE(std::ranges::all_of(numbers, [](int n) { return n >= 18 && n <= 30; }))
                << QDebug::toString(numbers).toStdString();
        } else {
            // Spread over the frames that the video of the range keeps.
            QList<int> numbers;
            for (const QString& name : files)
                numbers << test::FrameNumberOf(QImage(project.GetContentFolder().filePath(name)));
            EXPECT_EQ(numbers, (QList<int>{18, 24, 30}));
        }
    }
}

// A cut starts at a whole millisecond at or before its first frame. Where the range ended on a whole millisecond, its
// length reached exactly to the frame after it, and the trimmed video held that frame too.
TEST_F(TrimEditor, ExportsNoFrameAfterARangeThatEndsOnAWholeMillisecond)
{
    // At 30 frames per second frame 5 starts at 166.67 ms and frame 30 at 1000 ms.
    for (const auto mode : {VideoTrimEditor::ExportMode::Video, VideoTrimEditor::ExportMode::Images}) {
        SCOPED_TRACE(int(mode));
        Open(clip);
        DragHandle(0, 5.0 / 60);
        EXPECT_TRUE(Shows(5));
        DragHandle(0.8, 0.5);
        EXPECT_TRUE(Shows(29));
        editor->findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(int(mode));
        SpinBoxWithSuffix(*editor, "")->setValue(3);
        ClickText("Commit");
        ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));

        const bool video = mode == VideoTrimEditor::ExportMode::Video;
        const QString pattern = video ? "^clip_.*\\.mp4$" : "^clip_.*\\.png$";
        const auto exported = [&] { return ContentFiles().filter(QRegularExpression(pattern)); };
        // The video's item stays on the board beside the images'.
        const qsizetype files = video ? 1 : 3;
        const qsizetype itemsAfter = video ? 1 : 4;
        ASSERT_TRUE(test::WaitUntil([&] { return exported().size() == files && ItemsOf().size() == itemsAfter; }))
            << ContentFiles().join(' ').toStdString();
        const QString first = project.GetContentFolder().filePath(exported().first());
        if (video) {
            EXPECT_EQ(test::Probe(first)["streams"][0]["nb_frames"].toString(), "25");
            EXPECT_EQ(FirstFrameNumberOf(first), 5);
            EXPECT_EQ(FirstFrameNumberOf(first, 24), 29);
        } else {
            QList<int> numbers;
            for (const QString& name : exported())
                numbers << test::FrameNumberOf(QImage(project.GetContentFolder().filePath(name)));
            EXPECT_EQ(numbers, (QList<int>{5, 17, 29}));
        }
    }
}

// H.264 takes only even widths, and Half or Quarter of many a video's width is odd: at 683 px for a video 1366 px wide
// the trim failed, and nothing came of it.
TEST_F(TrimEditor, ExportsAVideoAtAnOddTargetWidth)
{
    Open(clip);
    editor->findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(int(VideoTrimEditor::ExportMode::Video));
    SpinBoxWithSuffix(*editor, " px")->setValue(79);
    ClickText("Commit");
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));

    const auto trimmed = [&] { return ContentFiles().filter(QRegularExpression("^clip_.*\\.mp4$")); };
    ASSERT_TRUE(test::WaitUntil([&] { return trimmed().size() == 1 && ItemsOf().size() == 1; }))
        << ContentFiles().join(' ').toStdString();
    const QString video = project.GetContentFolder().filePath(trimmed().first());
    EXPECT_EQ(QImage(VideoUtilsSubsystem::ExtractFrameScaled(video, 0, -1)).width(), 78);
}

// A GIF is drawn at 10 frames per second, and a range of one frame gave it no frame at all.
TEST_F(TrimEditor, ExportsAGifOfASingleFrame)
{
    Open(clip);
    DragHandle(0.8, 6.0 / 60);
    DragHandle(0, 5.0 / 60);
    EXPECT_TRUE(Shows(5));
    editor->findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(int(VideoTrimEditor::ExportMode::Gif));
    ClickText("Commit");
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));

    const auto gifs = [&] { return ContentFiles().filter(QRegularExpression("^clip_.*\\.gif$")); };
    ASSERT_TRUE(test::WaitUntil([&] { return gifs().size() == 1 && ItemsOf().size() == 1; }))
        << ContentFiles().join(' ').toStdString();
    QImageReader gif(project.GetContentFolder().filePath(gifs().first()));
    EXPECT_EQ(test::FrameNumberOf(gif.read()), 5);
}

// A trim that failed took its progress card away, and that was all.
TEST_F(TrimEditor, SaysSoWhenNothingCameOfATrim)
{
    const QString doomed = test::MakeVideo("doomed.mp4", {.frames = 60});
    Open(doomed);
    ASSERT_TRUE(QFile::remove(doomed));
    ClickText("Commit");
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    EXPECT_TRUE(hx::ui::widgets::NotificationTray::Instance()->Contains("trim_video_failed"));
    EXPECT_TRUE(ItemsOf().isEmpty());
}

// The media back end of some Qt versions reads no length from a WebM and cannot seek in one. The editor took the
// length for 0: its picture stayed black at "00:00:00.000 / 00:00:00.000", and Commit sent the whole clip to be
// trimmed, at a width of 1920.
TEST_F(TrimEditor, TrimsAWebmAsItTrimsAnMp4)
{
    const QString webm = test::MakeVideo("clip.webm", {.frames = 60, .codec = "libvpx-vp9"});
    board.StartTrimmingVideoFile(webm, nullptr);
    editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    editor->resize(kEditorSize);
    VideoViewportWidget* viewport = nullptr;
    for (QWidget* child : editor->findChildren<QWidget*>())
        viewport = viewport ? viewport : dynamic_cast<VideoViewportWidget*>(child);
    ASSERT_TRUE(viewport);
    // What the viewport draws: a frame decoded here where the player cannot seek, else the player's.
    const auto inView = [&] {
        return test::FrameNumberOf(viewport->still.isNull() ? viewport->frame.toImage() : viewport->still);
    };
    const auto timecode = [&] {
        for (const QLabel* label : editor->findChildren<QLabel*>()) {
            if (label->text().contains(" / "))
                return label->text();
        }
        return QString();
    };
    ASSERT_TRUE(test::WaitUntil([&] { return inView() == 0; })) << inView();
    EXPECT_TRUE(test::WaitUntil([&] { return timecode().endsWith("/ 00:00:02.000"); })) << timecode().toStdString();
    EXPECT_EQ(SpinBoxWithSuffix(*editor, " px")->value(), 160);

    QSignalSpy finished(editor, &VideoTrimEditor::finished);
    DragHandle(0, 0.305);
    EXPECT_TRUE(test::WaitUntil([&] { return inView() == 18; })) << inView();
    DragHandle(0.8, 0.5);
    EXPECT_TRUE(test::WaitUntil([&] { return inView() == 29; })) << inView();
    Click("Go to next frame");
    EXPECT_TRUE(test::WaitUntil([&] { return inView() == 30; })) << inView();
    test::SaveScreenshot(editor, "trim-webm");
    ClickText("Commit");
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][1].toLongLong(), 600);
    EXPECT_EQ(finished[0][2].toLongLong(), 1000);

    const QString name = "clip_600_160_1000.webm";
    ASSERT_TRUE(test::WaitUntil([&] { return ContentFiles().contains(name); })) << ContentFiles().join(' ');
    const QString result = project.GetContentFolder().filePath(name);
    EXPECT_NEAR(test::Probe(result)["format"].toObject()["duration"].toString().toDouble(), 0.4, 0.05);
    EXPECT_EQ(FirstFrameNumberOf(result), 18);
}

// A phone's portrait video lay on its side in the editor's picture where the player hands over its frames as the file
// stores them, and "Original" offered the stored width for an export that is made upright.
TEST_F(TrimEditor, StandsAPhoneVideoUprightAndOffersItsUprightWidth)
{
    board.StartTrimmingVideoFile(test::MakePhoneVideo("phone.mp4", -90), nullptr);
    editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    editor->resize(kEditorSize);
    VideoViewportWidget* viewport = nullptr;
    for (QWidget* child : editor->findChildren<QWidget*>())
        viewport = viewport ? viewport : dynamic_cast<VideoViewportWidget*>(child);
    ASSERT_TRUE(viewport);
    const auto picture = [&] {
        QRectF upright(QPointF(), QSizeF(48, 64).scaled(QSizeF(viewport->size()), Qt::KeepAspectRatio));
        upright.moveCenter(QRectF(viewport->rect()).center());
        return viewport->grab().toImage().copy(upright.toAlignedRect().adjusted(2, 2, -2, -2));
    };
    ASSERT_TRUE(test::WaitUntil([&] { return viewport->frame.isValid() || !viewport->still.isNull(); }));
    EXPECT_TRUE(test::WaitUntil([&] { return test::ShowsUprightPhoto(picture()); }));
    ClickText("Original");
    EXPECT_TRUE(test::WaitUntil([&] { return SpinBoxWithSuffix(*editor, " px")->value() == 48; }))
        << SpinBoxWithSuffix(*editor, " px")->value();
}

TEST_F(TrimEditor, AVideoWhoseLengthCannotBeReadIsNotCommitted)
{
    // A bare stream tells its length nowhere.
    const QString path = test::MakeWithFfmpeg(
        "bare.h264", {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t", "1", "-c:v", "libx264", "-f", "h264"});
    ASSERT_FALSE(test::Probe(path)["format"].toObject()["duration"].toString().toDouble() > 0);

    test::ScriptedMessageBoxes boxes;
    board.StartTrimmingVideoFile(path, nullptr);
    editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    QSignalSpy finished(editor, &VideoTrimEditor::finished);
    ClickText("Commit");
    EXPECT_EQ(boxes.Last().text, "The length of this video cannot be read, so it cannot be trimmed.");
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(editor);
}

TEST_F(TrimEditor, OpensPausedAtTheStartPositionAndLoopsInsideTheRange)
{
    auto* editor = new VideoTrimEditor(&board);
    this->editor = editor;
    editor->SetVideoPath(clip, 1000);
    editor->show();
    ASSERT_TRUE(Shows(30));
    test::SaveScreenshot(editor, "trim-editor");
    EXPECT_EQ(Player().playbackState(), hx::media::MediaPlayer::PausedState);
    EXPECT_DOUBLE_EQ(Timeline().TrimStart(), 0.5);
    EXPECT_DOUBLE_EQ(Timeline().TrimEnd(), 0.8);

    // The range is 1000 to 1600 ms: playing jumps back to its start as it reaches the end. How far past the end the
    // player has got when it tells its time follows the machine's load; the time it tells next is inside the range.
    constexpr qint64 kRangeStartMs = 1000;
    constexpr qint64 kRangeEndMs = 1600;
    qint64 latest = 0;
    bool wrapped = false;
    QObject context;
    QObject::connect(&Player(), &hx::media::MediaPlayer::positionChanged, &context, [&](qint64 position) {
        if (latest >= kRangeEndMs) {
            EXPECT_TRUE(position >= kRangeStartMs && position < kRangeEndMs) << latest << " ms, then " << position;
        }
        wrapped = wrapped || (latest >= 1400 && position < 1200);
        latest = position;
    });
    Click("Play/Pause");
    EXPECT_TRUE(test::WaitUntil([&] { return wrapped; }));
    // Frames of the playback can still arrive after the pause; steps go on from the frame asked for all the same.
    Click("Play/Pause");
    Click("Go to start");
    Click("Go to next frame");
    Click("Go to next frame");
    EXPECT_TRUE(Shows(32));
    delete editor;

    // A start after the end handle leaves the range alone, though the player starts there.
    editor = new VideoTrimEditor(&board);
    this->editor = editor;
    editor->SetVideoPath(clip, 1800);
    editor->show();
    EXPECT_TRUE(Shows(54));
    EXPECT_EQ(Timeline().TrimStart(), 0);
    delete editor;
}

// The board gave the editor the item's place as a fraction of its length, in single precision, and the editor made a
// time of it with the player's length, cut to whole milliseconds, which mostly fell just before the frame's start: an
// item at 7000 ms of a 30 fps video opened the editor at 6966 ms, on the frame before the item's.
TEST_F(TrimEditor, OpensOnTheFrameOfTheVideoItem)
{
    const struct {
        int frames, framesPerSecond, frame;
    } cases[] = {{300, 30, 210}, {300, 30, 211}, {960, 240, 720}, {960, 240, 721}};
    for (const auto& [frames, framesPerSecond, frame] : cases) {
        SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, frame " << frame);
        auto* video = AddFile<VideoItem>(test::MakeVideo(QString("%1fps-%2.mp4").arg(framesPerSecond).arg(frame),
                                                         {.frames = frames, .framesPerSecond = framesPerSecond}));
        ASSERT_TRUE(video);
        ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == frames; }));
        video->JumpToFrame(frame);
        ASSERT_EQ(video->GetCurrentFrame(), frame);

        board.StartTrimmingVideoItem(video);
        editor = board.findChild<VideoTrimEditor*>();
        ASSERT_TRUE(editor);
        EXPECT_TRUE(Shows(frame));
        // The range starts with it.
        EXPECT_DOUBLE_EQ(Timeline().TrimStart() * double(Player().duration()), frame * 1000.0 / framesPerSecond);
        editor->close();
        ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    }
}

TEST_F(TrimEditor, KeysStepFramesAndVolumeWithinBounds)
{
    QObject owner;
    for (const auto& [id, keys] :
         {std::pair{actions::ACTION_GO_TO_NEXT_FRAME, "Right"}, std::pair{actions::ACTION_GO_TO_PREVIOUS_FRAME, "Left"},
          std::pair{actions::ACTION_ADD_VOLUME, "Up"}, std::pair{actions::ACTION_REDUCE_VOLUME, "Down"},
          std::pair{actions::ACTION_GO_TO_START, "Ctrl+K, Home"}}) {
        auto* action = new QAction(&owner);
        action->setObjectName(id);
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        hx::input::InputManager::Get()->RegisterAction(action);
    }
    Open(clip);
    auto* output = editor->findChild<hx::media::AudioOutput*>();

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_TRUE(Shows(3));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_TRUE(Shows(0));

    // Stepping on from the last frame stays there.
    auto* jump = editor->findChild<hx::ui::widgets::TimecodeEdit*>();
    QTest::keyClicks(jump, "00:00:01.990");
    QTest::keyClick(jump, Qt::Key_Return);
    EXPECT_TRUE(Shows(59));
    EXPECT_TRUE(jump->text().isEmpty());
    // Steps right after a jump count from where it went.
    QTest::keyClicks(jump, "00:00:00.500");
    QTest::keyClick(jump, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_TRUE(Shows(13));
    QTest::keyClicks(jump, "00:00:01.990");
    QTest::keyClick(jump, Qt::Key_Return);
    EXPECT_TRUE(Shows(59));
    QTest::keyClick(editor, Qt::Key_Right);
    // A time past the end is ignored.
    QTest::keyClicks(jump, "5");
    QTest::keyClick(jump, Qt::Key_Return);
    EXPECT_TRUE(jump->text().isEmpty());
    // A shortcut of two key presses never matches one.
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home);
    test::FlushEvents();
    EXPECT_EQ(Shown(), 59);

    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_FLOAT_EQ(output->volume(), 1);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_FLOAT_EQ(output->volume(), 0);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_NEAR(output->volume(), 0.1, 1e-6);
}

TEST_F(TrimEditor, ThumbnailsFollowTheVisiblePartOfTheTimeline)
{
    Open(clip);
    // The handles stand at the strip's ends, clear of the thumbnails.
    DragHandle(0.8, 1);
    EXPECT_TRUE(Shows(59));
    ASSERT_TRUE(test::WaitUntil([&] { return ThumbnailFrames() == QList<int>{0, 12, 24, 35, 47, 59}; }))
        << QDebug::toString(ThumbnailFrames()).toStdString();

    // Ten notches at the left edge zoom into the first half.
    test::TurnWheel(&Timeline(), {0, Timeline().height() / 2.0}, 10 * 120);
    EXPECT_TRUE(test::WaitUntil([&] { return ThumbnailFrames() == QList<int>{0, 6, 12, 18, 24, 30}; }))
        << QDebug::toString(ThumbnailFrames()).toStdString();
}

TEST_F(TrimEditor, RemembersTheExportChoiceAndOffersTheVideosWidth)
{
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::LAST_TRIM_EXPORT_MODE, 7);
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::LAST_TRIM_FRAME_COUNT, 5000);
    {
        VideoTrimEditor fresh;
        auto* mode = fresh.findChild<hx::ui::components::Dropdown*>();
        EXPECT_EQ(mode->currentIndex(), 2);
        EXPECT_EQ(SpinBoxWithSuffix(fresh, "")->value(), 999);
        // Reading stored nothing.
        EXPECT_EQ(LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::LAST_TRIM_EXPORT_MODE).toInt(), 7);
    }

    const QString wide = test::MakeVideo("wide.mp4", {.size = {1280, 720}, .frames = 10});
    Open(wide);
    ClickText("Original");
    ASSERT_TRUE(test::WaitUntil([&] { return SpinBoxWithSuffix(*editor, " px")->value() == 1280; }));
    ClickText("Quarter");
    EXPECT_EQ(SpinBoxWithSuffix(*editor, " px")->value(), 320);

    auto* mode = editor->findChild<hx::ui::components::Dropdown*>();
    QWidget* frameCountGroup = SpinBoxWithSuffix(*editor, "")->parentWidget();
    mode->setCurrentIndex(0);
    EXPECT_TRUE(frameCountGroup->isHidden());
    mode->setCurrentIndex(2);
    EXPECT_FALSE(frameCountGroup->isHidden());
    test::SaveScreenshot(editor, "trim-editor-images");
    SpinBoxWithSuffix(*editor, "")->setValue(4);
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));

    VideoTrimEditor next;
    EXPECT_EQ(next.findChild<hx::ui::components::Dropdown*>()->currentIndex(), 2);
    EXPECT_EQ(SpinBoxWithSuffix(next, "")->value(), 4);
}

// Each digit typed into the frame count was remembered on its own, the settings file written each time.
TEST_F(TrimEditor, RemembersATypedFrameCountOnceAndExportsThatMany)
{
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::LAST_TRIM_FRAME_COUNT, 4);
    Open(clip);
    QSignalSpy finished(editor, &VideoTrimEditor::finished);
    editor->findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(int(VideoTrimEditor::ExportMode::Images));
    QSpinBox* count = SpinBoxWithSuffix(*editor, "");
    const QString path = QSettings().fileName();
    const QByteArray before = test::ReadFile(path);
    count->selectAll();
    QTest::keyClicks(count->findChild<QLineEdit*>(), "15");
    test::FlushEvents();
    EXPECT_EQ(test::ReadFile(path), before);

    // Committed from its button while the count is still being typed: what shows is what counts.
    ClickText("Commit");
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][5].toInt(), 15);
    EXPECT_EQ(QSettings().value("properties/" + LastUsedValue::LAST_TRIM_FRAME_COUNT).toInt(), 15);
    EXPECT_TRUE(test::WaitUntil([&] { return ContentFiles().filter("_frame_").size() == 15; }))
        << ContentFiles().join(' ').toStdString();
}

TEST_F(TrimEditor, ClosingWhileThumbnailsDecodeDropsThem)
{
    // One key frame in ten seconds of 1080p makes every thumbnail a long decode.
    const QString slow =
        test::MakeWithFfmpeg("slow.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=10", "-c:v",
                                          "libx264", "-g", "1000", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QThreadPool& pool = *QThreadPool::globalInstance();

    // Closed before the probe answers.
    board.StartTrimmingVideoFile(slow, nullptr);
    editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    pool.waitForDone();
    test::FlushEvents();

    // Closed while the frames decode, before the editor takes them. A machine busy enough decodes them all before a
    // wait that looks from time to time sees them running, and even before the editor gets to any event posted as they
    // begin: so the close is posted as soon as the timeline gains the decodes' watcher, which comes ahead of the
    // watcher's own report of their end.
    board.StartTrimmingVideoFile(slow, nullptr);
    editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    auto* timeline = editor->findChild<hx::ui::widgets::VideoTrimTimeline*>();
    ASSERT_TRUE(timeline);
    bool closedWhileDecoding = false;
    /// Looks, once the child that the timeline gained is whole, whether the decodes' watcher is there, and then closes.
    class CloseOnceDecoding : public QObject
    {
    public:
        explicit CloseOnceDecoding(std::function<void()> look)
            : m_look(std::move(look))
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ChildAdded)
                QMetaObject::invokeMethod(this, m_look, Qt::QueuedConnection);
            return false;
        }

    private:
        std::function<void()> m_look;
    } closer([&] {
        const auto* decodes = editor ? editor->findChild<QFutureWatcherBase*>() : nullptr;
        if (!closedWhileDecoding && decodes) {
            closedWhileDecoding = true;
            editor->close();
        }
    });
    timeline->installEventFilter(&closer);
    ASSERT_TRUE(test::WaitUntil([&] { return !editor; }));
    EXPECT_TRUE(closedWhileDecoding);
    pool.waitForDone();
    test::FlushEvents();
    EXPECT_EQ(board.findChild<VideoTrimEditor*>(), nullptr);

    // The board goes on: another editor on the same file gets its thumbnails.
    Open(clip);
    EXPECT_TRUE(test::WaitUntil([&] { return ThumbnailFrames().first() == 0; }));
}

// Its texts were set once, and stayed in the language of the moment the editor opened.
TEST_F(TrimEditor, TextsFollowALanguageChange)
{
    ASSERT_TRUE(Open(test::MakeVideo("clip.mp4")));
    ASSERT_FALSE(test::UnmarkedTexts(*editor).isEmpty());
    {
        const test::MarkingTranslator translator(test::ExtractedSourceTexts());
        test::FlushEvents();
        // The placeholder shows the format to type, which is the same in every language.
        EXPECT_EQ(test::UnmarkedTexts(*editor), QStringList{"hx::ui::widgets::TimecodeEdit placeholder: HH:MM:SS.mmm"});
    }
    test::FlushEvents();
    EXPECT_TRUE(test::ByToolTip(*editor, "Set start trim time to playback position"));
}

} // namespace
