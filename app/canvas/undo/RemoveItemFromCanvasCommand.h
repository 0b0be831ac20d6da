#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QJsonObject>

#include <optional>

/// Removes an item. Undo makes a new one from the record taken at the last removal.
class RemoveItemFromCanvasCommand : public CanvasUndoCommand
{
public:
    RemoveItemFromCanvasCommand(Canvas* canvas, const QUuid& uid);

    int id() const override { return commandids::kRemoveItem; }
    void undo() override;
    void redo() override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    QUuid m_uid;
    QUuid m_groupUid; ///< Of the group that the item was in, which goes on listing it.
    std::optional<QJsonObject> m_record;
};
