#include "app/canvas/undo/SetItemZValueCommand.h"

#include "app/items/BaseRectItem.h"

SetItemZValueCommand::SetItemZValueCommand(Canvas* canvas, const QUuid& uid, float oldZ, float newZ,
                                           QUndoCommand* parent)
    : ItemValueCommand(canvas, QStringLiteral("Set Z Value"), uid, oldZ, newZ, parent)
{
}

void SetItemZValueCommand::Apply(BaseRectItem& item, const float& z)
{
    item.SetZ(z);
}
