#include "bench/Benchmark.h"
#include "bench/probes/FirstPaint.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <vector>

namespace {

constexpr int kStartRuns = 15;
constexpr int kStartTimeoutMs = 60'000;

/// From starting `probe`, a program beside this one, on `display` to the line that says it has painted.
double MsToFirstPaint(const QString& probe, const test::VirtualDisplay& display)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display.Name());
    process.setProcessEnvironment(environment);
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

/// The medians of starting each probe `kStartRuns` times under a real X server, where a window costs what it costs a
/// user. The starts of the two alternate, so that whatever else the machine does at the time weighs on both alike. The
/// first start of each also makes the settings and the projects folder, and fills the disk cache: it is not counted.
bench::Comparison MedianStartsMs(const QString& probe, const QString& floorProbe)
{
    const test::VirtualDisplay display;
    MsToFirstPaint(probe, display);
    MsToFirstPaint(floorProbe, display);
    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < kStartRuns; ++run) {
        ours.push_back(MsToFirstPaint(probe, display));
        floor.push_back(MsToFirstPaint(floorProbe, display));
    }
    return bench::Comparison{bench::Median(ours), bench::Median(floor)};
}

const bench::Registration kStartUp("start-up", 3, [] {
    return MedianStartsMs("tessary_projects_page_probe", "tessary_bare_window_probe");
});

} // namespace
