#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/canvas/undo/CommandIds.h"

#include <QJsonObject>

#include <optional>

/// Removes an item. Undo makes a new one from the record taken at the first removal.
class RemoveItemFromCanvasCommand : public CanvasUndoCommand
{
public:
    RemoveItemFromCanvasCommand(Canvas* canvas, const QUuid& uid);

    int id() const override { return commandids::kRemoveItem; }
    void undo() override;
    void redo() override;

private:
    QUuid m_uid;
    std::optional<QJsonObject> m_record;
};
