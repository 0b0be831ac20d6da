/*
 * Checks how RunMigrations brings older boards to format 2, in place: the scale of a text moves
 * into its size and fonts, and opaque black behind pictures becomes transparent. The first tests
 * build small boards in memory and compare the whole result, so that an unwanted change shows as
 * well. The last one reads a complete file through BoardLoader.
 */
#include "app/shell/services/BoardMigration.h"

#include "app/board/window/files/BoardLoader.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

struct TextRecord {
    double width, height;
    double m11, m12, m21, m22;
    QString html;
};

// Builds a board with one item. The entry type "kept" and the offsets 7 and 9 are the same before
// and after, so a migration that touches them fails the comparison.
QJsonObject FileWith(const TextRecord& text, const QString& type = "TextItem")
{
    const auto entry = [](const char* name, const QJsonValue& value) {
        return QJsonObject{{"name", name}, {"type", "kept"}, {"value", value}};
    };
    const QJsonObject transform{{"m11", text.m11}, {"m12", text.m12}, {"m13", 0}, {"m21", text.m21}, {"m22", text.m22},
                                {"m23", 0},        {"m31", 7},        {"m32", 9}, {"m33", 1}};
    const QJsonArray properties{entry("width", text.width), entry("height", text.height),
                                entry("itemTransform", transform), entry("html", text.html)};
    return {{"board", QJsonObject{{"items", QJsonArray{QJsonObject{{"type", type}, {"properties", properties}}}}}}};
}

} // namespace

TEST(BoardMigration, MovesTextScaleIntoSizeAndFonts)
{
    // Each axis is scaled by its length: (3, 4) has length 5, so 100 by 40 becomes 500 by 200, the
    // matrix keeps the pure rotation 0.6 and 0.8, and 2pt becomes 10.0pt. Fonts take the smaller
    // factor, as with 3 and 2, where 12pt becomes 24.0pt; sizes in px stay. The 16 by 16 box
    // becomes 200 by 30, not 8 by 8, though a width of 100 is kept elsewhere. An axis of length 0
    // cannot be divided out, so that text stays as it is.
    const std::pair<TextRecord, TextRecord> cases[] = {
        {{100, 40, 2, 0, 0, 2, "a font-size:12pt b font-size: 9.5pt; font-size:12px"},
         {200, 80, 1, 0, 0, 1, "a font-size:24.0pt b font-size:19.0pt; font-size:12px"}},
        {{100, 40, 3, 4, -4, 3, "font-size:2pt"}, {500, 200, 0.6, 0.8, -0.8, 0.6, "font-size:10.0pt"}},
        {{100, 40, 1, 0, 0, 3, "font-size:12pt"}, {100, 120, 1, 0, 0, 1, "font-size:12pt"}},
        // The larger factor made 36 pt of a text in a box 40 px high.
        {{100, 40, 3, 0, 0, 1, "font-size:12pt"}, {300, 40, 1, 0, 0, 1, "font-size:12pt"}},
        {{100, 40, 3, 0, 0, 2, "font-size:12pt"}, {300, 80, 1, 0, 0, 1, "font-size:24.0pt"}},
        {{16, 16, 0.5, 0, 0, 0.5, ""}, {200, 30, 1, 0, 0, 1, ""}},
        {{100, 40, 0, 0, 0, 2, ""}, {100, 40, 0, 0, 0, 2, ""}},
    };
    for (const auto& [before, after] : cases) {
        QJsonObject file = FileWith(before);
        RunMigrations(file, 0, 2);
        EXPECT_EQ(file, FileWith(after));
    }
}

TEST(BoardMigration, LeavesEverythingElseAlone)
{
    const TextRecord scaled{100, 40, 2, 0, 0, 2, ""};
    // Three reasons to change nothing: the board already has the target version, the item is no
    // text, or there is no board in the object at all.
    const std::pair<QJsonObject, int> cases[] = {{FileWith(scaled), 2}, {FileWith(scaled, "ImageItem"), 1}, {{}, 1}};
    for (const auto& [original, version] : cases) {
        QJsonObject file = original;
        RunMigrations(file, version, 2);
        EXPECT_EQ(file, original);
    }
}

