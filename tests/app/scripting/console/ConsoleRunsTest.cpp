/*
 * Drives the script console by key presses and direct calls, then checks what its output pane
 * shows. A script goes into the active tab, and its outcome appears as lines opened by a "---"
 * separator, whose texts and categories are compared by the same line index. Later tests go beyond
 * the pane, to errors of scripts run through the service and to registering a script as an action,
 * where handlers set beforehand answer the message boxes. A run started in the console replaces
 * the pane's text, while outcomes from the service or from ShowOutcome pile up.
 */
#include "app/identifiers/Settings.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/app/scripting/console/ConsoleFixture.h"
#include "tests/support/Toasts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

using tessary::scripting::ScriptOutputCategory;
using tessary::scripting::ScriptRunOutcome;

class ConsoleRuns : public test::ConsoleFixture
{
protected:
    // Every test starts with an open console whose one tab is blank and named "Untitled 1"; the
    // chunk names expected below depend on that.
    ConsoleRuns() { OpenConsole(); }

    // An empty pane gives a list of one empty string, not an empty list, since split() keeps empty
    // parts. Index 0 is therefore always there, but higher ones need a size check first.
    QStringList Output() const { return console->OutputText().split('\n'); }
    /// The category of each line of the pane.
    QList<ScriptOutputCategory> Categories() const
    {
        QList<ScriptOutputCategory> categories;
        for (int line = 0; line < console->OutputView()->LineCount(); ++line)
            categories << console->OutputView()->CategoryAtLine(line);
        return categories;
    }
    // Replaces the text as an edit at the caret, the way typing over a selection does. The tab
    // becomes modified and nothing stays selected, so a following run takes the whole script.
    void SetScript(const QString& text) const
    {
        Editor().selectAll();
        Editor().insertPlainText(text);
    }
};

TEST_F(ConsoleRuns, F5RunsTheTabAndShowsItsLinesItsErrorAndWhereItFailed)
{
    SetScript("print('hello')\nlocal x = 1\nerror('boom')\n");
    Press(Qt::Key_F5);

    const QStringList output = Output();
    // Stops here when lines are missing, because the checks below index the list directly.
    ASSERT_GE(output.size(), 4) << console->OutputText();
    EXPECT_EQ(output[0], "---");
    EXPECT_EQ(output[1], "hello ([string \"<Untitled 1>\"]:1)");
    EXPECT_TRUE(output[2].startsWith("ERROR: ")) << output[2];
    EXPECT_TRUE(output[2].contains("boom")) << output[2];
    EXPECT_TRUE(output[2].contains(":3")) << "the line of the error: " << output[2];
    const QList<ScriptOutputCategory> categories = Categories();
    // The first three lines are the separator, the print and the error; how many lines the
    // traceback adds after them is left open.
    EXPECT_EQ(categories.mid(0, 3),
              (QList<ScriptOutputCategory>{ScriptOutputCategory::Separator, ScriptOutputCategory::Info,
                                           ScriptOutputCategory::Error}));
    EXPECT_EQ(categories.last(), ScriptOutputCategory::Traceback) << "the traceback ends the outcome";
    EXPECT_FALSE(console->OutputText().contains("Finished in")) << "a failed run shows no time";

    // With a selection only that runs.
    Editor().moveCursor(QTextCursor::Start);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_F5);
    // Separator, print and time make three lines. The count also shows that the failed outcome was
    // cleared before this one came.
    ASSERT_EQ(Output().size(), 3) << console->OutputText();
    EXPECT_EQ(Output()[1], "hello ([string \"<Untitled 1>\"]:1)");
    EXPECT_TRUE(Output()[2].startsWith("Finished in ")) << Output()[2];
    EXPECT_EQ(Categories().last(), ScriptOutputCategory::Timing);
}

