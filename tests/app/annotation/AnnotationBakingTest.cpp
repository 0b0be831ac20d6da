/*
 * Checks how a drawing layer is baked into the frames of an annotation file, and how such a file
 * becomes keys again. A test fills a small document with keys, holds, position keys or ghosts,
 * bakes it for a given media length and looks at the resulting lists. Where the outcome depends on
 * how the reader holds stored frames, the result goes through a real file and is asked frame by
 * frame. The loading tests put a file's keys into a second document, and the last one bakes that
 * again to compare what shows.
 */
#include "app/annotation/AnnotationBaking.h"
#include "app/annotation/AnnotationLoading.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "tests/support/Files.h"
#include "tests/support/Testing.h"

namespace {

using hx::paint::FrameHoldMode;
using hx::paint::PaintLayer;

constexpr QSize kCanvas(16, 12);

/// A document like the editor's: the media frame at the bottom, the drawings above it.
struct Document {
    explicit Document(FrameHoldMode mode = FrameHoldMode::HoldExplicit, QSize size = kCanvas)
        : canvas([size] {
            auto config = hx::paint::PaintCanvasConfig::AnnotationPreset(size);
            config.features |= hx::paint::PaintFeature::Animation;
            return config;
        }())
    {
        canvas.SetHoldMode(mode);
        background = canvas.RootLayers().first();
        QImage media(size, QImage::Format_ARGB32_Premultiplied);
        media.fill(Qt::gray);
        // Opaque grey, so that a baked frame that wrongly included the media would show alpha
        // above 0 away from the drawn pixel.
        static_cast<PaintLayer*>(background)->SetBaseContent(media);
        layer = new PaintLayer(size, "Annotation", &canvas);
        canvas.AddLayerRaw(layer, nullptr, -1);
    }

    // Puts a key on the layer with one coloured pixel at (1, 1), which tells the tests which key a
    // frame shows and how far it moved. A transparent colour gives an erased key: it exists, but
    // its picture is empty.
    void Draw(int frame, const QColor& color = Qt::red, QSize size = kCanvas)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixelColor(1, 1, color);
        layer->RestoreKeyRaw(frame, image);
    }

    annotation::AnnotationBakeResult Bake(int mediaFrames, const AnnotationGhostSettings& ghosts = {},
                                          const annotation::BakeProgress& progress = {}) const
    {
        return annotation::BakeAnnotation(&canvas, layer, background, mediaFrames, ghosts, progress);
    }

    hx::paint::PaintCanvas canvas;
    hx::paint::Layer* background = nullptr;
    PaintLayer* layer = nullptr;
};

QList<int> FramesOf(const QList<AnnotationFileFrame>& frames)
{
    QList<int> numbers;
    for (const AnnotationFileFrame& frame : frames)
        numbers.append(frame.frame);
    return numbers;
}

/// The frames that show a drawing; the others are empty.
QList<int> DrawnFramesOf(const QList<AnnotationFileFrame>& frames)
{
    QList<int> numbers;
    for (const AnnotationFileFrame& frame : frames) {
        if (!AnnotationFileWriter::IsImageEmpty(frame.Image()))
            numbers.append(frame.frame);
    }
    return numbers;
}

std::shared_ptr<AnnotationFileReader> SaveAndOpen(const annotation::AnnotationBakeResult& result)
{
    AnnotationFileData data{.canvasSize = kCanvas, .mediaFrameCount = 20, .holdsPrevious = result.holdsPrevious};
    data.frames = result.frames;
    data.sourceFrames = result.sourceFrames;
    data.keyHolds = result.keyHolds;
    data.layerOffset = result.layerOffset;
    data.positionKeys = result.positionKeys;
    const QString path = test::ScratchPath("baked.tsann");
    // ASSERT_TRUE needs a function that returns void, so a failed save is only recorded here;
    // callers check the returned reader before they use it.
    EXPECT_TRUE(AnnotationFileWriter::Save(path, data));
    return AnnotationFileReader::Open(path);
}

} // namespace

TEST(AnnotationBaking, GivesNothingWithoutDrawingsWithinTheMedia)
{
    Document document;
    document.Draw(4);
    EXPECT_TRUE(document.Bake(0).frames.isEmpty());
    // Media of 4 frames ends at frame 3, so the key on frame 4 lies just outside.
    EXPECT_TRUE(document.Bake(4).frames.isEmpty());
    EXPECT_TRUE(annotation::BakeAnnotation(&document.canvas, nullptr, document.background, 10, {}).frames.isEmpty());

    Document erased;
    erased.Draw(2, Qt::transparent);
    const auto result = erased.Bake(10);
    EXPECT_TRUE(result.frames.isEmpty());
    EXPECT_TRUE(result.sourceFrames.isEmpty());
}

