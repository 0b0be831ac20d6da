/*
 * Loads generated images, GIFs and sounds into the media blocks of a note and checks their size,
 * their controls and what they save. The usual path goes from Deserialize or SetFilePath through
 * the block's widgets to Serialize, whose JSON is then compared or given to a fresh block. Movies
 * and sounds load and play through the event loop, so the tests wait for a state before they rely
 * on it. Two GIF tests also read the process's own entries under /proc, to measure memory and open
 * files.
 */
#include "framework/media/MediaPlayer.h"
#include "framework/notes/blocks/AudioBlock.h"
#include "framework/notes/blocks/GifBlock.h"
#include "framework/notes/blocks/ImageBlock.h"
#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/ui/widgets/media/PlaybackControls.h"
#include "framework/ui/widgets/media/SeekSlider.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace hx::ui::widgets;

TEST(ImageBlock, FirstLoadsAtMostSixHundredPixelsWide)
{
    const struct {
        QSize image;
        // The wide image is scaled by 600 / 1920, and its height of 337.5 is cut to 337. The one
        // that is narrower than 600 keeps its size.
        QSize override;
    } cases[] = {{{1920, 1080}, {600, 337}}, {{400, 300}, {400, 300}}};
    for (const auto& [image, override] : cases) {
        ImageBlock block;
        block.SetFilePath(test::MakeImage(QString("image-%1.png").arg(image.width()), image));
        const QJsonObject size = block.Serialize()["size_override"].toObject();
        EXPECT_EQ(QSize(size["width"].toInt(), size["height"].toInt()), override) << image.width();
        // A block without a caption leaves the key out, rather than saving an empty text.
        EXPECT_FALSE(block.Serialize().contains("caption"));
    }
}

// A phone photo was shown as its pixels are stored, lying on its side, in a frame of that shape.
TEST(ImageBlock, ShowsAPhonePhotoUpright)
{
    ImageBlock block;
    block.SetFilePath(test::MakePhonePhoto("phone.jpg", {80, 40}));
    const QJsonObject size = block.Serialize()["size_override"].toObject();
    // Stored as 80 x 40 and turned for display, so width and height change places in the saved
    // size.
    EXPECT_EQ(QSize(size["width"].toInt(), size["height"].toInt()), QSize(40, 80));
}

TEST(ImageBlock, RestoresAlignmentSizeAndCaption)
{
    QWidget page;
    page.resize(800, 600);
    auto* block = new ImageBlock(&page);
    block->Deserialize({{"file", test::MakeImage("restore.png", {1200, 800})},
                        {"alignment", 2},
                        {"caption", "Seen"},
                        {"size_override", QJsonObject{{"width", 300}, {"height", 200}}}});
    EXPECT_EQ(block->GetContainer()->size(), QSize(300, 200));
    EXPECT_EQ(block->GetAlignment(), MediaAlignment::Right);
    EXPECT_EQ(block->GetCaption(), "Seen");
    EXPECT_EQ(block->Serialize()["alignment"].toInt(), 2);

    // A size no screen gives is brought down to one that keeps the note usable, in the same proportion.
    block->Deserialize({{"file", test::MakeImage("restore.png", {1200, 800})},
                        {"size_override", QJsonObject{{"width", 2000000000}, {"height", 1000000000}}}});
    // Two to one is the proportion of the saved size, not that of the image, which is three to
    // two. The width is cut to 8192 and the height follows as half of it.
    EXPECT_EQ(block->GetContainer()->size(), QSize(8192, 4096));
    EXPECT_EQ(block->Serialize()["size_override"].toObject()["width"].toInt(), 8192);
}

TEST(ImageBlock, ShowsTheCaptionsMarkupAsText)
{
    const QString caption = "<b>Bold</b> <a href='https://example.test'>link</a> <img src='/etc/hosts'>";
    ImageBlock block;
    block.Deserialize({{"file", test::MakeImage("captioned.png")}, {"caption", caption}});
    QLabel* label = nullptr;
    // The label is found by its exact text, markup included.
    for (QLabel* child : block.findChildren<QLabel*>()) {
        if (child->text() == caption)
            label = child;
    }
    ASSERT_NE(label, nullptr);
    // All of it is drawn, as the characters it is made of.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(caption));
}