// A run that printed a hundred thousand lines held the whole program for most of a minute after it had finished: the
// pane laid out, coloured and scrolled to every line on its own.
TEST_F(ConsoleRuns, ARunThatPrintsALotReachesThePaneInOneChange)
{
    SetScript("for i = 1, 2000 do print(i) end");
    // The spy has to be connected before the run, as it counts only the changes made from then on.
    const QSignalSpy changes(console->OutputView()->document(), &QTextDocument::contentsChange);
    Press(Qt::Key_F5);

    const QStringList output = Output();
    // 2000 printed lines, the separator before them and the time after them. With the separator at
    // index 0, the line that prints i is at index i, so 2000 is the last one printed.
    ASSERT_EQ(output.size(), 2002) << output.mid(0, 5).join('\n').toStdString();
    EXPECT_EQ(output[2000], "2000 ([string \"<Untitled 1>\"]:1)");
    EXPECT_LE(changes.count(), 3) << "a change or two to clear the pane and one for the outcome, not one per line";
    EXPECT_EQ(Categories().last(), ScriptOutputCategory::Timing);
    const tessary::scripting::ScriptOutputView* view = console->OutputView();
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    // The pane may scroll only once events are handled, hence the wait. cursorRect() is in
    // viewport coordinates, so a caret rectangle whose centre lies within the viewport's rectangle
    // is in view.
    EXPECT_TRUE(test::WaitUntil([&] { return view->viewport()->rect().contains(view->cursorRect(end).center()); }))
        << "the pane shows the end of the outcome";
}

// The console ran the text with its non-breaking spaces made plain spaces and its line separators made line feeds, so a
// script ran as other code than it showed; a selection ran as shown.
TEST_F(ConsoleRuns, AScriptRunsWithEveryCharacterAsTyped)
{
    // The # operator counts bytes: three letters of 1 byte, the non-breaking space of 2 and the
    // line separator of 3 make 8. A plain space in place of the first would give 7, and a line
    // feed in place of the second would break the quoted string.
    SetScript(QString::fromUtf8("return #\"a\u00a0b\u2028c\""));
    Press(Qt::Key_F5);
    ASSERT_GE(Output().size(), 2) << console->OutputText();
    EXPECT_EQ(Output()[1], "8") << "the bytes of the string in UTF-8";
}

// F5 while the console's script waited in its form started a second run inside the first: its lines went into the
// first run's outcome, its own showed nothing, and the console it raised hid the form that still waited.
TEST_F(ConsoleRuns, ARunStartedWhileTheConsolesScriptWaitsInAFormIsRefused)
{
    SetScript("local answers = tessary.input.form({ title = 'Ask', fields = { { key = 'a', label = 'A' } } }):await()\n"
              "print('after the form')");
    QString shownMeanwhile;
    // Set before the run, because the form opens within the F5 press further down. The handler
    // runs while the first script still waits in its form, and that script goes on once OK is
    // given.
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog&) {
        console->NewDocument();
        Type("print('second')");
        Press(Qt::Key_F5);
        // Taken inside the handler, since the first script's outcome replaces this text later. If
        // the form never opened, the string would stay empty and the check for it would fail.
        shownMeanwhile = console->OutputText();
    });
    Press(Qt::Key_F5);

    EXPECT_TRUE(shownMeanwhile.contains("still running")) << shownMeanwhile.toStdString();
    EXPECT_TRUE(console->OutputText().contains("after the form")) << console->OutputText().toStdString();
    EXPECT_FALSE(console->OutputText().contains("second")) << console->OutputText().toStdString();
    // The second tab is still the active one, so the same text that was refused runs now. value(1)
    // gives an empty string instead of reading past the end if the run showed nothing.
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Output().value(1), "second ([string \"<Untitled 2>\"]:1)") << "once the first has ended";
}

