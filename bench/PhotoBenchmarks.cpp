/*
 * Compares showing 100 large photos on a canvas with a plain program that shows the same files: by
 * peak memory, by the time of a first view and by the time of showing them again. Each benchmark
 * writes the photos, shows them on the canvas and hands the scale that framing gave to the probe
 * process, so the canvas has to go first. The probe answers with its milliseconds and peak bytes
 * on standard output.
 */
#include "app/canvas/Canvas.h"
#include "app/items/media/ImageItem.h"
#include "bench/Benchmark.h"
#include "bench/probes/PeakResident.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUndoGroup>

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
        // QFile::copy does not overwrite, so a name already taken in the scratch folder fails
        // here.
        bench::Require(QFile::copy(original, paths.last()), "the photos are written");
    }
    return paths;
}

struct Shown {
    double ms = 0;
    /// Of the view once it frames every photo.
    qreal scale = 1;
};

/// From adding the photos to an empty canvas until all have been drawn.
Shown ShowPhotos(const QStringList& paths)
{
    auto& cache = hx::ImageDiskLodCache::Get();
    // The wait below is for exactly kPhotoCount entries, so the count has to start from none.
    cache.ClearMemoryCache();
    QUndoGroup undoGroup;
    Canvas canvas(hx::ui::UserPreferences::Get(), &undoGroup);
    canvas.resize(1700, 900);
    canvas.show();
    bench::Require(QTest::qWaitForWindowExposed(&canvas), "the view is shown");

    const double ms = bench::ElapsedMs([&] {
        for (int i = 0; i < paths.size(); ++i) {
            // Photos lie edge to edge, ten to a row: number 37 goes to 7 * 4000 = 28000, 3 * 3000
            // = 9000.
            const QPointF position(i % kPhotosPerRow * kPhotoSize.width(), i / kPhotosPerRow * kPhotoSize.height());
            canvas.AddItem(canvas.CreateItem(ImageItem::CreateJsonFromLocalFile({}, paths[i], position)));
        }
        canvas.OnFrameSelectedItems();
        const auto allLoaded = [&] { return cache.GetStats().memoryEntries == kPhotoCount; };
        bench::Require(test::WaitUntil(allLoaded, kPhotoTimeoutMs), "every photo is loaded");
        // repaint() paints at once, where update() would leave the painting to the event loop,
        // after the clock has stopped.
        canvas.viewport()->repaint();
    });
    return {ms, canvas.ViewScale()};
}

struct FloorRun {
    double ms = 0;
    double peakBytes = 0;
};

/// The same photos shown by a plain program, each decoded at its size on screen at `scale`, on all cores.
FloorRun ShowPhotosPlainly(const QStringList& paths, qreal scale)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // At a scale of 0.03 the probe decodes each 4000 by 3000 photo to 120 by 90.
    probe.start(QCoreApplication::applicationDirPath() + "/tessary_photos_floor_probe",
                QStringList{QString::number(scale, 'g', 10), QString::number(kPhotosPerRow)} + paths);
    bench::Require(probe.waitForFinished(kPhotoTimeoutMs) && probe.exitStatus() == QProcess::NormalExit &&
                       probe.exitCode() == 0,
                   "the plain program shows every photo");
    // The probe prints one line such as "812.500 94371840". simplified() drops the line end, and
    // the split gives the time first and the bytes second.
    const QList<QByteArray> figures = probe.readAllStandardOutput().simplified().split(' ');
    bench::Require(figures.size() == 2, "the plain program gives its figures");
    return {figures[0].toDouble(), figures[1].toDouble()};
}

const bench::Registration kPhotosMemory("photos-memory", 3, [] {
    constexpr double kMegabyte = 1e6;
    const QStringList paths = MakePhotos();
    // The canvas is gone when the peak is read below, but a peak does not fall again. The probe is
    // a process of its own, so its memory does not count in this one's.
    const Shown shown = ShowPhotos(paths);
    return bench::Comparison{bench::PeakResidentBytes() / kMegabyte,
                             ShowPhotosPlainly(paths, shown.scale).peakBytes / kMegabyte, "MB"};
});

const bench::Registration kPhotosFirstView("photos-first-view", 3, [] {
    const QStringList paths = MakePhotos();
    const Shown shown = ShowPhotos(paths);
    return bench::Comparison{shown.ms, ShowPhotosPlainly(paths, shown.scale).ms};
});

const bench::Registration kPhotosReopen("photos-reopen", 3, [] {
    const QStringList paths = MakePhotos();
    // This first showing is not timed and gives the scale. Each timed one clears the memory cache
    // again in ShowPhotos before its clock starts.
    const qreal scale = ShowPhotos(paths).scale;
    return bench::Comparison{bench::Median(3, [&] { return ShowPhotos(paths).ms; }),
                             bench::Median(3, [&] { return ShowPhotosPlainly(paths, scale).ms; })};
});

} // namespace
