#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextDocument;

namespace hx::ui::widgets {

/// The document's text as a file holds it: its lines joined by line feeds, every other character as it was typed or
/// read. QTextDocument::toPlainText() also makes non-breaking spaces plain spaces and line separators line feeds,
/// which would change a script's strings when it is saved or run.
QString SourceText(const QTextDocument& document);

/// A copy of a document's plain text, as QTextDocument::toPlainText() gives it, that follows each change of the
/// document. The code editor hands the text before the caret to its providers on every keystroke; reading it from
/// the document would walk a long script each time, keeping this copy costs the length of each change.
class DocumentText : public QObject
{
    Q_OBJECT

public:
    explicit DocumentText(QObject* parent = nullptr);

    /// Follows `document` from now on; null follows none.
    void SetDocument(QTextDocument* document);
    QTextDocument* Document() const { return m_document; }

    /// The whole plain text; empty without a document.
    const QString& Text();
    /// The plain text from the start to `position`. Asked again before the next change, it is the same string. A
    /// caller that lets go of it before the next call saves a copy of the whole text: it then follows the caret in
    /// place.
    QString TextBefore(int position);
    /// Names the text that TextBefore() gave last: a reader that keeps what it found in a text can tell by this
    /// number, without comparing, that it is handed the same text again. No other text of any instance has had it.
    quint64 TextBeforeVersion() const { return m_beforeVersion; }

private:
    void OnContentsChange(int from, int removed, int added);
    QString Read(int from, int length) const;

    QPointer<QTextDocument> m_document;
    QMetaObject::Connection m_connection;
    QString m_text;
    /// False until the text is read whole, and again when a change could not be followed.
    bool m_valid = false;
    /// The text before m_beforePosition; -1 when it has to be read afresh.
    QString m_before;
    int m_beforePosition = -1;
    quint64 m_beforeVersion = 0;
};

} // namespace hx::ui::widgets
