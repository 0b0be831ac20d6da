#include "app/annotation/AnnotationFrameCache.h"
#include "app/media/av/FrameDecoder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <csignal>
#include <memory>
#include <optional>

namespace {

using Kind = AnnotationFrameCache::SourceKind;

struct Finish {
    bool success = false;
    QString error;
};

/// Runs one extraction to its end.
Finish Extract(AnnotationFrameCache& cache, const AnnotationFrameCache::MediaSource& source)
{
    std::optional<Finish> finish;
    QObject::connect(&cache, &AnnotationFrameCache::ExtractionFinished, &cache,
                     [&](bool success, const QString& error) {
                         finish = Finish{success, error};
                     });
    cache.Start(source);
    EXPECT_TRUE(test::WaitUntil([&] { return finish.has_value(); }));
    return finish.value_or(Finish{});
}

AnnotationFrameCache::MediaSource VideoSource(const QString& path, const test::VideoOptions& options)
{
    return {Kind::Video, path, options.size, options.frames, double(options.framesPerSecond)};
}

/// An ffmpeg that the extraction runs instead of the real one, for the length of a test.
class FakeFfmpeg
{
public:
    explicit FakeFfmpeg(const QByteArray& script)
    {
        const QString path = test::WriteFile("fake-ffmpeg.sh", "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TESSARY_FFMPEG_PATH", path.toUtf8());
    }
    ~FakeFfmpeg() { qunsetenv("TESSARY_FFMPEG_PATH"); }
};

bool IsProcessAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

qint64 WaitForPid(const QString& pidFile)
{
    qint64 pid = 0;
    EXPECT_TRUE(test::WaitUntil([&] { return (pid = test::ReadFile(pidFile).trimmed().toLongLong()) > 0; }));
    return pid;
}

} // namespace

TEST(AnnotationFrameCache, CapsTheCanvasAndNamesFrameFiles)
{
    const struct {
        QSize in;
        QSize out;
    } sizes[] = {
        {{3840, 2160}, {1920, 1080}}, {{1000, 3000}, {640, 1920}}, {{1920, 1080}, {1920, 1080}},
        {{}, {1920, 1080}},           {{0, 0}, {1920, 1080}},
    };
    for (const auto& [in, out] : sizes)
        EXPECT_EQ(AnnotationFrameCache::CappedCanvasSize(in), out) << in.width() << "x" << in.height();
    EXPECT_EQ(AnnotationFrameCache::FrameFileName(42, "jpg"), "000042.jpg");
    EXPECT_EQ(AnnotationFrameCache::FrameFileName(1234567, "png"), "1234567.png");
}

TEST(AnnotationFrameCache, ServesAStillImageAtItsOwnSizeOnEveryFrame)
{
    // Every pixel differs from its neighbours, and some are translucent, so that a lossy or opaque copy shows.
    QImage still(2400, 100, QImage::Format_ARGB32);
    for (int y = 0; y < still.height(); ++y) {
        for (int x = 0; x < still.width(); ++x)
            still.setPixel(x, y, qRgba(x % 251, (x * y) % 253, (x ^ y) % 256, y < 50 ? 255 : 40 + x % 200));
    }
    const QString path = test::ScratchPath("still.png");
    ASSERT_TRUE(still.save(path));

    AnnotationFrameCache cache;
    QSignalSpy progress(&cache, &AnnotationFrameCache::ExtractionProgress);
    EXPECT_TRUE(cache.Frame(0).isNull());
    const Finish finish = Extract(cache, {Kind::Image, path, {2400, 100}, 1, 24});

    ASSERT_TRUE(finish.success) << finish.error;
    EXPECT_TRUE(cache.IsReady());
    EXPECT_EQ(cache.CanvasSize(), QSize(2400, 100));
    EXPECT_TRUE(cache.FrameFilePath(0).endsWith("/000000.png"));
    // Frame 0 is the decode that the extraction kept; frame 3 and the file are read back from the folder.
    for (const QImage& frame : {cache.Frame(0), cache.Frame(3), QImage(cache.FrameFilePath(0))})
        EXPECT_EQ(frame.convertToFormat(QImage::Format_ARGB32), still);
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0], (QVariantList{1, 1}));
}

// A phone photo was drawn over on its side: its frame was decoded as its pixels are stored.
// A photograph larger than the whole memory cache was dropped from it as soon as it was decoded, and read from its
// file again at every request.
TEST(AnnotationFrameCache, KeepsALargePhotographInMemory)
{
    const QSize size(5200, 5000);
    AnnotationFrameCache cache;
    ASSERT_TRUE(Extract(cache, {Kind::Image, test::MakeImage("large.png", size, Qt::gray), size, 1, 24}).success);
    ASSERT_TRUE(QFile::remove(cache.FrameFilePath(0)));
    EXPECT_EQ(cache.Frame(0).size(), size);
}

