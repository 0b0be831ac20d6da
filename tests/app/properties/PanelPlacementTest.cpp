/*
 * Checks exact pixel positions of the panels placed around a selection. Each test runs a table of
 * rectangles through AboveSelection or BelowSelection, which work on plain sizes and rectangles,
 * so no widget is needed. The optional last rectangle is one to keep clear of: the toolbar, or the
 * properties panel for the playback bar.
 */
#include "app/properties/PanelPlacement.h"
#include "tests/support/Testing.h"

TEST(PanelPlacement, SitsAboveTheSelectionAndKeepsInsideTheCanvas)
{
    // QRect ends on its last pixel: right() is 799 here, and a selection 200 wide at 300 has its
    // centre at 399, so the panel starts at 399 - 100 = 299. With a 10 px gap, y is 200 - 60 - 10
    // = 130 above and 299 + 10 = 309 below.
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

TEST(PanelPlacement, StepsAsideFromTheBoardToolbarAndUnderItWhenNoSideHasRoom)
{
    const QSize panel(200, 60);
    // Beside this toolbar, x is 300 - 200 - 10 = 90 or 500 + 10 = 510. From 299 the left is nearer
    // (209 against 211), from 309 the right (201 against 219).
    const QRect toolbar(300, 10, 200, 40);
    const struct {
        const char* name;
        QRect canvas;
        QRect selection;
        QRect toolbar;
        QPoint at;
    } cases[] = {
        {"clear of the toolbar", {0, 0, 800, 600}, {300, 200, 200, 100}, toolbar, {299, 130}},
        {"under the toolbar, left is nearer", {0, 0, 800, 600}, {300, 100, 200, 100}, toolbar, {90, 30}},
        {"under the toolbar, right is nearer", {0, 0, 800, 600}, {310, 100, 200, 100}, toolbar, {510, 30}},
        {"no room on the left", {0, 0, 800, 600}, {300, 100, 200, 100}, {150, 10, 200, 40}, {360, 30}},
        {"no room on either side", {0, 0, 400, 600}, {100, 100, 200, 100}, {100, 10, 200, 40}, {99, 60}},
        {"a hidden toolbar", {0, 0, 800, 600}, {300, 100, 200, 100}, {}, {299, 30}},
    };
    for (const auto& [name, canvas, selection, clear, at] : cases)
        EXPECT_EQ(panelplacement::AboveSelection(panel, selection, canvas, clear), at) << name;
}

// A selection at the top of the canvas put both panels at the same place below it, the playback bar over the rest.
TEST(PanelPlacement, ThePlaybackBarGoesClearOfThePropertiesPanel)
{
    // Properties that end at y 188 push the bar to 189 + 10 = 199. Under ones that end at 568 it
    // would reach past 599, so it goes above them: 509 - 60 - 10 = 439.
    const QRect canvas(0, 0, 800, 600);
    const QSize bar(300, 60);
    const struct {
        const char* name;
        QRect selection;
        QRect properties;
        QPoint at;
    } cases[] = {
        {"properties above", {300, 200, 200, 100}, {300, 130, 200, 60}, {249, 309}},
        {"properties below too", {300, 20, 200, 100}, {300, 129, 200, 60}, {249, 199}},
        {"no room under them", {300, 400, 200, 100}, {300, 509, 200, 60}, {249, 439}},
    };
    for (const auto& [name, selection, properties, at] : cases)
        EXPECT_EQ(panelplacement::BelowSelection(bar, selection, canvas, properties), at) << name;
}
