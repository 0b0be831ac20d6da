#pragma once

#include <QTextDocument>

class QUrl;
class QVariant;

namespace hx::ui::widgets {

/// Makes line feeds of the characters by which QTextDocument::toRawText() separates paragraphs, lines and frames.
void ReplaceDocumentSeparators(QString& text);

/// The document's text as typed, one line for each paragraph. Unlike QTextDocument::toPlainText(), which makes them
/// plain spaces, it keeps non-breaking spaces: a text read back from an editor must not change what was typed.
QString PlainTextOf(const QTextDocument& document);

/// A text document that reads what its HTML names only where that is safe. HTML comes from board and note files, the
/// clipboard, pages and scripts, and a plain text document reads whatever local file an `<img>` names, whole: a
/// device such as /dev/zero would take all memory, a pipe would hang the program and a huge file would be held in
/// memory for as long as the text is shown. Pictures are read only from plain local files and Qt resources of at
/// most 64 MB, or from the HTML itself; every other name gets an empty, transparent picture.
class BoundedTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace hx::ui::widgets
