/*
 * Sends real requests to HTTP servers that the tests start themselves, and checks which signals
 * come back, in which order, with which data, and how long a reply lives. A test gets a reply,
 * connects to its signals before the event loop runs again, and then waits in WaitUntil for a
 * condition. Several tests leave that to Await, which gathers all a reply reported into an
 * Outcome, since the reply itself is gone by then. Others delete the reply or a loopback socket
 * from inside one of its own signals, or run again in a second process that lacks the network
 * module.
 */
#include "framework/network/LoopbackServer.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>

namespace {

using hx::net::NetworkReply;
using hx::net::NetworkRequest;

/// What a reply reported, and what it held when it finished.
struct Outcome {
    // One entry for each signal, in order of arrival, so that a single comparison checks both
    // which signals came and their order.
    QStringList heard;
    NetworkReply::NetworkError error = NetworkReply::NoError;
    QString errorString;
    int status = 0;
    QUrl url;
    QByteArray body;
    // Filled in after the finished signal, by Await: true if the reply was destroyed without the
    // test asking for it.
    bool deletedItself = false;
};

// Takes a reply that is still running and stays until it has been destroyed. All connections are
// made before the event loop gets a turn, so no signal is missed, even for a request that fails at
// once.
Outcome Await(hx::net::NetworkAccessManager& network, NetworkReply* reply)
{
    Outcome outcome;
    // The reply is the context of this connection, so that it ends with the reply. The manager
    // serves one request after another, and without the context this slot would still be called
    // for the next one, with an outcome that no longer exists.
    QObject::connect(&network, &hx::net::NetworkAccessManager::finished, reply, [&outcome, reply](NetworkReply* of) {
        outcome.heard << (of == reply ? "manager finished" : "manager finished another");
    });
    QObject::connect(reply, &NetworkReply::errorOccurred,
                     [&outcome](NetworkReply::NetworkError error) { outcome.heard << QString("error %1").arg(error); });
    // Everything is copied here, while the reply is certain to exist: by the time Await returns it
    // has been deleted, and its body, URL and error text with it.
    QObject::connect(reply, &NetworkReply::finished, [&outcome, reply] {
        outcome.heard << "finished";
        outcome.error = reply->error();
        outcome.errorString = reply->errorString();
        outcome.status = reply->httpStatus();
        outcome.url = reply->url();
        outcome.body = reply->readAll();
    });
    // A QPointer turns null when its object is destroyed, so the deletion can be seen without
    // touching the reply. Nothing in Await calls deleteLater, so a null here means that the
    // deletion came from elsewhere.
    const QPointer<NetworkReply> alive(reply);
    EXPECT_TRUE(reply->isRunning());
    outcome.deletedItself = test::WaitUntil([&] { return alive.isNull(); });
    return outcome;
}

// Runs four requests through one manager, strictly one after the other, and then looks at what the
// server received. The checks at the end pick requests by index, so adding, removing or reordering
// cases changes which request they look at.
TEST(NetworkAccess, SendsWhatTheRequestSaysAndGivesWhatTheServerAnswered)
{
    test::HttpServer server;
    server.Route("/moved", test::HttpResponse::Redirect(server.Url("/here")));
    server.Route("/here", {.status = 201, .body = "made"});
    hx::net::NetworkAccessManager network;

    NetworkRequest followed(server.Url("/moved"));
    followed.setContentType("text/plain");
    followed.setRawHeader("X-Try", "first");
    // Setting a header again replaces its value: the server must see only "second".
    followed.setRawHeader("X-Try", "second");
    NetworkRequest manual(server.Url("/moved"));
    manual.setRedirectPolicy(NetworkRequest::ManualRedirectPolicy);
    // Gives a function that sends, not a reply, so that each request goes out when its case has
    // its turn and the server's list keeps the order of the table. The request is captured by
    // value because the one for "/missing" is a temporary, gone before the function is called.
    const auto get = [&network](const NetworkRequest& request) {
        return [&network, request] { return network.get(request); };
    };
    const struct {
        const char* name;
        std::function<NetworkReply*()> send;
        NetworkReply::NetworkError error;
        int status;
        QUrl url;
        QByteArray body;
    } cases[] = {
        {"followed", get(followed), NetworkReply::NoError, 201, server.Url("/here"), "made"},
        {"manual", get(manual), NetworkReply::NoError, 302, server.Url("/moved"), ""},
        {"posted", [&] { return network.post(NetworkRequest(server.Url("/here")), "words"); }, NetworkReply::NoError,
         201, server.Url("/here"), "made"},
        {"missing", get(NetworkRequest(server.Url("/missing"))), NetworkReply::ContentNotFoundError, 404,
         server.Url("/missing"), ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const Outcome outcome = Await(network, expected.send());
        // The order that listeners can count on: the error if there is one, then the manager's
        // signal, then the reply's own. For "missing" this makes three entries, for the other
        // cases two.
        QStringList heard{"manager finished", "finished"};
        if (expected.error != NetworkReply::NoError)
            heard.prepend(QString("error %1").arg(expected.error));
        EXPECT_EQ(outcome.heard, heard);
        EXPECT_EQ(outcome.error, expected.error) << outcome.errorString.toStdString();
        EXPECT_EQ(outcome.status, expected.status);
        EXPECT_EQ(outcome.url, expected.url);
        // The body is compared for successes only; what an error answer carries is left open.
        if (expected.error == NetworkReply::NoError) {
            EXPECT_EQ(outcome.body, expected.body);
        }
        EXPECT_TRUE(outcome.deletedItself);
    }

    // The followed redirect and the post each reach "/here" once. In all the server gets /moved
    // and /here for "followed", /moved for "manual", /here for "posted" and /missing, so the post
    // is at index 3.
    ASSERT_EQ(server.RequestCount("/here"), 2);
    const test::HttpRequest& first = server.Requests()[0];
    EXPECT_EQ(first.headers["content-type"], "text/plain");
    EXPECT_EQ(first.headers["x-try"], "second");
    const test::HttpRequest& posted = server.Requests()[3];
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.body, "words");
}

// Two servers stand for two origins. The redirects use status 307, which has the client repeat the
// POST with its body at the new place, so a followed redirect would carry along the headers and
// the words of the request.
TEST(NetworkAccess, CredentialsFollowARedirectOnlyWithinTheirOrigin)
{
    test::HttpServer server;
    test::HttpServer elsewhere;
    server.Route("/near", {.status = 307, .headers = {{"Location", server.Url("/here").toEncoded()}}});
    server.Route("/away", {.status = 307, .headers = {{"Location", elsewhere.Url("/here").toEncoded()}}});
    server.Route("/here", {.body = "near"});
    elsewhere.Route("/here", {.body = "away"});
    hx::net::NetworkAccessManager network;

    // The same redirect to the other server is refused with a token and followed without one, and
    // the stricter policy refuses it even without a token. The last column counts the requests
    // that may reach the other server: one, in the last case.
    const struct {
        const char* path;
        bool withToken;
        NetworkRequest::RedirectPolicy policy;
        NetworkReply::NetworkError error;
        int requestsElsewhere;
    } cases[] = {
        {"/near", true, NetworkRequest::NoLessSafeRedirectPolicy, NetworkReply::NoError, 0},
        {"/away", true, NetworkRequest::NoLessSafeRedirectPolicy, NetworkReply::InsecureRedirectError, 0},
        {"/away", false, NetworkRequest::SameOriginRedirectPolicy, NetworkReply::InsecureRedirectError, 0},
        {"/away", false, NetworkRequest::NoLessSafeRedirectPolicy, NetworkReply::NoError, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.path) + (expected.withToken ? " with a token" : " without one"));
        // The server's count runs on through all the cases, so each case looks at the difference
        // it made.
        const int before = elsewhere.RequestCount("/here");
        NetworkRequest request(server.Url(expected.path));
        request.setRedirectPolicy(expected.policy);
        if (expected.withToken)
            request.setRawHeader("Authorization", "Bearer secret");
        const Outcome outcome = Await(network, network.post(request, "token=secret"));
        EXPECT_EQ(outcome.error, expected.error) << outcome.errorString.toStdString();
        EXPECT_EQ(elsewhere.RequestCount("/here") - before, expected.requestsElsewhere);
    }
    for (const test::HttpRequest& request : elsewhere.Requests())
        EXPECT_FALSE(request.headers.contains("authorization"));
    // Only "/near" leads to "/here" on the first server, hence one request, and that one must
    // still have its token: staying within the origin keeps the header.
    ASSERT_EQ(server.RequestCount("/here"), 1);
    for (const test::HttpRequest& request : server.Requests()) {
        if (request.url.path() == "/here") {
            EXPECT_EQ(request.headers.value("authorization"), "Bearer secret");
        }
    }
}