TEST(AnnotationBaking, StoresPlainKeysAsTheyAre)
{
    Document document;
    document.Draw(2);
    document.Draw(5, Qt::blue);
    document.layer->SetKeyHoldRaw(5, false, 2); // listed, but a disabled hold adds no frames
    const auto result = document.Bake(10);

    EXPECT_EQ(FramesOf(result.frames), (QList<int>{2, 5}));
    // Plain keys are already the frames to show, so no separate source copy is listed; the holds,
    // ghosts and moving drawings below do list one.
    EXPECT_TRUE(result.sourceFrames.isEmpty());
    EXPECT_FALSE(result.holdsPrevious);
    EXPECT_EQ(result.keyHolds, (QList<AnnotationKeyHold>{{5, false, 2}}));
    EXPECT_EQ(result.frames[1].image.pixelColor(1, 1), QColor(Qt::blue));
    // The media frame below is never baked.
    EXPECT_EQ(result.frames[0].image.pixelColor(5, 5).alpha(), 0);
}

TEST(AnnotationBaking, RendersEveryFrameOfAHold)
{
    for (const FrameHoldMode mode : {FrameHoldMode::HoldExplicit, FrameHoldMode::HoldPrevious}) {
        Document document(mode);
        document.Draw(3);
        // Shows on the key and 4 more frames, so from 3 to 3 + 4 = 7.
        document.layer->SetKeyHoldRaw(3, true, 4);
        const auto result = document.Bake(10);

        EXPECT_EQ(result.keyHolds, (QList<AnnotationKeyHold>{{3, true, 4}}));
        EXPECT_EQ(DrawnFramesOf(result.frames), (QList<int>{3, 4, 5, 6, 7}));
        EXPECT_EQ(FramesOf(result.sourceFrames), (QList<int>{3}));
        // A file that holds frames needs to be told where the drawing ends.
        const QList<int> expected =
            mode == FrameHoldMode::HoldPrevious ? QList<int>{3, 4, 5, 6, 7, 8} : QList<int>{3, 4, 5, 6, 7};
        EXPECT_EQ(FramesOf(result.frames), expected);

        const auto reader = SaveAndOpen(result);
        ASSERT_TRUE(reader);
        // Runs past the end of the hold: without the empty frame 8, a HoldPrevious file would show
        // frame 7 again on 8 and 9.
        for (int frame = 0; frame < 10; ++frame) {
            const bool drawn = frame >= 3 && frame <= 7;
            EXPECT_EQ(!AnnotationFileWriter::IsImageEmpty(reader->FrameImage(frame)), drawn) << frame;
        }
    }
}

TEST(AnnotationBaking, EndsAHeldDrawingAtAnErasedKey)
{
    Document document(FrameHoldMode::HoldPrevious);
    document.Draw(2);
    document.Draw(5, Qt::transparent);
    document.Draw(8, Qt::blue);
    const auto result = document.Bake(12);
    EXPECT_TRUE(result.holdsPrevious);
    // Only the three keys are stored. The reader fills the gaps from the last stored frame, so 4
    // shows the red of 2, and 7 stays empty because of the erased key on 5.
    EXPECT_EQ(FramesOf(result.frames), (QList<int>{2, 5, 8}));

    const auto reader = SaveAndOpen(result);
    ASSERT_TRUE(reader);
    const struct {
        int frame;
        QColor color;
    } shown[] = {{1, {}}, {2, Qt::red}, {4, Qt::red}, {5, {}}, {7, {}}, {8, Qt::blue}, {11, Qt::blue}};
    for (const auto& [frame, color] : shown) {
        const QImage image = reader->FrameImage(frame);
        const QColor seen = AnnotationFileWriter::IsImageEmpty(image) ? QColor() : image.pixelColor(1, 1);
        EXPECT_EQ(seen, color) << frame;
    }
}

