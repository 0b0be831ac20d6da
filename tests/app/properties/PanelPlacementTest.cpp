#include "app/properties/PanelPlacement.h"
#include "tests/support/Testing.h"

TEST(PanelPlacement, SitsAboveTheSelectionAndKeepsInsideTheCanvas)
{
    const QRect canvas(0, 0, 800, 600);
    const QSize panel(200, 60);
    const struct {
        const char* name;
        QRect selection;
        QPoint above;
        QPoint below;
    } cases[] = {
        {"room above", {300, 200, 200, 100}, {299, 130}, {299, 309}},
        {"top 40 px down goes below", {300, 40, 200, 100}, {299, 149}, {299, 149}},
        {"at the right edge", {700, 200, 100, 100}, {799 - 200 - 5, 130}, {799 - 200 - 5, 309}},
        {"at the left edge", {0, 200, 50, 100}, {5, 130}, {5, 309}},
        {"20 px above the bottom", {300, 480, 200, 100}, {299, 410}, {299, 599 - 60 - 5}},
    };
    for (const auto& [name, selection, above, below] : cases) {
        EXPECT_EQ(panelplacement::AboveSelection(panel, selection, canvas), above) << name;
        EXPECT_EQ(panelplacement::BelowSelection(panel, selection, canvas), below) << name;
    }
}
