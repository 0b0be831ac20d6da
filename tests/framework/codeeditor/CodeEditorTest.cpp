#include "tests/framework/codeeditor/EditorFixture.h"

#include "tests/support/WidgetInput.h"

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextDocument>

#include <map>

using namespace hx::ui::widgets;

TEST_F(EditorTest, IndentsByTheTabWidthWithinItsBounds)
{
    const struct {
        int width;
        bool spaces;
        QString unit;
    } cases[] = {
        {4, true, "    "},
        {0, true, " "},
        {40, true, QString(16, u' ')},
        {2, false, "\t"},
    };
    for (const auto& [width, spaces, unit] : cases) {
        editor.SetTabWidth(width);
        editor.SetIndentWithSpaces(spaces);
        EXPECT_EQ(editor.IndentUnit(), unit) << width;
    }
}

TEST_F(EditorTest, ZoomsWithinSixToFortyEightPoints)
{
    QSignalSpy zoomed(&editor, &CodeEditor::zoomChanged);
    editor.SetZoomPointSize(48);
    EXPECT_TRUE(zoomed.isEmpty()) << "setting the size is not a zoom by the user";
    editor.ZoomBy(+1);
    EXPECT_EQ(editor.GetZoomPointSize(), 48);
    EXPECT_TRUE(zoomed.isEmpty());

    editor.SetZoomPointSize(12);
    editor.ZoomBy(-100);
    EXPECT_EQ(editor.GetZoomPointSize(), 6);
    ASSERT_EQ(zoomed.size(), 1);
    EXPECT_EQ(zoomed.front().front().toInt(), 6);
    EXPECT_EQ(editor.font().pointSize(), 6);

    // A font sized in pixels zooms from the size it has on screen.
    QFont pixels = editor.document()->defaultFont();
    pixels.setPixelSize(20);
    editor.document()->setDefaultFont(pixels);
    const int onScreen = QFontInfo(pixels).pointSize();
    ASSERT_GT(onScreen, 6);
    editor.ZoomBy(1);
    EXPECT_EQ(editor.GetZoomPointSize(), onScreen + 1);
}

TEST_F(EditorTest, ControlWheelZoomsByWholeNotchesOnly)
{
    Start("|line\n" + QString("x\n").repeated(200));
    editor.SetZoomPointSize(12);
    QSignalSpy zoomed(&editor, &CodeEditor::zoomChanged);
    const QPointF middle = QRectF(editor.viewport()->rect()).center();

    test::TurnWheel(editor.viewport(), middle, 120, Qt::ControlModifier);
    EXPECT_EQ(editor.GetZoomPointSize(), 13);
    test::TurnWheel(editor.viewport(), middle, -240, Qt::ControlModifier);
    EXPECT_EQ(editor.GetZoomPointSize(), 11);
    // A trackpad's small steps round to nothing, and neither zoom nor scroll.
    test::TurnWheel(editor.viewport(), middle, -60, Qt::ControlModifier, -30);
    EXPECT_EQ(editor.GetZoomPointSize(), 11);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
    EXPECT_EQ(zoomed.size(), 2);

    test::TurnWheel(editor.viewport(), middle, -120);
    EXPECT_GT(editor.verticalScrollBar()->value(), 0) << "without Control the wheel scrolls";
    EXPECT_EQ(editor.GetZoomPointSize(), 11);
}

TEST_F(EditorTest, ControlReturnAsksToRunWithoutALineBreak)
{
    Start("print(1)|");
    QSignalSpy run(&editor, &CodeEditor::runRequested);
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(run.size(), 1);
    EXPECT_EQ(Shown(), "print(1)|");

    Start("if x then|");
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(run.size(), 1);
    EXPECT_EQ(Shown(), "if x then\n    |");
}

TEST_F(EditorTest, GivesTheSelectionOrTheWholeText)
{
    Start("a = 1\n|b = 2\nc = 3|\nd = 4");
    EXPECT_EQ(editor.SelectedTextOrAll(), "b = 2\nc = 3");
    Start("a = 1|\nb = 2");
    EXPECT_EQ(editor.SelectedTextOrAll(), "a = 1\nb = 2");

    // A script with no-break spaces ran otherwise whole than selected: both give what was typed.
    const QString typed = QString::fromUtf8("print('\u00a0x')\u2028print(2)");
    Start(typed + "|");
    EXPECT_EQ(editor.SelectedTextOrAll(), typed);
    Start("|" + typed + "|");
    EXPECT_EQ(editor.SelectedTextOrAll(), typed);
}

