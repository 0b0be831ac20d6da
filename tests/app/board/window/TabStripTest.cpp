/*
 * Checks the strip of board tabs against the window's own list of boards, through real mouse
 * events on the tab buttons. Order, selection and active board have to agree after each click,
 * drag or close, and each board keeps its own undo history throughout. The strip also takes room
 * from the canvas, so the tests compare the window's top inset with whether the strip is visible.
 */
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabButton.h"
#include "app/identifiers/Settings.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/WidgetInput.h"

#include <QMouseEvent>
#include <QUndoGroup>

namespace {

class TabStrip : public test::BoardWindowFixture
{
protected:
    // The window starts with one board; with a second the strip shows.
    TabStrip() { window.NewBoard(); }

    BoardTabBar& Strip() const { return *window.findChild<BoardTabBar*>(); }

    // Sends a press, a single move and a release to the button of one tab. Positions are relative
    // to the button, and the global position is worked out at each send, so it takes account of a
    // button that has moved meanwhile.
    void DragTab(int index, QPoint by)
    {
        BoardTabButton* button = Strip().Button(index);
        const QPoint from = button->rect().center();
        const auto send = [button](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + by, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
    }
};

TEST_F(TabStrip, ThreeBoardsReorderSwitchAndKeepTheirOwnUndo)
{
    window.NewBoard();
    const QList<BoardCanvas*> boards = window.GetCanvases();
    ASSERT_EQ(boards.size(), 3);
    ASSERT_TRUE(Strip().isVisible());
    EXPECT_EQ(Strip().Count(), 3);
    EXPECT_EQ(Strip().CurrentIndex(), 2);
    EXPECT_EQ(Strip().width(), Strip().parentWidget()->width());
    // The canvas begins 6 pixels below the strip's lower edge.
    EXPECT_EQ(window.CanvasTopInset(), Strip().y() + Strip().height() + 6);

    // Each edit goes to the active board: one to the third here, then two to the first after the
    // click.
    Edit();
    QTest::mouseClick(Strip().Button(0), Qt::LeftButton);
    EXPECT_EQ(window.GetActiveBoardCanvas(), boards[0]);
    EXPECT_EQ(CurrentPage(), boards[0]);
    EXPECT_EQ(Strip().CurrentIndex(), 0);
    Edit();
    Edit();
    // Two edits less one undo leave index 1 on the first board. The third keeps its single edit
    // and the second has none, so the undo reached one stack only.
    boards[0]->GetUndoGroup()->undo();
    EXPECT_EQ(boards[0]->GetUndoStack()->index(), 1);
    EXPECT_EQ(boards[2]->GetUndoStack()->index(), 1);
    EXPECT_EQ(boards[1]->GetUndoStack()->count(), 0);

    // The active board follows its tab to the end.
    DragTab(0, {Strip().width(), 0});
    EXPECT_EQ(window.GetCanvases(), (QList{boards[1], boards[2], boards[0]}));
    EXPECT_EQ(window.ActiveTabIndex(), 2);
    EXPECT_EQ(Strip().CurrentIndex(), 2);
    EXPECT_EQ(window.GetActiveBoardCanvas(), boards[0]);

    // The tab now in front is that of the second board, which was never edited and so closes
    // without a question.
    QTest::mouseClick(test::ByToolTip(*Strip().Button(0), "Close tab"), Qt::LeftButton);
    EXPECT_EQ(window.GetCanvases(), (QList{boards[2], boards[0]}));
    EXPECT_EQ(Strip().Count(), 2);
    // One of its two edits is still in place, hence the mark for unsaved changes.
    EXPECT_EQ(Strip().Button(1)->ElidedTitle(), "Untitled *");
}

// The x on a tab in the background left the user on a third board, the neighbour of the closed one.
TEST_F(TabStrip, TheXOnABoardInTheBackgroundLeavesTheBoardInViewInView)
{
    window.NewBoard();
    const QList<BoardCanvas*> boards = window.GetCanvases();
    ASSERT_EQ(window.GetActiveBoardCanvas(), boards[2]);
    // Looks the button up at each call, as the first tab is another one after a close.
    const auto closeFirst = [&] {
        QTest::mouseClick(test::ByToolTip(*Strip().Button(0), "Close tab"), Qt::LeftButton);
    };

    // Nothing to ask: the board closes where it is.
    closeFirst();
    EXPECT_EQ(window.GetCanvases(), (QList{boards[1], boards[2]}));
    EXPECT_EQ(window.GetActiveBoardCanvas(), boards[2]);
    EXPECT_EQ(CurrentPage(), boards[2]);
    EXPECT_EQ(Strip().CurrentIndex(), 1);
    EXPECT_TRUE(boxes.Shown().isEmpty());

    // Something to ask: the board shows for the question, and the board that was in view comes back after it, also
    // when the question is cancelled and nothing closes.
    boards[1]->GetUndoStack()->push(new QUndoCommand("in the background"));
    boxes.Answer("Cancel");
    closeFirst();
    EXPECT_EQ(window.GetCanvases(), (QList{boards[1], boards[2]}));
    EXPECT_EQ(window.GetActiveBoardCanvas(), boards[2]);
    EXPECT_EQ(CurrentPage(), boards[2]);
    // Made after the cancelled round, so it counts the activations of the next close only.
    const QSignalSpy activations(&window, &BoardWindow::scriptBoardActivated);
    BoardCanvas* askedAbout = nullptr;
    // The callback runs while the question is up and notes which board is in view at that moment.
    boxes.Answer("No", [&](auto&) { askedAbout = window.GetActiveBoardCanvas(); });
    closeFirst();
    EXPECT_EQ(boxes.Titles(), (QStringList{"Unsaved changes", "Unsaved changes"}));
    EXPECT_EQ(askedAbout, boards[1]);
    EXPECT_EQ(window.GetCanvases(), QList{boards[2]});
    EXPECT_EQ(window.GetActiveBoardCanvas(), boards[2]);
    EXPECT_EQ(CurrentPage(), boards[2]);
    // Undo has to return to the board in view as well, not stay with the closed one.
    EXPECT_EQ(boards[2]->GetUndoGroup()->activeStack(), boards[2]->GetUndoStack());
    // One for showing the board that is asked about, one for going back.
    EXPECT_EQ(activations.count(), 2);
}

TEST_F(TabStrip, HidesWithOneBoardWhenSwitchedOffFramelessAndWhileSearching)
{
    // What the inset holds besides the strip and its gap of 6. It can be negative, so the expected
    // inset without a strip is never below 0.
    const int offset = window.CanvasTopInset() - Strip().height() - 6;
    // Checks the visibility itself and returns whether the inset fits it, so callers have to check
    // the result.
    const auto shows = [&](bool visible) {
        EXPECT_EQ(Strip().isVisible(), visible);
        return window.CanvasTopInset() == (visible ? offset + Strip().height() + 6 : std::max(offset, 0));
    };
    ASSERT_TRUE(shows(true));

    SetPreference(Settings::Categories::WINDOW, Settings::Window::SHOW_BOARD_TABS, false);
    EXPECT_TRUE(shows(false));
    SetPreference(Settings::Categories::WINDOW, Settings::Window::SHOW_BOARD_TABS, true);
    EXPECT_TRUE(shows(true));

    ASSERT_TRUE(ActiveCanvas().OpenFindDialog());
    EXPECT_FALSE(Strip().isVisible());
    // Ends the search, and the strip comes back without a further call.
    ActiveCanvas().GoToInitialState();
    EXPECT_TRUE(Strip().isVisible());

    window.SetFrameless(true);
    EXPECT_FALSE(Strip().isVisible());
    // Without a frame the inset is 0, whatever the offset was.
    EXPECT_EQ(window.CanvasTopInset(), 0);
    window.SetFrameless(false);
    EXPECT_TRUE(Strip().isVisible());

    // Leaves a single board, and with it no strip.
    ASSERT_TRUE(window.CloseTab(0, true));
    EXPECT_TRUE(shows(false));
}

} // namespace