TEST(ResizableContainer, ResizesFromTheGripKeepingTheAspect)
{
    QWidget parent;
    parent.resize(400, 400);
    auto* container = new ResizableContainer(&parent);
    container->SetAspectRatio(2.0);
    container->SetSizeOverride({200, 100});
    parent.show();
    QSignalSpy changed(container, &ResizableContainer::sizeOverrideChanged);
    const QPoint grip = container->GripRect().center();

    // 200 + 60 gives a width of 260, and the aspect of 2.0 a height of 130; the 300 downwards have
    // no effect. The whole drag gives one signal.
    test::DragMouse(container, grip, grip + QPoint(60, 300));
    EXPECT_EQ(container->size(), QSize(260, 130)) << "only the horizontal movement counts";
    EXPECT_EQ(changed.count(), 1);

    test::DragMouse(container, container->GripRect().center(), container->GripRect().center() + QPoint(-500, 0));
    // The lower limit of 50 holds for both sides, so at this size the aspect gives way: two to one
    // would have made the height 25.
    EXPECT_EQ(container->size(), QSize(50, 50));
    // 50 + 900 would be 950; the parent's 400 is the limit.
    test::DragMouse(container, container->GripRect().center(), container->GripRect().center() + QPoint(900, 0));
    EXPECT_EQ(container->width(), 400) << "never wider than its parent";

    changed.clear();
    // A press and release without movement is no resize, so nothing is reported and the size stays
    // as the last drag left it.
    test::DragMouse(container, container->GripRect().center(), container->GripRect().center());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(container->GetSizeOverride(), QSize(400, 200));
}

TEST(GifBlock, ReopensPausedOnItsFrame)
{
    const QString gif = test::MakeGif("paused.gif", 20);
    QJsonObject saved;
    {
        GifBlock block;
        block.SetFilePath(gif);
        // The frame count must be complete before the jump to frame 7 can be relied on.
        ASSERT_TRUE(test::WaitUntil([&] { return block.GetMovie()->frameCount() == 20; }));
        block.GetMovie()->setPaused(true);
        block.GetMovie()->jumpToFrame(7);
        block.GetPlaybackControls()->SetPlaybackState(PlaybackControls::Paused);
        saved = block.Serialize();
    }
    EXPECT_EQ(saved["playback"].toObject()["frame"].toInt(), 7);

    // The file has frames 0 to 19, so a saved 50, as after the file was replaced by a shorter one,
    // opens on the last frame.
    for (const auto& [frame, expected] : {std::pair{7, 7}, {50, 19}}) {
        saved["playback"] = QJsonObject{{"playing", false}, {"frame", frame}};
        GifBlock block;
        block.Deserialize(saved);
        test::FlushEvents();
        EXPECT_EQ(block.GetMovie()->currentFrameNumber(), expected);
        EXPECT_EQ(block.GetMovie()->state(), QMovie::Paused);
        EXPECT_EQ(block.Serialize()["playback"].toObject()["playing"].toBool(), false);
    }
}

TEST(GifBlock, PlaysALongLargeGifWithoutKeepingEveryFrame)
{
    // 120 frames of 1000 x 1000 would take 480 MB decoded.
    const QString gif = test::MakeGif("long-large.gif", 120, 25, {1000, 1000});
    // Reads the resident memory from the line "VmRSS:", whose label is six characters long and
    // whose value is in kB.
    const auto residentBytes = [] {
        const QString status = QString::fromLatin1(test::ReadFile("/proc/self/status"));
        const qsizetype at = status.indexOf("VmRSS:");
        return status.mid(at + 6, status.indexOf('\n', at) - at - 6).remove("kB").trimmed().toLongLong() * 1024;
    };
    GifBlock block;
    block.SetFilePath(gif);
    QMovie* movie = block.GetMovie();
    ASSERT_TRUE(test::WaitUntil([&] { return movie->frameCount() == 120; }));
    // Paused, so that only the loop below moves the movie and every frame is decoded in turn.
    movie->setPaused(true);
    const qint64 before = residentBytes();
    for (int frame = 0; frame < movie->frameCount(); ++frame)
        movie->jumpToFrame(frame);
    // The sanitizer's allocator holds freed memory back, to catch uses of it, so the process keeps it.
    if (!test::kSanitized) {
        // At four bytes a pixel a frame takes 4 MB, so 150 MiB leaves room for about 39 of the 120
        // frames.
        EXPECT_LT(residentBytes() - before, qint64(150) << 20);
    }
    // The controls still reach any frame, back and forth.
    for (const int frame : {7, 90, 3}) {
        // The last frame is 119. Half a frame is added to aim at the middle of a frame's share of
        // the slider, so that rounding in the float cannot tip it into the one before: frame 7 is
        // sent as 7.5 / 119.
        block.GetPlaybackControls()->seekPositionChangedNormalized((float(frame) + 0.5f) / 119);
        ASSERT_TRUE(test::WaitUntil([&] { return movie->currentFrameNumber() == frame; })) << frame;
        // The number is read from the picture itself, so a movie that reports the right frame but
        // shows another one fails.
        EXPECT_EQ(test::FrameNumberOf(movie->currentImage()), frame);
    }
}

