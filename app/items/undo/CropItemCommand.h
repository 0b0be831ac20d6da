#pragma once

#include "app/items/ItemCropInfo.h"
#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

/// Crops an item. Every crop is a step of its own.
class CropItemCommand : public ItemValueCommand<ItemCropInfo>
{
public:
    CropItemCommand(ItemHost* host, const QUuid& uid, const ItemCropInfo& oldCrop, const ItemCropInfo& newCrop,
                    QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kCropItem; }
    bool mergeWith(const QUndoCommand*) override { return false; }
    void undo() override;
    /// A crop that is not marked cropped, as Reset Crop gives, leaves the item uncropped.
    void redo() override;

private:
    void Apply(BaseRectItem& item, const ItemCropInfo& crop) override;

    QTransform m_parentToScene; ///< Of the item's group, when the crops were worked out.
};
