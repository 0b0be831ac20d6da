#include "app/canvas/Canvas.h"
#include "app/items/media/ImageItem.h"
#include "bench/Benchmark.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/platform/Platform.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QFile>
#include <QTest>
#include <QUndoGroup>

#include <sys/resource.h>

namespace {

constexpr int kPhotoCount = 100;
constexpr int kPhotosPerRow = 10;
constexpr QSize kPhotoSize(4000, 3000);
constexpr int kPhotoTimeoutMs = 600'000;

/// Copies of one picture with a photograph's grain, which a child process makes so that it costs this one no memory.
QStringList MakePhotos()
{
    const QString source = QStringLiteral("mandelbrot=size=1000x750,scale=%1:%2,noise=alls=12:allf=u")
                               .arg(kPhotoSize.width())
                               .arg(kPhotoSize.height());
    const QString original =
        test::MakeWithFfmpeg("photo.jpg", {"-f", "lavfi", "-i", source, "-frames:v", "1", "-q:v", "2"});
    QStringList paths;
    for (int i = 0; i < kPhotoCount; ++i) {
        paths.append(test::ScratchPath(QStringLiteral("photo-%1.jpg").arg(i)));
        bench::Require(QFile::copy(original, paths.last()), "the photos are written");
    }
    return paths;
}

/// From adding the photos to an empty canvas until all have been drawn.
double ShowPhotosMs(const QStringList& paths)
{
    auto& cache = hx::ImageDiskLodCache::Get();
    cache.ClearMemoryCache();
    QUndoGroup undoGroup;
    Canvas canvas(hx::ui::UserPreferences::Get(), &undoGroup);
    canvas.resize(1700, 900);
    canvas.show();
    bench::Require(QTest::qWaitForWindowExposed(&canvas), "the view is shown");

    return bench::ElapsedMs([&] {
        for (int i = 0; i < paths.size(); ++i) {
            const QPointF position(i % kPhotosPerRow * kPhotoSize.width(), i / kPhotosPerRow * kPhotoSize.height());
            canvas.AddItem(canvas.CreateItem(ImageItem::CreateJsonFromLocalFile({}, paths[i], position)));
        }
        canvas.OnFrameSelectedItems();
        const auto allLoaded = [&] { return cache.GetStats().memoryEntries == kPhotoCount; };
        bench::Require(test::WaitUntil(allLoaded, kPhotoTimeoutMs), "every photo is loaded");
        canvas.viewport()->repaint();
    });
}

double DecodePhotosMs(const QStringList& paths)
{
    return bench::ElapsedMs([&] {
        for (const QString& path : paths)
            bench::Require(QImage(path).size() == kPhotoSize, "every photo decodes");
    });
}

double PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * (hx::platform::kIsMacOS ? 1 : 1024);
}

const bench::Registration kPhotosMemory("photos-memory", 0.10, [] {
    constexpr double kMegabyte = 1e6;
    constexpr double kDecodedBytes = 4.0 * kPhotoCount * kPhotoSize.width() * kPhotoSize.height();
    ShowPhotosMs(MakePhotos());
    return bench::Comparison{PeakResidentBytes() / kMegabyte, kDecodedBytes / kMegabyte, "MB"};
});

const bench::Registration kPhotosFirstView("photos-first-view", 1, [] {
    const QStringList paths = MakePhotos();
    return bench::Comparison{ShowPhotosMs(paths), DecodePhotosMs(paths)};
});

const bench::Registration kPhotosReopen("photos-reopen", 0.15, [] {
    const QStringList paths = MakePhotos();
    ShowPhotosMs(paths);
    return bench::Comparison{bench::Median(3, [&] { return ShowPhotosMs(paths); }), DecodePhotosMs(paths)};
});

} // namespace