TEST(AnnotationFrameCache, ServesAPhonePhotoUpright)
{
    AnnotationFrameCache cache;
    const Finish finish = Extract(cache, {Kind::Image, test::MakePhonePhoto("phone.jpg"), {48, 64}, 1, 24});
    ASSERT_TRUE(finish.success) << finish.error;
    for (const QImage& frame : {cache.Frame(0), QImage(cache.FrameFilePath(0))}) {
        EXPECT_EQ(frame.size(), QSize(48, 64));
        EXPECT_TRUE(test::ShowsUprightPhoto(frame));
    }
}

// A phone's portrait video was drawn over on its side, squeezed into the upright canvas.
TEST(AnnotationFrameCache, ServesAPhoneVideoUprightFromEitherDecoder)
{
    const QString path = test::MakePhoneVideo("phone.mp4", -90);
    for (const bool inProcess : {false, true}) {
        std::optional<FakeFfmpeg> failing;
        if (inProcess)
            failing.emplace("exit 1\n");
        AnnotationFrameCache cache;
        const Finish finish = Extract(cache, {Kind::Video, path, {48, 64}, 10, 10});
        ASSERT_TRUE(finish.success) << finish.error.toStdString();
        for (const int index : {0, 6}) {
            EXPECT_EQ(cache.Frame(index).size(), QSize(48, 64)) << inProcess;
            EXPECT_TRUE(test::ShowsUprightPhoto(cache.Frame(index))) << inProcess << ' ' << index;
        }
    }
}

// A clip stored at 45 degrees is shown on the board as stored; ffmpeg turned its frames by 45 for the editor.
TEST(AnnotationFrameCache, ServesAVideoStoredAtAnAngleOfNoQuarterTurnAsTheBoardShowsIt)
{
    const test::VideoOptions options{.frames = 5};
    const QString path = test::WithStoredRotation("tilted.mp4", test::MakeVideo("plain.mp4", options), 45);
    AnnotationFrameCache cache;
    const Finish finish = Extract(cache, VideoSource(path, options));
    ASSERT_TRUE(finish.success) << finish.error.toStdString();
    EXPECT_EQ(cache.Frame(3).size(), QSize(160, 120));
    EXPECT_EQ(test::FrameNumberOf(cache.Frame(3)), 3);
}

TEST(AnnotationFrameCache, ExtractsGifFramesWithTheirRate)
{
    const QString path = test::MakeGif("clip.gif", 6, 10, {160, 120});
    AnnotationFrameCache cache;
    QSignalSpy progress(&cache, &AnnotationFrameCache::ExtractionProgress);
    const Finish finish = Extract(cache, {Kind::Gif, path, {160, 120}, 1, 24});

    ASSERT_TRUE(finish.success) << finish.error;
    EXPECT_EQ(cache.FrameCount(), 6);
    EXPECT_DOUBLE_EQ(cache.Fps(), 10.0);
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_EQ(test::FrameNumberOf(cache.Frame(frame)), frame);
    EXPECT_EQ(test::FrameNumberOf(cache.Frame(40)), 5);
    EXPECT_EQ(progress.last(), (QVariantList{100, 100}));
}

TEST(AnnotationFrameCache, ReportsWhatCannotBeRead)
{
    const QString junk = test::WriteFile("junk.bin", "not a picture");
    const struct {
        Kind kind;
        QString error;
    } cases[] = {
        {Kind::Image, "Could not read the image file."},
        {Kind::Gif, "Could not read the GIF file."},
        // Both extractors fail; the in-process message is the one given.
        {Kind::Video, "Could not open the video file."},
    };
    for (const auto& [kind, error] : cases) {
        AnnotationFrameCache cache;
        const Finish finish = Extract(cache, {kind, junk, {64, 48}, 5, 24});
        EXPECT_FALSE(finish.success);
        EXPECT_EQ(finish.error, error);
        EXPECT_FALSE(cache.IsReady());
        EXPECT_TRUE(cache.Frame(0).isNull());
    }
}

