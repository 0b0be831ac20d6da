/*
 * Checks the completion popup from the typed text to the inserted entry, along with the text
 * readers underneath it. Typing makes the editor work out a context (owner, prefix, place to
 * replace), gather catalogue entries and then local names, and show them; keys or a click move
 * through the rows or accept one. Inside a call, the signature provider can put parameters in
 * place of the names. The last tests compare the backward readers in CodeText with regular
 * expressions and run them on very long lines.
 */
#include "framework/codeeditor/CodeText.h"
#include "tests/framework/codeeditor/EditorFixture.h"

#include <QKeyEvent>
#include <QRegularExpression>

using namespace hx::ui::widgets;

namespace {

/// A call with parameters whenever an open "f(" or "g(" stands before the caret; its active parameter counts the
/// commas after it.
CodeSignatureHelp Signature(const QString& text)
{
    CodeSignatureHelp help;
    // The opener nearest the caret wins, so in "print( f(" the parameters are those of f.
    const int open = int(qMax(text.lastIndexOf("f("), text.lastIndexOf("g(")));
    // Any closing parenthesis after that opener ends the help. There is no matching of nested
    // calls: "f(g(1)" gives none, although f is still open.
    if (open < 0 || text.indexOf(u')', open) >= 0)
        return help;
    help.valid = true;
    // The text is fixed and underlines "first" whatever the active parameter is; tests read the
    // active one from the current row instead.
    help.text = "<code>f(<b><u>first</u></b>, second, mode)</code>";
    for (const char* name : {"first", "second", "mode"})
        help.parameters.append(Entry(name, {}, {}, "parameter"));
    // This may run past the three parameters: "g(1, mo+, 3, 4, 5" has four commas and gives 4.
    // Keeping to the last row is left to the editor.
    help.activeParameter = int(text.mid(open).count(u','));
    // An odd number of quotes since the opener means that the caret is inside a string.
    help.inLiteral = text.mid(open).count(u'"') % 2 == 1;
    return help;
}

} // namespace

// Gives every completion test the same catalogue and local names. The expected lists depend on the
// order of both.
class CompletionTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The second argument of an entry is its owner. Empty means a global name, and "*" stands
        // for any owner that has no entries of its own. "string" appears both as a global name and
        // as an owner.
        editor.SetCompletions({
            Entry("string", {}, "string.", "namespace"),
            Entry("strip"),
            Entry("print", {}, "print()"),
            Entry("STRUCT"),
            Entry("format", "string", "format()"),
            Entry("len", "string", "len()"),
            Entry("moveBy", "*", "moveBy()"),
            Entry("frame", "*", "frame()"),
            Entry("find", "items", "find()"),
            Entry("f", {}, "f()"),
        });
        editor.SetLocalCompletionProvider([this](const QString& text, const QString& prefix) {
            // Runs each time the editor asks for names, so every test that keeps this provider
            // also checks that it is given exactly the text up to the caret.
            EXPECT_EQ(text, editor.toPlainText().left(editor.textCursor().position()));
            QList<CodeCompletion> locals;
            // "string" repeats a global entry on purpose, to show that the list drops the local
            // one.
            for (const char* name : {"strength", "string", "stride", "count"}) {
                if (QString(name).startsWith(prefix, Qt::CaseInsensitive))
                    locals.append(Entry(name, {}, {}, "variable"));
            }
            return locals;
        });
    }
};

