/*
 * Runs real fetches against local servers that answer fully, stall, trickle, cut off or never end,
 * and checks the metadata, the stored image files and the error text. The fixture starts a fetch,
 * its callbacks store the outcome in one of two optionals, and a wait that runs the event loop
 * ends once either is set. Two tests use servers outside the test's own event loop, to measure how
 * much the fetcher lets a fast sender deliver. The tests at the end need no server and check file
 * names and provider matching directly.
 */
#include "app/items/link/LinkPreviewFetcher.h"

#include "app/items/link/OEmbed.h"
#include "app/shell/services/FastHash.h"
#include "app/shell/services/NetworkAccess.h"
#include "tests/support/FloodServer.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <optional>

namespace {

using Delivery = test::HttpResponse::EDelivery;

// The order of the members matters. The folder path is read from the temporary directory, so it
// comes after it, and the fetcher comes last so that it is destroyed first, while the optionals
// its callbacks write to still exist.
class LinkPreviewFetcherTest : public ::testing::Test
{
protected:
    void Start(const QUrl& url)
    {
        // An outcome left from an earlier fetch would end the next wait at once, so both are
        // cleared before the fetch starts.
        result.reset();
        error.reset();
        fetcher->Fetch(
            url, [this](const LinkPreviewResult& fetched) { result = fetched; },
            [this](const QString& message) { error = message; }, folder);
    }

    // False means either a reported error or a wait that ran out, so tests that expect a failure
    // look at the error as well. A fetcher that still runs after giving its result also counts as
    // a failure.
    [[nodiscard]] bool Succeeds(const QUrl& url)
    {
        Start(url);
        return test::WaitUntil([&] { return result || error; }) && result && !fetcher->IsRunning();
    }

