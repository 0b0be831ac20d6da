#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/imagecache/LodDiskTier.h"
#include "framework/platform/Memory.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace {

using Request = hx::ImageDiskLodCache::Request;

class ImageCache : public testing::Test
{
protected:
    ImageCache()
    {
        if (test::IsSecondProcess())
            return;
        QImage image(1000, 601, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(source);
    }

    // The cache lives as long as the process: a test that moved its folder or changed a limit would leave them to
    // the tests after it, and to itself when the run repeats.
    ~ImageCache() override
    {
        cache.SetMemoryLruLimit(hx::LodMemoryTier().entryLimit);
        cache.SetMemoryLimitBytes(budget);
        cache.SetDiskLimitBytes(diskBudget);
        cache.SetCustomCacheDir({});
    }

    Request At(int level, int page = 0) const
    {
        Request request;
        request.sourcePath = source;
        request.level = level;
        request.pageIndex = page;
        return request;
    }

    bool Settle()
    {
        return test::WaitUntil([this] { return cache.GetStats().inFlight == 0; });
    }

    /// The size of what the cache gives once the request has loaded.
    QSize Load(const Request& request)
    {
        cache.AcquireOrRequest(request, {});
        EXPECT_TRUE(Settle());
        return SizeNow(request);
    }

    QSize SizeNow(const Request& request)
    {
        const QSharedPointer<QPixmap> pixmap = cache.AcquireOrRequest(request, {});
        return pixmap ? pixmap->size() : QSize();
    }

    const QString source = test::ScratchPath("source.png");
    hx::ImageDiskLodCache& cache = hx::ImageDiskLodCache::Get();
    const qint64 budget = cache.MemoryLimitBytes();
    const qint64 diskBudget = cache.DiskLimitBytes();
};

TEST_F(ImageCache, AMissCallsEachRequesterBackOnceOnTheGuiThread)
{
    QList<QThread*> calls;
    Request request = At(2);
    for (const quintptr requester : {1, 1, 2}) {
        request.requester = requester;
        EXPECT_FALSE(cache.AcquireOrRequest(request, [&] { calls << QThread::currentThread(); }));
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, QList<QThread*>(2, QThread::currentThread()));
    EXPECT_EQ(SizeNow(request), QSize(250, 150));
}

TEST_F(ImageCache, KeysKeepTheirText)
{
    Request request = At(11, 4);
    request.sourcePath = "/a%2.png";
    request.sourceMtimeSecs = 17;
    request.grayscale = true;
    EXPECT_EQ(cache.MakeCacheKey(request), "/a%2.png|17|8|1|4|0");
    EXPECT_TRUE(cache.DiskPathForKey("abc").endsWith("/ImageLodCache/v1/900150983cd24fb0d6963f7d28e17f72.lod"));
}

TEST_F(ImageCache, RendersSmallAndGrey)
{
    Request request = At(3);
    request.grayscale = true;
    request.baseSize = {1, 16};
    request.renderFn = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    };
    ASSERT_EQ(Load(request), QSize(1, 2));
    EXPECT_TRUE(cache.AcquireOrRequest(request, {})->toImage().allGray());
}

TEST_F(ImageCache, TheNearestLevelStandsInAndReleasingDropsFinerOnes)
{
    Load(At(0));
    Load(At(2));
    EXPECT_EQ(SizeNow(At(1)), QSize(250, 150));
    ASSERT_TRUE(Settle());

    cache.ReleaseHigherResThan(source, 0, false, 2);
    EXPECT_EQ(cache.GetStats().memoryBytes, 250 * 150 * 4);
    cache.ReleaseAllLodsForPage(source, 0, false);
    EXPECT_EQ(cache.GetStats().memoryEntries, 0);
}

// A budget of 10 GiB on a machine of 8 or 16 GB let a large board's pictures push it into swap or the
// out-of-memory killer.
TEST(ImageCacheBudget, TakesAQuarterOfTheMachineUpToTenGibibytes)
{
    constexpr qint64 kGiB = qint64{1} << 30;
    const struct {
        std::optional<qint64> physical;
        qint64 budget;
    } cases[] = {
        {8 * kGiB, 2 * kGiB},    {16 * kGiB, 4 * kGiB},     {40 * kGiB, 10 * kGiB},
        {256 * kGiB, 10 * kGiB}, {std::nullopt, 10 * kGiB}, {0, 10 * kGiB},
    };
    for (const auto& [physical, budget] : cases)
        EXPECT_EQ(hx::ImageDiskLodCache::DefaultMemoryLimitBytes(physical), budget) << physical.value_or(-1);

    const std::optional<qint64> machine = hx::platform::PhysicalMemoryBytes();
    ASSERT_TRUE(machine);
    EXPECT_GT(*machine, 256 * (qint64{1} << 20));
}

TEST_F(ImageCache, TheLeastRecentlyUsedIsEvictedAndLingersAsAGhost)
{
    cache.SetMemoryLruLimit(2);
    for (const int page : {0, 1, 0, 2})
        Load(At(3, page));
    EXPECT_EQ(cache.GetStats().memoryEntries, 2);

    EXPECT_EQ(SizeNow(At(3, 0)), QSize(125, 75));
    EXPECT_EQ(cache.GetStats().inFlight, 0);
    EXPECT_EQ(SizeNow(At(3, 1)), QSize(125, 75));
    EXPECT_EQ(cache.GetStats().inFlight, 1);
}

