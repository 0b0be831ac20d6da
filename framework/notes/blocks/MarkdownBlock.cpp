/*
 * Puts a rich text editor into a note block and keeps the editor as tall as its lines. A change in
 * the document both reports an edit and runs AdjustDocumentSize. Keys and clicks come in through
 * eventFilter, which turns some into signals or format toggles and leaves the rest to the editor.
 * ShowInToolbar attaches a format bar and ReleaseToolbar detaches it; in between, the bar's
 * signals change the text and caret moves refresh the bar. m_toolbar is null while no bar is
 * attached.
 */
#include "framework/notes/blocks/MarkdownBlock.h"

#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace hx::ui::widgets {

namespace {

constexpr int kDefaultPointSize = 14;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
} // namespace

// The document margin and the root frame's own spacing are separate settings, so both are cleared.
// The frame format is a copy and takes effect only through setFrameFormat.
void ZeroDocumentMargins(QTextDocument& document)
{
    document.setDocumentMargin(0);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setPadding(0);
    frame.setBorder(0);
    document.rootFrame()->setFrameFormat(frame);
}

MarkdownBlock::MarkdownBlock(QWidget* parent)
    : AbstractBlock(parent, Qt::AlignTop)
    , m_editor(new TextEdit(this))
    , m_defaultFormat(GetDefaultCharFormat())
{
    m_editor->setAcceptRichText(true);
    m_editor->setAutoFormatting(QTextEdit::AutoAll);
    ShowPlaceholder();
    m_editor->setStyleSheet("background: transparent;");
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_editor->setFont(ThemeManager::Get()->fontBody());

    ZeroDocumentMargins(*m_editor->document());
    m_editor->document()->setDefaultFont(m_defaultFormat.font());
    m_editor->setCurrentCharFormat(m_defaultFormat);

    // Connected only after the margins and default format are set, so that this preparation is not
    // reported as an edit.
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &AbstractBlock::contentChanged);
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &MarkdownBlock::AdjustDocumentSize);

    // QTextEdit takes mouse events on its viewport, and the viewport's width decides the wrapping,
    // so eventFilter has to watch it.
    m_editor->viewport()->installEventFilter(this);
    SetEditorWidget(m_editor, 0, {});
    AdjustDocumentSize();
}

QTextCharFormat MarkdownBlock::GetDefaultCharFormat()
{
    QTextCharFormat format;
    // setFont copies the font's properties into the format, so it comes first; placed later, it
    // would overwrite the size, weight, italic and underline set below.
    format.setFont(ThemeManager::Get()->font(TYPOGRAPHY_LARGE));
    format.setFontPointSize(kDefaultPointSize);
    format.setFontWeight(kNormalWeight);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setForeground(QBrush(Qt::white));
    format.setBackground(QBrush(Qt::transparent));
    return format;
}

QString MarkdownBlock::GetBlockTypeName() const
{
    return tr("Markdown");
}

QJsonObject MarkdownBlock::Serialize() const
{
    return {{"html", m_editor->toHtml()}};
}

void MarkdownBlock::Deserialize(const QJsonObject& data)
{
    const QString html = data.value("html").toString();
    // An empty block's HTML would come back as a blank line, which then counts as text.
    if (!html.isEmpty() && !QTextDocumentFragment::fromHtml(html).toPlainText().trimmed().isEmpty())
        SetContent(html);
}

void MarkdownBlock::SetContent(const QString& html)
{
    m_editor->setHtml(html);
    // The imported HTML can bring frame margins with it, so they are cleared again after each
    // load.
    ZeroDocumentMargins(*m_editor->document());
}

QString MarkdownBlock::GetContent() const
{
    return m_editor->toHtml();
}

bool MarkdownBlock::IsEmpty() const
{
    return m_editor->document()->isEmpty();
}