// With the caret inside a name, Quick Help read only its start ("fi", "tess") and showed its hint.
TEST_F(EditorTest, FindsThePathWhoseNameHoldsTheCaret)
{
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"local x = tessary.items.find|", "tessary.items.find"},
        {"item:moveBy|(1, 2)", "item:moveBy"},
        {"x = |", ""},
        {"tessary.items.fi|nd", "tessary.items.find"},
        {"tess|ary.items", "tessary"},
        {"tessary.|items(", "tessary.items"},
        {"x = |tessary", "tessary"},
        {"first\nsecond.path|", "second.path"},
    };
    for (const auto& [text, path] : cases) {
        Start(text);
        EXPECT_EQ(editor.SymbolPathUnderCursor(), path) << text;
    }
}

TEST_F(EditorTest, TextBeforeTheCaretFollowsEveryKindOfChange)
{
    Start("local a = 1\n|local b = 2");
    // Readers take a version they have seen for the text they read with it.
    std::map<quint64, QString> textOfVersion;
    const auto agrees = [this, &textOfVersion](const char* step) {
        const QString all = editor.toPlainText();
        const QString before = editor.TextBeforeCaret();
        EXPECT_EQ(before, all.left(editor.textCursor().position())) << step;
        const quint64 version = editor.TextBeforeCaretVersion();
        EXPECT_EQ(textOfVersion.try_emplace(version, before).first->second, before)
            << step << ": one version, one text";
    };
    agrees("start");
    Type("x = 'y'");
    agrees("typed");
    Press(Qt::Key_Backspace);
    agrees("erased");
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    agrees("moved back");
    const QString held = editor.TextBeforeCaret();
    QTextCursor after = editor.textCursor();
    after.movePosition(QTextCursor::End);
    after.insertText(" -- after");
    agrees("changed after the caret");
    Press(Qt::Key_Right);
    agrees("moved on");
    EXPECT_EQ(held, "local a = 1\nx = ") << "a text kept by its caller stays as it was";
    QTextCursor formatted(editor.document());
    formatted.setPosition(2);
    formatted.setPosition(8, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    formatted.mergeCharFormat(bold);
    agrees("formatted");
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    agrees("new line");
    editor.undo();
    agrees("undone");
    editor.redo();
    agrees("redone");
    editor.textCursor().insertText(QStringLiteral("pasted\nlines\u00a0and\u2029more"));
    agrees("pasted");
    editor.moveCursor(QTextCursor::End);
    agrees("at the end");
    editor.selectAll();
    Press(Qt::Key_Delete);
    agrees("all deleted");
    editor.setPlainText("new\ntext");
    editor.moveCursor(QTextCursor::End);
    agrees("replaced");
    editor.document()->clear();
    agrees("cleared");

    QTextDocument other;
    other.setPlainText("another document");
    editor.setDocument(&other);
    editor.moveCursor(QTextCursor::End);
    agrees("another document");
    editor.setDocument(nullptr);
}

TEST_F(EditorTest, AnotherDocumentKeepsTheWhiteSpaceMarkers)
{
    editor.SetWhitespaceVisible(true);
    EXPECT_TRUE(editor.document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
    QTextDocument other;
    other.setPlainText("\tindented");
    editor.setDocument(&other);
    editor.viewport()->repaint();
    EXPECT_TRUE(other.defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
    editor.SetWhitespaceVisible(false);
    EXPECT_FALSE(other.defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
    editor.setDocument(nullptr);
}

TEST_F(EditorTest, UsesAFixedPitchFont)
{
    EXPECT_TRUE(QFontInfo(editor.document()->defaultFont()).fixedPitch());
}

// The editor lays its documents out itself: these go through what the user sees of that layout.
TEST_F(EditorTest, ClicksAndLineMovesLandOnTheCharacterShown)
{
    QStringList lines;
    for (int line = 0; line < 300; ++line)
        lines.append(QStringLiteral("line %1 = %1").arg(line));
    Start(lines.join(u'\n') + "|");
    editor.moveCursor(QTextCursor::Start);

    const QTextBlock target = editor.document()->findBlockByNumber(120);
    QTextCursor at(target);
    at.setPosition(target.position() + 5);
    editor.setTextCursor(at);
    editor.ensureCursorVisible();
    const QRect caret = editor.cursorRect();
    ASSERT_TRUE(editor.viewport()->rect().contains(caret.center()));
    // Tops in the document, wherever it has scrolled to.
    const auto top = [this](const QTextCursor& cursor) {
        return editor.cursorRect(cursor).top() + editor.verticalScrollBar()->value();
    };
    const int caretTop = top(at);

    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(118)));
    ASSERT_TRUE(editor.viewport()->rect().contains(editor.cursorRect(at).center())) << "no scrolling";
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, caret.center() + QPoint(1, 0));
    EXPECT_EQ(editor.textCursor().blockNumber(), 120);
    EXPECT_EQ(editor.textCursor().positionInBlock(), 5);

    Press(Qt::Key_Down);
    EXPECT_EQ(editor.textCursor().blockNumber(), 121);
    EXPECT_EQ(top(editor.textCursor()), caretTop + caret.height());
    Press(Qt::Key_Return, Qt::ShiftModifier);
    Press(Qt::Key_Up);
    EXPECT_EQ(editor.textCursor().blockNumber(), 121);
    EXPECT_EQ(editor.document()->findBlockByNumber(123).text(), "line 122 = 122") << "the lines below moved down";
    EXPECT_EQ(top(QTextCursor(editor.document()->findBlockByNumber(123))), caretTop + 3 * caret.height());

    editor.moveCursor(QTextCursor::End);
    EXPECT_GT(editor.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect().center()));
}