// Asked for a level that is not in memory, a source whose only level is a ghost is shown with that ghost, and one with
// nothing in memory gets nothing.
TEST_F(ImageCache, AGhostStandsInForASourceWithNoEntryLeft)
{
    cache.ClearMemoryCache();
    cache.SetMemoryLruLimit(1);
    Load(At(3));
    Request other = At(3);
    other.sourcePath = test::ScratchPath("other.png");
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(other.sourcePath));
    Load(other);
    ASSERT_EQ(cache.GetStats().memoryEntries, 1);

    const QSharedPointer<QPixmap> ghost = cache.FindFallbackInMemory(At(1));
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->size(), QSize(125, 75));
    Request never = At(1);
    never.sourcePath = test::ScratchPath("never.png");
    EXPECT_FALSE(cache.FindFallbackInMemory(never));
}

// A picture that held nothing of its file but the level it showed built the keys of all the others at each release of
// its finer levels, up to four times a second while a board of thousands of photos loaded. Memory tells when there is
// nothing else of a file to release, counting the copies it evicted.
TEST_F(ImageCache, TellsWhenALevelIsAllThatIsHeldOfItsFile)
{
    cache.ClearMemoryCache();
    const QString coarse = hx::ImageDiskLodCache::MakeCacheKey(At(3));
    const QString fine = hx::ImageDiskLodCache::MakeCacheKey(At(2));
    EXPECT_FALSE(cache.HoldsOnly(source, coarse));
    Load(At(3));
    EXPECT_TRUE(cache.HoldsOnly(source, coarse));
    EXPECT_FALSE(cache.HoldsOnly(source, fine));
    Load(At(2));
    EXPECT_FALSE(cache.HoldsOnly(source, coarse));
    cache.ReleaseHigherResThan(source, 0, false, 3);
    EXPECT_TRUE(cache.HoldsOnly(source, coarse));

    cache.SetMemoryLruLimit(1);
    Load(At(2));
    ASSERT_EQ(cache.GetStats().memoryEntries, 1);
    EXPECT_FALSE(cache.HoldsOnly(source, fine)) << "the coarse level lingers as an evicted copy";
}

// Memory kept each level by its key's text, which names the file: on a board of thousands of pictures framed whole,
// a string of some two hundred bytes for each picture beside a level of a few hundred. It keeps a digest of the text.
TEST_F(ImageCache, MemoryKeepsNoCopyOfAKeysText)
{
    cache.ClearMemoryCache();
    Request request = At(3);
    request.levelKeys[3] = hx::ImageDiskLodCache::MakeCacheKey(request);
    ASSERT_EQ(Load(request), QSize(125, 75));
    EXPECT_TRUE(request.levelKeys[3].isDetached()) << "memory shares the key's text";

    const hx::LodKeyDigest digest(request.levelKeys[3]);
    EXPECT_TRUE(cache.FindInMemory(digest));
    EXPECT_TRUE(cache.HoldsOnly(source, digest));
    EXPECT_FALSE(cache.FindInMemory(hx::ImageDiskLodCache::MakeCacheKey(At(2))));
    EXPECT_FALSE(cache.FindInMemory(hx::LodKeyDigest()));
    EXPECT_NE(digest, hx::LodKeyDigest(request.levelKeys[3] + ' '));
}

// Memory held ten thousand levels at most: of a board of 50,000 pictures framed whole, the rest stayed grey however
// small their levels were.
TEST(ImageCacheMemory, HoldsTheLevelsOfFiftyThousandPicturesInView)
{
    constexpr int kPictures = 50'000;
    hx::LodMemoryTier memory;
    const auto level = QSharedPointer<QPixmap>::create(46, 34);
    for (int i = 0; i < kPictures; ++i)
        memory.Insert(QString::number(i), level, QString::number(i));
    EXPECT_EQ(memory.Count(), kPictures);
}

// Evicted levels lingered beside the budget, fifty of them whatever their size: a board at 100 % held gigabytes more
// than the cache was given.
TEST_F(ImageCache, HoldsNoMoreThanItsBudgetWithWhatItEvicted)
{
    constexpr qint64 kLevelBytes = 125 * 75 * 4;
    cache.SetMemoryLimitBytes(4 * kLevelBytes);
    QList<QWeakPointer<QPixmap>> given;
    for (int page = 0; page < 20; ++page) {
        Load(At(3, page));
        given.append(cache.AcquireOrRequest(At(3, page), {}));
    }
    qint64 held = 0;
    for (const QWeakPointer<QPixmap>& pixmap : std::as_const(given)) {
        if (const QSharedPointer<QPixmap> alive = pixmap.toStrongRef())
            held += qint64{alive->width()} * alive->height() * 4;
    }
    EXPECT_LE(held, 4 * kLevelBytes);
    EXPECT_EQ(SizeNow(At(3, 19)), QSize(125, 75));
}

#ifdef __GLIBC__
/// The bytes that the heaps of threads other than the first hold in use, as the heap tells of itself.
qint64 BytesInUseOutsideTheFirstHeap()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    QXmlStreamReader xml(QByteArray(text, qsizetype(size)));
    std::free(text);
    qint64 inUse = 0;
    bool inOtherHeap = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"heap")
            inOtherHeap = xml.attributes().value("nr") != u"0";
        else if (xml.isEndElement() && xml.name() == u"heap")
            inOtherHeap = false;
        else if (inOtherHeap && xml.isStartElement()) {
            const qint64 bytes = xml.attributes().value("size").toLongLong();
            if (xml.name() == u"system" && xml.attributes().value("type") == u"current")
                inUse += bytes;
            else if (xml.name() == u"total")
                inUse -= bytes;
        }
    }
    return inUse;
}
#endif

