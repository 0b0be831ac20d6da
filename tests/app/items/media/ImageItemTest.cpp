#include "app/items/media/ImageItem.h"

#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/LevelOfDetail.h"
#include "app/items/structure/LineItem.h"
#include "app/items/undo/CropItemCommand.h"
#include "framework/settings/SettingsKeys.h"
#include "tests/app/items/media/PictureFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

namespace {

class ImageItemTest : public test::PictureFixture
{
protected:
    /// 400 x 200: red on the left, blue on the right.
    static QString MakeTwoColorImage()
    {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter(&image).fillRect(200, 0, 200, 200, Qt::blue);
        const QString path = test::ScratchPath("halves.png");
        image.save(path);
        return path;
    }

    /// Waits until memory holds the item's level `lod`, of this size, beside any other.
    [[nodiscard]] bool HoldsLevel(ImageItem* item, int lod, const QSize& size)
    {
        return test::WaitUntil([&] {
            canvas.viewport()->repaint();
            const QSharedPointer<QPixmap> level =
                hx::ImageDiskLodCache::Get().FindInMemory(item->GetLodCacheKeys()[lod]);
            return level && level->size() == size;
        });
    }

    /// What the view shows, painted as into a window in which the view lies a few pixels from the corner, so that a
    /// painter's pixels on the device are not those of the view.
    QImage PaintedInWindow()
    {
        const QPoint place(7, 5);
        QImage window(canvas.viewport()->size() + QSize(place.x(), place.y()), QImage::Format_RGB32);
        window.fill(Qt::black);
        canvas.viewport()->render(&window, place);
        return window.copy(QRect(place, canvas.viewport()->size()));
    }

    /// A board of `side` by `side` pictures of 400 x 300, red, each of the file that `pathOf` gives for its index.
    QList<ImageItem*> AddRedPictures(int side, const std::function<QString(int)>& pathOf)
    {
        QList<ImageItem*> items;
        for (int i = 0; i < side * side; ++i)
            items.append(AddFile<ImageItem>(pathOf(i), {i % side * 420.0, i / side * 320.0}));
        return items;
    }

    /// What the view draws `item` at, in whole device pixels.
    QSize SizeOnDevice(const ImageItem* item) const
    {
        const QRectF onDevice = canvas.viewportTransform().mapRect(item->mapRectToScene(item->rect()));
        return {qRound(onDevice.right()) - qRound(onDevice.left()), qRound(onDevice.bottom()) - qRound(onDevice.top())};
    }

    /// Whether every one of `items` draws a copy at its size on the device.
    bool DrawCopiesAtSize(const QList<ImageItem*>& items) const
    {
        return std::ranges::all_of(
            items, [&](const ImageItem* item) { return item->GetScreenCopySize() == SizeOnDevice(item); });
    }

    /// Whether the view, grabbed now, shows red at the middle of each of `items`: neither the fill of a picture still
    /// loading nor anything else.
    bool ShowRed(const QList<ImageItem*>& items)
    {
        const QImage screen = canvas.viewport()->grab().toImage();
        return std::ranges::all_of(items, [&](const ImageItem* item) {
            const QColor color = screen.pixelColor(canvas.mapFromScene(item->sceneBoundingRect().center()));
            return color.red() > 200 && color.green() < 60 && color.blue() < 60;
        });
    }

    /// The pixels about `item` that the view, grabbed now, draws otherwise than the scene drawn outside the view at the
    /// same place and scale over the view's background.
    int UnlikeOutsideTheView(const ImageItem* item)
    {
        return UnlikeOutsideTheView(
            canvas.mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-4, -4, 4, 4));
    }

    /// The pixels of `onScreen` that the view, grabbed now, draws otherwise than the scene drawn outside the view at
    /// the same place and scale over the view's background.
    int UnlikeOutsideTheView(const QRect& onScreen)
    {
        const QImage inView = canvas.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage outside(canvas.viewport()->size(), QImage::Format_RGB32);
        {
            QPainter painter(&outside);
            painter.setRenderHints(canvas.renderHints());
            painter.setWorldTransform(canvas.viewportTransform());
            const QRectF shown = canvas.mapToScene(canvas.viewport()->rect()).boundingRect();
            painter.fillRect(shown, canvas.backgroundBrush());
            canvas.scene()->render(&painter, shown, shown, Qt::IgnoreAspectRatio);
        }
        const QRect within = onScreen.intersected(inView.rect());
        int unlike = 0;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x)
                unlike += inView.pixel(x, y) != outside.pixel(x, y);
        }
        return unlike;
    }

    /// Over the picture's left quarter, a green stripe.
    static AnnotationFileData StripeAnnotation()
    {
        AnnotationFileData data;
        data.canvasSize = {40, 20};
        data.frames = {{0, QImage(data.canvasSize, QImage::Format_ARGB32)}};
        data.frames[0].image.fill(Qt::transparent);
        QPainter(&data.frames[0].image).fillRect(0, 0, 10, 20, Qt::green);
        return data;
    }
};

// A picture a few dozen pixels wide on screen held a level of a quarter of its sides, a thousand pixels and more for a
// photo: a board of photos framed whole held more than the cache's budget, and half of it stayed grey. Then a picture
// a few pixels wide still held a level of 16 pixels and more, on a board of 50,000 fifteen times the screen; and a
// level that lost a pixel to rounding, as 31 pixels of a picture 32 wide on screen, was drawn blurred.
TEST(LevelOfDetail, HoldsNoMoreThanTwiceTheSidesOnScreenDownToAPixelAndNeverFewer)
{
    const struct {
        QSize source;
        double drawnPerPixel;
        int lod;
    } cases[] = {
        {{4000, 3000}, 1, 0},         {{4000, 3000}, 0.51, 0},      {{4000, 3000}, 0.5, 1},
        {{4000, 3000}, 0.3, 1},       {{4000, 3000}, 0.25, 2},      {{4000, 3000}, 0.01, 6},
        {{4000, 3000}, 0.005, 7},     {{6000, 4000}, 0.001, 8},     {{40, 30000}, 1e-6, 8},
        {{4000, 3000}, 0, 8},         {{4000, 3000}, qQNaN(), 8},   {{300, 200}, 0.001, 8},
        {{1024, 768}, 0.004, 8},      {{1024, 768}, 0.0079, 7},     {{4001, 3001}, 0.5, 1},
        {{4000, 3000}, 1.0 / 128, 7}, {{4095, 3000}, 1.0 / 128, 6}, {{4095, 3000}, 31.4 / 4095, 7},
    };
    for (const auto& [source, drawnPerPixel, lod] : cases)
        EXPECT_EQ(levelofdetail::ForScreen(source, drawnPerPixel), lod) << source.width() << " at " << drawnPerPixel;
}

// A picture a few pixels wide on screen blends its colours at its edges, and at its middle too: one of a board of
// 50,000 framed whole showed there exactly the grey of the fill of a picture whose pixels have not come, and was taken
// for one that never showed.
TEST(PendingFill, IsToldFromAPictureThatShowsItsGreyAtItsMiddleOnly)
{
    const QColor fill(40, 40, 40);
    const QRectF picture(10.4, 6.3, 5.7, 2.3);
    QImage screen(32, 16, QImage::Format_RGB32);
    screen.fill(QColor(2, 2, 2));
    QPainter(&screen).fillRect(picture, QColor(31, 43, 29));
    screen.setPixelColor(picture.center().toPoint(), fill);
    EXPECT_FALSE(test::ShowsFillOver(screen, picture, fill));

    QPainter painter(&screen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, fill);
    painter.end();
    EXPECT_TRUE(test::ShowsFillOver(screen, picture, fill));

    // A picture of less than a pixel shows nothing else to tell it by.
    const QRectF speck(20.2, 6.1, 0.6, 0.7);
    screen.setPixelColor(speck.center().toPoint(), fill);
    EXPECT_TRUE(test::ShowsFillOver(screen, speck, fill));
    EXPECT_FALSE(test::ShowsFillOver(screen, speck.translated(4, 0), fill));
}

