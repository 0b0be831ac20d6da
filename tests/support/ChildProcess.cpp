/*
 * Starts programs and waits for them, above all the test binary itself, filtered down to the test
 * that is running. An environment variable tells the new process that it is the second one, so the
 * same test body can take another branch there. Its exit code becomes the assertion's result, and
 * its output becomes the failure message.
 */
#include "tests/support/ChildProcess.h"

#include "framework/fileutils/AtomicFile.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>

namespace test {
namespace {

constexpr int kProcessTimeoutMs = 180'000;
constexpr char kSecondProcessVariable[] = "TESSARY_TEST_SECOND_PROCESS";

testing::AssertionResult RunSecondProcessOf(const QString& program, const QStringList& launcher)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QStringList command = launcher;
    command << program << QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    // The child inherits this process's environment, so the mark is set just for the run. Left in
    // place, it would make IsSecondProcess() true here too.
    qputenv(kSecondProcessVariable, "1");
    const ProcessResult result = RunProcess(command.first(), command.mid(1));
    qunsetenv(kSecondProcessVariable);

    if (result.exitCode == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.output.toStdString() << result.errors.toStdString();
}

} // namespace

testing::AssertionResult LeaveCopiesOfCutOffSaves(const QStringList& copies)
{
    const QString list = ScratchPath("cut-off-saves");
    if (IsSecondProcess()) {
        // Strips the random ending to get the name of the saved file: both "a.txt.Ab12Cd" and
        // "a.txt.Ab12Cd.part" give "a.txt".
        static const QRegularExpression kCopyEnd(QStringLiteral("\\.[A-Za-z0-9]{6}(\\.part)?$"));
        for (const QString& copy : QString::fromUtf8(ReadFile(list)).split(u'\n', Qt::SkipEmptyParts)) {
            // Never ended, as the crash ends it.
            new hx::fileutils::SaveInProgress(QString(copy).remove(kCopyEnd));
            WriteFile(copy, "copy");
        }
        // Ends the process without running destructors or exit handlers, which could tidy up the
        // saves. The code 0 still counts as success in the first process.
        std::_Exit(0);
    }
    WriteFile(list, copies.join(u'\n').toUtf8());
    return RunSecondProcess();
}

ProcessResult RunProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool ended = WaitUntil([&] { return process.state() == QProcess::NotRunning; }, kProcessTimeoutMs);
    // UnknownError is what QProcess reports when no error has occurred. A timeout leaves it so,
    // hence the separate check of `ended`; the destructor of `process` then kills the program.
    if (!ended || process.error() != QProcess::UnknownError)
        return {-1, process.readAllStandardOutput(), process.readAllStandardError() + process.errorString().toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

testing::AssertionResult RunSecondProcess()
{
    return RunSecondProcessThrough({});
}

testing::AssertionResult RunSecondProcessThrough(const QStringList& launcher)
{
    return RunSecondProcessOf(QCoreApplication::applicationFilePath(), launcher);
}

testing::AssertionResult RunSecondProcessWithoutModules()
{
    const QString folder = ScratchPath("without-modules");
    const QString copy = folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // QFile::copy() does not overwrite, so a copy left in the same scratch folder makes this fail.
    if (!QDir().mkpath(folder) || !QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return testing::AssertionFailure() << "cannot copy the tests to " << copy.toStdString();
    return RunSecondProcessOf(copy, {});
}

testing::AssertionResult RunOnVirtualDisplay()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The sandbox of the program's tests sets the platform from this one.
    const QByteArray testPlatform = qgetenv("TESSARY_TEST_PLATFORM");
    qputenv("TESSARY_TEST_PLATFORM", "xcb");
    const ProcessResult result =
        RunProcess(SourcePath("scripts/with-display"),
                   {QCoreApplication::applicationFilePath(),
                    QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    qputenv("QT_QPA_PLATFORM", platform);
    // qgetenv() gives a null array for a variable that is not set, which tells it from one set to
    // an empty text.
    if (testPlatform.isNull())
        qunsetenv("TESSARY_TEST_PLATFORM");
    else
        qputenv("TESSARY_TEST_PLATFORM", testPlatform);
    if (result.exitCode == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.output.toStdString() << result.errors.toStdString();
}

void DragRealPointer(QPoint from, QPoint to, int button)
{
    constexpr int kSteps = 10;
    // All steps go to one xdotool call, which carries them out in order with the button held down
    // between them.
    QStringList commands = {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown",
                            QString::number(button)};
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplies before dividing because QPoint rounds to whole pixels. Over a distance of 4,
        // step 3 gives 12 / 10, rounded to 1, while 4 / 10 would round to 0 at once and the
        // pointer would stay put. Step 10 lands exactly on `to`.
        const QPoint point = from + (to - from) * step / kSteps;
        commands << "sleep"
                 << "0.03"
                 << "mousemove" << QString::number(point.x()) << QString::number(point.y());
    }
    commands << "sleep"
             << "0.1"
             << "mouseup" << QString::number(button);
    EXPECT_EQ(RunProcess("xdotool", commands).exitCode, 0);
}

bool IsSecondProcess()
{
    return qEnvironmentVariableIsSet(kSecondProcessVariable);
}

} // namespace test
