#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/FfmpegProgress.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/projects/Project.h"
#include "tests/app/media/FakeTool.h"
#include "tests/app/media/JobReport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QThreadPool>

#include <algorithm>

#include <sys/resource.h>

namespace {

/// Such as "h264 80x60, aac".
QString StreamsOf(const QString& path)
{
    QStringList streams;
    for (const QJsonValue& stream : test::Probe(path)["streams"].toArray()) {
        streams << stream["codec_name"].toString();
        if (stream["width"].isDouble())
            streams.last() += QString(" %1x%2").arg(stream["width"].toInt()).arg(stream["height"].toInt());
    }
    return streams.join(", ");
}

/// The pixel format and profile of the first video stream, such as "yuv420p High".
QString PictureFormatOf(const QString& path)
{
    for (const QJsonValue& stream : test::Probe(path)["streams"].toArray()) {
        if (stream["codec_type"].toString() == "video")
            return stream["pix_fmt"].toString() + ' ' + stream["profile"].toString();
    }
    return {};
}

void ExpectSuccess(JobReport& report)
{
    ASSERT_TRUE(report.Ends());
    ASSERT_EQ(report.errors, QStringList());
    EXPECT_TRUE(std::is_sorted(report.progress.begin(), report.progress.end()));
    EXPECT_TRUE(report.progress.endsWith(100));
}

/// Runs every ffmpeg job, and expects one error of each and no file changed.
void ExpectEveryJobToFail(const QString& video, const QString& message, const mediajob::IsCancelled& isCancelled = {})
{
    test::MediaServices services;
    const QString folder = QFileInfo(video).path();
    const QString earlier = test::WriteFile(folder + "/earlier.mp4", "earlier");
    const QByteArray source = test::ReadFile(video);
    const QStringList files = test::ListFiles(folder);

    QList<std::function<void(JobReport&)>> jobs = {
        [&](JobReport& r) {
            ExtractRangeAsync(video, earlier, 0, 500, r.OnDone(), r.OnError(), {}, {}, 0, isCancelled);
        },
        [&](JobReport& r) {
            ExtractRangeAsync(video, folder + "/new.gif", 0, 500, r.OnDone(), r.OnError(), {}, "gif", 0, isCancelled);
        },
        [&](JobReport& r) { ResizeVideoToWidthAsync(video, video, 80, {}, r.OnDone(), r.OnError(), isCancelled); },
        [&](JobReport& r) { ReencodeVideoToH264Async(video, r.OnDone(), r.OnError(), {}, isCancelled); },
    };
    if (!isCancelled)
        jobs << [&](JobReport& r) { ExtractAudioFromVideo(video, folder + "/new.mp3", r.OnDone(), r.OnError()); };

    for (const auto& start : jobs) {
        JobReport report;
        start(report);
        ASSERT_TRUE(report.Ends());
        EXPECT_TRUE(report.errors.value(0).endsWith(message)) << qPrintable(report.errors.value(0));
        EXPECT_EQ(test::ListFiles(folder), files);
        EXPECT_EQ(test::ReadFile(video), source);
        EXPECT_EQ(test::ReadFile(earlier), "earlier");
        EXPECT_EQ(QDir::temp().entryList({"*tessary_palette_*"}), QStringList());
    }
}

/// An empty project in the scratch folder.
Project MakeProject(const QString& name)
{
    test::WriteFile(name + "/main.tessary", "{}");
    QDir().mkpath(test::ScratchPath(name + "/content"));
    return Project(QDir(test::ScratchPath(name)));
}

/// Two empty projects, "own" and "other", and the current project put back as it was when they go.
struct TwoProjects {
    const Project own = MakeProject("own");
    const Project other = MakeProject("other");
    const Project before = *Project::GetCurrent();
    ~TwoProjects() { Project::SetCurrentProject(before); }
};

/// The last argument of each run of ffmpeg, as long as it lives: where the run writes.
struct WorkingPathLog {
    const QString path = test::ScratchPath("working-paths");
    const FakeTool ffmpeg{"ffmpeg",
                          "for last; do :; done; echo \"$last\" >> '" + path.toUtf8() + "'; echo made > \"$last\""};

