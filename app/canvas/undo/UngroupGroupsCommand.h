#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/undo/CommandIds.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QUuid>

/// Dissolves whole groups; undo brings them back with every stored property.
class UngroupGroupsCommand : public CanvasUndoCommand
{
public:
    UngroupGroupsCommand(Canvas* canvas, const QSet<QUuid>& groupUids, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kUngroupGroups; }
    void redo() override;
    void undo() override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    QSet<QUuid> m_groupUids;
    QList<QJsonObject> m_records;
};
