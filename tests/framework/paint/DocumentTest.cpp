/*
 * Edits whole documents and checks the rules that hold between layers, keys, tags, tracks and
 * text. Calls ending in Undoable go through the undo stack, while Raw calls set up state without
 * adding a step, so the number of undos in a test depends on which kind it used. Many tests undo
 * and redo an edit and expect exactly the earlier state, including the active layer or track.
 */
#include "framework/paint/layers/GroupLayer.h"
#include "tests/framework/paint/PaintFixture.h"

#include <functional>

namespace hx::paint {

TEST(PaintDocument, TheActiveLayerIsAlwaysOneInsideTheTree)
{
    TestDocument doc;
    PaintLayer* background = doc.ActiveLayer();
    GroupLayer* group = doc.AddGroupLayerUndoable("Group");
    PaintLayer* inner = doc.AddPaintLayerUndoable("Inner", group);
    MaskLayer* mask = doc.AttachMaskUndoable(inner, "Mask", Qt::white);
    // A layer takes one mask. The refused second one adds no step, so the undo below removes the
    // first mask.
    EXPECT_EQ(doc.AttachMaskUndoable(inner, "Second", Qt::white), nullptr);

    doc.Undo();
    EXPECT_EQ(doc.ActiveLayer(), inner);
    doc.Redo();
    doc.MoveLayerUndoable(group, 0);
    // The active mask sits two levels inside the moved group and must stay active when the group
    // changes place.
    EXPECT_EQ(doc.ActiveLayer(), mask);

    doc.RemoveLayerUndoable(group);
    EXPECT_EQ(doc.ActiveLayer(), background);
    // The removed layer can no longer be found by its id, though its object lives on for undo,
    // which is why the pointer may still be used here.
    EXPECT_EQ(doc.LayerById(inner->Id()), nullptr);
    doc.RemoveLayerUndoable(background);
    // With the last layer gone there is nothing to draw on, so a stroke must not start.
    EXPECT_FALSE(doc.BeginStroke());

    doc.Undo();
    doc.Undo();
    EXPECT_EQ(doc.ActiveLayer(), mask);
    // Layers are listed from the top, with children after their group and a mask after its layer.
    // The group comes first because it was moved to index 0.
    EXPECT_EQ(doc.AllLayers(), (QList<Layer*>{group, inner, mask, background}));
}

TEST(PaintDocument, RefusesEditsWhileNotEditableOrLocked)
{
    TestDocument doc(TestDocument::Animated);
    PaintLayer* layer = doc.ActiveLayer();
    doc.SelectionState()->SelectAll();
    // Tries each way of changing pixels that the test covers. It runs once on a locked layer and
    // once on a document that is not editable, and Steps at the end covers both rounds.
    const auto editPixels = [&] {
        for (const char* tool : {"brush", "fill", "move", "rect"})
            doc.Drag(tool, {{5, 5}, {20, 20}});
        doc.Block({0, 0, 4, 4}, kRed);
        doc.CutSelectionToClipboard();
        doc.AddTextToActiveLayerUndoable(0, {"text"});
    };
    layer->SetLocks(LayerLock::LockSecondary);
    editPixels();

    layer->SetLocks({});
    doc.SetEditable(false);
    editPixels();
    doc.AddPaintLayerUndoable("New");
    doc.InsertKeyUndoable(layer, 1);
    doc.AddTagUndoable({});
    doc.InvertSelectionUndoable();
    EXPECT_EQ(doc.Steps(), 0);
    // The refused key on frame 1 must not have made the document animated either.
    EXPECT_FALSE(doc.IsAnimated());
}

TEST(PaintDocument, TheConfigurationLimitsBlendModesAndColours)
{
    PaintCanvasConfig config = PaintCanvasConfig::AnnotationPreset({8, 8});
    EXPECT_EQ(config.ClampToPalette(QColor(200, 30, 30)), QColor(200, 30, 30));
    config.SetFeature(PaintFeature::PaletteClamp, true);
    config.blendLevel = PaintCanvasConfig::kBasicBlendModes;
    EXPECT_EQ(config.AllowedBlendModes().size(), 6);

    PaintCanvas doc(config);
    doc.SetStrokeColor(QColor(200, 30, 30, 77));
    // The nearest palette colour replaces red, green and blue, while the alpha of 77 is kept.
    EXPECT_EQ(doc.StrokeColor(), QColor(255, 0, 0, 77));
    doc.SetLayerBlendUndoable(doc.ActiveLayer(), PaintBlendMode::Lighten);
    doc.SetLayerBlendUndoable(doc.ActiveLayer(), PaintBlendMode::ColorDodge);
    // ColorDodge is outside the basic modes and becomes Normal. That is still a change from
    // Lighten, so it gets a step of its own and one undo returns to Lighten.
    EXPECT_EQ(doc.ActiveLayer()->BlendMode(), PaintBlendMode::Normal);
    doc.GetUndoStack()->undo();
    EXPECT_EQ(doc.ActiveLayer()->BlendMode(), PaintBlendMode::Lighten);

    PaintCanvas empty(PaintCanvasConfig::AdvancedPreset({}));
    // A canvas without a size gets no layers, and adding one returns null.
    EXPECT_EQ(empty.AddPaintLayerUndoable("New"), nullptr);
    EXPECT_TRUE(empty.RootLayers().isEmpty());
}

TEST(PaintKeys, HoldsDecideWhatEachFrameShows)
{
    TestDocument doc(TestDocument::Animated, {1, 1});
    PaintLayer* layer = doc.ActiveLayer();
    layer->SetBaseContent(Solid({1, 1}, kBlack));
    layer->RestoreKeyRaw(0, Solid({1, 1}, kRed));
    layer->RestoreKeyRaw(5, Solid({1, 1}, kGreen));
    layer->RestoreKeyRaw(10, Solid({1, 1}, kBlue));
    // Writes frames 0 to 12 as one letter each. The dot is the black base content, which shows
    // where no key is in effect.
    const auto shown = [&] {
        const QHash<QRgb, char> letters{{kBlack, '.'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}};
        std::string frames;
        for (int frame = 0; frame < 13; ++frame)
            frames += letters.value(doc.At(0, 0, frame), '?');
        return frames;
    };

    const auto holdEnds = [&] {
        return QList{layer->EffectiveHoldEnd(0, doc.HoldMode()), layer->EffectiveHoldEnd(5, doc.HoldMode()),
                     layer->EffectiveHoldEnd(10, doc.HoldMode())};
    };

    doc.ExtendKeyUndoable(layer, 5, 7);
    // In the initial mode a key holds until the next one, so red fills frames 0 to 4. Green was
    // given an end at 7, which leaves 8 and 9 to the base. The last key has no end, written as -1.
    EXPECT_EQ(shown(), "rrrrrggg..bbb");
    EXPECT_EQ(holdEnds(), (QList{4, 7, -1}));
    doc.SetHoldMode(FrameHoldMode::HoldExplicit);
    // With explicit holds, a key without a hold of its own shows on its own frame only.
    EXPECT_EQ(shown(), "r....ggg..b..");
    EXPECT_EQ(holdEnds(), (QList{0, 7, 10}));
    doc.SetKeyHoldUndoable(layer, 5, true, 9);
    // The hold is stored as a number of frames after the key: 9 - 5 = 4.
    EXPECT_EQ(layer->HoldFramesAt(5), 4);

    // A single move onto an occupied frame is refused.
    EXPECT_FALSE(doc.MoveKeyUndoable(layer, 0, 5));
    QList<KeyMove> accepted;
    EXPECT_TRUE(doc.MoveKeysUndoable({{layer, 0, 5}, {layer, 5, 10}, {layer, 10, 15}, {layer, 3, 8}}, &accepted));
    // Moves that shift keys to the right are carried out from the last key to the first, so each
    // target is free by the time it is needed. The move from frame 3 is dropped because there is
    // no key there.
    EXPECT_EQ(accepted, (QList<KeyMove>{{layer, 10, 15}, {layer, 5, 10}, {layer, 0, 5}}));
    // Green takes its hold along and covers frames 10 to 14, of which three are in the string.
    // Blue at 15 lies beyond it.
    EXPECT_EQ(shown(), ".....r....ggg");
}

TEST(PaintKeys, EditsOnAFrameWithoutAKeyStartFromWhatTheFrameShows)
{
    const QRect red(0, 0, 20, 20);
    const QRect green(40, 30, 8, 8);
    const struct {
        const char* name;
        std::function<void(TestDocument&)> edit;
    } edits[] = {
        {"cut",
         [&](TestDocument& doc) {
             doc.Select({10, 10, 20, 20}), doc.CutSelectionToClipboard();
         }},
        {"delete",
         [&](TestDocument& doc) {
             doc.Select({10, 10, 20, 20}), doc.DeleteSelectedPixelsUndoable();
         }},
        {"paste",
         [&](TestDocument& doc) {
             doc.PasteFromClipboard({-1, -1});
         }},
        {"copy and paste",
         [&](TestDocument& doc) {
             doc.SelectAllUndoable();
             doc.CopySelectionToClipboard();
             doc.ClearSelectionUndoable();
             doc.SetCurrentFrame(5);
             doc.PasteFromClipboard({20, 10});
         }},
        {"move of the selection",
         [&](TestDocument& doc) {
             doc.Select({0, 0, 20, 20}), doc.Drag("move", {{5, 5}, {25, 15}});
         }},
        {"move of the frame",
         [&](TestDocument& doc) {
             doc.Drag("move", {{5, 5}, {25, 15}});
         }},
    };
    // Each edit starts on frame 3, where explicit holds make the frame show nothing although red
    // is drawn on frame 0. An edit that copied the earlier key would bring red back, or move it to
    // a place where it should not be.
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        TestDocument doc(TestDocument::Animated);
        doc.Block(red, kRed);
        doc.Block(green, kGreen);
        doc.Select(green);
        // The clipboard is filled with green, so that the paste cases have content that cannot be
        // mistaken for the earlier drawing.
        doc.CopySelectionToClipboard();
        doc.DeleteSelectedPixelsUndoable();
        doc.ClearSelectionUndoable();
        doc.SetHoldMode(FrameHoldMode::HoldExplicit);
        doc.SetCurrentFrame(3);
        const auto showsRed = [&] {
            // The current frame is asked for each time because the copy case goes on to frame 5.
            const QImage shown = doc.RenderFrame(doc.CurrentFrame());
            // The first pixel finds red in its old place. The second finds it after a shift by
            // (20, 10), which is the distance of both moves and the paste position of the copy
            // case.
            return shown.pixel(2, 2) == kRed || shown.pixel(27, 12) == kRed;
        };

        edit(doc);
        EXPECT_FALSE(showsRed());
        doc.Undo();
        doc.Redo();
        EXPECT_FALSE(showsRed());
        EXPECT_EQ(doc.Ink(0), red);
    }

