/*
 * Lets the user write one rich text and set its character format, alignment and background fill.
 * The editor owns the text, while m_content keeps the rest of the content, and Content() joins the
 * two. Changes in the format bar go to the editor or to m_content; in the other direction, each
 * move of the caret sends the format found there back to the bar. SetContent() loads both sides
 * before the dialog is shown.
 */
#include "framework/paint/panels/TextInputDialog.h"

#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QTextBlock>
#include <QVBoxLayout>

namespace hx::paint {

namespace {

constexpr int kDefaultPointSize = 24;
constexpr int kEditorMinWidthPx = 420;
constexpr int kEditorMinHeightPx = 200;
const QSize kInitialSize(560, 380);

} // namespace

TextInputDialog::TextInputDialog(QWidget* parent)
    : MessageBoxDialog(parent)
{
    // Filled in before the body is built, because BuildBody() passes this format to the bar.
    m_defaultFormat.setFontPointSize(kDefaultPointSize);
    m_defaultFormat.setFontWeight(QFont::Normal);
    m_defaultFormat.setForeground(QBrush(Qt::black));

    SetTitle(tr("Text"));
    SetTitleIcon(QStringLiteral(":/resources/icons/text.svg"));
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    SetDefaultButton(QMessageBox::Ok);
    MakeResizable(true);
    RebuildWithExternalDelegate([this](QWidget* body, QVBoxLayout* layout) { BuildBody(body, layout); });
    SetFocusWidget(m_editor);
    resize(kInitialSize);
}

void TextInputDialog::BuildBody(QWidget* body, QVBoxLayout* layout)
{
    m_formatBar = new ui::widgets::TextFormatEditor(body);
    m_formatBar->SetDefaultCharFormat(m_defaultFormat);
    m_formatBar->SetCharFormat(m_defaultFormat, Qt::transparent);
    layout->addWidget(m_formatBar, 0);

    m_editor = new ui::widgets::TextEdit(body);
    m_editor->setAcceptRichText(true);
    m_editor->setPlaceholderText(tr("Type text..."));
    m_editor->setMinimumSize(kEditorMinWidthPx, kEditorMinHeightPx);
    layout->addWidget(m_editor, 1);

    connect(m_formatBar, &ui::widgets::TextFormatEditor::charFormatChanged, this, &TextInputDialog::ApplyCharFormat);
    // The fill lies behind the whole block; the text itself is not touched.
    connect(m_formatBar, &ui::widgets::TextFormatEditor::fillColorChanged, this,
            [this](const QColor& color) { m_content.background = color; });
    connect(m_formatBar, &ui::widgets::TextFormatEditor::resetFormatRequested, this, &TextInputDialog::ResetFormat);
    connect(m_formatBar, &ui::widgets::TextFormatEditor::textHorizontalAlignmentChanged, this,
            &TextInputDialog::ApplyAlignment);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &TextInputDialog::UpdateToolbarFormat);
}

void TextInputDialog::SetContent(const TextContent& content)
{
    m_content = content;
    // The editor holds the text from here on; a second copy would go stale with the first key
    // typed. m_content is assigned before the editor is touched, since a caret move during loading
    // runs UpdateToolbarFormat(), which reads the background.
    m_content.text.clear();
    // The test is on the stored string, not on the visible text. The HTML that Content() returns
    // for an empty editor is not blank, so it takes the other branch.
    if (content.text.trimmed().isEmpty()) {
        m_editor->clear();
        QTextCursor cursor(m_editor->document());
        cursor.select(QTextCursor::Document);
        ApplyDefaultFormat(cursor);
        // Typing starts in the default format, as there is no character yet from which to inherit
        // one.
        m_editor->setCurrentCharFormat(m_defaultFormat);
    } else {
        m_editor->setHtml(content.text);
    }
    // Comes after the text is loaded, because it reads the format at the caret.
    m_formatBar->SetCharFormat(m_editor->currentCharFormat(), m_content.background);
    m_formatBar->SetHorizontalAlignment(m_content.alignment);
}

TextContent TextInputDialog::Content() const
{
    TextContent content = m_content;
    content.text = m_editor->toHtml();
    return content;
}

void TextInputDialog::ApplyCharFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_editor->textCursor();
    // True when the selection is made here and not by the user. Only then is it dropped again
    // below, so a user's own selection survives and several formats can be applied in a row.
    const bool selectedHere = !cursor.hasSelection();
    if (selectedHere)
        cursor.select(QTextCursor::WordUnderCursor);
    // Merging changes only the properties that `format` sets: one that holds just a bold weight
    // leaves size and colour as they were.
    cursor.mergeCharFormat(format);
    if (selectedHere)
        cursor.clearSelection();
    m_editor->setTextCursor(cursor);
}

void TextInputDialog::ApplyAlignment(Qt::Alignment alignment)
{
    // Recorded for Content() too, and SetContent() shows it in the bar from there.
    m_content.alignment = alignment;
    QTextCursor cursor = m_editor->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setAlignment(alignment);
    // A block format reaches only the paragraphs the cursor spans, so the cursor takes in the
    // whole document for the merge and lets go of it afterwards.
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    m_editor->setTextCursor(cursor);
}

void TextInputDialog::ResetFormat()
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // Replaces the format instead of merging, so properties that the default does not set, such as
    // italics or a highlight, disappear.
    ApplyDefaultFormat(cursor);
    // The selection is still in place here, so the next call works on the same text. It is cleared
    // only after that, and the caret goes on in the default format.
    m_editor->setTextCursor(cursor);
    m_editor->setCurrentCharFormat(m_defaultFormat);
    cursor.clearSelection();
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

void TextInputDialog::ApplyDefaultFormat(QTextCursor& cursor)
{
    // The character format covers the selected text. The block's own character format is needed
    // besides, because an empty paragraph has no characters to carry one.
    cursor.setCharFormat(m_defaultFormat);
    cursor.setBlockCharFormat(m_defaultFormat);
}

void TextInputDialog::UpdateToolbarFormat()
{
    if (!m_formatBar)
        return;
    // The swatch shows the fill behind the whole text, which no caret position changes; the highlight at the caret
    // is the format's own.
    m_formatBar->SetCharFormat(m_editor->currentCharFormat(), m_content.background);
}

} // namespace hx::paint
