#pragma once

#include "framework/notes/BlockType.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace hx::ui::widgets {

/// A note as a plain value: a title and its blocks in order.
class NoteDocument
{
public:
    struct SerializedBlock {
        BlockType type = BlockType::Markdown;
        /// The block's own state. Blocks that show a file name it in the member "file".
        QJsonObject data;
        /// The stored "type" when it names none of the known kinds (a newer version's block), written back as it was;
        /// empty otherwise.
        QString unknownTypeName;
    };

    /// "Untitled Note", without blocks.
    NoteDocument();

    QString GetTitle() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    QList<SerializedBlock> GetBlocks() const { return m_blocks; }
    void SetBlocks(const QList<SerializedBlock>& blocks) { m_blocks = blocks; }
    /// The file's top-level keys that this version does not know, written back unchanged.
    QJsonObject GetUnknownKeys() const { return m_unknownKeys; }
    void SetUnknownKeys(const QJsonObject& keys) { m_unknownKeys = keys; }

    QJsonObject Serialize() const;
    /// Drops no block: one of an unknown type counts as rich text, and keeps its type name for the next save.
    void Deserialize(const QJsonObject& json);

private:
    QString m_title;
    QList<SerializedBlock> m_blocks;
    QJsonObject m_unknownKeys;
};

} // namespace hx::ui::widgets
