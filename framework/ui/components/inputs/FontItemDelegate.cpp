/*
 * Copies the style option, puts in the font family that the item's text names, and hands the copy
 * to the stock delegate. Painting and measuring share this step, so they agree on the face.
 */
#include "framework/ui/components/inputs/FontItemDelegate.h"

namespace hx::ui::components {
namespace {

constexpr int kFontSampleSizePt = 12;

QStyleOptionViewItem InItsOwnFace(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem sample = option;
    sample.font = QFont(index.data().toString(), kFontSampleSizePt);
    // The metrics are a separate member and do not follow the font.
    sample.fontMetrics = QFontMetrics(sample.font);
    return sample;
}

} // namespace

void FontItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, InItsOwnFace(option, index), index);
}

QSize FontItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(InItsOwnFace(option, index), index);
}

} // namespace hx::ui::components