    // Where the frame shows the earlier drawing, the edit keeps the rest of it.
    TestDocument doc(TestDocument::Animated);
    doc.Block(red, kRed);
    doc.SetCurrentFrame(3);
    doc.Select({10, 10, 20, 20});
    doc.CutSelectionToClipboard();
    EXPECT_EQ(doc.At(2, 2, 3), kRed);
    // The cut removes the overlap from a new key that began as a copy of the red block, so (2, 2)
    // above is still red.
    EXPECT_EQ(doc.At(12, 12, 3), kClear);
}

TEST(PaintKeys, PositionsEaseInAndInterpolate)
{
    TestDocument doc(TestDocument::Animated, {256, 64});
    PaintLayer* layer = doc.ActiveLayer();
    layer->RestoreKeyRaw(0, Solid({2, 2}, kRed));
    layer->SetOffset({1, 1});
    layer->SetPositionKeyRaw(10, {100, 0});
    layer->SetPositionKeyRaw(20, {200, 50});
    doc.InsertKeyUndoable(layer, 15);
    // The new key takes the position the layer already had there, halfway between its neighbours,
    // so the path does not bend.
    EXPECT_EQ(layer->PositionKeyAt(15), QPoint(150, 25));

    // Positions are added to the offset of (1, 1). Before the first position key the layer moves
    // from zero: half of 100 plus 1 is 51 at frame 5. Frame 16 is a fifth of the way from (150,
    // 25) to (200, 50), which gives (160, 30) plus the offset. After the last key the position
    // stays.
    const std::pair<int, QPoint> cases[] = {
        {0, {1, 1}}, {5, {51, 1}}, {10, {101, 1}}, {16, {161, 31}}, {25, {201, 51}}};
    for (const auto& [frame, position] : cases)
        EXPECT_EQ(doc.Ink(frame), QRect(position, QSize(2, 2))) << frame;
}

