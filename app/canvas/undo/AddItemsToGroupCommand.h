/*
 * Names the group and its new members by uid, so the command holds no pointer to an item that
 * another undo step may remove and make again.
 */
#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QSet>
#include <QUuid>

/// Adds items to an existing group.
class AddItemsToGroupCommand : public CanvasUndoCommand
{
public:
    AddItemsToGroupCommand(Canvas* canvas, const QUuid& groupUid, const QSet<QUuid>& itemUids,
                           QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kAddItemsToGroup; }
    void redo() override;
    void undo() override;

private:
    QUuid m_groupUid;
    QSet<QUuid> m_itemUids;
};
