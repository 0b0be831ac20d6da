#include "tests/framework/codeeditor/EditorFixture.h"

#include <QKeyEvent>

using namespace hx::ui::widgets;

namespace {

QStringList Selections(const CodeEditor& editor)
{
    QStringList texts;
    for (const QTextCursor& cursor : editor.AllCursors())
        texts.append(QStringLiteral("%1:%2").arg(cursor.selectionStart()).arg(cursor.selectedText()));
    return texts;
}

} // namespace

TEST_F(EditorTest, ControlDSelectsTheWordAndItsNextOccurrences)
{
    Start("local item = it|em + Item + items");
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Selections(editor), (QStringList{"13:item", "20:Item"})) << "the word and, in the same press, the next";
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Selections(editor), (QStringList{"13:item", "20:Item", "27:item"})) << "also inside longer words";
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Selections(editor), (QStringList{"13:item", "20:Item", "27:item", "6:item"}))
        << "past the last one it wraps to the start";
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.SecondaryCursorCount(), 3) << "every occurrence is taken";

    Start("a  |  b");
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editor.SecondaryCursorCount(), 0) << "no word under the caret";
}

TEST_F(EditorTest, TypingAtSeveralCursorsIsOneUndoStep)
{
    Start("x = val|ue\ny = value\nz = value");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("count");
    EXPECT_EQ(Shown(), "x = count|\ny = count|\nz = count|");
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), "x = value\ny = value\nz = value") << "one undo reverts every cursor's typing";

    // Cursors set anew start an undo step of their own, even when nothing was edited in between.
    Start("x = val|ue\ny = value");
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("ab");
    Press(Qt::Key_Escape);
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("c");
    EXPECT_EQ(Shown(), "x = c|\ny = c|");
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), "x = ab\ny = ab");

    Start("x = coun|t\ny = count\nz = count");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("count");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "x = coun|\ny = coun|\nz = coun|");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "x = coun\n|\ny = coun\n|\nz = coun\n|");
}

// Select All with the extra cursors still set used to type every letter once for each cursor, as did carets that an
// edit had run together.
TEST_F(EditorTest, CursorsThatMeetTypeOnce)
{
    Start("a|b ab ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("cd");
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("z");
    EXPECT_EQ(Shown(), "z|");
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), "cd cd cd");

    Start("|ab| ab ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Delete);
    ASSERT_EQ(Shown(), "||ab");
    Type("x");
    EXPECT_EQ(Shown(), "x|ab");
}

TEST_F(EditorTest, BackspaceAtSeveralCursorsRemovesTheirSelections)
{
    Start("|ab| ab ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown(), "| | ab");
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown(), "||ab") << "then the character after each";
}

// Typing a bracket at several cursors used to leave every cursor but the first outside the new pair.
TEST_F(EditorTest, PairsAndStepsOverBracketsAtEveryCursor)
{
    Start("call|\ncall");
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("f(");
    EXPECT_EQ(Shown(), "f(|)\nf(|)");
    Type("x)");
    EXPECT_EQ(Shown(), "f(x)|\nf(x)|");
    Type("\"");
    EXPECT_EQ(Shown(), "f(x)\"|\"\nf(x)\"|\"");
}

TEST_F(EditorTest, EscapeMovesAndClicksDropTheExtraCursors)
{
    Start("a|b ab ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(editor.SecondaryCursorCount(), 1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor.SecondaryCursorCount(), 0);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&editor, &escape);
    EXPECT_FALSE(escape.isAccepted()) << "without extra cursors Escape goes on to the window";

    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(editor.SecondaryCursorCount(), 2);
    Press(Qt::Key_End);
    EXPECT_EQ(editor.SecondaryCursorCount(), 0);
    EXPECT_EQ(editor.textCursor().position(), 8) << "the move itself happens";

    Start("a|b ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(editor.SecondaryCursorCount(), 0);
}

TEST_F(EditorTest, ExtraCursorsAreHighlighted)
{
    Start("a|b ab");
    Press(Qt::Key_D, Qt::ControlModifier);
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections.front().cursor.selectedText(), "ab");
    EXPECT_EQ(selections.front().format.background().color().alpha(), 70);
    editor.ClearSecondaryCursors();
    EXPECT_TRUE(editor.extraSelections().isEmpty());
}

// With a cursor on a line, then one above it, then the first line again, Tab used to indent that line twice: the
// line above moved its start, so the third cursor did not know the line as done.
TEST_F(EditorTest, TabIndentsEachLineOnceWhateverTheOrderOfTheCursors)
{
    Start("ab\nab |ab|");
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(Selections(editor), (QStringList{"6:ab", "0:ab", "3:ab"}));
    Press(Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), "    ab\n    ab ab");
    Press(Qt::Key_Backtab);
    EXPECT_EQ(editor.toPlainText(), "ab\nab ab");
}

// Digits of the number pad and characters typed with AltGr went to the first cursor only.
TEST_F(EditorTest, KeysOfTheNumberPadAndAltGrTypeAtEveryCursor)
{
    Start("x = |n| + n");
    Press(Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&editor, '4', Qt::KeypadModifier);
    QTest::keyClick(&editor, '@', Qt::GroupSwitchModifier);
    EXPECT_EQ(Shown(), "x = 4@| + 4@|");
}

// Typing over the first of two occurrences that touch ("foofoo") moved its cursor onto the second's, and from then on
// the two typed as one.
TEST_F(EditorTest, OccurrencesThatTouchKeepACursorEach)
{
    Start("|foo|foo");
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("f(a");
    EXPECT_EQ(Shown(), "f(a|)f(a|)");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "f(a\n|)f(a\n|)");

    Start("a|b|b");
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("(");
    EXPECT_EQ(Selections(editor), (QStringList{"2:b", "5:b"})) << "each selection inside a pair of its own";
}

// What an input method composes (a dead key's "é", a word of Japanese) went in at the first cursor only.
TEST_F(EditorTest, WhatAnInputMethodComposesGoesInAtEveryCursor)
{
    Start("x = |n| + n");
    Press(Qt::Key_D, Qt::ControlModifier);
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QCoreApplication::sendEvent(&editor, &composing);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(&editor, &composed);
    Type("t");
    EXPECT_EQ(Shown(), "x = ét| + ét|");
}

// A name typed at several cursors and then completed was completed at the first cursor only.
TEST_F(EditorTest, ACompletionGoesInAtEveryCursor)
{
    editor.SetCompletions({Entry("print", {}, "print()"), Entry("pairs", {}, "pairs()")});
    Start("x = |v|\ny = v");
    Press(Qt::Key_D, Qt::ControlModifier);
    Type("pr");
    ASSERT_EQ(Listed(), QStringList{"print"});
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "x = print(|)\ny = print(|)");
    Type("1");
    EXPECT_EQ(Shown(), "x = print(1|)\ny = print(1|)") << "the cursors stay where each completion left them";
}
