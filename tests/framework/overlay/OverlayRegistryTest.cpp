/*
 * Checks the overlay registry through the lists it hands out: the full lists of ids and
 * categories, and the visible lists, from which hidden categories are missing. The tests hide
 * categories or register overlays, then read the lists again. The full list of ids must come
 * through these changes with the same 84 entries.
 */
#include "tests/framework/overlay/OverlayFixture.h"

namespace hx::overlay {
namespace {

using OverlayRegistry = RegistryChangingTest;

TEST_F(OverlayRegistry, OffersThreeOfTheBuiltInCategories)
{
    const QStringList ids = registry.Ids();
    // The built-in overlays are already registered, so this second round would double the 84 ids
    // if it appended rather than replaced.
    RegisterBuiltInCompositionOverlays();

    EXPECT_EQ(registry.Ids(), ids);
    EXPECT_EQ(ids.size(), 84);
    EXPECT_EQ(registry.AllCategories().size(), 11);
    EXPECT_EQ(registry.VisibleCategories(), (QStringList{"Composition", "Advanced Composition", "Dynamic Symmetry"}));
    // The visible ids form one unbroken run of 22 in the full list, in the same order.
    EXPECT_EQ(registry.VisibleIds(), ids.mid(ids.indexOf("rule_of_thirds"), 22));
    EXPECT_EQ(registry.DisplayName("phi_grid"), "Golden Ratio");
    EXPECT_EQ(registry.CategoryFor("modulor"), "Architecture Grids");

    registry.SetCategoryHidden("Architecture Grids", false);
    EXPECT_EQ(registry.VisibleIds().last(), "tartan_grid");
}

TEST_F(OverlayRegistry, HiddenCategoriesOnlyShortenTheVisibleLists)
{
    const QStringList categories = registry.AllCategories();
    registry.SetCategoryHidden("Composition", true);
    EXPECT_FALSE(registry.VisibleCategories().contains("Composition"));
    EXPECT_FALSE(registry.VisibleIds().contains("rule_of_thirds"));
    EXPECT_EQ(registry.AllCategories(), categories);
    EXPECT_NE(registry.Find("rule_of_thirds"), nullptr);

    for (const QString& category : categories)
        registry.SetCategoryHidden(category, true);
    EXPECT_TRUE(registry.VisibleCategories().isEmpty() && registry.VisibleIds().isEmpty());
    EXPECT_EQ(registry.Ids().size(), 84);
}

TEST_F(OverlayRegistry, ReplacesInPlaceAndListsTheUncategorisedAsOther)
{
    const QStringList ids = registry.Ids();
    // An overlay with an empty id must leave the list untouched, while the one without a category
    // takes over the place of phi_grid.
    registry.Register({"", "Nameless", "Composition", {}});
    registry.Register({"phi_grid", "Mine", "", {}});

    EXPECT_EQ(registry.Ids(), ids);
    EXPECT_EQ(registry.DisplayName("phi_grid"), "Mine");
    EXPECT_EQ(registry.IdsInCategory("Other"), QStringList{"phi_grid"});
    EXPECT_TRUE(registry.IdsInCategory("").isEmpty());
    // The joined string is empty only if both lookups return an empty one.
    EXPECT_EQ(registry.DisplayName("unknown") + registry.CategoryFor("unknown"), "");
    EXPECT_EQ(registry.Find("unknown"), nullptr);
}

} // namespace
} // namespace hx::overlay
