#include "app/board/canvas/import/ImportRules.h"
#include "app/items/media/download/UrlDownloadItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/shell/services/FastHash.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/ToastManager.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Toasts.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <QMimeData>
#include <QSignalSpy>

namespace {

class BoardDownload : public test::BoardCanvasFixture
{
protected:
    BoardDownload()
    {
        const QByteArray picture = test::ReadFile(test::MakeImage("a.png"));
        server.Serve("/a.png", picture);
        server.Serve("/same.png", picture);
    }

    [[nodiscard]] bool WaitForDownloads()
    {
        return test::WaitUntil([this] { return ItemsOf<UrlDownloadItem>().isEmpty(); }, 4 * test::kDefaultTimeoutMs);
    }

    test::HttpServer server;
};

TEST_F(BoardDownload, AFailedAddressCostsOnlyItself)
{
    ASSERT_TRUE(DropUrls({server.Url("/a.png"), server.Url("/same.png"), server.Url("/gone.png")}, {300, 200}));
    EXPECT_EQ(ItemsOf<UrlDownloadItem>().size(), 1);
    ASSERT_TRUE(WaitForDownloads());

    EXPECT_EQ(SelectedUids().size(), 2);
    EXPECT_EQ(board.GetSelectionRect().center().toPoint(), QPoint(300, 200));
    EXPECT_EQ(ContentFiles().size(), 1);
    EXPECT_TRUE(std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
        return widget->property("text") == QString("2 items downloaded");
    }));

    undoStack.undo();
    EXPECT_TRUE(ItemsOf().isEmpty());
    undoStack.redo();
    QSet<QString> addresses;
    for (const ImageItem* image : ItemsOf<ImageItem>())
        addresses << image->GetSourceURL() << image->GetDownloadUrl();
    EXPECT_EQ(addresses, (QSet{server.Url("/a.png").toString(), server.Url("/same.png").toString()}));
}

// A page that a server gave for a picture's address used to become an empty picture on the board, stored as a PNG, and
// was announced as downloaded.
TEST_F(BoardDownload, APageServedForAPictureIsRefusedAndTold)
{
    server.Serve("/login.png", "<html><body>Please log in</body></html>", "text/html");
    ASSERT_TRUE(DropUrls({server.Url("/a.png"), server.Url("/login.png")}));
    ASSERT_TRUE(WaitForDownloads());

    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(ItemsOf<ImageItem>()[0]->GetSourceURL(), server.Url("/a.png").toString());
    EXPECT_EQ(ContentFiles().size(), 1);
    const QStringList toasts = test::ShownToasts();
    EXPECT_TRUE(toasts.contains("Downloading complete: 1 item downloaded")) << toasts.join('|').toStdString();
    EXPECT_TRUE(toasts.contains("Download failed: Nothing could be downloaded from the dropped address"))
        << toasts.join('|').toStdString();
}

// A pasted address of a picture that could not be downloaded used to leave nothing on the board and say nothing; a
// dropped one said why.
TEST_F(BoardDownload, APastedAddressThatGivesNothingIsTold)
{
    QGuiApplication::clipboard()->setText(server.Url("/gone.png").toString());
    board.PasteFromClipboard({});
    EXPECT_EQ(ItemsOf<UrlDownloadItem>().size(), 1);
    ASSERT_TRUE(WaitForDownloads());

    EXPECT_TRUE(ItemsOf<ImageItem>().isEmpty());
    const QStringList toasts = test::ShownToasts();
    EXPECT_TRUE(toasts.contains("Download failed: Nothing could be downloaded from the pasted address"))
        << toasts.join('|').toStdString();
}

TEST_F(BoardDownload, DraggedPixelsStandInForAFailedDownload)
{
    QMimeData data;
    data.setUrls({server.Url("/gone.png")});
    data.setImageData(QImage(test::MakeImage("dragged.png", {30, 20})));
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(WaitForDownloads());

    EXPECT_EQ(ItemsOf<ImageItem>().at(0)->GetSourceSize(), QSize(30, 20));
}

// A browser makes an image's src absolute in the HTML of a drag and leaves its srcset as the page wrote it, often
// relative: the srcset was preferred, refused as no web address, and the picture never came.
TEST_F(BoardDownload, HtmlAloneBringsItsImages)
{
    QMimeData data;
    data.setHtml(QStringLiteral("<p><img src='%1' srcset='a-2x.png 2x'></p>").arg(server.Url("/a.png").toString()));
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(WaitForDownloads());

    EXPECT_EQ(ItemsOf<ImageItem>().size(), 1);
    // It said "1 items downloaded".
    EXPECT_TRUE(std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
        return widget->property("text") == QString("1 item downloaded");
    }));
}