// A selection ran as if it began the document, so its errors and log lines named lines counted from the selection.
TEST_F(ConsoleRuns, ASelectionReportsTheDocumentsLines)
{
    SetScript("local a = 1\n\n\n\nprint('five')\n\nerror('seven')\nprint('not run')\n");
    QTextCursor selection(Editor().document()->findBlockByNumber(4));
    selection.setPosition(Editor().document()->findBlockByNumber(6).position() + 14, QTextCursor::KeepAnchor);
    Editor().setTextCursor(selection);
    Press(Qt::Key_F5);
    QStringList output = Output();
    ASSERT_GE(output.size(), 4) << console->OutputText();
    EXPECT_EQ(output[1], "five ([string \"<Untitled 1>\"]:5)");
    EXPECT_EQ(output[2], "ERROR: [string \"<Untitled 1>\"]:7: seven");
    EXPECT_TRUE(output.mid(3).join('\n').contains("\"]:7")) << console->OutputText();
    EXPECT_FALSE(console->OutputText().contains("\"]:3")) << console->OutputText();

    // One that starts inside a line keeps that line too.
    SetScript("local t = {}\nlocal b = 2 print(b)\n");
    selection = QTextCursor(Editor().document()->findBlockByNumber(1));
    // "local b = 2 " is 12 characters long, so the selection begins at print(b). The assignment
    // before it does not run, which makes b an unset global and the printed value nil.
    selection.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 12);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Editor().setTextCursor(selection);
    ASSERT_EQ(Editor().textCursor().selectedText(), "print(b)");
    Press(Qt::Key_F5);
    output = Output();
    ASSERT_GE(output.size(), 2) << console->OutputText();
    EXPECT_EQ(output[1], "nil ([string \"<Untitled 1>\"]:2)");
    EXPECT_EQ(Editor().toPlainText(), "local t = {}\nlocal b = 2 print(b)\n") << "the document stays as it was";
}

TEST_F(ConsoleRuns, ControlReturnAndShiftF5RunAsF5Does)
{
    SetScript("return 'ok'");
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Output().mid(0, 2), (QStringList{"---", "ok"}));
    // Clears the pane, so that the check after Shift+F5 cannot pass on the lines of the run
    // before.
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(console->OutputText(), "");
    Press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(Output().mid(0, 2), (QStringList{"---", "ok"}));
    EXPECT_EQ(Editor().toPlainText(), "return 'ok'") << "the run typed nothing";
}

TEST_F(ConsoleRuns, ABlankTabRunsNothingAndLeavesTheOutputAsItWas)
{
    SetScript("print('before')");
    Press(Qt::Key_F5);
    const QString before = console->OutputText();

    // Tries both no text at all and text of nothing but spaces, tabs and line feeds. A refused run
    // returns false and must not even add a separator or clear the pane.
    for (const char* blank : {"", "  \n\n\t "}) {
        SetScript(blank);
        EXPECT_FALSE(console->RunActiveScript());
        Press(Qt::Key_F5);
        EXPECT_EQ(console->OutputText(), before);
    }
}

TEST_F(ConsoleRuns, AScriptRunsUnderTheNameOfItsFileOrOfItsTab)
{
    const QString path = test::WriteFile("named.luau", "print(1)\n");
    ASSERT_TRUE(console->OpenScriptPath(path));
    Press(Qt::Key_F5);
    // A file's chunk is named by its full path, not by the title of its tab.
    EXPECT_EQ(Output()[1], "1 ([string \"" + path + "\"]:1)");

    console->NewDocument();
    SetScript("print(2)");
    Press(Qt::Key_F5);
    EXPECT_EQ(Output()[1], "2 ([string \"<Untitled 2>\"]:1)");
}

TEST_F(ConsoleRuns, ResultsAreShownAsTheirTextOrAsIndentedJsonInOneEntry)
{
    // The expected lines leave out the time, which differs from run to run; the loop checks it by
    // its prefix and removes it before comparing.
    const struct {
        const char* script;
        QStringList output;
    } runs[] = {
        {"local x = 1", {"---"}},
        {"return 'ok'", {"---", "ok"}},
        {"return 2.5", {"---", "2.5"}},
        {"return {4, 5}", {"---", "[", "    4,", "    5", "]"}},
        {"return {name = 'a'}", {"---", "{", "    \"name\": \"a\"", "}"}},
    };
    for (const auto& [script, output] : runs) {
        SetScript(script);
        EXPECT_TRUE(console->RunActiveScript()) << script;
        QStringList shown = Output();
        ASSERT_TRUE(shown.last().startsWith("Finished in ")) << script;
        shown.removeLast();
        EXPECT_EQ(shown, output) << script;
        EXPECT_EQ(console->OutputView()->CategoryAtLine(1),
                  output.size() > 1 ? ScriptOutputCategory::Result : ScriptOutputCategory::Timing)
            << script;
    }
}

