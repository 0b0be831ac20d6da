/*
 * Checks how a floating toolbar turns a list of actions into widgets, and where the canvas puts
 * its toolbars as the state, the board's size, the title bar and the preferences change.
 * UpdateFromActions fills a toolbar, and its buttons are then looked up as children, in the order
 * of the actions. Slides and layout take several events to settle, so most positions are waited
 * for; what is checked without a wait has to hold at once. The expected heights are the title bar
 * offset plus a margin of 10.
 */
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QToolTip>
#include <QWidgetAction>

#include <memory>
#include <vector>

namespace {

class CanvasToolbarTest : public test::CanvasFixture
{
protected:
    // Can be bound here because the canvas, a member of the base class, is built before this one.
    CanvasFloatingToolbar& top = *canvas.GetTopToolbar();
};

TEST_F(CanvasToolbarTest, ButtonsTriggerTheirActionsAndLentWidgetsGoBack)
{
    QAction invisible("invisible");
    invisible.setVisible(false);
    QAction separator;
    separator.setSeparator(true);
    QAction wanted(QIcon(":/resources/icons/maximize.svg"), "wanted");
    wanted.setProperty(CanvasFloatingToolbar::kHotbarSlotProperty, 9);
    QWidgetAction lender(nullptr);
    // A QPointer turns null when its object is deleted, which is how the end of the test tells the
    // lent widget from the owned action.
    const QPointer<QLabel> label = new QLabel("lent");
    lender.setDefaultWidget(label);
    const QPointer<QAction> owned = new QAction(wanted.icon(), "owned", &top);

    // Five entries give two buttons: the invisible action and the separator get none, and the
    // lender brings its own label.
    top.UpdateFromActions({&invisible, &lender, &separator, &wanted, owned});
    // The second build has to take over the lent label without deleting it, and after the flush no
    // button of the first build may be left to spoil the count.
    top.RebuildFromActions();
    test::FlushEvents();
    ASSERT_TRUE(test::WaitUntil([this] { return top.GetSlideOffsetY() == 0; }));
    test::SaveScreenshot(&canvas, "toolbar-top");
    const QList<QAbstractButton*> buttons = top.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    const QSignalSpy triggered(&wanted, &QAction::triggered);
    buttons.first()->click();
    EXPECT_EQ(triggered.size(), 1);
    EXPECT_EQ(label->parentWidget(), &top);

    // The label is handed back and lives on, while the owned action is deleted, the toolbar being
    // its parent.
    top.Clear();
    test::FlushEvents();
    EXPECT_TRUE(top.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(label);
    EXPECT_FALSE(owned);
}

TEST_F(CanvasToolbarTest, AButtonIsOffWhileItsActionIs)
{
    // As the tools of a read-only board are.
    QAction tool(QIcon(":/resources/icons/maximize.svg"), "tool");
    tool.setEnabled(false);
    top.UpdateFromActions({&tool});
    ASSERT_TRUE(test::WaitUntil([this] { return top.isVisible(); }));
    const QList<QAbstractButton*> buttons = top.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_FALSE(buttons[0]->isEnabled());

    // The same button is watched throughout, so it has to follow its action without another
    // UpdateFromActions.
    tool.setEnabled(true);
    EXPECT_TRUE(buttons[0]->isEnabled());
    const QSignalSpy triggered(&tool, &QAction::triggered);
    buttons[0]->click();
    EXPECT_EQ(triggered.size(), 1);
    tool.setEnabled(false);
    EXPECT_FALSE(buttons[0]->isEnabled());
}

TEST_F(CanvasToolbarTest, ToolTipsNameTheShortcut)
{
    const QIcon icon(":/resources/icons/maximize.svg");
    // With neither text nor tip the action's tool tip is empty, and no brackets may appear around
    // a missing shortcut.
    QAction silent(icon, {});
    QAction withoutShortcut(icon, {});
    withoutShortcut.setToolTip("Frame all");
    QAction withShortcut(icon, {});
    withShortcut.setToolTip("Frame all");
    withShortcut.setShortcut(QKeySequence("Ctrl+F"));
    top.UpdateFromActions({&silent, &withoutShortcut, &withShortcut});
    ASSERT_TRUE(test::WaitUntil([this] { return top.isVisible(); }));

    const QList<QAbstractButton*> buttons = top.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 3);
    // The silent one comes first: a tip once shown keeps its text while it fades.
    const QString expected[] = {
        "",
        "Frame all",
        "Frame all [" + QKeySequence("Ctrl+F").toString(QKeySequence::NativeText) + "]",
    };
    for (int i = 0; i < buttons.size(); ++i) {
        // Sending the help event brings up the tip without a hover and its delay. QToolTip::text
        // is a single text for the whole application, hence the care about order.
        QHelpEvent help(QEvent::ToolTip, {5, 5}, buttons[i]->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(buttons[i], &help);
        EXPECT_EQ(QToolTip::text(), expected[i]) << i;
    }
}

TEST_F(CanvasToolbarTest, TheTopToolbarSlidesAwayInOtherStatesAndBack)
{
    canvas.SetWindowTitleBarOffset(28);
    // 38 is the title bar's 28 plus the margin of 10.
    ASSERT_TRUE(test::WaitUntil([this] { return top.isVisible() && top.y() == 38; }));
    EXPECT_EQ(top.geometry().center().x(), canvas.rect().center().x());

    canvas.TransitionToState(stateids::TEXT_EDITING);
    // Still visible right after the transition, because it slides out first and hides once it has
    // reached the hidden offset.
    EXPECT_TRUE(top.isVisible());
    ASSERT_TRUE(test::WaitUntil([this] { return top.isHidden(); }));
    EXPECT_EQ(top.GetSlideOffsetY(), canvas.GetTopToolbarHiddenOffsetY());

    canvas.GoToInitialState();
    EXPECT_TRUE(test::WaitUntil([this] { return top.isVisible() && top.y() == 38; }));
}

TEST_F(CanvasToolbarTest, ASideToolbarTallerThanTheBoardStaysBelowTheTitleBar)
{
    CanvasFloatingToolbar& left = *canvas.GetLeftToolbar();
    // Owns the actions while the toolbar gets plain pointers. These stay valid as the vector
    // grows, since it moves the owners and not the actions.
    std::vector<std::unique_ptr<QAction>> tools;
    QList<QAction*> entries;
    for (int i = 0; i < 12; ++i)
        entries.append(
            tools.emplace_back(std::make_unique<QAction>(QIcon(":/resources/icons/maximize.svg"), "tool")).get());
    left.UpdateFromActions(entries);
    left.show();
    canvas.SetWindowTitleBarOffset(28);
    // The cases below compute with this height, so it has to be settled first. Above 300 it also
    // exceeds the low board of 240.
    ASSERT_TRUE(test::WaitUntil([&] { return left.isVisible() && left.height() > 300; }));

    // Where there is room it stays centred; in a low board its first tools stay where they can be clicked.
    struct Case {
        int boardHeight;
        int top;
    };
    // Centred in the low board the bar would begin above it, at less than (240 - 300) / 2 = -30,
    // so it is held at 28 + 10 = 38. The tolerance of 1 covers the halving of an odd remainder.
    for (const Case& low : {Case{1000, (1000 - left.height()) / 2}, Case{240, 38}}) {
        canvas.resize(800, low.boardHeight);
        EXPECT_TRUE(test::WaitUntil([&] { return std::abs(left.y() - low.top) <= 1; }))
            << low.boardHeight << ": " << left.y();
        EXPECT_EQ(left.x(), 10);
    }
    // Without a title bar, the button that leaves frameless mode takes the top left corner.
    canvas.SetWindowTitleBarOffset(0);
    canvas.OnWindowFramelessChanged(true);
    // The board is still 240 high, so the bar sits at its upper limit: 48 while the button takes
    // the corner, 10 once it is gone.
    EXPECT_TRUE(test::WaitUntil([&] { return left.y() == 48; })) << left.y();
    canvas.OnWindowFramelessChanged(false);
    EXPECT_TRUE(test::WaitUntil([&] { return left.y() == 10; })) << left.y();
}

TEST_F(CanvasToolbarTest, FramelessModeAndTheUserHideTheTopToolbar)
{
    canvas.OnWindowFramelessChanged(true);
    EXPECT_TRUE(top.isHidden());
    SetPreference(Settings::Categories::WINDOW, Settings::Window::KEEP_TOP_BAR_IN_FRAMELESS_MODE, true);
    EXPECT_TRUE(canvas.ShouldTopToolbarBeVisibleForCurrentContext());
    EXPECT_TRUE(test::WaitUntil([this] { return top.isVisible() && top.GetSlideOffsetY() == 0; }))
        << "the change shows the bar at once";

    canvas.ToggleTopToolbarVisibility();
    // A second board on the same preferences. It opens without the bar because the toggle just
    // made is remembered.
    Canvas next(hx::ui::UserPreferences::Get(), &undoGroup);
    next.show();
    EXPECT_TRUE(next.GetTopToolbar()->isHidden());
    // The choice holds for every open board: the board it was not made on kept its own, and a toggle there flipped the
    // remembered choice back.
    next.ToggleTopToolbarVisibility();
    EXPECT_TRUE(next.GetTopToolbar()->isVisible());
    // The decision is there at once, while the bar itself still has to slide in.
    EXPECT_TRUE(canvas.ShouldTopToolbarBeVisibleForCurrentContext());
    EXPECT_TRUE(test::WaitUntil([this] { return top.isVisible() && top.GetSlideOffsetY() == 0; }));
    canvas.ToggleTopToolbarVisibility();
    EXPECT_TRUE(test::WaitUntil([&] { return next.GetTopToolbar()->isHidden(); }));
    // The fourth toggle, made in turn on the two boards: each flips the one shared choice, so it
    // ends as it began.
    next.ToggleTopToolbarVisibility();
    EXPECT_TRUE(test::WaitUntil([this] { return top.isVisible(); }));
}

} // namespace