    QStringList Folders() const
    {
        QStringList folders;
        for (const QString& line : QString::fromUtf8(test::ReadFile(path)).split('\n', Qt::SkipEmptyParts))
            folders << QFileInfo(line).absolutePath();
        return folders;
    }
};

constexpr char kWriteHalfAnOutput[] = "for last; do :; done; echo half > \"$last\"\n";

} // namespace

TEST(FfmpegProgress, ReadsTheFirstTimeOfEachPiece)
{
    FfmpegProgress progress;
    EXPECT_EQ(progress.Read("time=00:00:01.00"), 0);
    EXPECT_EQ(progress.Read("Duration: 01:00:00.00, start"), std::nullopt);
    EXPECT_EQ(progress.Read("time=00:30:00.00\rtime=00:45:00.00"), 50);
    EXPECT_EQ(progress.Read("time=N/A"), std::nullopt);
    EXPECT_EQ(progress.Read("time=02:00:00.00"), 99);
    EXPECT_EQ((FfmpegProgress{.totalSecs = 0.0, .offset = 50, .scale = 50}.Read("time=00:00:01.00")), 50);
}

TEST(VideoJobs, TrimCopiesOrEncodesAsContainerAndWidthRequire)
{
    const QString mp4 = test::MakeVideo("clip.mp4", {.frames = 60, .withAudio = true, .codec = "mpeg4"});
    const QString webm = test::MakeVideo("clip.webm", {.frames = 60, .codec = "libvpx"});
    const struct {
        QString input, output, format;
        int width;
        QString streams;
    } cases[] = {
        {mp4, "copy.mp4", "mp4", 0, "mpeg4 160x120, aac"}, {mp4, "small.mp4", "", 80, "h264 80x60, aac"},
        {webm, "copy.webm", "", 0, "vp8 160x120"},         {webm, "other.mp4", "", 0, "h264 160x120"},
        {webm, "small.webm", "", 80, "h264 80x60"},        {mp4, "default.gif", "GIF", 0, "gif 480x360"},
        {mp4, "small.gif", "gif", 80, "gif 80x60"},
    };
    for (const auto& [input, output, format, width, streams] : cases) {
        SCOPED_TRACE(qPrintable(output));
        const QString path = test::ScratchPath("out/" + output);
        JobReport report;
        ExtractRangeAsync(input, path, 500, 1500, report.OnDone(), report.OnError(), report.OnProgress(), format,
                          width);
        ExpectSuccess(report);
        EXPECT_EQ(report.files, QStringList{path});
        EXPECT_EQ(StreamsOf(path), streams);
    }
    EXPECT_EQ(test::ListFiles(test::ScratchPath("out")).size(), std::ssize(cases));
    EXPECT_EQ(QDir::temp().entryList({"*tessary_palette_*"}), QStringList());

    const QString encoded = test::ScratchPath("out/other.mp4");
    EXPECT_EQ(test::FrameNumberOf(VideoUtilsSubsystem::ExtractFrameScaled(encoded, 0, -1)), 15);
    EXPECT_EQ(VideoUtilsSubsystem().QueryVideoInfoSync(encoded).frameCount, 30);
}