// An address that answered with nothing left an empty file in the content folder, which the next drop of the address
// took for its earlier download: an item that showed nothing, and the server was never asked again.
TEST_F(BoardDownload, AnEmptyAnswerLeavesNoFileAndTheAddressIsAskedAgain)
{
    int asked = 0;
    const QByteArray picture = test::ReadFile(test::MakeImage("b.png", {30, 20}));
    server.Route("/pic.png", [&](const test::HttpRequest&) {
        return test::HttpResponse{.body = ++asked == 1 ? QByteArray() : picture};
    });
    const QUrl address = server.Url("/pic.png");

    ASSERT_TRUE(DropUrls({address}));
    ASSERT_TRUE(WaitForDownloads());
    EXPECT_TRUE(ItemsOf<ImageItem>().isEmpty());
    EXPECT_EQ(ContentFiles(), QStringList());

    // As an earlier version left it.
    test::WriteFile(importrules::GetSaveFilePathForUrl(address, board.WritableContentFolder()), "");
    ASSERT_TRUE(DropUrls({address}));
    ASSERT_TRUE(WaitForDownloads());
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(ItemsOf<ImageItem>()[0]->GetSourceSize(), QSize(30, 20));
    EXPECT_EQ(ContentFiles(), QStringList{QFileInfo(ItemsOf<ImageItem>()[0]->GetFilePath()).fileName()});
}

// A picture dragged from a page under an address without a suffix, as many image services give (/images?q=...), was
// downloaded into a file without one, of which no item could be made: nothing came, the dragged pixels were not used
// since the download had succeeded, the toast said "1 item downloaded", and the file stayed, named by nothing.
TEST_F(BoardDownload, APictureUnderAnAddressWithoutASuffixComesOnTheBoard)
{
    server.Serve("/images", test::ReadFile(test::MakeImage("served.png", {30, 20})), "image/png");
    server.Serve("/pages", "<html><body>Not here</body></html>", "text/html");
    const QImage dragged(test::MakeImage("dragged.png", {12, 8}));
    const auto dropFromAPage = [&](const QString& path) {
        const QUrl address = server.Url(path + "?q=tbn:ANd9GcQ");
        QMimeData data;
        data.setUrls({address});
        data.setHtml("<img src=\"" + address.toString() + "\">");
        data.setImageData(dragged);
        return Drop(data) && WaitForDownloads();
    };
    const auto filesShown = [this] {
        QStringList names;
        for (const ImageItem* image : ItemsOf<ImageItem>())
            names << QFileInfo(image->GetFilePath()).fileName();
        names.sort();
        return names;
    };

    // An answer that is no picture gives way to the dragged pixels.
    ASSERT_TRUE(dropFromAPage("/pages"));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(ItemsOf<ImageItem>()[0]->GetSourceSize(), QSize(12, 8));
    EXPECT_FALSE(test::ShownToasts().join('|').contains("downloaded")) << test::ShownToasts().join('|').toStdString();
    EXPECT_EQ(ContentFiles(), filesShown());

    ASSERT_TRUE(dropFromAPage("/images"));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 2);
    EXPECT_TRUE(std::ranges::any_of(ItemsOf<ImageItem>(),
                                    [](const ImageItem* image) { return image->GetSourceSize() == QSize(30, 20); }));
    EXPECT_TRUE(test::ShownToasts().contains("Downloading complete: 1 item downloaded"))
        << test::ShownToasts().join('|').toStdString();
    EXPECT_EQ(ContentFiles(), filesShown());
}

// The toast counted the files that arrived, and so told of a download that no item could be made of, as on a board
// that a script made read-only while it ran.
TEST_F(BoardDownload, OnlyWhatCameOnTheBoardIsToldAsDownloaded)
{
    ASSERT_TRUE(DropUrls({server.Url("/a.png")}));
    board.SetReadOnly(true);
    ASSERT_TRUE(WaitForDownloads());

    EXPECT_TRUE(ItemsOf<ImageItem>().isEmpty());
    EXPECT_FALSE(test::ShownToasts().join('|').contains("downloaded")) << test::ShownToasts().join('|').toStdString();
}

