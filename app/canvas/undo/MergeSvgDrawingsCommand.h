#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QList>

#include <list>

/// Replaces drawings with one that holds all their strokes, and selects it. Items that are no drawings are left alone.
/// Without any stroke, or when the new file cannot be written, the board stays as it is and the command is obsolete.
class MergeSvgDrawingsCommand : public CanvasUndoCommand
{
public:
    MergeSvgDrawingsCommand(Canvas* canvas, const QList<QUuid>& sourceUids, const QUuid& mergedUid,
                            QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kMergeSvgDrawings; }
    void undo() override;
    void redo() override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    QList<QUuid> m_sourceUids;
    QUuid m_mergedUid;
    std::list<RemoveItemFromCanvasCommand> m_removals;
};
