/*
 * Checks how pictures and facts are taken from a video, both by a reader that decodes in process
 * and through the video service, whose asynchronous calls answer by callback and whose static
 * calls return a QImage. Many checks make a small clip, ask for frames and read back the number
 * drawn in each picture, so that an answer one frame off is noticed. Asynchronous answers land in
 * local variables, and WaitUntil has to see them there before they are compared. Further tests
 * cover colour tags, stored rotation, scaling, refused codecs, durations and files that are no
 * video.
 */
#include "app/media/VideoDurationReader.h"
#include "app/media/VideoRotation.h"
#include "app/media/av/AvModule.h"
#include "app/media/av/AvVideoReader.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"
#include "tests/support/Testing.h"

#include <QFile>

#include <cmath>
#include <optional>

namespace {

/// The numbers shown by the frames, which are all asked for at once; an error stands in for its frame.
QStringList ExtractedFrames(VideoUtilsSubsystem& service, const QString& path, const QList<int>& indices)
{
    // Both callbacks append in the order in which they are called, so comparing the whole list
    // checks the order of the answers as well as their content.
    QStringList answers;
    for (const int index : indices) {
        service.ExtractFrame(
            path, index,
            [&](const QPixmap& frame) { answers << QString::number(test::FrameNumberOf(frame.toImage())); },
            [&](const QString& message) { answers << message; });
    }
    // An error counts as an answer too, so a refused frame ends the wait instead of letting it run
    // into its time limit.
    EXPECT_TRUE(test::WaitUntil([&] { return answers.size() == indices.size(); }));
    return answers;
}

} // namespace

TEST(AvVideoReader, DecodesEveryFrameThenFitsAndSeeks)
{
    // One reader goes through all the stages in turn: decoding to the end, seeking back, then a
    // failed Open. Each stage starts from the state that the one before it left.
    AvVideoReader reader;
    ASSERT_TRUE(reader.Open(qUtf8Printable(test::MakeVideo("clip.mp4", {.frames = 12}))));
    for (int number = 0; number < 12; ++number) {
        ASSERT_TRUE(reader.DecodeNextFrame());
        EXPECT_EQ(test::FrameNumberOf(reader.ToQImage()), number);
    }
    // The argument is the longest edge: 160x120 at 50 gives 120 * 50 / 160 = 37.5, rounded to 38.
    // An edge of 500 is larger than the frame, which is then not enlarged.
    EXPECT_EQ(reader.ToQImageCopy(50).size(), QSize(50, 38));
    EXPECT_EQ(reader.ToQImageCopy(500).size(), QSize(160, 120));
    // Asked twice on purpose: the end of the video has to stay the end, however often the reader
    // is asked for more.
    EXPECT_FALSE(reader.DecodeNextFrame());
    EXPECT_FALSE(reader.DecodeNextFrame());

    // Seeking has to lift the end-of-video state reached above, or the decoder would give no
    // further frame.
    ASSERT_TRUE(reader.SeekToTime(0) && reader.DecodeNextFrame());
    EXPECT_EQ(test::FrameNumberOf(reader.ToQImage()), 0);

    // A sound file has no picture to open. The failed Open must also let go of the clip opened
    // before, so seeking, decoding and converting all have to fail from here on.
    EXPECT_FALSE(reader.Open(qUtf8Printable(test::MakeAudio("tone.wav"))));
    EXPECT_FALSE(reader.SeekToFrame(0) || reader.SeekToTime(0) || reader.DecodeNextFrame());
    EXPECT_TRUE(reader.ToQImage().isNull());
}

TEST(AvVideoReader, BothConversionsGiveTheSameOpaquePicture)
{
    for (const char* pixelFormat : {"yuv420p", "yuva420p"}) {
        // FFV1 is lossless and keeps the alpha plane of yuva420p, so the half-transparent red
        // reaches the reader as such. Blending it with a background would pull the red below 240.
        const QString path = test::MakeWithFfmpeg(
            QString(pixelFormat) + ".mkv",
            {"-f", "lavfi", "-i", QString("color=red@0.5:s=50x30:d=0.1,format=") + pixelFormat, "-c:v", "ffv1"});
        AvVideoReader reader;
        ASSERT_TRUE(reader.Open(qUtf8Printable(path)) && reader.DecodeNextFrame());
        EXPECT_GT(reader.ToQImage().pixelColor(40, 29).red(), 240);
        // Reading the first four bytes as one QRgb compares the alpha along with the three
        // colours, so a picture that is only partly opaque would not pass as equal.
        EXPECT_EQ(*reinterpret_cast<const QRgb*>(AvFrameToDisplayImage(*reader.frame).constBits()),
                  reader.ToQImage().pixel(0, 0));
    }
}

