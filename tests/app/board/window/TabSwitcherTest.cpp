/*
 * Checks how shortcuts with held modifiers move between boards. The first press, sent to the
 * canvas, opens a popup with the neighbour of the active board selected; later presses go to the
 * popup and move the selection round the list. The active board stays as it is until a modifier of
 * the shortcut is let go, and Escape or a click outside drops the choice. The modifiers held are
 * set through desktop.HoldModifiers, apart from the key events, so a test has to keep both in
 * step.
 */
#include "app/board/tabs/BoardIcon.h"
#include "app/board/tabs/TabSwitcherPopup.h"
#include "app/identifiers/Actions.h"
#include "framework/input/InputManager.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace {

class TabSwitcher : public test::BoardWindowFixture
{
protected:
    TabSwitcher()
    {
        // Registers the two actions with fixed shortcuts, which the key presses in the tests have
        // to match.
        for (const auto& [id, keys] : {std::pair{actions::ACTION_NEXT_TAB, "Alt+Tab"},
                                       std::pair{actions::ACTION_PREVIOUS_TAB, "Alt+Shift+Tab"}}) {
            auto* action = new QAction(&owner);
            action->setObjectName(id);
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
            hx::input::InputManager::Get()->RegisterAction(action);
        }
    }

    void OpenBoards(int count)
    {
        // Only ever adds boards, and the newest becomes the active one: after OpenBoards(3) the
        // active index is 2.
        while (window.GetOpenTabCount() < count)
            window.NewBoard();
    }

    /// Made on the first switch that shows it.
    TabSwitcherPopup* Popup() const { return window.findChild<TabSwitcherPopup*>(); }
    // Also false before the popup has been made. List() has no such check and needs a popup.
    bool PopupOpen() const { return Popup() && Popup()->IsOpen(); }
    QListWidget& List() const { return *Popup()->findChild<QListWidget*>(); }
    QWidget* Overlay() const { return window.findChild<hx::ui::widgets::OverlayWidget*>(); }

    QObject owner;
};

TEST_F(TabSwitcher, EachPressWhileAltIsHeldMovesOnAndLettingGoSwitches)
{
    OpenBoards(3);
    ASSERT_EQ(window.ActiveTabIndex(), 2);
    desktop.HoldModifiers(Qt::AltModifier);

    QTest::keyPress(&ActiveCanvas(), Qt::Key_Tab, Qt::AltModifier);
    ASSERT_TRUE(PopupOpen());
    // From index 2 of three boards one step on wraps round to 0.
    EXPECT_EQ(Popup()->SelectedIndex(), 0);
    EXPECT_EQ(window.ActiveTabIndex(), 2);
    ASSERT_TRUE(Overlay());
    EXPECT_TRUE(Overlay()->isVisible());

    // The selection goes 0, 1, 2, then round to 0; Backtab takes it back to 2 and the last Tab to
    // 0 again. The window stays on board 2 all the while.
    QTest::keyPress(Popup(), Qt::Key_Tab, Qt::AltModifier);
    QTest::keyPress(Popup(), Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 2);
    QTest::keyPress(Popup(), Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 0);
    QTest::keyPress(Popup(), Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 2);
    QTest::keyPress(Popup(), Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(window.ActiveTabIndex(), 2);

    // Letting go of Alt makes the switch, to the board selected last.
    QTest::keyRelease(Popup(), Qt::Key_Alt);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 0);
    EXPECT_EQ(CurrentPage(), &ActiveCanvas());
    // The overlay goes some time after the popup has closed, so it is waited for.
    EXPECT_TRUE(test::WaitUntil([this] { return !Overlay(); }));
}

TEST_F(TabSwitcher, AChosenShortcutStepsTheOpenSwitcherToo)
{
    OpenBoards(3);
    // Changed after the action was registered: both the window and the open popup must go by the
    // new key, not by Tab.
    hx::input::InputManager::Get()->GetAction(actions::ACTION_NEXT_TAB)->setShortcut(QKeySequence("Alt+Q"));
    desktop.HoldModifiers(Qt::AltModifier);

    QTest::keyPress(&ActiveCanvas(), Qt::Key_Q, Qt::AltModifier);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->SelectedIndex(), 0);
    QTest::keyPress(Popup(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 1);

    QTest::keyRelease(Popup(), Qt::Key_Alt);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 1);
}

TEST_F(TabSwitcher, ThePreviousTabShortcutEndsWithEitherOfItsModifiers)
{
    OpenBoards(3);
    // Starts from the first board, so that one step back wraps to index 2 and the next gives 1.
    ASSERT_TRUE(window.ActivateTab(0));
    desktop.HoldModifiers(Qt::AltModifier | Qt::ShiftModifier);

    // Shift+Tab arrives as Backtab.
    QTest::keyPress(&ActiveCanvas(), Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->TriggerModifiers(), Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 2);
    QTest::keyPress(Popup(), Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Popup()->SelectedIndex(), 1);

    // Alt is still down, but the shortcut needs both modifiers, so the loss of Shift alone ends
    // the choice.
    QTest::keyRelease(Popup(), Qt::Key_Shift, Qt::AltModifier);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 1);
}

