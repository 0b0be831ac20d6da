#include "mcp/McpHttpServer.h"

#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"
#include "tests/support/VisionServer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

using namespace tessary::mcp;
using test::Json;

const QString kToken = QStringLiteral("secret-token");

struct Response {
    int status = 0;
    QByteArray head;
    QByteArray body;
    const QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    QByteArray header(const char* name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith(QByteArray(name).toLower() + ':'))
                return line.mid(qstrlen(name) + 1).trimmed();
        }
        return {};
    }
};

Response Parse(const QByteArray& bytes)
{
    Response response;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    response.head = bytes.left(end);
    response.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
    response.status = bytes.mid(9, 3).toInt();
    return response;
}

QByteArray Post(const QByteArray& body, const QByteArray& path = "/mcp/" + kToken.toUtf8(),
                const QByteArray& headers = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray Ping(const QJsonValue& id = 1)
{
    return QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", "ping"}}).toJson();
}

QByteArray RunScript(const QJsonValue& id, const QString& source)
{
    return QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                     {"id", id},
                                     {"method", "tools/call"},
                                     {"params", QJsonObject{{"name", "run_script"},
                                                            {"arguments", QJsonObject{{"source", source}}}}}})
        .toJson();
}

/// One raw TCP client of the server.
class Client
{
public:
    explicit Client(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(m_socket.waitForConnected(test::kDefaultTimeoutMs));
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket.readAll(); });
    }
    void Send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    /// Returns once the bytes are sent, without the event loop: for a test that holds it, as a busy script does.
    void SendBlocking(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        EXPECT_TRUE(m_socket.waitForBytesWritten(test::kDefaultTimeoutMs));
    }
    /// The whole response, read without the event loop.
    Response FinishBlocking()
    {
        while (m_socket.waitForReadyRead(test::kDefaultTimeoutMs))
            m_received += m_socket.readAll();
        m_received += m_socket.readAll();
        return Parse(m_received);
    }
    /// One write, and one turn for the server, for every byte.
    void SendByteByByte(const QByteArray& bytes)
    {
        for (const char byte : bytes) {
            Send(QByteArray(1, byte));
            test::FlushEvents();
        }
    }
    /// The whole response, once the server has closed the connection.
    Response Finish()
    {
        EXPECT_TRUE(test::WaitUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }));
        m_received += m_socket.readAll();
        return Parse(m_received);
    }
    bool Closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    const QByteArray& Received() const { return m_received; }
    void Drop() { m_socket.abort(); }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

/// A started server over a recording backend.
struct ServerRig {
    test::RecordingBackend backend;
    std::unique_ptr<McpHttpServer> server = std::make_unique<McpHttpServer>(&backend, nullptr);

    ServerRig()
    {
        QString error;
        EXPECT_TRUE(server->Start(0, kToken, &error)) << qPrintable(error);
    }
    Response Exchange(const QByteArray& request)
    {
        Client client(server->Port());
        client.Send(request);
        return client.Finish();
    }
    /// Two full exchanges on fresh connections: the server has since dealt with what other sockets sent before.
    void LetServerCatchUp()
    {
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(Exchange(Post(Ping())).status, 200);
    }
    Response ExchangeBlocking(const QByteArray& request)
    {
        Client client(server->Port());
        client.SendBlocking(request);
        return client.FinishBlocking();
    }
    /// LetServerCatchUp() without the event loop, which the server's own thread does not need for a ping.
    void LetServerCatchUpBlocking()
    {
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(ExchangeBlocking(Post(Ping())).status, 200);
    }
};

QJsonObject JsonError(int code, const char* message)
{
    return {{"jsonrpc", "2.0"}, {"id", QJsonValue::Null}, {"error", QJsonObject{{"code", code}, {"message", message}}}};
}

