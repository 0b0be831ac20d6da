#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QList>

#include <list>

class SvgItem;

/// Replaces drawings with one that holds all their strokes, and selects it. Items that are no drawings are left alone.
/// Without any stroke, as when the drawings have left the board, the command changes nothing; when the new file cannot
/// be written, the board stays as it is and the command is obsolete.
class MergeSvgDrawingsCommand : public CanvasUndoCommand
{
public:
    MergeSvgDrawingsCommand(Canvas* canvas, const QList<QUuid>& sourceUids, const QUuid& mergedUid,
                            QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kMergeSvgDrawings; }
    void undo() override;
    void redo() override;
    bool ChangesNothing() const override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    /// The drawings of the sources that are on the board.
    QList<SvgItem*> Sources() const;

    QList<QUuid> m_sourceUids;
    QUuid m_mergedUid;
    std::list<RemoveItemFromCanvasCommand> m_removals;
};