// The small levels that memory kept lay in the heaps of the threads that loaded them, among what their decodes had
// freed: each one held on to a page there, so that a board of thousands of small pictures cost the process several
// megabytes more than their pixels.
TEST_F(ImageCache, KeepsNoSmallLevelInTheHeapsOfItsLoaders)
{
#ifdef __GLIBC__
    constexpr int kLevels = 200;
    constexpr qint64 kLevelBytes = 125 * 75 * 4;
    cache.ClearMemoryCache();
    const qint64 before = BytesInUseOutsideTheFirstHeap();
    for (int page = 0; page < kLevels; ++page)
        cache.AcquireOrRequest(At(3, page), {});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(cache.GetStats().memoryBytes, kLevels * kLevelBytes);
    EXPECT_LT(BytesInUseOutsideTheFirstHeap() - before, kLevels * kLevelBytes / 4);
    cache.ClearMemoryCache();
#else
    GTEST_SKIP() << "the heap does not tell what it holds";
#endif
}

// A photo's comment and colour profile, and the stamp in each level's file, came along with the pixels in blocks of
// their own in the loader's heap, which each level kept alive among the pages that its decode had freed.
TEST_F(ImageCache, KeepsNothingOfALevelsFileButItsPixels)
{
    QImage described(1000, 601, QImage::Format_RGB32);
    described.fill(Qt::red);
    described.setText("Description", "taken with a phone");
    described.setColorSpace(QColorSpace::SRgb);
    const QString path = test::ScratchPath("described.png");
    ASSERT_TRUE(described.save(path));
    ASSERT_FALSE(QImage(path).textKeys().isEmpty());
    ASSERT_TRUE(QImage(path).colorSpace().isValid());

    Request request = At(3);
    request.sourcePath = path;
    for (const char* from : {"the picture's file", "the level's file"}) {
        cache.ClearMemoryCache();
        ASSERT_EQ(Load(request), QSize(125, 75)) << from;
        const QImage level = cache.AcquireOrRequest(request, {})->toImage();
        EXPECT_EQ(level.textKeys(), QStringList()) << from;
        EXPECT_FALSE(level.colorSpace().isValid()) << from;
        // The level's file is a JPEG.
        const QColor pixel = level.pixelColor(62, 37);
        EXPECT_TRUE(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16) << from << pixel.name().toStdString();
    }
    cache.ClearMemoryCache();
}

// A three-byte level took a third less memory, but the painter draws it into the window's surface several times slower
// than a four-byte one, and a board framed whole draws thousands of small levels at each step of a pan.
TEST_F(ImageCache, KeepsASmallOpaqueLevelInAFormatThePainterDrawsFast)
{
    const QSharedPointer<QPixmap> level = (Load(At(3)), cache.AcquireOrRequest(At(3), {}));
    ASSERT_TRUE(level);
    const QImage::Format held = level->toImage().format();
    EXPECT_TRUE(held == QImage::Format_RGB32 || held == QImage::Format_ARGB32_Premultiplied) << held;
    EXPECT_EQ(level->depth(), 32);
}

// A picture at rest draws a copy of its level at its size on screen. A zoom asks for one at each frame: only each
// requester's latest is made, on a loader, and counted in flight until it is handed over; one no longer wanted is
// not, and one asked for before memory was emptied is answered with none, so that its requester asks again.
TEST_F(ImageCache, MakesTheLatestCopyOfALevelThatEachRequesterAskedFor)
{
    const QSharedPointer<QPixmap> level = (Load(At(1)), cache.AcquireOrRequest(At(1), {}));
    ASSERT_TRUE(level);
    QList<std::pair<quintptr, QPixmap>> made;
    QList<QThread*> threads;
    const auto record = [&](quintptr requester) {
        return [&, requester](const QPixmap& copy) {
            made.append({requester, copy});
            threads.append(QThread::currentThread());
        };
    };
    cache.RequestScaledCopy(1, *level, {100, 60}, {}, record(1));
    cache.RequestScaledCopy(1, *level, {50, 30}, {}, record(1));
    cache.RequestScaledCopy(
        2, *level, {200, 120}, [] { return false; }, record(2));
    EXPECT_EQ(cache.GetStats().inFlight, 2);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].first, 1u);
    EXPECT_EQ(made[0].second.size(), QSize(50, 30));
    EXPECT_EQ(made[0].second.toImage().format(), QImage::Format_RGB32);
    EXPECT_EQ(made[0].second.toImage().pixelColor(25, 15), QColor(Qt::red));
    EXPECT_EQ(threads, QList<QThread*>{QThread::currentThread()});

    made.clear();
    cache.RequestScaledCopy(3, *level, {50, 30}, {}, record(3));
    cache.ClearMemoryCache();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].second.isNull());
    EXPECT_EQ(cache.GetStats().inFlight, 0);
}

// A zoom asks for a copy of each picture in view at each frame, each at its new size: the copies wait until the asking
// stops, and only the last is made. A load asks for copies of the pictures whose levels have come, each once and at
// every arrival: those start while later ones are still being asked for.
TEST_F(ImageCache, HoldsCopiesBackWhileAZoomAsksAgainButNotWhileALoadAsks)
{
    const QSharedPointer<QPixmap> level = (Load(At(1)), cache.AcquireOrRequest(At(1), {}));
    ASSERT_TRUE(level);
    constexpr int kAsks = 200;
    QList<quintptr> started;
    QList<QSize> made;
    const auto ask = [&](quintptr requester, QSize size) {
        auto first = std::make_shared<bool>(true);
        cache.RequestScaledCopy(
            requester, *level, size,
            [&started, requester, first] {
                if (std::exchange(*first, false))
                    started.append(requester);
                return true;
            },
            [&made](const QPixmap& copy) { made.append(copy.size()); });
    };

    constexpr quintptr kZoomed = 100;
    ask(kZoomed, {50, 30});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(made, QList<QSize>{QSize(50, 30)});
    started.clear();
    int asks = 0;
    {
        const test::EachTurn zoom([&] {
            if (asks < kAsks)
                ask(kZoomed, ++asks % 2 ? QSize(60, 36) : QSize(70, 42));
        });
        ASSERT_TRUE(test::WaitUntil([&] { return asks == kAsks; }));
    }
    // Only a turn of the event loop held up for the whole rest lets one start.
    EXPECT_LE(started.size(), kAsks / 10) << "copies were made at each step of the zoom";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(made.last(), QSize(70, 42));

    constexpr quintptr kFirstLoaded = 1000;
    started.clear();
    quintptr next = kFirstLoaded;
    {
        const test::EachTurn load([&] {
            if (next < kFirstLoaded + kAsks && !started.contains(kFirstLoaded))
                ask(next++, {50, 30});
        });
        ASSERT_TRUE(test::WaitUntil([&] { return started.contains(kFirstLoaded) || next == kFirstLoaded + kAsks; }));
    }
    EXPECT_TRUE(started.contains(kFirstLoaded)) << "no copy started while new ones were asked for";
    ASSERT_TRUE(Settle());
    cache.ClearMemoryCache();
}

