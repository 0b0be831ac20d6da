#include "app/scripting/output/ScriptOutputView.h"

#include "app/scripting/output/ScriptOutputHighlighter.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace tessary::scripting {
namespace {

constexpr int kMinimumHeightPx = 100;
constexpr int kDocumentMargin = 4;
constexpr int kFirstLineTopMargin = 4;
constexpr int kFirstLineBottomMargin = 2;
constexpr int kContinuationIndent = 16;
const QString kMarker = QStringLiteral("\u2502 ");
/// The most of one line that the pane shows, and what stands for the rest.
constexpr qsizetype kMaxShownLineChars = 5000;
constexpr QChar kLeftOut(0x2026);
/// What the document writes where a frame begins and ends.
constexpr QChar kFrameStart(0xfdd0);
constexpr QChar kFrameEnd(0xfdd1);

/// Empty for the categories that have no tag.
QString TagOf(ScriptOutputCategory category)
{
    switch (category) {
    case ScriptOutputCategory::Info:
        return QStringLiteral("[info]");
    case ScriptOutputCategory::Warning:
        return QStringLiteral("[warn]");
    case ScriptOutputCategory::Error:
        return QStringLiteral("[error]");
    default:
        return {};
    }
}

} // namespace

ScriptOutputView::ScriptOutputView(QWidget* parent)
    : TextEdit(parent)
{
    setObjectName(QStringLiteral("scriptOutputView"));
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setMinimumHeight(kMinimumHeightPx);
    ApplyWordWrap();
    document()->setDocumentMargin(kDocumentMargin);
    m_highlighter = new ScriptOutputHighlighter(document());
}

void ScriptOutputView::AppendEntry(ScriptOutputCategory category, const QString& message, const QString& source,
                                   int line)
{
    QString text = message;
    if (!source.isEmpty())
        text += QStringLiteral(" (") + source + (line > 0 ? u':' + QString::number(line) : QString()) + u')';
    while (text.endsWith(u'\n'))
        text.chop(1);
    m_entries << text;

    // The document starts a block at each of these; split here, every line stays in its entry.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2029]"));
    const QStringList lines = text.split(lineBreak);
    for (qsizetype index = 0; index < lines.size(); ++index)
        AppendLineBlock(category, lines[index], index == 0);

    ScrollToEnd();
}

void ScriptOutputView::ScrollToEnd()
{
    if (m_batches > 0)
        return;
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
}

ScriptOutputView::Batch::Batch(ScriptOutputView& view)
    : m_view(view)
{
    // The document tells its layout and its highlighter of the whole batch as one change.
    if (m_view.m_batches++ == 0)
        QTextCursor(m_view.document()).beginEditBlock();
}

ScriptOutputView::Batch::~Batch()
{
    if (--m_view.m_batches > 0)
        return;
    QTextCursor(m_view.document()).endEditBlock();
    m_view.ScrollToEnd();
}

void ScriptOutputView::AppendLineBlock(ScriptOutputCategory category, const QString& line, bool firstLine)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first line after a clear takes the document's empty first block.
    if (!document()->isEmpty())
        cursor.insertBlock();
    cursor.block().setUserData(new ScriptOutputBlockData(category, firstLine));

    QTextBlockFormat format;
    format.setTopMargin(firstLine ? kFirstLineTopMargin : 0);
    format.setBottomMargin(firstLine ? kFirstLineBottomMargin : 0);
    if (!firstLine)
        format.setLeftMargin(kContinuationIndent);
    cursor.setBlockFormat(format);
    cursor.setCharFormat(QTextCharFormat());

    if (firstLine) {
        cursor.insertText(kMarker);
        if (const QString tag = TagOf(category); !tag.isEmpty())
            cursor.insertText(tag + u' ');
    }
    // Qt lays out a line with no place to break it in a time that grows with the square of its length: a printed
    // capture in base64 held the program for minutes. The pane shows the start of such a line, the entry keeps it.
    QString shown = line;
    if (shown.size() > kMaxShownLineChars) {
        qsizetype cut = kMaxShownLineChars;
        if (shown[cut - 1].isHighSurrogate())
            --cut;
        shown.truncate(cut);
        shown += kLeftOut;
    }
    // The document would take these for the edges of a frame.
    shown.replace(kFrameStart, QChar::ReplacementCharacter).replace(kFrameEnd, QChar::ReplacementCharacter);
    cursor.insertText(shown);
}

void ScriptOutputView::ClearOutput()
{
    clear();
    m_entries.clear();
}

QString ScriptOutputView::OutputText() const
{
    return m_entries.join(u'\n');
}

ScriptOutputCategory ScriptOutputView::CategoryAtLine(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    const auto* data = block.isValid() ? dynamic_cast<const ScriptOutputBlockData*>(block.userData()) : nullptr;
    return data ? data->category : ScriptOutputCategory::Info;
}

int ScriptOutputView::LineCount() const
{
    return document()->blockCount();
}

void ScriptOutputView::SetWordWrapEnabled(bool enabled)
{
    if (enabled == m_wordWrap)
        return;
    m_wordWrap = enabled;
    ApplyWordWrap();
    emit wordWrapChanged(enabled);
}

void ScriptOutputView::ApplyWordWrap()
{
    setLineWrapMode(m_wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setWordWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(m_wordWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ScriptOutputView::keyPressEvent(QKeyEvent* event)
{
    // The base would start a paragraph on Return even here; the read-only edit ignores every other editing key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace tessary::scripting
