#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QTransform>

/// Pans and zooms the content inside an item's frame.
class SetItemLocalPanAndZoomCommand : public ItemValueCommand<QTransform>
{
public:
    SetItemLocalPanAndZoomCommand(ItemHost* host, const QUuid& uid, const QTransform& oldTransform,
                                  const QTransform& newTransform, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetLocalPanAndZoom; }
    /// A turn of the wheel is one step; two pans are two.
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(BaseRectItem& item, const QTransform& transform) override;
};