    test::HttpServer server;
    const QTemporaryDir images;
    const QString folder = images.path();
    std::optional<LinkPreviewResult> result;
    std::optional<QString> error;
    std::unique_ptr<LinkPreviewFetcher> fetcher = std::make_unique<LinkPreviewFetcher>();
};

TEST_F(LinkPreviewFetcherTest, KeepsTheImagesThatArriveAndReusesThem)
{
    // Nothing is served at /gone.jpg, and the fetch must still succeed with an empty preview path.
    // The icon's address has no suffix, so its file gets ".png".
    server.Serve("/page", "<meta property=og:image content=/gone.jpg><link rel=icon href=/icon>");
    const QByteArray icon = test::ReadFile(test::MakeImage("icon.png"));
    server.Serve("/icon", icon);
    for (int fetch = 0; fetch < 2; ++fetch) {
        ASSERT_TRUE(Succeeds(server.Url("/page")));
        EXPECT_EQ(result->previewImagePath, "");
        EXPECT_TRUE(result->faviconPath.endsWith(".png"));
        EXPECT_EQ(test::ReadFile(result->faviconPath), icon);
    }
    // One request over two fetches shows that the second took the icon from the folder.
    EXPECT_EQ(server.RequestCount("/icon"), 1);
    EXPECT_EQ(test::ListFiles(folder).size(), 1);
}

// The repeated text is 18 bytes long, so dividing 5 << 20 by 18 gives about 5 MiB of tags. As the
// reply never finishes, success shows that the fetcher stopped reading by itself.
TEST_F(LinkPreviewFetcherTest, ReadsOnlyTheStartOfAHugePage)
{
    // Half of it arrives, and the rest never does. None of its tags is closed.
    const QByteArray tags = QByteArray("<meta <img <title>").repeated((5 << 20) / 18);
    server.Route("/huge", {.body = "<title>Huge</title>" + tags, .delivery = Delivery::Stalled});
    ASSERT_TRUE(Succeeds(server.Url("/huge")));
    EXPECT_EQ(result->metadata.title, "Huge");
}

TEST_F(LinkPreviewFetcherTest, ReadsNoMoreOfAnEndlessPageThanItsBound)
{
    // The title lies past the bound and past what the network layer may read ahead of it.
    const QByteArray padding = "<p>" + QByteArray(3 << 20, 'x');
    server.Route("/endless", {.body = padding + "<title>Too far</title>", .delivery = Delivery::Endless});
    // The fetch must succeed with an empty title: passing the bound ends the reading, and what
    // came before it is parsed as the page.
    ASSERT_TRUE(Succeeds(server.Url("/endless")));
    EXPECT_EQ(result->metadata.title, "");
}

// A server of its own process goes on sending while the test's event loop is busy, as a board's is while it paints.
// Straight, and behind a redirect: Qt follows it with a request of its own, which must be held back as well.
TEST_F(LinkPreviewFetcherTest, HoldsBackAFastPageWhileTheProgramIsBusy)
{
    // The script talks to the test in three lines: its port, "sending" once the page's headers are
    // out, and the number of body bytes sent. Each is flushed because output to a pipe is
    // otherwise held in a buffer. Binding to port 0 lets the system choose a free one. For /moved
    // it answers with a redirect, closes, and accepts a second connection. sendall blocks while
    // the client does not read and raises OSError once the client has closed, which ends the loop
    // before its limit of 4 GiB.
    constexpr const char* kEndlessServer = R"(
import socket, sys
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(1)
print(listener.getsockname()[1], flush=True)
connection, _ = listener.accept()
if connection.recv(65536).startswith(b"GET /moved "):
    connection.sendall(b"HTTP/1.1 302 Found\r\nLocation: /page\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
    connection.close()
    connection, _ = listener.accept()
    connection.recv(65536)
connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n")
print("sending", flush=True)
sent, chunk = 0, b"<p>" + b"x" * 65533
try:
    while sent < 4 << 30:
        connection.sendall(chunk)
        sent += len(chunk)
except OSError:
    pass
print(sent, flush=True)
)";
    // Room for the buffers of the system and the network layer, yet far below the 4 GiB the script
    // would send if nothing held it back.
    constexpr qint64 kMaxSentBytes = qint64{64} << 20;
    for (const char* path : {"/page", "/moved"}) {
        SCOPED_TRACE(path);
        QProcess server;
        server.start("python3", {"-c", kEndlessServer});
        // Whole lines only: a line may arrive in more than one read.
        ASSERT_TRUE(test::WaitUntil([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }));
        const QByteArray port = server.readLine().trimmed();
        // If python3 cannot be started, the wait above ends through the process state, and the
        // missing port stops the test here.
        ASSERT_FALSE(port.isEmpty()) << server.readAllStandardError().data();
        // Only started, not waited for to its end, because the event loop must stand still while
        // the page is arriving.
        Start(QUrl("http://127.0.0.1:" + port + path));
        ASSERT_TRUE(test::WaitUntil([&] { return server.canReadLine(); }));
        EXPECT_EQ(server.readLine().trimmed(), "sending");
        // Busy, not waiting: nothing here reads, so only the network layer's bound holds the server back.
        QThread::sleep(1);
        ASSERT_TRUE(test::WaitUntil([&] { return result || error; }));
        ASSERT_TRUE(result) << error->toStdString();
        // The server may have ended while the fetch was being waited for: its end is then already known.
        ASSERT_TRUE(test::WaitUntil([&] { return server.state() == QProcess::NotRunning; }));
        // Text that is not a number converts to 0, so the check for more than 0 also catches a
        // script that ended without printing its count.
        const qint64 sent = server.readAll().trimmed().toLongLong();
        EXPECT_GT(sent, 0);
        EXPECT_LT(sent, kMaxSentBytes);
    }
}

// A server of another process that sends an endless chunked page in large chunks, as fast as it can.
TEST_F(LinkPreviewFetcherTest, ClosesAnEndlessChunkedPageOnceItPassesTheBound)
{
    constexpr qint64 kMaxSentBytes = qint64{64} << 20;
    test::FloodServer flood(1 << 20, "text/html");
    // Without an address there is no server to test against, so the test stops here.
    ASSERT_FALSE(flood.Url("/").isEmpty());
    ASSERT_TRUE(Succeeds(flood.Url("/page")));
    EXPECT_EQ(result->metadata.title, "");
    // Waits for the connection to end, then gives the bytes sent. The fetch may report its result
    // before the server notices the close.
    const qint64 sent = flood.WaitUntilClosed();
    EXPECT_GT(sent, 0);
    EXPECT_LE(sent, kMaxSentBytes);
}

TEST_F(LinkPreviewFetcherTest, ReadsWhatATricklingPageSentByItsDeadline)
{
    using namespace std::chrono_literals;
    // Only the page's deadline is named here; the other limits keep the defaults of their type.
    fetcher->SetLimits({.pageDeadline = 1500ms});
    // It would take a minute to arrive.
    server.Route("/slow", {.body = "<title>" + QByteArray(600, 'x'), .delivery = Delivery::Trickle});
    server.Route("/silent", {.delivery = Delivery::Silent});
    ASSERT_TRUE(Succeeds(server.Url("/slow")));
    // The title is never closed, so it cannot serve. The site name, taken from the host, shows
    // that the part received by the deadline was still used.
    EXPECT_EQ(result->metadata.siteName, "127.0.0.1");

    // With no answer at all there is nothing to parse, so here the same deadline gives an error
    // instead of a result.
    EXPECT_FALSE(Succeeds(server.Url("/silent")));
    EXPECT_EQ(error, "The page did not answer in the time allowed");
}

TEST_F(LinkPreviewFetcherTest, KeepsOnlyPicturesWithinTheirBounds)
{
    using namespace std::chrono_literals;
    fetcher->SetLimits({.previewImage = {.maxBytes = 1 << 20, .deadline = 10s}});
    const QByteArray icon = test::ReadFile(test::MakeImage("icon.png"));
    server.Serve("/icon.png", icon);
    server.Serve("/page.html", "<html><title>Not a picture</title></html>", "text/html");
    server.Route("/endless.jpg", {.body = QByteArray(64 * 1024, 'x'), .delivery = Delivery::Endless});
    for (const char* image : {"/page.html", "/endless.jpg"}) {
        // Served anew on each pass, so that the same address names the other picture.
        server.Serve("/card",
                     QByteArray("<meta property=og:image content=") + image + "><link rel=icon href=/icon.png>");
        ASSERT_TRUE(Succeeds(server.Url("/card"))) << image;
        EXPECT_EQ(result->previewImagePath, "") << image;
        EXPECT_EQ(test::ReadFile(result->faviconPath), icon);
        // The icon is the only file left, so a refused picture leaves nothing behind, not even the
        // part that had arrived.
        EXPECT_EQ(test::ListFiles(folder), QStringList{QFileInfo(result->faviconPath).fileName()}) << image;
    }
}

TEST_F(LinkPreviewFetcherTest, ReadsThePageInTheCharacterSetItDeclares)
{
    server.Serve("/header",
                 "<title>Caf\xe9 cr\xe8"
                 "me</title>",
                 "text/html; charset=windows-1252");
    // The server's content type names no character set here, so the one in the page's http-equiv
    // tag decides.
    server.Serve("/meta",
                 "<meta http-equiv=Content-Type content='text/html; charset=ISO-8859-1'><title>Caf\xe9</title>",
                 "text/html");
    ASSERT_TRUE(Succeeds(server.Url("/header")));
    EXPECT_EQ(result->metadata.title, u"Café crème");
    ASSERT_TRUE(Succeeds(server.Url("/meta")));
    EXPECT_EQ(result->metadata.title, u"Café");
}

TEST_F(LinkPreviewFetcherTest, ReportsFailures)
{
    server.Route("/lost", {.status = 404, .body = "<title>Not found</title>"});
    server.Route("/cut", {.body = "<title>Cut</title> and the rest of the page", .delivery = Delivery::Cut});
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nothing listens.
    const QUrl deadServer = test::HttpServer().Url("/");
    for (const QUrl& url : {server.Url("/lost"), server.Url("/cut"), deadServer, QUrl("file:///etc/hosts")}) {
        EXPECT_FALSE(Succeeds(url)) << qPrintable(url.toString());
        // An error that was never set becomes an empty text here, so a fetch that merely hangs
        // does not pass for a reported failure.
        EXPECT_NE(error.value_or(""), "");
    }
}

TEST_F(LinkPreviewFetcherTest, TransferCancelledByTheNetworkLayerIsAFailure)
{
    server.Route("/stalled", {.body = "<title>Half</title> and the rest of the page", .delivery = Delivery::Stalled});
    Start(server.Url("/stalled"));
    // The reply must be under way before the network layer is shut down, or there would be no
    // transfer to cancel.
    ASSERT_TRUE(test::WaitUntil([&] { return server.RequestCount("/stalled") == 1; }));
    // Ends the reply as its time-out would.
    ShutdownNetworkAccessManager();
    EXPECT_TRUE(test::WaitUntil([&] { return error.has_value(); }));
    EXPECT_FALSE(result);
}

TEST_F(LinkPreviewFetcherTest, SupersededAndOrphanedRequestsStaySilent)
{
    server.Serve("/first", "<title>First</title>");
    server.Serve("/second", "<title>Second</title>");
    Start(server.Url("/first"));
    // Starts while the first fetch is still open and replaces it. Only the second may report, so
    // neither the first title nor an error may appear.
    ASSERT_TRUE(Succeeds(server.Url("/second")));
    EXPECT_EQ(result->metadata.title, "Second");
    EXPECT_FALSE(error);

    server.Serve("/page", "<img src=/slow.png>");
    server.Route("/slow.png", {.body = "0123456789", .delivery = Delivery::Stalled});
    Start(server.Url("/page"));
    // The request for the picture shows that the page has been parsed, so the fetcher is destroyed
    // in the middle of the image download.
    ASSERT_TRUE(test::WaitUntil([&] { return server.RequestCount("/slow.png") == 1; }));
    fetcher.reset();
    test::FlushEvents();
    EXPECT_FALSE(result || error);
    // The unfinished picture must be gone from the folder along with its fetcher.
    EXPECT_EQ(test::ListFiles(folder), QStringList());
}

TEST_F(LinkPreviewFetcherTest, AsksTheProviderFirstAndThePageWhenThatFails)
{
    // Makes the local server's host count as the provider's, so that /123 is taken for a video and
    // its details are asked for at /oembed.
    qputenv("TESSARY_VIMEO_DOMAIN", server.Url().host().toUtf8());
    qputenv("TESSARY_VIMEO_OEMBED_URL", server.Url("/oembed").toEncoded());
    const QUrl link(server.Url("/123").toString() + "?a=1&b=x+y");
    server.Serve("/123", "<title>From the page</title>");
    // There is no title, so the author's name takes its place, and a provider name that is not a
    // string gives way to "Vimeo". The description is the html without its tags and with its
    // references decoded. The thumbnail's file: address is refused.
    server.Serve("/oembed",
                 R"({"author_name": "Ada", "provider_name": 7, "html": "<p>Ink &amp; wash, 2 &lt; 3 &gt; 1</p>",
                                "thumbnail_url": "file:///etc/hosts"})");
    ASSERT_TRUE(Succeeds(link));
    // The link travels inside another query, so its own & must be encoded, or the item would end
    // after "a=1".
    EXPECT_EQ(QUrlQuery(server.Requests().last().url).queryItemValue("url", QUrl::FullyDecoded), link.toString());
    EXPECT_EQ(result->metadata.provider, LinkProvider::Vimeo);
    EXPECT_EQ(result->metadata.title, "Ada");
    EXPECT_EQ(result->metadata.siteName, "Vimeo");
    EXPECT_EQ(result->metadata.description, "Ink & wash, 2 < 3 > 1");
    EXPECT_EQ(result->previewImagePath, "");