TEST_F(ImageItemTest, KeepsOnlyTheLevelThatTheZoomNeeds)
{
    auto* item = AddFile<ImageItem>(test::MakeImage("photo.jpg", {4000, 3000}));
    const struct {
        float zoom;
        int lod;
        QSize pixels;
    } steps[] = {{1, 0, {4000, 3000}}, {0.5f, 1, {2000, 1500}}, {0.2f, 2, {1000, 750}}, {0.01f, 6, {62, 46}}};
    for (const auto& [zoom, lod, pixels] : steps) {
        ZoomTo(zoom);
        ASSERT_EQ(item->GetSourceSize(), QSize(4000, 3000));
        EXPECT_EQ(item->GetCurrentLOD(), lod);
        EXPECT_TRUE(KeepsOnly(pixels)) << zoom;
    }

    item->SetFilePath(test::MakeImage("icon.png", {256, 256}));
    EXPECT_EQ(item->GetCurrentLOD(), 2) << "before the probe has answered";
    EXPECT_TRUE(test::WaitUntil([&] { return item->GetCurrentLOD() == 0; }));
}

// A picture keeps the digests of its levels' keys rather than their text, which named its file in each: they are those
// of the cache's own keys for its file as it is now, at every level, in grey too and once it shows another file of the
// same time, or it would find none of its levels in memory, or another file's.
TEST_F(ImageItemTest, ItsLevelsAreThoseOfTheCachesOwnKeys)
{
    const QString path = test::MakeImage("photo.jpg", {4000, 3000});
    const QString other = test::MakeImage("other.jpg", {4000, 3000});
    const QDateTime time = QFileInfo(path).lastModified();
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadWrite) && otherFile.setFileTime(time, QFile::FileModificationTime));
    otherFile.close();
    auto* item = AddFile<ImageItem>(path);
    ZoomTo(0.01f);
    ASSERT_TRUE(HoldsLevel(item, 6, {62, 46}));
    EXPECT_TRUE(hx::ImageDiskLodCache::Get().FindInMemory(item->GetLodKeyDigest(6)));

    hx::ImageDiskLodCache::Request request;
    for (const QString& file : {path, other}) {
        item->SetFilePath(file);
        request.sourcePath = file;
        request.sourceMtimeSecs = time.toSecsSinceEpoch();
        for (const bool grayscale : {false, true}) {
            item->SetDrawGrayscale(grayscale);
            request.grayscale = grayscale;
            const hx::ImageDiskLodCache::LevelKeys keys = item->GetLodCacheKeys();
            EXPECT_EQ(item->GetLodKeyDigest(6), hx::LodKeyDigest(keys[6])) << "the level kept before";
            for (request.level = 0; request.level <= hx::ImageDiskLodCache::kMaxLod; ++request.level) {
                const QString key = hx::ImageDiskLodCache::MakeCacheKey(request);
                EXPECT_EQ(keys[request.level], key);
                EXPECT_EQ(item->GetLodKeyDigest(request.level), hx::LodKeyDigest(key))
                    << qPrintable(file) << ' ' << request.level << ' ' << grayscale;
            }
        }
        // Kept for the next file to find if the item did not forget it.
        item->SetDrawGrayscale(false);
        item->GetLodKeyDigest(6);
    }
}

// After a change of zoom, each picture in view lets go of its finer levels once the level it needs has come. Asked
// before its file's size was known, each one asked for a level of a quarter of its sides instead: for a board of photos
// just framed whole, a thousand pixels and more for each, decoded and written to disk to be dropped again.
TEST_F(ImageItemTest, ReleasingFinerLevelsBeforeTheSizeIsKnownAsksForNoLevel)
{
    auto* item = AddFile<ImageItem>(test::MakeImage("photo.jpg", {4000, 3000}));
    ZoomTo(0.01f);
    ASSERT_FALSE(item->GetSourceSizeForLod().isValid());
    item->ReleaseHigherResCacheEntries(item->GetWantedLOD(), false);
    EXPECT_EQ(CacheStats().inFlight, 0);
    ASSERT_TRUE(SettlesWithoutLoads());
    EXPECT_TRUE(KeepsOnly({4000 / 64, 3000 / 64}));
}

// On a board framed whole, thousands of pictures are shown a few pixels wide: each held a level of at least 16 pixels
// along its longer side, many times what the screen shows of it.
TEST_F(ImageItemTest, PicturesShownAFewPixelsWideHoldLevelsOfAFewPixels)
{
    constexpr int kPictures = 6;
    constexpr QSize kSource(1024, 768);
    constexpr float kZoom = 0.004f;
    for (int i = 0; i < kPictures; ++i)
        AddFile<ImageItem>(test::MakeImage(QString("picture%1.jpg").arg(i), kSource), {i * 1100.0, 0});
    ZoomTo(kZoom, {kPictures * 550.0, 384});
    ASSERT_TRUE(SettlesWithoutLoads());
    ASSERT_EQ(CacheStats().memoryEntries, kPictures);
    // Each picture covers about 4 x 3 device pixels; its level may hold up to twice that along each side.
    const double shownBytes = kSource.width() * kZoom * kSource.height() * kZoom * 4;
    EXPECT_LE(CacheStats().memoryBytes, kPictures * 4 * shownBytes);
}

// On a screen of two pixels to the point, a picture was given the level of one pixel to the point, and looked soft.
TEST_F(ImageItemTest, HighDensityScreenGetsTheLevelOfItsOwnPixels)
{
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessThrough({"env", "QT_SCALE_FACTOR=2"}));
        return;
    }
    ASSERT_EQ(canvas.devicePixelRatioF(), 2);
    auto* item = AddFile<ImageItem>(test::MakeImage("photo.jpg", {4000, 3000}));
    ASSERT_EQ(item->GetSourceSize(), QSize(4000, 3000));
    const struct {
        float zoom;
        int lod;
        QSize pixels;
    } steps[] = {{0.4f, 0, {4000, 3000}}, {0.2f, 1, {2000, 1500}}, {0.1f, 2, {1000, 750}}};
    for (const auto& [zoom, lod, pixels] : steps) {
        ZoomTo(zoom);
        EXPECT_EQ(item->GetCurrentLOD(), lod) << zoom;
        EXPECT_TRUE(KeepsOnly(pixels)) << zoom;
    }
}

// A cropped picture shows a part of its file across its whole frame, yet it was given the level of the whole file
// shown in that frame: cropped to a quarter, it was drawn from a level half as fine as it needs, as was the part
// that a zoom inside the cropped frame brought closer.
TEST_F(ImageItemTest, ACroppedPictureHoldsTheLevelOfWhatItShows)
{
    auto* item = AddFile<ImageItem>(test::MakeImage("photo.jpg", {4000, 3000}));
    ASSERT_EQ(item->GetSourceSize(), QSize(4000, 3000));
    ZoomTo(0.2f);
    ASSERT_TRUE(KeepsOnly({1000, 750}));

    item->Crop(item->mapRectToScene(QRectF(0, 0, 2000, 1500)));
    ASSERT_TRUE(item->IsCropped());
    EXPECT_EQ(item->GetCurrentLOD(), 2);
    EXPECT_TRUE(KeepsOnly({1000, 750}));

    item->SetLocalZoomPanTr(QTransform::fromScale(2, 2));
    EXPECT_EQ(item->GetCurrentLOD(), 1);
    EXPECT_TRUE(HoldsLevel(item, 1, {2000, 1500}));
}

// A picture zoomed inside its frame shows its file larger than the frame's size on screen, yet it kept the level of
// the frame, and a change of that zoom kept whatever level it had drawn last: it stayed soft however close it came.
TEST_F(ImageItemTest, AZoomInsideTheFrameBringsTheFinerLevel)
{
    auto* item = AddFile<ImageItem>(test::MakeImage("photo.jpg", {4000, 3000}));
    ASSERT_EQ(item->GetSourceSize(), QSize(4000, 3000));
    ZoomTo(0.1f);
    ASSERT_TRUE(KeepsOnly({500, 375}));

    item->SetLocalZoomPanTr(QTransform::fromScale(4, 4));
    EXPECT_EQ(item->GetCurrentLOD(), 1);
    EXPECT_TRUE(HoldsLevel(item, 1, {2000, 1500}));
}