// Both requests get both limits, and the error code tells which one ended them. The endless answer
// runs into the size limit of 1 << 20 bytes, 1 MiB. The trickled one has 600 bytes in all, far too
// few for that limit, so only the deadline can stop it.
TEST(NetworkAccess, GivesUpAnAnswerPastItsBoundsAndSaysWhy)
{
    test::HttpServer server;
    server.Route("/endless", {.body = QByteArray(64 * 1024, 'x'), .delivery = test::HttpResponse::EDelivery::Endless});
    server.Route("/trickle", {.body = QByteArray(600, 'x'), .delivery = test::HttpResponse::EDelivery::Trickle});
    hx::net::NetworkAccessManager manager;
    const std::pair<const char*, hx::net::NetworkError> cases[] = {
        {"/endless", hx::net::NetworkReply::UnknownContentError},
        {"/trickle", hx::net::NetworkReply::TimeoutError},
    };
    for (const auto& [path, code] : cases) {
        hx::net::NetworkRequest request(server.Url(path));
        request.setMaxReplyBytes(1 << 20);
        request.setDeadline(500);
        hx::net::NetworkReply* reply = manager.get(request);
        QList<hx::net::NetworkError> reported;
        QObject::connect(reply, &hx::net::NetworkReply::errorOccurred,
                         [&](hx::net::NetworkError error) { reported << error; });
        bool finished = false;
        // The reply is examined inside its own signal, since it may be deleted once the event loop
        // goes on.
        QObject::connect(reply, &hx::net::NetworkReply::finished, [&] {
            finished = true;
            EXPECT_EQ(reply->error(), code) << path;
            EXPECT_FALSE(reply->errorString().isEmpty());
        });
        ASSERT_TRUE(test::WaitUntil([&] { return finished; })) << path;
        // The whole list is compared, so a second error for the same request would fail as well.
        EXPECT_EQ(reported, QList{code}) << path;
    }
}