// A copy asked for while every loader is busy and loads wait is made by the first loader that is done, before those
// loads. Left in the pool's own queue, it waited until the loaders ran out of loads, which while a board of thousands
// loads is at its end, and kept its level in memory until then.
TEST_F(ImageCache, MakesACopyBeforeTheLoadsThatWait)
{
    const QSharedPointer<QPixmap> level = (Load(At(1)), cache.AcquireOrRequest(At(1), {}));
    ASSERT_TRUE(level);
    const int workers = cache.GetStats().workers;
    ASSERT_GE(workers, 1);
    const auto running = std::make_shared<QSemaphore>();
    const auto waiting = std::make_shared<QSemaphore>();
    const auto openGates = qScopeGuard([&] {
        running->release(workers);
        waiting->release(workers);
    });
    const auto hold = [&](int page, const std::shared_ptr<QSemaphore>& gate) {
        Request request = At(2, 1000 + page);
        request.renderFn = [gate](QSize) {
            gate->acquire();
            return QImage();
        };
        cache.AcquireOrRequest(request, {});
    };
    for (int i = 0; i < 2 * workers; ++i)
        hold(i, i < workers ? running : waiting);
    bool started = false;
    QList<QSize> made;
    cache.RequestScaledCopy(
        7000, *level, {50, 30},
        [&] {
            started = true;
            return true;
        },
        [&](const QPixmap& copy) { made.append(copy.size()); });
    ASSERT_TRUE(test::WaitUntil([&] { return started; }));

    running->release(workers);
    EXPECT_TRUE(test::WaitUntil([&] { return !made.isEmpty(); })) << "the copy waited for the loads";
    EXPECT_EQ(made, QList<QSize>{QSize(50, 30)});
    waiting->release(workers);
    ASSERT_TRUE(Settle());
    cache.ClearMemoryCache();
}

// A picture that draws a copy of its level at its size on screen lets the level go, which other pictures of the file
// may still draw: it goes only when nobody has found it since the picture last did, and a level loaded again since is
// another.
TEST_F(ImageCache, LetsALevelGoOnlyWhenNobodyFoundItSince)
{
    const hx::LodKeyDigest key = cache.MakeCacheKey(At(1));
    ASSERT_EQ(Load(At(1)), QSize(500, 300));
    const quint64 drawn = cache.LevelLastUse(key);
    ASSERT_NE(drawn, 0u);
    EXPECT_EQ(cache.LevelLastUse(key), drawn) << "asking is no use";
    const quint64 releases = cache.MemoryReleases();
    ASSERT_TRUE(cache.FindInMemory(key));
    cache.ReleaseLevelUnusedSince(key, drawn);
    EXPECT_EQ(cache.MemoryReleases(), releases);

    cache.ReleaseLevelUnusedSince(key, cache.LevelLastUse(key));
    EXPECT_EQ(cache.LevelLastUse(key), 0u);
    EXPECT_FALSE(cache.FindInMemory(key));
    EXPECT_NE(cache.MemoryReleases(), releases);

    ASSERT_EQ(Load(At(1)), QSize(500, 300));
    cache.ReleaseLevelUnusedSince(key, drawn);
    EXPECT_TRUE(cache.FindInMemory(key));
}

// The index of the files on disk gave each file's name a block of its own beside its entry: on a board of 50,000
// pictures, some 3 MB more, left among the loaders' decodes.
TEST(ImageCacheFiles, TheIndexHoldsAFileInLittleMoreThanItsEntry)
{
#ifdef __GLIBC__
    constexpr int kFiles = 4000;
    // The name's 16 bytes, its size and its time of use, with the room that a table keeps free.
    constexpr qint64 kMostBytesPerFile = 72;
    const QDir dir(test::ScratchPath("index"));
    ASSERT_TRUE(dir.mkpath("."));
    const auto tier = std::make_shared<hx::LodDiskTier>();
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    const auto write = [&](int i) {
        const QString name = hx::ImageDiskLodCache::HashKeyToFileName(QString::number(i));
        tier->Write(hx::LodDiskTier::PathFor(dir.path(), name), pixel);
    };
    // The first write has the folder listed, and only then does the index take in what is written.
    write(-1);
    QThreadPool::globalInstance()->waitForDone();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kFiles; ++i)
        write(i);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_LT(qint64(mallinfo2().uordblks - before), kFiles * kMostBytesPerFile);
    EXPECT_EQ(dir.entryList(QDir::Files).size(), kFiles + 1);
#else
    GTEST_SKIP() << "the heap does not tell what it holds";
#endif
}