// With more pictures in view than the image cache keeps in memory, each picture that arrived pushed out another that
// was in view, which asked for itself again, and so on: the board never came to rest and kept decoding while nobody
// touched it.
TEST_F(ImageItemTest, MorePicturesInViewThanTheCacheHoldsComeToRest)
{
    constexpr int kPictures = 12;
    LimitMemoryEntries(kPictures - 4);
    // Beside a widget that hides a strip of the view, as the window's title bar does: the frames that left that strip
    // out were not counted as frames, and every picture asked for its level again at each of them.
    QWidget bar(canvas.viewport());
    bar.setAutoFillBackground(true);
    bar.setGeometry(0, canvas.viewport()->height() - 30, canvas.viewport()->width(), 30);
    bar.show();
    QList<std::pair<QPointF, QColor>> pictures;
    ImageItem* item = nullptr;
    for (int i = 0; i < kPictures; ++i) {
        const QColor color(QColor::fromHsv(i * 360 / kPictures, 255, 255).rgb());
        const QPointF at(i % 4 * 100, i / 4 * 100);
        item = AddFile<ImageItem>(test::MakeImage(QString("picture%1.png").arg(i), {64, 48}, color), at);
        pictures.append({at + QPointF(32, 24), color});
    }
    // Those that memory let go are drawn from its last evicted copies.
    const auto allShown = [&] {
        return std::ranges::all_of(pictures,
                                   [&](const auto& picture) { return ColorAt(picture.first) == picture.second; });
    };
    ASSERT_TRUE(SettlesWithoutLoads());
    EXPECT_EQ(CacheStats().memoryEntries, kPictures - 4);
    EXPECT_TRUE(allShown());

    // Out of view and back, they ask again for what memory no longer holds, and the board comes to rest again.
    EXPECT_GT(LoadsAfterLookingAwayAndBack(), 0);
    EXPECT_TRUE(SettlesWithoutLoads());
    EXPECT_TRUE(allShown());

    // Reloading one empties the cache's memory, and those that stayed in view ask again as well.
    item->ReloadFile();
    EXPECT_TRUE(SettlesWithoutLoads());
    EXPECT_TRUE(allShown());
}

// On a board framed whole, every picture was drawn from a level up to twice its size on screen, scaled again at every
// frame of a pan, and memory held those larger levels. At rest each one draws a copy at its size on the device, and
// memory lets the level go; a zoom brings the level of the new scale, and the copy stands in until it has come.
TEST_F(ImageItemTest, PicturesAtRestDrawCopiesAtTheirSizeOnScreenAndAZoomDropsThem)
{
    constexpr int kSide = 6;
    const QList<ImageItem*> items = AddRedPictures(kSide, [](int i) {
        return test::MakeImage(QString("picture%1.jpg").arg(i), {400, 300}, Qt::red);
    });
    const QPointF middle(kSide * 210.0, kSide * 160.0);
    // Every picture shows at every frame.
    int framesWithoutAPicture = 0;
    const auto copiesAtSize = [&] {
        framesWithoutAPicture += ShowRed(items) ? 0 : 1;
        return DrawCopiesAtSize(items);
    };

    // Each picture some 52 pixels wide, from a level of 100.
    ZoomTo(0.13f, middle);
    ASSERT_TRUE(SettlesWithoutLoads());
    ASSERT_EQ(items.front()->GetCurrentLOD(), 2);
    ASSERT_TRUE(test::WaitUntil(copiesAtSize));
    EXPECT_EQ(SizeOnDevice(items.front()), QSize(52, 39));
    EXPECT_TRUE(SettlesWithoutLoads());
    EXPECT_EQ(CacheStats().memoryEntries, 0) << "the levels are let go";
    framesWithoutAPicture = 0;

    // Twice as close, from the level of 200 that comes, and at rest again from copies of the new size.
    ZoomTo(0.26f, middle);
    ASSERT_EQ(items.front()->GetCurrentLOD(), 1);
    canvas.viewport()->repaint();
    EXPECT_EQ(items.front()->GetScreenCopySize(), QSize(52, 39)) << "standing in";
    ASSERT_TRUE(test::WaitUntil(copiesAtSize));
    EXPECT_EQ(SizeOnDevice(items.front()), QSize(104, 78));
    EXPECT_EQ(framesWithoutAPicture, 0);
}

// Pictures of one file, as a duplicate or a paste makes them, draw one level of it. The first whose copy at its size
// on screen came let that level go of memory while the others still drew it, waiting for their own copies, and those
// showed grey until the level was read again from disk: after every zoom of a board with duplicates, pictures flashed.
TEST_F(ImageItemTest, PicturesOfOneFileShowAtEveryFrameWhileTheirCopiesCome)
{
    constexpr int kSide = 6;
    const QString shared = test::MakeImage("shared.jpg", {400, 300}, Qt::red);
    // Every other picture is of the one file.
    const QList<ImageItem*> items = AddRedPictures(kSide, [&](int i) {
        return i % 2 == 0 ? shared : test::MakeImage(QString("picture%1.jpg").arg(i), {400, 300}, Qt::red);
    });
    const QPointF middle(kSide * 210.0, kSide * 160.0);
    int framesWithoutAPicture = 0;
    const auto copiesAtSize = [&] {
        framesWithoutAPicture += ShowRed(items) ? 0 : 1;
        return DrawCopiesAtSize(items);
    };

    // Whether a picture went grey depended on which copies came before the view painted again: a few zooms.
    for (const float scale : {0.13f, 0.26f, 0.13f, 0.26f}) {
        ZoomTo(scale, middle);
        // From the frame on which every picture first shows, framed whole, or at once after a zoom, from its copy.
        ASSERT_TRUE(test::WaitUntil([&] { return ShowRed(items); })) << scale;
        framesWithoutAPicture = 0;
        ASSERT_TRUE(test::WaitUntil(copiesAtSize)) << scale;
        EXPECT_TRUE(SettlesWithoutLoads()) << scale;
        EXPECT_TRUE(copiesAtSize()) << scale;
        EXPECT_EQ(framesWithoutAPicture, 0) << scale;
        EXPECT_EQ(CacheStats().memoryEntries, 0) << scale << ": memory holds no level that no picture draws";
    }
}

// The view hands a group to be drawn with all its members, those far out of view among them. A folder of photos
// dropped on a board comes in as one group: after a zoom in, every photo of it asked for its level at the new scale and
// for a copy at its size on the device, far more than the copies' budget holds, so that each copy that came pushed
// out another that was asked for again at the next frame, and the program never came to rest.
TEST_F(ImageItemTest, PicturesOfAGroupOutOfViewAskForNoCopies)
{
    constexpr int kSide = 20;
    const QList<ImageItem*> items = AddRedPictures(kSide, [](int i) {
        return test::MakeImage(QString("picture%1.jpg").arg(i % 16), {400, 300}, Qt::red);
    });
    QList<QUuid> uids;
    for (const ImageItem* item : items)
        uids.append(item->GetUID());
    undoStack.push(new GroupItemsCommand(&canvas, uids, QUuid::createUuid()));
    ASSERT_TRUE(items.front()->parentItem());

    // Some 14 by 14 of them in view, each 52 pixels wide.
    ZoomTo(0.13f, {kSide * 210.0, kSide * 160.0});
    const QRectF inView = canvas.mapToScene(canvas.viewport()->rect()).boundingRect();
    QList<ImageItem*> shown;
    QList<ImageItem*> outside;
    for (ImageItem* item : items)
        (item->sceneBoundingRect().intersects(inView) ? shown : outside).append(item);
    ASSERT_GT(shown.size(), 100);
    ASSERT_GT(outside.size(), 100);

    ASSERT_TRUE(SettlesWithoutLoads());
    ASSERT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return DrawCopiesAtSize(shown);
    }));
    QList<ImageItem*> whole;
    std::ranges::copy_if(shown, std::back_inserter(whole),
                         [&](const ImageItem* item) { return inView.contains(item->sceneBoundingRect()); });
    EXPECT_TRUE(ShowRed(whole));
    for (const ImageItem* item : std::as_const(outside))
        EXPECT_FALSE(item->GetScreenCopySize().isValid()) << "picture " << items.indexOf(item);
}