// ffmpeg reads a length of 0 as the whole file: a range of no length, or of one that could not be read, trimmed
// nothing and was reported as done.
TEST(VideoJobs, AnEmptyOrUnknownRangeIsNotTrimmed)
{
    const QString video = test::MakeVideo("clip.mp4");
    const std::pair<double, double> ranges[] = {{0, 0}, {500, 500}, {600, 100}, {-1, 500}, {0, qQNaN()}};
    for (const auto& [startMs, endMs] : ranges) {
        const QString output = test::ScratchPath("out/part.mp4");
        JobReport report;
        ExtractRangeAsync(video, output, startMs, endMs, report.OnDone(), report.OnError(), {}, {}, 0);
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList{"The range to trim is empty"}) << startMs << " " << endMs;
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

TEST(VideoJobs, ResizeInPlaceMakesANewFileAndSurvivesATabSwitch)
{
    test::MediaServices services;
    const QString video = test::MakeVideo("resize/clip.mov", {.withAudio = true});
    const QByteArray source = test::ReadFile(video);
    JobReport report;
    ResizeVideoToWidthAsync(video, video, 80, report.OnProgress(), report.OnDone(), report.OnError());
    services.Rebuild();
    ASSERT_NO_FATAL_FAILURE(ExpectSuccess(report));
    EXPECT_TRUE(QDir::match("temp_downscale_??????.mov", QFileInfo(report.files[0]).fileName()));
    EXPECT_EQ(StreamsOf(report.files[0]), "h264 80x60, aac");
    EXPECT_EQ(test::ReadFile(video), source);

    JobReport broken;
    ResizeVideoToWidthAsync(video + "x", video + "x", 80, {}, broken.OnDone(), broken.OnError());
    ASSERT_TRUE(broken.Ends());
    EXPECT_EQ(broken.errors, QStringList{"Failed to get video duration: Failed to query video info"});
    EXPECT_EQ(test::ListFiles(test::ScratchPath("resize")).size(), 2);
}

// A video downloaded from an address without a suffix has none either. Resizing it in place wrote to a name that ended
// in a bare dot, or in a suffix that names no container, from which the tool could tell no format: it always failed.
TEST(VideoJobs, AVideoWhoseSuffixNamesNoContainerIsResizedIntoAnMp4)
{
    test::MediaServices services;
    const QString made = test::MakeVideo("bare/made.mp4", {.withAudio = true});
    for (const QString name : {"clip", "clip.download"}) {
        SCOPED_TRACE(qPrintable(name));
        const QString video = test::ScratchPath("bare/" + name);
        ASSERT_TRUE(QFile::copy(made, video));
        JobReport report;
        ResizeVideoToWidthAsync(video, video, 80, {}, report.OnDone(), report.OnError());
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList());
        ASSERT_EQ(report.files.size(), 1);
        EXPECT_TRUE(QDir::match("temp_downscale_??????.mp4", QFileInfo(report.files[0]).fileName()));
        EXPECT_EQ(StreamsOf(report.files[0]), "h264 80x60, aac");
    }
}

// The re-encode used to put MP4 data in the user's own file, under its old name and suffix.
TEST(VideoJobs, ReencodeWritesAFreeMp4NameBesideTheVideoAndAudioIsExtracted)
{
    const QString video = test::MakeVideo("reencode/clip.webm", {.withAudio = true, .codec = "libvpx"});
    const QByteArray source = test::ReadFile(video);
    JobReport first;
    JobReport second;
    for (JobReport* report : {&first, &second})
        ReencodeVideoToH264Async(video, report->OnDone(), report->OnError(), report->OnProgress());
    ExpectSuccess(first);
    EXPECT_EQ(second.errors.size(), 1);
    ASSERT_EQ(first.files, QStringList{test::ScratchPath("reencode/clip.mp4")});
    EXPECT_EQ(StreamsOf(first.files[0]), "h264 160x120, opus");
    EXPECT_EQ(test::ReadFile(video), source);

    // Two videos of one name, re-encoded together, each get a name of their own.
    const QString other = test::MakeVideo("reencode/clip.mkv", {.codec = "libvpx"});
    JobReport again;
    JobReport beside;
    ReencodeVideoToH264Async(video, again.OnDone(), again.OnError());
    ReencodeVideoToH264Async(other, beside.OnDone(), beside.OnError());
    ASSERT_TRUE(again.Ends() && beside.Ends());
    EXPECT_EQ(again.files, QStringList{test::ScratchPath("reencode/clip-1.mp4")});
    EXPECT_EQ(beside.files, QStringList{test::ScratchPath("reencode/clip-2.mp4")});
    EXPECT_EQ(test::ListFiles(test::ScratchPath("reencode")),
              (QStringList{"clip-1.mp4", "clip-2.mp4", "clip.mkv", "clip.mp4", "clip.webm"}));

    JobReport audio;
    ExtractAudioFromVideo(video, "-sound.mp3", audio.OnDone(), audio.OnError());
    ASSERT_TRUE(audio.Ends());
    EXPECT_EQ(StreamsOf(QDir().absoluteFilePath("-sound.mp3")), "mp3");
}