TEST(AnnotationBaking, LeavesOutRunsOfAMovingDrawingThatDoNotMove)
{
    Document document(FrameHoldMode::HoldPrevious);
    document.Draw(1);
    document.layer->SetOffsetRaw({2, 0});
    document.layer->SetPositionKeyRaw(1, {0, 0});
    document.layer->SetPositionKeyRaw(3, {4, 0});
    document.layer->SetPositionKeyRaw(30, {9, 9}); // beyond the media
    const auto result = document.Bake(8);

    EXPECT_EQ(result.layerOffset, QPoint(2, 0));
    // The key at 30 is dropped from the motion as well as from the list; otherwise the drawing
    // would go on moving toward (9, 9) after frame 3, and the frames from 4 on would have to be
    // stored.
    EXPECT_EQ(result.positionKeys, (QList<AnnotationPositionKey>{{1, {0, 0}}, {3, {4, 0}}}));
    EXPECT_EQ(FramesOf(result.sourceFrames), (QList<int>{1}));
    EXPECT_EQ(result.sourceFrames[0].image.pixelColor(1, 1), QColor(Qt::red)); // the key itself, not moved
    // Frames 1 to 3 move; after the last position key the picture stays, and the reader holds it.
    ASSERT_EQ(FramesOf(result.frames), (QList<int>{1, 2, 3}));
    // The pixel starts at x = 1, the layer offset adds 2 and the position key on frame 3 adds 4,
    // which gives 7.
    EXPECT_EQ(result.frames[2].Image().pixelColor(7, 1), QColor(Qt::red));
}

TEST(AnnotationBaking, BakesGhostsAsFarAsTheyReach)
{
    Document document;
    document.Draw(0);
    document.Draw(9, Qt::blue);
    // With before, a key shows through on frames after it; with after, on frames ahead of it. The
    // bake therefore reaches 2 frames past the last key, to 11, and is cut at media frame 9.
    const AnnotationGhostSettings ghosts{.enabled = true, .before = 2, .after = 1, .opacity = 1.0};
    int lastTotal = 0;
    const auto result = document.Bake(10, ghosts, [&](int, int total) {
        lastTotal = total;
        return true;
    });
    EXPECT_EQ(lastTotal, 10); // min(9 + 2, 9) + 1 frames
    EXPECT_EQ(FramesOf(result.sourceFrames), (QList<int>{0, 9}));
    // The blue key ghosts onto the frame before it.
    const QList<int> drawn = DrawnFramesOf(result.frames);
    // Frame 8 has no key and no hold, so only the ghost can make it count as drawn.
    EXPECT_TRUE(drawn.contains(0) && drawn.contains(8) && drawn.contains(9)) << testing::PrintToString(drawn);
}

