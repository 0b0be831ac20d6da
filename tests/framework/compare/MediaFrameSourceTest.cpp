/*
 * Checks how still images and GIFs are decoded into frames, how a time in milliseconds finds its
 * frame, and how a source reports failure. StartAndWait turns the Ready and Failed signals of a
 * source into one return value, so that a test can start a source, wait, and only then ask for
 * sizes, frames and timing. The tests for an empty path and for destruction in mid decode call
 * Start themselves, since there the immediate answer or the missing wait is the point. Free
 * functions such as HeldFrameSide and DownscaleFrameForBuffer are called directly with tables of
 * values.
 */
#include "framework/compare/MediaFrameSource.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QFile>

using hx::compare::GifFrameSource;
using hx::compare::ImageFrameSource;
using hx::compare::MediaFrameSource;

namespace {

/// Starts `source` and waits for its first word: the error text, or empty once it is ready.
QString StartAndWait(MediaFrameSource& source)
{
    QString error;
    bool done = false;
    // Both signals are connected before Start, because a source may emit Failed inside that call,
    // as it does for an empty path.
    QObject::connect(&source, &MediaFrameSource::Ready, [&] { done = true; });
    QObject::connect(&source, &MediaFrameSource::Failed, [&](const QString& text) {
        error = text;
        done = true;
    });
    source.Start();
    // ASSERT_TRUE would not compile in a function that returns a value. A timeout is recorded as a
    // failure here, and the caller still gets its text back.
    EXPECT_TRUE(test::WaitUntil([&] { return done; }));
    return error;
}

} // namespace

