/*
 * Runs UrlDownloadItem, a placeholder on the board, against a local server and yt-dlp jobs, with
 * links that end, fail or are cut off by its removal. Its start methods take a map from link to
 * target path and a callback that counts failures, while the filesDownloaded signal is gathered in
 * reports. Once its links have ended the placeholder goes away by itself, and the tests wait for
 * that before they read the results.
 */
#include "app/items/media/download/UrlDownloadItem.h"

#include "app/projects/Project.h"
#include "tests/app/media/FakeTool.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"

class UrlDownload : public test::CanvasFixture
{
protected:
    UrlDownload()
    {
        QObject::connect(item, &UrlDownloadItem::filesDownloaded,
                         [this](const QHash<QUrl, QString>& files) { reports << files; });
    }

    bool WaitForRemoval()
    {
        return test::WaitUntil([&] { return item.isNull(); });
    }

    test::HttpServer server;
    // Turns null when the item is deleted, whoever deletes it, which is how the tests see that the
    // placeholder is gone.
    QPointer<UrlDownloadItem> item = Add<UrlDownloadItem>();
    QList<QHash<QUrl, QString>> reports;
    int failures = 0;
    const std::function<void()> countFailure = [this] { ++failures; };
};

TEST_F(UrlDownload, ReportsOnceWhenEveryLinkHasEnded)
{
    server.Serve("/a.png", "first");
    server.Serve("/b.png", "second");
    // An empty answer is no file.
    server.Serve("/empty.png", "");
    // Two links succeed and the other three count as failures. The last target lies under a plain
    // file instead of a folder, where no file can be created.
    const QHash<QUrl, QString> targets{{server.Url("/a.png"), test::ScratchPath("a.png")},
                                       {server.Url("/b.png"), test::ScratchPath("b.png")},
                                       {server.Url("/gone.png"), test::ScratchPath("gone.png")},
                                       {server.Url("/empty.png"), test::ScratchPath("empty.png")},
                                       {server.Url("/c.png"), test::WriteFile("file", "") + "/unwritable.png"}};
    item->StartDownloading(targets, countFailure);
    ASSERT_TRUE(WaitForRemoval());
    // The single report names all five links, the failed ones included.
    EXPECT_TRUE(reports == QList{targets});
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("empty.png")));
    EXPECT_EQ(test::ReadFile(test::ScratchPath("a.png")), "first");
    EXPECT_EQ(test::ReadFile(test::ScratchPath("b.png")), "second");
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(UrlDownload, RemovingThePlaceholderDropsItsDownloadsQuietly)
{
    server.Serve("/quick.png", "done");
    server.Route("/slow.png", {.body = QByteArray(100'000, 'x'), .delivery = test::HttpResponse::EDelivery::Stalled});
    item->StartDownloading({{server.Url("/quick.png"), test::ScratchPath("out/quick.png")},
                            {server.Url("/slow.png"), test::ScratchPath("out/slow.png")}},
                           countFailure);
    // Removal must come with one file finished and the other still under way, so that the folder
    // check can tell a kept file from a dropped one.
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(test::ScratchPath("out/quick.png")); }));

    canvas.RemoveItem(item->GetUID());
    // Lets what is still queued arrive, so that the empty results below are not just early.
    test::FlushEvents();
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(test::ListFiles(test::ScratchPath("out")), QStringList{"quick.png"});
}

TEST_F(UrlDownload, AFailingYtDlpLinkDoesNotEndTheOthers)
{
    const test::ScriptedMessageBoxes boxes;
    const QByteArray clip = test::ReadFile(test::MakeVideo("clip.mp4"));
    server.Serve("/clip.mp4", clip, "video/mp4");
    item->StartDownloadingWithYTDlp(
        {{server.Url("/clip.mp4"), test::ScratchPath("1.mp4")}, {QUrl("ftp://x/refused"), test::ScratchPath("2.mp4")}},
        countFailure);
    test::SaveScreenshot(&canvas, "url-download");
    ASSERT_TRUE(test::WaitUntil([&] { return item.isNull(); }, 4 * test::kDefaultTimeoutMs));

    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(test::ReadFile(reports[0].value(server.Url("/clip.mp4"))), clip);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(boxes.Titles(), QStringList{"Download failed"});
}

// Taking the placeholder off the board, as closing the board does, used to end its yt-dlp jobs with a "Download
// failed" box that said "Download cancelled", after the board was gone.
TEST_F(UrlDownload, RemovingThePlaceholderStopsItsYtDlpJobsQuietly)
{
    const test::ScriptedMessageBoxes boxes;
    const QString started = test::ScratchPath("started");
    // exec puts sleep in place of the shell, so ending that process ends the sleep too and leaves
    // no child behind. The touched file shows that the job has really begun.
    const FakeTool tool("yt-dlp", "touch '" + started.toUtf8() + "'\nexec sleep 1000");
    item->StartDownloadingWithYTDlp({{QUrl("https://www.youtube.com/watch?v=abcdefghijk"), test::ScratchPath("1.mp4")}},
                                    countFailure);
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(started); }));

    const QDir cache = GetWritableCacheFolder();
    // Names that begin with a dot are hidden on Unix, so the listing needs QDir::Hidden to find
    // these folders.
    const auto workingFolders = [&] { return cache.entryList({".ytdlp_*"}, QDir::Dirs | QDir::Hidden); };
    ASSERT_EQ(workingFolders().size(), 1);
    canvas.RemoveItem(item->GetUID());
    ASSERT_TRUE(test::WaitUntil([&] { return workingFolders().isEmpty(); }));
    test::FlushEvents();
    EXPECT_EQ(boxes.Titles(), QStringList());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(reports.isEmpty());
}
