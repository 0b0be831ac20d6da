/*
 * Converts a note between its JSON form and a list of typed blocks, without building any widgets.
 * Block types are translated through one table used in both directions. What the table or the
 * format does not cover is carried along: an unknown type name stays with its block, and unknown
 * top-level keys stay with the note.
 */
#include "framework/notes/NoteDocument.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <array>
#include <utility>

namespace hx::ui::widgets {

namespace {

// These names are stored in note files. With one renamed, existing blocks of that kind would be
// read as rich text with an unknown type name.
constexpr std::array<std::pair<BlockType, QLatin1StringView>, 5> kTypeNames{{
    {BlockType::Markdown, QLatin1StringView("markdown")},
    {BlockType::Audio, QLatin1StringView("audio")},
    {BlockType::Image, QLatin1StringView("image")},
    {BlockType::Gif, QLatin1StringView("gif")},
    {BlockType::Checklist, QLatin1StringView("checklist")},
}};

} // namespace

QString BlockTypeName(BlockType type)
{
    for (const auto& [known, name] : kTypeNames) {
        if (known == type)
            return name;
    }
    return {};
}

BlockType BlockTypeFromName(const QString& name)
{
    for (const auto& [type, known] : kTypeNames) {
        if (known == name)
            return type;
    }
    return BlockType::Markdown;
}

NoteDocument::NoteDocument()
    : m_title(QCoreApplication::translate("QObject", "Untitled Note"))
{
}

QJsonObject NoteDocument::Serialize() const
{
    QJsonArray blocks;
    for (const SerializedBlock& block : m_blocks) {
        QJsonObject entry{{"data", block.data}};
        // A kept name wins over the block's type, which for such a block is only the Markdown
        // fallback. With neither, "type" is left out and the entry is read back as rich text.
        if (const QString name = block.unknownTypeName.isEmpty() ? BlockTypeName(block.type) : block.unknownTypeName;
            !name.isEmpty())
            entry.insert("type", name);
        blocks.append(entry);
    }
    QJsonObject json = m_unknownKeys;
    json.insert("title", m_title);
    json.insert("blocks", blocks);
    return json;
}

void NoteDocument::Deserialize(const QJsonObject& json)
{
    m_blocks.clear();
    // A missing title becomes an empty string, not the default title from the constructor.
    m_title = json.value("title").toString();
    const QJsonArray blocks = json.value("blocks").toArray();
    for (const auto& element : blocks) {
        const QJsonObject entry = element.toObject();
        const QString name = entry.value("type").toString();
        // For "table" the fallback is Markdown, whose name "markdown" differs, so "table" is kept.
        // For "image" the name matches and nothing is kept.
        const BlockType type = BlockTypeFromName(name);
        // A missing or empty type is rich text of this version's own; only a name of another kind is kept.
        const bool known = name.isEmpty() || BlockTypeName(type) == name;
        m_blocks.append({type, entry.value("data").toObject(), known ? QString() : name});
    }
    // What is left after removing these four keys is written back by Serialize(). The two time
    // keys are dropped as well, so old values do not return that way.
    m_unknownKeys = json;
    for (const char* key : {"title", "blocks", "created_at", "modified_at"})
        m_unknownKeys.remove(QLatin1StringView(key));
}

} // namespace hx::ui::widgets
