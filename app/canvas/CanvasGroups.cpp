#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/undo/AddItemsToGroupCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/canvas/undo/UngroupGroupsCommand.h"
#include "app/canvas/undo/UngroupItemsFromGroupsCommand.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/structure/ItemGroup.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr int kGroupDropRadius = 2; // Scene units.
// Enough for a line in one frame that is pinned to another frame.
constexpr int kSettleRounds = 3;

} // namespace

QWeakPointer<ItemGroup> Canvas::CreateGroupFromItems(const ItemList& items, const QUuid& groupUid)
{
    if (items.isEmpty())
        return {};

    const QRectF bounds = GetItemsRect(items);
    const auto group = QSharedPointer<ItemGroup>::create(groupUid);
    AddItem(group);
    group->SetItemTransform(QTransform::fromTranslate(bounds.left(), bounds.top()));
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items))
        group->AddItemUid(item->GetUID());
    group->UpdateParentChildRelationships();
    group->FitToChildren();
    return group;
}

QWeakPointer<ItemGroup> Canvas::CreateGroupFromUuids(const QSet<QUuid>& uids, const QUuid& groupUid)
{
    return CreateGroupFromItems(GetItemsByUuids(uids.values()), groupUid);
}

QSet<QUuid> Canvas::Ungroup(const QUuid& groupUid)
{
    const auto group = m_self->items.value(groupUid).objectCast<ItemGroup>();
    if (!group)
        return {};
    QSet<QUuid> members = group->ExtractItems();
    RemoveItem(group);
    return members;
}

void Canvas::UngroupAllGroups()
{
    for (const QUuid& uid : m_self->items.keys())
        Ungroup(uid);
}

void Canvas::RecreateGroup(const QUuid& groupUid)
{
    RecreateGroup(m_self->items.value(groupUid).objectCast<ItemGroup>());
}

void Canvas::RecreateGroup(const QWeakPointer<ItemGroup>& entry)
{
    const QSharedPointer<ItemGroup> group = entry.lock();
    if (!group)
        return;
    // A member of a kind that this version cannot show stays a member, so that a save keeps the group for a version
    // that can. Its record is kept as it was read.
    const QSet<QUuid> unshown = UnreadableRecordUids();
    QSet<QUuid> members = group->GetChildrenIds();
    members.remove(group->GetUID());
    members.removeIf([&](const QUuid& uid) { return !m_self->items.contains(uid) && !unshown.contains(uid); });
    if (std::ranges::none_of(members, [this](const QUuid& uid) { return m_self->items.contains(uid); })) {
        if (!members.isEmpty()) {
            group->SetChildrenIds(members);
            KeepUnreadableRecord(group->Serialize(false));
        }
        RemoveItem(group);
        return;
    }
    group->SetChildrenIds(members);
    group->UpdateParentChildRelationships();
    group->FitToChildren();
}

void Canvas::IncludeGroupedItems(const Canvas* canvas, ItemList& items)
{
    QSet<QUuid> listed;
    QSet<QUuid> members;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        listed.insert(item->GetUID());
        if (const auto group = item.objectCast<ItemGroup>())
            members.unite(group->GetChildrenIds());
    }
    items += canvas->GetItemsByUuids(members.subtract(listed).values());
}

ItemGroup* Canvas::FindGroupDropTarget(const QList<BaseRectItem*>& dragged, const QPointF& scenePos) const
{
    // Anywhere over the frame: a group's shape is only its header strip.
    return GetCanvasItems<ItemGroup>(scenePos, dragged, Qt::AscendingOrder, kGroupDropRadius,
                                     Qt::IntersectsItemBoundingRect)
        .value(0);
}

void Canvas::DropItemsIntoGroup(const QList<BaseRectItem*>& items, const QPointF& scenePos)
{
    const ItemGroup* target = FindGroupDropTarget(items, scenePos);
    if (!target)
        return;

    QSet<QUuid> joining;
    QHash<QUuid, QSet<QUuid>> leavingByGroup;
    QSet<QUuid> dissolved;
    for (BaseRectItem* item : items) {
        const ItemGroup* oldGroup = ItemGroup::GetParentGroupForItem(item);
        if (oldGroup == target || qobject_cast<ItemGroup*>(item))
            continue;
        joining.insert(item->GetUID());
        if (!oldGroup)
            continue;
        QSet<QUuid>& leaving = leavingByGroup[oldGroup->GetUID()];
        leaving.insert(item->GetUID());
        if (leaving.size() == oldGroup->Count()) {
            dissolved.insert(oldGroup->GetUID());
            leavingByGroup.remove(oldGroup->GetUID());
        }
    }
    if (joining.isEmpty())
        return;

    const UndoMacro step(m_self->undoStack, tr("Group Items"));
    if (!dissolved.isEmpty()) {
        PushCommand(new UngroupGroupsCommand(this, dissolved));
        // As when the user ungroups: an edge would stay tied to a group that is no longer there.
        for (const QUuid& edge : GetEdgesReferencing(dissolved.values()))
            PushCommand(new RemoveItemFromCanvasCommand(this, edge));
    }
    if (!leavingByGroup.isEmpty())
        PushCommand(new UngroupItemsFromGroupsCommand(this, leavingByGroup));
    PushCommand(new AddItemsToGroupCommand(this, target->GetUID(), joining));
}

void Canvas::SettleDependentItems()
{
    // A frame holds the lines and edges inside it, which may end on another frame. So the lines follow their items
    // first, then the frames fit around them, and again while a frame still moves, lest the result hang on the order.
    for (int round = 0; round < kSettleRounds; ++round) {
        UpdateConstrainedItems();
        bool moved = false;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(m_self->items)) {
            if (auto* group = qgraphicsitem_cast<ItemGroup*>(item.data())) {
                const QRectF before = group->sceneBoundingRect();
                group->FitToChildren();
                moved = moved || group->sceneBoundingRect() != before;
            }
        }
        if (!moved)
            return;
    }
    UpdateConstrainedItems();
}

void Canvas::UpdateGroupLabelTransforms()
{
    for (ItemGroup* group : GetCanvasItems<ItemGroup>(false))
        group->UpdateLabelTransform();
}