TEST_F(ConsoleRuns, AnErrorShowsItsTracebackOrElseItsLocation)
{
    ScriptRunOutcome failed;
    failed.error = "main:3: boom";
    failed.traceback = "main:3: boom\nstack traceback:\n  main:3";
    failed.chunk = "main";
    failed.line = 3;
    // Each outcome is a copy of the one before with one more detail taken away: first the
    // traceback, then the line. The pane falls back from the traceback to "At main:3" and then to
    // the error alone.
    ScriptRunOutcome located = failed;
    located.traceback.clear();
    ScriptRunOutcome nowhere = located;
    nowhere.line = -1;
    hx::scripting::ScriptLogEntry warning;
    warning.level = hx::scripting::ScriptLogLevel::Warning;
    warning.message = "careful";
    nowhere.logs = {warning};

    console->ShowOutcome(failed);
    console->ShowOutcome(located);
    console->ShowOutcome(nowhere);
    // The three outcomes follow each other without clearing. In the last one the log line comes
    // before the error, which puts "careful" at index 9, the line whose category is checked next.
    EXPECT_EQ(Output(),
              (QStringList{"---", "ERROR: main:3: boom", "main:3: boom", "stack traceback:", "  main:3", "---",
                           "ERROR: main:3: boom", "At main:3", "---", "careful", "ERROR: main:3: boom"}));
    EXPECT_EQ(console->OutputView()->CategoryAtLine(9), ScriptOutputCategory::Warning);
}

TEST_F(ConsoleRuns, ARunThatFailsElsewhereOpensTheConsoleWithItsOutcome)
{
    // With the fixture's console closed, the window found below has to be one that the failing run
    // brought up.
    CloseConsole();
    tessary::scripting::ScriptRunOptions options;
    options.name = "plugin:action";
    EXPECT_FALSE(service.RunSource("print('first') error('elsewhere')", options).ok);
    EXPECT_FALSE(service.RunSource("error('again')", options).ok);

    tessary::scripting::ScriptConsoleWindow* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* made = qobject_cast<tessary::scripting::ScriptConsoleWindow*>(widget))
            shown = made;
    }
    ASSERT_TRUE(shown && shown->isVisible());
    const QStringList output = shown->OutputText().split('\n');
    EXPECT_EQ(output.count("---"), 2) << "outcomes shown by the service pile up";
    EXPECT_EQ(output[1], "first ([string \"plugin:action\"]:1)");

    // An error shown in a pane that the user had hidden, or dragged shut, went unseen.
    auto* splitter = shown->findChild<QSplitter*>("scriptConsoleSplitter");
    QAction* toggle = shown->findChild<QAction*>("script_editor.toggle_output");
    ASSERT_TRUE(splitter && toggle);
    const struct {
        const char* name;
        std::function<void()> shut;
    } shuts[] = {
        {"hidden", [&] { toggle->trigger(); }},
        {"dragged shut",
         [&] {
             // A size of 0 collapses the second part of the splitter, as dragging the handle to
             // the edge would.
             splitter->setSizes({splitter->height(), 0});
         }},
    };
    int errors = 0;
    for (const auto& [name, shut] : shuts) {
        SCOPED_TRACE(name);
        shut();
        ASSERT_FALSE(shown->IsOutputVisible());
        EXPECT_FALSE(service.RunSource("error('unseen')", options).ok);
        EXPECT_TRUE(shown->IsOutputVisible());
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(shown->OutputView()->isVisible());
        // Outcomes pile up, so the same error is there once after the first round and twice after
        // the second.
        EXPECT_EQ(shown->OutputText().count("ERROR: [string \"plugin:action\"]:1: unseen"), ++errors);
    }
}

TEST_F(ConsoleRuns, RegisteringAScriptAsAnActionNeedsCodeAndAName)
{
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(boxes.Last().title, "Register as Action");
    EXPECT_EQ(boxes.Last().text, "The script is empty. Write or select some code first.");

    SetScript("\n\nprint('tidy')\n");
    Editor().moveCursor(QTextCursor::Start);
    // Selects only the first, empty line. The document does hold code, but the selection is what
    // counts.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    console->OnRegisterAsActionClicked();
    EXPECT_EQ(boxes.Shown().size(), 2);
    EXPECT_EQ(boxes.Last().text, "The script is empty. Write or select some code first.")
        << "a selection of blank lines is nothing to register";

    // Moving the caret drops the selection, so the whole script is taken and the name dialog comes
    // up.
    Editor().moveCursor(QTextCursor::Start);
    boxes.Handle([](hx::ui::widgets::MessageBoxDialog& box) { box.reject(); });
    console->OnRegisterAsActionClicked();
    // Two messages about the empty script and the name dialog make three; a message after the
    // cancel would be a fourth.
    EXPECT_EQ(boxes.Shown().size(), 3) << "a cancelled name dialog says nothing more";
    EXPECT_EQ(boxes.Last().title, "Register as Action");

    boxes.AnswerWithText("   ");
    console->OnRegisterAsActionClicked();
    EXPECT_EQ(boxes.Last().text, "Enter a name for the action.");
    EXPECT_TRUE(test::ShownToasts().isEmpty());
}

