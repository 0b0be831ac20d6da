/*
 * Checks that the shared registries hold the built-in tools, brushes and effects in a fixed order,
 * and that a registry replaces a repeated id and answers unknown ids with nothing.
 */
#include "framework/paint/effects/LayerEffect.h"
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {

TEST(PaintRegistries, HoldTheBuiltInSetOnceAndInOrder)
{
    RegisterBuiltInPaintExtensions();
    // The second call must neither add entries nor change their order.
    RegisterBuiltInPaintExtensions();
    PaintRegistries& registries = PaintRegistries::Get();
    const QStringList tools = registries.Tools().Ids();
    EXPECT_EQ(tools.size(), 15);
    EXPECT_EQ(tools.first(), "brush");
    EXPECT_EQ(tools.last(), "text");
    EXPECT_EQ(registries.Brushes().Ids(), (QStringList{"round", "soft", "marker", "airbrush", "pen", "square"}));
    EXPECT_EQ(registries.Effects().Ids(), (QStringList{"blur", "colorize"}));
    EXPECT_EQ(registries.Brushes().DisplayName("pen"), "Ink Pen");

    QObject parent;
    const Brush* airbrush = registries.Brushes().Create("airbrush", &parent);
    EXPECT_EQ(airbrush->parent(), &parent);
    EXPECT_EQ(std::tuple(airbrush->Diameter(), airbrush->Hardness(), airbrush->Spacing(), airbrush->Opacity(),
                         airbrush->PressureEnabled()),
              std::tuple(12, 0.05, 0.25, 0.5, false));
    EXPECT_EQ(registries.Brushes().Create("square", &parent)->DabShape(), Brush::Shape::Square);
    // Both effects live until the parent goes, so different addresses prove that each call makes a
    // new object.
    EXPECT_NE(registries.Effects().Create("blur", &parent), registries.Effects().Create("blur", &parent));
}

TEST(PaintRegistries, ReplaceAnIdInPlaceAndKnowNothingOfOthers)
{
    // A registry of its own, so these entries do not reach the shared ones that other tests read.
    PaintRegistry<LayerEffect> registry("hx::paint::PaintRegistry");
    // Only ids and names matter here, so the factory makes nothing.
    const auto none = [](QObject*) -> LayerEffect* { return nullptr; };
    registry.Register("first", "First", none);
    registry.Register("second", "Second", none);
    // The id keeps its first place and takes the new name.
    registry.Register("first", "Renamed", none);
    EXPECT_EQ(registry.Ids(), (QStringList{"first", "second"}));
    EXPECT_EQ(registry.DisplayName("first"), "Renamed");

    EXPECT_FALSE(registry.Contains("third"));
    // TestDocument::Tool passes this null on for an unknown id.
    EXPECT_EQ(registry.Create("third", nullptr), nullptr);
    EXPECT_TRUE(registry.DisplayName("third").isEmpty());
    EXPECT_TRUE(registry.TranslatedDisplayName("third").isEmpty());
}

} // namespace hx::paint
