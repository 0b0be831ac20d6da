#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ItemValueCommand.h"

#include <QSizeF>

/// Resizes an item. Unlike the other commands it stays on the stack when its item is gone.
class SetItemSizeCommand : public ItemValueCommand<QSizeF>
{
public:
    SetItemSizeCommand(Canvas* canvas, const QUuid& uid, const QSizeF& oldSize, const QSizeF& newSize,
                       QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemSize; }

private:
    void Apply(BaseRectItem& item, const QSizeF& size) override;
    void OnItemGone() override {}
};
