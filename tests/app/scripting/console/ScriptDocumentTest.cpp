/*
 * Drives a ScriptDocument through typing, setting content, theme changes, loading and saving, and
 * checks what each does to its text, name, path, cursor and dirty mark. The load and save cases
 * use real files and compare bytes on disk, so the conversion between file and text is covered
 * too. The failure cases compare document or file with what they held before the call.
 */
#include "app/scripting/console/ScriptDocument.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using tessary::scripting::ScriptDocument;
using test::FailingDisks;

// Edits the underlying QTextDocument through a cursor, as typing does, so the dirty mark has to
// come from the edit itself and not from the flag given to SetContent(). Such an edit is also
// undoable, which the first test needs.
void TypeAtEnd(ScriptDocument& document, const QString& text)
{
    QTextCursor cursor(document.Document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

} // namespace

TEST(ScriptDocument, StartsPristineAndOnlyLoadingSavingOrAskingMakesItCleanAgain)
{
    ScriptDocument document("Untitled 1");
    EXPECT_EQ(document.DisplayTitle(), "Untitled 1");
    EXPECT_EQ(document.ToolTip(), "Untitled 1");
    EXPECT_TRUE(document.IsPristine());

    TypeAtEnd(document, "x");
    EXPECT_TRUE(document.IsDirty());
    EXPECT_FALSE(document.IsPristine());
    // The text is empty again after this, as at the start, so a mark worked out by comparing texts
    // would wrongly read clean.
    document.Document()->undo();
    EXPECT_TRUE(document.Document()->isEmpty());
    EXPECT_TRUE(document.IsDirty()) << "taking an edit back is an edit too";

    document.SetContent("  ", false);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(document.IsPristine()) << "blank is not empty";
    // With true as the second argument the new content counts as unsaved, though no one typed it.
    document.SetContent("print(1)", true);
    EXPECT_TRUE(document.IsDirty());
}

// Recolouring the scripts when the theme changed marked every open tab as modified.
TEST(ScriptDocument, StaysCleanWhenTheThemeRecoloursIt)
{
    ScriptDocument document("Untitled 1");
    document.SetContent("local x = tessary.items.find({ tag = \"review\" }) -- note\n", false);
    // Created after SetContent(), so it counts only what the recolouring emits. QTextDocument
    // emits contentsChanged for format changes as well as for text, so the signal alone cannot
    // mean an edit.
    const QSignalSpy recoloured(document.Document(), &QTextDocument::contentsChanged);

    hx::ui::ThemeManager* themes = hx::ui::ThemeManager::Get();
    themes->SetColor(hx::ui::PRIMARY, QColor("#ff00ff"));
    themes->SetColor(hx::ui::SECONDARY, QColor("#00ffff"));

    // Without a recolouring the check for a clean document would pass and prove nothing.
    ASSERT_FALSE(recoloured.isEmpty()) << "the highlighter did not run";
    EXPECT_FALSE(document.IsDirty());
    // A real edit must still count after the recolouring.
    TypeAtEnd(document, "x");
    EXPECT_TRUE(document.IsDirty());
}

TEST(ScriptDocument, TakesItsNameAndAbsolutePathFromTheFileItWasSavedToOrLoadedFrom)
{
    ScriptDocument document("Untitled 3");
    document.SetDisplayNameOverride("Tag selection");
    EXPECT_EQ(document.DisplayTitle(), "Tag selection");
    EXPECT_EQ(document.ToolTip(), "Tag selection");
    document.SetContent("return 1\n", true);

    const QString folder = test::ScratchPath("scripts");
    QDir().mkpath(folder);
    ASSERT_TRUE(document.SaveToFile(folder + "/a.luau"));
    EXPECT_EQ(test::ReadFile(folder + "/a.luau"), "return 1\n");
    EXPECT_EQ(document.DisplayTitle(), "a.luau");
    EXPECT_EQ(document.ToolTip(), folder + "/a.luau");
    EXPECT_FALSE(document.HasDisplayNameOverride());
    EXPECT_FALSE(document.IsDirty());

    test::WriteFile("scripts/b.luau", "print('b')\r\nprint('c')\r\n");
    // Both positions are moved off 0 so that the reset by the load below can be seen.
    document.SetCursorPosition(5);
    document.SetScrollPosition(40);
    // A bare file name resolves against the working directory, so the load gets a relative path
    // and FilePath() must still return the absolute one.
    QDir::setCurrent(folder);
    ASSERT_TRUE(document.LoadFromFile("b.luau"));
    EXPECT_EQ(document.FilePath(), folder + "/b.luau");
    EXPECT_EQ(document.DisplayTitle(), "b.luau");
    EXPECT_EQ(document.Document()->toPlainText(), "print('b')\nprint('c')\n");
    EXPECT_EQ(document.CursorPosition(), 0);
    EXPECT_EQ(document.ScrollPosition(), 0);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(document.IsPristine()) << "a document with a file is never pristine";
}

// A script in another encoding than UTF-8 opened with stand-ins for its other characters, and saving it wrote those
// in their place; a file of 60 MB held the program for minutes while it grew past 3 GB.
TEST(ScriptDocument, AFailedLoadChangesNothing)
{
    const QString missing = test::ScratchPath("missing.luau");
    // In UTF-8 the byte e9 opens a sequence of three bytes, but a quote follows it, so the text
    // cannot be decoded.
    const QString latin1 = test::WriteFile("latin1.luau", "print('caf\xe9')\n");
    // One byte over the limit, and plain ASCII, so that size is the only ground for refusing it.
    const QString large = test::WriteFile("large.luau", QByteArray(ScriptDocument::kMaxScriptBytes + 1, '-'));
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {missing, "Could not open " + missing},
        {latin1, "Could not open " + latin1 + "\nIt is not UTF-8 text, the only kind the console reads and writes."},
        {large, "Could not open " + large + "\nIt is larger than the 4 MB that the console opens."},
    };
    for (const auto& [path, expected] : cases) {
        ScriptDocument document("Untitled 1");
        // Unsaved text, no file and a cursor at 3: a load that went through would change each of
        // these.
        document.SetContent("keep me", true);
        document.SetCursorPosition(3);

        QString error;
        ASSERT_FALSE(document.LoadFromFile(path, &error)) << path.toStdString();
        EXPECT_EQ(error, expected);
        EXPECT_EQ(document.Document()->toPlainText(), "keep me");
        EXPECT_TRUE(document.IsDirty());
        EXPECT_FALSE(document.HasFilePath());
        EXPECT_EQ(document.CursorPosition(), 3);
    }
    EXPECT_EQ(test::ReadFile(latin1), "print('caf\xe9')\n");
}