// The re-encode chose its name beside the video as it started, and at its end, an hour later for a long phone video,
// replaced whatever held that name: a second video of that name copied into the board's folder meanwhile was lost.
TEST(VideoJobs, AFileThatTakesTheReencodesNameWhileItRunsIsKept)
{
    const QString video = test::WriteFile("taken/clip.webm", "source");
    const QString started = test::ScratchPath("taken-started");
    const QString go = test::ScratchPath("taken-go");
    const FakeTool ffmpeg("ffmpeg", "for last; do :; done; touch '" + started.toUtf8() + "'; while [ ! -e '" +
                                        go.toUtf8() + "' ]; do sleep 0.05; done; echo encoded > \"$last\"");
    JobReport report;
    ReencodeVideoToH264Async(video, report.OnDone(), report.OnError());
    ASSERT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(started); }));

    const QString taken = test::WriteFile("taken/clip.mp4", "another video");
    test::WriteFile("taken-go", "");
    ASSERT_TRUE(report.Ends());
    EXPECT_EQ(report.errors, QStringList());
    EXPECT_EQ(report.files, QStringList{test::ScratchPath("taken/clip-1.mp4")});
    EXPECT_EQ(test::ReadFile(report.files.value(0)), "encoded\n");
    EXPECT_EQ(test::ReadFile(taken), "another video");
    EXPECT_EQ(test::ReadFile(video), "source");
}

// Phones record HEVC of 10 bits, and the encoder kept them: what the board wrote as H.264 came out in the High 10
// profile, which most players and hardware decoders refuse. Every H.264 it writes has 8 bits and 4:2:0.
TEST(VideoJobs, WritesEightBitH264FromATenBitVideo)
{
    test::MediaServices services;
    const QString video = test::MakeVideo(
        "phone/clip.mov", {.frames = 15, .withAudio = true, .codec = "libx265", .pixelFormat = "yuv420p10le"});
    ASSERT_TRUE(PictureFormatOf(video).startsWith("yuv420p10le ")) << qPrintable(PictureFormatOf(video));

    const struct {
        const char* job;
        std::function<void(JobReport&)> run;
    } jobs[] = {
        {"resize", [&](JobReport& r) { ResizeVideoToWidthAsync(video, video, 80, {}, r.OnDone(), r.OnError()); }},
        {"trim",
         [&](JobReport& r) {
             ExtractRangeAsync(video, test::ScratchPath("phone/trim.mp4"), 0, 300, r.OnDone(), r.OnError(), {}, {}, 80);
         }},
        {"re-encode", [&](JobReport& r) { ReencodeVideoToH264Async(video, r.OnDone(), r.OnError()); }},
    };
    for (const auto& [job, run] : jobs) {
        SCOPED_TRACE(job);
        JobReport report;
        run(report);
        ASSERT_TRUE(report.Ends());
        ASSERT_EQ(report.errors, QStringList());
        ASSERT_EQ(report.files.size(), 1);
        EXPECT_EQ(PictureFormatOf(report.files[0]), "yuv420p High");
    }
}

TEST(VideoJobs, AFailedToolLeavesEveryFileAsItWas)
{
    const QString video = test::MakeVideo("videos/clip.mp4");
    const FakeTool ffmpeg("ffmpeg", kWriteHalfAnOutput + QByteArray("echo 'disk full' >&2; exit 1"));
    ExpectEveryJobToFail(video, "disk full");
}