TEST(McpHttpServer, StartSaysWhyItCannotListen)
{
    test::RecordingBackend backend;
    McpHttpServer server(&backend, nullptr);
    QString error;
    EXPECT_FALSE(server.Start(0, "   ", &error));
    EXPECT_EQ(error, "The MCP token is empty.");
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(server.Url(), "");

    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    EXPECT_FALSE(server.Start(taken.serverPort(), kToken, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Could not listen on 127.0.0.1:%1: ").arg(taken.serverPort())));
    EXPECT_GT(error.size(), QStringLiteral("Could not listen on 127.0.0.1:%1: ").arg(taken.serverPort()).size());
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(server.Port(), 0);

    ASSERT_TRUE(server.Start(0, "  " + kToken + " ", nullptr));
    EXPECT_NE(server.Port(), 0);
    EXPECT_EQ(server.Url(), QStringLiteral("http://127.0.0.1:%1/mcp/%2").arg(server.Port()).arg(kToken));
    server.Stop();
    EXPECT_EQ(server.Port(), 0);
    EXPECT_EQ(server.Url(), "");
}

TEST(McpHttpServer, AnswersARequestSentByteByByte)
{
    ServerRig rig;
    Client client(rig.server->Port());
    client.SendByteByByte(Post(Ping(7)));
    const Response response = client.Finish();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.json(), Json(R"({"jsonrpc": "2.0", "id": 7, "result": {}})"));
    EXPECT_EQ(response.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(response.header("Content-Length"), QByteArray::number(response.body.size()));
    EXPECT_EQ(response.header("Cache-Control"), "no-store");
    EXPECT_EQ(response.header("Connection"), "close");
    EXPECT_TRUE(response.head.startsWith("HTTP/1.1 200 OK\r\n"));
}

TEST(McpHttpServer, RefusesWhatItMustNotServe)
{
    ServerRig rig;
    const QByteArray token = kToken.toUtf8();
    const QByteArray ping = Ping();
    const struct {
        const char* what;
        QByteArray request;
        int status;
        QJsonObject body;
    } cases[] = {
        {"an origin", Post(ping, "/mcp/" + token, "Origin: http://localhost\r\n"), 403,
         JsonError(-32600, "Origin is not allowed for local MCP requests.")},
        {"a GET", "GET /mcp/" + token + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405, {}},
        {"a lower-case bearer", Post(ping, "/mcp", "Authorization: bearer " + token + "\r\n"), 401,
         JsonError(-32001, "Unauthorized")},
        {"no bearer", Post(ping, "/mcp"), 401, JsonError(-32001, "Unauthorized")},
        {"an upper-case path", Post(ping, "/MCP/" + token), 401, JsonError(-32001, "Unauthorized")},
        {"another path", Post(ping, "/api/" + token), 401, JsonError(-32001, "Unauthorized")},
        {"a wrong token", Post(ping, "/mcp/" + token + "x"), 401, JsonError(-32001, "Unauthorized")},
        {"no request line", "\r\nContent-Length: 2\r\n\r\n{}", 400, JsonError(-32600, "Malformed request line.")},
        {"no HTTP version", "POST /mcp/" + token + " FTP/1\r\n\r\n", 400, JsonError(-32600, "Malformed request line.")},
        {"an unknown version", Post(ping, "/mcp/" + token, "MCP-Protocol-Version: 2027-01-01\r\n"), 400,
         JsonError(-32600, "Unsupported MCP protocol version: 2027-01-01")},
        {"no length", "POST /mcp/" + token + " HTTP/1.1\r\n\r\n" + ping, 411,
         JsonError(-32600, "Content-Length is required.")},
        {"a negative length", "POST /mcp/" + token + " HTTP/1.1\r\nContent-Length: -3\r\n\r\n", 411,
         JsonError(-32600, "Content-Length is required.")},
        {"a zero length", "POST /mcp/" + token + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 400,
         JsonError(-32600, "Content-Length is required.")},
        {"a length above 4 MiB", "POST /mcp/" + token + " HTTP/1.1\r\nContent-Length: 4194305\r\n\r\n", 413, {}},
        {"no JSON", Post("{nope"), 400, JsonError(-32700, "Parse error")},
        {"an array", Post("[" + ping + "]"), 400, JsonError(-32600, "Batch requests are not supported.")},
        {"a number", Post(" 5 "), 400, JsonError(-32600, "Invalid Request")},
        {"a string", Post("\"ping\""), 400, JsonError(-32600, "Invalid Request")},
        {"two values", Post("1, 2"), 400, JsonError(-32700, "Parse error")},
    };
    for (const auto& [what, request, status, body] : cases) {
        const Response response = rig.Exchange(request);
        EXPECT_EQ(response.status, status) << what;
        if (body.isEmpty()) {
            EXPECT_EQ(response.body, "") << what;
            EXPECT_EQ(response.header("Content-Type"), "text/plain") << what;
        } else {
            EXPECT_EQ(response.json(), body) << what;
        }
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());
}

TEST(McpHttpServer, AcceptsTheTokenInThePathOrAsBearer)
{
    ServerRig rig;
    const QByteArray token = kToken.toUtf8();
    for (const QByteArray& request :
         {Post(Ping(), "/mcp/" + token + "/"), Post(Ping(), "/mcp/" + token + "/mcp"),
          Post(Ping(), "/mcp/" + token + "?client=x"), Post(Ping(), "/mcp", "authorization: Bearer " + token + "\r\n"),
          Post(Ping(), "/mcp", "AUTHORIZATION: Bearer " + token + "\r\n")}) {
        EXPECT_EQ(rig.Exchange(request).status, 200) << request.constData();
    }
}

TEST(McpHttpServer, AnswersNotificationsWithAnEmptyAccepted)
{
    ServerRig rig;
    const Response response = rig.Exchange(Post(R"({"jsonrpc": "2.0", "method": "notifications/initialized"})"));
    EXPECT_EQ(response.status, 202);
    EXPECT_TRUE(response.head.startsWith("HTTP/1.1 202 Accepted\r\n"));
    EXPECT_EQ(response.header("Content-Length"), "0");
    EXPECT_EQ(response.body, "");

    // The largest body it takes.
    QByteArray notification = R"({"jsonrpc": "2.0", "method": "notifications/initialized"})";
    notification += QByteArray(4 * 1024 * 1024 - notification.size(), ' ');
    EXPECT_EQ(rig.Exchange(Post(notification)).status, 202);
}

TEST(McpHttpServer, AnswersAsOneEventWhenOnlyEventsAreAccepted)
{
    ServerRig rig;
    Response response = rig.Exchange(Post(Ping(3), "/mcp/" + kToken.toUtf8(), "Accept: Text/Event-Stream\r\n"));
    EXPECT_EQ(response.header("Content-Type"), "text/event-stream");
    EXPECT_EQ(response.body, R"(data: {"id":3,"jsonrpc":"2.0","result":{}})"
                             "\n\n");
    response =
        rig.Exchange(Post(Ping(3), "/mcp/" + kToken.toUtf8(), "Accept: application/json, text/event-stream\r\n"));
    EXPECT_EQ(response.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(response.json()["id"], 3);
}

TEST(McpHttpServer, ContinuesBeforeReadingTheBody)
{
    ServerRig rig;
    Client client(rig.server->Port());
    client.Send("POST /mcp/" + kToken.toUtf8() +
                " HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 5000000\r\n\r\n");
    client.Finish();
    EXPECT_TRUE(client.Received().startsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 413 Payload Too Large\r\n"));
}

TEST(McpHttpServer, RefusesHeadersPastThirtyTwoKibibytes)
{
    ServerRig rig;
    Client client(rig.server->Port());
    const QByteArray start = "POST /mcp/" + kToken.toUtf8() + " HTTP/1.1\r\nX-Padding: ";
    client.Send(start + QByteArray(32 * 1024 - start.size(), 'a'));
    rig.LetServerCatchUp();
    EXPECT_FALSE(client.Closed());
    client.Send("a");
    EXPECT_EQ(client.Finish().status, 431);
}

TEST(McpHttpServer, TakesTheVersionFromItsHeader)
{
    ServerRig rig;
    const QByteArray list = R"({"jsonrpc": "2.0", "id": 1, "method": "tools/list"})";
    EXPECT_FALSE(rig.Exchange(Post(list)).json()["result"].toObject().contains("ttlMs"));
    const Response response =
        rig.Exchange(Post(list, "/mcp/" + kToken.toUtf8(), "MCP-Protocol-Version: 2026-07-28\r\n"));
    EXPECT_EQ(response.json()["result"]["ttlMs"], 0);
}

// A client that went away used to cancel every call with its id, another client's running call among them.
TEST(McpHttpServer, DroppingAConnectionCancelsItsOwnCallOnly)
{
    ServerRig rig;
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        if (run.source == "first") {
            // The same id from another client, whose call waits behind this one until that client goes.
            Client second(rig.server->Port());
            second.Send(Post(RunScript(1, "second")));
            rig.LetServerCatchUp();
            second.Drop();
            rig.LetServerCatchUp();
        }
        return test::Returned(run.source);
    };
    Client first(rig.server->Port());
    first.Send(Post(RunScript(1, "first")));
    const Response response = first.Finish();
    EXPECT_EQ(response.json()["result"]["content"][0]["text"], R"({"durationMs":0,"logs":[],"value":"first"})");
    rig.LetServerCatchUp();
    ASSERT_EQ(rig.backend.runs.size(), 1);
}

// A cancel that came while a script held the program, before the call it named had reached the tools, was heard only
// once that call had run: a client that had left, or had asked to stop, still had its call carried out.
TEST(McpHttpServer, ACancelSentWhileAScriptHoldsTheProgramStopsTheCallBeforeItRuns)
{
    const QByteArray cancel = QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                                        {"method", "notifications/cancelled"},
                                                        {"params", QJsonObject{{"requestId", 2}}}})
                                  .toJson();
    for (const bool drop : {true, false}) {
        ServerRig rig;
        std::unique_ptr<Client> second;
        rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
            if (run.source == "busy") {
                // The event loop does not run meanwhile, as in a script that computes.
                second = std::make_unique<Client>(rig.server->Port());
                second->SendBlocking(Post(RunScript(2, "cancelled")));
                rig.LetServerCatchUpBlocking();
                if (drop) {
                    second->Drop();
                    rig.LetServerCatchUpBlocking();
                } else {
                    EXPECT_EQ(rig.ExchangeBlocking(Post(cancel)).status, 202);
                }
            }
            return test::Returned(run.source);
        };
        EXPECT_EQ(rig.Exchange(Post(RunScript(1, "busy"))).status, 200);
        if (!drop) {
            EXPECT_EQ(second->Finish().json()["error"]["code"], -32800);
        }
        EXPECT_EQ(rig.Exchange(Post(RunScript(3, "after"))).status, 200);
        QStringList sources;
        for (const test::RecordingBackend::Run& run : std::as_const(rig.backend.runs))
            sources << run.source;
        EXPECT_EQ(sources, QStringList({"busy", "after"})) << (drop ? "dropped" : "cancelled");
    }
}

