#include "bench/Benchmark.h"

#include "bench/probes/PeakResident.h"
#include "framework/fileutils/AtomicFile.h"
#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <time.h>

namespace bench {
namespace {

struct RegisteredBenchmark {
    double limit = 0;
    std::function<Comparison()> run;
};

QMap<QString, RegisteredBenchmark>& RegisteredBenchmarks()
{
    static QMap<QString, RegisteredBenchmark> benchmarks;
    return benchmarks;
}

/// More memory than a machine shared with other work can give one run.
constexpr double kResidentLimitBytes = 8e9;
/// Memory can grow by a few hundred megabytes a second, which this keeps to a few of them past the limit.
constexpr std::chrono::milliseconds kResidentCheckInterval(10);

std::atomic<qint64> g_watchCpuNs = 0;

qint64 ThreadCpuNs()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return qint64(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
}

QMutex g_stepMutex;
QString g_step = QStringLiteral("starting");

QString CurrentStep()
{
    const QMutexLocker lock(&g_stepMutex);
    return g_step;
}

/// Enters `figures` in the report under `name`, beside those of other benchmarks.
bool EnterInReport(const QString& reportPath, const QString& name, const QJsonObject& figures)
{
    QJsonObject report = QJsonDocument::fromJson(test::ReadFile(reportPath)).object();
    report[name] = figures;
    return hx::fileutils::WriteFileAtomically(reportPath, QJsonDocument(report).toJson());
}

/// Stops the run, on a thread of its own, once the process holds more than kResidentLimitBytes resident, whatever the
/// run is doing then, and reports it as unfinished during its current step. The run's folders go with it: they may
/// hold gigabytes of cached pictures.
class ResidentGuard
{
public:
    ResidentGuard(QString name, QString reportPath, QString sandboxFolder)
        : m_name(std::move(name))
        , m_reportPath(std::move(reportPath))
        , m_sandboxFolder(std::move(sandboxFolder))
    {
        m_timer.start();
        m_thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

private:
    void Watch(const std::stop_token& stop) const
    {
        while (!stop.stop_requested()) {
            if (const double resident = ResidentBytes(); resident > kResidentLimitBytes)
                Stop(resident);
            g_watchCpuNs = ThreadCpuNs();
            std::this_thread::sleep_for(kResidentCheckInterval);
        }
    }

    [[noreturn]] void Stop(double resident) const
    {
        const QString unfinished = QString("past %1 GB resident (%2 GB) after %3 s, while %4")
                                       .arg(kResidentLimitBytes / 1e9)
                                       .arg(resident / 1e9, 0, 'f', 2)
                                       .arg(m_timer.elapsed() / 1000)
                                       .arg(CurrentStep());
        std::printf("%-20s unfinished: %s\n", qPrintable(m_name), qPrintable(unfinished));
        std::fflush(stdout);
        EnterInReport(m_reportPath, m_name, {{"unfinished", unfinished}});
        if (!m_sandboxFolder.isEmpty())
            QDir(m_sandboxFolder).removeRecursively();
        std::_Exit(EXIT_FAILURE);
    }

    const QString m_name;
    const QString m_reportPath;
    const QString m_sandboxFolder;
    QElapsedTimer m_timer;
    /// Last, so that it stops before the rest goes.
    std::jthread m_thread;
};

/// Prints the figures and enters them in the report, beside those of other benchmarks.
bool RunAndReport(const QString& name, const QString& reportPath)
{
    const RegisteredBenchmark benchmark = RegisteredBenchmarks().value(name);
    const auto [ours, floor, unit, unfinished] = benchmark.run();
    // A floor is a least cost of the same work: one of nothing or less is a fault of its measure, not a ratio.
    Require(floor > 0, "the floor is above zero");
    const double ratio = ours / floor;
    // A run stopped before its end gives only a bound of its figure, which cannot tell that it is within its limit.
    std::printf("%-20s ours %10.4g %-3s floor %10.4g %-3s ratio %7.3g  limit %g%s\n", qPrintable(name), ours,
                qPrintable(unit), floor, qPrintable(unit), ratio, benchmark.limit,
                ratio > benchmark.limit || !unfinished.isEmpty() ? "  MISSED" : "");
    if (!unfinished.isEmpty())
        std::printf("%-20s unfinished: %s\n", qPrintable(name), qPrintable(unfinished));

    QJsonObject figures{{"ours", ours}, {"floor", floor}, {"unit", unit}, {"ratio", ratio}};
    if (!unfinished.isEmpty())
        figures["unfinished"] = unfinished;
    return EnterInReport(reportPath, name, figures);
}

} // namespace

Registration::Registration(const char* name, double limit, std::function<Comparison()> run)
{
    RegisteredBenchmarks().insert(name, {limit, std::move(run)});
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t count = values.size();
    return (values[(count - 1) / 2] + values[count / 2]) / 2;
}

double Median(int runs, const std::function<double()>& measure)
{
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return Median(std::move(values));
}

double MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    return Median(runs, [&] {
        if (prepare)
            prepare();
        return ElapsedMs(work);
    });
}

double ElapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void Require(bool condition, const char* what)
{
    if (!condition)
        qFatal("Benchmark failed: %s", what);
}

void Step(const QString& what)
{
    const QMutexLocker lock(&g_stepMutex);
    g_step = what;
}

double WatchCpuMs()
{
    return double(g_watchCpuNs) / 1e6;
}

} // namespace bench

/// Without arguments lists the benchmarks; with NAME and REPORT runs one.
int main(int argc, char** argv)
{
    if (argc == 1) {
        for (const QString& name : bench::RegisteredBenchmarks().keys())
            std::puts(qPrintable(name));
        return 0;
    }
    if (argc != 3 || !bench::RegisteredBenchmarks().contains(argv[1])) {
        std::fprintf(stderr, "Usage: tessary_bench [NAME REPORT.json], with a NAME that it lists\n");
        return 2;
    }

    const QString name = argv[1];
    const QString reportPath = QFileInfo(argv[2]).absoluteFilePath();
    const test::Sandbox sandbox(argv[0]);
    argc = 1;
    const auto application = test::CreateTestApplication(argc, argv);
    const bench::ResidentGuard guard(name, reportPath, sandbox.OwnFolder());
    return bench::RunAndReport(name, reportPath) ? 0 : 1;
}
