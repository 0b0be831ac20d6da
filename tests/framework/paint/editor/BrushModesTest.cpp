/*
 * Checks how brush sizes and opacities map to slider values, and how a document's brush changes
 * between painting and erasing. ApplyModeBrushState takes the preset and shape of a mode from the
 * settings and puts them on the document; the tests fill or read the in-memory values directly. It
 * returns true only where the brush object stayed and its shape changed, and false after a swap,
 * when nothing had to change, or without a document or settings.
 */
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterSettings.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {
namespace {

TEST(BrushModes, ConvertsBetweenBrushAndSliderValues)
{
    // The first number is read once as a diameter and once as a radius. Halves round up, so 13
    // gives 7; a radius of 0 still gives a diameter of 1, and 250 stops at 400.
    const struct {
        int in;
        int radius;
        int diameter;
    } sizes[] = {{0, 0, 1},   {1, 1, 2},   {2, 1, 4},       {6, 3, 12},
                 {12, 6, 24}, {13, 7, 26}, {200, 100, 400}, {250, 125, 400}};
    for (const auto& [in, radius, diameter] : sizes) {
        EXPECT_EQ(DiameterToRadius(in), radius) << in;
        EXPECT_EQ(RadiusToDiameter(in), diameter) << in;
    }
    EXPECT_DOUBLE_EQ(OpacityToSlider(1.0), 1.0);
    // The result matches 0.5 to the power of 2.2. Input outside 0 to 1 is clamped, as the next two
    // lines show.
    EXPECT_NEAR(OpacityFromSlider(0.5), 0.2176, 1e-4);
    EXPECT_DOUBLE_EQ(OpacityFromSlider(1.5), 1.0);
    EXPECT_DOUBLE_EQ(OpacityToSlider(-0.2), 0.0);
    EXPECT_EQ(ClampShapeValue(1), Brush::Shape::Square);
    for (const int other : {0, 2, -1})
        EXPECT_EQ(ClampShapeValue(other), Brush::Shape::Circle) << other;
}

TEST(BrushModes, AFirstEraserSwitchRemembersTheBrushInUseWithACircle)
{
    TestDocument doc;
    // Square, so that the circle applied by the switch shows as a change.
    doc.StrokeBrush()->SetDabShape(Brush::Shape::Square);
    Brush* brush = doc.StrokeBrush();
    MemorySettings settings;

    EXPECT_TRUE(ApplyModeBrushState(&doc, &settings, true));
    EXPECT_EQ(doc.StrokeBrush(), brush);
    EXPECT_EQ(brush->DabShape(), Brush::Shape::Circle);
    EXPECT_EQ(settings.values.value("eraserPreset").toString(), brush->Id());
    EXPECT_EQ(settings.values.value("eraserShape").toInt(), 0);
    // The values stored by the first call already describe the brush in use.
    EXPECT_FALSE(ApplyModeBrushState(&doc, &settings, true));
}

TEST(BrushModes, SwitchingModesSwapsTheBrushAndKeepsItsDiameter)
{
    TestDocument doc;
    doc.StrokeBrush()->SetDiameter(33);
    MemorySettings settings;
    // No diameter is stored, so the 33 can only come from the brush being replaced.
    settings.values = {{"brushPreset", "round"}, {"brushShape", 0}, {"eraserPreset", "soft"}, {"eraserShape", 1}};

    EXPECT_FALSE(ApplyModeBrushState(&doc, &settings, true));
    // The brush is fetched anew after each swap, since the document now holds another object.
    EXPECT_EQ(doc.StrokeBrush()->Id(), "soft");
    EXPECT_EQ(doc.StrokeBrush()->Diameter(), 33);
    EXPECT_EQ(doc.StrokeBrush()->DabShape(), Brush::Shape::Square);
    EXPECT_FALSE(ApplyModeBrushState(&doc, &settings, false));
    EXPECT_EQ(doc.StrokeBrush()->Id(), "round");
    EXPECT_EQ(doc.StrokeBrush()->Diameter(), 33);
    EXPECT_EQ(doc.StrokeBrush()->DabShape(), Brush::Shape::Circle);

    // An unknown preset keeps the brush object; only the shape is applied.
    Brush* round = doc.StrokeBrush();
    settings.values["brushPreset"] = "nosuch";
    settings.values["brushShape"] = 1;
    EXPECT_TRUE(ApplyModeBrushState(&doc, &settings, false));
    EXPECT_EQ(doc.StrokeBrush(), round);
    EXPECT_EQ(round->DabShape(), Brush::Shape::Square);
    EXPECT_FALSE(ApplyModeBrushState(nullptr, &settings, false));
    EXPECT_FALSE(ApplyModeBrushState(&doc, nullptr, false));
}

TEST(BrushModes, EraserModeFollowsTheDocumentFirst)
{
    TestDocument doc;
    EXPECT_FALSE(IsEraserMode(&doc, "brush"));
    EXPECT_TRUE(IsEraserMode(&doc, "eraser"));
    EXPECT_TRUE(IsEraserMode(nullptr, "eraser"));
    // The flag alone is enough, whichever tool is named; the eraser tool is enough without the
    // flag or a document.
    doc.SetStrokeErases(true);
    EXPECT_TRUE(IsEraserMode(&doc, "brush"));
}

} // namespace
} // namespace hx::paint