// The board numbers a video's frames by their time stamps; the extracted frames must carry the same numbers, or
// drawings land on the wrong frames of a video whose frames do not come at a steady rate.
TEST(AnnotationFrameCache, NumbersVideoFramesByTimeAsTheBoardDoes)
{
    const test::VideoOptions options{.size = {160, 120}, .frames = 15, .framesPerSecond = 15, .variableRate = true};
    const QString path = test::MakeVideo("vfr.mp4", options);

    for (const bool withFfmpeg : {true, false}) {
        std::optional<FakeFfmpeg> failing;
        if (!withFfmpeg)
            failing.emplace("exit 1\n");
        AnnotationFrameCache cache;
        const Finish finish = Extract(cache, VideoSource(path, options));
        ASSERT_TRUE(finish.success) << finish.error.toStdString();
        EXPECT_TRUE(finish.error.isEmpty()) << finish.error.toStdString();

        FrameDecoder board(path);
        ASSERT_TRUE(board.Open());
        for (int number = 0; number < options.frames; ++number) {
            const int time = test::FrameTimeOf(options, number);
            const QImage onBoard = board.FrameAt(time, FrameDecoder::EPastEnd::Nothing);
            EXPECT_EQ(test::FrameNumberOf(onBoard), number) << "at " << time;
            EXPECT_EQ(test::FrameNumberOf(cache.Frame(time)), number) << "ffmpeg " << withFfmpeg << " at " << time;
            // In a gap between two frames, the earlier one is still on screen.
            if (number < options.frames / 3) {
                EXPECT_EQ(test::FrameNumberOf(cache.Frame(time + 1)), number) << "ffmpeg " << withFfmpeg;
                EXPECT_EQ(test::FrameNumberOf(board.FrameAt(time + 1, FrameDecoder::EPastEnd::Nothing)), number);
            }
        }
        // Also when the board jumps straight into a gap.
        FrameDecoder jumping(path);
        ASSERT_TRUE(jumping.Open());
        EXPECT_EQ(
            test::FrameNumberOf(jumping.FrameAt(test::FrameTimeOf(options, 3) + 1, FrameDecoder::EPastEnd::Nothing)),
            3);
    }
}

TEST(AnnotationFrameCache, FallsBackToTheInProcessReaderWhenFfmpegFails)
{
    const test::VideoOptions options{.size = {2560, 1440}, .frames = 3, .framesPerSecond = 24};
    const QString path = test::MakeVideo("wide.mp4", options);
    const FakeFfmpeg failing("echo \"$@\" > \"$0.args\"\nexit 1\n");
    AnnotationFrameCache cache;
    QSignalSpy progress(&cache, &AnnotationFrameCache::ExtractionProgress);
    const Finish finish = Extract(cache, VideoSource(path, options));

    ASSERT_TRUE(finish.success) << finish.error.toStdString();
    EXPECT_EQ(cache.CanvasSize(), QSize(1920, 1080));
    EXPECT_EQ(cache.Frame(2).size(), QSize(1920, 1080));
    EXPECT_EQ(test::FrameNumberOf(cache.Frame(2)), 2);
    EXPECT_EQ(progress.last(), (QVariantList{100, 100}));
    const QString arguments = test::ReadFile(test::ScratchPath("fake-ffmpeg.sh.args"));
    EXPECT_TRUE(arguments.contains("scale=1920:1080:force_original_aspect_ratio=decrease")) << arguments.toStdString();
}

// ffmpeg reports each broken frame of a damaged video, and its whole report was the message: a box of thousands of
// lines, far taller than the screen, whose button could not be reached.
TEST(AnnotationFrameCache, SaysWhyFfmpegFailedInAFewLines)
{
    const test::VideoOptions options{.size = {160, 120}, .frames = 12, .framesPerSecond = 12};
    QByteArray bytes = test::ReadFile(test::MakeVideo("damaged.mp4", options));
    // Frames that neither ffmpeg nor the reader in process can decode.
    const qsizetype data = bytes.indexOf("mdat") + 64;
    const qsizetype index = bytes.indexOf("moov");
    ASSERT_GT(data, 64);
    for (qsizetype at = data; at < (index > data ? index : bytes.size()); ++at)
        bytes[at] = char(at * 7919 % 251);
    const QString path = test::WriteFile("damaged.mp4", bytes);
    const FakeFfmpeg failing("i=0\nwhile [ $i -lt 3000 ]; do echo \"broken frame $i\" >&2; i=$((i+1)); done\n"
                             "echo \"Conversion failed!\" >&2\nexit 1\n");

    AnnotationFrameCache cache;
    const Finish finish = Extract(cache, VideoSource(path, options));
    EXPECT_FALSE(finish.success);
    EXPECT_TRUE(finish.error.startsWith("ffmpeg failed to extract frames: ")) << finish.error.toStdString();
    EXPECT_TRUE(finish.error.endsWith("Conversion failed!")) << finish.error.right(200).toStdString();
    EXPECT_LE(finish.error.count('\n'), 4) << finish.error.size();
}

