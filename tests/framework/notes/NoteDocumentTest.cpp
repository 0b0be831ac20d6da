/*
 * Exercises the JSON form of a note without a widget: which block type a stored entry is read as,
 * and whether a written note reads back to the same JSON.
 */
#include "framework/notes/NoteDocument.h"

#include "tests/support/Testing.h"

#include <QJsonArray>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::NoteDocument;

TEST(NoteDocument, ReadsEveryBlockAndTakesUnknownTypesAsText)
{
    const struct {
        QJsonValue type;
        BlockType expected;
    } cases[] = {
        {"checklist", BlockType::Checklist}, {"gif", BlockType::Gif},   {"video", BlockType::Markdown},
        {"Markdown", BlockType::Markdown},   {{}, BlockType::Markdown}, {"audio", BlockType::Audio},
    };
    QJsonArray blocks;
    for (const auto& entry : cases) {
        QJsonObject block{{"data", QJsonObject{{"file", "a.png"}}}};
        // The row with {} holds a null value, so its block gets no type key and covers an entry
        // that never named its kind.
        if (!entry.type.isNull())
            block.insert("type", entry.type);
        blocks.append(block);
    }
    // Not an object, yet it still takes a place in the list as a block with empty data, hence one
    // block more than there are cases.
    blocks.append(42);

    NoteDocument document;
    document.Deserialize({{"blocks", blocks}});
    EXPECT_EQ(document.GetTitle(), "");
    const auto read = document.GetBlocks();
    ASSERT_EQ(read.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(read[i].type, cases[i].expected) << i;
        EXPECT_EQ(read[i].data.value("file").toString(), "a.png") << i;
    }
    EXPECT_TRUE(read.last().data.isEmpty());
}

TEST(NoteDocument, WritesTitleAndBlocksByName)
{
    NoteDocument document;
    EXPECT_EQ(document.GetTitle(), "Untitled Note");
    document.SetTitle("Plan");
    document.SetBlocks({{BlockType::Image, {{"file", "x.png"}}}, {BlockType::Checklist, {}}});

    const QJsonObject json = document.Serialize();
    // keys() comes sorted, so the expected order is alphabetical.
    EXPECT_EQ(json.keys(), (QStringList{"blocks", "title"}));
    EXPECT_EQ(json["blocks"][0]["type"].toString(), "image");
    EXPECT_EQ(json["blocks"][1]["type"].toString(), "checklist");

    NoteDocument copy;
    copy.Deserialize(json);
    EXPECT_EQ(copy.Serialize(), json);
}