TEST(VideoJobs, CancellingLeavesEveryFileAsItWas)
{
    const QString video = test::MakeVideo("videos/clip.mp4");
    const QString written = test::ScratchPath("written");
    const FakeTool ffmpeg("ffmpeg", kWriteHalfAnOutput + ("touch '" + written + "'; sleep 600").toUtf8());
    ExpectEveryJobToFail(video, "Operation cancelled", [&] { return QFile::remove(written); });
}

TEST(VideoJobs, ACancelThatTheToolOutrunsStillLeavesEveryFileAsItWas)
{
    // The tool ends well within one poll for the cancel.
    const QString video = test::MakeVideo("videos/clip.mp4");
    const FakeTool ffmpeg("ffmpeg", kWriteHalfAnOutput);
    ExpectEveryJobToFail(video, "Operation cancelled", [] { return true; });
}

TEST(VideoJobs, CancellingTheRealToolLeavesOnlyTheSource)
{
    test::MediaServices services;
    // Long enough that the tool is still encoding when it has begun to write.
    const QString video = test::MakeWithFfmpeg(
        "cancelled/clip.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=20", "-c:v", "mpeg4"});
    const QByteArray source = test::ReadFile(video);
    const QString folder = QFileInfo(video).path();
    // The work on a file outside the board's folder is written in that folder.
    const QDir content = GetWritableCacheFolder();
    const auto partials = [&] { return content.entryList({".partial_*"}, QDir::Files | QDir::Hidden); };
    const auto writing = [&] { return !partials().isEmpty(); };

    const std::function<void(JobReport&)> jobs[] = {
        [&](JobReport& r) { ReencodeVideoToH264Async(video, r.OnDone(), r.OnError(), {}, writing); },
        [&](JobReport& r) { ResizeVideoToWidthAsync(video, video, 640, {}, r.OnDone(), r.OnError(), writing); },
        [&](JobReport& r) {
            ExtractRangeAsync(video, folder + "/part.mov", 0, 20'000, r.OnDone(), r.OnError(), {}, {}, 320, writing);
        },
    };
    for (const auto& start : jobs) {
        JobReport report;
        start(report);
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList{"Operation cancelled"});
        EXPECT_EQ(test::ListFiles(folder), QStringList{"clip.mp4"});
        EXPECT_EQ(partials(), QStringList());
        EXPECT_EQ(test::ReadFile(video), source);
    }
}

