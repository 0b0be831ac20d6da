/*
 * Runs the whole program as a separate process through test::RunningProgram and watches it from
 * outside: window title, log, exit code and the files it leaves behind. Start comes first, and
 * each test ends by expecting exit code 0. The program's log is added to the failure messages.
 */
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QSettings>

TEST(StartUp, ShowsItsWindowAndQuitsCleanly)
{
    test::RunningProgram program;
    ASSERT_TRUE(program.Start()) << program.Log();
    test::SaveScreenshot(program.Screenshot(), "start-up");

    EXPECT_EQ(program.Quit(), 0) << program.Log();
    EXPECT_TRUE(QDir::home().exists("Quorvant/Tessary/Projects"));
    EXPECT_EQ(test::ListFiles("."), QStringList()) << "nothing belongs in the working directory";
}

TEST(StartUp, APackageThatCannotBeOpenedLeavesTheProjectsPage)
{
    const QString package = test::WriteFile("broken.tspack", "not a package");
    test::RunningProgram program;
    ASSERT_TRUE(program.Start({package})) << program.Log();

    // Escape closes the error box once it is up.
    const bool home = test::WaitUntil([&] {
        // The key goes out again at every poll, because a press sent before the box is up cannot
        // close it.
        program.Drive({"key", "Escape"});
        return program.Title() == "Tessary - Projects";
    });
    // Taken before the check, so a failed wait leaves a picture too.
    test::SaveScreenshot(program.Screenshot(), "start-up-broken-package");
    EXPECT_TRUE(home) << program.Title().toStdString() << program.Log().toStdString();
    EXPECT_EQ(program.Quit(), 0) << program.Log();
}

TEST(StartUp, ReadsBackAShortcutThatTheUserChose)
{
    test::RunningProgram program;
    ASSERT_TRUE(program.Start()) << program.Log();
    ASSERT_EQ(program.Quit(), 0) << program.Log();

    const QString preferences = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini";
    ASSERT_TRUE(QFile::exists(preferences));
    // The temporary QSettings writes its change when it is destroyed at the end of this statement,
    // so the file is complete before the second start reads it.
    QSettings(preferences, QSettings::IniFormat).setValue("shortcuts/action_exit", "Ctrl+Alt+Y");

    ASSERT_TRUE(program.Start()) << program.Log();
    // A busy machine may still be raising the window when the first press comes: press until it quits.
    EXPECT_TRUE(test::WaitUntil([&] {
        program.PressKeys("ctrl+alt+y");
        return !program.IsRunning();
    })) << program.Log().toStdString();
    EXPECT_EQ(program.WaitForExit(), 0) << program.Log();
}
