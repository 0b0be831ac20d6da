// The commands that make, dissolve and change groups. None of them merges, and a group that is gone is skipped.

#include "app/canvas/Canvas.h"
#include "app/canvas/undo/AddItemsToGroupCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/UngroupGroupsCommand.h"
#include "app/canvas/undo/UngroupItemsFromGroupsCommand.h"
#include "app/items/structure/ItemGroup.h"

#include <QCoreApplication>
#include <utility>

namespace {

enum class EMembership { Join, Leave };

void ChangeMembership(BaseRectItem* groupItem, const QSet<QUuid>& uids, EMembership change)
{
    auto* group = qobject_cast<ItemGroup*>(groupItem);
    if (!group)
        return;
    const QSet<QUuid> members = group->GetChildrenIds();
    group->SetChildrenIds(change == EMembership::Join ? members + uids : members - uids);
    group->UpdateParentChildRelationships();
    group->FitToChildren();
}

} // namespace

GroupItemsCommand::GroupItemsCommand(Canvas* canvas, const QList<QUuid>& itemUids, const QUuid& groupUid,
                                     QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Group Items"), parent)
    , m_itemUids(itemUids)
    , m_groupUid(groupUid)
{
}

void GroupItemsCommand::redo()
{
    const QSharedPointer<ItemGroup> group =
        GetCanvas()->CreateGroupFromUuids({m_itemUids.cbegin(), m_itemUids.cend()}, m_groupUid).toStrongRef();
    if (!group)
        return;
    if (m_createdAtMs)
        group->SetCreatedAt(*m_createdAtMs);
    else
        m_createdAtMs = group->GetCreatedAt();
}

void GroupItemsCommand::undo()
{
    GetCanvas()->Ungroup(m_groupUid);
}

UngroupGroupsCommand::UngroupGroupsCommand(Canvas* canvas, const QSet<QUuid>& groupUids, QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Ungroup"), parent)
    , m_groupUids(groupUids)
{
}

void UngroupGroupsCommand::redo()
{
    for (const QUuid& uid : std::as_const(m_groupUids)) {
        if (const auto* group = qobject_cast<ItemGroup*>(FindItem(uid))) {
            m_records.append(group->Serialize());
            GetCanvas()->Ungroup(uid);
        }
    }
}

void UngroupGroupsCommand::undo()
{
    QList<QSharedPointer<ItemGroup>> groups;
    for (const QJsonObject& record : std::exchange(m_records, {})) {
        auto group = QSharedPointer<ItemGroup>::create();
        group->Deserialize(record);
        GetCanvas()->AddItem(group);
        groups.append(group);
    }
    // A group takes its members in as it is added, but one of them may have come back only after it.
    for (const QSharedPointer<ItemGroup>& group : std::as_const(groups)) {
        group->UpdateParentChildRelationships();
        group->FitToChildren();
    }
}

UngroupItemsFromGroupsCommand::UngroupItemsFromGroupsCommand(Canvas* canvas,
                                                             const QHash<QUuid, QSet<QUuid>>& itemsByGroup,
                                                             QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Ungroup Items"), parent)
    , m_itemsByGroup(itemsByGroup)
{
}

void UngroupItemsFromGroupsCommand::redo()
{
    for (const auto& [groupUid, uids] : std::as_const(m_itemsByGroup).asKeyValueRange())
        ChangeMembership(FindItem(groupUid), uids, EMembership::Leave);
}

void UngroupItemsFromGroupsCommand::undo()
{
    for (const auto& [groupUid, uids] : std::as_const(m_itemsByGroup).asKeyValueRange())
        ChangeMembership(FindItem(groupUid), uids, EMembership::Join);
}

AddItemsToGroupCommand::AddItemsToGroupCommand(Canvas* canvas, const QUuid& groupUid, const QSet<QUuid>& itemUids,
                                               QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Add Items to Group"), parent)
    , m_groupUid(groupUid)
    , m_itemUids(itemUids)
{
}

void AddItemsToGroupCommand::redo()
{
    ChangeMembership(FindItem(m_groupUid), m_itemUids, EMembership::Join);
}

void AddItemsToGroupCommand::undo()
{
    ChangeMembership(FindItem(m_groupUid), m_itemUids, EMembership::Leave);
}

QList<QString> UngroupGroupsCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    for (const QJsonObject& record : m_records)
        CollectRecordPaths(record, paths, except);
    return paths;
}

void UngroupGroupsCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    for (QJsonObject& record : m_records)
        record = RewrittenRecordPaths(record, rewrite).toObject();
}
