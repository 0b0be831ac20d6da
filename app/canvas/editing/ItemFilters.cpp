/*
 * Narrows a list of items in steps: weak pointers first become live, unlocked items, and the other
 * two filters then take that strong list by value and hand it back shortened.
 */
#include "app/canvas/editing/ItemFilters.h"

#include "app/canvas/LiveItems.h"
#include "app/items/BaseRectItem.h"

#include <QSet>

#include <utility>

SharedItems FilterOutLockedItems(const QList<QWeakPointer<BaseRectItem>>& items)
{
    SharedItems unlocked = LiveItems(items);
    unlocked.removeIf([](const QSharedPointer<BaseRectItem>& item) { return item->IsLocked(); });
    return unlocked;
}

SharedItems FilterOutEdgesForLayout(SharedItems items)
{
    items.removeIf([](const QSharedPointer<BaseRectItem>& item) { return item->type() == itemtype::kEdge; });
    return items;
}

SharedItems FilterOutCarriedMembers(SharedItems items)
{
    QSet<const QGraphicsItem*> groups;
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(items)) {
        if (item->type() == itemtype::kGroup)
            groups.insert(item.data());
    }
    // The climb passes through parents that are not listed, so with an outer group listed, a
    // member of an unlisted group inside it is dropped too.
    items.removeIf([&](const QSharedPointer<BaseRectItem>& item) {
        const QGraphicsItem* ancestor = item->parentItem();
        while (ancestor && !groups.contains(ancestor))
            ancestor = ancestor->parentItem();
        return ancestor != nullptr;
    });
    return items;
}
