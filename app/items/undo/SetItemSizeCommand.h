#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QSizeF>

/// Resizes an item. Unlike the other commands it stays on the stack when its item is gone.
class SetItemSizeCommand : public ItemValueCommand<QSizeF>
{
public:
    SetItemSizeCommand(ItemHost* host, const QUuid& uid, const QSizeF& oldSize, const QSizeF& newSize,
                       QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemSize; }

private:
    void Apply(BaseRectItem& item, const QSizeF& size) override;
    void OnItemGone() override {}
};
