/*
 * Tests how the script console keeps several scripts open in one editor: how tabs are named, cut,
 * switched, moved and closed, and what is asked before unsaved text is lost. The tests act on the
 * console window and then compare views of one state: the documents, the tab bar and the editor,
 * which shows the document at the active index. Answers to message boxes are prepared before the
 * call that opens them, because the question is answered inside that call. The last test has the
 * scripting service make the console and closes the board window instead.
 */
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabButton.h"
#include "app/projects/Project.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "tests/app/scripting/console/ConsoleFixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QScrollBar>
#include <QSettings>
#include <QTextDocument>

namespace {

using tessary::scripting::ScriptDocument;

class ConsoleTabs : public test::ConsoleFixture
{
protected:
    ConsoleTabs() { OpenConsole(false); }

    /// Clean tabs with texts of two lines, "aaa" and "a", "bbbbbb" and "b" and so on, the last one shown.
    void MakeTabs(const QString& letters)
    {
        // The first letter goes into the tab the console opened with, so "abc" gives three tabs
        // and not four. The first line grows by three letters a tab, which makes a text or caret
        // taken from the wrong tab stand out.
        for (qsizetype index = 0; index < letters.size(); ++index) {
            if (index > 0)
                console->NewDocument();
            const QString letter(letters[index]);
            Editor().insertPlainText(letter.repeated(int(index + 1) * 3) + "\n" + letter + "\n");
            // Inserting text marks the document modified. Left so, closing one of these tabs would
            // raise a question that the tests using them have no answer for.
            console->ActiveDocument()->SetDirty(false);
        }
        // The flags were cleared on the documents directly, so the bar is brought up to date
        // before its titles are compared.
        console->RefreshTabBar();
    }
    QString ShownText() const { return Editor().toPlainText(); }
    int Caret() const { return Editor().textCursor().position(); }
};

TEST_F(ConsoleTabs, AFreshConsoleHasOneUntitledTabAndClosingItGivesTheNextNumber)
{
    EXPECT_EQ(console->DocumentCount(), 1);
    EXPECT_EQ(console->ActiveDocumentIndex(), 0);
    EXPECT_EQ(TabTitles(), QStringList{"Untitled 1"});
    EXPECT_EQ(console->windowTitle(), "Untitled 1");

    // Closing the last tab leaves a new empty one in its place. Its number goes on from the closed
    // one, so the count stays 1 while the title changes.
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(TabTitles(), QStringList{"Untitled 2"});
    EXPECT_EQ(console->ActiveDocumentIndex(), 0);
    // The editor must have moved to the replacement's document and not hold on to that of the
    // closed tab.
    EXPECT_EQ(Editor().document(), Document(0).Document());
    EXPECT_TRUE(boxes.Shown().isEmpty()) << "a clean tab goes without a question";
}

TEST_F(ConsoleTabs, TitlesTooLongForTheirTabsAreCutAndKeepTheWholeNameAsATip)
{
    // Counting starts at 1 because the console already has a tab: 1 + 11 gives the 12 checked
    // below.
    for (int count = 1; count < 12; ++count)
        console->NewDocument();
    const auto* bar = console->findChild<BoardTabBar*>();
    ASSERT_EQ(bar->Count(), 12);
    for (int index = 0; index < bar->Count(); ++index) {
        const BoardTabButton* button = bar->Button(index);
        const QString name = QString("Untitled %1").arg(index + 1);
        EXPECT_EQ(button->toolTip(), name);
        const QString shown = button->ElidedTitle();
        // U+2026 is the ellipsis. Without it the rest must be the beginning of the name: for
        // "Untitled 12", a title of "Unti" and an ellipsis passes, one cut in the middle does not.
        EXPECT_TRUE(shown == name || (shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1))))
            << qPrintable(shown);
        EXPECT_LE(button->geometry().right(), bar->width()) << "tab " << index << " lies inside the bar";
    }
}

TEST_F(ConsoleTabs, ClosingTheShownTabShowsTheNextOneWithItsOwnCaretAndScroll)
{
    MakeTabs("abc");
    console->ActivateDocument(0);
    // In "aaa\na\n" this is position 6. The caret of the second tab is put at 1 below, so a caret
    // carried over from one tab to another would fail the last check.
    Editor().moveCursor(QTextCursor::End);
    const int caretOfA = Caret();
    console->ActivateDocument(1);
    Editor().moveCursor(QTextCursor::Start);
    Editor().moveCursor(QTextCursor::Right);

    // The tab behind the closed one moves into its place, so the active index stays 1 although
    // another document is shown.
    console->CloseDocument(1);
    EXPECT_EQ(TabTitles(), (QStringList{"Untitled 1", "Untitled 3"}));
    EXPECT_EQ(console->ActiveDocumentIndex(), 1);
    EXPECT_EQ(ShownText(), "ccccccccc\nc\n");

    // The shown tab is now the last one and has no successor, so the tab before it is shown.
    console->CloseDocument(1);
    EXPECT_EQ(console->ActiveDocumentIndex(), 0);
    EXPECT_EQ(ShownText(), "aaa\na\n");
    EXPECT_EQ(Caret(), caretOfA);
}

