#include "framework/ui/components/inputs/FontItemDelegate.h"

namespace hx::ui::components {
namespace {

constexpr int kFontSampleSizePt = 12;

} // namespace

void FontItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem sample = option;
    sample.font = QFont(index.data().toString(), kFontSampleSizePt);
    QStyledItemDelegate::paint(painter, sample, index);
}

} // namespace hx::ui::components