TEST(AnnotationBaking, CancelsAndKeepsNothing)
{
    Document document;
    document.Draw(1);
    document.layer->SetKeyHoldRaw(1, true, 5);
    // Returning false stops the bake. The hold reaches frame 6, so stopping once done is 3 leaves
    // rendered frames behind that the result must not contain.
    const auto result = document.Bake(10, {}, [](int done, int) { return done < 3; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.frames.isEmpty());
    EXPECT_TRUE(result.sourceFrames.isEmpty());
}

TEST(AnnotationBaking, KeepsALongBakeEncoded)
{
    const QSize size(640, 360);
    Document document(FrameHoldMode::HoldExplicit, size);
    document.Draw(0, Qt::red, size);
    // Frame 0 and 299 more fill the 300 frames. As raw pixels they would take 640 x 360 x 4 x 300
    // bytes, about 276 MB, so the test requires that each frame carries only PNG data.
    document.layer->SetKeyHoldRaw(0, true, 299);
    const auto result = document.Bake(300);
    ASSERT_EQ(result.frames.size(), 300);
    for (const AnnotationFileFrame& frame : result.frames) {
        EXPECT_TRUE(frame.image.isNull()) << frame.frame;
        ASSERT_FALSE(frame.png.isEmpty()) << frame.frame;
    }
    EXPECT_EQ(result.frames.last().Image().pixelColor(1, 1), QColor(Qt::red));
}

TEST(AnnotationLoading, KeepsKeysHoldsAndTagsWithinTheMedia)
{
    Document saved(FrameHoldMode::HoldExplicit);
    saved.Draw(1, Qt::red, {8, 6}); // smaller than the canvas: scaled up on load
    saved.Draw(7);                  // beyond the shorter media
    AnnotationFileData data{.canvasSize = kCanvas, .mediaFrameCount = 10};
    // Filled by hand, with no rendered frames: loading has to work from the source keys alone.
    data.sourceFrames = {{1, saved.layer->KeyAt(1)->Content()}, {7, saved.layer->KeyAt(7)->Content()}};
    data.keyHolds = {{1, true, 50}};
    const QString path = test::ScratchPath("load.tsann");
    ASSERT_TRUE(AnnotationFileWriter::Save(path, data));
    const auto reader = AnnotationFileReader::Open(path);
    ASSERT_TRUE(reader);

    Document loaded;
    annotation::LoadAnnotationKeys(*reader, loaded.layer, kCanvas, 5);
    EXPECT_EQ(loaded.layer->KeyFrames(), (QList<int>{1}));
    EXPECT_EQ(loaded.layer->KeyAt(1)->Content().size(), kCanvas);
    // The hold of 50 is cut to the media: 5 frames end at frame 4, and 4 - 1 leaves 3.
    EXPECT_EQ(loaded.layer->HoldFramesAt(1), 3);

    const QList<hx::paint::AnimationTag> tags =
        annotation::TagsWithinMedia({{.name = "run", .start = 2, .end = 40}}, 5);
    EXPECT_EQ(tags[0].start, 2);
    // Ends are inclusive, so a tag that ran to 40 now stops at the last frame, 5 - 1 = 4.
    EXPECT_EQ(tags[0].end, 4);
}

TEST(AnnotationLoading, RestoresTheKeysOfAMovingDrawingAtTheirOwnSize)
{
    Document saved(FrameHoldMode::HoldExplicit);
    // Wider than the 16 pixel canvas. With position keys the part beyond the edge can move into
    // view, so loading must not scale it to the canvas as it does for a still drawing.
    saved.Draw(0, Qt::red, {30, 4});
    saved.layer->SetPositionKeyRaw(0, {3, 0});
    const auto result = saved.Bake(5);
    const auto reader = SaveAndOpen(result);
    ASSERT_TRUE(reader);

    Document loaded;
    annotation::LoadAnnotationKeys(*reader, loaded.layer, kCanvas, 5);
    ASSERT_TRUE(loaded.layer->KeyAt(0));
    EXPECT_EQ(loaded.layer->KeyAt(0)->Content().size(), QSize(30, 4));
    EXPECT_EQ(loaded.layer->PositionKeyAt(0), QPoint(3, 0));
}

// A reloaded drawing lost the erased key that ended it, so that it came back on the frames after it: in the editor,
// and on the board after the next save.
TEST(AnnotationLoading, AReloadedDrawingStillEndsAtItsErasedKey)
{
    const struct {
        const char* name;
        FrameHoldMode mode;
        bool held;
        bool moving;
        AnnotationGhostSettings ghosts;
    } cases[] = {
        {"a hold cut short", FrameHoldMode::HoldExplicit, true, false, {}},
        {"a hold cut short, holding earlier frames", FrameHoldMode::HoldPrevious, true, false, {}},
        {"ghosts", FrameHoldMode::HoldPrevious, false, false, {.enabled = true}},
        {"a moving drawing", FrameHoldMode::HoldPrevious, false, true, {}},
    };
    constexpr int kFrames = 12;
    // Asks the reader for every frame rather than listing the stored ones, so that frames it holds
    // count as well.
    const auto shownFrames = [](const AnnotationFileReader& reader) {
        QList<int> shown;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (!AnnotationFileWriter::IsImageEmpty(reader.FrameImage(frame)))
                shown.append(frame);
        }
        return shown;
    };
    for (const auto& [name, mode, held, moving, ghosts] : cases) {
        Document document(mode);
        document.Draw(2);
        if (held)
            document.layer->SetKeyHoldRaw(2, true, 7);
        if (moving) {
            document.layer->SetPositionKeyRaw(2, {0, 0});
            document.layer->SetPositionKeyRaw(4, {1, 0});
        }
        document.Draw(5, Qt::transparent);
        const auto saved = SaveAndOpen(document.Bake(kFrames, ghosts));
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(shownFrames(*saved), (QList<int>{2, 3, 4})) << name;

        // Takes the hold mode from the file, since it decides whether a key lasts until the next
        // one.
        Document loaded(saved->HoldsPrevious() ? FrameHoldMode::HoldPrevious : FrameHoldMode::HoldExplicit);
        annotation::LoadAnnotationKeys(*saved, loaded.layer, kCanvas, kFrames);
        // The erased key must come back as a key though its picture is empty. Without it the
        // second bake would run on to frame 2 + 7 = 9 in the held cases, and to the last frame,
        // 11, in the others.
        EXPECT_EQ(loaded.layer->KeyFrames(), (QList<int>{2, 5})) << name;
        const auto resaved = SaveAndOpen(loaded.Bake(kFrames, ghosts));
        ASSERT_TRUE(resaved) << name;
        EXPECT_EQ(shownFrames(*resaved), (QList<int>{2, 3, 4})) << name;
    }
}
