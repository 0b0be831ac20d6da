#include "tests/fuzz/ReaderSupport.h"

#include "app/automation/AutomationServer.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>

// The automation server's messages: JSON-RPC over a WebSocket of this machine, one text message for each line of the
// input, from a client that holds the token.
namespace readers {
namespace {

// Scripts that loop for good would otherwise cost the fuzzer the run's own time limit at every input; the fuzzer
// keeps and varies such inputs, so that a short limit, which still lets the other scripts end, matters to its pace.
constexpr int kMaxRemoteScriptMs = 25;
constexpr int kMaxRequests = 16;
// Every message is answered once its script, if any, has run: a queue of them at their longest, and room to spare.
constexpr int kMaxRepliesWaitMs = kMaxRequests * kMaxRemoteScriptMs + 5000;
constexpr int kMaxConnectWaitMs = 5000;
/// Printed by the script beside the scripts folder, which no request may run.
constexpr char kOutsideMark[] = "outside-the-scripts-folder";

/// The main window with a blank board, the scripting service on it, the server, and a client that holds the token,
/// for the whole run: a server's client keeps no state of its own between requests, so that one connection serves
/// every input, and the costs of a start and of a handshake come once.
struct Host {
    Host()
        : window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get())
        , service(nullptr, &window)
        , server(&service)
    {
        service.Initialize();
        service.EnsureScriptsDirectory();
        window.NewBoard();
        const QString scripts = service.ScriptSearchPaths().value(0);
        QFile outside(QDir(scripts).absoluteFilePath(QStringLiteral("../outside.luau")));
        if (!outside.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            outside.write(QByteArray("print('") + kOutsideMark + "')") <= 0)
            qFatal("Cannot write the script beside the scripts folder");
        QFile inside(QDir(scripts).absoluteFilePath(QStringLiteral("inside.luau")));
        if (!inside.open(QIODevice::WriteOnly | QIODevice::Truncate) || inside.write("print('inside')") <= 0)
            qFatal("Cannot write the script of the scripts folder");
        // A link in the scripts folder to the script beside it, which leads out of the folder all the same.
        QFile::link(outside.fileName(), QDir(scripts).absoluteFilePath(QStringLiteral("link.luau")));
        // Edits allowed, so that scripts reach every part of the API that a client may let them.
        if (!server.Start(0, true))
            qFatal("The automation server does not start");
        Connect();
    }
    ~Host()
    {
        client.abort();
        server.Stop();
        service.Deinitialize();
    }

    void Connect()
    {
        QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(server.Port()));
        url.setQuery(QUrlQuery{{QStringLiteral("token"), server.Token()}});
        client.open(url);
        WaitUntil([this] { return client.state() == QAbstractSocket::ConnectedState; }, kMaxConnectWaitMs);
        Require(client.state() == QAbstractSocket::ConnectedState, "the server takes a client with its token");
    }

    /// A fresh board in place of one that the input's scripts changed, so that what an input made is not there for
    /// the next; most inputs change nothing, and keep the board.
    void ResetBoard()
    {
        BoardCanvas* canvas = window.GetActiveBoardCanvas();
        const bool untouched = window.GetOpenTabCount() == 1 && canvas && canvas->GetUndoStack()->count() == 0 &&
                               canvas->GetCanvasItems(false).isEmpty() && !window.IsActiveTabDirty();
        if (untouched)
            return;
        window.CloseAllTabs(false);
        window.NewBoard();
        Settle();
    }

    BoardWindow window;
    tessary::scripting::ScriptingService service;
    tessary::scripting::AutomationServer server;
    QWebSocket client;
};

Host*& HeldHost()
{
    static Host* host = nullptr;
    return host;
}

Host& TheHost()
{
    Host*& host = HeldHost();
    if (!host)
        host = new Host;
    return *host;
}

