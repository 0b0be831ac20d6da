#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/content/SvgItem.h"
#include "app/items/undo/CommandIds.h"

/// Swaps a drawing between what it was before a session continued it and what it was afterwards.
class CommitDrawingSessionCommand : public CanvasUndoCommand
{
public:
    CommitDrawingSessionCommand(Canvas* canvas, const QUuid& uid, SvgItem::FileState oldState,
                                SvgItem::FileState newState, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kCommitDrawingSession; }
    void undo() override { ApplyFileState(m_oldState); }
    void redo() override { ApplyFileState(m_newState); }

private:
    void ApplyFileState(const SvgItem::FileState& state);

    QUuid m_uid;
    SvgItem::FileState m_oldState;
    SvgItem::FileState m_newState;
};