TEST_F(EditorTest, LongLinesWrapAtTheWidthAndRewrapWhenItChanges)
{
    Start(QString("word ").repeated(60) + "\nnext|");
    const QTextBlock longLine = editor.document()->firstBlock();
    const QRect next = editor.cursorRect();
    EXPECT_GT(longLine.layout()->lineCount(), 1);
    EXPECT_EQ(next.top(),
              editor.cursorRect(QTextCursor(longLine)).top() + longLine.layout()->lineCount() * next.height());

    const int lines = longLine.layout()->lineCount();
    editor.resize(editor.width() * 2, editor.height());
    QTest::qWait(0);
    test::FlushEvents();
    EXPECT_LT(editor.document()->firstBlock().layout()->lineCount(), lines);
    EXPECT_EQ(editor.cursorRect().top(), editor.cursorRect(QTextCursor(editor.document()->firstBlock())).top() +
                                             editor.document()->firstBlock().layout()->lineCount() * next.height());
}

// A script of a hundred thousand lines, pasted or brought back with the console's tabs, was shaped whole before the
// editor showed it, which held the window for many seconds: only what shows is laid out, and the rest where it is
// scrolled to, with the caret, the lines and the scroll range as they would be had it all been laid out.
TEST_F(EditorTest, AHugeTextIsLaidOutOnlyWhereItShows)
{
    const QString line = "local value = tessary.items.all()[1] -- a comment\n";
    const int lines = 100'000;
    Start("|" + line.repeated(lines - 1) + "last");
    test::FlushEvents();
    const auto laidOut = [&] {
        int count = 0;
        for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
            count += block.layout()->lineCount() > 0 ? 1 : 0;
        return count;
    };
    EXPECT_LT(laidOut(), 500);
    const QRect first = editor.cursorRect();

    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    editor.ensureCursorVisible();
    test::FlushEvents();
    EXPECT_LT(laidOut(), 1'000);
    EXPECT_EQ(editor.textCursor().blockNumber(), lines - 1);
    // Every line as high as the first, so that the scroll range ends at the last one.
    const QRectF lastBounds = editor.document()->documentLayout()->blockBoundingRect(editor.document()->lastBlock());
    EXPECT_DOUBLE_EQ(lastBounds.top(), (lines - 1) * lastBounds.height() + editor.document()->documentMargin());
    EXPECT_EQ(editor.cursorRect().height(), first.height());
    EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect()));

    // Typing on the last line lays out that line alone again.
    Type("ly");
    test::FlushEvents();
    EXPECT_EQ(editor.document()->lastBlock().text(), "lastly");
    EXPECT_LT(laidOut(), 1'000);
}