// Pictures that lie one over another in view want copies that may together pass the copies' budget. Each copy that
// came pushed out the least recently drawn, a picture still in view, which asked again at the next frame: the view
// never came to rest. The copies in view stay, and the pictures beyond the budget draw their levels.
TEST_F(ImageItemTest, PicturesInViewWhoseCopiesPassTheBudgetComeToRestDrawingTheirLevels)
{
    auto& cache = hx::ImageDiskLodCache::Get();
    const qint64 memoryLimit = cache.MemoryLimitBytes();
    const auto restore = qScopeGuard([&] { cache.SetMemoryLimitBytes(memoryLimit); });
    cache.SetMemoryLimitBytes(16 << 20);
    // A pile of 40, each 640 x 480 on the device from a level of 800 x 600: 48 MB of copies, a few screens' worth kept.
    constexpr int kPictures = 40;
    QList<ImageItem*> items;
    for (int i = 0; i < kPictures; ++i) {
        const QString path = test::MakeImage(QString("pile%1.jpg").arg(i % 4), {1600, 1200}, Qt::red);
        items.append(AddFile<ImageItem>(path, {i * 4.0, i * 3.0}));
    }
    ZoomTo(0.4f, {800, 600});

    ASSERT_TRUE(SettlesWithoutLoads());
    const auto copies =
        std::ranges::count_if(items, [](const ImageItem* item) { return item->GetScreenCopySize().isValid(); });
    EXPECT_GT(copies, 0);
    EXPECT_LT(copies, kPictures / 2);
    EXPECT_TRUE(ShowRed({items.back()}));
}

// A picture at rest whose copy at its size on screen is opaque leaves out the fill of its frame, which the copy hides,
// and draws its border in the same stay in the device's pixels. The view draws the board as the scene drawn outside
// the view, where every picture draws its fill, its copy and its border one after the other: through a translucent
// copy, at half opacity, under a label and across a border that overlaps the picture, the fill shows as it did.
TEST_F(ImageItemTest, APictureAtRestDrawsTheSameFromItsCopyInTheViewAsOutsideIt)
{
    const QString& category = Settings::Categories::APPEARANCE;
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 3);
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(255, 255, 0, 160));
    QImage translucent(400, 300, QImage::Format_ARGB32);
    translucent.fill(QColor(255, 0, 0, 128));
    const QString translucentPath = test::ScratchPath("translucent.png");
    ASSERT_TRUE(translucent.save(translucentPath));
    constexpr int kSide = 6;
    const QList<ImageItem*> items = AddRedPictures(kSide, [&](int i) {
        return i == 0 ? translucentPath
                      : test::MakeImage(QString("picture%1.png").arg(i), {400, 300}, QColor::fromHsv(i * 10, 200, 220));
    });
    // A frame's fill that shows where the picture does not hide it.
    for (ImageItem* item : items)
        item->SetBackgroundColor(QColor(20, 200, 20));
    items[1]->setOpacity(0.5);
    items[2]->SetLabel("Label");
    // A fill that tells the frame's from the view's.
    canvas.setBackgroundBrush(QColor(0, 90, 200));
    ZoomTo(0.13f, {kSide * 210.0, kSide * 160.0});
    ASSERT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return DrawCopiesAtSize(items);
    }));

    for (const ImageItem* item : items)
        EXPECT_EQ(UnlikeOutsideTheView(item), 0) << "picture " << items.indexOf(item);
}

// A picture at rest with an opaque border is kept with its border drawn into its copy once both fall on the same
// pixels again, and copied onto the screen in one go: it draws as the copy and the border drawn one after the other,
// whichever side of a pixel's middle its edges lie on. Moved by part of a pixel, widened or coloured again, the border
// goes back out of the copy, which comes back whole: the next framing draws it as before.
TEST_F(ImageItemTest, APictureFramedWithItsBorderDrawsTheSameInTheViewAsOutsideIt)
{
    const QString& category = Settings::Categories::APPEARANCE;
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, false);
    SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 1);
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(255, 255, 0));
    // Every pixel of the copy unlike its neighbours, so that one lost or out of place shows.
    QImage pattern(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixelColor(x, y, QColor(x * 255 / 399, y * 255 / 299, (x + y) % 2 * 255));
    }
    constexpr int kSide = 6;
    const QList<ImageItem*> items = AddRedPictures(kSide, [&](int i) {
        const QString path = test::ScratchPath(QString("pattern%1.png").arg(i));
        EXPECT_TRUE(pattern.save(path));
        return path;
    });
    canvas.setBackgroundBrush(QColor(0, 90, 200));
    ZoomTo(0.13f, {kSide * 210.0, kSide * 160.0});
    ASSERT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return DrawCopiesAtSize(items);
    }));
    // The copies as they were made, which they are again at the end.
    const QImage bare = canvas.viewport()->grab().toImage();
    QList<QPointF> places;
    for (const ImageItem* item : items)
        places.append(item->pos());
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    // A pan by a pixel to and fro, twice, painted at each step: the copies are framed as they move by whole pixels.
    const auto pan = [&] {
        canvas.viewport()->repaint();
        for (int i = 0; i < 4; ++i) {
            canvas.Pan({i % 2 == 0 ? 1.0 : -1.0, 0});
            canvas.viewport()->repaint();
        }
    };
    const auto framedAlike = [&](const char* step) {
        // The scene drawn outside the view draws the copy as it was, and the pan frames it again.
        for (const ImageItem* item : items) {
            pan();
            ASSERT_TRUE(item->IsScreenCopyFramed()) << step << ", picture " << items.indexOf(item);
            EXPECT_EQ(UnlikeOutsideTheView(item), 0) << step << ", picture " << items.indexOf(item);
        }
    };
    // At rest, or put in place once, nothing is framed.
    canvas.viewport()->repaint();
    canvas.Pan({1, 0});
    canvas.viewport()->repaint();
    canvas.viewport()->repaint();
    EXPECT_FALSE(items.front()->IsScreenCopyFramed());
    canvas.Pan({-1, 0});
    for (const ImageItem* item : items)
        EXPECT_EQ(UnlikeOutsideTheView(item), 0) << "at rest, picture " << items.indexOf(item);
    framedAlike("panned");
    // About a third and two thirds of a pixel on the screen, each way: the border's edges go over the middles of the
    // pixels they lie in.
    for (const QPointF step : {QPointF(2.6, 5.1), QPointF(2.6, 2.6), QPointF(-5.1, 2.6)}) {
        pan();
        ASSERT_TRUE(items.front()->IsScreenCopyFramed());
        for (ImageItem* item : items)
            item->moveBy(step.x(), step.y());
        canvas.viewport()->repaint();
        EXPECT_FALSE(items.front()->IsScreenCopyFramed()) << "moved by part of a pixel";
        framedAlike("moved");
    }
    SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 3);
    framedAlike("wider");
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(200, 0, 200));
    framedAlike("coloured again");
    // A translucent border blends with what lies outside the picture, so the copy is drawn as it is beneath it.
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(200, 0, 200, 128));
    canvas.viewport()->repaint();
    for (const ImageItem* item : items) {
        EXPECT_FALSE(item->IsScreenCopyFramed()) << "picture " << items.indexOf(item);
        EXPECT_EQ(UnlikeOutsideTheView(item), 0) << "translucent border, picture " << items.indexOf(item);
    }
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, false);
    for (int i = 0; i < items.size(); ++i)
        items[i]->setPos(places[i]);
    EXPECT_TRUE(canvas.viewport()->grab().toImage() == bare) << "the copies come back as they were made";
}