TEST_F(TabSwitcher, EscapeAndAClickOutsideCloseWithoutSwitching)
{
    OpenBoards(3);
    desktop.HoldModifiers(Qt::AltModifier);

    QTest::keyPress(&ActiveCanvas(), Qt::Key_Tab, Qt::AltModifier);
    ASSERT_TRUE(PopupOpen());
    // The spies need the popup object, which exists only after the first press.
    QSignalSpy chosen(Popup(), &TabSwitcherPopup::tabChosen);
    QSignalSpy canceled(Popup(), &TabSwitcherPopup::canceled);
    QTest::keyClick(Popup(), Qt::Key_Escape, Qt::AltModifier);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(canceled.size(), 1);

    QTest::keyPress(&ActiveCanvas(), Qt::Key_Tab, Qt::AltModifier);
    ASSERT_TRUE(PopupOpen());
    // The point lies above and to the left of the popup's own corner, so outside it.
    QTest::mouseClick(Popup(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(PopupOpen());

    // Letting go of Alt now is no longer the popup's affair.
    QTest::keyRelease(&ActiveCanvas(), Qt::Key_Alt);
    // Still the one from Escape; neither the click outside nor the late release of Alt has added
    // to it.
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(window.ActiveTabIndex(), 2);
}

TEST_F(TabSwitcher, WithoutHeldModifiersTheWindowSwitchesAtOnce)
{
    desktop.HoldModifiers(Qt::AltModifier);
    // With a single board there is nothing to choose from, so the popup stays away.
    QTest::keyPress(&ActiveCanvas(), Qt::Key_Tab, Qt::AltModifier);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 0);

    OpenBoards(3);
    // A shortcut without modifiers has no release that could end the choice, so the window goes
    // from 2 to 0 at once.
    hx::input::InputManager::Get()->GetAction(actions::ACTION_NEXT_TAB)->setShortcut(Qt::Key_F9);
    desktop.HoldModifiers(Qt::NoModifier);
    QTest::keyClick(&ActiveCanvas(), Qt::Key_F9);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 0);

    // As from the menu: the shortcut has modifiers, but none is held.
    window.ShowTabSwitcher(-1, QKeySequence("Alt+Shift+Tab"));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(window.ActiveTabIndex(), 2);
    // Nothing has shown the switcher, so nothing has made it.
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(TabSwitcher, ManyBoardsScrollInAListOfBoundedSize)
{
    OpenBoards(12);
    // Changes the active board, the last of the twelve, so only row 11 may carry the mark.
    Edit();
    ASSERT_TRUE(window.ActiveTab()->IsModified());
    desktop.HoldModifiers(Qt::AltModifier);
    // One step on from index 11 wraps to 0, which the final check expects.
    window.ShowTabSwitcher(1, QKeySequence("Alt+Tab"));
    ASSERT_TRUE(PopupOpen());

    EXPECT_EQ(List().count(), 12);
    // The selection frame marks the row; the board keeps its own colour in it.
    const QIcon icon = List().currentItem()->icon();
    // Qt may tint an icon in its Selected mode; equal images show that this one is left alone.
    EXPECT_EQ(icon.pixmap(kBoardIconSidePx, QIcon::Selected).toImage(),
              icon.pixmap(kBoardIconSidePx, QIcon::Normal).toImage());
    EXPECT_TRUE(List().item(11)->text().endsWith(" *"));
    EXPECT_FALSE(List().item(10)->text().endsWith(" *"));
    EXPECT_TRUE(List().verticalScrollBar()->isVisible());
    // Twelve rows do not fit into the bounded height, so the list needs its scroll bar.
    EXPECT_LE(Popup()->height(), 520);
    EXPECT_EQ(Popup()->width(), 560);
    // The popup is centred across the window and a third of the way down. The tolerance of 2
    // leaves room for whole-pixel rounding.
    const QPoint anchor = window.mapToGlobal(QPoint(window.width() / 2, window.height() / 3));
    EXPECT_LE((Popup()->geometry().center() - anchor).manhattanLength(), 2);
    test::SaveScreenshot(Popup(), "tab-switcher");

    // No key release is sent: the popup has to notice by itself that Alt is up, and it still makes
    // the switch.
    desktop.HoldModifiers(Qt::NoModifier);
    EXPECT_TRUE(test::WaitUntil([this] { return !PopupOpen(); }));
    EXPECT_EQ(window.ActiveTabIndex(), 0);
}

TEST_F(TabSwitcher, ABoardWithAVeryLongNameStillShowsItsUnsavedMark)
{
    // Hides the fixture's owner. This popup belongs to a plain widget, so no window or action
    // takes part.
    QWidget owner;
    owner.resize(900, 600);
    TabSwitcherPopup popup(&owner);
    // 6 times 27 characters and 10 more make 172, far too long for a row.
    const QString name = QString("A board whose name goes on ").repeated(6) + "to its end";
    popup.ShowPopup({{.title = "short"}, {.title = name, .modified = true}}, 0, 1, {});
    const QListWidget& list = *popup.findChild<QListWidget*>();
    const QString shown = list.item(1)->text();

    // The name has to be shortened before the mark is added; cutting the finished text at its end
    // would take the mark away.
    EXPECT_TRUE(shown.endsWith(" *")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("A board whose")) << shown.toStdString();
    // What is left for the text in a row: its width less the style sheet's padding, the icon and the gap after it.
    const int room = list.viewport()->width() - 2 * 12 - list.iconSize().width() - 8;
    EXPECT_LE(list.fontMetrics().horizontalAdvance(shown), room);
    // A name that fits stays whole, and an unmodified board gets no mark.
    EXPECT_EQ(list.item(0)->text(), "short");
}

} // namespace
