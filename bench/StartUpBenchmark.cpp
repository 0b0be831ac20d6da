#include "bench/Benchmark.h"
#include "bench/probes/FirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int kStartRuns = 5;
constexpr int kStartTimeoutMs = 60'000;

/// From starting `probe`, a program beside this one, to the line that says it has painted.
double MsToFirstPaint(const QString& probe)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + probe);
    for (;;) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == bench::kFirstPaintLine) {
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                bench::Require(process.waitForFinished(kStartTimeoutMs), "the probe does not end");
                return ms;
            }
        }
        bench::Require(process.waitForReadyRead(kStartTimeoutMs), "the probe ended or hung before it painted");
    }
}

/// The first start also makes the settings and the projects folder, and fills the disk cache: it is not counted.
double MedianStartMs(const QString& probe)
{
    MsToFirstPaint(probe);
    return bench::Median(kStartRuns, [&] { return MsToFirstPaint(probe); });
}

const bench::Registration kStartUp("start-up", 3, [] {
    return bench::Comparison{MedianStartMs("tessary_projects_page_probe"), MedianStartMs("tessary_bare_window_probe")};
});

} // namespace
