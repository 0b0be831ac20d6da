#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemUndoCommand.h"

#include <QHash>

/// Takes several media items to other frames in one step, the one way in which a change of frame is recorded. An undo
/// gives back what the change took along, as the crop and size of a PDF's page. A run of steps on the same items
/// within one gesture merges (a held arrow key); two clicks of Next page are two steps.
class BatchSetCurrentFrameCommand : public ItemUndoCommand
{
public:
    /// From an item's uid to a frame index.
    using Frames = QHash<QUuid, int>;

    /// `oldFrames` are those that the items show now.
    BatchSetCurrentFrameCommand(ItemHost* host, const Frames& oldFrames, const Frames& newFrames,
                                QUndoCommand* parent = nullptr);

    /// Takes the items to `frames` as one step on `host`'s history, leaving out those that are there already; pushes
    /// nothing when none moves.
    static void Push(ItemHost* host, const Frames& frames);

    int id() const override { return commandids::kBatchSetCurrentFrame; }
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    using Views = QHash<QUuid, QVariant>;

    Frames m_oldFrames;
    Frames m_newFrames;
    Views m_oldViews;
    /// Taken at the first redo.
    Views m_newViews;
    /// See hx::input::GestureCount().
    quint64 m_gesture;
};
