#include "bench/Benchmark.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QFile>
#include <QList>

namespace {

/// The time of one hit, for a screenful of items that paint again and again while `entries` are in memory.
double ImageCacheHitNs(int entries)
{
    constexpr int kVisibleItems = 100;
    constexpr int kPaints = 1000;

    // No folder can be made below a file, and the source goes before the timing: only memory can answer.
    const QString source = test::WriteFile("source.png", {});
    hx::ImageDiskLodCache cache;
    cache.SetCustomCacheDir(test::WriteFile("not-a-folder", {}) + "/cache");

    QList<hx::ImageDiskLodCache::Request> visible;
    for (int page = 0; page < entries; ++page) {
        hx::ImageDiskLodCache::Request request;
        request.sourcePath = source;
        request.pageIndex = page;
        request.baseSize = {8, 8};
        request.renderFn = [](QSize size) { return QImage(size, QImage::Format_RGB32); };
        request.levelKeys[0] = hx::ImageDiskLodCache::MakeCacheKey(request);
        cache.AcquireOrRequest(request, {});
        if (page % (entries / kVisibleItems) == 0)
            visible.append(request);
        if ((page + 1) % kVisibleItems == 0)
            bench::Require(test::WaitUntil([&] { return cache.GetStats().inFlight == 0; }), "the loads end");
    }
    bench::Require(cache.GetStats().memoryEntries == entries && QFile::remove(source), "every entry is in memory");

    const double ms = bench::MedianMs(9, [&] {
        for (int paint = 0; paint < kPaints; ++paint) {
            for (const auto& request : std::as_const(visible))
                bench::Require(!cache.AcquireOrRequest(request, {}).isNull(), "every request is a hit");
        }
    });
    return ms * 1e6 / (kPaints * kVisibleItems);
}

const bench::Registration kImageCacheHit("image-cache-hit", 2, [] {
    return bench::Comparison{ImageCacheHitNs(10'000), ImageCacheHitNs(100), "ns"};
});

} // namespace
