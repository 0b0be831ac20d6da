#include "tests/support/ChildProcess.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QThread>

#include <algorithm>

// The display that the program is driven on. xdotool lets go of each key a moment after pressing it, and on a busy
// machine that moment can outlast the display's repeat delay: a repeated Return then answered the question that the
// first one raised, and a file dialog stayed open as if the key had never come.
TEST(Display, AKeyLetGoLaterThanTheRepeatDelayIsPressedOnce)
{
    const QDir project(test::ScratchPath("Held"));
    project.mkpath("content/notes");
    test::WriteFile("Held/main.tessary", R"({"file_version": 2, "board": {"items": []}})");
    test::RunningProgram program;
    ASSERT_TRUE(program.Start({project.filePath("main.tessary")})) << program.Log();
    ASSERT_TRUE(
        test::WaitUntil([&] { return program.Title().startsWith("Tessary - Held"); }, test::kProgramStepTimeoutMs));

    // The console's one window comes to the front each time it is asked for: ask until it shows.
    const QStringList shown = program.Windows();
    QString console;
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            program.PressKeys("ctrl+alt+j");
            return test::WaitUntil(
                [&] {
                    const QStringList windows = program.Windows();
                    const auto other = std::find_if(windows.begin(), windows.end(),
                                                    [&](const QString& window) { return !shown.contains(window); });
                    console = other == windows.end() ? QString() : *other;
                    return !console.isEmpty();
                },
                3000);
        },
        test::kProgramStepTimeoutMs));

    // Held for longer than the repeat delay of a display, which is 660 ms unless set otherwise.
    constexpr unsigned long kHeldMs = 1500;
    program.Drive({"windowactivate", "--sync", console, "keydown", "x"});
    QThread::msleep(kHeldMs);
    program.Drive({"keyup", "x"});

    // What the console's editor holds, copied out; a key that a busy machine loses is pressed again.
    QString typed;
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            program.PressKeys("ctrl+a", console);
            program.PressKeys("ctrl+c", console);
            typed = QString::fromUtf8(test::RunProcess("xclip", {"-o", "-selection", "clipboard"}).output);
            return !typed.isEmpty();
        },
        test::kProgramStepTimeoutMs));
    EXPECT_EQ(typed, "x");
}
