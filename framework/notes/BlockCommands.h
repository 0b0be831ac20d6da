#pragma once

#include "framework/notes/BlockType.h"

#include <QJsonObject>
#include <QUndoCommand>
#include <QUuid>

namespace hx::ui::widgets {

class AbstractBlock;
class NoteEditorWidget;

// The block steps of a note's history. They find their block by its id, so that a block that moved, or a merge that
// bypassed the history, never makes them act on another block; and a block taken away keeps what was typed into it.

class MoveBlockCommand : public QUndoCommand
{
public:
    MoveBlockCommand(NoteEditorWidget* editor, int from, int to);

    void redo() override;
    void undo() override;

private:
    void MoveTo(int index);

    NoteEditorWidget* m_editor;
    QUuid m_blockId;
    int m_from;
    int m_to;
};

class InsertBlockCommand : public QUndoCommand
{
public:
    InsertBlockCommand(NoteEditorWidget* editor, BlockType type, const QJsonObject& data, int index);

    void redo() override;
    void undo() override;

    QUuid GetBlockId() const { return m_blockId; }
    /// What the block holds, as of the last time it was taken out.
    const QJsonObject& GetBlockData() const { return m_data; }

private:
    NoteEditorWidget* m_editor;
    BlockType m_type;
    QString m_unknownTypeName;
    QJsonObject m_data;
    int m_index;
    QUuid m_blockId = QUuid::createUuid();
};

class RemoveBlockCommand : public QUndoCommand
{
public:
    RemoveBlockCommand(NoteEditorWidget* editor, AbstractBlock* block);

    void redo() override;
    void undo() override;

    /// What the block holds, as of the last time it was taken out.
    const QJsonObject& GetBlockData() const { return m_data; }

private:
    NoteEditorWidget* m_editor;
    BlockType m_type;
    QString m_unknownTypeName;
    QJsonObject m_data;
    int m_index;
    QUuid m_blockId;
};

} // namespace hx::ui::widgets
