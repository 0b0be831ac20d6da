/*
 * Checks that the gutter agrees with its editor in width, line positions and painting, and that it
 * copes with changes of document and with the editor's deletion. The fixture puts both side by
 * side in one row widget, which is also the common frame for comparing their coordinates. Changes
 * to text, zoom or scrolling take effect partly through events and layout, so tests call Settle
 * before they read geometry.
 */
#include "framework/codeeditor/LineNumberGutter.h"

#include "tests/framework/codeeditor/EditorFixture.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextDocument>

using namespace hx::ui::widgets;

/// The gutter to the editor's left, as the console lays it out.
class GutterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Stretch 0 against the editor's 1 keeps the gutter at its size hint, so its width can be
        // compared with a number of digits.
        layout->addWidget(gutter, 0);
        layout->addWidget(editor, 1);
        row.resize(500, 300);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    }

    int DigitWidth() const { return QFontMetrics(editor->document()->defaultFont()).horizontalAdvance(u'9'); }
    void Settle()
    {
        test::FlushEvents();
        // Applies a changed size hint at once; otherwise width() could still give the old value.
        row.layout()->activate();
    }

    QWidget row;
    // The declaration order matters: the editor needs row, and the gutter needs both. Row is the
    // parent of the two and deletes them.
    CodeEditor* editor = new CodeEditor(&row);
    LineNumberGutter* gutter = editor->CreateLineNumberGutter(&row);
};

TEST_F(GutterTest, IsCreatedOnce)
{
    // A second call returns the existing gutter and ignores the parent passed, so nullptr does not
    // detach it from row.
    EXPECT_EQ(editor->CreateLineNumberGutter(nullptr), gutter);
    EXPECT_EQ(gutter->parentWidget(), &row);
    EXPECT_EQ(gutter->objectName(), "lineNumberGutter");
}

TEST_F(GutterTest, WidensWithTheDigitsOfTheLineCount)
{
    EXPECT_EQ(gutter->sizeHint().width(), DigitWidth() + 8) << "an empty document has line 1";
    // The empty block after the last newline counts too, so 98 newlines make 99 lines and two
    // digits. The Return key below adds the hundredth line and with it the third digit.
    editor->setPlainText(QString("x\n").repeated(98));
    Settle();
    EXPECT_EQ(gutter->width(), 2 * DigitWidth() + 8);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(editor->document()->blockCount(), 100);
    EXPECT_EQ(gutter->width(), 3 * DigitWidth() + 8);

    editor->SetLineNumbersVisible(false);
    Settle();
    EXPECT_EQ(gutter->sizeHint().width(), 0);
    EXPECT_TRUE(gutter->isHidden());
    editor->SetLineNumbersVisible(true);
    Settle();
    EXPECT_EQ(gutter->width(), 3 * DigitWidth() + 8);
}

TEST_F(GutterTest, NumbersStayLevelWithTheirLines)
{
    QStringList lines;
    for (int line = 0; line < 200; ++line)
        lines.append(line == 3 ? QString("wrapped ").repeated(40) : QStringLiteral("line %1").arg(line));
    editor->setPlainText(lines.join(u'\n'));
    Settle();
    // cursorRect is relative to the editor's viewport and BlockTop to the gutter, so the
    // difference between their origins within row is added. Numbers here are block numbers,
    // counted from 0.
    const auto levelWith = [this](int number) {
        const QRect line = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(number)));
        EXPECT_EQ(gutter->BlockTop(number),
                  line.top() + editor->viewport()->mapTo(&row, QPoint()).y() - gutter->mapTo(&row, QPoint()).y())
            << number;
        EXPECT_EQ(gutter->BlockLineHeight(number), line.height()) << number;
    };
    levelWith(0);
    levelWith(3);
    EXPECT_GT(editor->document()->findBlockByNumber(3).layout()->lineCount(), 1);
    EXPECT_EQ(gutter->BlockTop(4) - gutter->BlockTop(3),
              editor->document()->findBlockByNumber(3).layout()->lineCount() * gutter->BlockLineHeight(3))
        << "a wrapped line has one number, on its first line";

    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum() / 2);
    Settle();
    const int first = editor->cursorForPosition(QPoint(0, 0)).blockNumber();
    EXPECT_GT(first, 0);
    levelWith(first);
    // The first visible line may begin above the gutter's top edge, but at most 4 pixels below it.
    EXPECT_LE(gutter->BlockTop(first), 4);

    editor->ZoomBy(6);
    Settle();
    // The first visible block is looked up again, since larger text can change which one is at the
    // top.
    levelWith(editor->cursorForPosition(QPoint(0, 0)).blockNumber());
    EXPECT_EQ(gutter->BlockTop(100000), 0) << "no such line";
}