// An answer that arrived in one piece with its end was never counted, so a short bound let any size through.
TEST(NetworkAccess, HoldsAnAnswerThatArrivesWholeToItsBound)
{
    test::HttpServer server;
    server.Route("/whole", {.body = QByteArray(200, 'x')});
    hx::net::NetworkAccessManager manager;
    // The answer has 200 bytes. A bound of 199 is one too few and gives an error, while 200 lets
    // it through: the bound is the largest size still accepted.
    for (const auto& [bound, code] :
         {std::pair{199, NetworkReply::UnknownContentError}, {200, NetworkReply::NoError}}) {
        NetworkRequest request(server.Url("/whole"));
        request.setMaxReplyBytes(bound);
        NetworkReply* reply = manager.get(request);
        QList<NetworkReply::NetworkError> reported;
        QObject::connect(reply, &NetworkReply::errorOccurred,
                         [&](NetworkReply::NetworkError error) { reported << error; });
        bool finished = false;
        QObject::connect(reply, &NetworkReply::finished, [&] {
            finished = true;
            EXPECT_EQ(reply->error(), code) << bound;
        });
        ASSERT_TRUE(test::WaitUntil([&] { return finished; })) << bound;
        EXPECT_EQ(reported.size(), code == NetworkReply::NoError ? 0 : 1) << bound;
    }
}

// Everything is checked right after abort, with no turn of the event loop in between, so both
// signals must have been emitted from within the call.
TEST(NetworkAccess, AbortReportsTheCancellationBeforeItReturns)
{
    test::HttpServer server;
    server.Route("/held", {.body = "late", .delivery = test::HttpResponse::EDelivery::Held});
    hx::net::NetworkAccessManager network;
    NetworkReply* reply = network.get(NetworkRequest(server.Url("/held")));
    QStringList heard;
    QObject::connect(reply, &NetworkReply::errorOccurred,
                     [&heard](NetworkReply::NetworkError error) { heard << QString("error %1").arg(error); });
    QObject::connect(reply, &NetworkReply::finished, [&heard] { heard << "finished"; });
    // The server has the request and is holding back its answer, so abort meets a request that is
    // really under way.
    ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }));

    reply->abort();
    EXPECT_EQ(heard, QStringList({QString("error %1").arg(NetworkReply::OperationCanceledError), "finished"}));
    EXPECT_FALSE(reply->isOpen());
    EXPECT_TRUE(reply->isFinished());
    // The reply still exists here: abort ends it, but its deletion waits for the event loop. Code
    // that calls abort may therefore go on using the reply until it returns to the loop.
    const QPointer<NetworkReply> alive(reply);
    server.ReleaseHeld();
    EXPECT_TRUE(test::WaitUntil([&] { return alive.isNull(); }));
    // The answer released after the abort must not bring a second "finished" or another error.
    EXPECT_EQ(heard.size(), 2);
}