    // The first answer is valid JSON but not an object, and the second has a title of 3 MiB. Both
    // must lead back to the page.
    for (const QByteArray& answer : {QByteArray("[]"), R"({"title": ")" + QByteArray(3 << 20, 'x') + R"("})"}) {
        server.Serve("/oembed", answer);
        ASSERT_TRUE(Succeeds(link));
        EXPECT_EQ(result->metadata.title, "From the page");
    }
    qunsetenv("TESSARY_VIMEO_DOMAIN");
    qunsetenv("TESSARY_VIMEO_OEMBED_URL");
}

TEST(LinkPreviewFetcher, NamesAnImageFileForItsAddress)
{
    const struct {
        const char* address;
        const char* suffix;
    } cases[] = {{"https://a.example/logo.svgz", ".svgz"}, {"https://a.example/photo.jpeg?w=1.50", ".jpeg"},
                 {"https://a.example/a.JPG", ".JPG"},      {"https://a.example/image.webpimage", ".png"},
                 {"https://a.example/icon", ".png"},       {"https://a.example/a.b%2F..%2F..%2Fx", ".png"},
                 {"https://a.example/a.%2E%2E", ".png"}};
    for (const auto& [address, suffix] : cases) {
        const QString name = linkpreview_detail::FileNameForUrl(QUrl(address), ".png");
        // The name is a hash of the whole address followed by the suffix, so addresses that differ
        // only in their query get different names. The suffix keeps its case, and one that does
        // not fit, such as ".webpimage", is replaced by the given ".png".
        EXPECT_EQ(name, FastHash(QUrl(address).toString()) + suffix) << address;
        // Holds only if the name has no directory part: an encoded "/.." in the address must not
        // lead out of the image folder.
        EXPECT_EQ(QFileInfo(name).fileName(), name) << address;
    }
}

TEST(OEmbed, ServesOnlyVideosAndPosts)
{
    for (const char* name : {"TESSARY_YOUTUBE_OEMBED_URL", "TESSARY_TWITTER_OEMBED_URL", "TESSARY_VIMEO_OEMBED_URL"})
        qputenv(name, "http://127.0.0.1/oembed");
    // "box.com" ends in the letters "x.com", so the host has to match at a dot and not just by its
    // ending, while "mobile.twitter.com" passes as a subdomain. A profile without a status and a
    // bare "vimeo.com/" name nothing to embed.
    const struct {
        QString link;
        bool served;
    } cases[] = {{"www.youtube.com/watch?v=abc", true},
                 {"www.youtube.com/embed/abc", false},
                 {"mobile.twitter.com/a/status/1", true},
                 {"x.com/a", false},
                 {"box.com/a/status/1", false},
                 {"vimeo.com/1", true},
                 {"vimeo.com/", false}};
    for (const auto& [link, served] : cases)
        EXPECT_EQ(oembed::IsSupportedProvider(QUrl("https://" + link)), served) << qPrintable(link);
}

} // namespace
