/*
 * An undo step that keeps item and group ids, not pointers, and merges nothing itself.
 */
#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QHash>
#include <QSet>
#include <QUuid>

/// Takes some members out of their groups.
class UngroupItemsFromGroupsCommand : public CanvasUndoCommand
{
public:
    UngroupItemsFromGroupsCommand(Canvas* canvas, const QHash<QUuid, QSet<QUuid>>& itemsByGroup,
                                  QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kUngroupItemsFromGroups; }
    void redo() override;
    void undo() override;

private:
    // For each group, the members concerned; a set, so no member is listed twice.
    QHash<QUuid, QSet<QUuid>> m_itemsByGroup;
};
