#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/items/BaseRectItem.h"
#include "app/items/BoardScene.h"
#include "app/shell/factories/ItemFactory.h"

#include <QGraphicsScene>
#include <QJsonObject>
#include <QPixmapCache>
#include <QUndoStack>

#include <algorithm>
#include <bit>
#include <utility>

namespace {

/// One of several siblings of equal z.
struct StackedItem {
    QGraphicsItem* item;
    qsizetype depth;     ///< Where it lies, from the top.
    qsizetype joinOrder; ///< Where it belongs.
};

void Restack(QList<StackedItem>& pile)
{
    // From the top down. Moving one item costs a walk over all its siblings, so only the misplaced ones move.
    std::ranges::sort(pile, std::greater{}, &StackedItem::joinOrder);
    qsizetype deepest = pile.first().depth;
    for (qsizetype i = 1; i < pile.size(); ++i) {
        if (pile[i].depth < deepest)
            pile[i].item->stackBefore(pile[i - 1].item);
        else
            deepest = pile[i].depth;
    }
}

/// The levels of the scene's index for `count` items, as Qt would choose them: about one item in each part.
int IndexDepthFor(qsizetype count)
{
    constexpr int kShallowestIndex = 5;
    return std::max(kShallowestIndex, int(std::bit_width(quint64(std::max<qsizetype>(count, 1) - 1))));
}

/// Qt chooses the depth of the scene's index once, from the items there when it first builds it, and keeps it as the
/// board grows. A board that comes in slices kept the depth of its first slice: each part of a board of 50,000 pictures
/// then held over a thousand of them, and every frame looked at them all, however few were in view.
void DeepenIndexFor(QGraphicsScene& scene, qsizetype count)
{
    if (const int depth = IndexDepthFor(count); depth > scene.bspTreeDepth())
        scene.setBspTreeDepth(depth);
}

} // namespace

QSharedPointer<BaseRectItem> Canvas::CreateItem(const QJsonObject& record)
{
    return ItemFactory::Get()->CreateItem(record);
}

QWeakPointer<BaseRectItem> Canvas::AddItem(const QSharedPointer<BaseRectItem>& item)
{
    // A damaged record gives the null uid, which everywhere else means "no item".
    if (item->GetUID().isNull())
        item->SetUID(QUuid::createUuid());
    const QUuid uid = item->GetUID();
    if (m_self->items.value(uid) == item)
        return item;
    RemoveItem(uid);

    scene()->addItem(item.data());
    m_self->items.insert(uid, item);
    DeepenIndexFor(*scene(), m_self->items.size());
    m_self->joinOrder.insert(uid, GetJoinOrder(uid));
    if (item->HasDependentBounds())
        m_self->dependentBounds.insert(uid);
    UpdateWelcomeOverlayVisibility();
    return item;
}

void Canvas::RemoveItem(const QUuid& uid)
{
    RemoveItem(m_self->items.value(uid));
}

// A copy, so that the item outlives the registry letting go of it even when the caller passed the registry's own.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Canvas::RemoveItem(QSharedPointer<BaseRectItem> item)
{
    if (!item)
        return;
    m_self->gizmo->ForgetItem(item.data());
    m_self->storedSelection.remove(item->GetUID());
    item->OnAboutToBeRemoved();
    if (item->scene() == scene())
        scene()->removeItem(item.data());
    m_self->items.remove(item->GetUID());
    m_self->dependentBounds.remove(item->GetUID());
    UpdateWelcomeOverlayVisibility();
}

QJsonObject Canvas::RecordOfLeavingItem(BaseRectItem& item)
{
    emit itemLeaving(item.GetUID());
    return item.Serialize(false);
}

void Canvas::SettleDependentBounds() const
{
    auto* board = qobject_cast<BoardScene*>(scene());
    for (const QUuid& uid : std::as_const(m_self->dependentBounds)) {
        if (BaseRectItem* item = FindItemByUuid(uid)) {
            item->SettleBounds();
            if (board)
                board->Cover(item->sceneBoundingRect());
        }
    }
}

QWeakPointer<BaseRectItem> Canvas::GetItemByUuid(const QUuid& uid) const
{
    return m_self->items.value(uid);
}

BaseRectItem* Canvas::FindItemByUuid(const QUuid& uid) const
{
    const auto found = m_self->items.constFind(uid);
    return found == m_self->items.cend() ? nullptr : found->data();
}

Canvas::ItemList Canvas::GetItemsByUuids(const QList<QUuid>& uids) const
{
    ItemList items;
    items.reserve(uids.size());
    for (const QUuid& uid : uids) {
        if (const QSharedPointer<BaseRectItem> item = m_self->items.value(uid))
            items.append(item);
    }
    return items;
}

void Canvas::ClearBoard(bool clearPixmapCache)
{
    scene()->clearSelection();
    ClearPanels();
    ResetGizmo();
    UngroupAllGroups();

    for (const QSharedPointer<BaseRectItem>& item : m_self->items.values())
        item->OnClearBoard();
    if (clearPixmapCache)
        QPixmapCache::clear();
    for (const QUuid& uid : m_self->items.keys())
        RemoveItem(uid);
    m_self->joinOrder.clear();
    m_self->unreadableRecords = {};
    // The files of a board that is gone are no longer this board's to tidy, when it turns writable.
    m_self->unfinishedCopies.Forget();

    // A view of the board that is gone is nothing to return to.
    m_self->tempBookmark.Reset();
    ResetCanvasTransform();
    m_self->undoStack->clear();
    HidePropertiesWidget();
}

void Canvas::RestoreStackingOrder()
{
    // Qt stacks siblings of equal z in the order they came to their parent, which undo and grouping upset.
    QHash<std::pair<const QGraphicsItem*, qreal>, QList<StackedItem>> piles;
    for (BaseRectItem* item : GetCanvasItems<BaseRectItem>(false)) {
        if (!item->isVisible() || !m_self->items.contains(item->GetUID()))
            continue;
        QList<StackedItem>& pile = piles[{item->parentItem(), item->zValue()}];
        pile.append({item, pile.size(), GetJoinOrder(item->GetUID())});
    }
    for (QList<StackedItem>& pile : piles)
        Restack(pile);
}

qsizetype Canvas::GetJoinOrder(const QUuid& uid) const
{
    return m_self->joinOrder.value(uid, m_self->joinOrder.size());
}
