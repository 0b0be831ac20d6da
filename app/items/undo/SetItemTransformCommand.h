#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QRectF>
#include <QTransform>
#include <QVariant>

struct ItemPlacement {
    QTransform transform;
    QRectF rect;        ///< An invalid one leaves the item's size alone.
    QVariant itemState; ///< See BaseRectItem::CaptureTransformState().

    /// Whether the two place the item alike. A rect that one of them does not give leaves the size as it is.
    bool operator==(const ItemPlacement& other) const
    {
        return transform == other.transform && itemState == other.itemState &&
               (rect == other.rect || !rect.isValid() || !other.rect.isValid());
    }
};

/// Moves, scales or rotates an item, and may resize it too.
class SetItemTransformCommand : public ItemValueCommand<ItemPlacement>
{
public:
    /// With `sceneTransform` the transforms are relative to the scene, else to the item's parent.
    SetItemTransformCommand(ItemHost* host, const QUuid& uid, const QTransform& oldTransform,
                            const QTransform& newTransform, bool sceneTransform, const QRectF& oldRect = {},
                            const QRectF& newRect = {}, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemTransform; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(BaseRectItem& item, const ItemPlacement& placement) override;

    bool m_sceneTransform;
};
