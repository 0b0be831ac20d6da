#include "app/items/undo/ItemUndoCommand.h"

#include "app/items/ItemHost.h"

ItemUndoCommand::ItemUndoCommand(ItemHost* host, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_host(host)
{
}

BaseRectItem* ItemUndoCommand::FindItem(const QUuid& uid) const
{
    return m_host->GetItemByUuid(uid).lock().data();
}

BaseRectItem* ItemUndoCommand::RequireItem(const QUuid& uid)
{
    BaseRectItem* item = FindItem(uid);
    if (!item)
        setObsolete(true);
    return item;
}