// The same of a picture whose level falls pixel for pixel on the screen, as one at half its size does: beside it, one
// translucent and one at half opacity, over the fills of their frames.
TEST_F(ImageItemTest, APictureWhoseLevelFallsPixelForPixelDrawsTheSameInTheViewAsOutsideIt)
{
    SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    QImage translucent(400, 240, QImage::Format_ARGB32);
    translucent.fill(QColor(255, 0, 0, 128));
    const QString translucentPath = test::ScratchPath("translucent.png");
    ASSERT_TRUE(translucent.save(translucentPath));
    QList<ImageItem*> items;
    for (int i = 0; i < 3; ++i) {
        const QString path =
            i == 0 ? translucentPath : test::MakeImage(QString("picture%1.png").arg(i), {400, 240}, Qt::blue);
        items.append(AddFile<ImageItem>(path, {i * 420.0, 0}));
        items.back()->SetBackgroundColor(QColor(20, 200, 20));
    }
    items[1]->setOpacity(0.5);
    canvas.setBackgroundBrush(QColor(0, 90, 200));
    ZoomTo(0.499f, {630, 120});
    for (ImageItem* item : items)
        ASSERT_TRUE(HoldsLevel(item, 1, {200, 120}));
    for (const ImageItem* item : items)
        EXPECT_EQ(UnlikeOutsideTheView(item), 0) << "picture " << items.indexOf(item);
}

// A cropped picture draws its level itself, where a copy at its size on screen would show the whole picture. Beside
// another picture of its file that drew a copy, it lost the level that both drew as the copy came, and went grey until
// the level was read again from disk.
TEST_F(ImageItemTest, ACroppedPictureKeepsTheLevelThatAnotherOfItsFileMadeACopyFrom)
{
    constexpr int kSide = 6;
    QStringList paths;
    for (int i = 0; i < kSide * kSide; ++i)
        paths.append(test::MakeImage(QString("picture%1.jpg").arg(i), {400, 300}, Qt::red));
    // Beside the first picture, another of its file, cropped to its left half.
    QList<ImageItem*> items = AddRedPictures(kSide, [&](int i) { return paths[i == 1 ? 0 : i]; });
    ImageItem* cropped = items[1];
    cropped->Crop(cropped->mapRectToScene(QRectF(0, 0, 200, 300)));
    QList<ImageItem*> copying = items;
    copying.removeOne(cropped);
    int framesWithoutAPicture = 0;
    const auto copiesAtSize = [&] {
        framesWithoutAPicture += ShowRed(items) ? 0 : 1;
        return DrawCopiesAtSize(copying);
    };

    ZoomTo(0.13f, {kSide * 210.0, kSide * 160.0});
    ASSERT_TRUE(test::WaitUntil([&] { return ShowRed(items); }));
    framesWithoutAPicture = 0;
    ASSERT_TRUE(test::WaitUntil(copiesAtSize));
    EXPECT_TRUE(SettlesWithoutLoads());
    EXPECT_EQ(framesWithoutAPicture, 0);
    EXPECT_FALSE(cropped->GetScreenCopySize().isValid());
    EXPECT_TRUE(KeepsOnly({100, 75})) << "the level that the cropped picture draws";
}

// A board whose tab came back drew its pictures from what memory still held of them, and where other boards had pushed
// them out meanwhile, evicted copies and all, they stayed dark until they were moved out of view and back.
TEST_F(ImageItemTest, APictureShownAgainAsksForWhatMemoryLetGoWhileItWasHidden)
{
    const QString path = test::MakeImage("hidden.png", {64, 48}, Qt::red);
    const ImageItem* item = AddFile<ImageItem>(path);
    ASSERT_TRUE(Shows({32, 24}, Qt::red));

    canvas.hide();
    hx::ImageDiskLodCache::Get().ReleaseAllLodsForPage(path, item->GetFileMtimeUtcSecs(), false);
    canvas.show();
    EXPECT_TRUE(Shows({32, 24}, Qt::red));
}

// The small copy of a picture let go of the finer level that a large copy of the same file was drawing, and the large
// one, having stayed in view, made do with the small one's coarse level: it stayed blurred.
TEST_F(ImageItemTest, ALargeCopyOfAPictureKeepsItsDetailBesideASmallOne)
{
    QImage fine(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x)
            fine.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    }
    const QString path = test::ScratchPath("fine.png");
    ASSERT_TRUE(fine.save(path));
    const ImageItem* large = AddFile<ImageItem>(path);
    ImageItem* small = AddFile<ImageItem>(path);
    small->SetSceneTransform(QTransform::fromScale(0.1, 0.1) * QTransform::fromTranslate(600, 500));
    ASSERT_TRUE(Shows({10, 10}, Qt::black));
    ASSERT_EQ(large->GetCurrentLOD(), 0);
    ASSERT_EQ(small->GetCurrentLOD(), 3);

    // The small one releases the full level once its own has come.
    ASSERT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return CacheStats().memoryEntries == 1;
    }));
    EXPECT_TRUE(Shows({10, 10}, Qt::black));
}

// A phone photo lay on its side: the item took the size of the stored pixels, and drew them as stored, not as the
// photo's orientation tag turns them.
TEST_F(ImageItemTest, APhonePhotoStandsUpright)
{
    auto* item = AddFile<ImageItem>(test::MakePhonePhoto("phone.jpg", {200, 100}));
    EXPECT_EQ(QSizeF(item->GetWidth(), item->GetHeight()), QSizeF(100, 200));
    EXPECT_EQ(item->GetSourceSize(), QSize(100, 200));
    EXPECT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        const QRect onScreen = canvas.mapFromScene(item->sceneBoundingRect()).boundingRect();
        return test::ShowsUprightPhoto(canvas.viewport()->grab(onScreen).toImage());
    }));

    // A board saved before gave the item the shape of the stored pixels; the picture keeps its own shape.
    item->SetWidth(400);
    item->SetHeight(200);
    auto* earlier = Reopen(item);
    EXPECT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return QSizeF(earlier->GetWidth(), earlier->GetHeight()) == QSizeF(200, 400);
    }));
}

// A black background the user gave a picture became transparent at every load, and so in the file at the next save.
TEST_F(ImageItemTest, KeepsTheBackgroundTheUserGaveIt)
{
    for (const QColor& stored : {QColor(Qt::black), QColor(0, 0, 0, 128), QColor(Qt::red)}) {
        auto* item = AddFile<ImageItem>(test::MakeImage("photo.png"));
        item->SetBackgroundColor(stored);
        EXPECT_EQ(Reopen(item)->GetBackgroundColor(), stored) << stored.name(QColor::HexArgb).toStdString();
    }
}

TEST_F(ImageItemTest, ProbeOfAnEarlierFileIsDropped)
{
    auto* item = Add<ImageItem>();
    item->SetFilePath(test::MakeImage("first.png", {10, 10}));
    item->SetFilePath(test::MakeImage("second.png", {20, 30}));
    ASSERT_TRUE(test::WaitUntil([&] { return item->GetSourceSizeForLod().isValid(); }));
    EXPECT_EQ(item->GetSourceSizeForLod(), QSize(20, 30));
}

TEST_F(ImageItemTest, CropSurvivesReopeningAndIsRemovedInPlace)
{
    auto* item = AddFile<ImageItem>(MakeTwoColorImage());
    item->SetItemTransform(QTransform::fromScale(2, 2));
    item->Crop({2000, 2000, 10, 10});
    EXPECT_FALSE(item->IsCropped());

    item->Crop({200, 100, 600, 300});
    item->Crop({500, 200, 100, 100});
    EXPECT_EQ(item->CalculateCropSourceRect(400, 200).toRect(), QRect(250, 100, 50, 50));

    item = Reopen(item);
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(500, 200, 100, 100));
    ZoomTo(1, {550, 250});
    EXPECT_TRUE(Shows({505, 250}, Qt::blue));

    item->ResetCrop();
    EXPECT_FALSE(item->IsCropped());
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(0, 0, 800, 400));
}

