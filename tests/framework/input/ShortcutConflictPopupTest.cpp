/*
 * Exercises the popup that resolves a shortcut conflict by showing the newly entered binding
 * together with the rows it collides with. The fixture opens it over a host window, types into its
 * fields and reads its message and buttons by searching the child widgets. An entry is checked as
 * soon as its editing finishes: a refused one falls back to the former value, an accepted one may
 * enable Apply. Applying closes the popup and hands over only the rows that changed.
 */
#include "framework/input/ShortcutConflictPopup.h"

#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "tests/support/FewWords.h"
#include "tests/support/Testing.h"

#include <QAction>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using hx::ui::widgets::ShortcutConflictPopup;
using Row = ShortcutConflictPopup::Row;

// Provides a host window, the popup and one registered action outside the popup's rows. The host
// owns the popup and deletes it. Members are destroyed in reverse order, so the popup and the host
// go before the action and the input manager.
class ConflictPopup : public testing::Test
{
protected:
    ConflictPopup()
    {
        host.resize(700, 500);
        host.show();
        other.setObjectName("open_board");
        // This text, not the object name, is what the refusal message quotes.
        other.setText("Open board");
        other.setShortcut(QKeySequence("Ctrl+O"));
        input.RegisterAction(&other);
    }

    // Opens the popup with "Zoom in" freshly bound to Ctrl+- as the entered row, which becomes row
    // 0; the given rows follow from 1.
    void Open(const QList<Row>& others)
    {
        popup->Open({Row::EKind::Keyboard, "Zoom in", "keys", "zoom_in", "Ctrl+-", {}}, others);
        ASSERT_TRUE(test::WaitUntil([&] { return popup->isVisible(); }));
    }

    // Relies on the fields being found in the order of the rows. Gives null for a row that does
    // not exist.
    QKeySequenceEdit* Edit(int row) const { return popup->findChildren<QKeySequenceEdit*>().value(row); }

    void Enter(int row, const char* sequence)
    {
        Edit(row)->setKeySequence(QKeySequence(sequence));
        // Setting the sequence in code does not emit editingFinished, and the popup checks an
        // entry on that signal.
        emit Edit(row)->editingFinished();
    }

    // Finds a button by the text it shows, so a translated button would not be found by its
    // English name. Gives null without a match.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : popup->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // Takes the first label with word wrap for the message line, whether or not it is visible;
    // without such a label the result is empty.
    QString Message() const
    {
        for (const QLabel* label : popup->findChildren<QLabel*>()) {
            if (label->wordWrap())
                return label->text();
        }
        return {};
    }

    hx::input::InputManager input;
    QAction other;
    QWidget host;
    ShortcutConflictPopup* popup = new ShortcutConflictPopup(&host);
    // Holds the same Ctrl+- as the entered row, so opening with it starts in conflict.
    const Row zoomOut{Row::EKind::Keyboard, "Zoom out", "keys", "zoom_out", "Ctrl+-", {}};
};

