#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "bench/Benchmark.h"
#include "tests/support/Files.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/resource.h>

namespace {

constexpr int kPackageRuns = 3;
constexpr int kMediaFileCount = 64;
constexpr qsizetype kMediaFileBytes = 16 << 20;

/// A project with 1 GB of media that does not compress.
BoardPackOptions MakeLargeProject()
{
    QByteArray bytes(kMediaFileBytes, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    for (int i = 0; i < kMediaFileCount; ++i)
        test::WriteFile(QString("project/content/%1.mp4").arg(i), bytes);
    test::WriteFile("project/main.tessary", "{}");
    return {test::ScratchPath("project"), test::ScratchPath("project.tspack")};
}

/// The unit differs between systems, which a comparison of two readings does not mind.
long PeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double MedianMsInFlatMemory(const std::function<bool()>& work, const std::function<void()>& prepare)
{
    const long peakBefore = PeakMemory();
    const double ms = bench::MedianMs(
        kPackageRuns, [&] { bench::Require(work(), "the package could not be processed"); }, prepare);
    bench::Require(PeakMemory() <= peakBefore * 1.1, "memory grew with the package");
    return ms;
}

double MedianToolMs(const QString& tool, const QStringList& arguments, const std::function<void()>& prepare)
{
    return bench::MedianMs(
        kPackageRuns, [&] { bench::Require(QProcess::execute(tool, arguments) == 0, "the zip tool failed"); }, prepare);
}

const bench::Registration kPack("pack", 1.5, [] {
    const BoardPackOptions options = MakeLargeProject();
    const auto clear = [&] { QFile::remove(options.destination); };
    return bench::Comparison{MedianMsInFlatMemory([&] { return BoardPackager::Pack(options).IsOk(); }, clear),
                             MedianToolMs("zip", {"-0qr", options.destination, options.folder.path()}, clear)};
});

const bench::Registration kUnpack("unpack", 1.5, [] {
    BoardPackOptions options = MakeLargeProject();
    bench::Require(BoardPackager::Pack(options).IsOk(), "packing failed");
    const auto clear = [&] { options.folder.removeRecursively(); };
    const auto unpack = [&] { return BoardUnpacker::Unpack(options.destination, options.folder).IsOk(); };
    return bench::Comparison{MedianMsInFlatMemory(unpack, clear),
                             MedianToolMs("unzip", {"-q", options.destination, "-d", options.folder.path()}, clear)};
});

} // namespace