// A painter that keeps where it found its level asks again without a lookup, and its use still keeps the level
// from being evicted.
TEST_F(ImageCache, AHintFindsItsEntryAgainUntilMemoryChanges)
{
    cache.SetMemoryLruLimit(2);
    Load(At(3, 0));
    Load(At(3, 1));
    hx::LodMemoryHint hint;
    const QSharedPointer<QPixmap> found = cache.FindInMemory(hx::ImageDiskLodCache::MakeCacheKey(At(3, 0)), &hint);
    ASSERT_TRUE(found);
    EXPECT_EQ(SizeNow(At(3, 1)), QSize(125, 75));
    EXPECT_EQ(cache.FindAgain(hint), found);

    Load(At(3, 2));
    EXPECT_FALSE(cache.FindAgain(hint)) << "an entry came and another went";
    EXPECT_EQ(SizeNow(At(3, 0)), QSize(125, 75));
    EXPECT_EQ(cache.GetStats().inFlight, 0);
    EXPECT_EQ(SizeNow(At(3, 1)), QSize(125, 75));
    EXPECT_EQ(cache.GetStats().inFlight, 1);
}

TEST_F(ImageCache, ASecondProcessIsServedFromDisk)
{
    EXPECT_EQ(Load(At(2)), QSize(250, 150));
    if (test::IsSecondProcess())
        return;
    ASSERT_TRUE(QFile::remove(source));
    EXPECT_TRUE(test::RunSecondProcess());
}

TEST_F(ImageCache, ATruncatedFileIsRebuilt)
{
    Load(At(2));
    const QString path = cache.DiskPathForRequest(At(2));
    const qint64 size = QFileInfo(path).size();
    ASSERT_TRUE(QFile::resize(path, size / 2));
    cache.ClearMemoryCache();
    EXPECT_EQ(Load(At(2)), QSize(250, 150));
    EXPECT_EQ(QFileInfo(path).size(), size);
}

// The key names the source's time to the second only: a picture saved again within the second in which it was first
// shown kept the old one's levels, on disk and so after a restart too.
TEST_F(ImageCache, ASourceRewrittenUnderTheSameKeyIsDecodedAgain)
{
    const auto colourAt = [this](int level) {
        Load(At(level));
        return cache.AcquireOrRequest(At(level), {})->toImage().pixelColor(5, 5);
    };
    ASSERT_EQ(colourAt(2), QColor(Qt::red));
    const QDateTime stored = QFileInfo(source).lastModified();

    QImage blue(1000, 601, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(source));
    QFile rewritten(source);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    ASSERT_TRUE(rewritten.setFileTime(stored.addMSecs(stored.time().msec() < 500 ? 300 : -300),
                                      QFileDevice::FileModificationTime));
    rewritten.close();

    cache.ClearMemoryCache();
    EXPECT_EQ(colourAt(2), QColor(Qt::blue));
}

// The other side of the stamp: a level whose source has not changed since it was stored is served from its file, not
// decoded again; a file without the stamp would be taken for a stale one at every read. The file is replaced by one of
// another colour with the same text, which shows only if the file is what serves the level.
TEST_F(ImageCache, ALevelOfAnUnchangedSourceIsServedFromItsFile)
{
    ASSERT_EQ(Load(At(2)), QSize(250, 150));
    const QString path = cache.DiskPathForRequest(At(2));
    QImageReader stored(path);
    const QString format = QString::fromLatin1(stored.format());
    const QImage level = stored.read();
    ASSERT_FALSE(level.isNull());

    QImage green(level.size(), QImage::Format_RGB32);
    green.fill(Qt::green);
    QImageWriter writer(path, format.toLatin1());
    for (const QString& key : level.textKeys())
        writer.setText(key, level.text(key));
    ASSERT_TRUE(writer.write(green));

    cache.ClearMemoryCache();
    ASSERT_EQ(Load(At(2)), QSize(250, 150));
    const QColor pixel = cache.AcquireOrRequest(At(2), {})->toImage().pixelColor(5, 5);
    EXPECT_GT(pixel.green(), 200);
    EXPECT_LT(pixel.red(), 60);
}

// A picture shown a few pixels wide holds a level of a few pixels, down to a single one: it is stored and served from
// its file like any other level.
TEST_F(ImageCache, ALevelOfOnePixelIsStoredAndServedFromItsFile)
{
    Request request = At(hx::ImageDiskLodCache::kMaxLod);
    request.sourcePath = test::ScratchPath("small.png");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(request.sourcePath));
    ASSERT_EQ(Load(request), QSize(1, 1));

    cache.ClearMemoryCache();
    ASSERT_TRUE(QFile::remove(request.sourcePath));
    ASSERT_EQ(Load(request), QSize(1, 1));
    const QColor pixel = cache.AcquireOrRequest(request, {})->toImage().pixelColor(0, 0);
    EXPECT_GT(pixel.red(), 240);
    EXPECT_LT(std::max(pixel.green(), pixel.blue()), 16);
}

// A phone photo showed sideways: its levels were measured and decoded as its pixels are stored, not as its
// orientation tag turns them.
TEST_F(ImageCache, APhonePhotoStandsUpright)
{
    Request request = At(1);
    request.sourcePath = test::MakePhonePhoto("photo.jpg", {64, 48});
    ASSERT_EQ(Load(request), QSize(24, 32));
    EXPECT_TRUE(test::ShowsUprightPhoto(cache.AcquireOrRequest(request, {})->toImage()));

    request.level = 0;
    request.baseSize = {48, 64};
    ASSERT_EQ(Load(request), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(cache.AcquireOrRequest(request, {})->toImage()));

    // A level stored sideways before is decoded again.
    request.level = 2;
    QImage sideways(16, 12, QImage::Format_RGB32);
    sideways.fill(Qt::red);
    ASSERT_TRUE(sideways.save(cache.DiskPathForRequest(request), "PNG"));
    ASSERT_EQ(Load(request), QSize(12, 16));
    EXPECT_TRUE(test::ShowsUprightPhoto(cache.AcquireOrRequest(request, {})->toImage()));
}

