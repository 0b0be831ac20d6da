#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IMediaPlayback.h"

#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {

constexpr QRectF kWholeScene(-1e15, -1e15, 2e15, 2e15);

} // namespace

Canvas::ItemList Canvas::GetCanvasItems(bool selectedOnly) const
{
    if (!selectedOnly)
        return KeepRegisteredItems(GetSceneItems(false));

    // The scene lists its selection by address. This order makes edits repeatable, and when items are deleted in it,
    // undo brings them back already stacked.
    QList<std::pair<qsizetype, QGraphicsItem*>> selection;
    for (BaseRectItem* item : ItemsOfType<BaseRectItem>(scene()->selectedItems()))
        selection.emplaceBack(GetJoinOrder(item->GetUID()), item);
    std::ranges::sort(selection, std::greater{});
    QList<QGraphicsItem*> newestFirst;
    for (const auto& [joinOrder, item] : std::as_const(selection))
        newestFirst.append(item);
    return KeepRegisteredItems(newestFirst);
}

Canvas::ItemList Canvas::GetCanvasItems(const QPointF& scenePos, Qt::SortOrder order) const
{
    SettleDependentBounds();
    return KeepRegisteredItems(scene()->items(scenePos, Qt::IntersectsItemShape, order));
}

Canvas::ItemList Canvas::KeepRegisteredItems(const QList<QGraphicsItem*>& items) const
{
    ItemList registered;
    registered.reserve(items.size());
    for (const BaseRectItem* item : ItemsOfType<BaseRectItem>(items)) {
        const auto entry = m_self->items.constFind(item->GetUID());
        if (entry != m_self->items.constEnd())
            registered.append(*entry);
    }
    return registered;
}

QList<QGraphicsItem*> Canvas::GetSceneItems(bool selectedOnly) const
{
    // Only a query by place gives the stacking order. It leaves out hidden items, which are listed last. For the
    // selection it asks only where the selection lies, so that a frame that draws the selection does not look at
    // every item of a large board.
    const QList<QGraphicsItem*> selected = selectedOnly ? scene()->selectedItems() : QList<QGraphicsItem*>();
    if (selectedOnly && selected.isEmpty())
        return {};
    QRectF place = kWholeScene;
    if (selectedOnly) {
        SettleDependentBounds();
        place = {};
        for (const QGraphicsItem* item : selected)
            place |= item->sceneBoundingRect();
    }
    QList<QGraphicsItem*> items = scene()->items(place, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    if (selectedOnly)
        items.removeIf([](const QGraphicsItem* item) { return !item->isSelected(); });
    const QSet<QGraphicsItem*> shown(items.cbegin(), items.cend());
    for (QGraphicsItem* item : selectedOnly ? selected : scene()->items()) {
        if (!shown.contains(item))
            items.append(item);
    }
    return items;
}

QList<QGraphicsItem*> Canvas::GetSceneItemsNear(const QPointF& scenePos, const QList<BaseRectItem*>& exclude,
                                                Qt::SortOrder order, int radius, Qt::ItemSelectionMode mode) const
{
    SettleDependentBounds();
    QPainterPath circle;
    circle.addEllipse(scenePos, radius, radius);
    // Close up, a radius of a few screen pixels comes to 0 scene units, and an empty circle would meet nothing.
    QList<QGraphicsItem*> items =
        radius > 0 ? scene()->items(circle, mode, order) : scene()->items(scenePos, mode, order);
    items.removeIf([&](const QGraphicsItem* item) { return exclude.contains(item); });
    return items;
}

QWeakPointer<BaseRectItem> Canvas::GetItemUnderMouse(Qt::SortOrder order) const
{
    return GetCanvasItems(GetSceneMousePosition(), order).value(0);
}

QList<BaseRectItem*> Canvas::GetItemsInRect(const QRectF& sceneRect) const
{
    if (!sceneRect.isValid())
        return {};
    SettleDependentBounds();

    // Intersecting paths is slow, and needed only for the items on the rectangle's edge.
    QPainterPath area;
    area.addRect(sceneRect);
    QList<BaseRectItem*> items =
        ItemsOfType<BaseRectItem>(scene()->items(sceneRect, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder));
    items.removeIf([&](const BaseRectItem* item) {
        return !sceneRect.contains(item->sceneBoundingRect()) && !item->collidesWithPath(item->mapFromScene(area));
    });
    return items;
}

QList<BaseRectItem*> Canvas::GetVisibleItems() const
{
    return GetItemsInRect(GetViewportSceneRect());
}

Canvas::ItemList Canvas::GetMediaPlaybackItems(bool selectedOnly, bool firstOnly) const
{
    ItemList media;
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(m_self->items)) {
        if ((selectedOnly && !item->isSelected()) || !dynamic_cast<IMediaPlayback*>(item.data()))
            continue;
        media.append(item);
        if (firstOnly)
            break;
    }
    return media;
}

QRectF Canvas::GetItemsRect(const QList<QGraphicsItem*>& items) const
{
    QRectF united;
    for (const QGraphicsItem* item : items)
        united |= item->sceneBoundingRect();
    return united;
}

QRectF Canvas::GetItemsRect(const ItemList& items) const
{
    QRectF united;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        item->SettleBounds();
        united |= item->sceneBoundingRect();
    }
    return united;
}

void Canvas::UpdateConstrainedItems()
{
    // A line may be pinned to an edge, whose bounds it reads. Those out of sight follow too: what they store is what
    // gets saved.
    SettleDependentBounds();
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(m_self->items))
        item->UpdateConstraints();
}
