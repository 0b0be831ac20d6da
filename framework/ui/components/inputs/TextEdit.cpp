/*
 * Installs a bounded document and handles Return itself; other keys, and all keys while read-only,
 * go to QTextEdit.
 */
#include "framework/ui/components/inputs/TextEdit.h"

#include "framework/ui/widgets/text/TextResources.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace hx::ui::widgets {

TextEdit::TextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setDocument(new BoundedTextDocument(this));
}

QString TextEdit::PlainText() const
{
    return PlainTextOf(*document());
}

void TextEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) {
        QTextEdit::keyPressEvent(event);
        return;
    }

    QTextCursor cursor = textCursor();
    // Taken before the insertion and set again after the cursor moves, so that bold, say, stays on
    // in the new, still empty paragraph.
    const QTextCharFormat format = currentCharFormat();
    cursor.insertBlock(cursor.blockFormat(), format);
    setTextCursor(cursor);
    setCurrentCharFormat(format);
    event->accept();
}

} // namespace hx::ui::widgets
