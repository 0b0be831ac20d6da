#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QRectF>
#include <QTransform>
#include <QVariant>

#include <optional>
#include <utility>

/// The own transforms of an item's outermost group, and of everything in it, with their uids. A group refits under a
/// member that moves and works the members' own transforms out again through its inverse: put back by their scene
/// transforms, they would end a rounding away from the ones they had.
using FramePlacements = QList<std::pair<QUuid, QTransform>>;

struct ItemPlacement {
    QTransform transform;
    QRectF rect;        ///< An invalid one leaves the item's size alone.
    QVariant itemState; ///< See BaseRectItem::CaptureTransformState().
    /// For an item in a group, as the group and its members stood at this placement.
    std::optional<FramePlacements> frame;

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
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

    /// For a caller that has moved the item already: the item's group as it stood before, see FrameOf().
    void SetOldFrame(std::optional<FramePlacements> frame) { m_oldValue.frame = std::move(frame); }
    /// The placements of the item's outermost group and of all in it; none for an item in no group.
    static std::optional<FramePlacements> FrameOf(const BaseRectItem& item);

private:
    /// Where an item stands, in all that a step of this class may change.
    struct Standing {
        QTransform own;
        QTransform scene;
        QRectF rect;
        std::optional<FramePlacements> frame;

        bool operator==(const Standing& other) const = default;
    };
    static Standing StandingOf(const BaseRectItem& item);

    void Apply(BaseRectItem& item, const ItemPlacement& placement) override;

    /// Gives the group and the members back the own transforms they had, where they stand but a rounding away.
    void RestoreFrame(const FramePlacements& frame) const;

    bool m_sceneTransform;
    /// Until the first redo, where the item stood when the step was made from it; none when the caller had moved it
    /// already. A step whose first redo leaves the item there changed nothing and is dropped.
    std::optional<Standing> m_standingBefore;
};