TEST_F(CompletionTest, ListsGlobalEntriesThenLocalNamesForThePrefix)
{
    Start("|");
    Type("str");
    EXPECT_EQ(Listed(), (QStringList{"string", "strip", "STRUCT", "strength", "stride"}))
        << "any letter case; a local name already listed is left out";
    EXPECT_EQ(CurrentLabel(), "string");
    Type("u");
    EXPECT_EQ(Listed(), QStringList{"STRUCT"});
    Type("x");
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(CompletionTest, ListsTheEntriesOfTheTypedOwner)
{
    Start("|");
    Type("string.");
    // Only entries owned by "string" are listed: neither the global names nor the "*" entries are
    // mixed in.
    EXPECT_EQ(Listed(), (QStringList{"format", "len"}));
    Type("l");
    EXPECT_EQ(Listed(), QStringList{"len"});

    Start("|");
    Type("local box = item:");
    EXPECT_EQ(Listed(), (QStringList{"moveBy", "frame"})) << "an owner without entries of its own has the handles'";
    Start("|");
    Type("items.");
    EXPECT_EQ(Listed(), QStringList{"find"});
    Type("1.5");
    EXPECT_TRUE(Listed().isEmpty()) << "a number qualifies nothing";
}

TEST_F(CompletionTest, ControlSpaceAsksAfterABlank)
{
    Start("|");
    Type("x = ");
    EXPECT_TRUE(Listed().isEmpty());
    Press(Qt::Key_Space, Qt::ControlModifier);
    // An empty prefix matches all global entries and local names, but nothing that has an owner.
    EXPECT_EQ(Listed(), (QStringList{"string", "strip", "print", "STRUCT", "f", "strength", "stride", "count"}));

    editor.SetCompletionEnabled(false);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    // With completion off, neither an explicit request nor typing brings the popup back.
    Press(Qt::Key_Space, Qt::ControlModifier);
    Type("st");
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
}

TEST_F(CompletionTest, AcceptingReplacesThePrefixAndOpensTheCall)
{
    editor.SetCallSignatureProvider(Signature);
    Start("|");
    Type("x = pr");
    ASSERT_EQ(Listed(), QStringList{"print"});
    Press(Qt::Key_Return);
    // The inserted text "print()" replaces the typed "pr", and the caret is put inside its
    // parentheses.
    EXPECT_EQ(Shown(), "x = print(|)") << "no line break; the caret between the parentheses";
    EXPECT_FALSE(editor.IsCompletionPopupVisible()) << "print has no signature";

    Type(" f");
    Press(Qt::Key_Tab);
    // Of the names starting with "f", only "f" itself has no owner, so it is the row that Tab
    // takes. The inserted "f(" then makes Signature answer, and the popup opens again with the
    // parameters.
    EXPECT_EQ(Shown(), "x = print( f(|))");
    EXPECT_EQ(Listed(), (QStringList{"first", "second", "mode"}));
    EXPECT_EQ(Popup()->SignatureText(), "<code>f(<b><u>first</u></b>, second, mode)</code>");

    // An entry with neither label nor text inserts nothing.
    editor.InsertCompletion({});
    EXPECT_EQ(Shown(), "x = print( f(|))");
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
}

TEST_F(CompletionTest, SignatureHelpFollowsTheArguments)
{
    editor.SetCallSignatureProvider(Signature);
    Start("|");
    Type("g(");
    EXPECT_EQ(Listed(), (QStringList{"first", "second", "mode"}));
    EXPECT_EQ(CurrentLabel(), "first");
    Type("1,");
    EXPECT_EQ(CurrentLabel(), "second");
    Type(" mod");
    // The letters are matched against all parameters, not only the active one, which is "second"
    // after one comma.
    EXPECT_EQ(Listed(), QStringList{"mode"}) << "letters narrow the parameters";
    // Deleting is no typed character: correcting an argument keeps the help.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Listed(), QStringList{"mode"});
    EXPECT_FALSE(Popup()->SignatureText().isEmpty());
    Type("+");
    EXPECT_FALSE(editor.IsCompletionPopupVisible()) << "an operator ends signature help";
    Type(", 3, 4, 5");
    // The comma brings the help back after the operator had closed it. Four commas give index 4,
    // while the last parameter has index 2.
    EXPECT_EQ(CurrentLabel(), "mode") << "arguments past the last parameter stay on it";
    Type(")");
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    // The typed parenthesis steps over the one that was paired with "g(", so only one stands in
    // the text.
    EXPECT_EQ(Shown(), "g(1, mo+, 3, 4, 5)|");

    // In a string argument the help went away at the quote, and its words narrowed the rows to none.
    Start("|");
    Type("g(\"a b+");
    // The open quote sets inLiteral, so neither the letters nor the "+" count as a prefix or an
    // operator.
    EXPECT_EQ(Listed(), (QStringList{"first", "second", "mode"}));
    EXPECT_FALSE(Popup()->SignatureText().isEmpty());

    Start("|");
    Type("g(s");
    EXPECT_EQ(Listed(), (QStringList{"second"}));
    Type("t");
    EXPECT_EQ(Listed(), (QStringList{"string", "strip", "STRUCT", "strength", "stride"}))
        << "no parameter fits: the same keystroke falls back to completion";
    EXPECT_TRUE(Popup()->SignatureText().isEmpty());
}

TEST_F(CompletionTest, PopupKeysMoveAcceptOrStepAside)
{
    Start("|");
    Type("st");
    // Made after the typing, so that it records only the previews caused by the moves below.
    QSignalSpy previewed(&editor, &CodeEditor::completionPreviewed);
    Press(Qt::Key_Up);
    EXPECT_EQ(CurrentLabel(), "string") << "no wrapping at the top";
    Press(Qt::Key_Down);
    EXPECT_EQ(CurrentLabel(), "strip");
    Press(Qt::Key_PageDown);
    // The five rows are "string", "strip", "STRUCT", "strength" and "stride"; a page down from the
    // second goes past the end and stops at the last.
    EXPECT_EQ(CurrentLabel(), "stride") << "clamped at the end";
    Press(Qt::Key_PageUp);
    EXPECT_EQ(CurrentLabel(), "string");
    // Reading back() of an empty spy would be out of range, so the test stops here if no preview
    // came.
    ASSERT_FALSE(previewed.isEmpty());
    EXPECT_EQ(previewed.back().front().value<CodeCompletion>().label, "string");

    Press(Qt::Key_Left);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    EXPECT_EQ(Shown(), "s|t") << "the caret moves too";
    Press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(editor.IsCompletionPopupVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    EXPECT_EQ(Shown(), "s|t");

    Start("st|");
    editor.ShowCompletionPopup();
    // Clears the current row while the popup stays open, which leaves Return nothing to accept.
    Popup()->findChild<QListView*>()->setCurrentIndex({});
    Press(Qt::Key_Return);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    EXPECT_EQ(Shown(), "st\n|") << "without a current row Return is a line break";
}

// Return after "if x then" took the entry "then", which only wrote the word again, instead of a line break.
TEST_F(CompletionTest, ReturnAfterAWholeWordBreaksTheLine)
{
    Start("|");
    Type("strip");
    ASSERT_EQ(CurrentLabel(), "strip");
    Press(Qt::Key_Return);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    // Typing on shows where the caret went: the letter lands on the new line.
    Type("x");
    EXPECT_EQ(Shown(), "strip\nx|");

    Start("|");
    Type("pri");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "print(|)") << "a word not yet whole is completed";
    Start("|");
    Type("strip");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Shown(), "strip|") << "Tab takes the entry all the same";
}