TEST_F(ImageItemTest, CropLeavesWhatIsKeptWhereItWas)
{
    const struct {
        const char* name;
        QTransform placement;
        QTransform panZoom;
        QPointF redAt, blueAt;
    } cases[] = {
        {"flipped", {-1, 0, 0, 1, 400, 0}, {}, {210, 150}, {190, 150}},
        {"turned", {0, 1, -1, 0, 300, 0}, {}, {200, 190}, {200, 210}},
        {"zoomed inside", {}, {2, 0, 0, 2, -200, 0}, {190, 150}, {210, 150}},
    };
    for (const auto& [name, placement, panZoom, redAt, blueAt] : cases) {
        SCOPED_TRACE(name);
        auto* item = AddFile<ImageItem>(MakeTwoColorImage());
        item->SetItemTransform(placement);
        item->SetLocalZoomPanTr(panZoom);
        const QRectF whole = item->sceneBoundingRect();
        const QRectF kept(150, 120, 120, 120);

        undoStack.push(new CropItemCommand(&canvas, item->GetUID(), item->GetLastCropInfo(), item->GetCropInfo(kept)));
        EXPECT_EQ(item->sceneBoundingRect(), kept & whole);
        ASSERT_TRUE(Shows(redAt, Qt::red));
        EXPECT_EQ(ColorAt(blueAt), QColor(Qt::blue));
        canvas.ResetItemCropUndoable(canvas.GetItemByUuid(item->GetUID()));
        EXPECT_EQ(item->GetItemTransform(), placement);
        undoStack.undo();
        EXPECT_EQ(item->sceneBoundingRect(), kept & whole);
        undoStack.undo();
        EXPECT_EQ(item->sceneBoundingRect(), whole);
        Load({});
    }
}

/// A picture that does not compress, so that half of its file ends inside its pixels.
QString NoisePng(const QString& name)
{
    QImage noise(400, 300, QImage::Format_RGB32);
    quint32 value = 7;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, value = value * 1103515245 + 12345);
    }
    const QString path = test::ScratchPath(name);
    EXPECT_TRUE(noise.save(path));
    return path;
}

// A file that held no picture at all used to stay the dark square of a picture still on its way, for ever.
TEST_F(ImageItemTest, BadFileShowsAStandInAndComesToRest)
{
    const QColor placeholder = Qt::black;
    QByteArray noise(5000, Qt::Uninitialized);
    std::generate(noise.begin(), noise.end(),
                  [value = 7u]() mutable { return char((value = value * 1103515245 + 12345) >> 16); });
    const struct {
        QString path;
        QColor color;
    } cases[] = {
        {test::ScratchPath("gone.png"), placeholder},
        {test::WriteFile("empty.png", {}), placeholder},
        {test::WriteFile("words.jpg", "not a picture"), placeholder},
        {test::WriteFile("broken.png", noise), placeholder},
        {test::Truncated(test::MakeImage("cut.png", {400, 300}), 0.02), placeholder},
        // Its size is read from its header, and its pixels fail to decode: the load fails and not the probe.
        {test::Truncated(NoisePng("half.png"), 0.5), placeholder},
        {test::Truncated(test::MakeImage("cut.jpg", {400, 300}, Qt::white), 0.3), Qt::white},
    };
    for (const auto& [path, color] : cases) {
        SCOPED_TRACE(path.toStdString());
        auto* item = Add<test::PaintCounting<ImageItem>>({0, 0, 400, 300});
        item->SetFilePath(path);
        EXPECT_TRUE(Shows({10, 10}, color));
        EXPECT_TRUE(ComesToRest(item));
        EXPECT_EQ(ColorAt({10, 10}), color);
        // The placeholder writes its message in red; the pending fill has none.
        const QImage picture = item->RenderToImage();
        bool lettered = false;
        for (int y = 0; y < picture.height() && !lettered; ++y) {
            for (int x = 0; x < picture.width() && !lettered; ++x)
                lettered = picture.pixelColor(x, y).red() > 100 && picture.pixelColor(x, y).green() < 60;
        }
        EXPECT_EQ(lettered, color == placeholder);
        test::SaveScreenshot(&canvas, "image-" + QFileInfo(path).baseName());
        Load({});
    }
}

// A picture whose copy was still being written when it first loaded stayed "unable to load" once the copy was whole:
// after a failed load the cache refuses to load it again for a pause, and once the pause had passed nothing asked
// again until something else repainted the picture. The cache tries again itself, and the picture shows, also one that
// could not be measured at first.
TEST_F(ImageItemTest, APictureWhoseFileBecomesReadableShowsOnceTheRetryPauseHasPassed)
{
    const QString whole = NoisePng("arriving.png");
    const struct {
        const char* name;
        QByteArray begun;
    } cases[] = {
        {"empty.png", {}},
        // Its size is read from its header, and its pixels fail to decode.
        {"half.png", test::ReadFile(whole).left(QFileInfo(whole).size() / 2)},
    };
    for (const auto& [name, begun] : cases) {
        SCOPED_TRACE(name);
        const QString path = test::WriteFile(QStringLiteral("arriving/%1").arg(name), begun);
        auto* item = Add<test::PaintCounting<ImageItem>>({0, 0, 400, 300});
        item->SetFilePath(path);
        ASSERT_TRUE(test::WaitUntil([&] {
            canvas.viewport()->repaint();
            return item->HasFailedToLoad();
        }));
        ASSERT_TRUE(ComesToRest(item));
        ASSERT_TRUE(ShowsPlaceholderMessage(item));

        // Written whole in place, as a copy ends, while nothing repaints the board.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(whole, path));
        const int paints = item->paints;
        EXPECT_TRUE(test::WaitUntil([&] { return !item->HasFailedToLoad() && item->paints > paints; }));
        EXPECT_TRUE(test::WaitUntil(
            [&] { return item->GetSourceSizeForLod() == QSize(400, 300) && item->IsWantedLevelLoaded(); }));
        EXPECT_FALSE(item->IsUnreadable());
        Load({});
    }
}

TEST_F(ImageItemTest, PlaceholderShortensALongPathInsteadOfCuttingItOff)
{
    const QString path = test::ScratchPath("a/folder/with/a/long/name/and/a-picture-with-a-long-name-as-well.png");
    for (const QSize& size : {QSize(400, 150), QSize(120, 30), QSize(40, 12)}) {
        SCOPED_TRACE(size.width());
        auto* item = Add<ImageItem>({{}, size});
        item->SetFilePath(path);
        const QImage picture = item->RenderToImage();
        const auto redPixelsIn = [&](const QRect& part) {
            int count = 0;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    count += picture.pixelColor(x, y).red() > 100;
            }
            return count;
        };
        EXPECT_GT(redPixelsIn(picture.rect()), 0);
        EXPECT_EQ(redPixelsIn({0, 0, size.width(), 1}), 0);
        EXPECT_EQ(redPixelsIn({0, size.height() - 1, size.width(), 1}), 0);
        EXPECT_EQ(redPixelsIn({0, 0, 1, size.height()}), 0);
        EXPECT_EQ(redPixelsIn({size.width() - 1, 0, 1, size.height()}), 0);
        Load({});
    }
}

TEST_F(ImageItemTest, ReloadShowsTheChangedFile)
{
    const QString path = test::MakeImage("changing.png");
    auto* item = AddFile<ImageItem>(path);
    ASSERT_TRUE(Shows({20, 20}, Qt::red));
    EXPECT_FALSE(item->IsFileModified());

    QFile file(test::MakeImage("changing.png", {64, 48}, Qt::green));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime);
    EXPECT_TRUE(item->IsFileModified());
    item->ReloadFile();
    EXPECT_FALSE(item->IsFileModified());
    EXPECT_TRUE(Shows({20, 20}, Qt::green));
}

