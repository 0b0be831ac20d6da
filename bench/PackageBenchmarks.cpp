#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "bench/Benchmark.h"
#include "tests/support/Files.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

#include <sys/resource.h>
#include <zlib.h>

namespace {

constexpr int kPackageRuns = 3;
constexpr int kMediaFileCount = 64;
constexpr qsizetype kMediaFileBytes = 16 << 20;
constexpr qsizetype kCopyChunkBytes = 1 << 20;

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

/// Copies `size` bytes from `source` to `target` in chunks, as an archive stores a file, and returns their CRC-32.
std::optional<uLong> CopyWithCrc(QIODevice& source, QIODevice& target, qint64 size)
{
    QByteArray chunk(kCopyChunkBytes, Qt::Uninitialized);
    uLong crc = crc32(0, nullptr, 0);
    while (size > 0) {
        const qint64 read = source.read(chunk.data(), std::min<qint64>(size, chunk.size()));
        if (read <= 0 || target.write(chunk.constData(), read) != read)
            return std::nullopt;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(read));
        size -= read;
    }
    return crc;
}

/// The least that packing must do: every file of the project copied into one file, each with its CRC.
bool CopyIntoOneFile(const BoardPackOptions& options)
{
    QFile package(options.destination);
    if (!package.open(QIODevice::WriteOnly))
        return false;
    QDirIterator files(options.folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly) || !CopyWithCrc(file, package, file.size()))
            return false;
    }
    return package.flush();
}

/// The least that unpacking must do: the bytes of one file copied out into the project's files, each with its CRC.
bool CopyOutOfOneFile(const QString& source, const QDir& folder)
{
    QFile package(source);
    if (!package.open(QIODevice::ReadOnly) || !folder.mkpath("content"))
        return false;
    for (int i = 0; i < kMediaFileCount; ++i) {
        QFile file(folder.filePath(QString("content/%1.mp4").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || !CopyWithCrc(package, file, kMediaFileBytes))
            return false;
    }
    return true;
}

const bench::Registration kPack("pack", 1.5, [] {
    const BoardPackOptions options = MakeLargeProject();
    const auto clear = [&] { QFile::remove(options.destination); };
    return bench::Comparison{MedianMsInFlatMemory([&] { return BoardPackager::Pack(options).IsOk(); }, clear),
                             MedianMsInFlatMemory([&] { return CopyIntoOneFile(options); }, clear)};
});

const bench::Registration kUnpack("unpack", 1.5, [] {
    BoardPackOptions options = MakeLargeProject();
    bench::Require(BoardPackager::Pack(options).IsOk(), "packing failed");
    const auto clear = [&] { options.folder.removeRecursively(); };
    const auto unpack = [&] { return BoardUnpacker::Unpack(options.destination, options.folder).IsOk(); };
    return bench::Comparison{
        MedianMsInFlatMemory(unpack, clear),
        MedianMsInFlatMemory([&] { return CopyOutOfOneFile(options.destination, options.folder); }, clear)};
});

} // namespace
