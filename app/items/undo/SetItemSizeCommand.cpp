#include "app/items/undo/SetItemSizeCommand.h"

#include "app/items/BaseRectItem.h"

SetItemSizeCommand::SetItemSizeCommand(ItemHost* host, const QUuid& uid, const QSizeF& oldSize, const QSizeF& newSize,
                                       QUndoCommand* parent)
    : ItemValueCommand(host, QStringLiteral("Set Size"), uid, oldSize, newSize, parent)
{
}

void SetItemSizeCommand::Apply(BaseRectItem& item, const QSizeF& size)
{
    item.SetWidth(static_cast<float>(size.width()));
    item.SetHeight(static_cast<float>(size.height()));
}
