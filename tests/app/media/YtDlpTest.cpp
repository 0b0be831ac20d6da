/*
 * Checks downloads by yt-dlp and the runner that starts such tools. Some tests run the real tool
 * against a local server; others put a shell script in its place, to see the arguments it gets or
 * to control what it prints and when. A JobReport collects files, errors and progress, and Ends()
 * waits for the job to be over. Several tests then look at the folder, since a failed, cancelled
 * or timed-out run must leave nothing behind, hidden files included.
 */
#include "app/media/jobs/YtDlp.h"
#include "app/identifiers/Settings.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/projects/Project.h"
#include "app/shell/services/FastHash.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/media/FakeTool.h"
#include "tests/app/media/JobReport.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <optional>

namespace {

void StartDownload(const QUrl& url, const QDir& folder, JobReport& report, mediajob::IsCancelled isCancelled = {})
{
    // Keeps a proxy set in the environment from coming between the tool and the local test server.
    qputenv("no_proxy", "*");
    DownloadMediaWithYtDlpAsync(
        url, folder, report.OnDone(), report.OnError(),
        [&](int percent, const QString&) { report.progress << percent; }, std::move(isCancelled));
}

bool IsFolderBare(const QDir& folder)
{
    // Hidden entries count as well, because the tool's working folder is a hidden one.
    return folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(YtDlp, TakesLinksOfKnownSitesOnly)
{
    // A link to a known site is found even inside the query of another address. A known host is
    // not enough by itself, though: the scheme has to fit, and a link to an image is left alone
    // whatever the case of its suffix.
    const struct {
        const char* url;
        bool taken;
    } cases[] = {
        {"https://www.youtube.com/watch?v=abcdefghijk", true},
        {"https://youtu.be/abcdefghijk", true},
        {"https://vimeo.com/123456", true},
        {"https://example.org/out?to=https://vimeo.com/123456", true},
        {"https://example.org/article", false},
        {"https://example.org/ALL-FILMS", false},
        {"ftp://vimeo.com/123456", false},
        {"https://vimeo.com/123456/still.PNG", false},
        {"https://www.pinterest.com/pin/123456/", false},
        {"--exec=x", false},
    };
    for (const auto& [url, taken] : cases)
        EXPECT_EQ(IsYTDlpUrl(QUrl(url)), taken) << url;
}

TEST(YtDlp, DownloadsAClipOnceAndNamesItAfterTheLink)
{
    const QByteArray clip = test::ReadFile(test::MakeVideo("clip.mp4"));
    test::HttpServer server;
    server.Serve("/clip.mp4", clip, "video/mp4");
    const QUrl url = server.Url("/clip.mp4");
    // The name depends on the link alone, which is how a later request for the same link finds the
    // file.
    const QString name = FastHash(url.toString()) + ".mp4";
    // The folder's name looks like a field of yt-dlp's output template. It has to be taken
    // literally, or the file would end up in a folder of another name. The "x" only serves to make
    // path() return the folder itself.
    const QDir folder(QFileInfo(test::ScratchPath("100%(id)s/x")).path());
    test::WriteFile(GetWritableCacheFolder().filePath(".partial_0123abcd.mp4"), "an unfinished re-encode");

    JobReport report;
    StartDownload(url, folder, report);
    ASSERT_TRUE(report.Ends());
    ASSERT_EQ(report.files, QStringList{folder.filePath(name)}) << qPrintable(report.errors.value(0));
    EXPECT_EQ(test::ReadFile(report.files[0]), clip);
    EXPECT_FALSE(report.progress.isEmpty());
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{name});

    // The earlier download is the one in the folder asked for; a copy in the folder of the project shown, which may be
    // another board's, is not one that the asking board would name.
    test::WriteFile(GetWritableCacheFolder().filePath(name), clip);
    const int requests = server.RequestCount("/clip.mp4");
    // There is no wait for this job: the file found in the folder has to be reported before
    // StartDownload returns, and the server must not see another request.
    JobReport again;
    StartDownload(url, folder, again);
    EXPECT_EQ(again.files, QStringList{folder.filePath(name)});
    EXPECT_EQ(server.RequestCount("/clip.mp4"), requests);

    // An empty file of that name, as a cut-off or empty answer leaves, is none: it was given as the download, and
    // became an item that shows nothing.
    test::WriteFile(folder.filePath(name), "");
    JobReport afresh;
    StartDownload(url, folder, afresh);
    ASSERT_TRUE(afresh.Ends());
    ASSERT_EQ(afresh.files, QStringList{folder.filePath(name)}) << qPrintable(afresh.errors.value(0));
    EXPECT_EQ(test::ReadFile(afresh.files[0]), clip);
    EXPECT_GT(server.RequestCount("/clip.mp4"), requests);
}

TEST(YtDlp, AFailedOrCancelledDownloadLeavesNothing)
{
    test::HttpServer server;
    server.Route("/stalls.mp4", {.body = QByteArray(100'000, 'x'),
                                 .contentType = "video/mp4",
                                 .delivery = test::HttpResponse::EDelivery::Stalled});
    const QDir folder = GetWritableCacheFolder();
    const std::pair<QUrl, const char*> cases[] = {
        {server.Url("/gone.mp4"), "404"},
        {server.Url("/stalls.mp4"), "Download cancelled"},
        {QUrl("--version"), "Only http and https"},
        {QUrl("file:///etc/passwd"), "Only http and https"},
    };
    // The tool works in a hidden folder.
    const auto entries = [&] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    for (const auto& [url, message] : cases) {
        JobReport report;
        // The job is cancelled only once the server has seen the stalling request, so in the
        // middle of a download; the 404 case before it runs uncancelled. For the last two cases
        // the function is true from the start, yet they have to report the wrong scheme, so the
        // link is checked first.
        StartDownload(url, folder, report, [&] { return server.RequestCount("/stalls.mp4") > 0; });
        ASSERT_TRUE(report.Ends());
        EXPECT_TRUE(report.errors.value(0).contains(message)) << qPrintable(report.errors.value(0));
        // Compared with the entries from before the loop, because the folder is a shared one and
        // need not be empty.
        EXPECT_EQ(entries(), before);
    }
}

TEST(YtDlp, PassesTheSettingsAndExplainsASilentTool)
{
    const auto set = [](const QString& key, const char* value) {
        hx::ui::UserPreferences::Get()->SetSettingValue(Settings::Categories::TOOLS, key, value);
    };
    set(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS, "best video");
    set(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS, "  --one   two ");
    const QString log = test::ScratchPath("arguments");
    const QDir folder(QFileInfo(test::ScratchPath("downloads/x")).path());

    // The first script records its arguments, ends well and writes no file; the second ends with
    // an error code. The third cannot start at all, as its interpreter does not exist, and 0 is
    // QProcess::FailedToStart.
    const struct {
        QByteArray script, interpreter;
        QString message;
    } cases[] = {
        {"printf '%s|' \"$@\" > '" + log.toUtf8() + "'", "/bin/sh", "Download completed but no media file found"},
        {"echo '[download]  42.7% of 1MiB'; exit 3", "/bin/sh", "Download failed with exit code 3"},
        {"", "/no/such/interpreter", "Process error: 0"},
    };
    QList<int> progress;
    for (const auto& [script, interpreter, message] : cases) {
        const FakeTool ytDlp("yt-dlp", script, interpreter);
        JobReport report;
        StartDownload(QUrl("https://example.org/v"), folder, report);
        ASSERT_TRUE(report.Ends());
        EXPECT_EQ(report.errors, QStringList{message});
        EXPECT_TRUE(IsFolderBare(folder));
        progress += report.progress;
    }
    // Only the second script prints a figure, and its 42.7 is cut to 42, so the three runs
    // together make one report.
    EXPECT_EQ(progress, QList{42});
    const QByteArray arguments = test::ReadFile(log);
    // The format stays one argument in spite of its blank, while the extra arguments are split at
    // theirs, with repeated and outer blanks dropped. The bar printed after each argument makes
    // the borders visible.
    EXPECT_TRUE(arguments.contains("|-f|best video|--merge-output-format|mp4|--max-filesize|8G|--one|two|-o|"))
        << arguments.data();
    // The "--" ends the options, so that a link starting with a dash is not read as one.
    EXPECT_TRUE(arguments.endsWith(".%(ext)s|--|https://example.org/v|"));

    // The other tests of this process download with the real tool.
    set(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS, "");
    set(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS, "");
}

// Every piece of output without a figure, such as the merge that follows the download, used to report 0 %: the bar
// went back from 100 % to nothing while the tool merged.
TEST(YtDlp, OutputWithoutAFigureLeavesTheProgressWhereItWas)
{
    // The script waits for this file between its two lines of output. Without the pause both could
    // arrive in one piece, and the line without a figure would not be seen by itself.
    const QString go = test::ScratchPath("go");
    // The loop picks the value that follows "-o", the output template. Replacing its ending
    // ".%(ext)s" by ".mp4" puts the finished file where the job looks for it.
    const FakeTool ytDlp("yt-dlp", "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && output=$2; shift; done\n"
                                   "echo '[download]  42.0% of 1MiB'\n"
                                   "while [ ! -e '" +
                                       go.toUtf8() +
                                       "' ]; do sleep 0.05; done\n"
                                       "echo '[Merger] Merging formats'\n"
                                       "echo clip > \"${output%.%(ext)s}.mp4\"");
    JobReport report;
    QStringList texts;
    DownloadMediaWithYtDlpAsync(QUrl("https://example.org/merged"),
                                QDir(QFileInfo(test::ScratchPath("downloads/x")).path()), report.OnDone(),
                                report.OnError(), [&](int percent, const QString& text) {
                                    report.progress << percent;
                                    texts << text;
                                    // The first report of progress lets the script go on to its
                                    // merge line.
                                    test::WriteFile(go, "");
                                });
    ASSERT_TRUE(report.Ends()) << qPrintable(report.errors.join('|'));
    // With a single report the check below would hold without the merge line having been reported.
    EXPECT_GE(report.progress.size(), 2);
    EXPECT_TRUE(std::ranges::all_of(report.progress, [](int percent) { return percent == 42; }))
        << qPrintable(texts.join('|'));
    EXPECT_TRUE(texts.contains("[Merger] Merging formats")) << qPrintable(texts.join('|'));
}

TEST(ToolRunner, EndsARunPastItsTimeLimitAndRemovesItsOutput)
{
    using namespace std::chrono_literals;
    const QString output = test::ScratchPath("partial.mp4");
    std::optional<ToolOutcome> outcome;
    RunTool({
        .program = "/bin/sh",
        .arguments = {"-c", "echo started > \"$0\"; exec sleep 120", output},
        .partialOutput = output,
        .timeLimit = 500ms,
        .onFinished = [&](const ToolOutcome& finished) { outcome = finished; },
    });
    ASSERT_TRUE(test::WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->status, ToolOutcome::EStatus::TimedOut);
    EXPECT_FALSE(QFileInfo::exists(output));
}

// A kill in the middle of a run left ffmpeg's hidden partial file or yt-dlp's working folder in the content folder for
// good: hidden, nothing offered them.
TEST(ToolRunner, CleansUpWhatCutOffRunsLeftButNotWhatARunStillWrites)
{
    // The first two names have the form that a run gives its unfinished output. ".partial
    // notes.txt" only begins alike and has to be kept, as does the ordinary clip.
    const QDir folder(test::ScratchPath("content"));
    test::WriteFile("content/.partial_0123abcd.mp4", "cut off");
    test::WriteFile("content/.ytdlp_AbC123/clip.mp4.part", "cut off");
    test::WriteFile("content/clip.mp4", "kept");
    test::WriteFile("content/.partial notes.txt", "kept");
    const QString live = folder.filePath(".ytdlp_Live42");
    std::optional<ToolOutcome> outcome;
    bool cancelled = false;
    RunTool({
        .program = "/bin/sh",
        .arguments = {"-c", "mkdir -p \"$0\" && echo part > \"$0/clip.part\" && exec sleep 120", live},
        .partialOutput = live,
        .isCancelled = [&] { return cancelled; },
        .onFinished = [&](const ToolOutcome& finished) { outcome = finished; },
    });
    // The run must have written its file first, or the clean-up below would have nothing of a live
    // run to spare.
    ASSERT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(live + "/clip.part"); }));

    RemoveCutOffToolOutput(folder);
    EXPECT_TRUE(QFileInfo::exists(live + "/clip.part")) << "a run still writes into the folder";
    // While a run still writes into the folder, the clean-up leaves even the older cut-off file
    // alone. It goes with the second call, after the run has ended.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(".partial_0123abcd.mp4")));
    // The run asks isCancelled again and again, so setting the flag is enough to end it, long
    // before the sleep of 120 seconds is over.
    cancelled = true;
    ASSERT_TRUE(test::WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(QFileInfo::exists(live)) << "a cancelled run takes its working folder along";

    RemoveCutOffToolOutput(folder);
    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{".partial notes.txt", "clip.mp4"}));
}

TEST(YtDlp, PrefersAVideoThenTheLargestFile)
{
    // The files are added one by one so that each overrules the choice before it: the image of 3
    // bytes wins over the one of 1 byte, and then a video of a single byte wins over both.
    const QString folder = test::ScratchPath("result");
    EXPECT_EQ(findMediaFile(folder), "");
    test::WriteFile("result/a.jpg", "1");
    const QString largest = test::WriteFile("result/b.jpg", "123");
    EXPECT_EQ(findMediaFile(folder), largest);
    const QString video = test::WriteFile("result/c.mp4", "1");
    EXPECT_EQ(findMediaFile(folder), video);
}
