#include "tests/fuzz/ReaderSupport.h"

#include "mcp/McpCore.h"
#include "mcp/McpHttpServer.h"
#include "tests/mcp/LuauBoard.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTcpSocket>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "luacode.h"

// The MCP server's readers: the HTTP requests of its loopback endpoint, and the JSON-RPC messages of its core.
namespace readers {
namespace {

const QString kToken = QStringLiteral("fuzz-token-0123456789");
// Scripts that loop for good would otherwise cost the fuzzer the library's time-outs of ten seconds and more.
constexpr int kMaxScriptTimeoutMs = 250;
// Tool calls may wait for the vision server, which is this machine's and refuses at once.
constexpr int kMaxAnswerWaitMs = 5000;
// How long the server waits for a request: it bounds the tool calls of a whole request; one that never ends, because
// it sends less than its headers promise, is answered "Request timed out" after the short time, which is all that its
// wait tests, so that the many such inputs cost little.
constexpr int kHttpRequestTimeoutMs = 500;
constexpr int kUnfinishedRequestTimeoutMs = 5;

/// Whether Luau compiles `source`: the bytecode of a failed compilation starts with a zero byte.
bool Compiles(const QString& source)
{
    const QByteArray code = source.toUtf8();
    size_t size = 0;
    char* bytecode = luau_compile(code.constData(), size_t(code.size()), nullptr, &size);
    const bool compiled = bytecode && size > 0 && bytecode[0] != 0;
    std::free(bytecode);
    return compiled;
}

/// The recorded boards of the MCP tests, run on the real engine, watching what the library asks of them.
class WatchingBackend : public tessary::mcp::BoardBackend
{
public:
    /// The "source" arguments of run_script calls: the only scripts that a client writes.
    QSet<QString> clientSources;
    int runs = 0;

