/*
 * Wraps layout items into rows that fit the given width. Arrange does the wrapping both for
 * measuring and for placing, so the height that heightForWidth reports is the one setGeometry then
 * fills at the same width. Only size hints decide where a row ends. The layout owns the items in
 * its list until takeAt hands one back to the caller.
 */
#include "framework/paint/timeline/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace hx::paint {

FlowLayout::FlowLayout(int spacing)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // QLayout leaves its items to the subclass. Items already taken out are no longer in the list,
    // so they are not deleted here.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // Qt empties a layout by taking items until it gets null, so an index out of range is a normal
    // call.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    invalidate();
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The zero height does no harm, because Arrange reads only the position and the width.
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest single item: everything else can wrap.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // One row, as wide as all the items side by side.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Hints of 30 and 50 with a spacing of 4 give 84: no gap before the first item.
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    QList<QLayoutItem*> row;
    int rowWidth = 0;
    int y = area.top();

    const auto finishRow = [&] {
        int rowHeight = 0;
        for (const QLayoutItem* item : row)
            rowHeight = std::max(rowHeight, item->sizeHint().height());
        if (apply) {
            int x = area.left();
            for (QLayoutItem* item : row) {
                // An item wider than the area has a row to itself and is cut to the area's width.
                const QSize size = item->sizeHint().boundedTo(QSize(area.width(), rowHeight));
                item->setGeometry(QRect(QPoint(x, y + (rowHeight - size.height()) / 2), size));
                x += size.width() + gap;
            }
        }
        y += rowHeight + gap;
        row.clear();
        rowWidth = 0;
    };

    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        if (!row.isEmpty() && rowWidth + gap + width > area.width())
            finishRow();
        rowWidth += (row.isEmpty() ? 0 : gap) + width;
        row.append(item);
    }
    if (!row.isEmpty())
        finishRow();
    // finishRow adds a gap after the last row too, which comes off here: two rows of 20 with a gap
    // of 4 move y by 48 and use 44.
    const int used = y > area.top() ? y - gap - area.top() : 0;
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}

} // namespace hx::paint