// A client that went away while its tool's script let the event loop run used to delete its connection, and the
// socket with it, under the running request.
TEST(McpHttpServer, SurvivesAClientLeavingDuringItsToolCall)
{
    ServerRig rig;
    bool release = false;
    Client client(rig.server->Port());
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        if (run.source == "wait") {
            QTimer::singleShot(0, [&] {
                client.Drop();
                rig.LetServerCatchUp();
                release = true;
            });
            test::RunNestedLoopUntil([&] { return release; });
        }
        return test::Returned(1);
    };
    client.Send(Post(RunScript(1, "wait")));
    ASSERT_TRUE(test::WaitUntil([&] { return release; }));
    test::FlushEvents();
    rig.LetServerCatchUp();
    EXPECT_EQ(rig.backend.runs.size(), 1);
}

// A client that went away while its tool's first script let the event loop run, before the request had been handed
// over, used to leave the tool running on: the image was still sent to the vision server.
TEST(McpHttpServer, DroppingAConnectionCancelsAToolThatStartedAtOnce)
{
    ServerRig rig;
    test::VisionServer vision;
    rig.backend.vision = {vision.BaseUrl(), "llava-1.6", ""};
    Client client(rig.server->Port());
    bool dropped = false;
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        if (run.chunkName != "mcp-analyze-capture")
            return test::Returned(run.source);
        QTimer::singleShot(0, [&] {
            client.Drop();
            rig.LetServerCatchUp();
            dropped = true;
        });
        test::RunNestedLoopUntil([&] { return dropped; });
        const QJsonObject item{{"uid", "a"}, {"type", "image"}, {"mime", "image/png"}, {"base64", "iVBORw0KGgo="}};
        return test::Returned(QJsonObject{{"board", "board-1"}, {"items", QJsonArray{item}}});
    };
    client.Send(
        Post(QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                       {"id", 1},
                                       {"method", "tools/call"},
                                       {"params", QJsonObject{{"name", "analyze_images"},
                                                              {"arguments", QJsonObject{{"uids", QJsonArray{"a"}}}}}}})
                 .toJson()));
    ASSERT_TRUE(test::WaitUntil([&] { return dropped; }));
    // The next call starts only once the dropped one has ended.
    EXPECT_EQ(rig.Exchange(Post(RunScript(2, "after"))).status, 200);
    EXPECT_EQ(vision.Http().RequestCount("/v1/chat/completions"), 0);
}

