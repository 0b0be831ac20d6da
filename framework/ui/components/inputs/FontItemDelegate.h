#pragma once

#include <QStyledItemDelegate>

namespace hx::ui::components {

/// Draws each item in the font family that its text names.
class FontItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Measured in the item's own face, which may be taller than the list's font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace hx::ui::components
