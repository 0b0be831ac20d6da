#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemUndoCommand.h"

#include <QHash>

/// Takes several media items to other frames in one step, the one way in which a change of frame is recorded. An undo
/// gives back what the change took along, as the crop and size of a PDF's page. Each undo and redo gives back exactly
/// where the items were before the one that it reverses, also where they have played on since. A run of steps on the
/// same items within one gesture merges (a held arrow key); two clicks of Next page are two steps.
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

    /// Notes where the items of `frames` are now, for the undo or redo that reverses the next move.
    void TakePlaces(Frames& frames, Views& views) const;
    void Apply(const Frames& frames, const Views& views);

    // Where the undo and the redo take the items: each notes where they are before it moves them, for the one that
    // reverses it.
    Frames m_oldFrames;
    Frames m_newFrames;
    Views m_oldViews;
    Views m_newViews;
    /// See hx::input::GestureCount().
    quint64 m_gesture;
    bool m_done = false;
};
