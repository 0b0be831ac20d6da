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
    /// The files of both states: a drawing that shared its file with a copy was given one of its own, which stays on
    /// disk when undo takes it back to the shared one, for a redo to name again.
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    void ApplyFileState(const SvgItem::FileState& state);

    QUuid m_uid;
    SvgItem::FileState m_oldState;
    SvgItem::FileState m_newState;
};