    bool IsReady() const override { return true; }
    bool AllowWrites() const override { return false; }
    tessary::mcp::ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites,
                                         int timeoutMs, tessary::mcp::ResultSize resultSize) override
    {
        ++runs;
        // A client's argument enters the library's own scripts only as a literal, so they compile whatever it is.
        Require(clientSources.contains(source) || Compiles(source), "the library's scripts compile");
        const int bounded = timeoutMs <= 0 ? kMaxScriptTimeoutMs : std::min(timeoutMs, kMaxScriptTimeoutMs);
        return m_boards.RunScript(source, chunkName, allowWrites, bounded, resultSize);
    }
    QString Stubs() override { return QStringLiteral("declare tessary: { boards: { active: () -> any } }\n"); }
    tessary::mcp::VisionConfig GetVisionConfig() const override
    {
        return {QStringLiteral("http://127.0.0.1:9/v1"), QStringLiteral("model"), {}};
    }

private:
    test::LuauBoardBackend m_boards{QJsonArray{test::RecordedBoard(QStringLiteral("b1"), 12, true),
                                               test::RecordedBoard(QStringLiteral("b2"), 3, false)}};
};

WatchingBackend*& HeldBackend()
{
    static WatchingBackend* backend = nullptr;
    return backend;
}

WatchingBackend& Backend()
{
    WatchingBackend*& backend = HeldBackend();
    if (!backend)
        backend = new WatchingBackend;
    return *backend;
}

tessary::mcp::McpHttpServer*& HeldServer()
{
    static tessary::mcp::McpHttpServer* server = nullptr;
    return server;
}

/// The server, started afresh for each input: a stop drops whatever the server thread read of the input before
/// and had yet to pass on, and the protocol state that the input left, so that nothing of one input runs while the
/// next is read, nor changes what the next does. A start is cheap: a listening socket and a core.
tessary::mcp::McpHttpServer& RestartedServer(int requestTimeoutMs)
{
    tessary::mcp::McpHttpServer*& server = HeldServer();
    if (!server)
        server = new tessary::mcp::McpHttpServer(&Backend(), nullptr);
    server->SetRequestTimeoutMs(requestTimeoutMs);
    QString error;
    if (!server->Start(0, kToken, &error))
        qFatal("The MCP server does not start: %s", qPrintable(error));
    return *server;
}

/// Notes the source of every run_script call among `messages`.
void NoteClientSources(const QList<QJsonObject>& messages)
{
    for (const QJsonObject& message : messages) {
        const QJsonObject params = message.value(QStringLiteral("params")).toObject();
        if (params.value(QStringLiteral("name")).toString() == QLatin1String("run_script"))
            Backend().clientSources.insert(
                params.value(QStringLiteral("arguments")).toObject().value(QStringLiteral("source")).toString());
    }
}

/// The Content-Length of an HTTP request as the server takes it, the last one of its headers; -1 without one, or
/// without the end of the headers.
qint64 ContentLength(const QByteArray& request)
{
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return -1;
    qint64 length = -1;
    for (const QByteArray& line : request.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    return length;
}

/// The body of an HTTP request as the server takes it: as many bytes after the headers as their Content-Length says.
QByteArray RequestBody(const QByteArray& request)
{
    const qint64 length = ContentLength(request);
    return length > 0 ? request.mid(request.indexOf("\r\n\r\n") + 4, length) : QByteArray();
}

/// Whether the request holds the whole body that its headers promise. A guess that errs costs only time: a whole
/// request taken for an unfinished one may see its tool call cancelled, which the server must answer all the same.
bool IsWhole(const QByteArray& request)
{
    const qint64 length = ContentLength(request);
    return length >= 0 && request.size() - (request.indexOf("\r\n\r\n") + 4) >= length;
}

QByteArray HttpRequest(const QByteArray& body, const QByteArray& path = "/mcp/" + kToken.toUtf8(),
                       const QByteArray& headers = "Accept: application/json, text/event-stream\r\n")
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// Valid messages of a session: the protocol's own, and a call of each tool with arguments it takes.
const char* const kMessages[] = {
    R"j({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},)j"
    R"j("clientInfo":{"name":"client","version":"1.0"}}})j",
    R"j({"jsonrpc":"2.0","method":"notifications/initialized"})j",
    R"j({"jsonrpc":"2.0","id":2,"method":"tools/list"})j",
    R"j({"jsonrpc":"2.0","id":"s","method":"ping"})j",
    R"j({"jsonrpc":"2.0","id":3,"method":"resources/list"})j",
    R"j({"jsonrpc":"2.0","id":4,"method":"resources/read","params":{"uri":"tessary://help/overview"}})j",
    R"j({"jsonrpc":"2.0","id":5,"method":"prompts/list"})j",
    R"j({"jsonrpc":"2.0","id":6,"method":"prompts/get","params":{"name":"caption_selected_images","arguments":{}}})j",
    R"j({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"tessary_help","arguments":)j"
    R"j({"topic":"api","query":"boards"}}})j",
    R"j({"jsonrpc":"2.0","id":8,"method":"tools/call","params":{"name":"get_board","arguments":{"boardId":"b2"}}})j",
    R"j({"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"list_items","arguments":)j"
    R"j({"types":["image","group"],"tags":["Cat"],"tagMatch":"all","text":"Item","limit":5,"offset":1}}})j",
    R"j({"jsonrpc":"2.0","id":10,"method":"tools/call","params":{"name":"run_script","arguments":)j"
    R"j({"source":"return #tessary.items.all()","filename":"count.luau","timeoutMs":1000}}})j",
    R"j({"jsonrpc":"2.0","id":11,"method":"tools/call","params":{"name":"capture_items","arguments":{"uids":["b1-1"]}}})j",
    R"j({"jsonrpc":"2.0","id":12,"method":"tools/call","params":{"name":"analyze_images","arguments":)j"
    R"j({"uids":["b1-1"],"mode":"tags","apply":false}}})j",
    R"j({"jsonrpc":"2.0","id":13,"method":"tools/call","params":{"name":"update_items","arguments":)j"
    R"j({"updates":[{"uid":"b1-2","caption":"A \"quoted\"\ncaption","tags":["x"],"rating":3}],"tagMode":"add"}}})j",
    R"j({"jsonrpc":"2.0","id":14,"method":"tools/call","params":{"name":"group_items","arguments":)j"
    R"j({"uids":["b1-1","b1-2"],"label":"pair"}}})j",
    R"j({"jsonrpc":"2.0","id":15,"method":"tools/call","params":{"name":"ungroup_items","arguments":{"uids":["b1-0"]}}})j",
    R"j({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":15}})j",
};

} // namespace

// HTTP requests

