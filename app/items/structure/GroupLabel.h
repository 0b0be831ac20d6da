#pragma once

#include <QGraphicsTextItem>

class ItemHost;
class ItemGroup;

/// The name above a group, edited in place. An edit that changes the text becomes one undo step when the focus leaves.
/// The name is plain text: what is pasted or dropped into it loses its pictures, links and formatting.
class GroupLabel : public QGraphicsTextItem
{
    Q_OBJECT

public:
    GroupLabel(const QString& text, QGraphicsItem* parent);

    /// Takes the keyboard focus with the whole text selected.
    void StartEditing();
    void CommitEditing();
    /// Keeps the text typed so far, like committing.
    void CancelEditing();
    /// Ends editing without an undo step, for a group that is leaving the canvas, perhaps in the middle of an undo.
    void AbandonEditing();
    void ClearSelection();
    void HideIfEmpty();
    void GoToTextEditingState();
    void GoToIdleState();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ItemGroup* Group() const;
    ItemHost* OwningCanvas() const;
    bool CanStartEditing() const;
    /// Only between edits of the document, never inside one.
    void KeepPlainText();

    QString m_textAtFocusIn;
};