// Phones tag their videos as BT.709, as HD video is, and some as full range or BT.2020. A frame decoded in process,
// which a paused or stepped video shows, was converted by the rules of standard definition in the limited range
// whatever its tags said: a red of 255 came out as 232, and the picture changed colour at a pause. An untagged frame is
// taken as the player takes it, by its height.
TEST(AvVideoReader, ConvertsAFrameByTheColoursItIsTaggedWith)
{
    // The same colour as the 0xF02060 painted by the ffmpeg source below; the two have to change
    // together.
    const QColor colour(0xF0, 0x20, 0x60);
    // H.264 hands a full-range frame over in a pixel format of its own, FFV1 in the usual one. The scaler's matrix is
    // named as every ffmpeg release names it: SMPTE 170M has the coefficients of BT.601.
    const struct {
        // The matrix is what the pixels are really converted with, while space and range are the
        // tags written into the file. With no space given, neither tag is written and the reader
        // has to choose by height: 720 lines go with BT.709, 576 with SMPTE 170M.
        QString matrix, space, range, suffix;
        int height;
    } cases[] = {
        {"bt709", "bt709", "tv", "mp4", 64},       {"bt709", "bt709", "pc", "mp4", 64},
        {"bt2020", "bt2020nc", "tv", "mp4", 64},   {"smpte170m", "bt470bg", "tv", "mp4", 64},
        {"smpte170m", "bt470bg", "pc", "mp4", 64}, {"smpte170m", "bt470bg", "pc", "mkv", 64},
        {"bt709", "", "tv", "mp4", 720},           {"smpte170m", "", "tv", "mp4", 576},
    };
    for (const auto& [matrix, space, range, suffix, height] : cases) {
        // Space, range, height and container together make each name unique, as in
        // "bt470bg-pc-64.mkv", so no case overwrites or reuses the clip of another.
        const QString name =
            QString("%1-%2-%3.%4").arg(space.isEmpty() ? "untagged" : space, range).arg(height).arg(suffix);
        SCOPED_TRACE(qPrintable(name));
        QStringList arguments = {
            "-f",        "lavfi",
            "-i",        QString("color=c=0xF02060:s=64x%1,format=rgb24").arg(height),
            "-frames:v", "1",
            "-vf",       QString("scale=out_color_matrix=%1:out_range=%2,format=yuv420p").arg(matrix, range)};
        if (!space.isEmpty())
            arguments << "-colorspace" << space << "-color_range" << range;
        // Both encoders run without loss here, so the tolerance of 4 per channel has to cover only
        // the rounding of the conversions, not compression.
        arguments << (suffix == "mkv" ? QStringList{"-c:v", "ffv1"} : QStringList{"-c:v", "libx264", "-qp", "0"});
        AvVideoReader reader;
        ASSERT_TRUE(reader.Open(qUtf8Printable(test::MakeWithFfmpeg(name, arguments))) && reader.DecodeNextFrame());
        const QImage display = AvFrameToDisplayImage(*reader.frame);
        // Both conversions are checked, since each has to apply the matrix and range by itself.
        // The middle of a picture of one colour stays clear of any effect at its borders.
        for (const QColor shown : {reader.ToQImage().pixelColor(32, 32), display.pixelColor(32, 32)}) {
            EXPECT_NEAR(shown.red(), colour.red(), 4) << shown.name().toStdString();
            EXPECT_NEAR(shown.green(), colour.green(), 4) << shown.name().toStdString();
            EXPECT_NEAR(shown.blue(), colour.blue(), 4) << shown.name().toStdString();
        }
    }
}