TEST(PaintKeys, GrowingOneDrawingLeavesTheOthersInPlace)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({10, 10, 4, 4}, kRed);
    doc.SetCurrentFrame(3);
    // This reaches past the left and top edges, so the layer must grow. The new drawing also
    // contains a copy of the red block, which is why its ink extends to 14.
    doc.Block({-20, -20, 22, 22}, kBlue);
    EXPECT_EQ(doc.Ink(0), QRect(10, 10, 4, 4));
    EXPECT_EQ(doc.Ink(3), QRect(0, 0, 14, 14));

    doc.Undo();
    EXPECT_EQ(doc.ActiveLayer()->ContentRectAtFrame(0), QRect(0, 0, 64, 48));
}

TEST(PaintTimeline, TagsAndTracksUndoToTheirPlaces)
{
    TestDocument doc;
    doc.SetTagsRaw({{.name = " ", .start = 5, .end = -3}, {.name = "Walk"}});
    const QList<AnimationTag> tags = doc.Tags();
    // A blank name becomes "Tag", the negative end is raised to 0, and start and end are swapped
    // into order, giving 0 to 5.
    EXPECT_EQ(tags[0], (AnimationTag{.id = tags[0].id, .name = "Tag", .start = 0, .end = 5}));
    EXPECT_FALSE(doc.UpdateTagUndoable({.id = QUuid::createUuid()}));
    doc.UpdateTagUndoable({.id = tags[1].id, .name = "Run"});
    doc.RemoveTagUndoable(tags[0].id);
    doc.AddTagUndoable({.name = "Jump"});
    EXPECT_EQ(doc.Tags().size(), 2);
    EXPECT_EQ(doc.Tags().first().name, "Run");

    PaintTrack* first = doc.AddTrackUndoable("First");
    PaintTrack* second = doc.AddTrackUndoable("Second");
    doc.AssignLayerToTrackUndoable(first, doc.ActiveLayer());
    // Assigning the same layer again adds no step. If it did, the second undo below would leave
    // the layer in the track.
    doc.AssignLayerToTrackUndoable(first, doc.ActiveLayer());
    doc.RemoveTrackUndoable(first);
    EXPECT_EQ(doc.ActiveTrack(), second);
    doc.Undo();
    EXPECT_EQ(doc.Tracks(), (QList{first, second}));
    EXPECT_TRUE(first->Contains(doc.ActiveLayer()->Id()));
    doc.Undo();
    EXPECT_TRUE(first->LayerIds().isEmpty());

    // The initial tags were set without a step, so undoing everything returns to them and not to
    // an empty list.
    doc.GetUndoStack()->setIndex(0);
    EXPECT_EQ(doc.Tags(), tags);
    EXPECT_EQ(doc.ActiveTrack(), nullptr);
}

