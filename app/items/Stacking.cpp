/*
 * Collects the items that share a layer and parent, and works out fresh, evenly spaced depths for
 * such a stack while keeping its order.
 */
#include "app/items/Stacking.h"

#include "app/items/BaseRectItem.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace stacking {

bool IsWithinBound(double depth)
{
    return std::abs(depth) <= BaseRectItem::kMaxZ;
}

QList<QSharedPointer<BaseRectItem>> StackOf(const BaseRectItem& item, const ItemHost::ItemList& candidates)
{
    QList<QSharedPointer<BaseRectItem>> stack;
    for (const QWeakPointer<BaseRectItem>& candidate : candidates) {
        QSharedPointer<BaseRectItem> other = candidate.toStrongRef();
        if (other && other->GetZLayer() == item.GetZLayer() && other->parentItem() == item.parentItem())
            stack.append(std::move(other));
    }
    return stack;
}

QMap<float, float> Renumbered(const QList<float>& depths, double step)
{
    // The set folds equal depths into one, so they share a rank and stay equal after renumbering.
    QList<float> distinct = QSet<float>(depths.begin(), depths.end()).values();
    std::ranges::sort(distinct);
    QMap<float, float> renumbered;
    // Centres the ranks on 0: three distinct depths with a step of 2 become -2, 0 and 2. Without
    // depths the map stays empty.
    const double first = -step * double(distinct.size() - 1) / 2;
    for (qsizetype rank = 0; rank < distinct.size(); ++rank)
        renumbered.insert(distinct[rank], float(first + step * double(rank)));
    return renumbered;
}

} // namespace stacking
