/*
 * Compares composited frames with expected pixels, for layers, groups, masks, onion skins and
 * effects. Most documents are tiny or hold plain blocks, so that each expected colour can be
 * worked out by hand. A frame is obtained either by a full render or by CompositeInto, which
 * updates a region of an image the test keeps, and the two ways must agree even while a stroke is
 * open.
 */
#include "framework/paint/composite/Compositor.h"

#include "framework/paint/effects/BlurEffect.h"
#include "framework/paint/effects/ColorizeEffect.h"
#include "framework/paint/layers/GroupLayer.h"
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {

TEST(PaintCompositor, TheConfigurationRestrictsOnlyRootLayers)
{
    PaintCanvas doc(PaintCanvasConfig::AnnotationPreset({1, 1}));
    doc.ActiveLayer()->SetBaseContent(Solid({1, 1}, kRed));
    PaintLayer* top = doc.AddImageLayerUndoable(Solid({1, 1}, kBlue), {}, {});
    top->SetBlendMode(PaintBlendMode::Plus);
    top->SetOpacity(0.4);
    // As a root layer under this preset, the top layer is drawn opaque and with normal blending,
    // despite its own settings.
    EXPECT_EQ(doc.RenderFrame().pixel(0, 0), kBlue);
    // The last argument names a layer to leave out, which uncovers the red one.
    EXPECT_EQ(composite::RenderFrame(&doc, 0, top).pixel(0, 0), kRed);

    GroupLayer* group = doc.AddGroupLayerUndoable("Group");
    doc.AddPaintLayerUndoable("Green", group)->SetBaseContent(Solid({1, 1}, kGreen));
    doc.RemoveLayerRaw(top);
    doc.AddLayerRaw(top, group, -1);
    // Inside the group the layer's own settings count: green plus 0.4 of blue gives 255 * 0.4 =
    // 102 in the blue channel.
    EXPECT_LE(selectiontools::ChannelDistance(doc.RenderFrame().pixel(0, 0), qRgb(0, 255, 102)), 1);
}

TEST(PaintCompositor, AMaskShowsItsLayerByLuminance)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({0, 0, 64, 48}, kRed);
    MaskLayer* mask = doc.AttachMaskUndoable(doc.ActiveLayer(), "Mask", Qt::white);
    // Attaching the mask has made it the active layer, so this stroke and the grey block land on
    // the mask and not on the red layer.
    doc.Drag("brush", {{10, 10}});
    doc.Block({20, 20, 2, 2}, qRgb(128, 128, 128));
    EXPECT_EQ(doc.At(10, 10), kClear);
    EXPECT_NEAR(qAlpha(doc.At(20, 20)), 128, 1);
    EXPECT_EQ(doc.At(40, 40), kRed) << "the stroke's new key must not hide the rest";

    mask->SetVisible(false);
    EXPECT_EQ(doc.At(10, 10), kRed);
}

TEST(PaintCompositor, TheRegionsOfAStrokeAddUpToTheWholeFrame)
{
    // The animated document draws on a frame where the layer and its mask have moved apart.
    constexpr int kFrame = 2;
    for (const auto kind : {TestDocument::Still, TestDocument::Animated})
        for (const PaintBlendMode mode : PaintCanvasConfig().AllowedBlendModes()) {
            TestDocument doc(kind);
            const int frame = kind == TestDocument::Animated ? kFrame : 0;
            doc.SetCurrentFrame(frame);
            doc.Block({0, 0, 50, 40}, qRgba(150, 90, 20, 200));
            GroupLayer* group = doc.AddGroupLayerUndoable("Group");
            doc.AddPaintLayerUndoable("Below", group);
            doc.Block({15, 5, 30, 40}, qRgb(30, 140, 220));
            PaintLayer* painted = doc.AddPaintLayerUndoable("Painted", group);
            painted->SetOffset({5, -3});
            painted->SetOpacity(0.7);
            painted->SetBlendMode(mode);
            group->SetBlendMode(mode);
            MaskLayer* mask = doc.AttachMaskUndoable(painted, "Mask", Qt::lightGray);
            painted->SetPositionKeyRaw(kFrame, {-4, 6});
            mask->SetPositionKeyRaw(kFrame, {3, -2});

            QImage view = doc.RenderFrame();
            // From here on the view changes only where the document reports a region. A region
            // reported too small leaves old pixels behind, and the comparison with a full render
            // finds them.
            QObject::connect(&doc, &PaintCanvas::contentRegionChanged,
                             [&](const QRegion& region) { composite::CompositeInto(&doc, frame, view, region); });
            doc.StrokeBrush()->SetHardness(0.3);
            doc.SetStrokeColor(QColor(220, 60, 120));
            // The layer and its mask have different offsets, so strokes on each must be reported
            // in the place where they show.
            for (PaintLayer* layer : {painted, static_cast<PaintLayer*>(mask)}) {
                doc.SetActiveLayer(layer);
                for (const char* tool : {"fill", "eraser", "ellipse", "arrow", "brush"}) {
                    // The path leaves the 48 pixel high canvas at y = 60 and uses fractional
                    // points, which tests clipping and soft edges.
                    doc.Drag(tool, {{2.5, 3.5}, {30, 60}, {61.3, 20.7}});
                    ASSERT_EQ(view, doc.RenderFrame()) << BlendName(mode) << " " << tool << " at frame " << frame;
                }
            }
        }
}

