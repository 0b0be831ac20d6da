/*
 * An undo step for an item's z, built on ItemValueCommand with float values and an id of its own.
 */
#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

class SetItemZValueCommand : public ItemValueCommand<float>
{
public:
    SetItemZValueCommand(ItemHost* host, const QUuid& uid, float oldZ, float newZ, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemZValue; }

private:
    void Apply(BaseRectItem& item, const float& z) override;
};