TEST(ImageFrameSource, HoldsALargeStillDownscaledButReportsItsTrueSize)
{
    ImageFrameSource source(test::MakeImage("large.png", {4000, 3000}, Qt::green));
    ASSERT_EQ(StartAndWait(source), "");

    EXPECT_EQ(source.SourceSize(), QSize(4000, 3000));
    // The longer side is brought to 1920 and the other follows: 3000 * 1920 / 4000 = 1440.
    EXPECT_EQ(source.FrameAt(0).size(), QSize(1920, 1440));
    EXPECT_EQ(source.FrameAt(0).pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(source.FrameCount(), 1);
    EXPECT_EQ(source.Fps(), 24.0);
    EXPECT_FALSE(source.IsAnimated());
    // A still has a single frame, so a time five seconds in still lands on frame 0.
    EXPECT_EQ(source.FrameForTimeMs(5'000), 0);
    EXPECT_TRUE(source.FrameAt(1).isNull());
    EXPECT_FALSE(source.HasFrame(-1));
    EXPECT_TRUE(source.HasFrame(0));
}

// A phone photo was compared on its side, as its pixels are stored.
TEST(ImageFrameSource, HoldsAPhonePhotoUpright)
{
    ImageFrameSource source(test::MakePhonePhoto("phone.jpg"));
    ASSERT_EQ(StartAndWait(source), "");
    // The size has to be turned along with the pixels: 48 wide and 64 high is the upright shape.
    EXPECT_EQ(source.SourceSize(), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(source.FrameAt(0)));
}

TEST(GifFrameSource, HoldsEveryFrameInOrderWithItsTiming)
{
    // Ten frames at ten a second last 100 ms each, 1000 ms together. At 2400 pixels the width lies
    // above the 1920 limit, so the held frames are smaller than the reported source size.
    GifFrameSource source(test::MakeGif("ten.gif", 10, 10, {2400, 100}));
    ASSERT_EQ(StartAndWait(source), "");

    EXPECT_EQ(source.FrameCount(), 10);
    EXPECT_DOUBLE_EQ(source.Fps(), 10.0);
    EXPECT_EQ(source.DurationMs(), 1'000);
    EXPECT_EQ(source.SourceSize(), QSize(2400, 100));
    EXPECT_EQ(source.FrameAt(0).width(), 1920);
    EXPECT_TRUE(source.IsAnimated());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(test::FrameNumberOf(source.FrameAt(i)), i);
    EXPECT_FALSE(source.HasFrame(10));
    EXPECT_TRUE(source.FrameAt(10).isNull());

    // Each frame covers 100 ms from its own start, so 99 is still frame 0, 100 is frame 1 and 450
    // is frame 4. Times before the start give the first frame and times past the end the last one,
    // so a caller need not clamp.
    const struct {
        qint64 ms;
        int frame;
    } cases[] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {450, 4}, {999, 9}, {60'000, 9}};
    for (const auto& [ms, frame] : cases)
        EXPECT_EQ(source.FrameForTimeMs(ms), frame) << ms;
}

TEST(GifFrameSource, HoldsItsFramesAtASideThatFitsTheBudget)
{
    constexpr qint64 kMiB = qint64{1} << 20;
    // The side is the longer edge of a held frame, whichever way the picture lies. For the 90
    // frame rows 1628 is the largest that fits: 1629 x 916 at 4 bytes a pixel would take
    // 537,179,040 bytes, more than the budget of 536,870,912.
    const struct {
        QSize size;
        int frames;
        qint64 budget;
        int side;
    } cases[] = {
        {{2400, 1350}, 10, 512 * kMiB, 1920}, // a few frames keep the buffer's side
        {{800, 600}, 10, 512 * kMiB, 800},    // and a small frame its own
        {{2400, 1350}, 90, 512 * kMiB, 1628}, // 90 frames of 1628 x 916 at 4 bytes a pixel take just under 512 MiB
        {{1350, 2400}, 90, 512 * kMiB, 1628}, // upright alike
        {{100, 100}, 1'000'000, kMiB, 64},    // never below 64
        {{40, 30}, 1'000'000, kMiB, 40},      // nor above the frame's own side
        {{0, 0}, 10, kMiB, 1920},
    };
    for (const auto& [size, frames, budget, side] : cases) {
        EXPECT_EQ(hx::compare::HeldFrameSide(size, frames, budget), side) << size.width() << "x" << size.height();
        // The budget gives way to the lower limit: a million frames of 64 x 64 take about 16 GB
        // against a budget of 1 MiB, so that row cannot be checked this way. An empty size is left
        // out because scaled() then returns the full 1920 x 1920 box.
        if (side > 64 && size.width() > 0) {
            const QSize held = size.scaled(side, side, Qt::KeepAspectRatio);
            EXPECT_LE(qint64(held.width()) * held.height() * 4 * frames, budget);
        }
    }

    // Ninety frames of 2400 x 1350 took 746 MB in memory, and nothing bounded a longer GIF.
    GifFrameSource source(test::MakeGif("large.gif", 90, 10, {2400, 1350}));
    ASSERT_EQ(StartAndWait(source), "");
    // The count has to be asserted first: with no frames the sum below would stay 0 and pass the
    // budget check.
    ASSERT_EQ(source.FrameCount(), 90);
    EXPECT_EQ(source.SourceSize(), QSize(2400, 1350));
    qint64 held = 0;
    for (int i = 0; i < source.FrameCount(); ++i)
        held += source.FrameAt(i).sizeInBytes();
    // The sum is of the bytes the images really occupy. At a side of 1920 it would be 1920 x 1080
    // x 4 x 90 = 746,496,000.
    EXPECT_LE(held, hx::compare::kGifMemoryBudgetBytes);
    // Reading the number out of the last frame shows that the smaller frames still hold the right
    // pictures up to the end.
    EXPECT_EQ(test::FrameNumberOf(source.FrameAt(89)), 89);
}

TEST(GifFrameSource, TakesItsRateFromTheDelays)
{
    // A GIF stores its delays in hundredths of a second, so 25 frames a second is a delay of
    // exactly 4 and the rate comes back without rounding.
    GifFrameSource source(test::MakeGif("fast.gif", 6, 25, {32, 32}));
    ASSERT_EQ(StartAndWait(source), "");
    EXPECT_DOUBLE_EQ(source.Fps(), 25.0);
}

TEST(MediaFrameSource, ReportsEachFailureOnceWithItsReason)
{
    const QString gif = test::MakeGif("whole.gif", 3, 10, {32, 32});
    QFile whole(gif);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The first 13 bytes are the GIF signature and the screen descriptor. The file is recognised
    // as a GIF but has no picture in it, which is why its error differs from that of an unreadable
    // file.
    const QString truncated = test::WriteFile("header-only.gif", whole.read(13));
    const QString notAnImage = test::WriteFile("text.png", "plain text, not pixels");

    const struct {
        QString path;
        bool gif;
        QString startsWith;
    } cases[] = {
        {test::ScratchPath("missing.png"), false, "Could not read image: "},
        {notAnImage, false, "Could not read image: "},
        {test::ScratchPath("missing.gif"), true, "Could not read GIF: "},
        {truncated, true, "GIF contains no frames."},
    };
    for (const auto& [path, isGif, startsWith] : cases) {
        std::unique_ptr<MediaFrameSource> source;
        if (isGif)
            source = std::make_unique<GifFrameSource>(path);
        else
            source = std::make_unique<ImageFrameSource>(path);
        // The spy is attached before the start so that it also counts a failure emitted during
        // Start.
        QSignalSpy failures(source.get(), &MediaFrameSource::Failed);
        EXPECT_TRUE(StartAndWait(*source).startsWith(startsWith)) << path;
        // Pending events are flushed before counting, so that a second Failed arriving late would
        // show up as a count of 2.
        test::FlushEvents();
        EXPECT_EQ(failures.count(), 1) << path;
        EXPECT_EQ(source->FrameCount(), 0) << path;
        EXPECT_FALSE(source->HasFrame(0)) << path;
    }
}

TEST(MediaFrameSource, RefusesAnEmptyPathAtOnce)
{
    // With round brackets, image(QString()) would declare a function instead of a variable, hence
    // the braces.
    ImageFrameSource image{QString()};
    GifFrameSource gif{QString()};
    QSignalSpy imageFailed(&image, &MediaFrameSource::Failed);
    QSignalSpy gifFailed(&gif, &MediaFrameSource::Failed);
    // No events are processed between Start and the counts below, so Failed must come from within
    // Start, together with its false result.
    EXPECT_FALSE(image.Start());
    EXPECT_FALSE(gif.Start());
    ASSERT_EQ(imageFailed.count(), 1);
    ASSERT_EQ(gifFailed.count(), 1);
    EXPECT_EQ(imageFailed.at(0).at(0).toString(), "No image file path was provided.");
    EXPECT_EQ(gifFailed.at(0).at(0).toString(), "No GIF file path was provided.");
}

TEST(MediaFrameSource, DestroyingASourceMidDecodeJoinsItsWorker)
{
    const QString gif = test::MakeGif("long.gif", 120, 30, {640, 480});
    for (int round = 0; round < 5; ++round) {
        // Nothing waits for Ready, so the source goes away while its 120 frames may still be
        // decoding. The test has no value to compare: it passes when five rounds end without a
        // crash or a hang.
        auto source = std::make_unique<GifFrameSource>(gif);
        source->Start();
        source.reset();
    }
    test::FlushEvents();
}

TEST(MediaFrameSource, ListsEachVideoSuffixOnceEndingWithTheFallbacks)
{
    const QStringList formats = hx::compare::SupportedVideoFormats();
    // The set drops repeated names, so the two sizes agree only when no suffix is listed twice.
    EXPECT_EQ(formats.size(), QSet<QString>(formats.begin(), formats.end()).size()) << formats.join(',').toStdString();
    for (const char* fallback : {"webm", "flv", "ogv"})
        EXPECT_TRUE(formats.contains(fallback)) << fallback;
    // indexOf gives -1 for a missing name, which would pass as the smaller value. The loop above
    // rules that out by requiring both names.
    EXPECT_LT(formats.indexOf("flv"), formats.indexOf("ogv"));
    EXPECT_TRUE(hx::compare::SupportedImageExtensions().contains("png"));
}

TEST(MediaFrameSource, DownscalesOnlyFramesLargerThanTheBuffer)
{
    // A frame exactly at 1920 is left alone. For an upright one the height decides: 4000 becomes
    // 1920 and 1000 becomes 480.
    const struct {
        QSize in;
        QSize out;
    } cases[] = {{{1920, 1080}, {1920, 1080}}, {{3840, 2160}, {1920, 1080}}, {{1000, 4000}, {480, 1920}}};
    for (const auto& [in, out] : cases) {
        QImage image(in, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_EQ(hx::compare::DownscaleFrameForBuffer(image).size(), out) << in.width();
    }
    EXPECT_TRUE(hx::compare::DownscaleFrameForBuffer(QImage()).isNull());
}