TEST_F(ConsoleRuns, ARegisteredActionTakesTheSelectionAndTheTrimmedName)
{
    SetScript("print('first')\nprint('second')\n");
    Editor().moveCursor(QTextCursor::Start);
    // Ends before the line break, so exactly print('first') is selected.
    Editor().moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    QString preset;
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        auto* field = box.findChild<QLineEdit*>();
        // Read before the new text overwrites it: the dialog proposes the tab's title as the name.
        preset = field->text();
        field->setText("  tidy up  ");
    });
    console->OnRegisterAsActionClicked();
    EXPECT_EQ(preset, console->ActiveDocumentTitle());
    EXPECT_EQ(test::ShownToasts(),
              QStringList{"Script action registered: \"tidy up\" is available in the Scripts menu."});
    // first() must not be called on an empty list, so the test stops here if nothing was
    // registered.
    ASSERT_FALSE(service.RecentScripts().isEmpty());
    QFile main(service.RecentScripts().first());
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(main.readAll());
    EXPECT_TRUE(written.contains("print('first')")) << written.toStdString();
    EXPECT_FALSE(written.contains("print('second')")) << "only the selection is registered";
    EXPECT_TRUE(Document(0).IsDirty()) << "the tab is left as it was";
}

// A script that does not compile as the body of an action was announced as "available in the Scripts menu", where
// no such action came, and its plug-in folder stayed behind to fail at every start.
TEST_F(ConsoleRuns, AScriptThatCannotBeAnActionIsNotAnnouncedAsOne)
{
    // A script runs as a chunk, which takes "...", but an action's body does not.
    for (const char* script : {"print(", "print(...)"}) {
        SetScript(script);
        boxes.AnswerWithText("broken");
        console->OnRegisterAsActionClicked();
        EXPECT_EQ(boxes.Last().title, "Register as Action");
        EXPECT_TRUE(boxes.Last().text.startsWith("The script could not be loaded as an action: "))
            << boxes.Last().text.toStdString();
        EXPECT_TRUE(test::ShownToasts().isEmpty()) << script;
        // The action's folder bears its name, so one left behind would be found as "broken" in the
        // first search path.
        EXPECT_FALSE(QFileInfo::exists(QDir(service.ScriptSearchPaths().first()).filePath("broken"))) << script;
        EXPECT_TRUE(service.RecentScripts().isEmpty());
        EXPECT_TRUE(Document(0).IsDirty()) << "the tab is left as it was";
    }
}

// With plug-ins not loaded at all, the registered action was still announced as "available in the Scripts menu".
TEST_F(ConsoleRuns, AnActionIsNotAnnouncedWhilePluginsAreNotLoaded)
{
    // Has to be off before the action is registered, since that is when the console decides
    // between the toast and the message box.
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::AUTO_LOAD, false);
    SetScript("print('tidy')");
    boxes.AnswerWithText("tidy");
    console->OnRegisterAsActionClicked();
    EXPECT_EQ(boxes.Last().title, "Register as Action");
    EXPECT_EQ(boxes.Last().text, "The action is saved, but plugins are not loaded because loading them is turned off "
                                 "in the preferences.");
    EXPECT_TRUE(test::ShownToasts().isEmpty());
    // Unlike a script that cannot be loaded, this one keeps its files.
    EXPECT_TRUE(QFileInfo::exists(QDir(service.ScriptSearchPaths().first()).filePath("tidy/main.luau")))
        << "it comes with the others once they are loaded";
}

} // namespace
