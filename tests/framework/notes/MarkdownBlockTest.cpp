/*
 * Checks the formatting keys and the alignment buttons of a text block against its document.
 * Positions are counted in the plain text, with one for each paragraph break, and PutCaret moves
 * the block's own cursor there, so that the editor and the toolbar both follow it.
 */
#include "framework/notes/blocks/MarkdownBlock.h"

#include "framework/ui/widgets/text/TextFormatEditor.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QTextBlock>
#include <QTextEdit>

using hx::ui::widgets::MarkdownBlock;

namespace {

QTextEdit* EditorOf(const MarkdownBlock& block)
{
    return block.findChild<QTextEdit*>();
}

void PutCaret(MarkdownBlock& block, int position)
{
    QTextCursor cursor = block.GetContentCursor();
    // Moves the anchor along, so no selection is left.
    cursor.setPosition(position);
    block.SetContentCursor(cursor);
}

} // namespace

// Ctrl+B with the caret in a word left the word selected, so the next key replaced it: "hello world" became "hello X".
TEST(MarkdownBlock, AKeyFormatsTheWordUnderTheCaretAndLeavesTheCaretWhereItWas)
{
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_U}) {
        SCOPED_TRACE(key);
        MarkdownBlock block(nullptr);
        block.resize(400, 100);
        block.show();
        block.SetContent("hello world");
        QTextEdit* editor = EditorOf(block);
        editor->setFocus();
        // Between "wo" and "rld": the word starts at 6.
        PutCaret(block, 8);

        QTest::keyClick(editor, key, Qt::ControlModifier);
        EXPECT_FALSE(editor->textCursor().hasSelection());
        EXPECT_EQ(editor->textCursor().position(), 8);
        QTest::keyClicks(editor, "X");
        EXPECT_EQ(editor->toPlainText(), "hello woXrld");

        QTextCursor probe(editor->document());
        // With the "X" the word runs from 6 to 12. A cursor reports the character before it, so
        // these are "w", "X" and "d": the typed letter took on the format too. Position 5 below is
        // the last letter of "hello".
        for (const int position : {7, 9, 12}) {
            probe.setPosition(position);
            const QTextCharFormat format = probe.charFormat();
            EXPECT_TRUE(format.fontWeight() == QFont::Bold || format.fontItalic() || format.fontUnderline())
                << position;
        }
        probe.setPosition(5);
        EXPECT_FALSE(probe.charFormat().fontWeight() == QFont::Bold || probe.charFormat().fontItalic() ||
                     probe.charFormat().fontUnderline());
    }
}

// The alignment buttons showed centre whatever the block's alignment was.
TEST(MarkdownBlock, TheBarShowsTheBlocksAlignment)
{
    MarkdownBlock block(nullptr);
    block.resize(400, 100);
    block.show();
    block.SetContent(R"(<p align="right">one</p><p align="right">two</p>)");
    std::unique_ptr<QWidget> bar(block.CreateToolbar(nullptr));
    const auto checked = [&](const char* toolTip) { return test::ByToolTip(*bar, toolTip)->isChecked(); };
    EXPECT_TRUE(checked("Align right"));
    EXPECT_FALSE(checked("Align center"));

    // "one" ends at 3 and the break takes one place, so 5 lies within "two".
    PutCaret(block, 5);
    EXPECT_TRUE(checked("Align right"));

    // The bar made earlier must follow the new content.
    block.SetContent("plain");
    PutCaret(block, 1);
    EXPECT_TRUE(checked("Align left"));
    EXPECT_FALSE(checked("Align right"));
}