// A board made read-only while a download ran kept what came in its content folder, named by nothing, as the board
// could take no item of it: a picture scaled down, the pictures of a drop, a video from a media page, and the dragged
// pixels that stand in for a download that failed. A board that cannot take what came keeps its folder as it was, and
// says so.
TEST_F(BoardDownload, WhatComesForABoardMadeReadOnlyLeavesItsFolderAsItWas)
{
    server.Route("/held.png", {.body = test::ReadFile(test::MakeImage("held.png", {20, 10}, Qt::blue)),
                               .contentType = "image/png",
                               .delivery = test::HttpResponse::EDelivery::Held});
    server.Serve("/clip.mp4", test::ReadFile(test::MakeVideo("clip.mp4")), "video/mp4");
    server.Serve("/large.png", test::ReadFile(test::MakeImage("large.png", {5000, 100})), "image/png");
    // The board turns read-only while the scaling of a large picture offers to cancel it.
    test::HeldWorkers workers;
    const test::EachTurn watch([&] {
        const auto* dialog = board.findChild<hx::ui::widgets::ProgressDialog*>();
        if (workers.Released() || !dialog || !dialog->isVisible())
            return;
        board.SetReadOnly(true);
        workers.Release();
    });
    const QString told = "Download failed: The board is read-only, so the result could not be added to it.";
    const struct {
        const char* way;
        std::function<void()> start;
        bool tells;
    } ways[] = {
        {"a large picture, as it is scaled",
         [&] {
             ASSERT_TRUE(DropUrls({server.Url("/large.png")}));
             ASSERT_TRUE(test::WaitUntil([&] { return workers.Released(); }));
         },
         true},
        {"a drop of two pictures, of which one came before",
         [&] {
             ASSERT_TRUE(DropUrls({server.Url("/a.png"), server.Url("/held.png")}));
             ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1 && server.RequestCount("/a.png") > 0; }));
             ASSERT_TRUE(test::WaitUntil([&] { return !ContentFiles().isEmpty(); }));
         },
         true},
        {"a video of a media page", [&] { board.CreateItemWithYTDlp(server.Url("/clip.mp4"), {}); }, true},
        {"the dragged pixels of a failed download",
         [&] {
             QMimeData data;
             data.setUrls({server.Url("/gone.png")});
             data.setImageData(QImage(test::MakeImage("dragged.png", {30, 20})));
             ASSERT_TRUE(Drop(data));
         },
         false},
    };
    for (const auto& [way, start, tells] : ways) {
        SCOPED_TRACE(way);
        start();
        board.SetReadOnly(true);
        server.ReleaseHeld();
        ASSERT_TRUE(WaitForDownloads());
        EXPECT_TRUE(ItemsOf().isEmpty());
        EXPECT_EQ(ContentFiles(), QStringList());
        EXPECT_EQ(undoStack.count(), 0);
        EXPECT_EQ(test::ShownToasts().contains(told), tells) << test::ShownToasts().join('|').toStdString();
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        board.SetReadOnly(false);
    }
}

// A media page's address that the board downloaded before finds its earlier file, which stood for this drop's
// download. When the drop also brought a large picture and the user cancelled its scaling, every file of the drop was
// removed as if it had been written for it alone: the earlier video, which an item on the board shows, too.
TEST_F(BoardDownload, CancellingTheScalingOfADownloadKeepsAnEarlierDownloadThatAnItemShows)
{
    const QUrl page("https://www.youtube.com/watch?v=abcdefghijk");
    const QString earlier = test::MakeVideo(project.GetContentFolder().filePath(FastHash(page.toString()) + ".mkv"));
    ASSERT_NE(AddFile<VideoItem>(earlier), nullptr);
    server.Serve("/large.png", test::ReadFile(test::MakeImage("large.png", {5000, 100})), "image/png");

    // The scaling waits until the dialog that offers to cancel it has shown.
    test::HeldWorkers workers;
    const test::EachTurn watch([&] {
        auto* dialog = board.findChild<hx::ui::widgets::ProgressDialog*>();
        if (workers.Released() || !dialog || !dialog->isVisible())
            return;
        dialog->close();
        workers.Release();
    });

    ASSERT_TRUE(DropUrls({page, server.Url("/large.png")}));
    ASSERT_TRUE(WaitForDownloads());

    ASSERT_TRUE(workers.Released()) << "the scaling was not offered to cancel";
    EXPECT_EQ(ContentFiles(), QStringList{QFileInfo(earlier).fileName()});
}

TEST_F(BoardDownload, MediaFromAPageIsCentredOnceItsSizeIsKnown)
{
    server.Serve("/clip.mp4", test::ReadFile(test::MakeVideo("clip.mp4")), "video/mp4");
    board.CreateItemWithYTDlp(server.Url("/clip.mp4"), {300, 200});
    ASSERT_TRUE(WaitForDownloads());

    const VideoItem* video = ItemsOf<VideoItem>().at(0);
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    EXPECT_EQ(video->sceneBoundingRect().center().toPoint(), QPoint(300, 200));
    EXPECT_EQ(video->GetSourceURL(), server.Url("/clip.mp4").toString());
    EXPECT_EQ(video->GetDownloadUrl(), "");
}