namespace {

/// A backend whose capture gives one red picture, for "analyze_images".
void CaptureOnePicture(ServerRig& rig)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    rig.backend.answer = [png](const test::RecordingBackend::Run& run) {
        if (run.chunkName == "mcp-activate")
            return test::Returned(true);
        if (run.chunkName != "mcp-analyze-capture")
            return test::Returned(run.source);
        const QJsonObject item{
            {"uid", "a"}, {"type", "image"}, {"mime", "image/png"}, {"base64", QString::fromLatin1(png.toBase64())}};
        return test::Returned(QJsonObject{{"board", "board-1"}, {"items", QJsonArray{item}}});
    };
}

QByteArray AnalyzeCall(int id)
{
    return Post(
        QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                  {"id", id},
                                  {"method", "tools/call"},
                                  {"params", QJsonObject{{"name", "analyze_images"},
                                                         {"arguments", QJsonObject{{"uids", QJsonArray{"a"}}}}}}})
            .toJson());
}

QStringList Chunks(const ServerRig& rig)
{
    QStringList chunks;
    for (const test::RecordingBackend::Run& run : rig.backend.runs)
        chunks << run.chunkName;
    return chunks;
}

} // namespace

// A call answered "Request timed out" used to run on: what the vision server sent afterwards went on to the capture
// and the analysis, and a client that retried the failed call had its pictures captioned and written twice.
TEST(McpHttpServer, ACallThatTimedOutWritesNothingAfterwards)
{
    ServerRig rig;
    rig.server->SetRequestTimeoutMs(1000);
    // No model set: the call waits for the server's list of models when its time runs out.
    test::HttpServer vision;
    vision.Route("/v1/models", test::HttpResponse{.body = R"({"data": [{"id": "llava-1.6"}]})",
                                                  .contentType = "application/json",
                                                  .delivery = test::HttpResponse::EDelivery::Held});
    rig.backend.vision = {vision.Url("/v1").toString(), "", ""};
    rig.backend.writesAllowed = true;
    CaptureOnePicture(rig);
    Client client(rig.server->Port());
    client.Send(AnalyzeCall(7));
    const Response response = client.Finish();
    EXPECT_EQ(response.status, 504);
    EXPECT_EQ(response.json()["error"]["message"], "Request timed out");

    // The vision server answers only now, after the client was told that its call failed.
    vision.ReleaseHeld();
    rig.LetServerCatchUp();
    // Tool calls run one at a time: this one runs once the timed-out call has ended, whichever way it ended.
    rig.server->SetRequestTimeoutMs(test::kDefaultTimeoutMs);
    EXPECT_EQ(rig.Exchange(Post(RunScript(2, "after"))).status, 200);
    EXPECT_EQ(Chunks(rig), QStringList({"mcp"}));
    EXPECT_EQ(vision.RequestCount("/v1/chat/completions"), 0);
}