// A picture cropped in another program and reloaded was squeezed into the shape of the old one.
TEST_F(ImageItemTest, ReloadGivesTheFrameTheShapeOfTheChangedPicture)
{
    const QString path = test::MakeImage("edited.png", {400, 200});
    auto* atSize = AddFile<ImageItem>(path);
    auto* smaller = AddFile<ImageItem>(path, {0, 500});
    smaller->SetWidth(200);
    smaller->SetHeight(100);
    auto* cropped = AddFile<ImageItem>(path, {0, 1000});
    cropped->Crop({0, 1000, 300, 100});
    for (ImageItem* item : {atSize, smaller, cropped})
        ASSERT_EQ(item->GetSourceSize(), QSize(400, 200));

    QFile file(test::MakeImage("edited.png", {100, 200}, Qt::green));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    file.close();
    for (ImageItem* item : {atSize, smaller, cropped})
        item->ReloadFile();
    EXPECT_EQ(atSize->rect().size(), QSizeF(100, 200));
    EXPECT_EQ(smaller->rect().size(), QSizeF(50, 100));
    EXPECT_EQ(cropped->rect().size(), QSizeF(300, 100)) << "a crop is kept";
    EXPECT_TRUE(Shows({50, 150}, Qt::green));

    atSize->ReloadFile();
    EXPECT_EQ(atSize->rect().size(), QSizeF(100, 200)) << "an unchanged picture keeps its frame";
}

TEST_F(ImageItemTest, DownloadingAgainToTheSamePathKeepsSizeAndCrop)
{
    test::HttpServer server;
    server.Serve("/halves.png", test::ReadFile(MakeTwoColorImage()));
    const auto download = [](ImageItem* item) {
        const QSignalSpy downloaded(item, &ImageItem::downloaded);
        item->Download(true);
        return test::WaitUntil([&] { return downloaded.size() == 1; }) && !item->IsDownloading();
    };
    auto* item = Add<ImageItem>();
    item->SetDownloadUrl(server.Url("/halves.png").toString());
    ASSERT_TRUE(download(item));
    const QString path = item->GetFilePath();

    for (const QRectF& bounds : {QRectF(0, 0, 400, 200), QRectF(250, 50, 100, 100)}) {
        if (bounds != item->sceneBoundingRect())
            item->Crop(bounds);
        item = Reopen(item, [&] { QFile::remove(path); });
        EXPECT_FALSE(item->GetSourceSize().isValid());
        ASSERT_TRUE(download(item));
        EXPECT_EQ(item->GetFilePath(), path);
        EXPECT_EQ(item->sceneBoundingRect(), bounds);
        EXPECT_FALSE(item->IsFileMissing());
    }

    auto* second = Add<ImageItem>();
    second->SetDownloadUrl(item->GetDownloadUrl());
    second->Download(false);
    EXPECT_EQ(second->GetFilePath(), path);
    EXPECT_FALSE(second->IsDownloading());
}

TEST_F(ImageItemTest, FailedDownloadIsReportedAndRemovalAbortsOne)
{
    test::HttpServer server;
    server.Route("/slow.png", {.body = "0123456789", .delivery = test::HttpResponse::EDelivery::Stalled});
    auto* item = Add<ImageItem>();
    const QSignalSpy failed(item, &ImageItem::downloadFailed);
    item->SetDownloadUrl(server.Url("/none.png").toString());
    item->Download(false);
    ASSERT_TRUE(test::WaitUntil([&] { return failed.size() == 1; }));
    EXPECT_FALSE(item->IsDownloading());

    item->SetDownloadUrl(server.Url("/slow.png").toString());
    item->Download(false);
    ASSERT_TRUE(test::WaitUntil([&] { return server.RequestCount("/slow.png") == 1; }));
    Load({});
    test::FlushEvents();
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(ImageItemTest, DrawsItsAnnotationAndBorder)
{
    auto* item = AddFile<ImageItem>(MakeTwoColorImage(), {50, 50});
    item->SetAnnotationPath(SaveAnnotation(StripeAnnotation()));
    ASSERT_TRUE(Shows({200, 150}, Qt::red));
    EXPECT_EQ(ColorAt({100, 150}), QColor(Qt::green));

    const QString& category = Settings::Categories::APPEARANCE;
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 6);
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(Qt::yellow));
    EXPECT_EQ(ColorAt({200, 51}), QColor(Qt::yellow));
    EXPECT_EQ(item->RenderToImage().pixelColor(150, 1), QColor(Qt::red));
}

// A picture shown at about half its size draws its level of half the sides, whose pixels then fall one to one on the
// screen's: it was scaled by a factor of all but 1, which showed a column of it twice and left another out.
TEST_F(ImageItemTest, ALevelAsLargeOnScreenAsItIsInPixelsShowsEachOfItsPixelsOnce)
{
    QImage stripes(400, 240, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, (x / 2 + y / 2) % 2 ? QColor(200, 40, 30) : QColor(20, 60, 220));
    }
    const QString path = test::ScratchPath("stripes.png");
    ASSERT_TRUE(stripes.save(path));
    SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_IMAGE_BORDERS, false);
    auto* item = AddFile<ImageItem>(path, {0, 0});
    ZoomTo(0.499f, {100.7, 60.2});
    ASSERT_TRUE(HoldsLevel(item, 1, {200, 120}));
    const QImage level = hx::ImageDiskLodCache::Get().FindInMemory(item->GetLodCacheKeys()[1])->toImage();
    const QRectF onScreen = canvas.viewportTransform().mapRect(item->mapToScene(item->rect()).boundingRect());
    const QPoint at(qRound(onScreen.left()), qRound(onScreen.top()));
    ASSERT_EQ(qRound(onScreen.right()) - at.x(), level.width()) << "the level is as wide on screen as it is";
    ASSERT_EQ(qRound(onScreen.bottom()) - at.y(), level.height());
    ASSERT_NE(onScreen.width(), level.width()) << "yet not quite as wide, which Qt scales";

    const QImage screen = PaintedInWindow();
    int unlike = 0;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x)
            unlike += screen.pixel(at + QPoint(x, y)) != level.pixel(x, y);
    }
    EXPECT_EQ(unlike, 0) << "of " << level.width() * level.height();
}

// Every picture in view stroked its border antialiased at every frame, the most costly part of a board's frame, and a
// border between pixels showed as two lines of half its colour. Upright, it is whole pixels of its colour, as wide as
// its preference.
TEST_F(ImageItemTest, AnUprightBorderIsWholePixelsOfItsColourAsWideAsItsPreference)
{
    auto* item = AddFile<ImageItem>(MakeTwoColorImage(), {0, 0});
    ZoomTo(0.499f, {100.7, 60.2});
    ASSERT_TRUE(Shows({100, 100}, Qt::red));
    const QString& category = Settings::Categories::APPEARANCE;
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(Qt::yellow));
    const QRectF onScreen = canvas.viewportTransform().mapRect(item->mapToScene(item->rect()).boundingRect());
    const int row = qRound(onScreen.center().y());
    const int edge = qRound(onScreen.left());
    for (const int width : {1, 2, 3}) {
        SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, width);
        const QImage screen = PaintedInWindow();
        const QRgb background = screen.pixel(edge - 10, row);
        int yellow = 0;
        for (int x = edge - 5; x < edge + 5; ++x) {
            const QRgb pixel = screen.pixel(x, row);
            yellow += pixel == QColor(Qt::yellow).rgb();
            EXPECT_TRUE(pixel == QColor(Qt::yellow).rgb() || pixel == background || pixel == QColor(Qt::red).rgb())
                << "width " << width << ": " << qPrintable(QColor(pixel).name()) << " at " << x - edge;
        }
        EXPECT_EQ(yellow, width);
    }
}

// A board file may list any number of overlays for a picture, and each one was drawn at every repaint: twenty thousand
// of them kept the board busy for seconds on every frame, so that it no longer answered.
TEST_F(ImageItemTest, DrawsNoMoreThanAFewDozenOverlaysWhateverTheBoardFileLists)
{
    auto* item = AddFile<ImageItem>(MakeTwoColorImage());
    const auto recordedBytes = [item](int overlays) {
        item->SetCompositionOverlayConfigs(QList<hx::overlay::CompositionOverlayConfig>(overlays, {"grid", {}}));
        QPicture picture;
        QPainter painter(&picture);
        BaseRectItem::PaintDetached(painter, *item);
        painter.end();
        return picture.size();
    };
    EXPECT_GT(recordedBytes(2), recordedBytes(1)) << "each overlay of a few is drawn";
    EXPECT_EQ(recordedBytes(20'000), recordedBytes(1'000));
}