TEST_F(ConflictPopup, RefusesABindingThatAnotherRowOrAnOutsideActionHolds)
{
    // The second row has the key of the entered one, "zoom_in", and is left out: two fields
    // remain, not three.
    Open({zoomOut, {Row::EKind::Keyboard, "Duplicate", "keys", "zoom_in", "Ctrl+-", {}}});
    ASSERT_EQ(popup->findChildren<QKeySequenceEdit*>().size(), 2) << "the entered key shows once";
    EXPECT_FALSE(Button("Apply")->isEnabled());

    const QWidget* panel = popup->findChild<QWidget*>("shortcutConflictPanel");
    // Lets the layout settle, so that the geometry recorded here can be compared with the one
    // after the message has come and gone.
    test::FlushEvents();
    const QRect opened = panel->geometry();
    Enter(1, "Ctrl+O");
    EXPECT_EQ(Message(), "'Ctrl+O' is already assigned to 'Open board'.");
    EXPECT_EQ(Edit(1)->keySequence(), QKeySequence("Ctrl+-"));
    test::FlushEvents();
    test::SaveScreenshot(&host, "conflict-popup-refused");

    Enter(1, "Ctrl+P");
    EXPECT_TRUE(Message().isEmpty());
    test::FlushEvents();
    test::SaveScreenshot(&host, "conflict-popup-accepted");
    EXPECT_EQ(panel->geometry(), opened) << "the message line keeps its room when it empties";
    EXPECT_TRUE(Button("Apply")->isEnabled());
    // Entering a row's own value again is no collision with itself. Row 1 keeps Ctrl+P, which is
    // why row 0 is then refused it.
    Enter(1, "Ctrl+P");
    Enter(0, "Ctrl+P");
    EXPECT_EQ(Message(), "'Ctrl+P' is already assigned to 'Zoom out'.");
    EXPECT_EQ(Edit(0)->keySequence(), QKeySequence("Ctrl+-"));

    // The row that held Ctrl+- has moved away from it, and an empty binding never collides.
    Enter(1, "");
    EXPECT_TRUE(Button("Apply")->isEnabled());

    QSignalSpy accepted(popup, &ShortcutConflictPopup::accepted);
    QTest::mouseClick(Button("Apply"), Qt::LeftButton);
    ASSERT_EQ(accepted.size(), 1);
    const auto rows = accepted[0][0].value<QList<Row>>();
    // Row 0 is back at the Ctrl+- it was opened with, so only the emptied "Zoom out" counts as
    // changed.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].key, "zoom_out");
    EXPECT_EQ(rows[0].value, "");
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->isVisible());
}

// Also covers a second Open while the popup is showing, which must leave its two rows alone, and a
// resize of the host, which the popup has to follow to keep covering it.
TEST_F(ConflictPopup, EscapeGivesUpAndTheWindowBehindTakesNoClicks)
{
    QPushButton behind("Behind", &host);
    behind.move(0, 0);
    behind.show();
    QSignalSpy clicked(&behind, &QPushButton::clicked);
    Open({zoomOut});
    popup->Open({}, {}); // ignored while open
    EXPECT_EQ(popup->findChildren<QKeySequenceEdit*>().size(), 2);

    QTest::mouseClick(&behind, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 0);
    host.resize(900, 650);
    EXPECT_EQ(popup->geometry(), host.rect());

    QSignalSpy rejected(popup, &ShortcutConflictPopup::rejected);
    // Sent to the field rather than to the popup: Escape must give up the whole popup and not be
    // recorded as a shortcut.
    QTest::keyClick(Edit(0), Qt::Key_Escape);
    EXPECT_EQ(rejected.size(), 1);
    EXPECT_FALSE(popup->IsOpen());
    // The same click now arrives, which shows that the open popup was what held the first one
    // back.
    QTest::mouseClick(&behind, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
}

// The two bindings differ from the start, and entering the old value again changes nothing.
// Applying still emits accepted, with an empty list.
TEST_F(ConflictPopup, ApplyingWithoutChangesReportsNoRows)
{
    Open({{Row::EKind::Keyboard, "Zoom out", "keys", "zoom_out", "Ctrl+Shift+-", {}}});
    Enter(0, "Ctrl+-");
    ASSERT_TRUE(Button("Apply")->isEnabled());
    QSignalSpy accepted(popup, &ShortcutConflictPopup::accepted);
    QTest::mouseClick(Button("Apply"), Qt::LeftButton);
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_TRUE(accepted[0][0].value<QList<Row>>().isEmpty());
}

// A binding with alternatives, such as Delete on Linux, came into the popup as its first key only: its other key
// showed no conflict, and applying wrote the first key alone over both though the row was never touched.
TEST_F(ConflictPopup, ARowWithAlternativesKeepsAndChecksEveryKey)
{
    // Opened directly, as the Open helper always enters Ctrl+-. Backspace collides with the second
    // alternative of the other row, not with its first.
    popup->Open({Row::EKind::Keyboard, "Zoom in", "keys", "zoom_in", "Backspace", {}},
                {{Row::EKind::Keyboard, "Delete", "keys", "delete", "Del; Backspace", {}}});
    ASSERT_TRUE(test::WaitUntil([&] { return popup->isVisible(); }));
    Enter(0, "Backspace");
    EXPECT_FALSE(Button("Apply")->isEnabled());
    EXPECT_TRUE(Message().contains("Delete")) << Message().toStdString();
    // The field has to show both alternatives, so its inner line edit is read instead of the key
    // sequence.
    EXPECT_EQ(Edit(1)->findChild<QLineEdit*>()->text(),
              QKeySequence::listToString(hx::input::ShortcutKeys("Del; Backspace"), QKeySequence::NativeText));

    Enter(0, "Ctrl+B");
    ASSERT_TRUE(Button("Apply")->isEnabled());
    QSignalSpy accepted(popup, &ShortcutConflictPopup::accepted);
    QTest::mouseClick(Button("Apply"), Qt::LeftButton);
    ASSERT_EQ(accepted.size(), 1);
    const auto rows = accepted[0][0].value<QList<Row>>();
    ASSERT_EQ(rows.size(), 1);
    // The untouched row is not reported, so its two alternatives cannot be overwritten by one.
    EXPECT_EQ(rows[0].key, "zoom_in");
}

} // namespace