TEST(PaintTimeline, EachStoredTagHasAnIdOfItsOwn)
{
    // As a file written elsewhere may have them: one id twice.
    const QUuid shared = QUuid::createUuid();
    TestDocument doc;
    doc.SetTagsRaw({{.id = shared, .name = "Walk"}, {.id = shared, .name = "Run", .start = 4, .end = 8}});
    doc.AddTagUndoable({.id = shared, .name = "Jump"});
    const QList<AnimationTag> tags = doc.Tags();
    ASSERT_EQ(tags.size(), 3);
    EXPECT_EQ(tags[0].id, shared) << "the first keeps its id";
    EXPECT_NE(tags[1].id, shared);
    EXPECT_NE(tags[2].id, shared);
    EXPECT_NE(tags[1].id, tags[2].id);

    // Each is edited and removed alone, and undo gives back every one.
    doc.UpdateTagUndoable({.id = tags[1].id, .name = "Sprint", .start = 4, .end = 8});
    EXPECT_EQ(doc.Tags()[0].name, "Walk");
    EXPECT_EQ(doc.Tags()[1].name, "Sprint");
    doc.RemoveTagUndoable(shared);
    EXPECT_EQ(doc.Tags().size(), 2);
    // Index 1 keeps only the first step, the added tag, and takes back the later update and
    // removal.
    doc.GetUndoStack()->setIndex(1);
    EXPECT_EQ(doc.Tags(), tags);
}

