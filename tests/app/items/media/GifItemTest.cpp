#include "app/items/media/GifItem.h"

#include "app/identifiers/Settings.h"
#include "app/items/undo/RemoveAnnotationCommand.h"
#include "tests/app/items/media/PictureFixture.h"
#include "tests/support/Sanitizers.h"

#include <QFile>

namespace {

using hx::paint::AnimationDirection;

class GifItemTest : public test::PictureFixture
{
protected:
    /// Gives the item an annotation of one forward tag, and plays that tag.
    static void ChooseTag(GifItem* item, int start, int end)
    {
        AnnotationFileData data;
        data.canvasSize = {160, 120};
        data.tags = {{.id = QUuid::createUuid(), .name = "Run", .start = start, .end = end}};
        item->SetAnnotationPath(SaveAnnotation(data));
        item->SetTagPlaybackTagId(data.tags[0].id);
    }
    /// The first `count` frames that the item plays from where it stands, each once in a row.
    static QList<int> FramesPlayed(GifItem* item, qsizetype count)
    {
        QList<int> shown;
        QObject context;
        QObject::connect(item, &GifItem::NormalizedPositionChanged, &context, [&] {
            if (const int frame = item->GetCurrentFrame(); !shown.endsWith(frame) && shown.size() < count)
                shown.append(frame);
        });
        item->Play();
        EXPECT_TRUE(test::WaitUntil([&] { return shown.size() == count; })) << "shown: " << shown.size();
        item->Pause();
        return shown;
    }
};

int ShownGifFrame(GifItem* item)
{
    return test::FrameNumberOf(item->RenderToImage());
}

TEST_F(GifItemTest, StepsWrapAndEveryFrameIsRestored)
{
    constexpr int kFrames = 23;
    auto* item = AddFile<GifItem>(test::MakeGif("clip.gif", kFrames));
    EXPECT_TRUE(item->IsPlaying());
    item->Pause();
    item->JumpToPreviousFrame();
    EXPECT_EQ(ShownGifFrame(item), kFrames - 1);
    item->JumpToNextFrame();
    EXPECT_EQ(ShownGifFrame(item), 0);

    for (int frame = 0; frame < kFrames; ++frame) {
        item->JumpToFrame(frame);
        item = Reopen(item);
        EXPECT_EQ(ShownGifFrame(item), frame);
        EXPECT_FALSE(item->IsPlaying());
    }
}

TEST_F(GifItemTest, PlaysATagInItsDirection)
{
    const struct {
        AnimationDirection direction;
        int start, end;
        QList<int> frames;
    } cases[] = {
        {AnimationDirection::Forward, 3, 5, {3, 4, 5, 3, 4}},
        {AnimationDirection::Reverse, 3, 5, {5, 4, 3, 5, 4}},
        {AnimationDirection::PingPong, 3, 5, {3, 4, 5, 4, 3, 4}},
        {AnimationDirection::Forward, 8, 99, {8, 9, 8, 9}},
    };
    const QString path = test::MakeGif("clip.gif", 10, 50);
    for (const auto& [direction, start, end, frames] : cases) {
        AnnotationFileData data;
        data.canvasSize = {160, 120};
        data.tags = {{.id = QUuid::createUuid(), .name = "Step", .start = start, .end = end, .direction = direction}};
        auto* item = AddFile<GifItem>(path);
        item->Pause();
        item->SetAnnotationPath(SaveAnnotation(data));
        item->SetTagPlaybackTagId(data.tags[0].id);

        QList<int> shown;
        QObject::connect(item, &GifItem::NormalizedPositionChanged, [&] {
            if (const int frame = ShownGifFrame(item); !shown.endsWith(frame))
                shown.append(frame);
        });
        item->Play();
        ASSERT_TRUE(test::WaitUntil([&, count = frames.size()] { return shown.size() >= count; }));
        EXPECT_EQ(shown.first(frames.size()), frames);

        item->JumpToFrame(0);
        EXPECT_TRUE(frames.contains(item->GetCurrentFrame())) << "a jump out of the range is brought back at once";
        Load({});
    }
}

// A GIF that lost frames in another program and got them back played only what the shorter file had of its tag: the
// range was cut to the shorter file for good.
TEST_F(GifItemTest, AGifTagRangeComesBackWhenTheFileRegainsItsFrames)
{
    const QString shorter = test::MakeGif("short.gif", 4, 50);
    const QString longer = test::MakeGif("long.gif", 10, 50);
    const QString path = test::ScratchPath("clip.gif");
    ASSERT_TRUE(QFile::copy(longer, path));
    auto* item = AddFile<GifItem>(path);
    item->Pause();
    ChooseTag(item, 3, 8);
    for (const QString& source : {shorter, longer}) {
        ASSERT_TRUE(QFile::remove(path) && QFile::copy(source, path));
        item->ReloadFile();
    }
    ASSERT_EQ(item->GetNumFrames(), 10);

    EXPECT_EQ(FramesPlayed(item, 8), (QList<int>{3, 4, 5, 6, 7, 8, 3, 4}));
}

// Undoing the removal of a GIF's annotation gave back the drawing and the tag that the item still named, but the item
// played every frame of its file, until the board was opened again.
TEST_F(GifItemTest, UndoingTheRemovalOfTheAnnotationPlaysTheChosenTagAgain)
{
    auto* item = AddFile<GifItem>(test::MakeGif("clip.gif", 10, 50));
    item->Pause();
    ChooseTag(item, 3, 5);
    const QUuid tag = item->GetTagPlaybackTagId();

    undoStack.push(new RemoveAnnotationCommand(&canvas, *item));
    undoStack.undo();
    ASSERT_FALSE(item->GetAnnotationTags().isEmpty());
    ASSERT_EQ(item->GetTagPlaybackTagId(), tag);

    item->JumpToFrame(0);
    EXPECT_EQ(FramesPlayed(item, 6), (QList<int>{3, 4, 5, 3, 4, 5}));
}

TEST_F(GifItemTest, RatesAndJumpsFollowTheirRules)
{
    auto* item = AddFile<GifItem>(test::MakeGif("clip.gif", 10));
    const struct {
        std::function<void()> change;
        float rate;
    } cases[] = {
        {[&] { item->SetPlaybackRate(0); }, 0.1f},
        {[&] { item->SetPlaybackRate(2.5f); }, 2.5f},
        {[&] { item->SetPlaybackRate(0.29f); }, 0.29f},
        {[&] { item->SetSpeed(1.5); }, 1},
        {[&] { item->SetSpeed(3.9); }, 3},
    };
    for (const auto& [change, rate] : cases) {
        change();
        EXPECT_EQ(item->GetPlaybackRate(), rate);
    }

    for (const auto& [stored, frames] : {std::pair{0, 10}, {-3, 10}, {7, 7}}) {
        SetPreference(Settings::Categories::ITEMS, Settings::Items::GIF_LONG_JUMP_FRAMES, stored);
        EXPECT_EQ(item->LongJumpNumFrames(), frames) << stored;
    }
    SetPreference(Settings::Categories::ITEMS, Settings::Items::GIF_LONG_JUMP_FRAMES, 0);
}

TEST_F(GifItemTest, MissingFileKeepsPositionAndRate)
{
    const QString path = test::MakeGif("clip.gif", 11);
    const QString moved = test::ScratchPath("moved.gif");
    auto* item = AddFile<GifItem>(path);
    item->Pause();
    item->JumpToFrame(5);
    item->SetPlaybackRate(2.5);

    item = Reopen(Reopen(item, [&] { QFile::rename(path, moved); }));
    EXPECT_TRUE(item->NeedsRelink());
    EXPECT_EQ(item->GetNormalizedSeekPosition(), 0.5);
    EXPECT_EQ(item->GetPlaybackRate(), 2.5);

    item->RelinkFile(moved);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_EQ(item->GetPlaybackRate(), 2.5);
    item->Pause();
    item->Play();
    EXPECT_EQ(ShownGifFrame(item), 5);
}

TEST_F(GifItemTest, DamagedFileShowsThePlaceholderOrPlaysWhatCanBeRead)
{
    const QString clip = test::MakeGif("clip.gif", 40);
    for (const QString& path : {test::WriteFile("text.gif", "not a picture"), test::WriteFile("empty.gif", {}),
                                test::Truncated(clip, 0.01)}) {
        SCOPED_TRACE(path.toStdString());
        auto* item = AddFile<GifItem>(path);
        EXPECT_EQ(item->GetNumFrames(), 0);
        item->Play();
        item->JumpToNextFrame();
        EXPECT_EQ(ColorAt({2, 2}), QColor(Qt::black));
        Load({});
    }

    auto* item = AddFile<GifItem>(test::Truncated(clip));
    EXPECT_FALSE(item->NeedsRelink());
    const int readable = item->GetNumFrames();
    EXPECT_GT(readable, 1);
    EXPECT_LT(readable, 40);
    QSet<int> shown;
    QObject::connect(item, &GifItem::NormalizedPositionChanged, [&] { shown.insert(item->GetCurrentFrame()); });
    EXPECT_TRUE(test::WaitUntil([&] { return shown.contains(0) && shown.size() == readable; }));

    item = AddFile<GifItem>(test::MakeImage("still.gif.png"));
    EXPECT_EQ(item->GetNumFrames(), 1);
    EXPECT_TRUE(Shows({2, 2}, Qt::red));
}

// Every playing animation went on decoding its frames on the GUI thread while no view showed it: a board of some 600
// held a core with none of them in view.
TEST_F(GifItemTest, APlayingGifOutOfViewDecodesNoFramesButPlaysOnInView)
{
    const QString path = test::MakeGif("clip.gif", 20, 25);
    auto* shown = AddFile<GifItem>(path, {0, 0});
    auto* far = AddFile<GifItem>(path, {100'000, 0});
    int shownFrames = 0;
    int farFrames = 0;
    QObject::connect(shown, &GifItem::NormalizedPositionChanged, [&] { ++shownFrames; });
    QObject::connect(far, &GifItem::NormalizedPositionChanged, [&] { ++farFrames; });
    ASSERT_TRUE(test::WaitUntil([&] { return shownFrames >= 10; }));

    EXPECT_LE(farFrames, 1) << "only the frame on which it found itself out of view";
    EXPECT_TRUE(far->IsPlaying());
    far = Reopen(far);
    EXPECT_TRUE(far->IsPlaying());
    farFrames = 0;
    QObject::connect(far, &GifItem::NormalizedPositionChanged, [&] { ++farFrames; });
    canvas.SetView(canvas.transform(), far->sceneBoundingRect());
    EXPECT_TRUE(test::WaitUntil([&] { return farFrames >= 5; }));
}

// A large playing GIF, whose frames are not kept, stopped at any jump but to its next frame: it was saved playing and
// came back paused on its frame, and a jump back while it played left it there. The small ones went on playing.
TEST_F(GifItemTest, APlayingGifPlaysOnAfterAJumpAndWhenTheBoardOpensAgainAlsoWhenLarge)
{
    for (const QSize size : {QSize(160, 120), QSize(1000, 1000)}) {
        SCOPED_TRACE(size.width());
        auto* item = AddFile<GifItem>(test::MakeGif(QString("%1.gif").arg(size.width()), 80, 25, size));
        const auto playsOnFrom = [&](int frame) {
            return test::WaitUntil([&] { return item->GetCurrentFrame() != frame; }) && item->IsPlaying();
        };
        ASSERT_TRUE(test::WaitUntil([&] { return item->GetCurrentFrame() >= 5; }));
        item->JumpToFrame(2);
        EXPECT_TRUE(playsOnFrom(2));

        ASSERT_TRUE(test::WaitUntil([&] { return item->GetCurrentFrame() >= 5; }));
        item = Reopen(item);
        EXPECT_TRUE(item->IsPlaying());
        EXPECT_GE(item->GetCurrentFrame(), 5);
        EXPECT_TRUE(playsOnFrom(item->GetCurrentFrame()));
        Load({});
    }
}

TEST_F(GifItemTest, PlaysALongLargeGifWithoutKeepingEveryFrame)
{
    // 120 frames of 1000 x 1000 would take 480 MB decoded.
    auto* item = AddFile<GifItem>(test::MakeGif("long-large.gif", 120, 25, {1000, 1000}));
    ASSERT_EQ(item->GetNumFrames(), 120);
    item->Pause();
    const qint64 before = test::ResidentBytes();
    for (int frame = 0; frame < item->GetNumFrames(); ++frame)
        item->JumpToNextFrame();
    // The sanitizer's allocator holds freed memory back, to catch uses of it, so the process keeps it.
    if (!test::kSanitized) {
        EXPECT_LT(test::ResidentBytes() - before, qint64(150) << 20);
    }
    // Every frame is still reached, back and forth, and shown.
    for (const int frame : {90, 7, 119, 0, 3}) {
        item->JumpToFrame(frame);
        EXPECT_EQ(item->GetCurrentFrame(), frame);
        EXPECT_EQ(ShownGifFrame(item), frame);
    }
}

} // namespace