TEST_F(CompletionTest, AClickedRowIsInserted)
{
    Start("|");
    Type("st");
    auto* list = Popup()->findChild<QListView*>();
    // visualRect answers in the coordinates of the list's viewport, so the click goes there and
    // not to the list itself. Row 1 is "strip".
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(Shown(), "strip|");
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
}

TEST_F(CompletionTest, OpensUnderTheCaretAndClosesOnClicksAndFocusLoss)
{
    Start("|");
    Type("st");
    const QRect caret = editor.cursorRect();
    // The popup starts two pixels below the caret's rectangle and lines up with its left edge.
    EXPECT_EQ(Popup()->y(), caret.top() + caret.height() + 2);
    EXPECT_EQ(Popup()->x(), caret.left());
    EXPECT_GE(Popup()->width(), 340);
    EXPECT_LE(Popup()->width(), 640);

    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.viewport()->rect().bottomRight() - QPoint(4, 4));
    EXPECT_FALSE(editor.IsCompletionPopupVisible());

    Press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(editor.IsCompletionPopupVisible());
    // The event is sent straight to the editor. No other window has to take the focus, and the key
    // presses that follow still reach the editor.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&editor, &out);
    EXPECT_FALSE(editor.IsCompletionPopupVisible());

    Press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(editor.IsCompletionPopupVisible());
    editor.SetCompletions({});
    EXPECT_FALSE(editor.IsCompletionPopupVisible()) << "an empty catalogue hides the popup";
}

TEST_F(CompletionTest, ATypePositionListsOnlyWhatTheProviderGives)
{
    // Holds both right after the colon and once an "n" has been typed, so the position stays a
    // type position while the prefix grows.
    editor.SetTypeContextPredicate([](const QString& text) { return text.endsWith(": ") || text.contains(": n"); });
    // Replaces the provider from SetUp, so its check of the text does not run in this test.
    editor.SetLocalCompletionProvider([](const QString&, const QString& prefix) {
        QList<CodeCompletion> types;
        for (const char* name : {"number", "nil", "string"}) {
            if (QString(name).startsWith(prefix))
                types.append(Entry(name, {}, {}, "type"));
        }
        return types;
    });
    Start("|");
    Type("local x: n");
    EXPECT_EQ(Listed(), (QStringList{"number", "nil"}));
    const CodeEditor::CompletionContext context = editor.CurrentCompletionContext(false);
    EXPECT_TRUE(context.typeContext);
    EXPECT_EQ(context.prefix, "n");
    // "local x: " is nine characters long, so the prefix starts at position 9 and accepting
    // replaces only the "n".
    EXPECT_EQ(context.replaceStart, 9);
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "local x: number|");
}

