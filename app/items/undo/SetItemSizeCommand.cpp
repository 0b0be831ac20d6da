/*
 * Gives an item its old or new size, width first and then height, each narrowed from double to
 * float, so a width of 0.1 is kept only to float precision.
 */
#include "app/items/undo/SetItemSizeCommand.h"

#include "app/items/BaseRectItem.h"
#include <QCoreApplication>

SetItemSizeCommand::SetItemSizeCommand(ItemHost* host, const QUuid& uid, const QSizeF& oldSize, const QSizeF& newSize,
                                       QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Set Size"), uid, oldSize, newSize, parent)
{
}

void SetItemSizeCommand::Apply(BaseRectItem& item, const QSizeF& size)
{
    item.SetWidth(static_cast<float>(size.width()));
    item.SetHeight(static_cast<float>(size.height()));
}