/// The line as the client sends it: "$SCRIPTS" names the scripts folder, and a script run's time limit is at most the
/// fuzzer's.
QString Message(QByteArray line, const QString& scripts)
{
    line.replace("$SCRIPTS", scripts.toUtf8());
    // As the server reads it: bytes that are no UTF-8 come as replacement characters.
    const QString text = QString::fromUtf8(line);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    QJsonObject request = document.object();
    if (!document.isObject() || request.value(QStringLiteral("method")).toString() != QLatin1String("script.run"))
        return text;
    QJsonObject params = request.value(QStringLiteral("params")).toObject();
    const int timeout = params.value(QStringLiteral("timeoutMs")).toInt(-1);
    params.insert(QStringLiteral("timeoutMs"),
                  timeout > 0 && timeout < kMaxRemoteScriptMs ? timeout : kMaxRemoteScriptMs);
    request.insert(QStringLiteral("params"), params);
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

const char* const kRequests[] = {
    R"j({"jsonrpc":"2.0","id":1,"method":"api.info"})j",
    R"j({"jsonrpc":"2.0","id":2,"method":"stubs.get"})j",
    R"j({"jsonrpc":"2.0","id":3,"method":"scene.snapshot"})j",
    R"j({"jsonrpc":"2.0","id":4,"method":"script.run","params":{"source":"print('one', 2)\nreturn {n = 3}",)j"
    R"j("filename":"one.luau","runId":"r-4","timeoutMs":100}})j",
    R"j({"jsonrpc":"2.0","id":"five","method":"script.run","params":{"path":"$SCRIPTS/inside.luau"}})j",
    R"j({"jsonrpc":"2.0","id":6,"method":"script.run","params":{"path":"$SCRIPTS/../outside.luau"}})j",
    R"j({"jsonrpc":"2.0","id":6.5,"method":"script.run","params":{"path":"$SCRIPTS/link.luau"}})j",
    R"j({"jsonrpc":"2.0","id":7,"method":"script.run","params":{"source":"local t = nil\nreturn t.x"}})j",
    R"j({"jsonrpc":"2.0","id":8,"method":"script.run","params":{"source":"while true do end","timeoutMs":50}})j",
    R"j({"jsonrpc":"2.0","id":9,"method":"script.cancel"})j",
    R"j({"jsonrpc":"2.0","id":10,"method":"script.run","params":{"source":)j"
    R"j("local r = tessary.items.create('rect', {x = 1, y = 2}) return r.uid"}})j",
    R"j({"jsonrpc":"2.0","method":"stubs.get"})j",
    R"j({"jsonrpc":"2.0","id":null,"method":"Script.Run"})j",
    R"j([1, 2])j",
};

} // namespace

void ReadAutomationMessages(const QByteArray& input)
{
    Host& host = TheHost();
    QWebSocket& client = host.client;
    int answers = 0;
    bool ranOutside = false;
    bool wellFormed = true;
    const QMetaObject::Connection receiving =
        QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            wellFormed = wellFormed && message.value(QStringLiteral("jsonrpc")).toString() == QLatin1String("2.0");
            if (message.value(QStringLiteral("method")).toString() == QLatin1String("script.log")) {
                ranOutside = ranOutside || text.contains(QLatin1String(kOutsideMark));
                return;
            }
            wellFormed =
                wellFormed && message.contains(QStringLiteral("result")) != message.contains(QStringLiteral("error"));
            ranOutside = ranOutside || text.contains(QLatin1String(kOutsideMark));
            ++answers;
        });

    const QString scripts = host.service.ScriptSearchPaths().value(0);
    int sent = 0;
    for (const QByteArray& line : input.split('\n')) {
        if (sent == kMaxRequests)
            break;
        client.sendTextMessage(Message(line, scripts));
        ++sent;
    }
    WaitUntil([&] { return answers >= sent || client.state() != QAbstractSocket::ConnectedState; }, kMaxRepliesWaitMs);
    // What the server sends beyond the answers counts for this input, not the next.
    RunUntilIdle();
    QObject::disconnect(receiving);

    Require(client.state() == QAbstractSocket::ConnectedState, "the server keeps a client that holds its token");
    Require(answers == sent, "every message is answered once");
    Require(wellFormed, "every answer is JSON-RPC 2.0 with a result or an error");
    Require(!ranOutside, "no script beside the scripts folder runs");
    Require(host.server.IsRunning(), "the server goes on listening");
    host.ResetBoard();
}

void WriteAutomationMessageSeeds(const QDir& folder)
{
    QByteArray session;
    int index = 0;
    for (const char* message : kRequests) {
        WriteSeed(folder, QStringLiteral("message-%1.jsonl").arg(++index, 2, 10, QLatin1Char('0')), message);
        session += QByteArray(message) + '\n';
    }
    session.chop(1);
    WriteSeed(folder, "session.jsonl", session);
}

void ReleaseAutomation()
{
    delete HeldHost();
    HeldHost() = nullptr;
}

} // namespace readers