// A board opens the annotations of all its pictures, and each one cleaned up beside itself with a listing of the whole
// folder. What cut-off saves of any annotation left now goes with the first one opened, and what comes later with the
// next load of the board.
TEST_F(ImageItemTest, OpeningAnAnnotationRemovesWhatCutOffSavesOfEveryAnnotationLeft)
{
    const QString first = test::ScratchPath("annotations/first.tsann");
    const QString second = test::ScratchPath("annotations/second.tsann");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(first).path()));
    for (const QString& path : {first, second})
        ASSERT_TRUE(AnnotationFileWriter::Save(path, StripeAnnotation()));
    const QStringList left = {first + ".Ab12Cd", second + ".x9Y8z7.part"};
    const QStringList kept = {first + ".backup", QFileInfo(first).path() + "/picture.png.Ab12Cd"};
    ASSERT_TRUE(test::LeaveCopiesOfCutOffSaves(left));
    for (const QString& path : kept)
        test::WriteFile(path, "copy");

    auto* item = AddFile<ImageItem>(MakeTwoColorImage(), {50, 50});
    item->SetAnnotationPath(first);
    ASSERT_TRUE(Shows({100, 150}, Qt::green));
    for (const QString& path : left)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    const QString later = second + ".Qw3Er5";
    ASSERT_TRUE(test::LeaveCopiesOfCutOffSaves({later}));
    Load({});
    item = AddFile<ImageItem>(MakeTwoColorImage(), {50, 50});
    item->SetAnnotationPath(second);
    ASSERT_TRUE(Shows({100, 150}, Qt::green));
    EXPECT_FALSE(QFileInfo::exists(later));
}

TEST_F(ImageItemTest, DamagedAnnotationFileDrawsNothing)
{
    auto* item = AddFile<ImageItem>(MakeTwoColorImage(), {50, 50});
    AnnotationFileData data = StripeAnnotation();
    data.tags = {{.id = QUuid::createUuid(), .name = "Walk", .start = 0, .end = 3}};
    const QString path = SaveAnnotation(data);
    item->SetAnnotationPath(path);
    ASSERT_TRUE(Shows({100, 150}, Qt::green));
    const QByteArray whole = test::ReadFile(path);
    const qsizetype pngAt = whole.indexOf("\x89PNG");
    ASSERT_GT(pngAt, 0);

    QByteArray noisyPicture = whole;
    for (qsizetype at = pngAt + 40; at < noisyPicture.size() - 12; ++at)
        noisyPicture[at] = char(at * 7);
    QByteArray hugeManifest = whole;
    hugeManifest.replace(8, 4, QByteArray(4, '\xff'));
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype tags;
    } cases[] = {
        {"cut", whole.left(pngAt + 20), 0},
        {"noisy picture", noisyPicture, 1},
        {"huge manifest", hugeManifest, 0},
        {"empty", {}, 0},
    };
    for (const auto& [name, bytes, tags] : cases) {
        SCOPED_TRACE(name);
        item->SetAnnotationPath(test::WriteFile(QString("damaged-%1.tsann").arg(name), bytes));
        EXPECT_TRUE(Shows({100, 150}, Qt::red));
        EXPECT_EQ(item->GetAnnotationTags().size(), tags);
    }

    // A damaged version is not read again at every paint, but the next version is.
    QFile mended(test::WriteFile("mended.tsann", QByteArray(whole).replace(0, 2, "XX")));
    ASSERT_TRUE(mended.open(QIODevice::ReadWrite));
    const QDateTime damagedAt = mended.fileTime(QFile::FileModificationTime);
    item->SetAnnotationPath(mended.fileName());
    EXPECT_TRUE(Shows({100, 150}, Qt::red));
    ASSERT_TRUE(mended.write(whole.left(2)) == 2 && mended.flush());
    ASSERT_TRUE(mended.setFileTime(damagedAt, QFile::FileModificationTime));
    canvas.viewport()->repaint();
    EXPECT_EQ(ColorAt({100, 150}), QColor(Qt::red));
    ASSERT_TRUE(mended.setFileTime(damagedAt.addMSecs(1), QFile::FileModificationTime));
    EXPECT_TRUE(Shows({100, 150}, Qt::green));
}

// The view draws most pictures without saving and restoring the painter around each, and hands the other items to the
// scene's own drawing: overlapping, translucent, turned and clipped items, among boxes, a group and a line, draw as the
// scene drawn outside the view draws them, through a pan in which a picture comes and another is raised.
TEST_F(ImageItemTest, ItemsDrawnInPlaceDrawTheSameInTheViewAsOutsideIt)
{
    const QString& category = Settings::Categories::APPEARANCE;
    SetPreference(category, Settings::Appearance::DRAW_IMAGE_BORDERS, true);
    SetPreference(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 3);
    SetPreference(category, Settings::Appearance::IMAGE_BORDER_COLOR, QColor(255, 255, 0, 160));
    const auto picture = [](int i) {
        return test::MakeImage(QString("stacked%1.png").arg(i), {400, 300}, QColor::fromHsv(i * 40 % 360, 220, 230));
    };
    // Each overlaps the one before it by a quarter of its width.
    QList<ImageItem*> items;
    for (int i = 0; i < 6; ++i)
        items.append(AddFile<ImageItem>(picture(i), {i * 300.0, i % 2 * 150.0}));
    // Enough more below them that the view keeps copies of pictures at their size on the screen.
    for (int i = 0; i < 30; ++i)
        AddFile<ImageItem>(picture(7 + i % 3), {i % 10 * 420.0, 700 + i / 10 * 320.0});
    items[1]->setOpacity(0.5);
    items[2]->setRotation(20);
    // Its content zoomed inside its frame, which clips it.
    items[3]->SetLocalZoomPanTr(QTransform::fromScale(2, 2));
    // Between the pictures, items that the scene draws in its own way.
    BaseRectItem* box = AddBox({250, 100, 200, 200});
    box->SetBackgroundColor(QColor(200, 40, 200));
    box->setZValue(items[1]->zValue());
    BaseRectItem* member = AddBox({1150, 200, 150, 150});
    member->SetBackgroundColor(QColor(40, 200, 200));
    AddGroup({member});
    // Stacked over the pictures, a slanted line, which takes its antialiasing from the painter.
    Add<LineItem>()->UpdateItemFromMouseDragPositions({100, 500}, {1700, 560});
    canvas.SetRenderMode(Canvas::HighQuality);
    canvas.setBackgroundBrush(QColor(0, 90, 200));
    ZoomTo(0.13f, {2100, 800});
    // Every picture in memory, the upright ones drawn from copies at their size on the screen, which leave the
    // painter without antialiasing, and the view at rest.
    const auto settled = [&] {
        QImage shown;
        return test::WaitUntil([&] {
            canvas.viewport()->repaint();
            const QImage now = canvas.viewport()->grab().toImage();
            const bool same = now == shown && CacheStats().inFlight == 0;
            shown = now;
            return same && DrawCopiesAtSize({items[0], items[4], items[5]});
        });
    };
    ASSERT_TRUE(settled());
    // The scene drawn outside the view covers the view's scene rectangle, which ends a pixel short of its right and
    // bottom edges.
    const QRect view = canvas.viewport()->rect().adjusted(0, 0, -1, -1);
    const auto pan = [&](const char* step) {
        for (int i = 0; i < 4; ++i) {
            canvas.Pan({i % 2 == 0 ? 1.0 : -1.0, 0});
            canvas.viewport()->repaint();
            EXPECT_EQ(UnlikeOutsideTheView(view), 0) << step << ", frame " << i;
        }
    };
    pan("at first");
    // A picture comes over the others during the pan, then the lowest one is raised over it.
    items.append(AddFile<ImageItem>(picture(6), {500, 100}));
    ASSERT_TRUE(settled());
    pan("a picture added");
    Select({items[0]});
    canvas.BringSelectionToFront();
    // The view outlines a selection.
    Select({});
    pan("a picture raised");
}

} // namespace