TEST_F(CompletionTest, TheContextIsTheOwnerAndTheWordBeforeTheCaret)
{
    // Either an owner or a prefix makes the context active: "item:" is enough with nothing after
    // it. Digits start no name, so "1.5" gives neither, and the blank in "a.b c" cuts the path off
    // from the word.
    const struct {
        const char* text;
        const char* qualifier;
        const char* prefix;
        bool active;
    } cases[] = {
        {"x = tessary.items.fi|", "tessary.items", "fi", true},
        {"item:|", "item", "", true},
        {"x = |", "", "", false},
        {"1.5|", "", "", false},
        {"a.b c|", "", "c", true},
    };
    for (const auto& [text, qualifier, prefix, active] : cases) {
        Start(text);
        const CodeEditor::CompletionContext context = editor.CurrentCompletionContext(false);
        EXPECT_EQ(context.qualifier, qualifier) << text;
        EXPECT_EQ(context.prefix, prefix) << text;
        EXPECT_EQ(context.active, active) << text;
        // For "x = tessary.items.fi" the caret is at 20 and the prefix has two characters, so
        // replacing starts at 18, after the last dot. An inactive context gives 0.
        EXPECT_EQ(context.replaceStart, active ? editor.textCursor().position() - context.prefix.size() : 0) << text;
        // The argument marks an explicit request, which is active even where there is no word.
        EXPECT_TRUE(editor.CurrentCompletionContext(true).active) << text;
    }
}

// Every text of up to six characters of a few kinds, read from its end as the patterns read it from every position.
TEST(CodeText, FindsWhatThePatternsFindAtTheEnd)
{
    const QRegularExpression word("([A-Za-z_][A-Za-z0-9_]*)$");
    const QRegularExpression path("([A-Za-z_][A-Za-z0-9_]*(?:[.:][A-Za-z_][A-Za-z0-9_]*)*)$");
    // Both groups are optional, so this pattern matches every text, and a missing part is captured
    // as empty.
    const QRegularExpression qualified(
        "(?:([A-Za-z_][A-Za-z0-9_]*(?:[.:][A-Za-z_][A-Za-z0-9_]*)*)[.:])?([A-Za-z_][A-Za-z0-9_]*)?$");
    const QString kinds = QStringLiteral("aZ1_.: é");
    QList<QString> texts{QString()};
    // Each round adds one character of each kind to the texts of the round before, which lie
    // between from and to. With eight kinds and lengths zero to six, that makes 299,593 texts.
    for (qsizetype from = 0; texts.last().size() < 6;) {
        // Taken before anything is appended, so that a round does not extend its own results.
        const qsizetype to = texts.size();
        for (qsizetype index = from; index < to; ++index) {
            for (const QChar kind : kinds)
                texts.append(texts[index] + kind);
        }
        from = to;
    }
    for (const QString& text : texts) {
        // Asserting stops at the first text that differs; otherwise one mistake could report
        // thousands.
        ASSERT_EQ(code::TrailingWord(text), word.match(text).captured(1)) << text;
        ASSERT_EQ(code::TrailingPath(text), path.match(text).captured(1)) << text;
        const code::QualifiedWord found = code::TrailingQualifiedWord(text);
        const QRegularExpressionMatch match = qualified.match(text);
        ASSERT_EQ(found.qualifier, match.captured(1)) << text;
        ASSERT_EQ(found.prefix, match.captured(2)) << text;
    }
}

// On a long line the editor froze for seconds at every keystroke, or found no word at all: the patterns it matched
// against the line tried each position of it.
TEST_F(CompletionTest, ALongLineIsReadFromTheCaretOnly)
{
    // A path of 100,000 characters that ends in a dot. The expected qualifier is therefore the
    // chain without its last character.
    const QString chain = QString("a.").repeated(50'000);
    Start(chain + "fi|");
    // Compared as a whole: the texts are too long to be printed.
    EXPECT_TRUE(editor.SymbolPathUnderCursor() == chain + "fi");
    const CodeEditor::CompletionContext context = editor.CurrentCompletionContext(false);
    EXPECT_TRUE(context.qualifier == chain.chopped(1));
    EXPECT_EQ(context.prefix, "fi");

    // Here the length lies in a string before the caret, 100,000 characters without a blank, and
    // the word to find is the single letter typed after it.
    Start("x = \"" + QString("0123abcd").repeated(12'500) + "\" |");
    Type("s");
    // value(0) gives an empty string for an empty list, so a missing popup fails the comparison
    // and does not end the program.
    EXPECT_EQ(Listed().value(0), "string");
    EXPECT_EQ(editor.SymbolPathUnderCursor(), "s");
}