namespace {

/// Colours every "local" in italics, as a highlighter would.
class ItalicLocals : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        QTextCharFormat format;
        format.setFontItalic(true);
        format.setForeground(Qt::darkCyan);
        for (qsizetype at = text.indexOf("local"); at >= 0; at = text.indexOf("local", at + 1))
            setFormat(int(at), 5, format);
    }
};

/// The editor's text area as it stands in its window, not drawn anew.
QImage ShownText(const CodeEditor& editor)
{
    QWidget* viewport = editor.viewport();
    const QPoint at = viewport->mapTo(editor.window(), QPoint(0, 0));
    return editor.screen()
        ->grabWindow(editor.window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
        .toImage();
}

} // namespace

// The text that the completion popup uncovers as it moves is copied from what was drawn before: it must look as drawn
// afresh, also where a line changed while the popup covered it.
TEST_F(EditorTest, TextThePopupUncoversLooksAsDrawnAfresh)
{
    QStringList lines{"al"};
    for (int line = 0; line < 30; ++line)
        lines << QStringLiteral("local value%1 = tostring(%1) -- about the value").arg(line);
    const auto prepare = [&](CodeEditor& shown) {
        shown.setCursorWidth(0);
        new ItalicLocals(shown.document());
        shown.SetCompletions({Entry("alphabetical"), Entry("alphabet"), Entry("alpha")});
    };
    // Each key painted before the next, as a person types.
    const auto typeShown = [&](const QString& keys) {
        for (const QChar key : keys) {
            Type(key);
            QCoreApplication::processEvents();
        }
    };
    prepare(editor);
    Start(lines.join(u'\n').replace("al\n", "al|\n"));
    QCoreApplication::processEvents();
    typeShown("pha");
    ASSERT_TRUE(editor.IsCompletionPopupVisible());
    const QRect covered = Popup()->geometry();
    typeShown("bet");
    // As wide as before, so that only the text tells the lines apart.
    QTextCursor under(editor.document()->findBlockByNumber(3));
    under.movePosition(QTextCursor::NextWord);
    under.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    under.insertText("VALUE2");
    Press(Qt::Key_Escape);
    ASSERT_FALSE(editor.IsCompletionPopupVisible());
    QCoreApplication::processEvents();

    CodeEditor fresh;
    prepare(fresh);
    fresh.resize(editor.size());
    fresh.setPlainText(editor.toPlainText());
    fresh.setTextCursor(QTextCursor(fresh.document()->findBlockByNumber(0)));
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QCoreApplication::processEvents();

    const QImage shown = ShownText(editor);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(covered.intersects(editor.cursorRect(under)));
    EXPECT_EQ(shown, ShownText(fresh));
    // Drawn again from the copies, it stays the same.
    editor.viewport()->repaint();
    editor.viewport()->repaint();
    EXPECT_EQ(ShownText(editor), shown);
}

// Lines drawn again from what was drawn before showed their tab and space markers in another place and size.
TEST_F(EditorTest, VisibleTabsAndSpacesLookTheSameEachTimeTheyAreDrawn)
{
    editor.setCursorWidth(0);
    editor.SetWhitespaceVisible(true);
    Start("|local value = 1\n\tlocal other = 2");
    QCoreApplication::processEvents();
    const QImage first = ShownText(editor);
    ASSERT_FALSE(first.isNull());
    for (int time = 0; time < 2; ++time) {
        editor.viewport()->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(ShownText(editor), first) << time;
    }
}

// The placeholder over an empty text belongs to no line: typing left the rest of it on screen, and clearing the text
// drew only its first line again.
TEST_F(EditorTest, ThePlaceholderGoesAndComesBackWhole)
{
    const auto prepare = [](CodeEditor& shown) {
        shown.setCursorWidth(0);
        shown.setPlaceholderText(QString("Type a script here. ").repeated(12));
    };
    prepare(editor);
    Start("|");
    QCoreApplication::processEvents();
    CodeEditor fresh;
    prepare(fresh);
    fresh.resize(editor.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));

    const auto looksFresh = [&](const char* step) {
        fresh.setPlainText(editor.toPlainText());
        fresh.viewport()->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(ShownText(editor), ShownText(fresh)) << step;
    };
    Type("x");
    QCoreApplication::processEvents();
    looksFresh("typed");
    Press(Qt::Key_Backspace);
    QCoreApplication::processEvents();
    looksFresh("cleared");
}
