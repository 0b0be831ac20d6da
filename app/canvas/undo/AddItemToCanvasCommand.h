#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QJsonObject>
#include <QWeakPointer>

/// Creates an item from its record, under the given uid. For a record of an unknown type the push deletes the command,
/// so afterwards ask the canvas for the uid rather than the command for its item.
class AddItemToCanvasCommand : public CanvasUndoCommand
{
public:
    /// With `select` the new item becomes the only selected one.
    AddItemToCanvasCommand(Canvas* canvas, const QUuid& uid, const QJsonObject& record, bool select);

    int id() const override { return commandids::kAddItem; }
    void undo() override;
    void redo() override;

    /// The item that the last redo created.
    QWeakPointer<BaseRectItem> GetCreatedItem() const { return m_createdItem; }

private:
    bool m_select;
    QJsonObject m_record;
    QUuid m_uid;
    QWeakPointer<BaseRectItem> m_createdItem;
};