// A kill in the middle of an automatic re-encode left its working file "clip.mp4.reencode_tmp.mp4" for good: the
// clean-up at the next opening did not know it, and a packed board carried it along. And one in the middle of a Resize
// Video of a file outside the board's folder left its hidden partial file beside the user's own file, where nothing
// looks.
TEST(VideoJobs, WhatAJobCutOffByAKillLeftIsCleanedUp)
{
    test::MediaServices services;
    const QDir content = GetWritableCacheFolder();
    const QString users = test::ScratchPath("users");
    const auto partials = [&] { return content.entryList({".partial_*"}, QDir::Files | QDir::Hidden); };
    if (test::IsSecondProcess()) {
        ReencodeVideoToH264Async(content.filePath("reencoded.mkv"), {}, {});
        const QString resized = users + "/resized.mkv";
        ResizeVideoToWidthAsync(resized, resized, 640, {}, {}, {});
        ASSERT_TRUE(test::WaitUntil([&] { return partials().size() == 2; }))
            << test::ListFiles(users).join(", ").toStdString();
        // As a kill would: nothing ends the runs.
        std::_Exit(EXIT_SUCCESS);
    }
    // Long enough that the tool is still encoding when it has begun to write.
    const QStringList source = {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=20", "-c:v", "mpeg4"};
    QFile::copy(test::MakeWithFfmpeg("users/resized.mkv", source), content.filePath("reencoded.mkv"));
    ASSERT_TRUE(partials().isEmpty());
    ASSERT_TRUE(test::RunSecondProcess());
    EXPECT_EQ(test::ListFiles(users), QStringList{"resized.mkv"});
    EXPECT_TRUE(test::WaitUntil([&] {
        RemoveCutOffToolOutput(content);
        return partials().isEmpty();
    })) << partials().join(", ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(content.filePath("reencoded.mkv")));
    QFile::remove(content.filePath("reencoded.mkv"));
}

// The second step of an encode, which starts once the first has ended, put its hidden working file in the folder of the
// project in view by then, which may be another board's.
TEST(VideoJobs, EachStepWorksInTheFolderOfTheBoardThatStartedIt)
{
    test::MediaServices services;
    const TwoProjects projects;
    const Project& own = projects.own;
    const Project& other = projects.other;
    ASSERT_TRUE(own.IsValid() && other.IsValid());
    // Outside both boards' folders, so that the work is done in the board's.
    const QString video = test::MakeVideo("users/clip.mp4");
    const WorkingPathLog log;

    const struct {
        const char* name;
        std::function<void(JobReport&)> start;
    } jobs[] = {
        {"a GIF",
         [&](JobReport& r) {
             ExtractRangeAsync(video, QFileInfo(video).path() + "/clip.gif", 0, 500, r.OnDone(), r.OnError(), {},
                               "gif");
         }},
        {"Resize Video", [&](JobReport& r) { ResizeVideoToWidthAsync(video, video, 80, {}, r.OnDone(), r.OnError()); }},
    };
    for (const auto& [name, start] : jobs) {
        SCOPED_TRACE(name);
        QFile::remove(log.path);
        Project::SetCurrentProject(own);
        JobReport report;
        start(report);
        // The user turns to another board while it runs.
        Project::SetCurrentProject(other);
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList());
        EXPECT_FALSE(log.Folders().isEmpty());
        for (const QString& folder : log.Folders())
            EXPECT_EQ(folder, own.GetContentFolder().absolutePath());
    }
}

// A re-encode that waited in the queue starts once the one before it has ended, by when another board may be in view.
// Its hidden working file went into the folder of that board, a read-only one's too, and what a kill cut off stayed
// there, where the opening of the video's own board never looks. So did any other job for a board not in view.
TEST(VideoJobs, AJobForABoardNotInViewWorksInTheFolderOfItsOwn)
{
    test::MediaServices services;
    const TwoProjects projects;
    const Project& own = projects.own;
    const Project& other = projects.other;
    ASSERT_TRUE(own.IsValid() && other.IsValid());
    const QDir content = own.GetContentFolder();
    const QString video = test::MakeVideo("own/content/clip.mp4");
    const QString nested = test::MakeVideo("own/content/kept/clip.mp4");
    const WorkingPathLog log;

    const struct {
        const char* name;
        std::function<void(JobReport&)> start;
    } jobs[] = {
        {"a re-encode", [&](JobReport& r) { ReencodeVideoToH264Async(video, r.OnDone(), r.OnError()); }},
        {"a re-encode in a folder of the content",
         [&](JobReport& r) { ReencodeVideoToH264Async(nested, r.OnDone(), r.OnError()); }},
        {"a trim",
         [&](JobReport& r) {
             ExtractRangeAsync(video, content.filePath("trim.mp4"), 0, 500, r.OnDone(), r.OnError());
         }},
        {"a GIF",
         [&](JobReport& r) {
             ExtractRangeAsync(video, content.filePath("trim.gif"), 0, 500, r.OnDone(), r.OnError(), {}, "gif");
         }},
        {"Resize Video", [&](JobReport& r) { ResizeVideoToWidthAsync(video, video, 80, {}, r.OnDone(), r.OnError()); }},
        {"Extract Audio",
         [&](JobReport& r) { ExtractAudioFromVideo(video, content.filePath("sound.mp3"), r.OnDone(), r.OnError()); }},
    };
    for (const auto& [name, start] : jobs) {
        SCOPED_TRACE(name);
        QFile::remove(log.path);
        Project::SetCurrentProject(other);
        JobReport report;
        start(report);
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList());
        EXPECT_FALSE(log.Folders().isEmpty());
        for (const QString& folder : log.Folders())
            EXPECT_EQ(folder, content.absolutePath());
    }
}