// What a media page gave that the board cannot show stayed in its folder, named by nothing.
TEST_F(BoardDownload, WhatAMediaPageGivesThatNoItemTakesLeavesTheFolder)
{
    // Of a suffix that every yt-dlp writes (newer ones refuse to write a file of an unusual one, such as .txt).
    server.Serve("/notes.json", "no video here, only words", "video/mp4");
    board.CreateItemWithYTDlp(server.Url("/notes.json"), {});
    ASSERT_TRUE(WaitForDownloads());
    EXPECT_TRUE(ItemsOf().isEmpty());
    EXPECT_EQ(ContentFiles(), QStringList());
    EXPECT_TRUE(test::ShownToasts().contains("Download failed: Nothing could be downloaded from the dropped address"))
        << test::ShownToasts().join('|').toStdString();
}

TEST_F(BoardDownload, AnItemFromAWebAddressFetchesItsOwnFile)
{
    EXPECT_TRUE(board.AddItemFromWebUrl(server.Url("/page.html"), {}, {}).isNull());
    const auto* image = qobject_cast<ImageItem*>(Find(board.AddItemFromWebUrl(server.Url("/a.png"), {}, {})));

    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(image->GetFilePath()); }));
}

// A picture added from its address fetched its file once, as it was added. Brought back while that ran, by redo after
// an undo, by undoing its removal or by opening the board saved meanwhile, it named its address and no file, and stayed
// a missing picture. A board opened read-only fetches nothing into its folder until it can be written.
TEST_F(BoardDownload, APictureBroughtBackWhileItDownloadsFetchesItsFile)
{
    server.Route("/slow.png", {.body = test::ReadFile(test::MakeImage("slow.png")),
                               .contentType = "image/png",
                               .delivery = test::HttpResponse::EDelivery::Held});
    const auto reopen = [&](bool readOnly) {
        const QJsonObject saved = canvas.Serialize(false, false);
        Load({});
        board.SetReadOnly(readOnly);
        Load(saved);
    };
    const struct {
        const char* way;
        std::function<void(const QUuid&)> bringBack;
    } ways[] = {
        {"undone and redone",
         [&](const QUuid&) {
             undoStack.undo();
             ASSERT_EQ(ItemsOf().size(), 0);
             undoStack.redo();
         }},
        {"removed and the removal undone",
         [&](const QUuid& uid) {
             Select({Find(uid)});
             canvas.DeleteSelectedItems();
             ASSERT_EQ(ItemsOf().size(), 0);
             undoStack.undo();
         }},
        {"saved and opened again", [&](const QUuid&) { reopen(false); }},
        {"opened read-only and then made writable",
         [&](const QUuid& uid) {
             reopen(true);
             QCoreApplication::sendPostedEvents();
             ASSERT_NE(Find(uid), nullptr);
             EXPECT_FALSE(Find(uid)->IsDownloading());
             EXPECT_EQ(ContentFiles(), QStringList());
             board.SetReadOnly(false);
         }},
    };
    for (const auto& [way, bringBack] : ways) {
        SCOPED_TRACE(way);
        const int asked = server.RequestCount("/slow.png");
        const QUuid uid = board.AddItemFromWebUrl(server.Url("/slow.png"), {}, {});
        ASSERT_TRUE(test::WaitUntil([&] { return server.RequestCount("/slow.png") == asked + 1; }));

        bringBack(uid);
        const auto* image = qobject_cast<ImageItem*>(Find(uid));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(test::WaitUntil([&] {
            server.ReleaseHeld();
            return QFileInfo::exists(image->GetFilePath());
        }));
        Load({});
        undoStack.clear();
        for (const QString& file : ContentFiles())
            QFile::remove(board.EffectiveContentFolder().filePath(file));
    }
}

