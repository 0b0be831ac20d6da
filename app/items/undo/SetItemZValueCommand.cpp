#include "app/items/undo/SetItemZValueCommand.h"

#include "app/items/BaseRectItem.h"

SetItemZValueCommand::SetItemZValueCommand(ItemHost* host, const QUuid& uid, float oldZ, float newZ,
                                           QUndoCommand* parent)
    : ItemValueCommand(host, QStringLiteral("Set Z Value"), uid, oldZ, newZ, parent)
{
}

void SetItemZValueCommand::Apply(BaseRectItem& item, const float& z)
{
    item.SetZ(z);
}