TEST(VideoJobs, AToolThatCannotStartIsReported)
{
    const QString video = test::MakeVideo("videos/clip.mp4");
    const FakeTool ffmpeg("ffmpeg", {}, "/no/such/interpreter");
    ExpectEveryJobToFail(video, "Process failed to start: 0");
}

TEST(VideoJobs, AReencodeWithoutAResultKeepsTheSource)
{
    const QString video = test::WriteFile("clip.webm", "source");
    const FakeTool ffmpeg("ffmpeg", "exit 0");
    JobReport report;
    ReencodeVideoToH264Async(video, report.OnDone(), report.OnError());
    ASSERT_TRUE(report.Ends());
    EXPECT_EQ(report.errors.size(), 1);
    EXPECT_EQ(test::ReadFile(video), "source");
}

TEST(VideoJobs, ExportsFramesSpreadOverTheRange)
{
    test::MediaServices services;
    const QString video = test::MakeVideo("clip.mp4", {.frames = 50, .framesPerSecond = 25});
    const struct {
        int startMs, endMs, count;
        QList<int> numbers;
    } cases[] = {
        {0, 1000, 5, {0, 6, 13, 19, 25}},
        // Frame 26 is nearer to 1030 ms, but only starts at 1040 ms.
        {0, 1030, 5, {0, 6, 13, 19, 25}},
        {400, 480, 9, {10, 11, 12}},
        {400, 430, 9, {10}},
        {400, 0, 9, {10, 11}},
        {5000, 9000, 9, {49}},
        {0, 1000, 0, {}},
    };
    const QString folder = test::ScratchPath("new") + "/frames";
    for (const auto& [startMs, endMs, count, numbers] : cases) {
        JobReport report;
        QList<int> exported;
        const auto onDone = [&](const QList<QString>& paths) {
            report.files << paths.first();
            for (const QString& path : paths)
                exported << test::FrameNumberOf(QImage(path));
        };
        ExtractFramesToFilesAsync(video, startMs, endMs, count, 80, folder, "a%2", onDone, report.OnError());
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(exported, numbers);
        EXPECT_EQ(report.errors.value(0), numbers.isEmpty() ? "No frames extracted" : "");
    }
    EXPECT_EQ(QImage(folder + "/a%2_frame_004.png").size(), QSize(80, 60));
}

// Every frame of an export used to wait in memory, as a PNG, until the last one had decoded: 200 frames of a 720p video
// of fine grain took 640 MB, and 999 frames of a 4K one would take many gigabytes.
TEST(VideoJobs, AFrameExportKeepsItsFramesOnDiskUntilTheyAreSaved)
{
    test::MediaServices services;
    constexpr int kFrames = 48;
    // Noise, which PNG cannot shrink: each frame is some 900 kB.
    const QString video = test::MakeWithFfmpeg("grain.mkv", {"-f", "rawvideo", "-pixel_format", "rgb24", "-video_size",
                                                             "640x480", "-framerate", "25", "-i", "/dev/urandom",
                                                             "-frames:v", QString::number(kFrames), "-c:v", "ffv1"});
    const QString folder = test::ScratchPath("frames");
    const auto exportFrames = [&](int count) {
        JobReport report;
        qsizetype saved = 0;
        ExtractFramesToFilesAsync(
            video, 0, kFrames * 40, count, 0, folder, QString::number(count),
            [&](const QList<QString>& paths) {
                report.files << paths.first();
                saved = paths.size();
            },
            report.OnError());
        EXPECT_TRUE(report.Ends());
        return saved;
    };
    const auto peakMegabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    };
    // As on a machine of two cores: each thread holds a frame or two while it works.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(2);
    ASSERT_EQ(exportFrames(1), 1);
    const long before = peakMegabytes();
    ASSERT_EQ(exportFrames(kFrames), kFrames);
    pool.setMaxThreadCount(threads);
    EXPECT_LT(peakMegabytes() - before, 25);
    EXPECT_TRUE(QDir(folder).entryList({".partial_*"}, QDir::Files | QDir::Hidden).isEmpty());
}