// A green picture stored with a palette of one bit showed as black and white dots once zoomed out: its smaller levels
// were decoded to one bit, which dithers.
TEST_F(ImageCache, APaletteImageKeepsItsColoursAtEveryLevel)
{
    const QRgb green = qRgb(0, 128, 0);
    QImage twoColours(800, 600, QImage::Format_Mono);
    twoColours.setColorTable({green, qRgb(255, 255, 255)});
    twoColours.fill(0);
    Request request = At(0);
    request.sourcePath = test::ScratchPath("palette.png");
    ASSERT_TRUE(twoColours.save(request.sourcePath));

    for (const int level : {1, 2, 3}) {
        request.level = level;
        ASSERT_EQ(Load(request), QSize(800 >> level, 600 >> level));
        const QImage shown = cache.AcquireOrRequest(request, {})->toImage();
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                wrong += shown.pixel(x, y) != green;
        }
        EXPECT_EQ(wrong, 0) << "level " << level;
    }

    // A dotted level stored before is built again.
    request.level = 2;
    QImage dotted(200, 150, QImage::Format_Mono);
    dotted.fill(1);
    ASSERT_TRUE(dotted.save(cache.DiskPathForRequest(request), "PNG"));
    cache.ClearMemoryCache();
    ASSERT_EQ(Load(request), QSize(200, 150));
    EXPECT_EQ(cache.AcquireOrRequest(request, {})->toImage().pixel(5, 5), green);
}

/// A picture with a photograph's grain, which no encoder can make much smaller without loss.
QImage GrainyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525U + 1013904223U;
            const int grain = int(seed >> 27);
            line[x] = qRgb(x * 255 / size.width() + grain / 2, y * 255 / size.height(), 128 + grain);
        }
    }
    return image;
}

