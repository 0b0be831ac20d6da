#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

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
