/*
 * Measures how much processor time the program uses when a loaded board is left alone. IdleBoard
 * fills a project with 121 items, saves and closes it, then opens it again, so that the figures
 * come from a board read from disk and not from one just built. Settle lets the work of opening
 * die down, and the registered benchmark then sets the CPU time of ten idle seconds against the
 * wall time that passed.
 */
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "bench/Benchmark.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <optional>
#include <time.h>

namespace {

constexpr int kIdleImageCount = 100;
constexpr int kIdleVideoCount = 20;
constexpr int kIdleColumns = 12;
constexpr qreal kIdlePitchPx = 300;
constexpr int kSettleWindowMs = 1000;
constexpr int kSettleLimitMs = 60'000;
// A window counts as quiet at 1000 * 0.01 = 10 ms of CPU time or less.
constexpr double kSettledCpuShare = 0.01;
constexpr int kIdleMs = 10'000;

/// All the process's threads but the benchmark's own memory watch.
double ProcessCpuMs()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6 - bench::WatchCpuMs();
}

/// The CPU time of the whole process, all its threads, while the event loop runs untouched for `ms`.
double CpuMsWhileIdle(int ms)
{
    QEventLoop loop;
    // Armed before the first reading, so that setting it up is not counted; without it exec()
    // would not return.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const double before = ProcessCpuMs();
    loop.exec();
    return ProcessCpuMs() - before;
}

/// A project whose board holds pictures, paused videos and one picture whose file has gone, opened anew in a window.
struct IdleBoard {
    IdleBoard()
    {
        window.resize(1600, 900);
        window.show();
        bench::Require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        project.mkpath("content");
        test::WriteFile(project.filePath("main.tessary"), R"({"file_version": 2, "board": {}})");
        bench::Require(window.OpenProject(project), "the empty project does not open");

        BoardCanvas& board = *window.GetActiveBoardCanvas();
        int slot = 0;
        const auto add = [&](const QString& path) {
            // Slot 25 lies in column 1 of row 2, at (300, 600): the integer division gives the row
            // before the pitch scales it.
            const QPointF at(slot % kIdleColumns * kIdlePitchPx, slot / kIdleColumns * kIdlePitchPx);
            ++slot;
            bench::Require(!board.AddItemFromlocalFile(path, at).isNull(), "a file was refused");
        };
        for (int i = 0; i < kIdleImageCount; ++i)
            add(test::MakeImage(project.filePath(QString("content/%1.png").arg(i)), {512, 384},
                                QColor::fromHsv(i * 3, 200, 200)));
        const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 60, .withAudio = true});
        for (int i = 0; i < kIdleVideoCount; ++i) {
            // QFile::copy never overwrites, so the folder must not hold a clip of this name yet.
            const QString copy = project.filePath(QString("content/clip%1.mp4").arg(i));
            bench::Require(QFile::copy(clip, copy), "a video was not copied");
            add(copy);
        }
        const QString gone = test::MakeImage(project.filePath("content/gone.png"));
        add(gone);
        bench::Require(Save(), "the board could not be saved");
        // The file may go only once the board that names it is saved and closed; if closing fails,
        // && leaves it in place.
        bench::Require(window.CloseAllTabs(false) && QFile::remove(gone), "the board does not close");
        bench::Require(window.OpenProject(project), "the board does not open again");
        // The item without its file counts too: 100 + 20 + 1 = 121.
        bench::Require(window.GetActiveBoardCanvas()->GetCanvasItems(false).size() == slot, "items are missing");
    }

    bool Save()
    {
        // The callback writes to this local, so the loop must outlast it. WaitForMoreEvents sleeps
        // between events instead of spinning.
        std::optional<bool> outcome;
        window.Save([&](bool saved) { outcome = saved; });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *outcome;
    }

    /// Until loading, decoding and the first frames are done, as far as the process's CPU time can tell.
    void Settle()
    {
        const QDeadlineTimer limit(kSettleLimitMs);
        // Starts at 1 because the quiet window that ends the loop never reaches the increment: two
        // busy windows and a quiet one give 3.
        int windows = 1;
        while (!limit.hasExpired() && CpuMsWhileIdle(kSettleWindowMs) > kSettleWindowMs * kSettledCpuShare)
            ++windows;
        qInfo("settled after %d s", windows);
    }

    // Both members are initialised before the constructor's body runs, which uses them from its
    // first lines.
    BoardWindow window{hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()};
    const QDir project{test::ScratchPath("idle")};
};

const bench::Registration kIdleCpu("idle-cpu", 0.01, [] {
    IdleBoard board;
    board.Settle();
    QElapsedTimer passed;
    passed.start();
    const double cpu = CpuMsWhileIdle(kIdleMs);
    return bench::Comparison{cpu, double(passed.nsecsElapsed()) / 1e6};
});

} // namespace
