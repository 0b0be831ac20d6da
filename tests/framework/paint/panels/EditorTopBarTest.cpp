/*
 * Checks where the top bar's popups open and how its buttons show and hide them. The placement
 * functions work on plain rectangles and are tested with fixed numbers; the fixture then opens
 * real popups in a shown window and compares them with the actual screen. Placement has two steps:
 * BelowOrAbove picks the side of the button, and KeepInside then pushes the result back into the
 * screen.
 */
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "tests/support/Testing.h"

#include <QLabel>
#include <QScreen>

namespace hx::paint {
namespace {

TEST(PopupPlacement, OpensBelowOrAboveAndStaysInsideTheScreen)
{
    const QRect screen(0, 0, 1000, 800); // right 999, bottom 799
    const QSize popup(200, 300);
    // Below means the button's y plus its height plus 4: 50 + 22 + 4 = 76. From 700 that gives
    // 726, and 300 more would pass the bottom, so it goes above: 700 - 4 - 300 = 396. On the
    // right, 999 - 4 - 200 gives 795.
    const struct {
        QRect button;
        QPoint placed;
        QPoint kept;
    } cases[] = {
        {{100, 50, 22, 22}, {100, 76}, {100, 76}},
        {{100, 700, 22, 22}, {100, 396}, {100, 396}}, // near the bottom: above, 4 px clear of the button
        {{900, 50, 22, 22}, {900, 76}, {795, 76}},    // past the right edge: 4 px inside
        {{0, 0, 22, 22}, {0, 26}, {4, 26}},
    };
    for (const auto& [button, placed, kept] : cases) {
        const QPoint position = popupplacement::BelowOrAbove(button, popup, screen);
        EXPECT_EQ(position, placed) << button.x() << "," << button.y();
        EXPECT_EQ(popupplacement::KeepInside(position, popup, screen), kept) << button.x() << "," << button.y();
    }
    // With an empty screen rectangle there is nothing to compare with, so the popup stays below at
    // 726.
    EXPECT_EQ(popupplacement::BelowOrAbove({100, 700, 22, 22}, popup, QRect()), QPoint(100, 726));
    // A popup larger than the screen cannot fit, so its top left corner wins.
    EXPECT_EQ(popupplacement::KeepInside({500, 500}, {2000, 2000}, screen), QPoint(4, 4));
}

class EditorTopBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(600, 100);
        // The window owns the bar.
        bar = new EditorTopBar(&window);
        window.show();
    }

    QWidget window;
    EditorTopBar* bar = nullptr;
};

TEST_F(EditorTopBarTest, AButtonTogglesItsFirstPopupOnly)
{
    auto* first = new QLabel("first");
    auto* second = new QLabel("second");
    bar->AttachPopup(bar->Button(EditorTopBar::Layers), first);
    bar->AttachPopup(bar->Button(EditorTopBar::Layers), second);
    // The button keeps its first popup. The second is not adopted and has no parent, so the test
    // has to delete it.
    EXPECT_EQ(second->parent(), nullptr);
    delete second;

    bar->TogglePopup(EditorTopBar::Layers);
    ASSERT_TRUE(first->window()->isVisible());
    // The popup lives in a window of its own, which is why visibility is checked on window().
    EXPECT_NE(first->window(), &window);
    bar->TogglePopup(EditorTopBar::Layers);
    EXPECT_FALSE(first->window()->isVisible());

    // A hidden button has no place to open at, so the toggle does nothing.
    bar->Button(EditorTopBar::Layers)->hide();
    bar->TogglePopup(EditorTopBar::Layers);
    EXPECT_FALSE(first->window()->isVisible());
}

TEST_F(EditorTopBarTest, ThePointerOpensTheColourButtonsPopup)
{
    auto* colors = new QLabel("colours");
    bar->AttachPopup(bar->ColorButton(), colors);
    bar->ShowColorPopupAt(bar->mapToGlobal(QPoint(40, 40)));
    EXPECT_TRUE(colors->window()->isVisible());
    // The button closes the popup although the pointer opened it, as both share one popup.
    bar->ColorButton()->click();
    EXPECT_FALSE(colors->window()->isVisible());
}

TEST_F(EditorTopBarTest, PopupsStayOnScreenNearEveryEdge)
{
    auto* colors = new QLabel("colours");
    // Fixed sizes keep the popups large enough to cross an edge at each corner.
    colors->setFixedSize(240, 300);
    bar->AttachPopup(bar->ColorButton(), colors);
    auto* layers = new QLabel("layers");
    layers->setFixedSize(280, 420);
    bar->AttachPopup(bar->Button(EditorTopBar::Layers), layers);
    const QRect screen = window.screen()->availableGeometry();

    for (const QPoint corner : {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()}) {
        bar->ShowColorPopupAt(corner);
        ASSERT_TRUE(colors->window()->isVisible());
        EXPECT_TRUE(screen.contains(colors->window()->geometry())) << corner.x() << "," << corner.y();
        colors->window()->hide();

        // The window's top bar sits at that corner, so that the layers button opens its popup over an edge.
        window.move(corner - QPoint(corner.x() == screen.left() ? 0 : window.width(),
                                    corner.y() == screen.top() ? 0 : window.height()));
        bar->TogglePopup(EditorTopBar::Layers);
        ASSERT_TRUE(layers->window()->isVisible());
        EXPECT_TRUE(screen.contains(layers->window()->geometry())) << corner.x() << "," << corner.y();
        bar->TogglePopup(EditorTopBar::Layers);
    }
}

TEST_F(EditorTopBarTest, RolesNameTheirButtons)
{
    // Each lookup knows only its own roles and gives null for the others, so callers must pick the
    // matching one.
    EXPECT_EQ(bar->Button(EditorTopBar::ZoomIn), nullptr);
    EXPECT_EQ(bar->ZoomButton(EditorTopBar::Fit), nullptr);
    EXPECT_EQ(bar->ZoomButton(EditorTopBar::ZoomIn)->toolTip(), "Zoom in");
    EXPECT_TRUE(bar->Button(EditorTopBar::Timeline)->isCheckable());
    EXPECT_EQ(bar->ColorButton()->toolTip(), "Color");
}

} // namespace
} // namespace hx::paint
