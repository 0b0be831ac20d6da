#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ItemValueCommand.h"

#include <QRectF>
#include <QTransform>
#include <QVariant>

struct ItemPlacement {
    QTransform transform;
    QRectF rect;        ///< An invalid one leaves the item's size alone.
    QVariant itemState; ///< See BaseRectItem::CaptureTransformState().
};

/// Moves, scales or rotates an item, and may resize it too.
class SetItemTransformCommand : public ItemValueCommand<ItemPlacement>
{
public:
    /// With `sceneTransform` the transforms are relative to the scene, else to the item's parent.
    SetItemTransformCommand(Canvas* canvas, const QUuid& uid, const QTransform& oldTransform,
                            const QTransform& newTransform, bool sceneTransform, const QRectF& oldRect = {},
                            const QRectF& newRect = {}, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemTransform; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(BaseRectItem& item, const ItemPlacement& placement) override;

    bool m_sceneTransform;
};