TEST(AnnotationFrameCache, CancelKillsFfmpegWithoutFallingBack)
{
    const QString video = test::MakeVideo("short.mp4", {.frames = 3});
    const QString pidFile = test::ScratchPath("ffmpeg.pid");
    QFile::remove(pidFile);
    const FakeFfmpeg sleeping(QString("echo $$ > '%1'\nexec sleep 60\n").arg(pidFile).toUtf8());

    AnnotationFrameCache cache;
    std::optional<Finish> finish;
    QObject::connect(&cache, &AnnotationFrameCache::ExtractionFinished, &cache,
                     [&](bool success, const QString& error) {
                         finish = Finish{success, error};
                     });
    cache.Start(VideoSource(video, {.frames = 3}));
    const qint64 pid = WaitForPid(pidFile);
    cache.Start(VideoSource(video, {.frames = 3})); // ignored while the first runs
    cache.Cancel();

    ASSERT_TRUE(test::WaitUntil([&] { return finish.has_value(); }));
    EXPECT_FALSE(finish->success);
    EXPECT_EQ(finish->error, "Frame extraction was cancelled.");
    EXPECT_TRUE(cache.IsCancelled());
    EXPECT_FALSE(cache.IsReady());
    EXPECT_TRUE(test::WaitUntil([&] { return !IsProcessAlive(pid); }));
}

TEST(AnnotationFrameCache, DestroyingItMidRunStopsFfmpegAndRemovesItsFolder)
{
    const QString video = test::MakeVideo("short.mp4", {.frames = 3});
    const QString pidFile = test::ScratchPath("ffmpeg.pid");
    QFile::remove(pidFile);
    const FakeFfmpeg sleeping(QString("echo $$ > '%1'\nexec sleep 60\n").arg(pidFile).toUtf8());

    auto cache = std::make_unique<AnnotationFrameCache>();
    const QString folder = cache->FolderPath();
    ASSERT_TRUE(QDir(folder).exists());
    cache->Start(VideoSource(video, {.frames = 3}));
    const qint64 pid = WaitForPid(pidFile);
    cache.reset();

    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(test::WaitUntil([&] { return !IsProcessAlive(pid); }));
}

TEST(AnnotationFrameCache, RemovesOnlyItsOwnStaleFolders)
{
    const QDir temp(QDir::tempPath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto folderAged = [&](const QString& name, qint64 ageSecs) {
        temp.mkpath(name);
        const QString path = temp.filePath(name);
        const QString stamp = QString("@%1").arg(now.toSecsSinceEpoch() - ageSecs);
        EXPECT_EQ(test::RunProcess("touch", {"-m", "-d", stamp, path}).exitCode, 0);
        return path;
    };
    const QString fresh = folderAged("tessary-annotation-fresh", 6 * 3600 - 60);
    test::WriteFile(temp.filePath("tessary-annotation-stale/000001.jpg"), "x");
    const QString stale = folderAged("tessary-annotation-stale", 6 * 3600);
    const QString elsewhere = folderAged("kept-elsewhere", 24 * 3600);
    const QString link = temp.filePath("tessary-annotation-link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    const QString other = folderAged("other-stale", 24 * 3600);

    AnnotationFrameCache::CleanupStaleDirs();

    EXPECT_TRUE(QDir(fresh).exists());
    EXPECT_FALSE(QDir(stale).exists());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QDir(elsewhere).exists());
    EXPECT_TRUE(QDir(other).exists());
}

// An editor may stay open for longer than a folder takes to count as left over: another window's clean-up took the
// frames from under it, and it went on showing the last frame it had in memory.
TEST(AnnotationFrameCache, KeepsTheFolderOfACacheInUseHoweverOld)
{
    const QString image = test::MakeImage("still.png", {32, 24}, Qt::gray);
    AnnotationFrameCache cache;
    ASSERT_TRUE(Extract(cache, {Kind::Image, image, {32, 24}, 1, 24}).success);
    const QString folder = cache.FolderPath();
    const QString stamp = QString("@%1").arg(QDateTime::currentSecsSinceEpoch() - 7 * 3600);
    ASSERT_EQ(test::RunProcess("touch", {"-m", "-d", stamp, folder}).exitCode, 0);

    AnnotationFrameCache::CleanupStaleDirs();
    EXPECT_TRUE(QFileInfo::exists(cache.FrameFilePath(0)));
}