TEST(AvVideoReader, FitsFramesIntoAnEdgeAndRefusesHugeOnes)
{
    // 1920x1080 at edge 320 gives 1080 * 320 / 1920 = 180, and an edge of 0 sets no limit.
    // 10000x10 at 100 would come to a height of 0.1, which is kept at 1. The frame 20000 wide
    // gives a null image though it has fewer pixels than the first one, 2,000,000 against
    // 2,073,600, so its edge counts and not its area.
    const struct {
        QSize frame;
        int maxEdge;
        QSize image;
    } cases[] = {
        {{1920, 1080}, 320, {320, 180}}, {{1080, 1920}, 320, {180, 320}}, {{200, 100}, 320, {200, 100}},
        {{200, 100}, 0, {200, 100}},     {{10000, 10}, 100, {100, 1}},    {{20000, 100}, 100, {0, 0}},
    };
    for (const auto& [frameSize, maxEdge, imageSize] : cases) {
        const std::unique_ptr<AVFrame, AVFrameDeleter> frame(av_frame_alloc());
        // av_frame_get_buffer allocates by the format and the size, so these have to be set before
        // it is called. The pixels are left unset, as only the size of the result is compared.
        frame->format = AV_PIX_FMT_GRAY8;
        frame->width = frameSize.width();
        frame->height = frameSize.height();
        ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
        EXPECT_EQ(AvFrameToQImageCopy(*frame, maxEdge).size(), imageSize) << frameSize.width();
    }
}

TEST(AvVideoReader, NeverTakesAPathForAProtocol)
{
    // ffmpeg reads a prefix such as "concat:" as the name of a protocol and would play the
    // existing clip behind it. Taken as a plain file name, the whole text names no file, so Open
    // has to fail.
    EXPECT_FALSE(AvVideoReader().Open(qUtf8Printable("concat:" + test::MakeVideo("clip.mp4"))));
}

TEST(VideoService, ProbesAndNoticesARewrittenFile)
{
    test::MediaServices services;
    // At 30 frames a second, 33 frames last 1.1 seconds. The last frame has index 32, and that is
    // the one an index past the end is answered with.
    const QString path = test::MakeVideo("clip.mp4", {.frames = 33});
    const VideoInfo info = services.Video().QueryVideoInfoSync(path);
    EXPECT_EQ(QSize(info.width, info.height), QSize(160, 120));
    EXPECT_EQ(info.frameCount, 33);
    EXPECT_DOUBLE_EQ(info.fps, 30);
    EXPECT_NEAR(info.durationSecs, 1.1, 0.001);
    EXPECT_EQ(info.codec, "h264");
    EXPECT_GT(info.bitrate, 0);
    EXPECT_EQ(ExtractedFrames(services.Video(), path, {99}), QStringList{"32"});

    // The new clip has the same path as the one just probed and extracted from. Answers remembered
    // by path alone would still be 33 frames and frame 32.
    QFile::remove(path);
    test::MakeVideo("clip.mp4", {.frames = 60});
    EXPECT_EQ(services.Video().QueryVideoInfoSync(path).frameCount, 60);
    EXPECT_EQ(ExtractedFrames(services.Video(), path, {99}), QStringList{"59"});
}

TEST(VideoService, EveryJumpAndStepGivesExactlyThatFrame)
{
    test::MediaServices services;
    // Matroska's sound outlasts its picture here, and a transport stream has no index and does not start at 0.
    for (const char* name : {"clip.mp4", "clip.mkv", "clip.ts"}) {
        // With "-g 20" key frames lie at most 20 frames apart, so a target such as 39 has to be
        // reached by seeking to an earlier key frame and decoding on from there.
        const QString path = test::MakeWithFfmpeg(
            name, {"-i", test::MakeVideo(QString(name) + ".mov", {.frames = 90, .withAudio = true}), "-c:v", "libx264",
                   "-g", "20", "-c:a", "aac"});
        // The order mixes steps forward, a repeat, steps back and long jumps, since each may take
        // another way through the decoder. Indices outside the clip are clamped: 999 gives 89 and
        // -4 gives 0.
        EXPECT_EQ(
            ExtractedFrames(services.Video(), path, {0, 1, 2, 2, 70, 69, 40, 39, 21, 999, 89, 88, -4, 19}).join(' '),
            "0 1 2 2 70 69 40 39 21 89 89 88 0 19")
            << name;
        // Unlike ExtractFrame, the static call does not clamp: index 200 of 90 frames gives a null
        // image.
        EXPECT_EQ(test::FrameNumberOf(VideoUtilsSubsystem::ExtractFrameScaled(path, 45, -1)), 45) << name;
        EXPECT_TRUE(VideoUtilsSubsystem::ExtractFrameScaled(path, 200, -1).isNull()) << name;
        // A time goes to the nearest frame, not to the one on show at that moment: 1025 ms * 30 /
        // 1000 = 30.75 gives 31, although frame 30 lasts until 1033 ms. Likewise 2960 ms is 88.8
        // and gives 89.
        for (const auto& [ms, number] : {std::pair{0, 0}, {1010, 30}, {1025, 31}, {2960, 89}})
            EXPECT_EQ(test::FrameNumberOf(VideoUtilsSubsystem::ExtractFrameAtTimeMsScaled(path, ms, 0)), number)
                << name;
    }
}

