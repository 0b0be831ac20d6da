/*
 * Drives a BoardTabBar through its public calls and through synthetic mouse, wheel and menu input,
 * then reads back the geometry, order and active state of its buttons. SetTabs fills the bar, and
 * signal spies record what it reports for clicks, closes and moves. The layout tests fix how the
 * width is shared and which tabs stay in view when they do not fit. The input tests depend on
 * event order, since a drag is a press, moves and a release sent one by one to the same button.
 */
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabButton.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Titles are numbered from 0, so "Board 2" names the tab that started at index 2, wherever it
// moves later.
QList<BoardTabInfo> Tabs(int count)
{
    QList<BoardTabInfo> tabs;
    for (int i = 0; i < count; ++i)
        tabs.append({QStringLiteral("Board %1").arg(i), {}, false, {}});
    return tabs;
}

// Lists the accessible names by index, which makes a changed order visible in a single comparison.
QStringList Order(const BoardTabBar& bar)
{
    QStringList titles;
    for (int i = 0; i < bar.Count(); ++i)
        titles << bar.Button(i)->accessibleName();
    return titles;
}

// Delivers the event before it returns. `held` is the button state after the event, so a press
// passes LeftButton and a release passes NoButton.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButtons held)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(BoardTabBar, SharesItsWidthAndShowsOnlyWithSeveralTabs)
{
    BoardTabBar bar;
    bar.SetTabs(Tabs(1), 0);
    EXPECT_TRUE(bar.isHidden());

    // With a gap of 4 px before, between and after the buttons, three tabs in 400 px get 128 each:
    // 4 + 3 * (128 + 4) = 400. Six in 800 px use 796 and leave the rest empty. Two in 1000 px
    // could have 494 each but stop at 240.
    const struct {
        int tabs, barWidth, buttonWidth;
    } cases[] = {{2, 1000, 240}, {3, 400, 128}, {6, 800, 128}};
    for (const auto& [tabs, barWidth, buttonWidth] : cases) {
        bar.resize(barWidth, bar.height());
        bar.SetTabs(Tabs(tabs), 0);
        EXPECT_TRUE(bar.isVisible()) << tabs;
        EXPECT_FALSE(bar.OverflowButton()->isVisible()) << tabs;
        EXPECT_EQ(bar.Button(0)->width(), buttonWidth) << tabs;
        // The last button's position proves the gaps too: for three tabs it is 4 + 2 * 132 = 268.
        EXPECT_EQ(bar.Button(tabs - 1)->x(), 4 + (tabs - 1) * (buttonWidth + 4)) << tabs;
    }

    bar.SetTabs({}, -1);
    EXPECT_TRUE(bar.isHidden());
}