// A slot that lets the reply go and then runs a dialog: Qt 6.8 deletes the reply within the dialog's event loop.
TEST(NetworkAccess, AReplyThatASlotLetsGoIsDeletedOnceAndNeverTouchedAfter)
{
    test::HttpServer server;
    server.Serve("/here", "hello");
    hx::net::NetworkAccessManager network;
    NetworkReply* reply = network.get(NetworkRequest(server.Url("/here")));
    const QPointer<NetworkReply> alive(reply);
    bool heard = false;
    QObject::connect(reply, &NetworkReply::finished, [&heard, reply] {
        heard = true;
        // deleteLater alone would wait for the event loop. Sending the deferred deletions by hand
        // destroys the reply at once, while the code that emitted the signal is still on the stack
        // and has yet to return.
        reply->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    ASSERT_TRUE(test::WaitUntil([&] { return heard; }));
    EXPECT_TRUE(alive.isNull());
    // Runs whatever is still queued, so that a second deletion or a late use of the reply would
    // show up within this test.
    test::FlushEvents();
}

// What the event loop of a dialog that a slot runs does on Qt 6.8 to an object that the slot let go: it deletes it, and
// then whatever that deletion let go in turn, all before the slot returns.
void RunDialogLoop()
{
    // A null receiver means the posted deletions of all objects, not just those of the one the
    // slot let go.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Does for a loopback socket what the test above does for a reply: the slot deletes the socket
// while it is emitting. Both signals take no arguments, so a single table of member pointers
// serves both cases.
TEST(NetworkAccess, ALoopbackConnectionThatASlotLetsGoIsNeverTouchedAfter)
{
    hx::net::LoopbackServer loopback;
    ASSERT_TRUE(loopback.listen());
    const struct {
        const char* name;
        void (hx::net::LoopbackSocket::*signal)();
    } cases[] = {
        {"ready to read", &hx::net::LoopbackSocket::readyRead},
        {"disconnected", &hx::net::LoopbackSocket::disconnected},
    };
    for (const auto& letGo : cases) {
        SCOPED_TRACE(letGo.name);
        QTcpSocket browser;
        browser.connectToHost(QHostAddress::LocalHost, loopback.serverPort());
        QPointer<hx::net::LoopbackSocket> connection;
        // nextPendingConnection gives null until the browser's connection has arrived, so it is
        // asked again and again, and the result is kept in the QPointer.
        ASSERT_TRUE(test::WaitUntil([&] { return (connection = loopback.nextPendingConnection()) != nullptr; }));
        int heard = 0;
        QObject::connect(connection, letGo.signal, [&heard, socket = connection.data()] {
            ++heard;
            socket->deleteLater();
            RunDialogLoop();
        });
        browser.write("GET /callback HTTP/1.1\r\n\r\n");
        // The write alone sets off readyRead. For disconnected, the request is first read to show
        // that it arrived, and only then does the browser hang up. The socket still exists during
        // that wait, as in this case the slot listens to disconnected only.
        if (letGo.signal == &hx::net::LoopbackSocket::disconnected) {
            ASSERT_TRUE(test::WaitUntil([&] { return connection->readAll().size() > 0; }));
            browser.disconnectFromHost();
        }
        ASSERT_TRUE(test::WaitUntil([&] { return connection.isNull(); }));
        // One signal, one call: a second would have come from a socket already deleted.
        EXPECT_EQ(heard, 1);
        test::FlushEvents();
    }
}

TEST(NetworkAccess, KeepsToTheProxiesOfTheProcess)
{
    // The tests' sandbox sends every address outside this machine to a closed loopback port.
    hx::net::NetworkAccessManager network;
    const Outcome outcome = Await(network, network.get(NetworkRequest(QUrl("http://example.com/"))));
    // Either code will do: both say that a connection was refused, whether or not it is put down
    // to a proxy.
    EXPECT_TRUE(outcome.error == NetworkReply::ConnectionRefusedError ||
                outcome.error == NetworkReply::ProxyConnectionRefusedError)
        << outcome.errorString.toStdString();
}

TEST(NetworkAccess, WithoutTheNetworkModuleRequestsFailFromTheEventLoopAndNoServerListens)
{
    // The first process only starts the second one and takes over its result; everything below
    // runs in the process without the modules.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    test::HttpServer server;
    server.Serve("/here", "hello");
    hx::net::NetworkAccessManager network;
    // The second attempt checks that a failed request leaves the manager in a state where the next
    // one fails in the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        NetworkReply* reply = network.get(NetworkRequest(server.Url("/here")));
        // The failure is not reported from within get: the caller has time to connect, which is
        // why Await hears all three signals.
        EXPECT_FALSE(reply->isFinished());
        const Outcome outcome = Await(network, reply);
        EXPECT_EQ(outcome.heard, QStringList({QString("error %1").arg(NetworkReply::NetworkSessionFailedError),
                                              "manager finished", "finished"}));
        EXPECT_EQ(outcome.error, NetworkReply::NetworkSessionFailedError);
        EXPECT_EQ(outcome.errorString, "The network is unavailable");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.deletedItself);
    }
    // The server was there to answer, yet neither attempt reached it.
    EXPECT_EQ(server.RequestCount("/here"), 0);

    hx::net::LoopbackServer loopback;
    EXPECT_FALSE(loopback.listen());
    EXPECT_EQ(loopback.serverPort(), 0);
    EXPECT_EQ(loopback.nextPendingConnection(), nullptr);
}

} // namespace