TEST_F(ConsoleTabs, ClosingOrMovingAnotherTabKeepsTheShownOne)
{
    MakeTabs("abcd");
    console->ActivateDocument(2);
    ScriptDocument* shown = console->ActiveDocument();

    // Removing a tab in front of the shown one shifts its index from 2 to 1; the document itself
    // must stay the same object.
    console->CloseDocument(0);
    EXPECT_EQ(console->ActiveDocumentIndex(), 1);
    EXPECT_EQ(console->ActiveDocument(), shown);

    // Each row starts from the order the row before left. With c shown, b c d becomes c d b, then
    // b c d again, then c b d and at last c d b, which puts c at 0, 1, 0 and 0.
    const struct {
        int from, to, active;
    } moves[] = {{0, 2, 0}, {2, 0, 1}, {1, 0, 0}, {2, 1, 0}};
    for (const auto& [from, to, active] : moves) {
        console->MoveDocument(from, to);
        EXPECT_EQ(console->ActiveDocumentIndex(), active) << from << " -> " << to;
        EXPECT_EQ(console->ActiveDocument(), shown);
        EXPECT_EQ(Editor().document(), shown->Document());
    }
    EXPECT_EQ(console->findChild<BoardTabBar*>()->CurrentIndex(), console->ActiveDocumentIndex());
}

TEST_F(ConsoleTabs, ShowingTheShownTabAgainMovesNothingAndAStoredCaretPastTheEndLandsAtTheEnd)
{
    MakeTabs("ab");
    Editor().moveCursor(QTextCursor::Start);
    Editor().moveCursor(QTextCursor::Right);
    // Tab 1 is already shown, since MakeTabs ends on its last tab. Had the call restored a stored
    // caret, position 1 would be lost.
    console->ActivateDocument(1);
    EXPECT_EQ(Caret(), 1);

    console->ActivateDocument(0);
    Editor().moveCursor(QTextCursor::End);
    console->ActivateDocument(1);
    // The caret stored for this tab is 6, but the new text has two characters, so showing it again
    // has to limit the position to 2.
    Document(0).SetContent("ab", true);
    console->ActivateDocument(0);
    EXPECT_EQ(Caret(), 2);
}

TEST_F(ConsoleTabs, TypingMarksTheTabAtOnceButNotTheWindowTitle)
{
    Type("print(1)");
    EXPECT_EQ(TabTitles(), QStringList{"Untitled 1 *"});
    EXPECT_EQ(console->windowTitle(), "Untitled 1");
    EXPECT_TRUE(console->IsActiveDocumentDirty());
    EXPECT_TRUE(console->HasUnsavedDocuments());
}

// Keeping a recolouring from marking the tab modified took every typed letter into an undo step of its own.
TEST_F(ConsoleTabs, UndoTakesBackWhatWasTypedAtOnceAndLeavesTheTabModified)
{
    Type("hello world");
    // One undo has to take back all eleven characters. The text is then the same as at the start,
    // yet the star stays.
    Editor().undo();
    EXPECT_EQ(Editor().toPlainText(), "");
    EXPECT_EQ(TabTitles(), QStringList{"Untitled 1 *"});

    // The second round starts from a text that was set and not typed, so undo must stop at
    // "print(1)" and not go back to the empty editor.
    Document(0).SetContent("print(1)", false);
    Type("x");
    EXPECT_TRUE(Document(0).IsDirty());
    Editor().undo();
    EXPECT_EQ(Editor().toPlainText(), "print(1)");
    EXPECT_TRUE(Document(0).IsDirty()) << "taking an edit back is an edit too";
}

TEST_F(ConsoleTabs, AnUnsavedTabAsksFirstAndOnlySaveOrDiscardLetIt)
{
    Type("print('draft')");
    console->NewDocument();

    boxes.Answer("Cancel");
    console->CloseDocument(0);
    EXPECT_EQ(boxes.Last().title, "Close Script");
    EXPECT_EQ(boxes.Last().text, "\"Untitled 1\" has unsaved changes. Save before closing?");
    QStringList buttons = boxes.Last().buttons;
    // Sorted, so that the comparison does not depend on the order in which the box lists its
    // buttons.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Discard", "Save"}));
    EXPECT_EQ(console->DocumentCount(), 2);

    // Save on a script without a file asks where; cancelling that keeps the tab.
    boxes.Answer("Save");
    console->CloseDocument(0);
    // No answer was prepared for the file dialog, which counts as cancelling it.
    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(desktop.Prompts()[0].title, "Save Script");
    EXPECT_EQ(console->DocumentCount(), 2);
    EXPECT_TRUE(Document(0).IsDirty());

    boxes.Answer("Discard");
    console->CloseDocument(0);
    EXPECT_EQ(TabTitles(), QStringList{"Untitled 2"});
}

