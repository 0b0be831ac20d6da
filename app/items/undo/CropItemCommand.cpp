#include "app/items/undo/CropItemCommand.h"

#include "app/items/BaseRectItem.h"
#include <QCoreApplication>

CropItemCommand::CropItemCommand(ItemHost* host, const QUuid& uid, const ItemCropInfo& oldCrop,
                                 const ItemCropInfo& newCrop, QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Crop Item"), uid, oldCrop, newCrop, parent)
{
    if (const BaseRectItem* item = FindItem(uid); item && item->parentItem())
        m_parentToScene = item->parentItem()->sceneTransform();
}

void CropItemCommand::undo()
{
    BaseRectItem* item = RequireItem(m_uid);
    if (!item)
        return;
    // An old crop that tells the item's size and place gives them back exactly, even if it was no crop at all.
    if (m_oldValue.IsCropped() || m_oldValue.GetLocalRect().isValid())
        Apply(*item, m_oldValue);
    else
        item->ResetCrop();
    item->SetIsCropped(m_oldValue.IsCropped());
}

void CropItemCommand::redo()
{
    ItemValueCommand::redo();
    if (BaseRectItem* item = FindItem(m_uid))
        item->SetIsCropped(m_newValue.IsCropped());
}

void CropItemCommand::Apply(BaseRectItem& item, const ItemCropInfo& crop)
{
    item.ApplyCropInfo(crop);
    // The crop places the item in its group's frame, which every refit moves.
    if (item.parentItem() && crop.GetLocalRect().isValid())
        item.SetSceneTransform(crop.GetItemTransform() * m_parentToScene);
}
