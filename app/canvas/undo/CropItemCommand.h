#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ItemValueCommand.h"
#include "app/items/ItemCropInfo.h"

/// Crops an item. Every crop is a step of its own.
class CropItemCommand : public ItemValueCommand<ItemCropInfo>
{
public:
    CropItemCommand(Canvas* canvas, const QUuid& uid, const ItemCropInfo& oldCrop, const ItemCropInfo& newCrop,
                    QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kCropItem; }
    bool mergeWith(const QUndoCommand*) override { return false; }
    void undo() override;

private:
    void Apply(BaseRectItem& item, const ItemCropInfo& crop) override;

    QTransform m_parentToScene; ///< Of the item's group, when the crops were worked out.
};
