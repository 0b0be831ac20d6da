#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"

#include "app/canvas/Canvas.h"
#include "app/items/structure/ItemGroup.h"
#include <QCoreApplication>

RemoveItemFromCanvasCommand::RemoveItemFromCanvasCommand(Canvas* canvas, const QUuid& uid)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Remove Item"))
    , m_uid(uid)
{
}

void RemoveItemFromCanvasCommand::undo()
{
    if (!m_record)
        return;
    const QSharedPointer<BaseRectItem> item = GetCanvas()->CreateItem(*m_record);
    if (!item)
        return;
    item->SetUID(m_uid);
    GetCanvas()->AddItem(item);
    ResumePlayback(*item, *m_record);
    if (auto* group = qobject_cast<ItemGroup*>(FindItem(m_groupUid))) {
        group->AddItemUid(m_uid);
        group->ParentItem(item.data());
    }
}

void RemoveItemFromCanvasCommand::redo()
{
    BaseRectItem* item = RequireItem(m_uid);
    if (!item)
        return;
    // Taken on every redo: since the last undo the item may have changed without an undo step.
    m_record = GetCanvas()->RecordOfLeavingItem(*item);
    ItemGroup* group = ItemGroup::GetParentGroupForItem(item);
    m_groupUid = group ? group->GetUID() : QUuid();
    if (group)
        group->RemoveItemUid(m_uid);
    GetCanvas()->RemoveItem(m_uid);
}

QList<QString> RemoveItemFromCanvasCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    if (m_record)
        CollectRecordPaths(*m_record, paths, except);
    return paths;
}

void RemoveItemFromCanvasCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    if (m_record)
        m_record = RewrittenRecordPaths(*m_record, rewrite).toObject();
}
