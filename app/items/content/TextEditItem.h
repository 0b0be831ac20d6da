#pragma once

#include <QGraphicsTextItem>

/// The editor inside a board item. It draws no focus frame, and Tab does not take the focus away.
class TextEditItem : public QGraphicsTextItem
{
public:
    explicit TextEditItem(QGraphicsItem* parent);

    bool IsOpen() const { return textInteractionFlags() == Qt::TextEditorInteraction; }
    /// Makes the text editable and takes the keyboard focus.
    void Open();
    /// Gives up the focus and the selection, and makes the text inert.
    void Close();

    /// Without rich text, a paste or a drop brings in only the plain text: no formats, pictures or tables.
    void SetAcceptsRichText(bool accepts);

    /// A cursor that selects everything. The editor's own cursor is left alone.
    QTextCursor WholeDocument() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
