/*
 * Checks what the code editor does with single keys: line breaks, indentation, closing words,
 * pairs and comment toggling. Most tests walk a table in which Start loads a text whose bar marks
 * the caret, or two bars a selection; Press or Type then acts on it, and Shown gives the text back
 * with its bar. The editor belongs to the fixture, so a setting changed within a test holds for
 * the rest of that test. For this reason switches such as auto-indent are turned off only after
 * the table has run.
 */
#include "tests/framework/codeeditor/EditorFixture.h"

#include "framework/codeeditor/CodeText.h"

using namespace hx::ui::widgets;

TEST(CodeText, TellsBlockWordsFromLongerWords)
{
    // A block word counts only when it stands alone: "undo" and "é_do" do not open a block, since
    // a letter or underscore runs into "do", while the dot in "x.do" ends the word before it. "}
    // else" does both, and "elseif y" only closes, because the line does not end in an opener.
    const struct {
        const char* text;
        bool opens;
        bool closes;
    } cases[] = {
        {"if x then", true, false}, {"then", true, false},     {"undo", false, false},      {"x = {", true, false},
        {"f(a)", false, false},     {"function", true, false}, {"end", false, true},        {"endless", false, false},
        {"} else", true, true},     {"elseif y", false, true}, {"until done", false, true}, {"", false, false},
        {"é_do", false, false},     {"x.do", true, false},
    };
    for (const auto& [text, opens, closes] : cases) {
        EXPECT_EQ(code::EndsWithBlockOpener(text), opens) << text;
        EXPECT_EQ(code::StartsWithBlockCloser(text), closes) << text;
    }
    EXPECT_EQ(code::LeadingWhitespace(" \t x "), " \t ");
}

TEST_F(EditorTest, ReturnKeepsAndAdjustsTheIndentation)
{
    // The new line repeats the old indentation and gains four spaces after an opener: two spaces
    // before "if x then" become six. A closer right after the caret cancels that gain, so "{|}"
    // puts the brace at column 0. An existing tab is kept and the spaces follow it.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"  if x then|", "  if x then\n      |"},
        {"  if x then |end", "  if x then \n  |end"},
        {"t = {|", "t = {\n    |"},
        {"t = {|}", "t = {\n|}"},
        {"  undo|", "  undo\n  |"},
        {"then|", "then\n    |"},
        {"local function f(a)|", "local function f(a)\n|"},
        {"x = function|", "x = function\n    |"},
        {"\tfor i = 1, 3 do|", "\tfor i = 1, 3 do\n\t    |"},
        {"a |b", "a \n|b"},
    };
    for (const auto& [before, after] : cases) {
        Start(before);
        Press(Qt::Key_Return);
        EXPECT_EQ(Shown(), after) << before;
    }

    editor.SetAutoIndentEnabled(false);
    Start("  if x then|");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "  if x then\n|") << "the plain line break keeps no indentation";
}

TEST_F(EditorTest, TabIndentsAtTheCaretAndBacktabUnindentsTheLine)
{
    // Tab inserts a full unit of four spaces wherever the caret is, so column 2 goes to 6, not to
    // the next multiple of four. With a selection it indents whole lines instead of replacing the
    // text, and leaves out a last line that the selection only touches at its start. Backtab takes
    // one tab or up to four spaces.
    const struct {
        const char* before;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {"ab|cd", Qt::Key_Tab, "ab    |cd"},           {"\t  x|", Qt::Key_Backtab, "  x|"},
        {"      x|", Qt::Key_Backtab, "  x|"},         {"x|", Qt::Key_Backtab, "x|"},
        {"|a\nb\n|c", Qt::Key_Tab, "    a\n    b\nc"}, {"a|b|c", Qt::Key_Tab, "    abc"},
        {"    |a\n    b|", Qt::Key_Backtab, "a\nb"},
    };
    for (const auto& [before, key, after] : cases) {
        Start(before);
        Press(key);
        QString shown = Shown();
        // The expected texts of the selection rows carry no bars, so they are compared with the
        // plain text.
        if (editor.textCursor().hasSelection())
            shown = editor.toPlainText();
        EXPECT_EQ(shown, after) << before;
        editor.undo();
        EXPECT_EQ(editor.toPlainText(), QString(before).remove(u'|')) << "one undo step: " << before;
    }
}