TEST(VideoService, ScalesToAnEvenHeightAndSpreadsThumbnails)
{
    test::MediaServices services;
    const QString path = test::MakeVideo("clip.mp4", {.size = {192, 108}, .frames = 60});
    // 101 * 108 / 192 is 56.8, which goes up to the next even height, 58, and not to the nearest
    // one, 56.
    EXPECT_EQ(VideoUtilsSubsystem::ExtractFrameScaled(path, 0, 101).size(), QSize(101, 58));

    // Three pictures from 0.5 to 1.5 seconds include both ends: 0.5, 1.0 and 1.5 seconds are
    // frames 15, 30 and 45. A file that does not exist has to be answered with an empty list, not
    // with silence.
    for (const auto& [file, expected] : {std::pair{path, QList{15, 30, 45}}, {path + ".gone", QList<int>()}}) {
        std::optional<QList<int>> numbers;
        const auto onDone = [&](const QList<QPixmap>& thumbnails) {
            // Filled before the loop, so that an empty list of thumbnails still counts as an
            // answer and ends the wait.
            numbers.emplace();
            for (const QPixmap& thumbnail : thumbnails) {
                // Thumbnails are 320 wide even for this clip of 192, so here, unlike in
                // ToQImageCopy, a small frame is enlarged.
                EXPECT_EQ(thumbnail.width(), 320);
                numbers->append(test::FrameNumberOf(thumbnail.toImage()));
            }
        };
        services.Video().ExtractMultipleFramesParallel(file, 3, 2, test::ScratchPath("thumbs"), onDone, 0.5, 1.5);
        ASSERT_TRUE(test::WaitUntil([&] { return numbers.has_value(); }));
        EXPECT_EQ(*numbers, expected);
    }
}

TEST(VideoService, RefusesAv1WhateverItsDecoderIsCalled)
{
    test::MediaServices services;
    const QString path = test::MakeVideo("clip.mkv", {.size = {64, 64}, .frames = 2, .codec = "libaom-av1"});
    // Probing still works for a refused codec and names the codec itself, not the library that
    // encoded it. Only the taking of frames is refused.
    EXPECT_EQ(services.Video().QueryVideoInfoSync(path).codec, "av1");
    EXPECT_EQ(ExtractedFrames(services.Video(), path, {0}), QStringList{"Unsupported codec - re-encode to H.264"});
    EXPECT_TRUE(VideoUtilsSubsystem::ExtractFrameScaled(path, 0, -1).isNull());

    // A file put in its place, re-encoded say, stayed refused until the project was opened again.
    QFile::remove(path);
    test::MakeVideo("clip.mkv");
    // The path was refused a moment ago, so both the query and the extraction have to judge the
    // file that lies there now.
    EXPECT_FALSE(VideoUtilsSubsystem::IsCodecSkipped(path));
    EXPECT_FALSE(VideoUtilsSubsystem::ExtractFrameScaled(path, 0, -1).isNull());
}

TEST(VideoService, ReportsFilesThatAreNoVideo)
{
    test::MediaServices services;
    const QByteArray whole = test::ReadFile(test::MakeVideo("whole.mp4"));
    // Four ways to have no picture: no bytes at all, plain text, the first third of a real clip,
    // and a sound file that is valid in itself.
    for (const QString& path :
         {test::WriteFile("empty.mp4", {}), test::WriteFile("text.mp4", "no video"),
          test::WriteFile("cut.mp4", whole.left(whole.size() / 3)), test::MakeAudio("tone.wav")}) {
        // ExtractFrame fails while probing the file, and its message says so; ExtractFirstFrame
        // reports a failure of its own for the same file.
        EXPECT_EQ(ExtractedFrames(services.Video(), path, {0}), QStringList{"Failed to query video info"});
        QString error;
        services.Video().ExtractFirstFrame(
            path, [](const QPixmap&) { ADD_FAILURE(); }, [&](const QString& message) { error = message; });
        ASSERT_TRUE(test::WaitUntil([&] { return !error.isEmpty(); }));
        EXPECT_EQ(error, "Failed to extract first frame");
    }
}

