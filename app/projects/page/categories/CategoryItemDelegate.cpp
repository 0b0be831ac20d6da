/*
 * Draws a sidebar row from the roles of CategoryListModel, back to front: highlight, colour bar,
 * icon, name, count. Positions are offsets from the left or right edge of the rectangle the view
 * passes in, so a row of another width keeps its layout and only the name gets more or less room.
 */
#include "app/projects/page/categories/CategoryItemDelegate.h"

#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

namespace {

constexpr QSize kRowSizePx(200, 40);
constexpr QMargins kHighlightInsetPx(2, 1, 2, 1);
constexpr int kHighlightRadiusPx = 8;
constexpr int kMarkHeightPx = 24; // Of the colour bar and the square icon.
constexpr int kBarWidthPx = 4;
constexpr int kBarRadiusPx = 2;

// From the row's left edge.
constexpr int kBarLeftPx = 8;
constexpr int kIconLeftPx = 20;
constexpr int kNameLeftPx = 52;
// From its right edge.
constexpr int kNameRightPx = 38;
constexpr int kCountLeftPx = 30;
constexpr int kCountWidthPx = 25;

} // namespace

void CategoryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    using hx::ui::ThemeColor;
    const QRect row = option.rect;
    // Centres the marks: in a row 40 px high they start (40 - 24) / 2 = 8 px below its top.
    const int markTop = row.top() + (row.height() - kMarkHeightPx) / 2;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setPen(Qt::NoPen);
    if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
        painter->setBrush(ThemeColor(hx::ui::BACKGROUND_LIGHT));
        // The inset turns a row of 200 x 40 into 196 x 38, which leaves 2 px between the
        // highlights of neighbouring rows.
        painter->drawRoundedRect(row - kHighlightInsetPx, kHighlightRadiusPx, kHighlightRadiusPx);
    }
    // The row of all projects has no colour set, so it gets no bar.
    if (const auto color = index.data(CategoryListModel::ColorRole).value<QColor>(); color.isValid()) {
        painter->setBrush(color);
        painter->drawRoundedRect(row.left() + kBarLeftPx, markTop, kBarWidthPx, kMarkHeightPx, kBarRadiusPx,
                                 kBarRadiusPx);
    }
    CategoryListModel::IconNamed(index.data(CategoryListModel::IconNameRole).toString())
        .paint(painter, row.left() + kIconLeftPx, markTop, kMarkHeightPx, kMarkHeightPx);

    // With a row from x 0 to 199, the name has x 52 to 160 and the count starts at 199 - 30 = 169,
    // so an elided name stops 8 px short of the count.
    const QRect nameRect = row.adjusted(kNameLeftPx, 0, -kNameRightPx - 1, 0);
    painter->setFont(option.font);
    // Text is drawn with the pen, which is still NoPen from the shapes above; without a new one
    // the name would not show.
    painter->setPen(ThemeColor(selected ? hx::ui::TEXT : hx::ui::TEXT_MUTED));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameRect.width()));

    // A negative count hides the number. A row without the role reads as 0 and shows "0".
    if (const qint64 count = index.data(CategoryListModel::CountRole).toLongLong(); count >= 0) {
        painter->setPen(ThemeColor(hx::ui::TEXT_MUTED));
        // A number wider than 25 px is not cut off: it is aligned right, so it runs out to the
        // left, towards the name.
        painter->drawText(QRect(row.right() - kCountLeftPx, row.top(), kCountWidthPx, row.height()),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(count));
    }
    painter->restore();
}

QSize CategoryItemDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const
{
    return kRowSizePx;
}