// Each GIF of a note held its file open for as long as it was shown, so that notes of many GIFs ran the program out of
// file descriptors. A GIF's file is open only while its frames are read, and it still plays round and keeps its frames.
TEST(GifBlock, HoldsItsFileOpenOnlyWhileReadingIt)
{
    constexpr int kBlocks = 20;
    const QString gif = test::MakeGif("many.gif", 6, 50);
    // The links under /proc/self/fd name the resolved path, so the comparison needs the canonical
    // one.
    const QString real = QFileInfo(gif).canonicalFilePath();
    const auto descriptorsOnGif = [&] {
        test::FlushEvents();
        const QFileInfoList descriptors =
            QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        return std::ranges::count_if(descriptors, [&](const QFileInfo& fd) { return fd.symLinkTarget() == real; });
    };
    std::vector<std::unique_ptr<GifBlock>> blocks;
    for (int index = 0; index < kBlocks; ++index) {
        blocks.push_back(std::make_unique<GifBlock>());
        blocks.back()->SetFilePath(gif);
    }
    // One list of frames for each block, made at full length beforehand, since the slots write to
    // it by index. A block has played round when frame 0 is in its list twice.
    QList<QList<int>> shown(kBlocks);
    for (int index = 0; index < kBlocks; ++index) {
        QObject::connect(blocks[index]->GetMovie(), &QMovie::frameChanged,
                         [&shown, index](int frame) { shown[index].append(frame); });
    }
    // Round to the first frame again.
    ASSERT_TRUE(test::WaitUntil(
        [&] { return std::ranges::all_of(shown, [](const QList<int>& frames) { return frames.count(0) >= 2; }); }));
    EXPECT_EQ(blocks[0]->GetMovie()->frameCount(), 6);
    EXPECT_EQ(test::FrameNumberOf(blocks[0]->GetMovie()->currentImage()), blocks[0]->GetMovie()->currentFrameNumber());
    // Not zero, as some blocks may be reading at this very moment: fewer than 5 of the 20 may have
    // the file open.
    EXPECT_LT(descriptorsOnGif(), kBlocks / 4);
}

TEST(GifBlock, FloatsItsControlsOverTheGifWhileHoveredOrActive)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* block = new GifBlock(&page);
    layout->addWidget(block);
    layout->addStretch();
    page.resize(700, 500);
    page.show();
    block->SetFilePath(test::MakeGif("floating.gif", 4, 10, {320, 240}));
    ResizableContainer* container = block->GetContainer();
    ASSERT_TRUE(test::WaitUntil([&] { return container->size() == QSize(320, 240); }));
    const QWidget* controls = block->GetControlsPanel();
    // Centred over the GIF, a little above its bottom edge.
    const auto expectOverTheGif = [&](const char* when) {
        // The controls are placed after a layout change, so pending events run first. The GIF's
        // rectangle is mapped into the block, where the geometry of the controls is measured too.
        test::FlushEvents();
        const QRect gif(container->mapTo(block, QPoint()), container->size());
        // One pixel of difference is allowed, because the centre of an even width is rounded.
        EXPECT_LE(std::abs(controls->geometry().center().x() - gif.center().x()), 1) << when;
        EXPECT_EQ(controls->geometry().bottom(), gif.bottom() - 16) << when;
    };

    EXPECT_FALSE(controls->isVisibleTo(block));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(block, &enter);
    EXPECT_TRUE(controls->isVisibleTo(block));
    expectOverTheGif("hovered");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(block, &leave);
    EXPECT_FALSE(controls->isVisibleTo(block));

    block->OnActivated();
    // The same Leave event that hid the controls a moment ago has no effect on an active block.
    QCoreApplication::sendEvent(block, &leave);
    EXPECT_TRUE(controls->isVisibleTo(block)) << "stays while active";
    test::DragMouse(container, container->GripRect().center(), container->GripRect().center() + QPoint(-120, 0));
    // 320 - 120 is 200, and 4 to 3 makes the height 150.
    EXPECT_EQ(container->size(), QSize(200, 150));
    expectOverTheGif("resized");
    page.resize(900, 500);
    expectOverTheGif("moved by a wider note");
    // The pointer has left already, so with the activity gone nothing keeps the controls up.
    block->OnDeactivated();
    EXPECT_FALSE(controls->isVisibleTo(block));
}