void MarkdownBlock::AppendHtml(const QString& html)
{
    {
        // The blocker silences the editor's own signals, so moving the caret to the end does not
        // run UpdateToolbarFormat through cursorPositionChanged.
        const QSignalBlocker blocker(m_editor);
        QTextCursor cursor(m_editor->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertFragment(QTextDocumentFragment::fromHtml(html));
        m_editor->setTextCursor(cursor);
    }
    AdjustDocumentSize();
    emit contentChanged();
}

QTextCursor MarkdownBlock::GetContentCursor() const
{
    return m_editor->textCursor();
}

void MarkdownBlock::SetContentCursor(const QTextCursor& cursor)
{
    m_editor->setTextCursor(cursor);
}

void MarkdownBlock::SetCursorToEnd()
{
    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

// Wraps the text at the viewport's width and adds up the line heights, each rounded up: three
// lines of 19.2 px count as 3 * 20 = 60, and the editor becomes 62 px tall. The font's height plus
// 4 is the lower limit, so an empty block keeps room for a line.
void MarkdownBlock::AdjustDocumentSize()
{
    // setFixedHeight below can resize the viewport, and eventFilter answers that by calling this
    // method again; the flag ends such a nested call at once.
    if (m_adjusting)
        return;
    m_adjusting = true;
    QTextDocument* document = m_editor->document();
    document->setTextWidth(m_editor->viewport()->width());
    int sum = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i)
            sum += int(std::ceil(layout->lineAt(i).height()));
    }
    m_editor->setFixedHeight(std::max(m_editor->fontMetrics().height() + 4, sum + 2));
    updateGeometry();
    m_adjusting = false;
}

// ---- Keys and pointer ----

void MarkdownBlock::ShowPlaceholder()
{
    m_editor->setPlaceholderText(
        tr("Start typing or press '+' to create a new block... Or Drag and drop images, gifs or audio from the board"));
}

// Key presses end here with HandleKeyEvent's answer: true swallows the key, false lets the editor
// have it. Viewport events go on to the base filter, except for a click on a link.
bool MarkdownBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return HandleKeyEvent(static_cast<QKeyEvent*>(event));
    if (watched == m_editor && event->type() == QEvent::LanguageChange)
        ShowPlaceholder();
    if (watched == m_editor->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // anchorAt expects document coordinates, while the event gives viewport ones, so the
            // scroll offsets are added.
            const QPoint point = mouse->position().toPoint() + QPoint(m_editor->horizontalScrollBar()->value(),
                                                                      m_editor->verticalScrollBar()->value());
            if (const QString href = m_editor->document()->documentLayout()->anchorAt(point); !href.isEmpty()) {
                emit urlClicked(href);
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            AdjustDocumentSize();
        } else if (event->type() == QEvent::MouseButtonPress) {
            EmitCursorFormat();
        }
    }
    return AbstractBlock::eventFilter(watched, event);
}

bool MarkdownBlock::HandleKeyEvent(QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control) {
            emit ctrlEnterPressed();
            return true;
        }
        // In a block with text, Enter is left to the editor, which starts a new paragraph.
        if (m_editor->document()->isEmpty()) {
            emit newBlockRequested();
            return true;
        }
        return false;
    case Qt::Key_Backspace:
        return HandleBackspace();
    case Qt::Key_B:
        if (control)
            ToggleBold();
        return control;
    case Qt::Key_I:
        if (control)
            ToggleItalic();
        return control;
    case Qt::Key_U:
        if (control)
            ToggleUnderline();
        return control;
    default:
        return false;
    }
}

// Backspace leaves the block only with the caret at position 0 and nothing selected. The selection
// test matters because a selection dragged back to the start also has position 0, and there the
// key must delete the selected text.
bool MarkdownBlock::HandleBackspace()
{
    const QTextCursor cursor = m_editor->textCursor();
    if (cursor.position() != 0 || cursor.hasSelection())
        return false;
    emit moveToPreviousBlock();
    return true;
}

void MarkdownBlock::focusInEvent(QFocusEvent* event)
{
    if (m_editor) {
        m_editor->setFocus();
        return;
    }
    AbstractBlock::focusInEvent(event);
}

// ---- Formatting ----

QWidget* MarkdownBlock::CreateToolbar(QWidget* parent)
{
    auto* toolbar = new TextFormatEditor(parent);
    ShowInToolbar(toolbar);
    return toolbar;
}

bool MarkdownBlock::TakeOverToolbar(QWidget* toolbar)
{
    auto* bar = qobject_cast<TextFormatEditor*>(toolbar);
    if (!bar)
        return false;
    bar->ForgetEnteredFontSizes();
    ShowInToolbar(bar);
    return true;
}

void MarkdownBlock::ReleaseToolbar(QWidget* toolbar)
{
    AbstractBlock::ReleaseToolbar(toolbar);
    if (toolbar == m_toolbar) {
        m_toolbar = nullptr;
        disconnect(m_editor, &QTextEdit::cursorPositionChanged, this, &MarkdownBlock::UpdateToolbarFormat);
    }
}

