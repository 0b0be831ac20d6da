#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;
class QListView;
class QUndoStack;

namespace hx::ui::widgets {

/// Paints the rows of a QStringListModel as chips, and edits and removes single tags through an undo stack.
class TagDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TagDelegate(QUndoStack* stack, QListView* view);

    static QRect GetCloseButtonRect(const QRect& itemRect);
    static QStringList SplitIntoTags(const QString& text);

    /// Commits and closes a chip that is being edited, if there is one.
    void CommitOpenEditor();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool IsBeingEdited(const QModelIndex& index) const;

    QUndoStack* m_stack;
    QListView* m_view;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_editedIndex;
};

} // namespace hx::ui::widgets
