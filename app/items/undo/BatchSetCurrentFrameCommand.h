#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemUndoCommand.h"

#include <QHash>

/// Takes several media items to other frames in one step. A run of steps on the same items merges.
class BatchSetCurrentFrameCommand : public ItemUndoCommand
{
public:
    /// From an item's uid to a frame index.
    using Frames = QHash<QUuid, int>;

    BatchSetCurrentFrameCommand(ItemHost* host, const Frames& oldFrames, const Frames& newFrames,
                                QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kBatchSetCurrentFrame; }
    void undo() override { Apply(m_oldFrames); }
    void redo() override { Apply(m_newFrames); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(const Frames& frames);

    Frames m_oldFrames;
    Frames m_newFrames;
};
