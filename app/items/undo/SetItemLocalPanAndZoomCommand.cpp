/*
 * Gives the content inside an item its old or new transform through ILocalPanZoom, and folds the
 * changes of one gesture into a single step.
 */
#include "app/items/undo/SetItemLocalPanAndZoomCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include <QCoreApplication>

SetItemLocalPanAndZoomCommand::SetItemLocalPanAndZoomCommand(ItemHost* host, const QUuid& uid,
                                                             const QTransform& oldTransform,
                                                             const QTransform& newTransform, QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Set local pan and zoom"), uid, oldTransform,
                       newTransform, parent)
{
}

bool SetItemLocalPanAndZoomCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<SetItemLocalPanAndZoomCommand>(other);
    // The base merge compares only class and uid, so the gesture is checked first.
    return newer && IsSameGesture(*newer) && ItemValueCommand::mergeWith(other);
}

void SetItemLocalPanAndZoomCommand::Apply(BaseRectItem& item, const QTransform& transform)
{
    // An item without ILocalPanZoom stays as it is; unlike a missing item, that does not make the
    // step obsolete.
    if (auto* content = dynamic_cast<ILocalPanZoom*>(&item)) {
        content->SetLocalZoomPanTr(transform);
        item.update();
    }
}