// The connection's limit ran on a coarse timer, which may end up to a twentieth of the time early: before the deadline
// that the call was told, and so within the time that the call keeps to answer in.
TEST(McpHttpServer, ACallIsToldThatItTimedOutNoSoonerThanItsLimit)
{
    constexpr int kLimitMs = 1000;
    ServerRig rig;
    rig.server->SetRequestTimeoutMs(kLimitMs);
    // No model set: each call waits for the server's list of models, the first in the tool and the others in the queue.
    test::HttpServer vision;
    vision.Route("/v1/models", test::HttpResponse{.body = R"({"data": [{"id": "llava-1.6"}]})",
                                                  .contentType = "application/json",
                                                  .delivery = test::HttpResponse::EDelivery::Held});
    rig.backend.vision = {vision.Url("/v1").toString(), "", ""};
    CaptureOnePicture(rig);
    struct Call {
        QElapsedTimer since;
        std::unique_ptr<Client> client;
        qint64 answeredAfterMs = -1;
    };
    std::vector<Call> calls(8);
    for (int index = 0; index < int(calls.size()); ++index) {
        calls[index].since.start();
        calls[index].client = std::make_unique<Client>(rig.server->Port());
        calls[index].client->Send(AnalyzeCall(index));
    }
    ASSERT_TRUE(test::WaitUntil([&] {
        for (Call& call : calls) {
            if (call.answeredAfterMs < 0 && call.client->Closed())
                call.answeredAfterMs = call.since.elapsed();
        }
        return std::all_of(calls.begin(), calls.end(), [](const Call& call) { return call.answeredAfterMs >= 0; });
    }));
    for (const Call& call : calls) {
        EXPECT_EQ(Parse(call.client->Received()).status, 504);
        EXPECT_GE(call.answeredAfterMs, kLimitMs);
    }
    vision.ReleaseHeld();
    rig.LetServerCatchUp();
}