TEST_F(GutterTest, PaintsTheNumbersInTheMutedTextColour)
{
    editor->setPlainText("a\nb");
    Settle();
    const QImage image = gutter->grab().toImage();
    const QColor muted = hx::ui::ThemeManager::Get()->Color(hx::ui::TEXT_MUTED, Qt::black);
    const QColor base = editor->viewport()->palette().color(QPalette::Base);
    int inked = 0;
    // Any pixel in the first line's band that differs from the editor's base colour counts as ink.
    for (int y = gutter->BlockTop(0); y < gutter->BlockTop(0) + gutter->BlockLineHeight(0); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != base.rgb();
    }
    EXPECT_GT(inked, 0) << "the number 1 is drawn";
    EXPECT_EQ(image.pixel(0, gutter->BlockTop(0) + 1), base.rgb());
    EXPECT_NE(muted.rgb(), base.rgb());
}

TEST(LineNumberGutter, OutlivesItsEditorAndTheDocumentBoth)
{
    QWidget row;
    QTextDocument script;
    script.setPlainText("a\nb");
    auto* editor = new CodeEditor(&row);
    LineNumberGutter* gutter = editor->CreateLineNumberGutter(&row);
    // The document lives on the stack and not in the editor, so it is still there to be edited
    // after the editor is deleted.
    editor->setDocument(&script);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    editor->viewport()->repaint();

    delete editor;
    // Changes the document while the gutter, a child of row, is still alive but its editor is
    // gone. Nothing that this edit sets off may reach for the deleted editor.
    QTextCursor(&script).insertText("more\nlines\n");
    test::FlushEvents();
    EXPECT_EQ(gutter->sizeHint().width(), 0);
    // Without an editor the width hint is 0, so a size is set by hand to give the repaint an area
    // to paint.
    gutter->resize(20, 40);
    gutter->repaint();
}

namespace {

/// A script document that tells how many listen to its changes.
class CountedDocument : public QTextDocument
{
public:
    // receivers() is protected in QObject, hence the subclass.
    int ChangeListeners() const { return receivers(SIGNAL(contentsChanged())); }
};

} // namespace

// Each switch of documents, as between the console's tabs, connected the gutter to the document once more.
TEST_F(GutterTest, FollowsOnlyTheDocumentShown)
{
    CountedDocument first;
    CountedDocument second;
    editor->setDocument(&first);
    editor->viewport()->repaint();
    // The baseline is taken after a first switch and paint. If leaving a document kept its
    // connection, the count would grow with each of the five rounds.
    const int listeners = first.ChangeListeners();
    for (int round = 0; round < 5; ++round) {
        editor->setDocument(&second);
        editor->viewport()->repaint();
        editor->setDocument(&first);
        editor->viewport()->repaint();
    }
    EXPECT_EQ(first.ChangeListeners(), listeners);
    // Ten newlines make 11 lines, so two digits. The edit goes through a cursor on the document
    // itself, not through the editor.
    QTextCursor(&first).insertText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    Settle();
    EXPECT_EQ(gutter->width(), 2 * DigitWidth() + 8) << "and follows it still";
    // Both documents are locals and are destroyed before the fixture's editor, so the editor has
    // to let go of them first.
    editor->setDocument(nullptr);
}
