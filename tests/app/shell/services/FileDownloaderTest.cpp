/*
 * Runs FileDownloader against local test servers that redirect, cut, stall or flood their answers.
 * A test creates a downloader, starts it and waits until it has deleted itself; by then it has
 * reported either a result or an error, which the fixture collects. The tests then compare the
 * reports with the files in the download folder. The later ones cover limits, deletion of the
 * owner within a callback, and the shutdown of network access.
 */
#include "app/shell/services/FileDownloader.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"
#include "tests/support/FloodServer.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Testing.h"

class FileDownloaderTest : public testing::Test
{
protected:
    using EDelivery = test::HttpResponse::EDelivery;

    // Clears the errors but not the results, so a loop can count one error per round and check at
    // its end that no round gave a result. The callbacks write into the fixture, so a downloader
    // must be gone before the test ends.
    QPointer<FileDownloader> Create(const QString& path, const QDir& into)
    {
        errors.clear();
        return new FileDownloader(
            server.Url(path), into, [this](const FileDownloadResult& result) { results << result; },
            [this](const ErrorResult& error) { errors << error; }, "preview", GetCommonHeaders());
    }

    // The pointer turns null when the downloader is destroyed. Waiting for that, and not for the
    // first callback, also lets a second report be noticed.
    static bool WaitUntilGone(const QPointer<FileDownloader>& downloader)
    {
        return test::WaitUntil([&] { return downloader.isNull(); });
    }