TEST(BoardTabBar, TabsThatDoNotFitKeepTheActiveOneInViewAndTheRestWithinReach)
{
    BoardTabBar bar;
    bar.resize(575, bar.height());
    bar.SetTabs(Tabs(12), 11);
    bar.show();
    // Returns the indexes of the visible buttons and checks on the way that each lies between the
    // left edge and the overflow button and is at least 100 px wide.
    const auto shown = [&] {
        QList<int> indexes;
        for (int i = 0; i < bar.Count(); ++i) {
            const BoardTabButton* button = bar.Button(i);
            if (button->isVisible()) {
                EXPECT_GE(button->x(), 0) << i;
                EXPECT_LE(button->geometry().right(), bar.OverflowButton()->x()) << i;
                EXPECT_GE(button->width(), 100) << i;
                indexes << i;
            }
        }
        return indexes;
    };
    const auto run = [](int first, qsizetype count) {
        QList<int> indexes;
        for (int i = first; i < first + count; ++i)
            indexes << i;
        return indexes;
    };
    ASSERT_TRUE(bar.OverflowButton()->isVisible());
    const qsizetype fit = shown().size();
    ASSERT_GE(fit, 3);
    // With the last tab active the view ends at index 11; if four fit, it shows 8 to 11.
    EXPECT_EQ(shown(), run(12 - int(fit), fit));
    // Tab 2 lies left of the view, which moves just far enough to make it the first one shown.
    bar.SetActiveIndex(2);
    EXPECT_EQ(shown(), run(2, fit));

    // The wheel scrolls without switching.
    test::TurnWheel(&bar, QPointF(10, bar.height() / 2), -3 * QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(shown(), run(5, fit));
    test::TurnWheel(&bar, QPointF(10, bar.height() / 2), 20 * QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(shown(), run(0, fit));
    EXPECT_EQ(bar.CurrentIndex(), 2);

    // The menu lists every tab and switches to the one chosen.
    QSignalSpy activated(&bar, &BoardTabBar::tabActivated);
    QStringList entries;
    // The click below returns only after the menu has closed, so the code that reads the menu and
    // picks an entry has to be queued first and runs while the menu is open.
    QTimer::singleShot(0, &bar, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            entries << action->text() + (action->isChecked() ? "!" : "");
        menu->setActiveAction(menu->actions().value(10));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(bar.OverflowButton(), Qt::LeftButton);
    ASSERT_EQ(entries.size(), 12);
    EXPECT_EQ(entries.value(2), "Board 2!");
    EXPECT_EQ(entries.value(10), "Board 10");
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.first().first().toInt(), 10);
}

TEST(BoardTabBar, MovingATabKeepsTheActiveTabActive)
{
    // When tab 1 is active, moving tab 3 to 0 pushes it to 2, while moving it to 3 takes the
    // active mark along. The last three rows change nothing: the same place, an index below zero,
    // and 4, one past the last of four tabs.
    const struct {
        int from, to, current, currentAfter;
        bool moves;
    } cases[] = {
        {1, 3, 1, 3, true},  {0, 2, 1, 0, true},   {3, 0, 1, 2, true},  {2, 3, 0, 0, true},
        {1, 1, 1, 1, false}, {-1, 2, 1, 1, false}, {0, 4, 1, 1, false},
    };
    for (const auto& [from, to, current, currentAfter, moves] : cases) {
        BoardTabBar bar;
        bar.resize(800, bar.height());
        bar.SetTabs(Tabs(4), current);
        // The row with from = -1 still needs a valid button here, though its name is not compared.
        const QString moved = bar.Button(std::max(from, 0))->accessibleName();
        QSignalSpy movedSpy(&bar, &BoardTabBar::tabMoved);

        bar.MoveTab(from, to);
        EXPECT_EQ(bar.CurrentIndex(), currentAfter) << from << to;
        EXPECT_EQ(movedSpy.size(), moves ? 1 : 0) << from << to;
        if (moves) {
            EXPECT_EQ(bar.Button(to)->accessibleName(), moved);
        }
        // The buttons must agree with CurrentIndex, and no second one may stay marked as active.
        for (int i = 0; i < bar.Count(); ++i)
            EXPECT_EQ(bar.Button(i)->IsActive(), i == currentAfter) << from << to << i;
    }
}

TEST(BoardTabBar, AClickActivatesButTheReleaseOfADragDoesNot)
{
    BoardTabBar bar;
    bar.resize(400, bar.height());
    bar.SetTabs(Tabs(3), 0);
    bar.show();
    QSignalSpy activated(&bar, &BoardTabBar::tabActivated);
    QSignalSpy closed(&bar, &BoardTabBar::tabCloseRequested);

    QTest::mouseClick(bar.Button(1), Qt::LeftButton);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 1);

    // Not reorderable: a drag only presses the button.
    BoardTabButton* first = bar.Button(0);
    const QPoint grip(20, first->height() / 2);
    // One bar width to the right of the grip lies beyond the last tab wherever the button stands.
    const QPoint pastTheEnd = grip + QPoint(bar.width(), 0);
    SendMouse(first, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    SendMouse(first, QEvent::MouseMove, pastTheEnd, Qt::LeftButton);
    SendMouse(first, QEvent::MouseButtonRelease, pastTheEnd, Qt::NoButton);
    EXPECT_EQ(Order(bar), (QStringList{"Board 0", "Board 1", "Board 2"}));

    // Past the last tab the nearest centre is the last one. Coming back over the dragged button and letting go there
    // is a release that the button takes for a click.
    bar.SetReorderable(true);
    QSignalSpy moved(&bar, &BoardTabBar::tabMoved);
    activated.clear();
    SendMouse(first, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    SendMouse(first, QEvent::MouseMove, pastTheEnd, Qt::LeftButton);
    EXPECT_EQ(Order(bar), (QStringList{"Board 1", "Board 2", "Board 0"}));
    SendMouse(first, QEvent::MouseMove, grip, Qt::LeftButton);
    SendMouse(first, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    // The move back lands on the button's new place, so it does not reorder again and one tabMoved
    // is all there is.
    EXPECT_EQ(moved.size(), 1);
    EXPECT_TRUE(activated.isEmpty());

    test::FlushEvents();
    // `first` is still the same button, but it stands at index 2 since the drag, and the signal
    // must carry the new index.
    QTest::mouseClick(first, Qt::LeftButton, {}, grip);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 2);

    auto* close = test::ByToolTip(*bar.Button(1), "Close tab");
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0][0].toInt(), 1);
}

TEST(BoardTabBar, ALongTitleLosesItsEndAndTheMarkerWithIt)
{
    BoardTabBar bar;
    bar.resize(1000, bar.height());
    // The tab width stops at 240 px, too little for 60 wide letters, so the second title is cut
    // while the first fits with its marker.
    bar.SetTabs({{"Short", "tip", true, {}}, {QString(60, u'w'), {}, true, {}}}, 0);

    EXPECT_EQ(bar.Button(0)->ElidedTitle(), "Short *");
    EXPECT_EQ(bar.Button(0)->accessibleName(), "Short *");
    EXPECT_EQ(bar.Button(0)->toolTip(), "tip");
    const QString cut = bar.Button(1)->ElidedTitle();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut;
    EXPECT_FALSE(cut.contains(u'*')) << cut;
}

} // namespace