namespace {

// A key sequence field can record several keys in a row, so Return would normally become the
// second one. Here it has to end the entry: the sequence stays F7 alone, and with the conflict
// gone Apply is enabled.
TEST_F(ConflictPopup, ReturnEndsAnEntryInARowRatherThanJoiningIt)
{
    Open({zoomOut});
    QKeySequenceEdit* edit = Edit(1);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F7);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->keySequence(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(Button("Apply")->isEnabled());
}

} // namespace

namespace {

// The names of the longer languages pushed the rows past the list's edge: the binding fields were cut off behind a
// scroll bar.
TEST_F(ConflictPopup, ALongNameWrapsAndLeavesItsBindingInView)
{
    Open({{Row::EKind::Keyboard,
           "Alternative shortcut for zooming, handy with graphics tablets and pen displays",
           "keys",
           "zoom_alt",
           "Ctrl+-",
           {}}});
    auto* list = popup->findChild<QScrollArea*>();
    test::FlushEvents();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    for (const QKeySequenceEdit* edit : popup->findChildren<QKeySequenceEdit*>()) {
        // The field's rectangle is moved into the viewport's coordinates, where a part cut off by
        // scrolling would fall outside.
        const QRect shown(edit->mapTo(list->viewport(), QPoint()), edit->size());
        EXPECT_TRUE(list->viewport()->rect().contains(shown)) << testing::PrintToString(shown);
    }
}

} // namespace

namespace {

// A hint of two lines, as Russian gives, squeezed the list under the buttons.
TEST_F(ConflictPopup, AHintOfSeveralLinesLeavesRoomForTheListAndTheButtons)
{
    // Only the hint has a translation, so the buttons keep the English texts they are looked up by
    // below.
    test::FewWords russian("hx::ui::widgets::ShortcutConflictPopup",
                           {{"Rebind the conflicting shortcuts, then press Apply.",
                             "Переназначьте конфликтующие сочетания клавиш и нажмите «Применить», а затем ещё раз "
                             "проверьте все сочетания в списке ниже."}});
    QCoreApplication::installTranslator(&russian);
    Open({zoomOut});
    test::FlushEvents();
    const auto* list = popup->findChild<QScrollArea*>();
    // The list and the buttons are both mapped into the popup's coordinates to make them
    // comparable.
    const QRect listArea(list->mapTo(popup, QPoint()), list->size());
    for (const char* text : {"Cancel", "Apply"}) {
        const QRect button(Button(text)->mapTo(popup, QPoint()), Button(text)->size());
        EXPECT_GT(button.top(), listArea.bottom()) << text;
    }
    // The list must not have been squeezed below its minimum to make room for the hint.
    EXPECT_GE(list->height(), list->minimumHeight());
}

} // namespace