TEST(VideoService, RequestsSurviveATabSwitch)
{
    test::MediaServices services;
    const QString path = test::MakeVideo("clip.mp4", {.withAudio = true});
    int answers = 0;
    // One generic lambda takes the video info, the pixmaps and the waveform alike. It is passed
    // for successes only, so a request that fails is not counted.
    const auto count = [&](const auto&) { ++answers; };
    for (int i = 0; i < 10; ++i) {
        services.Video().QueryVideoInfo(path, count);
        services.Video().ExtractFirstFrame(path, count);
        services.Video().ExtractFrame(path, i, count);
        // Each round asks for another duration, so no two of the waveform requests are the same.
        services.Audio().GetWaveform(path, 1 + i, count);
        services.Rebuild();
    }
    // Ten rounds of four requests make 40 answers. The services are rebuilt right after each round
    // is asked for, so a request dropped with the old services would leave the count short.
    EXPECT_TRUE(test::WaitUntil([&] { return answers == 40; }));
}

// A picture, which the player opens with no duration, ended the reader without a word: no duration, no error and
// no time-out.
TEST(VideoDurationReader, ReportsTheDurationOrThePlayersError)
{
    for (const auto& [path, expected] : {std::pair{test::MakeVideo("clip.mp4"), "1000"},
                                         {test::ScratchPath("gone.mp4"), "Media player error: "},
                                         {test::MakeImage("still.png", {80, 60}, Qt::gray), ""}}) {
        QStringList answers;
        VideoDurationReader::GetVideoDurationAsync(
            path, [&](qint64 ms) { answers << QString::number(ms); }, [&](const QString& text) { answers << text; });
        ASSERT_TRUE(test::WaitUntil([&] { return !answers.isEmpty(); }));
        // Gives a second answer, such as an error following a duration, the chance to arrive
        // before the count is checked.
        test::FlushEvents();
        ASSERT_EQ(answers.size(), 1);
        EXPECT_TRUE(answers[0].startsWith(expected)) << qPrintable(answers[0]);
        // With no prefix to look for, any text passes the check above. The answer must then at
        // least not read as a number, since that would be a duration.
        if (!*expected) {
            bool number = false;
            answers[0].toLongLong(&number);
            EXPECT_FALSE(number) << qPrintable(answers[0]);
        }
    }
}

// A clip stored at 45 degrees was turned a whole quarter on the board, while ffmpeg turns it by 45: only an angle
// within a degree of a quarter turn is taken for that turn.
TEST(VideoRotation, TakesAnAngleForAQuarterTurnOnlyWithinADegreeOfOne)
{
    // Whole turns are taken off first: -90 becomes 270 and 450 becomes 90. Then 89.6 and 90.9 lie
    // within a degree of 90 and count as 90, while 88.5 is 1.5 degrees away and gives 0. So 0
    // stands both for an upright picture and for an angle that is no quarter turn, NaN included.
    const struct {
        double degrees;
        int turn;
    } cases[] = {{0, 0},    {90, 90},  {-90, 270}, {-180, 180}, {180, 180}, {270, 270},       {-270, 90},
                 {450, 90}, {-720, 0}, {89.6, 90}, {90.9, 90},  {-44, 0},   {45, 0},          {-45, 0},
                 {135, 0},  {88.5, 0}, {181.5, 0}, {359.5, 0},  {0.5, 0},   {std::nan(""), 0}};
    for (const auto& [degrees, turn] : cases)
        EXPECT_EQ(videorotation::QuarterTurn(degrees), turn) << degrees;
}

// A clip stored at an angle of no quarter turn is shown as stored, in its size and in every picture of it.
TEST(VideoService, ShowsAVideoStoredAtAnAngleOfNoQuarterTurnAsStored)
{
    test::MediaServices services;
    const QString path = test::WithStoredRotation("tilted.mp4", test::MakeVideo("plain.mp4", {.frames = 5}), 45);
    const VideoInfo info = services.Video().QueryVideoInfoSync(path);
    EXPECT_EQ(QSize(info.width, info.height), QSize(160, 120));
    EXPECT_EQ(info.uprightTurn, 0);
    const QImage frame = VideoUtilsSubsystem::ExtractFrameScaled(path, 3, -1);
    EXPECT_EQ(frame.size(), QSize(160, 120));
    // The number can be read only if the picture itself was left unturned, which the size alone
    // would not prove.
    EXPECT_EQ(test::FrameNumberOf(frame), 3);
}

