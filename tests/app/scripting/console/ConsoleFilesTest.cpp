/*
 * Tests how the script console opens, saves and remembers script files. The tests work on a
 * console opened by the fixture, and queue the answers to file dialogs and message boxes before
 * the step that asks for them. They then look at the tabs, the files on disk, the prompts shown
 * and the service's list of recent scripts.
 */
#include "tests/app/scripting/console/ConsoleFixture.h"

#include "framework/settings/SettingsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTextDocument>

namespace {

// The console is opened in the constructor, so a test body starts with one untouched, untitled
// tab.
class ConsoleFiles : public test::ConsoleFixture
{
protected:
    ConsoleFiles() { OpenConsole(); }

    QStringList RecentLabels() const
    {
        QStringList labels;
        for (const QAction* entry : console->findChild<QMenu*>("script_editor.recent_scripts")->actions()) {
            // Leaves out the separators, the hidden entries and the one that clears the list. The
            // placeholder for an empty list is kept, so RecentLabels then gives that one label and
            // not an empty list.
            if (entry->isVisible() && !entry->isSeparator() && entry->objectName() != "script_editor.recent.clear")
                labels << entry->text();
        }
        return labels;
    }
};

TEST_F(ConsoleFiles, AScriptFillsTheFreshTabAndOpensOnlyOnce)
{
    const QString tidy = test::WriteFile("scripts/tidy.luau", "print('tidy')\n");
    const QString link = test::ScratchPath("scripts/link.luau");
    ASSERT_TRUE(QFile::link(tidy, link));

    ASSERT_TRUE(console->OpenScriptPath(tidy));
    EXPECT_EQ(TabTitles(), QStringList{"tidy.luau"});
    EXPECT_EQ(Editor().textCursor().position(), 0);
    EXPECT_EQ(service.RecentScripts(), QStringList{QFileInfo(tidy).canonicalFilePath()});

    // A second tab is made active so that the first path has to bring tab 0 back. The link and the
    // path with ".." both lead to the same file, so neither may add a third tab.
    console->NewDocument();
    for (const QString& path : {link, test::ScratchPath("scripts/../scripts/tidy.luau")}) {
        EXPECT_TRUE(console->OpenScriptPath(path)) << path;
        EXPECT_EQ(console->ActiveDocumentIndex(), 0) << path;
    }
    EXPECT_EQ(console->DocumentCount(), 2);

    // A tab whose file is gone is still that file's tab.
    QFile::remove(tidy);
    // canonicalFilePath gives an empty string for a file that does not exist, so comparing
    // canonical paths alone could not find this tab again.
    console->ActivateDocument(1);
    EXPECT_TRUE(console->OpenScriptPath(tidy));
    EXPECT_EQ(console->ActiveDocumentIndex(), 0);
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

// Paths were compared ignoring case, so that of two scripts whose names differ only in case the second one could not
// be opened: its tab was the first one's.
TEST_F(ConsoleFiles, ScriptsWhoseNamesDifferOnlyInCaseAreTwoScriptsWhereTheDiskTellsThemApart)
{
    const QString lower = test::WriteFile("main.luau", "print('lower')\n");
    const QString upper = test::WriteFile("Main.luau", "print('upper')\n");
    if (QFileInfo(lower).canonicalFilePath() == QFileInfo(upper).canonicalFilePath())
        GTEST_SKIP() << "this disk ignores case";

    ASSERT_TRUE(console->OpenScriptPath(lower));
    ASSERT_TRUE(console->OpenScriptPath(upper));
    EXPECT_EQ(TabTitles(), (QStringList{"main.luau", "Main.luau"}));
    // The titles alone would not show that the second tab got its own file's text.
    EXPECT_EQ(Editor().toPlainText(), "print('upper')\n");
}

TEST_F(ConsoleFiles, AScriptIsOpenedBesideATabThatHoldsSomething)
{
    const QString tidy = test::WriteFile("tidy.luau", "print('tidy')\n");
    // One typed character is enough to keep the tab from being filled with the script, as an
    // untouched one would be.
    Type("x");
    ASSERT_TRUE(console->OpenScriptPath(tidy));
    EXPECT_EQ(TabTitles(), (QStringList{"Untitled 1 *", "tidy.luau"}));
    EXPECT_EQ(console->ActiveDocumentIndex(), 1);

    const QString missing = test::ScratchPath("missing.luau");
    EXPECT_FALSE(console->OpenScriptPath(missing));
    EXPECT_EQ(boxes.Last().title, "Open Script");
    EXPECT_EQ(boxes.Last().text, "File not found: " + missing);
    EXPECT_EQ(console->DocumentCount(), 2);
}

TEST_F(ConsoleFiles, SaveAsGivesTheFileALuauExtensionAndSaveWritesWithoutAsking)
{
    // ".luau" is added only where the chosen name does not already end in .lua or .luau, in upper
    // or lower case.
    const struct {
        const char* chosen;
        const char* saved;
    } names[] = {{"script", "script.luau"}, {"old.LUA", "old.LUA"}, {"new.Luau", "new.Luau"}};
    for (const auto& [chosen, saved] : names) {
        // Each round adds one x to the same document, so after three rounds and the y below the
        // file holds "xxxy".
        Type("x");
        desktop.AnswerFileDialog(test::ScratchPath(chosen));
        // With true, SaveDocument asks for a name even when the document already has a file, as it
        // does from the second round on.
        ASSERT_TRUE(console->SaveDocument(console->ActiveDocument(), true)) << chosen;
        EXPECT_EQ(console->ActiveDocument()->FilePath(), test::ScratchPath(saved));
        EXPECT_TRUE(QFile::exists(test::ScratchPath(saved)));
        EXPECT_EQ(service.RecentScripts().value(0), test::ScratchPath(saved));
    }
    EXPECT_EQ(desktop.Prompts().last().start, test::ScratchPath("old.LUA")) << "Save As starts at the file";
    EXPECT_EQ(desktop.Prompts().last().filter, "Luau scripts (*.luau)");

    // The document has a file by now, so Ctrl+S must leave the number of prompts as it is.
    const qsizetype asked = desktop.Prompts().size();
    Type("y");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(desktop.Prompts().size(), asked);
    EXPECT_EQ(test::ReadFile(test::ScratchPath("new.Luau")), "xxxy");
    EXPECT_EQ(TabTitles(), QStringList{"new.Luau"});
}

// A close that saved several scripts wrote the recent scripts once for each of them, the one entry again and again in
// one step; it writes the list once, also when a later question cancels the close.
TEST_F(ConsoleFiles, AClosingThatSavesSeveralScriptsWritesTheRecentOnesOnce)
{
    for (const char* text : {"print('first')", "print('second')", "print('third')"}) {
        // The first text goes into the untouched tab; the later ones find a changed tab and get a
        // new one, which makes three tabs and not four.
        if (console->ActiveDocument()->IsDirty())
            console->NewDocument();
        Type(text);
    }
    ASSERT_EQ(console->DocumentCount(), 3);
    desktop.AnswerFileDialog(test::ScratchPath("first.luau"));
    desktop.AnswerFileDialog(test::ScratchPath("second.luau"));
    // The two Save answers use up the two file names in the order they were queued. The third
    // question is cancelled, and so the console stays open with two scripts already saved.
    boxes.Answer("Save");
    boxes.Answer("Save");
    boxes.Answer("Cancel");
    // The counter runs on across saves, so only its difference over the close means something.
    const quint64 writes = hx::ui::SettingsFileWrites();

    console->close();
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(hx::ui::SettingsFileWrites() - writes, 1u);
    // The newest script comes first, so the one saved second leads the list. The stored setting
    // must match the service's list, or the single write came too early.
    const QStringList saved = {test::ScratchPath("second.luau"), test::ScratchPath("first.luau")};
    EXPECT_EQ(service.RecentScripts(), saved);
    EXPECT_EQ(QSettings().value("script_console_editor/recent_scripts").toStringList(), saved);
}

// The dialog asked before replacing the name chosen, but ".luau" was added after it, and the file of that name was
// replaced without a question.
TEST_F(ConsoleFiles, SavingUnderANameThatTheExtensionTurnsIntoAnExistingFileAsksFirst)
{
    const QString existing = test::WriteFile("script.luau", "print('keep me')\n");
    Type("print('new')");

    desktop.AnswerFileDialog(test::ScratchPath("script"));
    boxes.Answer("No");
    EXPECT_FALSE(console->SaveDocument(console->ActiveDocument(), true));
    EXPECT_EQ(boxes.Last().title, "Save Script");
    EXPECT_TRUE(boxes.Last().text.contains("script.luau")) << boxes.Last().text;
    EXPECT_EQ(test::ReadFile(existing), "print('keep me')\n");
    // A refused replacement leaves the document as it was before: still changed and still without
    // a file, so its text can be saved elsewhere.
    EXPECT_TRUE(console->IsActiveDocumentDirty());
    EXPECT_FALSE(console->ActiveDocument()->HasFilePath());

    // The first attempt used up its queued answer, so the second one needs a file name again.
    desktop.AnswerFileDialog(test::ScratchPath("script"));
    boxes.Answer("Yes");
    EXPECT_TRUE(console->SaveDocument(console->ActiveDocument(), true));
    EXPECT_EQ(test::ReadFile(existing), "print('new')");
}

// Saving a tab under the name of a file that another tab had open made two tabs of one file: each wrote over what the
// other had saved, and opening the file showed the one with the old text.
TEST_F(ConsoleFiles, ATabIsNotSavedOverTheFileOfAnotherTab)
{
    const QString tidy = test::WriteFile("tidy.luau", "print('tidy')\n");
    ASSERT_TRUE(console->OpenScriptPath(tidy));
    console->NewDocument();
    Type("print('new')");

    // The chosen file belongs to tab 0 while the new tab is active. The save must fail with a
    // message, and neither the file nor the new text may be lost.
    desktop.AnswerFileDialog(tidy);
    EXPECT_FALSE(console->SaveDocument(console->ActiveDocument(), true));
    EXPECT_EQ(boxes.Last().title, "Save Script");
    EXPECT_TRUE(boxes.Last().text.contains("tidy.luau")) << boxes.Last().text;
    EXPECT_EQ(test::ReadFile(tidy), "print('tidy')\n");
    EXPECT_TRUE(console->IsActiveDocumentDirty());
    EXPECT_FALSE(console->ActiveDocument()->HasFilePath());

    // The tab of the file itself saves as ever, also under its own name.
    console->ActivateDocument(0);
    // Opening a script puts the caret at 0, so without this move the typed text would land before
    // the print. The file ends in a line feed, which puts "-- more" on a line of its own.
    Editor().moveCursor(QTextCursor::End);
    Type("-- more");
    desktop.AnswerFileDialog(tidy);
    EXPECT_TRUE(console->SaveDocument(console->ActiveDocument(), true));
    EXPECT_EQ(test::ReadFile(tidy), "print('tidy')\n-- more");
}

TEST_F(ConsoleFiles, TheRecentMenuNamesScriptsByFileAndTellsEqualNamesApartByFolder)
{
    EXPECT_EQ(RecentLabels(), QStringList{"No recent scripts"});
    EXPECT_FALSE(Action("script_editor.recent.empty")->isEnabled());
    EXPECT_FALSE(Action("script_editor.recent.clear")->isEnabled());

    for (const char* name : {"a/main.luau", "b/Main.luau", "Tom & Jerry.luau"})
        service.AddRecentScript(test::WriteFile(name, "print(1)\n"));
    // Newest first. The two main.luau names differ only in case and count as equal, so both show
    // their folder. The ampersand is doubled because a single one in a menu text marks a shortcut
    // letter; the tooltip has the plain path.
    EXPECT_EQ(RecentLabels(), (QStringList{"Tom && Jerry.luau", "b/Main.luau", "a/main.luau"}));
    EXPECT_EQ(Action("script_editor.recent.0")->toolTip(), test::ScratchPath("Tom & Jerry.luau"));

    // Opening b/Main.luau moves it to the front, and the list becomes Main, Tom & Jerry, main. The
    // script in folder a therefore stays at index 2, where it is triggered below.
    Action("script_editor.recent.1")->trigger();
    EXPECT_EQ(TabTitles(), QStringList{"Main.luau"});

    QFile::remove(test::ScratchPath("a/main.luau"));
    Action("script_editor.recent.2")->trigger();
    EXPECT_EQ(boxes.Last().text, "File not found: " + test::ScratchPath("a/main.luau"));
    EXPECT_EQ(RecentLabels(), (QStringList{"Main.luau", "Tom && Jerry.luau"}))
        << "the entry is gone, and the names no longer clash";
    EXPECT_TRUE(Action("script_editor.recent.clear")->isEnabled());

    Action("script_editor.recent.clear")->trigger();
    EXPECT_EQ(RecentLabels(), QStringList{"No recent scripts"});
}

TEST_F(ConsoleFiles, OpenAsksForALuauScriptInTheScriptsFolder)
{
    const QString tidy = test::WriteFile("tidy.lua", "print('tidy')\n");
    desktop.AnswerFileDialog(tidy);
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(desktop.Prompts()[0].title, "Open Script");
    EXPECT_EQ(desktop.Prompts()[0].filter, "Luau scripts (*.luau *.lua)");
    EXPECT_EQ(desktop.Prompts()[0].start, service.ScriptSearchPaths().value(0));
    EXPECT_EQ(TabTitles(), QStringList{"tidy.lua"});

    // No answer is queued for this second dialog, which makes it a cancelled one.
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(console->DocumentCount(), 1) << "a cancelled dialog opens nothing";
}

// The typing focus stayed where it was, so that keys typed after opening a script went elsewhere.
TEST_F(ConsoleFiles, AnOpenedScriptTakesTheTypingFocus)
{
    const QString tidy = test::WriteFile("tidy.luau", "print('tidy')\n");
    const QString other = test::WriteFile("other.luau", "print('other')\n");
    // The three rounds take the three ways a script can open: into the untouched tab, into a new
    // tab, and by going back to a tab that already has it.
    for (const QString& path : {tidy, other, other}) {
        // The focus is moved away in each round, since an editor that still had it from the round
        // before would pass the check below for nothing.
        console->OutputView()->setFocus();
        ASSERT_TRUE(test::WaitUntil([this] { return console->OutputView()->hasFocus(); }));
        desktop.AnswerFileDialog(path);
        Action("script_editor.open")->trigger();
        EXPECT_TRUE(test::WaitUntil([this] { return console->Editor()->hasFocus(); })) << path;
    }
    EXPECT_EQ(TabTitles(), (QStringList{"tidy.luau", "other.luau"}));
}

} // namespace