    test::HttpServer server;
    const QString folder = test::ScratchPath("downloads");
    const QByteArray body = QByteArray(300'000, 'x');
    QList<FileDownloadResult> results;
    QList<ErrorResult> errors;
};

TEST_F(FileDownloaderTest, FollowsRedirectsAndSavesUnderTheUrlsName)
{
    // The name is taken from the address that was asked for, not from "/real", where the redirect
    // leads.
    server.Route("/my cat.png", test::HttpResponse::Redirect(server.Url("/real")));
    server.Serve("/real", body);
    const QPointer downloader = Create("/my cat.png", folder);
    // The spy keeps what it recorded, so the last progress value can still be read after the
    // downloader is gone.
    const QSignalSpy progress(downloader.data(), &FileDownloader::onProgress);
    downloader->Start();
    ASSERT_TRUE(WaitUntilGone(downloader));

    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].tag, "preview");
    EXPECT_EQ(results[0].filePath, folder + "/my cat.png");
    EXPECT_EQ(test::ReadFile(results[0].filePath), body);
    EXPECT_EQ(progress.last()[0].toInt(), 100);
    EXPECT_TRUE(server.Requests()[0].headers["user-agent"].startsWith("Mozilla/5.0"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FileDownloaderTest, ReportsEachFailureOnceAndKeepsTheOldFile)
{
    server.Route("/cut", {.body = body, .delivery = EDelivery::Cut});
    server.Route("/stalled", {.body = body, .delivery = EDelivery::Stalled});
    // A page that lists choices, or any answer that ends on a redirect not taken, is not the file.
    server.Route("/choices", {.status = 300, .body = "<html>pick one</html>"});
    // An older file in the place of the download: no failure may change it or leave a partial file
    // beside it.
    const QString target = test::WriteFile(folder + "/target", "old");
    const std::pair<QString, int> cases[] = {
        {"/missing", hx::net::NetworkReply::ContentNotFoundError},
        {"/cut", hx::net::NetworkReply::RemoteHostClosedError},
        {"/stalled", hx::net::NetworkReply::OperationCanceledError},
        {"/choices", hx::net::NetworkReply::UnknownContentError},
    };
    for (const auto& [path, code] : cases) {
        const QPointer downloader = Create(path, QDir());
        downloader->SetOutFileNameOverride(target);
        downloader->Start();
        if (path == "/stalled") {
            // Aborts only once the server has the request, so that a running transfer is cancelled
            // and not one that has yet to begin.
            ASSERT_TRUE(test::WaitUntil([this] { return server.RequestCount("/stalled") > 0; }));
            downloader->Abort();
        }
        ASSERT_TRUE(WaitUntilGone(downloader));

        ASSERT_EQ(errors.size(), 1) << path.toStdString();
        EXPECT_EQ(errors[0].code, code);
        EXPECT_EQ(test::ReadFile(target), "old");
        EXPECT_EQ(test::ListFiles(folder), QStringList{"target"});
    }
    EXPECT_TRUE(results.isEmpty());
}

// A download that its caller checks before it takes the place of a file there, which may be the one a user sees.
TEST_F(FileDownloaderTest, WritesAsideAndLeavesTheTargetAsItIs)
{
    server.Serve("/new", body);
    const QString target = test::WriteFile(folder + "/target", "old");
    const QPointer downloader = Create("/new", QDir());
    downloader->SetOutFileNameOverride(target);
    downloader->SetWriteAside(true);
    downloader->Start();
    ASSERT_TRUE(WaitUntilGone(downloader));

    // The file lies beside the target under a name that begins with "target.", and the caller
    // learns that name only from the result.
    ASSERT_EQ(results.size(), 1);
    const QFileInfo aside(results[0].filePath);
    EXPECT_EQ(aside.absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_TRUE(aside.fileName().startsWith("target.")) << results[0].filePath.toStdString();
    EXPECT_EQ(test::ReadFile(aside.filePath()), body);
    EXPECT_EQ(test::ReadFile(target), "old");

    server.Route("/cut", {.body = body, .delivery = EDelivery::Cut});
    const QPointer failing = Create("/cut", QDir());
    failing->SetOutFileNameOverride(target);
    failing->SetWriteAside(true);
    failing->Start();
    ASSERT_TRUE(WaitUntilGone(failing));
    EXPECT_EQ(errors.size(), 1);
    // The list holds the target and the file of the first download, so the failed one has removed
    // its own.
    EXPECT_EQ(test::ListFiles(folder), (QStringList{"target", aside.fileName()}));
}

TEST_F(FileDownloaderTest, ReportsAFileThatCannotBeCommitted)
{
    server.Serve("/file", body);
    const QPointer downloader = Create("/file", folder);
    downloader->Start();
    // Puts a folder where the finished file should go. No events are handled between Start() and
    // this line, so it is in place before the downloader can complete.
    test::WriteFile(folder + "/file/a-folder-is-in-the-way", "x");
    ASSERT_TRUE(WaitUntilGone(downloader));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(FileDownloaderTest, RefusesToStartWithoutAFileNameOrAFolder)
{
    // The first address ends in a slash and so gives no name; the second has a name but an empty
    // folder.
    const std::pair<QString, QString> cases[] = {{"/folder/", folder}, {"/file", ""}};
    for (const auto& [path, into] : cases) {
        const QPointer downloader = Create(path, into);
        downloader->Start();
        // The caller is never called back from within Start().
        EXPECT_TRUE(errors.isEmpty());
        ASSERT_TRUE(WaitUntilGone(downloader));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].code, 0);
    }
}

TEST_F(FileDownloaderTest, GivesUpWhatExceedsItsBoundsAndLeavesNothing)
{
    using namespace std::chrono_literals;
    constexpr qint64 kMaxBytes = 4 << 20;
    server.Route("/endless", {.body = QByteArray(64 * 1024, 'x'), .delivery = EDelivery::Endless});
    // Exactly one byte over the limit of 4 194 304, the smallest size that must be refused.
    server.Serve("/large", QByteArray(kMaxBytes + 1, 'x'));
    server.Route("/trickle", {.body = "one byte at a time", .delivery = EDelivery::Trickle});
    const QString target = test::WriteFile(folder + "/target", "old");
    const std::pair<QString, int> cases[] = {
        {"/endless", hx::net::NetworkReply::UnknownContentError},
        {"/large", hx::net::NetworkReply::UnknownContentError},
        {"/trickle", hx::net::NetworkReply::TimeoutError},
    };
    for (const auto& [path, code] : cases) {
        const QPointer downloader = Create(path, folder);
        downloader->SetOutFileNameOverride("target");
        // Both limits apply in each round, and the error code tells which one struck: the size for
        // the first two, the time for "/trickle", whose few bytes never reach the size limit.
        downloader->SetLimits({.maxBytes = kMaxBytes, .deadline = 500ms});
        downloader->Start();
        ASSERT_TRUE(WaitUntilGone(downloader)) << path.toStdString();

        ASSERT_EQ(errors.size(), 1) << path.toStdString();
        EXPECT_EQ(errors[0].code, code) << path.toStdString();
        EXPECT_FALSE(errors[0].message.isEmpty());
        EXPECT_EQ(test::ReadFile(target), "old");
        EXPECT_EQ(test::ListFiles(folder), QStringList{"target"});
    }
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(FileDownloaderTest, OutlivesACallbackThatDeletesItsOwner)
{
    server.Serve("/file", body);
    for (const QString& path : {QString("/file"), QString("/missing")}) {
        auto* owner = new QObject;
        // Stays false if no callback runs, so the test cannot pass without one.
        bool aliveAfterOwner = false;
        QPointer<FileDownloader> downloader;
        const auto deleteOwner = [&] {
            delete owner;
            // Looked at while the callback is still running. Deleting a parent normally deletes
            // its children at once, which would destroy the downloader beneath its own call; it
            // must live on and go later.
            aliveAfterOwner = !downloader.isNull();
        };
        downloader = new FileDownloader(
            server.Url(path), folder, [&](const FileDownloadResult&) { deleteOwner(); },
            [&](const ErrorResult&) { deleteOwner(); }, {}, {}, owner);
        downloader->Start();
        ASSERT_TRUE(WaitUntilGone(downloader));
        EXPECT_TRUE(aliveAfterOwner) << path.toStdString();
    }
}

TEST_F(FileDownloaderTest, IsCancelledWhenNetworkAccessShutsDown)
{
    // The server never answers, so only the shutdown can end this download.
    server.Route("/slow", {.delivery = EDelivery::Silent});
    const QPointer downloader = Create("/slow", folder);
    downloader->Start();
    ShutdownNetworkAccessManager();
    ASSERT_TRUE(WaitUntilGone(downloader));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].code, hx::net::NetworkReply::OperationCanceledError);
}

