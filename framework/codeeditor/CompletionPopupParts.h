#pragma once

#include "framework/codeeditor/CodeCompletion.h"

#include <QAbstractListModel>
#include <QFont>
#include <QLabel>
#include <QStyledItemDelegate>

#include <memory>
#include <unordered_map>

class QTextDocument;

/// What the completion popup is made of besides its own layout: the model and the delegate of its list, and the label
/// of its signature and description. Only the popup uses them.
namespace hx::ui::widgets::completion {

/// The detail of an entry, drawn on the right of its row.
constexpr int kDetailRole = Qt::UserRole + 1;

/// The entries' labels and details as rows. Setting new entries reports only the rows that differ: a view told that
/// everything changed lays all its rows out again and loses its current row.
class ListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void SetEntries(const QList<CodeCompletion>& entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<CodeCompletion> m_entries;
};

/// Draws a row as its label on the left and its hint on the right, the current row on a rounded background.
class CompletionItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// Every row is as high, whatever it holds.
    static int RowHeight(const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// A rich-text label that keeps its texts laid out: QLabel lays its text out afresh whenever the text changes, several
/// times over for its size hints and again to paint it, and typing goes back and forth between a few entries. It
/// measures and paints as QLabel does, from a document for each text it showed lately.
class Label : public QLabel
{
public:
    using QLabel::QLabel;
    ~Label() override;

    int heightForWidth(int width) const override;
    /// At a fixed width, which the popup gives it, its height for that width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The text laid out `width` wide.
    QTextDocument& Document(int width) const;

    mutable QFont m_font;
    mutable std::unordered_map<QString, std::unique_ptr<QTextDocument>> m_documents;
};

} // namespace hx::ui::widgets::completion