TEST(PaintCompositor, OnionSkinsFadeWithDistance)
{
    TestDocument doc(TestDocument::Animated, {7, 1});
    for (int frame = 0; frame < 7; ++frame) {
        doc.ActiveLayer()->RestoreKeyRaw(frame, Solid({1, 1}, kRed));
        // The position keys shift each drawing into a column of its own, so column n shows how
        // strongly frame n appears.
        doc.ActiveLayer()->SetPositionKeyRaw(frame, {frame, 0});
    }
    const QImage onion = composite::RenderOnion(&doc, 4, 3, 1);
    // Frame 4 is current and left out. Of the three frames before it, the nearest has the full
    // 255, the next 255 * 2 / 3 = 170 and the farthest 255 / 3 = 85. The single frame after it has
    // 255, and frames beyond the range have 0.
    const int alphas[] = {0, 85, 170, 255, 0, 255, 0};
    for (int frame = 0; frame < 7; ++frame)
        EXPECT_NEAR(qAlpha(onion.pixel(frame, 0)), alphas[frame], 1) << frame;
}

TEST(PaintEffects, BlurSpreadsPremultipliedPixelsAndFollowsEditsAndState)
{
    TestDocument doc;
    auto* blur = new BlurEffect;
    doc.AddEffectUndoable(doc.ActiveLayer(), blur);
    EXPECT_TRUE(doc.Ink().isEmpty());
    doc.Block({20, 20, 1, 1}, kRed);
    EXPECT_EQ(doc.Ink(), QRect(16, 16, 9, 9));
    // One opaque pixel spread evenly over 9 by 9 gives 255 / 81, about 3, and its red is as low as
    // its alpha because the blur works on premultiplied values.
    EXPECT_EQ(doc.At(16, 24), qRgba(3, 0, 0, 3));

    EXPECT_EQ(blur->SaveState().toHex(), "3ff0000000000000");
    doc.SetEffectStateUndoable(blur, blur->SaveState(), QByteArray::fromHex("3fe0000000000000"));
    // 129 is halfway between the sharp pixel's 255 and the blurred 3.
    EXPECT_NEAR(qAlpha(doc.At(20, 20)), 129, 2);
    doc.SetEffectStateUndoable(blur, blur->SaveState(), {});
    EXPECT_EQ(doc.Ink(), QRect(20, 20, 1, 1));

    doc.AddEffectUndoable(doc.ActiveLayer(), new ColorizeEffect);
    // The newer effect goes in at the front and pushes the blur to index 1.
    EXPECT_EQ(doc.ActiveLayer()->EffectIndex(blur), 1);
    EXPECT_EQ(doc.At(0, 0), qRgb(0, 150, 255));
    // Multiplying red (255, 0, 0) by the tint (0, 150, 255) leaves nothing in any channel.
    EXPECT_EQ(doc.At(20, 20), kBlack);
}

TEST(PaintEffects, AStrokeShowsThroughThemWhileItIsDrawn)
{
    TestDocument doc;
    doc.AddEffectUndoable(doc.ActiveLayer(), new ColorizeEffect);
    const QRgb tint = qRgb(0, 150, 255);
    QImage view = doc.RenderFrame();
    ASSERT_EQ(view.pixel(40, 20), tint);

    // Black paint stays black under the tint's multiply.
    ASSERT_TRUE(doc.BeginStroke());
    doc.DabAt({20, 20}, 1.0);
    doc.StrokeSegmentTo({40, 20}, 1.0);
    // This view is not connected to the document's signals, so the test has to composite it again
    // after each change.
    composite::CompositeInto(&doc, 0, view, view.rect());
    EXPECT_EQ(view.pixel(40, 20), kBlack) << "what a view shows of the open stroke";
    EXPECT_EQ(doc.At(40, 20), kBlack) << "a render of it";

    doc.CancelStroke();
    composite::CompositeInto(&doc, 0, view, view.rect());
    EXPECT_EQ(view.pixel(40, 20), tint);

    ASSERT_TRUE(doc.BeginStroke());
    // Cancelling has emptied the layer again, so a fill from (5, 5) spreads as far as (40, 20).
    doc.FloodFill({5, 5}, 0);
    EXPECT_EQ(doc.At(40, 20), kBlack) << "a fill";
    doc.EndStroke();
}

} // namespace hx::paint
