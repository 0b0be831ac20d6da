#include "framework/codeeditor/DocumentText.h"

#include "framework/ui/widgets/text/TextResources.h"

#include <QTextCursor>
#include <QTextDocument>

#include <atomic>

namespace hx::ui::widgets {
namespace {

/// What toPlainText() turns the document's own separators and spaces into.
void ToPlainText(QString& text)
{
    ReplaceDocumentSeparators(text);
    text.replace(QChar::Nbsp, u' ');
}

/// Shared by every instance, so that a reader fed by several editors never takes one's text for another's.
quint64 NextVersion()
{
    static std::atomic<quint64> last = 0;
    return ++last;
}

} // namespace

QString SourceText(const QTextDocument& document)
{
    // A plain text document holds no frames: only its blocks are separated by a character of the document's own.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

DocumentText::DocumentText(QObject* parent)
    : QObject(parent)
{
}

void DocumentText::SetDocument(QTextDocument* document)
{
    if (document == m_document)
        return;
    disconnect(m_connection);
    m_document = document;
    m_text.clear();
    m_valid = false;
    m_beforePosition = -1;
    if (document)
        m_connection = connect(document, &QTextDocument::contentsChange, this, &DocumentText::OnContentsChange);
}

const QString& DocumentText::Text()
{
    if (!m_document) {
        m_text.clear();
        return m_text;
    }
    if (!m_valid) {
        m_text = m_document->toPlainText();
        m_valid = true;
    }
    return m_text;
}

QString DocumentText::TextBefore(int position)
{
    const QString& text = Text();
    position = int(qBound(qsizetype(0), qsizetype(position), text.size()));
    // Typing moves the caret a character or two at a time: the copy grows or shrinks at its end, in place while no
    // caller holds on to it.
    if (m_beforePosition < 0 || m_before.size() != m_beforePosition) {
        m_before = QString(text.constData(), position);
        m_beforeVersion = NextVersion();
    } else if (position == m_beforePosition) {
        return m_before;
    } else if (position < m_beforePosition) {
        m_before.truncate(position);
    } else if (position > m_beforePosition) {
        m_before.append(QStringView(text).mid(m_beforePosition, position - m_beforePosition));
    }
    m_beforePosition = position;
    m_beforeVersion = NextVersion();
    return m_before;
}

void DocumentText::OnContentsChange(int from, int removed, int added)
{
    if (!m_valid || !m_document || from < 0) {
        m_beforePosition = -1;
        return;
    }
    // The text before the change stays as it was.
    if (from < m_beforePosition) {
        m_before.truncate(from);
        m_beforePosition = from;
        m_beforeVersion = NextVersion();
    }
    // The document may count its final separator into a change, and a change of formats alone reports text that
    // stayed the same: the size after the change decides how much to read back.
    const qsizetype size = m_document->characterCount() - 1;
    const qsizetype oldSize = m_text.size();
    const qsizetype removedChars = qMin<qsizetype>(qMax(removed, 0), oldSize - from);
    const qsizetype addedChars = size - (oldSize - removedChars);
    if (from > oldSize || addedChars < 0 || from + addedChars > size || qAbs(addedChars - added) > 1) {
        m_valid = false;
        m_beforePosition = -1;
        return;
    }
    m_text.replace(from, removedChars, Read(from, int(addedChars)));
}

QString DocumentText::Read(int from, int length) const
{
    if (length == 1) {
        QString text(1, m_document->characterAt(from));
        ToPlainText(text);
        return text;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    ToPlainText(text);
    return text;
}

} // namespace hx::ui::widgets