// Three blocks in turn: one that starts from a bare file name and is changed through its controls,
// one that restores a full state, and one that was saved while playing.
TEST(AudioBlock, KeepsItsPlaybackStateInTheNote)
{
    const QString file = test::MakeAudio("kept.wav", 2);
    {
        AudioBlock block;
        block.Deserialize({{"file", file}});
        // The whole object is compared, so a key that is added, dropped or given another default
        // shows up here.
        EXPECT_EQ(block.Serialize(), (QJsonObject{{"file", file},
                                                  {"volume", 1.0},
                                                  {"muted", false},
                                                  {"playbackRate", 1.0},
                                                  {"time", 0.0},
                                                  {"playing", false}}));
        emit block.GetPlaybackControls()->volumeChanged(0.8f);
        emit block.GetPlaybackControls()->playbackSpeedChanged(0.5f);
        // 0.8 has no exact float, so the expected value takes the same way from float to double.
        // 0.5 is exact and needs no such care.
        EXPECT_EQ(block.Serialize()["volume"].toDouble(), double(0.8f));
        EXPECT_EQ(block.Serialize()["playbackRate"].toDouble(), 0.5);
    }
    {
        AudioBlock block;
        block.Deserialize({{"file", file}, {"time", 0.5}, {"muted", true}, {"volume", 0.25}, {"playbackRate", 2.0}});
        // The saved time is a share of the length, not a number of seconds: 0.5 puts the slider
        // halfway.
        EXPECT_NEAR(block.GetPlaybackControls()->GetSeekSlider()->GetValueNormalized(), 0.5, 0.01);
        EXPECT_TRUE(block.GetPlaybackControls()->IsMuted());
        const QJsonObject saved = block.Serialize();
        EXPECT_EQ(saved["time"].toDouble(), 0.5);
        EXPECT_EQ(saved["muted"].toBool(), true);
        EXPECT_EQ(saved["volume"].toDouble(), 0.25);
        EXPECT_EQ(saved["playbackRate"].toDouble(), 2.0);
        EXPECT_EQ(saved["playing"].toBool(), false);
    }
    {
        AudioBlock block;
        block.Deserialize({{"file", file}, {"playing", true}});
        // Playback starts some time after loading, so the state is waited for and not read at
        // once.
        EXPECT_TRUE(test::WaitUntil([&] { return block.Serialize()["playing"].toBool(); }));
        EXPECT_EQ(block.GetPlaybackControls()->GetPlaybackState(), PlaybackControls::Playing);
    }
}

// A note whose GIF or sound named a pipe held the whole program in open() until something wrote to it.
TEST(MediaBlocks, AGifOrSoundThatIsNoRegularFileShowsAsMissingAndKeepsItsName)
{
    const QString pipe = test::ScratchPath("pipes/pipe.gif");
    // Nothing ever writes to this pipe, so opening it for reading in the usual way would not
    // return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        GifBlock gif;
        gif.Deserialize({{"file", path}});
        // The name stays in the saved note although nothing is shown, so that saving does not lose
        // the reference.
        EXPECT_EQ(gif.Serialize()["file"].toString(), path);
        AudioBlock audio;
        audio.Deserialize({{"file", path}});
        // The player is never given the path, so it has nothing to open.
        EXPECT_TRUE(audio.GetPlayer()->source().isEmpty());
        EXPECT_EQ(audio.Serialize()["file"].toString(), path);
    }
}