// Older boards stored the base item's opaque black behind pictures; a board of this format keeps the user's black.
TEST(BoardMigration, ClearsTheBlackBehindPicturesOfOlderBoardsOnly)
{
    const auto file = [](const QString& type, const QJsonObject& color) {
        const QJsonObject entry{{"name", "backgroundColor"}, {"type", "QColor"}, {"value", color}};
        const QJsonObject item{{"type", type}, {"properties", QJsonArray{entry}}};
        return QJsonObject{{"board", QJsonObject{{"items", QJsonArray{item}}}}};
    };
    // Only black with an alpha of 255 counts as the old default. With an alpha of 128 it must have
    // been chosen, and stays.
    const QJsonObject black{{"a", 255}, {"b", 0}, {"g", 0}, {"r", 0}};
    const QJsonObject clear{{"a", 0}, {"b", 0}, {"g", 0}, {"r", 0}};
    const QJsonObject halfBlack{{"a", 128}, {"b", 0}, {"g", 0}, {"r", 0}};
    for (const char* type : {"ImageItem", "GifItem", "VideoItem", "PdfItem"}) {
        QJsonObject older = file(type, black);
        RunMigrations(older, 1, 2);
        EXPECT_EQ(older, file(type, clear)) << type;
        // The same picture with the current version must keep its black, so the version decides
        // and not the colour alone.
        QJsonObject current = file(type, black);
        RunMigrations(current, 2, 2);
        EXPECT_EQ(current, file(type, black)) << type;
    }
    for (const auto& kept : {file("ImageItem", halfBlack), file("TextItem", black)}) {
        QJsonObject older = kept;
        RunMigrations(older, 1, 2);
        EXPECT_EQ(older, kept);
    }
}

TEST(BoardMigration, ReadsAnOlderBoardFileWithItsTextScaleMoved)
{
    // As boards were saved before text items kept their scale in their size.
    const QByteArray oldFile = R"({
        "file_version": %1,
        "board": {"items": [
            {"type": "TextItem", "properties": [
                {"type": "QString", "name": "html", "action": 0,
                 "value": "<p style=\"font-size:10pt\">Title</p><p style=\"font-size: 9pt\">Note</p>"},
                {"type": "QTransform", "name": "itemTransform", "action": 0,
                 "value": {"m11": 1.5, "m12": 0, "m13": 0, "m21": 0, "m22": 1.5, "m23": 0,
                           "m31": 40, "m32": 60, "m33": 1}},
                {"type": "double", "name": "width", "action": 0, "value": 120},
                {"type": "double", "name": "height", "action": 0, "value": 30}
            ]},
            {"type": "ImageItem", "properties": [
                {"type": "QTransform", "name": "itemTransform", "action": 0,
                 "value": {"m11": 2, "m12": 0, "m13": 0, "m21": 0, "m22": 2, "m23": 0, "m31": 0, "m32": 0, "m33": 1}}
            ]}
        ]}
    })";
    const auto read = [&](const char* version) {
        // Replaces the mark in a copy, so the template serves for each version. The file is
        // overwritten each time, which works because its items are already in memory by then.
        const QString path = test::WriteFile("old.tessary", QByteArray(oldFile).replace("%1", version));
        const BoardLoader::Result result = BoardLoader::Read(path, 2);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return result.board["items"].toArray();
    };
    // Finds a property by its place in the file above: 0 is html, 1 the transform, 2 the width and
    // 3 the height. A migration must therefore keep the entries in order.
    const auto value = [](const QJsonArray& items, int item, int property) {
        return items[item]["properties"][property]["value"];
    };

    // Read with the current version, this is the unchanged board that the migrated ones are
    // compared with.
    const QJsonArray current = read("2");
    for (const char* version : {"1", "0"}) {
        const QJsonArray migrated = read(version);
        // The scale is 1.5: 10pt becomes 15.0pt and 9pt becomes 13.5pt, 120 by 30 becomes 180 by
        // 45, and the position stays.
        EXPECT_EQ(value(migrated, 0, 0),
                  "<p style=\"font-size:15.0pt\">Title</p><p style=\"font-size:13.5pt\">Note</p>");
        EXPECT_EQ(value(migrated, 0, 1)["m11"], 1);
        EXPECT_EQ(value(migrated, 0, 1)["m31"], 40);
        EXPECT_EQ(value(migrated, 0, 2), 180);
        EXPECT_EQ(value(migrated, 0, 3), 45);
        // The image is scaled too, by 2, but only texts give up their scale.
        EXPECT_EQ(migrated[1], current[1]);
    }
    EXPECT_EQ(value(current, 0, 2), 120);
    EXPECT_EQ(value(current, 0, 1)["m11"], 1.5);
}
