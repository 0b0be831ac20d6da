// The document of a text item and its formats.

#include "app/identifiers/LastUsedValue.h"
#include "app/items/content/TextEditItem.h"
#include "app/items/content/TextItem.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr qreal kTextPointSize = 12;
constexpr qreal kTextDocumentMargin = 8;
constexpr qreal kTextParagraphMargin = 8;
/// A box narrower than eight margins gives each of the four this share of its width, keeping half of it for text.
constexpr qreal kNarrowBoxMarginShare = 1.0 / 8;

void SetFormatOfEmptyText(TextEditItem& editor, const QTextCharFormat& format)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setBlockCharFormat(format);
    cursor.setCharFormat(format);
    editor.setTextCursor(cursor);
}

} // namespace

void TextItem::CreateTextItem()
{
    if (m_editor)
        return;
    m_editor = new TextEditItem(this);
    m_editor->installEventFilter(this);
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &TextItem::OnTextItemContentsChanged);

    QTextCharFormat format = GetDefaultCharFormat();
    format.setFontPointSize(PointSizeAtViewScale(kTextPointSize, GetViewScale()));
    // The document's own font is the one that a record is read with, at any zoom, or an empty text made on a zoomed
    // board would not open as it was saved. The size for the zoom is the paragraph's.
    QFont font = m_editor->font();
    font.setPointSizeF(kTextPointSize);
    m_editor->setFont(font);
    SetFormatOfEmptyText(*m_editor, format);

    m_editor->setFlag(ItemClipsToShape, m_clipText);
    FinalizeTextItem();
    ApplyTextHorizontalMargins();
}

qreal TextItem::TextMargin() const
{
    // A text made while zoomed in far is only a few units wide, and fixed margins would leave its text no room at all.
    return std::min(kTextDocumentMargin, GetWidth() * kNarrowBoxMarginShare);
}

void TextItem::ApplyTextHorizontalMargins()
{
    // Margins follow the box's size, which they must not change in turn.
    const QScopedValueRollback guard(m_handlingContentsChange, true);
    const qreal margin = TextMargin();
    m_editor->document()->setDocumentMargin(margin);
    QTextBlockFormat margins;
    margins.setLeftMargin(std::min(kTextParagraphMargin, margin));
    margins.setRightMargin(std::min(kTextParagraphMargin, margin));
    m_editor->WholeDocument().mergeBlockFormat(margins);
}

bool TextItem::TextOutgrowsBox() const
{
    return !IsDeserializing() && m_editor->document()->size().height() > rect().height();
}

QString TextItem::GetHTML() const
{
    return m_editor ? m_editor->toHtml() : QString();
}

void TextItem::SetHTML(const QString& html)
{
    CreateTextItem();
    m_editor->setHtml(html);
    // The text holds what the record says, an empty one too, or a board would write back other than it read. The
    // cursor has kept the old text's format, but an empty paragraph says how what is typed into it should look.
    if (m_editor->document()->isEmpty()) {
        m_editor->setTextCursor(QTextCursor(m_editor->document()));
        FillInFormatForTyping();
    }
    ApplyTextHorizontalMargins();
    // The new text was laid out before its paragraphs took their margins, which may wrap it onto more lines.
    if (TextOutgrowsBox())
        FitItemRectToText();
}

QTextCharFormat TextItem::FormatForTyping(const QTextCharFormat& format) const
{
    QTextCharFormat filled = GetDefaultCharFormat();
    filled.setFontPointSize(PointSizeAtViewScale(kTextPointSize, GetViewScale()));
    filled.merge(format);
    return filled;
}

void TextItem::FillInFormatForTyping()
{
    if (!m_editor || !m_editor->document()->isEmpty())
        return;
    // The cursor's own format, which the paragraph's stands for once the cursor has moved; without a selection the
    // text itself is left alone.
    QTextCursor cursor = m_editor->textCursor();
    cursor.setCharFormat(FormatForTyping(cursor.charFormat()));
    m_editor->setTextCursor(cursor);
}

QString TextItem::ToPlainText() const
{
    return m_editor ? m_editor->toPlainText() : QString();
}

void TextItem::SelectAllText()
{
    // Selecting nothing would only make the cursor forget the format for the first character typed.
    if (m_editor && !m_editor->document()->isEmpty())
        m_editor->setTextCursor(m_editor->WholeDocument());
}

void TextItem::SetHorizontalAlignment(Qt::Alignment alignment)
{
    if (!m_editor)
        return;
    m_alignment = alignment;
    // A record without an alignment of its own leaves the paragraphs as its HTML has them.
    if (!alignment && IsDeserializing())
        return;

    QTextBlockFormat format;
    format.setAlignment(alignment);
    m_editor->WholeDocument().mergeBlockFormat(format);
    update();
}

void TextItem::ApplyLastUsedTextStyle()
{
    using namespace LastUsedValue;
    if (const auto color = GetLastUsedValueFromSettings(BACKGROUND_COLOR).value<QColor>(); color.isValid())
        SetBackgroundColor(color);
    if (const int alignment = GetLastUsedValueFromSettings(TEXT_ALIGNMENT, -1).toInt(); alignment >= 0)
        SetHorizontalAlignment(Qt::Alignment::fromInt(alignment));
}

QTextCharFormat TextItem::GetDefaultCharFormat()
{
    QTextCharFormat format;
    format.setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM), QTextCharFormat::FontPropertiesAll);
    // A size in pixels, if the theme's font has one, would win over the size in points.
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(kTextPointSize);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setForeground(Qt::white);
    format.setBackground(Qt::transparent);
    return format;
}

QTextCharFormat TextItem::ApplyCharFormat(const QTextCharFormat& format, bool wholeDocument)
{
    if (!m_editor)
        return {};
    QTextCursor cursor = wholeDocument ? m_editor->WholeDocument() : m_editor->textCursor();
    cursor.mergeCharFormat(format);
    QTextCharFormat applied = cursor.charFormat();
    if (wholeDocument && cursor.hasSelection())
        cursor.clearSelection();
    m_editor->setTextCursor(cursor);
    return applied;
}

QTextCharFormat TextItem::ResetFormat(bool wholeDocument)
{
    return ApplyCharFormat(GetDefaultCharFormat(), wholeDocument);
}

QTextCharFormat TextItem::GetCharFormatAtTheBeginningOfDocument() const
{
    if (!m_editor)
        return {};
    QTextCursor cursor(m_editor->document());
    if (m_editor->document()->isEmpty())
        return FormatForTyping(cursor.charFormat());
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

void TextItem::OnTextItemContentsChanged()
{
    if (m_handlingContentsChange)
        return;
    const QScopedValueRollback guard(m_handlingContentsChange, true);

    const bool hasText = !m_editor->document()->isEmpty();
    if (hasText)
        m_rememberedFormat = GetCharFormatAtTheBeginningOfDocument();
    else if (m_hadText && IsEditing())
        SetFormatOfEmptyText(*m_editor, m_rememberedFormat);
    m_hadText = hasText;

    FinalizeTextItem();
    // Whatever changed the text, typing, the properties panel, an undo or a script, it must show: a box that its text
    // outgrows grows with it. A taller one keeps its height, and a record keeps the size it was stored with.
    if (TextOutgrowsBox())
        FitItemRectToText();
    else if (IsEditing())
        emit documentChanged();
    // The undo step comes only when the edit ends, and until then an autosave must still keep what is typed. Marked
    // once the box has its new size: what is pinned to the box follows it then.
    if (IsEditing())
        MarkBoardModified();
}
