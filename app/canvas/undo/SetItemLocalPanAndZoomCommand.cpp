#include "app/canvas/undo/SetItemLocalPanAndZoomCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"

SetItemLocalPanAndZoomCommand::SetItemLocalPanAndZoomCommand(Canvas* canvas, const QUuid& uid,
                                                             const QTransform& oldTransform,
                                                             const QTransform& newTransform, QUndoCommand* parent)
    : ItemValueCommand(canvas, QStringLiteral("Set local pan and zoom"), uid, oldTransform, newTransform, parent)
{
}

void SetItemLocalPanAndZoomCommand::Apply(BaseRectItem& item, const QTransform& transform)
{
    if (auto* content = dynamic_cast<ILocalPanZoom*>(&item)) {
        content->SetLocalZoomPanTr(transform);
        item.update();
    }
}