// Saving over a script on a full disk cut the file short, and a write that failed at the end went unnoticed.
TEST(ScriptDocument, AFailedSaveKeepsTheFileAsItWasAndTheDocumentModified)
{
    // The first process goes no further than this call; the steps below run only where
    // IsSecondProcess() holds.
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    const QString folder = test::ScratchPath("full");
    ASSERT_TRUE(FailingDisks::MountSmallDisk(folder, 1 << 20));
    const QString path = test::WriteFile(folder + "/tool.luau", "print('the old script')\n");
    // Filled only once the old script is on the disk, which otherwise would have no room for it.
    ASSERT_TRUE(FailingDisks::FillDisk(folder));

    ScriptDocument document("Untitled 1");
    ASSERT_TRUE(document.LoadFromFile(path));
    // 262,144 characters of one byte each in UTF-8, so the room taken by the old script's 24 bytes
    // could not hold them.
    document.SetContent(QString(256 * 1024, u'x'), true);

    QString error;
    EXPECT_FALSE(document.SaveToFile(path, &error));
    EXPECT_TRUE(error.startsWith("Could not write " + path)) << error;
    EXPECT_EQ(test::ReadFile(path), "print('the old script')\n");
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(document.FilePath(), path);
}

// Saving wrote the text as the text document shows it for display, with its non-breaking spaces as plain spaces and
// its line separators as line feeds: a script that was only opened and saved again had its strings changed.
TEST(ScriptDocument, SavesEveryCharacterAsItWasRead)
{
    // The literal is split because a hex escape takes in every hex digit after it: joined up, the
    // b and the d would become part of the escapes before them.
    const QByteArray bytes = "local gap = \"a\xc2\xa0"
                             "b\"\nlocal split = \"c\xe2\x80\xa8"
                             "d\"\n\treturn gap\n";
    const QString original = test::ScratchPath("original.luau");
    test::WriteFile(original, bytes);

    ScriptDocument document("Untitled 1");
    ASSERT_TRUE(document.LoadFromFile(original));
    EXPECT_EQ(document.Text(), QString::fromUtf8(bytes));
    // Saved under another name, so the bytes compared are those just written and not the ones the
    // test put there.
    const QString copy = test::ScratchPath("copy.luau");
    ASSERT_TRUE(document.SaveToFile(copy));
    EXPECT_EQ(test::ReadFile(copy), bytes);
}