// A phone's portrait video came out on its side, sized as its stored frames: every picture taken from it, and its
// size, follow the rotation stored with its stream.
TEST(VideoService, StandsAPhoneVideoUprightInEveryPicture)
{
    test::MediaServices services;
    for (const int rotation : {-90, 90, 180}) {
        const QString path = test::MakePhoneVideo(QString("phone%1.mp4").arg(rotation), rotation);
        const QString name = QString::number(rotation);
        // The ffmpeg program's own picture of the clip is the reference.
        ASSERT_TRUE(
            test::ShowsUprightPhoto(QImage(test::MakeWithFfmpeg(name + ".png", {"-i", path, "-frames:v", "1"}))));

        const VideoInfo info = services.Video().QueryVideoInfoSync(path);
        EXPECT_EQ(QSize(info.width, info.height), QSize(48, 64)) << name;
        // The stored rotation and the turn that undoes it run in opposite directions: -90 gives
        // 90, 90 gives QuarterTurn(-90), which is 270, and 180 stays 180.
        EXPECT_EQ(info.uprightTurn, videorotation::QuarterTurn(-rotation)) << name;

        const QImage frame = VideoUtilsSubsystem::ExtractFrameScaled(path, 3, -1);
        EXPECT_EQ(frame.size(), QSize(48, 64)) << name;
        EXPECT_TRUE(test::ShowsUprightPhoto(frame)) << name;
        // The width of 24 is meant for the upright picture: 64 * 24 / 48 = 32. Scaling before the
        // turn would exchange the sides.
        EXPECT_EQ(VideoUtilsSubsystem::ExtractFrameScaled(path, 3, 24).size(), QSize(24, 32)) << name;
        EXPECT_TRUE(test::ShowsUprightPhoto(VideoUtilsSubsystem::ExtractFrameAtTimeMsScaled(path, 500, 0))) << name;

        std::optional<QImage> first;
        services.Video().ExtractFirstFrame(path, [&](const QPixmap& pixmap) { first = pixmap.toImage(); }, {});
        ASSERT_TRUE(test::WaitUntil([&] { return first.has_value(); }));
        EXPECT_TRUE(test::ShowsUprightPhoto(*first)) << name;

        std::optional<QList<QPixmap>> thumbnails;
        services.Video().ExtractMultipleFramesParallel(path, 2, 1, test::ScratchPath("thumbs"),
                                                       [&](const QList<QPixmap>& got) { thumbnails = got; });
        ASSERT_TRUE(test::WaitUntil([&] { return thumbnails.has_value(); }));
        // Has to stop the test on a wrong count, because last() must not be called on an empty
        // list.
        ASSERT_EQ(thumbnails->size(), 2) << name;
        EXPECT_TRUE(test::ShowsUprightPhoto(thumbnails->last().toImage())) << name;

        AvVideoReader reader;
        ASSERT_TRUE(reader.Open(qUtf8Printable(path)) && reader.DecodeNextFrame());
        EXPECT_TRUE(test::ShowsUprightPhoto(reader.ToQImage())) << name;
        // Here 32 is the longest edge, which after the turn is the height, so the width becomes 48
        // * 32 / 64 = 24.
        EXPECT_EQ(reader.ToQImageCopy(32).size(), QSize(24, 32)) << name;

        const std::unique_ptr<av::IVideoStream> stream = av::NewVideoStream();
        // The order matters: the factory's result is tested for null before its use, and a frame
        // has to be decoded before it can be kept for KeptImage.
        ASSERT_TRUE(stream && stream->Open(path) && stream->DecodeNextFrame() && stream->KeepCurrentFrame());
        EXPECT_EQ(stream->UprightSize(), QSize(48, 64)) << name;
        EXPECT_TRUE(test::ShowsUprightPhoto(stream->CurrentImage(-1))) << name;
        EXPECT_TRUE(test::ShowsUprightPhoto(stream->KeptImage(16))) << name;
    }
}
