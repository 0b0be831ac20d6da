#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ItemValueCommand.h"

class SetItemZValueCommand : public ItemValueCommand<float>
{
public:
    SetItemZValueCommand(Canvas* canvas, const QUuid& uid, float oldZ, float newZ, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemZValue; }

private:
    void Apply(BaseRectItem& item, const float& z) override;
};
