#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QJsonObject>
#include <QList>
#include <QWeakPointer>

/// Creates an item from its record, under the given uid. For a record of an unknown type the push deletes the command,
/// leaving the stack as it was, so afterwards ask the canvas for the uid rather than the command for its item.
///
/// Undo takes the item's record anew, so that redo brings it back with what changed without an undo step, such as a
/// finished download; an item that had left the board without one, such as by a cut, does not come back.
///
/// Within one undo macro an addition pushed right after another joins it, and the push deletes the newer command too.
/// The joined command redoes its additions in the order they were pushed and undoes them in that same order: the scene
/// lets go of its items the fastest when the earliest added goes first, which the undo of a large paste waits on.
class AddItemToCanvasCommand : public CanvasUndoCommand
{
public:
    /// With `select` the new item becomes the only selected one.
    AddItemToCanvasCommand(Canvas* canvas, const QUuid& uid, const QJsonObject& record, bool select);
    /// Records items that are on the board already, made without a step, as one addition: its push changes nothing,
    /// and undo and redo then take all of them away and bring them back.
    static AddItemToCanvasCommand* ForItemsOnBoard(Canvas* canvas, const QList<QUuid>& uids);

    int id() const override { return commandids::kAddItem; }
    bool mergeWith(const QUndoCommand* other) override;
    /// When none of the records makes an item.
    bool ChangesNothing() const override;
    void undo() override;
    void redo() override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

    /// The item that the last redo created, of the last addition when several joined; null when it could not be made.
    QWeakPointer<BaseRectItem> GetCreatedItem() const { return m_createdItem; }

private:
    struct Addition {
        QUuid uid;
        QJsonObject record;
        bool select;
        /// Whether the last undo found the item to take away.
        bool undone = true;
    };

    QList<Addition> m_additions;
    /// Whether the next redo is the push of items that are there already.
    bool m_madeAlready = false;
    QWeakPointer<BaseRectItem> m_createdItem;
};
