#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QList>
#include <QUuid>

#include <optional>

/// Makes a group around items, under the same uid at every redo.
class GroupItemsCommand : public CanvasUndoCommand
{
public:
    GroupItemsCommand(Canvas* canvas, const QList<QUuid>& itemUids, const QUuid& groupUid,
                      QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kGroupItems; }
    void redo() override;
    void undo() override;

private:
    QList<QUuid> m_itemUids;
    QUuid m_groupUid;
    std::optional<qint64> m_createdAtMs;
};
