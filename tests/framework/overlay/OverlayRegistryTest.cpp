#include "framework/overlay/CompositionOverlayRegistry.h"
#include "tests/support/Testing.h"

namespace hx::overlay {
namespace {

TEST(OverlayRegistry, OffersThreeOfTheBuiltInCategories)
{
    auto& registry = CompositionOverlayRegistry::Get();
    const QStringList ids = registry.Ids();
    RegisterBuiltInCompositionOverlays();

    EXPECT_EQ(registry.Ids(), ids);
    EXPECT_EQ(ids.size(), 84);
    EXPECT_EQ(registry.AllCategories().size(), 11);
    EXPECT_EQ(registry.VisibleCategories(), (QStringList{"Composition", "Advanced Composition", "Dynamic Symmetry"}));
    EXPECT_EQ(registry.VisibleIds(), ids.mid(ids.indexOf("rule_of_thirds"), 22));

    registry.SetCategoryHidden("Architecture Grids", false);
    EXPECT_EQ(registry.VisibleIds().last(), "tartan_grid");
}

TEST(OverlayRegistry, ReplacesInPlaceAndListsTheUncategorisedAsOther)
{
    auto& registry = CompositionOverlayRegistry::Get();
    const QStringList ids = registry.Ids();
    registry.Register({"", "Nameless", "Composition", {}});
    registry.Register({"phi_grid", "Mine", "", {}});

    EXPECT_EQ(registry.Ids(), ids);
    EXPECT_EQ(registry.DisplayName("phi_grid"), "Mine");
    EXPECT_EQ(registry.IdsInCategory("Other"), QStringList{"phi_grid"});
    EXPECT_EQ(registry.DisplayName("unknown") + registry.CategoryFor("unknown"), "");
}

} // namespace
} // namespace hx::overlay
