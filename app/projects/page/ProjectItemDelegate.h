#pragma once

#include <QStyledItemDelegate>

/// Paints a cell of the projects grid: its picture, or the box of the cell that adds a project, above its name.
class ProjectItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