// Levels were written as PNG files without compression: the cache of a folder of photos took twice the photos' size
// on disk, and a level of a picture with transparency took its pixels' size however plain it was.
TEST_F(ImageCache, StoresPhotosSmallAndKeepsTransparency)
{
    const auto stored = [this](const QImage& picture, const char* name) {
        Request request = At(1);
        request.sourcePath = test::ScratchPath(name);
        EXPECT_TRUE(picture.save(request.sourcePath, "PNG"));
        EXPECT_EQ(Load(request), picture.size() / 2);
        // Served from its file, once the source is gone.
        cache.ClearMemoryCache();
        EXPECT_TRUE(QFile::remove(request.sourcePath));
        EXPECT_EQ(Load(request), picture.size() / 2);
        return std::pair(QFileInfo(cache.DiskPathForRequest(request)).size(),
                         cache.AcquireOrRequest(request, {})->toImage());
    };

    const auto [photoBytes, photo] = stored(GrainyPicture({2000, 1500}), "photo.png");
    EXPECT_LT(photoBytes, 1000 * 750 * 3 / 5);
    const QColor middle = photo.pixelColor(500, 375);
    EXPECT_NEAR(middle.red(), 127 + 8, 12);
    EXPECT_NEAR(middle.green(), 127, 12);

    QImage round(2000, 2000, QImage::Format_ARGB32);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setBrush(Qt::red);
    painter.drawEllipse(100, 100, 1800, 1800);
    painter.end();
    const auto [roundBytes, roundLevel] = stored(round, "round.png");
    EXPECT_LT(roundBytes, 1000 * 1000 * 4 / 20);
    EXPECT_EQ(roundLevel.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(roundLevel.pixelColor(500, 500), QColor(Qt::red));

    // The full size of a picture is its own file over again.
    Request full = At(0);
    full.sourcePath = test::ScratchPath("photo.jpg");
    ASSERT_TRUE(GrainyPicture({400, 300}).save(full.sourcePath, "JPEG"));
    EXPECT_EQ(Load(full), QSize(400, 300));
    EXPECT_FALSE(QFile::exists(cache.DiskPathForRequest(full)));
}

// The files of the earlier format are not read as levels, and go at the next prune.
TEST_F(ImageCache, LevelsOfTheEarlierFormatAreRebuiltAndPruned)
{
    const Request request = At(2);
    const QString path = cache.DiskPathForRequest(request);
    const QString earlier = path.chopped(3) + "png";
    QImage blue(250, 150, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(earlier).absolutePath()));
    ASSERT_TRUE(blue.save(earlier, "PNG"));
    cache.SetDiskLimitBytes(qint64{10} << 30);

    ASSERT_EQ(Load(request), QSize(250, 150));
    EXPECT_EQ(cache.AcquireOrRequest(request, {})->toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(test::WaitUntil([&] { return !QFile::exists(earlier); }));
}

TEST_F(ImageCache, PruningAndClearingSpareForeignFiles)
{
    // The first write of a run prunes anyway; a new folder and limit must not wait for the next round.
    Load(At(2));
    const QString folder = test::ScratchPath("pictures");
    const QString photo = test::WriteFile("pictures/photo.png", QByteArray(200'000, 'x'));
    const QString stale = test::WriteFile("pictures/" + QString(32, 'a') + ".png", QByteArray(100'000, 'x'));
    for (const QString& path : {photo, stale}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    cache.SetCustomCacheDir(folder);
    cache.SetDiskLimitBytes(100'000);

    Load(At(3));
    ASSERT_TRUE(test::WaitUntil([&] { return !QFile::exists(stale); }));
    EXPECT_EQ(test::ListFiles(folder).size(), 2);
    cache.ClearDiskCache();
    EXPECT_EQ(test::ListFiles(folder), QStringList{"photo.png"});
}

TEST_F(ImageCache, AFailureDoesNotLoopButIsRetriedLater)
{
    Request request = At(1);
    request.sourcePath = test::ScratchPath("late.png");
    int repaints = 0;
    std::function<void()> repaint = [&] {
        ++repaints;
        cache.AcquireOrRequest(request, repaint);
    };
    cache.AcquireOrRequest(request, repaint);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(repaints, 1);

    ASSERT_TRUE(QFile::copy(source, request.sourcePath));
    EXPECT_TRUE(test::WaitUntil([&] { return SizeNow(request).isValid(); }));
}

TEST_F(ImageCache, DeclinedAndStaleResultsAreNotKept)
{
    int calls = 0;
    cache.AcquireOrRequest(At(1), [&] { ++calls; });
    cache.ClearMemoryCache();
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(cache.DiskPathForRequest(At(1))); }));

    Request declined = At(2);
    declined.stillWanted = [] { return false; };
    cache.AcquireOrRequest(declined, [&] { ++calls; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache.GetStats().memoryEntries, 0);
    EXPECT_TRUE(QFile::exists(cache.DiskPathForRequest(declined)));
}

// A picture whose load the full queue dropped asks again at every paint: its load went back into the queue each time,
// and pushed out another's. And the whole queue was looked through to choose each load that a loader started, with
// thousands of pictures waiting thousands of entries for each, while every other loader waited for the queue.
TEST_F(ImageCache, AFullQueueDropsItsOldestLoadAndServesCoarseLevelsFirst)
{
    constexpr int kQueued = hx::ImageDiskLodCache::kMaxQueuedLoads;
    // Each worker is held by a load of its own. Only one is let go, so the queue drains one load at a time.
    const int workers = cache.GetStats().workers;
    ASSERT_GE(workers, 1);
    const auto gate = std::make_shared<QSemaphore>();
    const auto openGate = qScopeGuard([&] { gate->release(workers); });
    QList<int> called;
    // Those called before their load ended, which fails.
    QList<int> calledBeforeLoad;
    const auto ask = [&](int index, int level, bool held) {
        Request request = At(level, index + workers);
        request.requester = quintptr(index + workers + 1);
        request.renderFn = [gate, held](QSize) {
            gate->acquire(held ? 1 : 0);
            return QImage();
        };
        cache.AcquireOrRequest(request, [&, index, key = hx::ImageDiskLodCache::MakeCacheKey(request)] {
            called << index;
            if (!cache.HasFailed(key))
                calledBeforeLoad << index;
        });
    };
    for (int i = 0; i < workers; ++i)
        ask(i - workers, 0, true);
    for (int i = 0; i < kQueued + 1; ++i)
        ask(i, i == 5 || i == 9 ? 3 : 1, false);
    // Asked again, the oldest waits for room and pushes out none of the others.
    for (int again = 0; again < 10; ++again)
        ask(0, 1, false);
    EXPECT_EQ(cache.GetStats().waitingForRoom, 1);
    test::FlushEvents();
    EXPECT_TRUE(called.isEmpty());

    // The oldest goes back into the queue once it has room, and is called once, when its load has ended.
    const quint64 examined = cache.GetStats().queuedLoadsExamined;
    gate->release();
    ASSERT_TRUE(test::WaitUntil([&] { return called.size() == kQueued + 2; })) << called.size();
    EXPECT_TRUE(calledBeforeLoad.isEmpty()) << calledBeforeLoad.constFirst();
    EXPECT_EQ(called.count(0), 1);
    EXPECT_EQ(cache.GetStats().waitingForRoom, 0);
    QList<int> loaded = called;
    loaded.removeIf([](int index) { return index <= 0; });
    // The coarsest first, and of a level the latest asked for, as what the view has come to.
    EXPECT_EQ(loaded.mid(0, 3), (QList{9, 5, kQueued}));
    constexpr quint64 kLevels = hx::ImageDiskLodCache::kMaxLod + 1;
    EXPECT_LE(cache.GetStats().queuedLoadsExamined - examined, 2 * kLevels * (kQueued + 1)) << "the queue was scanned";
    cache.ClearMemoryCache();
}

// A load that a full queue dropped goes back into the queue as it gets room, and its waiter is called once it has
// loaded. Its waiter was told of the room instead, and asked again only at its next paint: on a board of 50,000
// pictures framed whole, each few hundred loads waited for a paint of the whole board, and a picture that was not
// painted again never loaded. A dropped load whose waiters all decline by the time there is room is not loaded.
TEST_F(ImageCache, ALoadThatAFullQueueDroppedLoadsWithoutBeingAskedAgain)
{
    constexpr int kDropped = 300;
    // Keys of their own, in a folder of their own, which holds no level of an earlier run: each load renders.
    cache.SetCustomCacheDir(test::ScratchPath("dropped-loads"));
    cache.ClearDiskCache();
    const int workers = cache.GetStats().workers;
    const int waiters = workers + hx::ImageDiskLodCache::kMaxQueuedLoads + kDropped;
    const auto gate = std::make_shared<QSemaphore>();
    const auto openGate = qScopeGuard([&] { gate->release(); });
    const auto renders = std::make_shared<QAtomicInt>(0);
    QList<int> calls(waiters, 0);
    QList<bool> declines(waiters, false);
    QList<int> calledWithoutLevel;
    for (int page = 0; page < waiters; ++page) {
        Request request = At(hx::ImageDiskLodCache::kMaxLod, page);
        request.scaleKey = 7;
        request.requester = quintptr(page + 1);
        request.stillWanted = [&declines, page] { return !declines[page]; };
        request.renderFn = [gate, renders](QSize size) {
            // Held until every page has asked, so that the queue is full.
            gate->acquire();
            gate->release();
            renders->ref();
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::green);
            return image;
        };
        cache.AcquireOrRequest(request, [&, page, key = hx::ImageDiskLodCache::MakeCacheKey(request)] {
            ++calls[page];
            if (!cache.FindInMemory(key))
                calledWithoutLevel << page;
        });
    }
    ASSERT_EQ(cache.GetStats().waitingForRoom, kDropped);
    // The oldest queued are dropped: those after the pages that the workers took at once. Every other one of them is
    // no longer wanted by the time there is room.
    int declined = 0;
    for (int page = workers; page < workers + kDropped; page += 2, ++declined)
        declines[page] = true;

    gate->release();
    ASSERT_TRUE(
        test::WaitUntil([&] { return cache.GetStats().inFlight == 0 && cache.GetStats().waitingForRoom == 0; }));
    test::FlushEvents();
    EXPECT_TRUE(calledWithoutLevel.isEmpty()) << calledWithoutLevel.size() << " called before their level had loaded";
    for (int page = 0; page < waiters; ++page)
        EXPECT_EQ(calls[page], declines[page] ? 0 : 1) << page;
    EXPECT_EQ(renders->loadRelaxed(), waiters - declined);
    cache.ClearMemoryCache();
}

// Every load queued asked the system for the cache's folder, a twentieth of the GUI thread's work while thousands of
// pictures loaded. The folder still follows the program's names.
TEST_F(ImageCache, AsksTheSystemForItsFolderOnceForEachNameOfTheProgram)
{
    const QString folder = cache.DiskCacheDir();
    const int lookups = cache.GetStats().defaultDirLookups;
    for (int page = 0; page < 20; ++page)
        cache.AcquireOrRequest(At(2, page), {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(cache.GetStats().defaultDirLookups, lookups);
    EXPECT_TRUE(QFile::exists(cache.DiskPathForRequest(At(2, 19))));

    const QString name = QCoreApplication::applicationName();
    {
        const auto restoreName = qScopeGuard([&] { QCoreApplication::setApplicationName(name); });
        QCoreApplication::setApplicationName(name + "-renamed");
        EXPECT_TRUE(cache.DiskCacheDir().endsWith("/" + name + "-renamed/ImageLodCache/v1")) << cache.DiskCacheDir();
    }
    EXPECT_EQ(cache.DiskCacheDir(), folder);
}

// A waiter that asks again from its callback, as a script that waits for each of thousands of pictures to show: a full
// queue told each dropped waiter at once, whose new request dropped the next, one call deeper for each waiting
// picture, until the stack ran out.
TEST_F(ImageCache, WaitersThatAskAgainWhenAFullQueueDropsTheirLoadAreAllServed)
{
    constexpr int kPictures = 1000;
    const auto gate = std::make_shared<QSemaphore>();
    const auto openGate = qScopeGuard([&] { gate->release(); });
    QSet<int> served;
    std::function<void(int)> ask = [&](int page) {
        Request request = At(hx::ImageDiskLodCache::kMaxLod, page);
        request.requester = quintptr(page + 1);
        request.renderFn = [gate](QSize size) {
            // Held until every picture has asked, then let through one after another.
            gate->acquire();
            gate->release();
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::blue);
            return image;
        };
        if (cache.AcquireOrRequest(request, [&ask, page] { ask(page); }))
            served.insert(page);
    };
    for (int page = 0; page < kPictures; ++page)
        ask(page);
    EXPECT_TRUE(served.isEmpty());

    gate->release();
    EXPECT_TRUE(test::WaitUntil([&] { return served.size() == kPictures; })) << served.size();
    cache.ClearMemoryCache();
}

// A source rewritten while its level is made, as a document saved again while its page renders: the level shows the
// source as it was read, and is made again from the new one, not kept as if made from it.
TEST_F(ImageCache, ALevelMadeWhileItsSourceWasRewrittenIsMadeAgain)
{
    const auto rendering = [this](QColor colour, bool rewrite) {
        Request request = At(1, 7);
        request.baseSize = {400, 300};
        request.renderFn = [this, colour, rewrite](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            if (rewrite) {
                QFile file(source);
                if (file.open(QIODevice::Append))
                    file.write("saved again");
            }
            return image;
        };
        return request;
    };
    cache.ClearMemoryCache();
    ASSERT_EQ(Load(rendering(Qt::red, true)), QSize(200, 150));
    cache.ClearMemoryCache();
    const Request again = rendering(Qt::blue, false);
    ASSERT_EQ(Load(again), QSize(200, 150));
    EXPECT_EQ(cache.AcquireOrRequest(again, {})->toImage().pixelColor(5, 5), QColor(Qt::blue));
}

// The folder is moved while loads wait for a loader, as a whole board's do while it opens: what they store goes to the
// new folder. Stored in the old one, they brought it back after it was deleted, where no prune ever looks again.
TEST_F(ImageCache, LoadsWaitingWhenTheFolderMovesStoreInTheNewOne)
{
    const QString before = test::ScratchPath("cache-before");
    const QString after = test::ScratchPath("cache-after");
    cache.SetCustomCacheDir(before);
    const int workers = cache.GetStats().workers;
    const auto gate = std::make_shared<QSemaphore>();
    const auto openGate = qScopeGuard([&] { gate->release(workers); });
    for (int i = 0; i < workers; ++i) {
        Request held = At(1, 100 + i);
        held.renderFn = [gate](QSize) {
            gate->acquire();
            return QImage();
        };
        cache.AcquireOrRequest(held, {});
    }
    const Request waiting = At(2, 50);
    cache.AcquireOrRequest(waiting, {});

    cache.SetCustomCacheDir(after);
    ASSERT_TRUE(QDir(before).removeRecursively());
    gate->release(workers);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(QFile::exists(cache.DiskPathForRequest(waiting)));
    EXPECT_FALSE(QDir(before).exists()) << QDir(before).entryList(QDir::Files).join(u' ').toStdString();
    cache.ClearMemoryCache();
}

} // namespace
