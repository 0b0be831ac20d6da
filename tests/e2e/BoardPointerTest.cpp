#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject Property(const QString& name, const QString& type, const QJsonValue& value)
{
    return {{"name", name}, {"type", type}, {"action", 0}, {"value", value}};
}

/// A project whose board shows one picture of 400 x 300 in the middle of the view.
QString MakeBoardWithAPicture()
{
    const QDir folder(test::ScratchPath("Picture"));
    folder.mkpath("content");
    const QString picture = test::MakeImage("Picture/content/picture.png", {400, 300}, Qt::darkCyan);
    const QJsonObject transform{{"m11", 1}, {"m12", 0},    {"m13", 0},    {"m21", 0}, {"m22", 1},
                                {"m23", 0}, {"m31", -200}, {"m32", -150}, {"m33", 1}};
    const QJsonObject image{
        {"type", "ImageItem"},
        {"properties",
         QJsonArray{Property("uid", "QUuid", "{00000000-0000-4000-8000-000000000001}"), Property("width", "float", 400),
                    Property("height", "float", 300), Property("itemTransform", "QTransform", transform),
                    Property("filePath", "QString", picture)}},
    };
    const QJsonObject viewport{{"name", "viewport"}, {"x", -0.5}, {"y", -0.5}, {"m11", 1}, {"m12", 0},
                               {"m21", 0},           {"m22", 1},  {"dx", 0},   {"dy", 0}};
    const QJsonObject board{{"file_version", 2},
                            {"board", QJsonObject{{"viewport", viewport}, {"items", QJsonArray{image}}}}};
    return test::WriteFile("Picture/main.tessary", QJsonDocument(board).toJson());
}

} // namespace

// A Control click on a picture drags its file out. The window system ends that drag with the click's own release, on
// the board itself, which took it in as a copy of the picture.
TEST(BoardPointer, AControlClickOnAPictureDropsNoCopyOfItOnTheBoard)
{
    test::RunningProgram program;
    ASSERT_TRUE(program.Start({MakeBoardWithAPicture()})) << program.Log();
    ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Picture"); }));

    const QRect window = program.Geometry();
    program.MovePointer(QPoint(window.width(), window.height()) / 2);
    program.Drive({"keydown", "ctrl"});
    program.Drive({"click", "1"});
    program.Drive({"keyup", "ctrl"});

    // Copying all is the board's own count of its items; a key that a busy machine loses is pressed again.
    QString copied;
    ASSERT_TRUE(test::WaitUntil([&] {
        program.PressKeys("ctrl+a");
        program.PressKeys("ctrl+c");
        copied = QString::fromUtf8(test::RunProcess("xclip", {"-o", "-selection", "clipboard"}).output);
        return copied.contains("\"items\"");
    })) << program.Log().toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(copied.toUtf8())["items"].toArray().size(), 1);
    EXPECT_EQ(program.Title(), "Tessary - Picture") << "nothing changed";
    EXPECT_EQ(program.Quit(), 0) << program.Log();
}
