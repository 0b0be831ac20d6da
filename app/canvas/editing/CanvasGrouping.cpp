#include "app/canvas/Canvas.h"

#include "app/canvas/LiveItems.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/canvas/undo/SettleItemsCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/canvas/undo/UngroupGroupsCommand.h"
#include "app/canvas/undo/UngroupItemsFromGroupsCommand.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"

#include <algorithm>
#include <utility>

namespace {

/// The items that the user may delete, each portal followed by its partner. A uid may come twice.
QList<QUuid> DeletableUids(const Canvas::ItemList& items)
{
    QList<QUuid> uids;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        if (!item->IsDeletableByUser())
            continue;
        uids.append(item->GetUID());
        const auto* portal = qobject_cast<const PortalItem*>(item.data());
        const PortalItem* partner = portal ? portal->GetPairedPortal() : nullptr;
        if (partner && partner->IsDeletableByUser())
            uids.append(partner->GetUID());
    }
    return uids;
}

/// Skips what is gone already. Settles first: in a leap through the history nothing else brings a line to where the
/// item that it is pinned to has moved before that item goes.
void PushRemovals(Canvas* canvas, const QList<QUuid>& uids)
{
    bool settled = false;
    for (const QUuid& uid : uids) {
        if (!canvas->GetItemByUuid(uid))
            continue;
        if (!std::exchange(settled, true))
            canvas->PushCommand(new SettleItemsCommand(canvas));
        canvas->PushCommand(new RemoveItemFromCanvasCommand(canvas, uid));
    }
}

} // namespace

QWeakPointer<ItemGroup> Canvas::GroupSelection(bool startLabelEdit)
{
    const auto isGroup = [](const QSharedPointer<BaseRectItem>& item) { return item->type() == itemtype::kGroup; };
    if (std::ranges::all_of(LiveItems(GetCanvasItems(true)), isGroup))
        return {};

    const UndoMacro step(GetUndoStack(), tr("Group Selection"));
    UngroupSelection();
    QList<QUuid> members;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(GetCanvasItems(true))) {
        if (!item->IsCenterItem())
            members.append(item->GetUID());
    }
    if (members.isEmpty())
        return {};

    const QUuid groupUid = QUuid::createUuid();
    PushCommand(new GroupItemsCommand(this, members, groupUid));
    ReplaceSelectionWith(QList<QUuid>{groupUid});
    BringSelectionToFront();
    const auto group = GetItemByUuid(groupUid).lock().objectCast<ItemGroup>();
    if (startLabelEdit)
        group->StartEditingLabel();
    HidePropertiesWidget();
    return group;
}

void Canvas::UngroupSelection()
{
    UngroupItems(GetCanvasItems(true));
}

void Canvas::UngroupItems(const ItemList& items)
{
    if (items.isEmpty())
        return;

    QSet<QUuid> dissolved;
    QHash<QUuid, QSet<QUuid>> leavingByGroup;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        if (item->type() == itemtype::kGroup)
            dissolved.insert(item->GetUID());
        if (const ItemGroup* group = ItemGroup::GetParentGroupForItem(item.data())) {
            QSet<QUuid>& leaving = leavingByGroup[group->GetUID()];
            leaving.insert(item->GetUID());
            if (leaving.size() == group->Count())
                dissolved.insert(group->GetUID());
        }
    }
    for (const QUuid& uid : std::as_const(dissolved))
        leavingByGroup.remove(uid);
    // Items none of which is in a group: an undo step here would change nothing.
    if (dissolved.isEmpty() && leavingByGroup.isEmpty())
        return;

    const UndoMacro step(GetUndoStack(), tr("Ungroup Selection"));
    PushCommand(new SettleItemsCommand(this));
    PushCommand(new UngroupGroupsCommand(this, dissolved));
    PushRemovals(this, GetEdgesReferencing(dissolved.values()));
    if (!leavingByGroup.isEmpty())
        PushCommand(new UngroupItemsFromGroupsCommand(this, leavingByGroup));
}

void Canvas::DeleteSelectedItems()
{
    const ItemList selection = GetCanvasItems(true);
    if (IsReadOnly() || selection.isEmpty())
        return;
    RemoveItemsInOneStep(selection, tr("Delete selection"));
}

void Canvas::RemoveItemsInOneStep(const ItemList& items, const QString& undoText)
{
    ResetGizmo();
    const QList<QUuid> doomed = DeletableUids(items);
    const UndoMacro step(GetUndoStack(), undoText);
    // The partner of a portal leaves its group too, lest an empty group stay behind.
    UngroupItems(items + GetItemsByUuids(doomed));
    PushRemovals(this, doomed + GetEdgesReferencing(doomed));
    HidePropertiesWidget();
}

void Canvas::PushItemRemovals(const QList<QUuid>& uids)
{
    // A group left with no member would stay on the board as an empty frame, which a board opened from its file
    // leaves out. A group named here itself goes as a removal does, its members staying.
    ItemList members;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(GetItemsByUuids(uids))) {
        if (item->type() != itemtype::kGroup)
            members.append(item);
    }
    UngroupItems(members);
    PushRemovals(this, uids + GetEdgesReferencing(uids));
}

QList<QUuid> Canvas::GetEdgesReferencing(const QList<QUuid>& uids) const
{
    const QSet<QUuid> ends(uids.begin(), uids.end());
    QList<QUuid> edges;
    for (const EdgeItem* edge : GetCanvasItems<EdgeItem>(false)) {
        if (ends.contains(edge->GetFromItemUid()) || ends.contains(edge->GetToItemUid()))
            edges.append(edge->GetUID());
    }
    return edges;
}