// The handler of the first request destroys the second while the shutdown is still under way. The
// shutdown must therefore not rely on the requests it found at its start being alive when it comes
// to them.
TEST_F(FileDownloaderTest, ShuttingDownSurvivesAHandlerThatEndsTheOtherRequests)
{
    server.Route("/held", {.delivery = EDelivery::Held});
    hx::net::NetworkReply* first = GetNetworkAccessManager()->get(hx::net::NetworkRequest(server.Url("/held")));
    const QPointer<hx::net::NetworkReply> second =
        GetNetworkAccessManager()->get(hx::net::NetworkRequest(server.Url("/held")));
    // As a dialog that the first one's handler runs does on Qt 6.8: its event loop deletes what was let go.
    QObject::connect(first, &hx::net::NetworkReply::finished, [&second] {
        second->abort();
        // Carries out pending deletions now, where they would otherwise wait for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // Both requests must have reached the server, so that the shutdown meets two open ones.
    ASSERT_TRUE(test::WaitUntil([this] { return server.HeldCount() == 2; }));
    ShutdownNetworkAccessManager();
    EXPECT_TRUE(second.isNull());
    test::FlushEvents();
}

// A server of another process that sends an endless chunked answer in large chunks, as fast as it can.
TEST_F(FileDownloaderTest, ClosesAnEndlessChunkedAnswerOnceItPassesTheBound)
{
    using namespace std::chrono_literals;
    constexpr qint64 kMaxBytes = 8 << 20;
    // Eight times the limit of 8 MiB: the sender can be ahead of the reader by what the connection
    // buffers, so the bound on what was sent is looser than the one on what is accepted.
    constexpr qint64 kMaxSentBytes = qint64{64} << 20;
    test::FloodServer flood(1 << 20);
    ASSERT_FALSE(flood.Url("/").isEmpty());
    errors.clear();
    // Built by hand, because Create() takes its addresses from the fixture's own server.
    const QPointer downloader = new FileDownloader(
        flood.Url("/file"), folder, [this](const FileDownloadResult& result) { results << result; },
        [this](const ErrorResult& error) { errors << error; }, "preview", GetCommonHeaders());
    // The deadline is long, so that the size limit ends the download and the code below is not
    // that of a timeout.
    downloader->SetLimits({.maxBytes = kMaxBytes, .deadline = 60s});
    downloader->Start();
    ASSERT_TRUE(WaitUntilGone(downloader));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].code, hx::net::NetworkReply::UnknownContentError);
    const qint64 sent = flood.WaitUntilClosed();
    // Without this check, a server that sent nothing would also meet the upper bound.
    EXPECT_GT(sent, 0);
    EXPECT_LE(sent, kMaxSentBytes);
    EXPECT_TRUE(results.isEmpty());
}
