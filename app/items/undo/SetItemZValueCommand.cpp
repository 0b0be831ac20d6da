/*
 * Hands the old and new z to ItemValueCommand under a translated title; Apply() then puts
 * whichever value it is given on the item.
 */
#include "app/items/undo/SetItemZValueCommand.h"

#include "app/items/BaseRectItem.h"
#include <QCoreApplication>

SetItemZValueCommand::SetItemZValueCommand(ItemHost* host, const QUuid& uid, float oldZ, float newZ,
                                           QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Set Z Value"), uid, oldZ, newZ, parent)
{
}

void SetItemZValueCommand::Apply(BaseRectItem& item, const float& z)
{
    item.SetZ(z);
}