// "end" typed at the indentation of the block's body stayed there.
TEST_F(EditorTest, AClosingWordMovesBackToItsBlock)
{
    // The line moves back once its first word has become a closer. "elseif" already passes through
    // "else" on the way, yet the line ends at the two spaces of its "for", not further left.
    // "vendor" holds "end" only inside a longer word, and an "end" already level with its block
    // stays put.
    const struct {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"if x then\n    a = 1\n    en|", "d", "if x then\n    a = 1\nend|"},
        {"if x then\n    en|", "d", "if x then\nend|"},
        {"  for i = 1, 2 do\n      f(i)\n      els|", "eif", "  for i = 1, 2 do\n      f(i)\n  elseif|"},
        {"t = {\n    1,\n    |", "}", "t = {\n    1,\n}|"},
        {"if x then\n    a = 1\n    vendo|", "r", "if x then\n    a = 1\n    vendor|"},
        {"if x then\n    a = 1\nen|", "d", "if x then\n    a = 1\nend|"},
    };
    for (const auto& [before, typed, after] : cases) {
        Start(before);
        Type(typed);
        EXPECT_EQ(Shown(), after) << before << " + " << typed;
    }
}

TEST_F(EditorTest, PairsBracketsAndQuotes)
{
    // A quote typed right before a word stays single, as in "|name". A closer is stepped over only
    // if the same character follows the caret: "]" before ")" is inserted. An escaped quote does
    // not end a string, so the bracket after it is still plain text.
    const struct {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"|", "(", "(|)"},
        {"|", "[{", "[{|}]"},
        {"|", "\"", "\"|\""},
        {"|name", "\"", "\"|name"},
        {"'|'", "'", "''|"},
        {"f(|)", ")", "f()|"},
        {"f|", ")", "f)|"},
        {"(a|)", "]", "(a]|)"},
        {"|", "f(x", "f(x|)"},
        // Inside a string a bracket or the other quote is text, and the string's quote only closes it.
        {"\"a|\"", "(", "\"a(|\""},
        {"'it|'", "\"", "'it\"|'"},
        {"\"abc|", "\"", "\"abc\"|"},
        {"\"a\\\"|", "[", "\"a\\\"[|"},
        {"\"a\" .. |", "(", "\"a\" .. (|)"},
    };
    for (const auto& [before, typed, after] : cases) {
        Start(before);
        Type(typed);
        EXPECT_EQ(Shown(), after) << before << " + " << typed;
    }

    Start("x = |a + b|");
    Type("(");
    // The brackets go around the selected text, which stays selected without them.
    EXPECT_EQ(editor.toPlainText(), "x = (a + b)");
    EXPECT_EQ(editor.textCursor().selectedText(), "a + b");

    editor.SetAutoPairingEnabled(false);
    Start("|");
    Type("(");
    EXPECT_EQ(Shown(), "(|");

    editor.SetAutoPairingEnabled(true);
    Start("(|)");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "|)") << "backspace removes the opener alone";
}

TEST_F(EditorTest, ControlSlashTogglesLineComments)
{
    // Comments are removed only if every line that is not blank has one; otherwise each selected
    // line gets another, which turns "-- b" into "-- -- b". Blank lines have no say unless there
    // are no others, and then they are commented. The blank after the hyphens is optional when
    // removing.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"|a = 1", "-- a = 1"},
        {"  -- a = 1|", "  a = 1"},
        {"  --a|", "  a"},
        {"|a\n\n-- b|", "-- a\n-- \n-- -- b"},
        {"|-- a\n\n  -- b|", "a\n\n  b"},
        {"|a\nb\n|c", "-- a\n-- b\nc"},
        {"|\n  |", "-- \n  -- "},
    };
    for (const auto& [before, after] : cases) {
        Start(before);
        Press(Qt::Key_Slash, Qt::ControlModifier);
        EXPECT_EQ(editor.toPlainText(), after) << before;
        // This second toggle gives the two undos below something to take back one at a time.
        Press(Qt::Key_Slash, Qt::ControlModifier);
        editor.undo();
        editor.undo();
        EXPECT_EQ(editor.toPlainText(), QString(before).remove(u'|')) << "each toggle is one undo step: " << before;
    }

    Start("|if x then\n    y = 1\nend|");
    Press(Qt::Key_Slash, Qt::ControlModifier);
    // The prefix goes in after each line's own indentation, so that removing it gives the
    // indentation back unchanged.
    EXPECT_EQ(editor.toPlainText(), "-- if x then\n    -- y = 1\n-- end");
    Press(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "if x then\n    y = 1\nend") << "a second toggle restores the lines";

    editor.SetCommentPrefix("#");
    Start("|x");
    Press(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "# x");
    editor.SetCommentPrefix("");
    // The text is still "# x" here. The old prefix no longer counts as a comment, so the line is
    // commented anew.
    Press(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "-- # x") << "an empty prefix comments with two hyphens";
}
