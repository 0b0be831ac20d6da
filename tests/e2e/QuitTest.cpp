#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QUuid>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPressAttempts = 3;
constexpr int kPanelShowsMs = 30'000;

/// A project of a board with a few items, whose queue panels open with Ctrl+Alt+T and Ctrl+Alt+C.
QString MakeBoardWithPanelShortcuts()
{
    const QDir folder(test::ScratchPath("Panels"));
    test::WriteFile(folder.filePath("main.tessary"),
                    test::ReadFile(test::SourcePath("tests/app/items/data/structure.tessary")));
    folder.mkpath("content");
    folder.mkpath("notes");
    QSettings preferences(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini",
                          QSettings::IniFormat);
    preferences.setValue("shortcuts/action_ai_tagging_view", "Ctrl+Alt+T");
    preferences.setValue("shortcuts/action_ai_captioning_view", "Ctrl+Alt+C");
    return folder.filePath("main.tessary");
}

/// A busy machine may lose a key while the window manager hands out the focus: the panel's toggle is pressed again
/// only after long enough without it that a slow panel is not closed by the next press. The panel is a window that
/// was not there before, whatever other windows come and go meanwhile.
bool OpenPanel(test::RunningProgram& program, const QString& shortcut)
{
    const QStringList before = program.Windows();
    const auto panelShows = [&] {
        const QStringList now = program.Windows();
        return std::any_of(now.cbegin(), now.cend(), [&](const QString& window) { return !before.contains(window); });
    };
    for (int attempt = 0; attempt < kPressAttempts; ++attempt) {
        program.PressKeys(shortcut);
        if (test::WaitUntil(panelShows, kPanelShowsMs))
            return true;
    }
    return false;
}

} // namespace

// The queue panels only hide when they are closed, and so refused the application's own close at quitting: a panel
// stayed on the screen, and the program went on running without a window.
TEST(Quitting, EndsTheProgramWithTheQueuePanelsOpen)
{
    const QString board = MakeBoardWithPanelShortcuts();
    for (const char* keys : {"ctrl+q", "alt+F4"}) {
        SCOPED_TRACE(keys);
        test::RunningProgram program;
        ASSERT_TRUE(program.Start({board})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Panels"); }))
            << program.Title().toStdString();

        for (const char* shortcut : {"ctrl+alt+t", "ctrl+alt+c"})
            ASSERT_TRUE(OpenPanel(program, shortcut)) << shortcut;

        program.PressKeys(keys);
        EXPECT_EQ(program.WaitForExit(), 0) << program.Log();
        EXPECT_EQ(program.Windows(), QStringList());
    }
}

// A board whose items named a pipe held the program's loaders in open() until a writer came: the window closed at
// Ctrl+Q, and the process lived on.
TEST(Quitting, EndsTheProgramWhenTheBoardsFilesArePipes)
{
    const QDir folder(test::ScratchPath("Pipes"));
    folder.mkpath("content");
    folder.mkpath("notes");
    QJsonArray items;
    QStringList pipes;
    const std::pair<const char*, const char*> kinds[] = {{"ImageItem", "png"}, {"GifItem", "gif"},
                                                         {"PdfItem", "pdf"},   {"VideoItem", "mp4"},
                                                         {"AudioItem", "wav"}, {"SvgItem", "svg"}};
    for (const auto& [type, suffix] : kinds) {
        const QString pipe = folder.filePath(QString("content/pipe.%1").arg(suffix));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        pipes.append(pipe);
        const auto property = [](const char* name, const char* kind, const QJsonValue& value) {
            return QJsonObject{{"name", name}, {"type", kind}, {"action", 0}, {"value", value}};
        };
        items.append(QJsonObject{
            {"type", type},
            {"properties",
             QJsonArray{property("uid", "QUuid", QUuid::createUuid().toString()), property("width", "float", 200),
                        property("height", "float", 150), property("filePath", "QString", pipe)}},
        });
    }
    const QString board = folder.filePath("main.tessary");
    test::WriteFile(board,
                    QJsonDocument(QJsonObject{{"file_version", 2}, {"board", QJsonObject{{"items", items}}}}).toJson());
    // Whatever opened a pipe is let go with an end of file, so that nothing waits on it past the test.
    const auto release = qScopeGuard([&] {
        for (const QString& pipe : std::as_const(pipes)) {
            if (const int end = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); end >= 0)
                ::close(end);
        }
    });

    test::RunningProgram program;
    ASSERT_TRUE(program.Start({board})) << program.Log();
    ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Pipes"); }))
        << program.Title().toStdString();
    program.PressKeys("ctrl+q");
    EXPECT_EQ(program.WaitForExit(), 0) << program.Log();
}
