#include "app/canvas/undo/CropItemCommand.h"

#include "app/items/BaseRectItem.h"

CropItemCommand::CropItemCommand(Canvas* canvas, const QUuid& uid, const ItemCropInfo& oldCrop,
                                 const ItemCropInfo& newCrop, QUndoCommand* parent)
    : ItemValueCommand(canvas, QStringLiteral("Crop Item"), uid, oldCrop, newCrop, parent)
{
}

void CropItemCommand::undo()
{
    if (m_oldValue.IsCropped()) {
        ItemValueCommand::undo();
    } else if (BaseRectItem* item = RequireItem(m_uid)) {
        item->ResetCrop();
        item->ResetLastCropInfo();
    }
}

void CropItemCommand::Apply(BaseRectItem& item, const ItemCropInfo& crop)
{
    item.ApplyCropInfo(crop);
}
