#include "bench/Benchmark.h"

#include "framework/fileutils/AtomicFile.h"
#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <utility>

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

/// Prints the figures and enters them in the report, beside those of other benchmarks.
bool RunAndReport(const QString& name, const QString& reportPath)
{
    const RegisteredBenchmark benchmark = RegisteredBenchmarks().value(name);
    const auto [ours, floor, unit, unfinished] = benchmark.run();
    // A floor is a least cost of the same work: one of nothing or less is a fault of its measure, not a ratio.
    Require(floor > 0, "the floor is above zero");
    const double ratio = ours / floor;
    std::printf("%-20s ours %10.4g %-3s floor %10.4g %-3s ratio %7.3g  limit %g%s\n", qPrintable(name), ours,
                qPrintable(unit), floor, qPrintable(unit), ratio, benchmark.limit,
                ratio > benchmark.limit ? "  MISSED" : "");
    if (!unfinished.isEmpty())
        std::printf("%-20s unfinished: %s\n", qPrintable(name), qPrintable(unfinished));

    QJsonObject report = QJsonDocument::fromJson(test::ReadFile(reportPath)).object();
    QJsonObject figures{{"ours", ours}, {"floor", floor}, {"unit", unit}, {"ratio", ratio}};
    if (!unfinished.isEmpty())
        figures["unfinished"] = unfinished;
    report[name] = figures;
    return hx::fileutils::WriteFileAtomically(reportPath, QJsonDocument(report).toJson());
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
    return bench::RunAndReport(name, reportPath) ? 0 : 1;
}