void MarkdownBlock::ShowInToolbar(TextFormatEditor* toolbar)
{
    m_toolbar = toolbar;
    toolbar->SetFillColorButtonVisible(false);
    toolbar->SetDefaultCharFormat(m_defaultFormat);
    toolbar->SetCharFormat(m_defaultFormat, Qt::transparent);
    toolbar->SetHorizontalAlignment(m_editor->textCursor().blockFormat().alignment());

    connect(toolbar, &TextFormatEditor::charFormatChanged, this, &MarkdownBlock::ApplyCharFormat);
    connect(toolbar, &TextFormatEditor::fillColorChanged, this, &MarkdownBlock::ApplyFillColor);
    connect(toolbar, &TextFormatEditor::resetFormatRequested, this, &MarkdownBlock::ResetFormat);
    connect(toolbar, &TextFormatEditor::textHorizontalAlignmentChanged, this, &MarkdownBlock::ApplyAlignment);
    connect(toolbar, &QObject::destroyed, this, [this] {
        m_toolbar = nullptr;
        disconnect(m_editor, &QTextEdit::cursorPositionChanged, this, &MarkdownBlock::UpdateToolbarFormat);
    });
    // Showing a second bar before the first is released would connect the same slot twice;
    // UniqueConnection keeps it to one refresh per caret move.
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &MarkdownBlock::UpdateToolbarFormat,
            Qt::UniqueConnection);
}

void MarkdownBlock::UpdateToolbarFormat()
{
    if (!m_toolbar)
        return;
    const QTextCharFormat format = m_editor->currentCharFormat();
    m_toolbar->SetCharFormat(format, format.background().color());
    m_toolbar->SetHorizontalAlignment(m_editor->textCursor().blockFormat().alignment());
}

void MarkdownBlock::ApplyCharFormat(const QTextCharFormat& format)
{
    // With no selection the word under the caret takes the format, but the caret stays as it was: a word left
    // selected would be replaced by the next key.
    if (QTextCursor word = m_editor->textCursor(); !word.hasSelection()) {
        word.select(QTextCursor::WordUnderCursor);
        if (word.hasSelection())
            word.mergeCharFormat(format);
    }
    // This covers the selection, if there is one, and the text typed next. A merge changes only
    // the properties that the given format holds, so a toggle leaves size and colour alone.
    m_editor->mergeCurrentCharFormat(format);
    UpdateToolbarFormat();
}

void MarkdownBlock::ApplyFillColor(const QColor& color)
{
    QTextCursor cursor = m_editor->textCursor();
    QTextCharFormat format;
    format.setBackground(QBrush(color));
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
    m_editor->setTextCursor(cursor);
}

// Returns the selection, or the word under the caret, to the default format. With the caret after
// "he" in "hello", the whole word is reset and the caret ends up after the "o".
void MarkdownBlock::ResetFormat()
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // setCharFormat replaces the format instead of merging, so properties missing from the
    // default, such as a link, go too.
    cursor.setCharFormat(m_defaultFormat);
    cursor.setBlockCharFormat(m_defaultFormat);
    m_editor->setTextCursor(cursor);
    m_editor->setCurrentCharFormat(m_defaultFormat);
    cursor.clearSelection();
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

void MarkdownBlock::ApplyAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = m_editor->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setAlignment(alignment);
    // A second cursor selects the whole document, so the caret keeps its place while all
    // paragraphs are aligned.
    QTextCursor all(m_editor->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    cursor.clearSelection();
    m_editor->setTextCursor(cursor);
}

void MarkdownBlock::ToggleBold()
{
    QTextCharFormat format;
    // Any weight other than 400 counts as bold: 400 becomes 700, while 700 and 600 both go back to
    // 400.
    format.setFontWeight(m_editor->currentCharFormat().fontWeight() == kNormalWeight ? kBoldWeight : kNormalWeight);
    ApplyCharFormat(format);
}

void MarkdownBlock::ToggleItalic()
{
    QTextCharFormat format;
    format.setFontItalic(!m_editor->currentCharFormat().fontItalic());
    ApplyCharFormat(format);
}

void MarkdownBlock::ToggleUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(!m_editor->currentCharFormat().fontUnderline());
    ApplyCharFormat(format);
}

} // namespace hx::ui::widgets