void ReadMcpHttpRequest(const QByteArray& input)
{
    WatchingBackend& backend = Backend();
    backend.runs = 0;
    backend.clientSources.clear();
    NoteClientSources({QJsonDocument::fromJson(RequestBody(input)).object()});
    tessary::mcp::McpHttpServer& server =
        RestartedServer(IsWhole(input) ? kHttpRequestTimeoutMs : kUnfinishedRequestTimeoutMs);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.Port());
    Require(client.waitForConnected(5000), "the server takes connections");
    client.write(input);
    client.flush();
    // The server reads on a thread of its own and closes the connection once it has answered, at the latest when
    // the request times out; the wait is bounded only so that a server that breaks that promise cannot hang the run.
    WaitUntil(
        [&client] {
            Settle();
            return client.state() != QAbstractSocket::ConnectedState;
        },
        kHttpRequestTimeoutMs + kMaxAnswerWaitMs);
    const QByteArray answer = client.readAll();
    client.abort();
    RunUntilIdle();
    Require(server.IsRunning(), "the server goes on listening");
    server.Stop();
    RunUntilIdle();

    Require(answer.isEmpty() || answer.startsWith("HTTP/1.1 "), "the server answers in HTTP");
    // A bearer header or a path may hold the token in percent-encoded form, but never without its characters.
    const bool mayHoldToken = input.contains(kToken.toUtf8()) || input.contains('%');
    Require(mayHoldToken || backend.runs == 0, "a request without the token runs nothing");
}

void WriteMcpHttpRequestSeeds(const QDir& folder)
{
    int index = 0;
    for (const char* message : kMessages)
        WriteSeed(folder, QStringLiteral("message-%1.http").arg(++index, 2, 10, QLatin1Char('0')),
                  HttpRequest(message));
    const QByteArray ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
    WriteSeed(folder, "bearer.http",
              HttpRequest(ping, "/mcp", "Authorization: Bearer " + kToken.toUtf8() + "\r\nAccept: */*\r\n"));
    WriteSeed(folder, "event-stream.http",
              HttpRequest(ping, "/mcp/" + kToken.toUtf8() + "/mcp/",
                          "Accept: text/event-stream\r\nMCP-Protocol-Version: 2025-06-18\r\nExpect: 100-continue\r\n"));
    WriteSeed(folder, "wrong-token.http", HttpRequest(ping, "/mcp/not-the-token"));
    WriteSeed(folder, "get.http", "GET /mcp/" + kToken.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

// JSON-RPC messages

void ReadMcpMessages(const QByteArray& input)
{
    WatchingBackend& backend = Backend();
    backend.clientSources.clear();
    QList<QJsonObject> messages;
    for (const QByteArray& line : input.split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            messages << document.object();
    }
    NoteClientSources(messages);

    // One core for each input, as one for each start of the server.
    auto* core = new tessary::mcp::McpCore(&backend, nullptr);
    struct Request {
        QString idKey;
        int answers = 0;
    };
    auto requests = std::make_shared<QList<Request>>();
    for (const QJsonObject& message : messages) {
        if (!message.contains(QStringLiteral("id"))) {
            core->HandleNotification(message);
            continue;
        }
        const qsizetype index = requests->size();
        requests->append({tessary::mcp::McpCore::IdKey(message.value(QStringLiteral("id")))});
        core->HandleRequest(message, [requests, index](const QJsonObject& response) {
            Request& request = (*requests)[index];
            ++request.answers;
            Require(response.value(QStringLiteral("jsonrpc")).toString() == QLatin1String("2.0"),
                    "an answer is JSON-RPC 2.0");
            Require(tessary::mcp::McpCore::IdKey(response.value(QStringLiteral("id"))) == request.idKey,
                    "an answer carries its request's id");
            Require(response.contains(QStringLiteral("result")) != response.contains(QStringLiteral("error")),
                    "an answer holds a result or an error");
        });
    }

    const auto unanswered = [&requests] {
        return std::ranges::any_of(*requests, [](const Request& request) { return request.answers == 0; });
    };
    WaitUntil(
        [&unanswered] {
            Settle();
            return !unanswered();
        },
        kMaxAnswerWaitMs);
    Require(!unanswered(), "every request is answered");
    Require(std::ranges::all_of(*requests, [](const Request& request) { return request.answers == 1; }),
            "a request is answered once");
    core->Retire();
    Settle();
}

void WriteMcpMessageSeeds(const QDir& folder)
{
    QByteArray session;
    int index = 0;
    for (const char* message : kMessages) {
        WriteSeed(folder, QStringLiteral("message-%1.jsonl").arg(++index, 2, 10, QLatin1Char('0')), message);
        session += QByteArray(message) + '\n';
    }
    WriteSeed(folder, "session.jsonl", session);
}

void ReleaseMcp()
{
    delete HeldServer();
    HeldServer() = nullptr;
    delete HeldBackend();
    HeldBackend() = nullptr;
}

} // namespace readers