// A picture fetched from its address for a board that is not the one in view, as a script may add it to a board in the
// background, landed in the folder of the project in view: its own board named a file of another project, lost when
// that one moved, and the other project held a file that nothing of it named.
// A download again of a picture that the board still has wrote straight over its file: an answer that turned out a
// page, or one that came when the board had turned read-only, was thrown away with the picture it had replaced.
TEST_F(BoardDownload, ADownloadAgainKeepsThePictureUntilItsAnswerIsTaken)
{
    const QByteArray picture = test::ReadFile(test::MakeImage("kept.png", {30, 20}, Qt::red));
    const QByteArray other = test::ReadFile(test::MakeImage("other.png", {30, 20}, Qt::blue));
    const struct {
        const char* way;
        test::HttpResponse answer;
        bool readOnlyMeanwhile;
    } ways[] = {
        {"a page for the picture",
         {.body = "<html><body>Please log in</body></html>", .contentType = "text/html"},
         false},
        {"a picture for a board made read-only",
         {.body = other, .contentType = "image/png", .delivery = test::HttpResponse::EDelivery::Held},
         true},
    };
    for (const auto& [way, answer, readOnlyMeanwhile] : ways) {
        SCOPED_TRACE(way);
        server.Serve("/kept.png", picture, "image/png");
        auto* image = qobject_cast<ImageItem*>(Find(board.AddItemFromWebUrl(server.Url("/kept.png"), {}, {})));
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(
            test::WaitUntil([&] { return QFileInfo::exists(image->GetFilePath()) && !image->IsDownloading(); }));
        const QString path = image->GetFilePath();

        server.Route("/kept.png", answer);
        const QSignalSpy failed(image, &ImageItem::downloadFailed);
        image->Download(true);
        if (readOnlyMeanwhile) {
            ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }));
            board.SetReadOnly(true);
            server.ReleaseHeld();
        }
        ASSERT_TRUE(test::WaitUntil([&] { return failed.size() == 1; }));
        EXPECT_EQ(image->GetFilePath(), path);
        EXPECT_EQ(test::ReadFile(path), picture);
        EXPECT_EQ(ContentFiles(), QStringList{QFileInfo(path).fileName()});

        board.SetReadOnly(false);
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        Load({});
        undoStack.clear();
        QFile::remove(path);
    }
}

// Two pictures of one address added while it downloads fetch it both. They wrote into one file, so that an answer that
// one of them refused took away the file that the other had taken.
TEST_F(BoardDownload, TwoPicturesOfOneAddressFetchingItTogetherKeepWhatEachTook)
{
    const QByteArray picture = test::ReadFile(test::MakeImage("twice.png", {30, 20}, Qt::red));
    const struct {
        const char* way;
        QByteArray secondAnswer;
        bool secondTakes;
    } ways[] = {
        {"the same picture twice", picture, true},
        {"a page the second time", "<html><body>Too many requests</body></html>", false},
    };
    for (const auto& [way, secondAnswer, secondTakes] : ways) {
        SCOPED_TRACE(way);
        int asked = 0;
        server.Route("/twice.png", [&, secondAnswer](const test::HttpRequest&) {
            return test::HttpResponse{.body = asked++ == 0 ? picture : secondAnswer,
                                      .delivery = test::HttpResponse::EDelivery::Held};
        });
        const QUuid uids[] = {board.AddItemFromWebUrl(server.Url("/twice.png"), {}, {}),
                              board.AddItemFromWebUrl(server.Url("/twice.png"), {}, {})};
        ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 2; }));
        server.ReleaseHeld();
        const auto* first = qobject_cast<ImageItem*>(Find(uids[0]));
        const auto* second = qobject_cast<ImageItem*>(Find(uids[1]));
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(test::WaitUntil([&] { return !first->IsDownloading() && !second->IsDownloading(); }));

        ASSERT_FALSE(first->GetFilePath().isEmpty());
        EXPECT_EQ(test::ReadFile(first->GetFilePath()), picture);
        EXPECT_EQ(second->GetFilePath(), secondTakes ? first->GetFilePath() : QString());
        EXPECT_EQ(ContentFiles(), QStringList{QFileInfo(first->GetFilePath()).fileName()});

        Load({});
        undoStack.clear();
        for (const QString& file : ContentFiles())
            QFile::remove(board.EffectiveContentFolder().filePath(file));
    }
}

TEST_F(BoardDownload, APictureFetchedForABoardNotInViewGoesToThatBoardsFolder)
{
    const QDir shown(test::ScratchPath("Shown"));
    ASSERT_TRUE(Project::CreateEmptyProjectStructureAt(shown));
    const Project other(shown);
    test::WriteFile(other.GetMainBoardFilePath(), "{}");
    ASSERT_TRUE(other.IsValid());
    Project::SetCurrentProject(other);

    const auto* image = qobject_cast<ImageItem*>(Find(board.AddItemFromWebUrl(server.Url("/a.png"), {}, {})));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(image->GetFilePath()); }));
    EXPECT_EQ(QFileInfo(image->GetFilePath()).absolutePath(), project.GetContentFolder().absolutePath());
    EXPECT_TRUE(test::ListFiles(other.GetContentFolder().absolutePath()).isEmpty());
}

} // namespace
