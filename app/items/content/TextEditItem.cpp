#include "app/items/content/TextEditItem.h"

#include "framework/ui/widgets/text/TextResources.h"

#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

TextEditItem::TextEditItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    setDocument(new hx::ui::widgets::BoundedTextDocument(this));
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTabChangesFocus(false);
}

void TextEditItem::Open()
{
    // Undo inside the editor must not reach back into how the item set the text up.
    document()->clearUndoRedoStacks();
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::OtherFocusReason);
}

void TextEditItem::Close()
{
    clearFocus();
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void TextEditItem::SetAcceptsRichText(bool accepts)
{
    // The text control that edits for the item is Qt's own child object, which offers this as a property only.
    for (QObject* child : children()) {
        if (child->metaObject()->indexOfProperty("acceptRichText") >= 0)
            child->setProperty("acceptRichText", accepts);
    }
}

QTextCursor TextEditItem::WholeDocument() const
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    return cursor;
}

void TextEditItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem unfocused(*option);
    unfocused.state.setFlag(QStyle::State_HasFocus, false);
    QGraphicsTextItem::paint(painter, &unfocused, widget);
}