// Escape or closing the unsaved-changes question counted as Discard and the edits were lost.
TEST_F(ConsoleTabs, DismissingTheQuestionKeepsTheChanges)
{
    Type("print('draft')");
    // No answer is prepared here, so the box is dismissed without one of its buttons being chosen.
    // Closing the window below raises the same question again.
    console->CloseDocument(0);
    ASSERT_EQ(boxes.Shown().size(), 1);
    EXPECT_EQ(console->DocumentCount(), 1);
    EXPECT_EQ(ShownText(), "print('draft')");
    EXPECT_TRUE(Document(0).IsDirty());

    console->close();
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(ShownText(), "print('draft')");
}

TEST_F(ConsoleTabs, ClosingTheWindowRevertsWhatWasDiscardedOnlyOnceEveryQuestionIsAnswered)
{
    const QString path = test::WriteFile("saved.luau", "print('saved')\n");
    // The file takes the place of the untouched first tab, which is why the titles below hold no
    // "Untitled 1". The caret stands at the start, so the edit lands in front of the saved line.
    ASSERT_TRUE(console->OpenScriptPath(path));
    Type("-- edit\n");
    console->NewDocument();
    Type("print('draft')");
    ASSERT_EQ(TabTitles(), (QStringList{"saved.luau *", "Untitled 2 *"}));

    // A Cancel of the second script threw the first one's changes away all the same.
    boxes.Answer("Discard");
    boxes.Answer("Cancel");
    // The answers are used in the order given, one for each modified tab: Discard for saved.luau,
    // Cancel for the untitled one. The Cancel refuses the whole close, so the Discard before it
    // must have no effect either.
    console->close();
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(TabTitles(), (QStringList{"saved.luau *", "Untitled 2 *"}));
    EXPECT_EQ(Document(0).Document()->toPlainText(), "-- edit\nprint('saved')\n");
    EXPECT_FALSE(QSettings().contains("script_console_editor/zoom_point_size")) << "a refused close saves no view";

    boxes.Answer("Discard");
    boxes.Answer("Discard");
    console->close();
    EXPECT_FALSE(console->isVisible());
    // With both questions answered the changes are dropped: the script with a file has its saved
    // text again, and the untitled one is as good as new.
    EXPECT_EQ(Document(0).Document()->toPlainText(), "print('saved')\n");
    EXPECT_TRUE(Document(1).IsPristine());
    EXPECT_EQ(ReadSession()["tabs"].toArray().size(), 1) << "a discarded untitled tab is left out";
}

} // namespace

namespace {

using ConsoleOfTheService = test::ConsoleFixture;

TEST_F(ConsoleOfTheService, TheMainWindowStaysOpenWhileTheConsoleKeepsUnsavedScripts)
{
    // The window asks the service the application registered.
    SubsystemRegistry* previous = Project::GetSubsystemRegistry();
    SubsystemRegistry registry;
    Project::SetSubsystemRegistry(&registry);
    registry.RegisterAppSubsystem<tessary::scripting::ScriptingService>(nullptr, &window)->ShowConsole();
    tessary::scripting::ScriptConsoleWindow* shown = nullptr;
    // The service made this window, not the fixture, so it is looked up among the top-level
    // windows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* made = qobject_cast<tessary::scripting::ScriptConsoleWindow*>(widget))
            shown = made;
    }
    ASSERT_TRUE(shown && shown->isVisible());
    shown->Editor()->insertPlainText("print('unsaved')");
    // The user goes back to the board and quits from there. The question opened behind the board's window.
    window.activateWindow();
    test::FlushEvents();
    class Activations : public QObject
    {
    public:
        QList<QObject*> windows;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Qt sends WindowActivate to the widgets inside a window too, so child widgets are
            // left out. The test for a widget comes first because the cast relies on it.
            if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow())
                windows << watched;
            // False passes the event on; the filter watches without changing what happens.
            return false;
        }
    } activations;
    // Installed after the board window's own activation was flushed, so that what is recorded
    // comes from the close below.
    QCoreApplication::instance()->installEventFilter(&activations);
    bool consoleInFront = false;

    // While the question is open, the console comes to the front, as it did not.
    boxes.Answer("Cancel",
                 [&](auto&) { consoleInFront = test::WaitUntil([&] { return activations.windows.contains(shown); }); });
    // The close runs the question to its end before it returns: the callback waits for the
    // console's activation while the box is open, then Cancel keeps both windows.
    window.close();
    QCoreApplication::instance()->removeEventFilter(&activations);
    EXPECT_EQ(boxes.Titles(), QStringList{"Close Script"});
    EXPECT_TRUE(consoleInFront);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(shown->isVisible());

    boxes.Answer("Discard");
    window.close();
    EXPECT_FALSE(shown->isVisible());
    // The registry set above is a local of this test, so the earlier one is put back before it
    // goes out of scope.
    Project::SetSubsystemRegistry(previous);
}

} // namespace