TEST(PaintText, EditingKeepsTheLayersOffsetAndPositionKeys)
{
    TestDocument doc(TestDocument::Still, {120, 60});
    TextLayer* layer = doc.AddTextLayerUndoable(0, {.text = "One", .background = Qt::red, .position = {4, 4}}, "Text");
    doc.Drag("move", {{0, 0}, {10, 6}});
    layer->SetPositionKeyRaw(0, {1, 1});
    doc.Drag("brush", {{100, 50}}); // Grows the layer to the left and top.
    const QImage before = doc.RenderFrame();

    TextContent text = layer->TextForHold(0, doc.HoldMode());
    text.text = "Another";
    doc.SetTextLayerTextUndoable(layer, 0, text);
    // The layer starts at (4, 4), the move adds (10, 6) and the position key (1, 1). New text must
    // start at the same point even though the brush stroke has shifted the origin of the layer's
    // image.
    EXPECT_EQ(doc.Ink().topLeft(), QPoint(15, 11));
    doc.RasterizeTextLayerUndoable(layer);
    EXPECT_FALSE(layer->HasTextAt(0));

    // The first undo brings back the editable text, the second its old wording.
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(doc.RenderFrame(), before);
    EXPECT_EQ(layer->TextAtFrame(0).text, "One");
}

TEST(PaintText, DrawsUncolouredTextInBlackWhateverTheTheme)
{
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::Text, Qt::white);
    // The palette belongs to the whole application, so it is put back right after drawing, before
    // any check, and later tests see the original.
    QGuiApplication::setPalette(light);
    const QImage image = TextLayer::Rasterize({"<b>MMMM</b>"}, {80, 30});
    QGuiApplication::setPalette(original);

    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels are compared, as the smoothed edges of letters are partly
            // transparent. Counting them keeps an empty image from passing.
            if (pixel.alpha() == 255) {
                ++inked;
                EXPECT_EQ(pixel.rgb(), qRgb(0, 0, 0)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inked, 0);
}

TEST(PaintText, IsAlignedWithinItsWidestLineAndPlacedOnlyWhenVisible)
{
    const auto firstLineLeft = [](Qt::Alignment alignment) {
        // The image is only 16 pixels high so that the left edge measured is that of the short
        // first line and not of the long one below.
        const QImage image = TextLayer::Rasterize({"<p>I</p><p>A much longer line</p>", alignment}, {300, 16});
        return selectiontools::MaskBounds(selectiontools::MaskFromAlpha(image)).left();
    };
    EXPECT_LT(firstLineLeft(Qt::AlignLeft) + 20, firstLineLeft(Qt::AlignHCenter));
    EXPECT_LT(firstLineLeft(Qt::AlignHCenter) + 20, firstLineLeft(Qt::AlignRight));

    TestDocument doc(TestDocument::Animated);
    // At x = 500 the text lies outside the canvas. It is refused before a key is made, so the
    // document does not become animated.
    EXPECT_FALSE(doc.AddTextToActiveLayerUndoable(2, {.text = "Away", .position = {500, 0}}));
    EXPECT_FALSE(doc.IsAnimated());
    EXPECT_TRUE(doc.AddTextToActiveLayerUndoable(2, {.text = "Here", .background = Qt::blue, .position = {7, 9}}));
    EXPECT_EQ(doc.Ink(2).topLeft(), QPoint(7, 9));
    EXPECT_TRUE(doc.Ink(1).isEmpty());
}

} // namespace hx::paint