// The vision server had 30 s however long the call itself might last; now it has what the call has left, less the
// time to answer, so that the client hears which picture the server did not answer for rather than a bare time-out.
TEST(McpHttpServer, AnAnalysisAnswersWithinTheCallsOwnLimit)
{
    ServerRig rig;
    // The analysis keeps a quarter of the call's time to answer in, and never more than 5 s: a limit of 20 s leaves it
    // that much, as every call at the default limit has. With 6 s it kept 1.5 s, and a loaded machine that took longer
    // to turn the vision server's time-out into the answer let the connection answer first, with a bare time-out.
    rig.server->SetRequestTimeoutMs(20'000);
    test::VisionServer vision;
    vision.holdAnswers = true;
    rig.backend.vision = {vision.BaseUrl(), "llava-1.6", ""};
    rig.backend.writesAllowed = true;
    CaptureOnePicture(rig);
    Client client(rig.server->Port());
    client.Send(AnalyzeCall(8));
    const Response response = client.Finish();
    ASSERT_EQ(response.status, 200);
    const QJsonObject result = response.json()["result"].toObject();
    EXPECT_EQ(result["isError"], true);
    const QString text = result["content"][0]["text"].toString();
    EXPECT_TRUE(QJsonDocument::fromJson(text.toUtf8())["results"][0]["error"].toString().startsWith(
        "The call's time ran out before the vision server at " + vision.BaseUrl() + " answered."))
        << qPrintable(text);
    // Its request was given up, so the server hears that nobody waits for it.
    EXPECT_TRUE(test::WaitUntil([&] { return vision.Http().HeldOpenCount() == 0; }));
    vision.Http().ReleaseHeld();
    rig.LetServerCatchUp();
    EXPECT_EQ(Chunks(rig), QStringList({"mcp-analyze-capture"}));
}

// Stopping the server while a tool's script let the event loop run used to delete the connection and the core
// under the running call.
TEST(McpHttpServer, StopsWhileAToolRunsAndStartsAgain)
{
    ServerRig rig;
    Client running(rig.server->Port());
    std::unique_ptr<Client> queued;
    rig.backend.answer = [&](const test::RecordingBackend::Run& run) {
        if (run.source == "wait") {
            queued = std::make_unique<Client>(rig.server->Port());
            queued->Send(Post(RunScript(2, "queued")));
            rig.LetServerCatchUp();
            rig.server->Stop();
            EXPECT_FALSE(rig.server->IsRunning());
            EXPECT_TRUE(test::WaitUntil([&] { return running.Closed() && queued->Closed(); }));
        }
        return test::Returned(1);
    };
    running.Send(Post(RunScript(1, "wait")));
    ASSERT_TRUE(test::WaitUntil([&] { return running.Closed(); }));
    test::FlushEvents();
    EXPECT_EQ(running.Received(), "");
    EXPECT_EQ(queued->Received(), "");
    // The queued call went with the server, unrun.
    EXPECT_EQ(rig.backend.runs.size(), 1);

    ASSERT_TRUE(rig.server->Start(0, kToken, nullptr));
    EXPECT_EQ(rig.Exchange(Post(Ping())).status, 200);
}

} // namespace
