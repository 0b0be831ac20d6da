/*
 * Implements undo and redo for moving, inserting and removing blocks. Commands hold a block's id,
 * data and position but no pointer to it, because a removed block is destroyed and a new one is
 * built when it comes back. Taking a block out refreshes the stored data and position, and
 * restoring it reads them, so each undo and redo continues from the latest state. Pushing a
 * command onto the undo stack runs redo() at once, which is what carries out the first change.
 */
#include "framework/notes/BlockCommands.h"

#include "framework/notes/AbstractBlock.h"
#include "framework/notes/BlockRegistry.h"
#include "framework/notes/NoteEditorWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace hx::ui::widgets {

namespace {

QString CommandText(const char* text)
{
    return QCoreApplication::translate("NoteEditorWidget", text);
}

/// Puts a block built from `data` back under its old id, at `index` or at the end when the list has shrunk since.
void Restore(NoteEditorWidget& editor, BlockType type, const QString& unknownTypeName, const QJsonObject& data,
             const QUuid& id, int index)
{
    AbstractBlock* block = BlockRegistry::Get().CreateBlock(type, &editor);
    if (!block)
        return;
    // The block gets its id and content before it is inserted. The editor connects to it only on
    // insertion, so filling it here is not reported as a change to the note.
    block->SetBlockId(id);
    block->Deserialize(data);
    block->KeepUnknownData(unknownTypeName, data);
    editor.InsertBlock(std::clamp(index, 0, editor.GetBlockCount()), block);
}

/// Removes the block, keeping what it holds and where it stood so that it can be restored.
void TakeOut(NoteEditorWidget& editor, const QUuid& id, QJsonObject* data, int* index)
{
    AbstractBlock* block = editor.FindBlockById(id);
    if (!block)
        return;
    *data = block->SerializeForFile();
    *index = editor.GetBlockIndex(block);
    // Removal comes last, since the block has no index afterwards and is on its way to being
    // deleted.
    editor.RemoveBlock(block);
}

} // namespace

MoveBlockCommand::MoveBlockCommand(NoteEditorWidget* editor, int from, int to)
    : QUndoCommand(CommandText("move block"))
    , m_editor(editor)
    , m_from(from)
    , m_to(to)
{
    if (const AbstractBlock* block = editor->GetBlockAt(from))
        m_blockId = block->GetBlockId();
}

void MoveBlockCommand::MoveTo(int index)
{
    const int current = m_editor->GetBlockIndex(m_editor->FindBlockById(m_blockId));
    // A block that is no longer in the note has index -1 and is left alone. Otherwise there is at
    // least one block, so the clamp has a valid range even if the note has shrunk since.
    if (current >= 0)
        m_editor->MoveBlock(current, std::clamp(index, 0, m_editor->GetBlockCount() - 1));
}

void MoveBlockCommand::redo()
{
    MoveTo(m_to);
}

void MoveBlockCommand::undo()
{
    MoveTo(m_from);
}

InsertBlockCommand::InsertBlockCommand(NoteEditorWidget* editor, BlockType type, const QJsonObject& data, int index)
    : QUndoCommand(CommandText("insert block"))
    , m_editor(editor)
    , m_type(type)
    , m_data(data)
    , m_index(index)
{
}

void InsertBlockCommand::redo()
{
    Restore(*m_editor, m_type, m_unknownTypeName, m_data, m_blockId, m_index);
}

void InsertBlockCommand::undo()
{
    // Overwrites the data given at construction, so text typed after the insertion comes back with
    // the next redo.
    TakeOut(*m_editor, m_blockId, &m_data, &m_index);
}

RemoveBlockCommand::RemoveBlockCommand(NoteEditorWidget* editor, AbstractBlock* block)
    : QUndoCommand(CommandText("remove block"))
    , m_editor(editor)
    , m_type(block->GetBlockType())
    , m_unknownTypeName(block->GetUnknownTypeName())
    , m_data(block->SerializeForFile())
    , m_index(editor->GetBlockIndex(block))
    , m_blockId(block->GetBlockId())
{
}

void RemoveBlockCommand::redo()
{
    TakeOut(*m_editor, m_blockId, &m_data, &m_index);
}

void RemoveBlockCommand::undo()
{
    Restore(*m_editor, m_type, m_unknownTypeName, m_data, m_blockId, m_index);
}

} // namespace hx::ui::widgets
