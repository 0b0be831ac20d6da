#include "app/shell/services/BoardMigration.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

struct TextRecord {
    double width, height;
    double m11, m12, m21, m22;
    QString html;
};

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
    const std::pair<TextRecord, TextRecord> cases[] = {
        {{100, 40, 2, 0, 0, 2, "a font-size:12pt b font-size: 9.5pt; font-size:12px"},
         {200, 80, 1, 0, 0, 1, "a font-size:24.0pt b font-size:19.0pt; font-size:12px"}},
        {{100, 40, 3, 4, -4, 3, "font-size:2pt"}, {500, 200, 0.6, 0.8, -0.8, 0.6, "font-size:10.0pt"}},
        {{100, 40, 1, 0, 0, 3, "font-size:12pt"}, {100, 120, 1, 0, 0, 1, "font-size:12pt"}},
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
    const std::pair<QJsonObject, int> cases[] = {{FileWith(scaled), 2}, {FileWith(scaled, "ImageItem"), 1}, {{}, 1}};
    for (const auto& [original, version] : cases) {
        QJsonObject file = original;
        RunMigrations(file, version, 2);
        EXPECT_EQ(file, original);
    }
}
