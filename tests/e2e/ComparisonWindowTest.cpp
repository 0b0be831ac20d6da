/*
 * Starts the real program on a project with two pictures, opens the comparison window with a
 * shortcut set for the test, and checks that it stays above the board. The project and the
 * preference are written before the program starts, since it is launched on the path that
 * MakeBoardWithTwoPictures returns. Window ids tie the steps together: they are decimal strings
 * here, while xprop prints hexadecimal, so both directions are converted. The board must be the
 * active window before the stacking order is read.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUuid>

#include <algorithm>

namespace {

/// A project whose board holds two pictures side by side, compared with Ctrl+Alt+K.
QString MakeBoardWithTwoPictures()
{
    QDir(test::ScratchPath("Pair")).mkpath("content");
    const auto property = [](const char* name, const char* type, const QJsonValue& value) {
        return QJsonObject{{"name", name}, {"type", type}, {"action", 0}, {"value", value}};
    };
    QJsonArray items;
    for (const auto& [name, x, colour] :
         {std::tuple("left.png", -450, QColor(Qt::darkCyan)), std::tuple("right.png", 50, QColor(Qt::darkYellow))}) {
        // m31 and m32 move the item. With a width of 400, the left picture spans x from -450 to
        // -50 and the right one from 50 to 450, which leaves a gap of 100 about the origin.
        const QJsonObject transform{{"m11", 1}, {"m12", 0}, {"m13", 0},    {"m21", 0}, {"m22", 1},
                                    {"m23", 0}, {"m31", x}, {"m32", -150}, {"m33", 1}};
        items.append(QJsonObject{
            {"type", "ImageItem"},
            {"properties",
             QJsonArray{property("uid", "QUuid", QUuid::createUuid().toString()), property("width", "float", 400),
                        property("height", "float", 300), property("itemTransform", "QTransform", transform),
                        property("filePath", "QString",
                                 test::MakeImage(QString("Pair/content/%1").arg(name), {400, 300}, colour))}},
        });
    }
    // QSettings writes its values out when it is destroyed, at the latest on return from here, so
    // the shortcut is on disk before the program reads it.
    QSettings preferences(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini",
                          QSettings::IniFormat);
    preferences.setValue("shortcuts/action_compare_media", "Ctrl+Alt+K");
    const QJsonObject board{{"file_version", 2}, {"board", QJsonObject{{"items", items}}}};
    return test::WriteFile("Pair/main.tessary", QJsonDocument(board).toJson());
}

/// The windows of the display from the bottom of the stack to its top, as the window manager keeps them.
QStringList Stacking()
{
    // The ids follow the first '#', separated by commas: "# 0x1a, 0x2b" becomes "26" and "43", the
    // form in which RunningProgram gives them.
    const QString list =
        QString::fromUtf8(test::RunProcess("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).output).section('#', 1);
    QStringList ids;
    for (const QString& id : list.split(',', Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

} // namespace

// The comparison window went behind its board at the board's next click: the window system was never told whose it
// was, for a plain window with a parent does not say so.
TEST(ComparisonWindow, StaysAboveItsBoardWhenTheBoardIsActivated)
{
    test::RunningProgram program;
    ASSERT_TRUE(program.Start({MakeBoardWithTwoPictures()})) << program.Log();
    ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Pair"); }));
    const QStringList before = program.Windows();
    // With exactly one window at the start, an id other than the board's can be taken for the
    // comparison window.
    ASSERT_EQ(before.size(), 1);
    const QString board = before.first();

    // A key that a busy machine loses is pressed again.
    QString comparison;
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            program.PressKeys("ctrl+a");
            program.PressKeys("ctrl+alt+k");
            // The inner wait gives each press three seconds to show a window; the outer one
            // repeats both presses until its own timeout.
            return test::WaitUntil(
                [&] {
                    const QStringList windows = program.Windows();
                    const auto other = std::find_if(windows.begin(), windows.end(),
                                                    [&](const QString& window) { return window != board; });
                    comparison = other == windows.end() ? QString() : *other;
                    return !comparison.isEmpty();
                },
                3000);
        },
        test::kProgramStepTimeoutMs))
        << program.Log().toStdString();

    const QString transientFor =
        QString::fromUtf8(test::RunProcess("xprop", {"-id", comparison, "WM_TRANSIENT_FOR"}).output);
    // A board with the id "26" is looked for as "0x1a".
    EXPECT_TRUE(transientFor.contains(QString("0x%1").arg(board.toULongLong(), 0, 16))) << transientFor.toStdString();

    program.Drive({"windowactivate", "--sync", board});
    program.Click(QPoint(20, program.Geometry().height() / 2));
    ASSERT_TRUE(test::WaitUntil([&] { return program.Drive({"getactivewindow"}) == board; }));
    const QStringList stacking = Stacking();
    // A higher index is nearer the top. A comparison window missing from the list has index -1 and
    // fails as well.
    EXPECT_GT(stacking.indexOf(comparison), stacking.indexOf(board)) << stacking.join(' ').toStdString();
    EXPECT_EQ(program.Quit(), 0) << program.Log();
}
