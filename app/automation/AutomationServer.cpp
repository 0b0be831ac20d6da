/*
 * Serves JSON-RPC 2.0 over a WebSocket, so that programs holding the token can run scripts, take a
 * board snapshot and read API information. Start makes a token, listens and publishes port and
 * token in a discovery file; Stop closes the connections and removes the file. Each message first
 * passes AnswerAtOnce on the servers' thread, which deals with cancels and refuses malformed or
 * unknown requests. The rest is queued to the GUI thread, where OnTextMessage answers directly or
 * puts a script on the run queue. Connections are held through QPointer, as one may vanish while
 * its script waits.
 */
#include "app/automation/AutomationServer.h"

#include "app/automation/ScriptLogs.h"
#include "app/automation/ScriptQueue.h"
#include "app/automation/servers/ServersModule.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/scripting/ScriptingService.h"
#include "framework/Application.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/scripting/ScriptEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QUuid>

#include <cmath>
#include <limits>

namespace tessary::scripting {
namespace {

// The protocol and API versions go into both the discovery file and "api.info", so a client can
// compare them before it connects.
constexpr int kProtocolVersion = 1;
constexpr int kApiVersion = 1;
constexpr int kMcpVersion = 1;
// Counted in QString's UTF-16 units, not in bytes, and applied alike to source sent inline and to
// text read from a file.
constexpr qsizetype kMaxSourceChars = 1'048'576;
constexpr quint16 kNormalClosure = 1000;

// The first three codes are those JSON-RPC 2.0 defines; the last lies in the range it leaves to
// servers.
constexpr int kParseError = -32700;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kUnauthorized = -32001;

const char* const kSnapshotSource = "return tessary.boards.active():snapshot()";

QString NewUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString AppVersion()
{
    // Get is asked first, so that without an application object the version reads "unknown" and
    // Config is not called.
    const hx::AppConfig* config = hx::Application::Get() ? hx::Application::Config() : nullptr;
    return config ? config->GetAppVersion() : QStringLiteral("unknown");
}

/// What the GUI thread answers; the servers' thread answers the rest itself.
const QStringList kServedMethods{QStringLiteral("api.info"), QStringLiteral("script.run"), QStringLiteral("stubs.get"),
                                 QStringLiteral("scene.snapshot")};

QString Compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// An undefined id leaves the member out of the reply, while a null id is written as null. Callers
// must therefore keep a missing id undefined and not turn it into QJsonValue().
QString ResultText(const QJsonValue& id, const QJsonValue& result)
{
    QJsonObject message{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")}, {QStringLiteral("result"), result}};
    if (!id.isUndefined())
        message.insert(QStringLiteral("id"), id);
    return Compact(message);
}

// `data` follows the same rule as the id: QJsonValue() is written as "data": null, and only an
// undefined value omits the member.
QString ErrorText(const QJsonValue& id, int code, const QString& message, const QJsonValue& data)
{
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (!data.isUndefined())
        error.insert(QStringLiteral("data"), data);
    QJsonObject reply{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")}, {QStringLiteral("error"), error}};
    if (!id.isUndefined())
        reply.insert(QStringLiteral("id"), id);
    return Compact(reply);
}

/// "timeoutMs" as the run takes it: absent or null, the default; otherwise a whole number (InvalidRunParams).
int TimeoutMs(const QJsonValue& value)
{
    if (!value.isDouble())
        return -1;
    // 1500 gives 1500, and -5 gives -1 just as an absent value does. 3000000000 is above the int
    // maximum of 2147483647 and gives 0, so the cast never sees a number it cannot hold.
    const double ms = value.toDouble();
    if (ms < 0)
        return -1;
    // Past the longest limit the service allows an outside caller, it takes that.
    return ms > double(std::numeric_limits<int>::max()) ? 0 : int(ms);
}

/// Why the params of "script.run" cannot be taken as they are; empty when they can. A client that names its run or
/// sets its limit wrongly would otherwise hear nothing of the run's log, or wait ten seconds instead of the 1.5 it
/// asked for.
QString InvalidRunParams(const QJsonObject& params)
{
    const QJsonValue runId = params.value(QStringLiteral("runId"));
    if (!runId.isUndefined() && !runId.isString())
        return QStringLiteral("runId must be a string");
    const QJsonValue timeout = params.value(QStringLiteral("timeoutMs"));
    if (timeout.isUndefined() || timeout.isNull())
        return {};
    // Anything but a number reads as 0.5, which is not whole. 1500 passes and 1500.5 is refused; a
    // negative whole number passes too, and TimeoutMs then treats it as absent.
    const double ms = timeout.toDouble(0.5);
    if (!timeout.isDouble() || !std::isfinite(ms) || std::floor(ms) != ms)
        return QStringLiteral("timeoutMs must be a whole number of milliseconds");
    return {};
}

/// The file's text when it lies in one of `folders`, by where it really is, so that a link inside that leads out is
/// outside.
std::optional<QString> ReadScriptFile(const QString& path, const QStringList& folders)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    // The folder check and the read below both use this resolved path, so that they speak of the
    // same file.
    const QString real = hx::fileutils::RealPath(info.absoluteFilePath());
    const bool inside = std::any_of(folders.begin(), folders.end(), [&real](const QString& folder) {
        return hx::fileutils::IsPathInsideFolder(folder, real);
    });
    if (!inside)
        return std::nullopt;
    // Bounded before it is read, as every script file is: the length limit on the text comes only after.
    const std::optional<QByteArray> bytes = hx::fileutils::ReadWholeFile(real, hx::scripting::kMaxScriptFileBytes);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

} // namespace

/// One connection, which may go while a handler that serves it waits in a script.
class AutomationServer::Client : public QObject
{
public:
    // In the initializer, the name inside the parentheses is the parameter and the one outside is
    // the member. The parameter is empty once it has been moved from.
    Client(std::unique_ptr<servers::IWebSocket> socket, QObject* parent)
        : QObject(parent)
        , socket(std::move(socket))
    {
    }

    // Owned for the whole life of the client and never replaced, so deleting the client is what
    // ends the socket.
    const std::unique_ptr<servers::IWebSocket> socket;
};

// The queue is a child object, created once and kept across restarts, so Stop can use it whether
// or not a server was ever started.
AutomationServer::AutomationServer(ScriptingService* service, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_runs(new ScriptQueue(service, this))
{
}

AutomationServer::~AutomationServer()
{
    // The queue is still alive here, because QObject deletes its children only after this body has
    // run.
    Stop();
}

bool AutomationServer::IsRunning() const
{
    // Start drops the server again when listening fails, so once Start has returned a pointer here
    // means that the server is listening.
    return m_server != nullptr;
}

quint16 AutomationServer::Port() const
{
    return m_server ? m_server->Port() : 0;
}

// Every start begins with a full stop, which ends the earlier connections. `error` may be null; it
// is left untouched when there is no service.
bool AutomationServer::Start(quint16 port, bool allowSceneEdits, QString* error)
{
    Stop();
    if (!m_service)
        return false;
    // Two UUIDs of 36 characters make a token of 72. It is new on each start, so a client from
    // before a restart has to read the discovery file again.
    m_token = NewUid() + NewUid();
    m_allowSceneEdits = allowSceneEdits;

    const servers::Module* module = servers::LoadModule();
    if (!module) {
        if (error)
            *error = QStringLiteral("The automation server is missing from this installation.");
        return false;
    }
    m_server = module->NewWebSocketServer(QStringLiteral("Tessary"));
    servers::WebSocketPolicy policy;
    // The callback holds its own copy of the token and no `this`, so it does not touch this
    // object's members when a handshake is checked.
    policy.authorize = [token = m_token](const servers::WebSocketHandshake& handshake) {
        return IsAuthorized(handshake, token);
    };
    // No request has been read at the time of the handshake, so there is no id to give back and it
    // is sent as null.
    policy.refusal =
        Compact({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                 {QStringLiteral("id"), QJsonValue()},
                 {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), kUnauthorized},
                                                       {QStringLiteral("message"), QStringLiteral("Unauthorized")}}}});
    // The service outlives the server, and its cancel may be asked for from any thread.
    policy.answerAtOnce = [service = m_service](const QString& text) { return AnswerAtOnce(service, text); };
    QString why;
    if (!m_server->Listen(port, std::move(policy), &why)) {
        if (error)
            *error = QStringLiteral("Could not listen on 127.0.0.1:%1: %2").arg(port).arg(why);
        m_server.reset();
        return false;
    }
    // Written only after Listen has succeeded, because the file takes its port from the listening
    // server.
    WriteDiscoveryFile();
    m_server->SetNewConnectionListener([this] { OnNewConnection(); });
    return true;
}

void AutomationServer::WriteDiscoveryFile()
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("automation"));
    QDir().mkpath(folder);
    // Remembered whether or not the write below succeeds, so Stop removes whatever lies at this
    // path.
    m_discoveryPath = QDir(folder).filePath(QStringLiteral("server.json"));
    const QJsonObject discovery{
        {QStringLiteral("port"), int(Port())},
        {QStringLiteral("token"), m_token},
        {QStringLiteral("pid"), QCoreApplication::applicationPid()},
        {QStringLiteral("protocolVersion"), kProtocolVersion},
        {QStringLiteral("apiVersion"), kApiVersion},
        {QStringLiteral("appVersion"), AppVersion()},
        {QStringLiteral("startedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
    const QByteArray bytes = QJsonDocument(discovery).toJson(QJsonDocument::Indented);
    // The token lets its holder run scripts: the file is its owner's alone, from before it holds anything. A file
    // that cannot be written leaves the server running; clients then cannot find it.
    const bool written = hx::fileutils::WriteFileAtomically(m_discoveryPath, [&bytes](QIODevice& device) {
        // A device that is not a file cannot take permissions and counts as a failure. The order
        // of the && operands matters: nothing is written unless the permissions were set first,
        // and a short write fails as well.
        auto* file = qobject_cast<QFileDevice*>(&device);
        return file && file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
               device.write(bytes) == bytes.size();
    });
    Q_UNUSED(written);
}

// May be called repeatedly and without a running server, as Start and the destructor do. The run
// queue is cleared in either case.
void AutomationServer::Stop()
{
    m_runs->Clear();
    if (!m_server)
        return;
    // The list is emptied before any socket is closed. A disconnect reported during Close then
    // cannot change the list being walked, and a message still queued for one of these clients no
    // longer finds it in m_clients.
    for (const QPointer<Client>& client : std::exchange(m_clients, {})) {
        if (client) {
            client->socket->Close(kNormalClosure, QString());
            client->deleteLater();
        }
    }
    m_server.reset();
    // The path is empty unless this object has written, or tried to write, a discovery file, so
    // nothing is removed otherwise.
    if (!m_discoveryPath.isEmpty()) {
        QFile::remove(m_discoveryPath);
        m_discoveryPath.clear();
    }
}

// A handshake that carries an Origin is refused even if its token is right. Without one, the token
// may come in the Authorization header or in the address.
bool AutomationServer::IsAuthorized(const servers::WebSocketHandshake& handshake, const QString& token)
{
    // Pages in a browser always send one.
    if (!handshake.origin.isEmpty())
        return false;
    if (QString::fromUtf8(handshake.authorization) == QStringLiteral("Bearer ") + token)
        return true;
    // For clients that cannot set a header. The value is fully decoded before it is compared, so
    // percent-encoding in the address makes no difference.
    return QUrlQuery(handshake.url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded) == token;
}

// Returns the reply to send, or nothing when the message has to go on to OnTextMessage. It runs on
// the servers' thread, so it gets the service as an argument and uses no member of the server; a
// cancel gets through even while the GUI thread is busy with a script.
std::optional<QString> AutomationServer::AnswerAtOnce(ScriptingService* service, const QString& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // The top level must be an object: a JSON array, and so a batch of requests, is answered with
    // a parse error too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return ErrorText(QJsonValue(), kParseError, QStringLiteral("Parse error"), QJsonValue());
    const QJsonObject request = document.object();
    const QJsonValue id = request.contains(QStringLiteral("id")) ? request.value(QStringLiteral("id"))
                                                                 : QJsonValue(QJsonValue::Undefined);
    const QString method = request.value(QStringLiteral("method")).toString();
    if (method == QLatin1StringView("script.cancel")) {
        const QJsonValue runId = request.value(QStringLiteral("params")).toObject().value(QStringLiteral("runId"));
        if (!runId.isUndefined() && !runId.isString())
            return ErrorText(id, kInvalidParams, QStringLiteral("runId must be a string"), QJsonValue());
        // This server's run alone: never the user's own script, nor the MCP server's.
        if (service)
            service->InterruptRemoteRun(ScriptCaller::AutomationClient, runId.toString());
        // The answer is true whether or not a run with this id was found, so a client cannot tell
        // from it that a script was stopped.
        return ResultText(id, true);
    }
    if (!kServedMethods.contains(method))
        return ErrorText(id, kMethodNotFound, QStringLiteral("Method not found"), QJsonValue());
    // Here, in the order the connection sent them: a cancel that names the run while it waits behind another script
    // then stops it as it starts.
    if (method == QLatin1StringView("script.run") && service) {
        const QJsonValue runId = request.value(QStringLiteral("params")).toObject().value(QStringLiteral("runId"));
        // A runId that is not a string is passed over here and refused later by InvalidRunParams.
        // Without one there is nothing to announce, as RunAndAnswer makes up the id only when the
        // run begins.
        if (runId.isString())
            service->ExpectRemoteRun(ScriptCaller::AutomationClient, runId.toString());
    }
    return std::nullopt;
}

void AutomationServer::OnNewConnection()
{
    // Takes connections until none is pending, so a single notification may stand for several of
    // them.
    while (m_server) {
        std::unique_ptr<servers::IWebSocket> socket = m_server->NextPendingConnection();
        if (!socket)
            return;
        auto* client = new Client(std::move(socket), this);
        m_clients << client;
        // The listeners keep this guard instead of the bare pointer: a queued message may be
        // delivered after the client was deleted, and OnTextMessage then receives null.
        const QPointer<Client> guard(client);
        client->socket->SetListeners({
            .textMessage =
                [this, guard](const QString& text) {
                    // Off the connection's own signal: a script that waits runs an event loop, in which the next
                    // messages, "script.cancel" among them, must still arrive.
                    QMetaObject::invokeMethod(
                        this, [this, guard, text] { OnTextMessage(guard, text); }, Qt::QueuedConnection);
                },
            .disconnected = [this, guard] { OnDisconnected(guard); },
        });
    }
}

// Called from the client's own socket. Deleting the client at once would destroy the socket while
// its callback is still running, hence deleteLater.
void AutomationServer::OnDisconnected(Client* client)
{
    if (!client)
        return;
    m_clients.removeAll(client);
    client->deleteLater();
}

// A null client is normal here, as the connection may have closed while the script ran; the result
// is then dropped.
void AutomationServer::SendResult(Client* client, const QJsonValue& id, const QJsonValue& result)
{
    if (client)
        client->socket->SendText(ResultText(id, result));
}

void AutomationServer::SendError(Client* client, const QJsonValue& id, int code, const QString& message,
                                 const QJsonValue& data)
{
    if (client)
        client->socket->SendText(ErrorText(id, code, message, data));
}

void AutomationServer::OnTextMessage(Client* client, const QString& text)
{
    // Gone meanwhile: nobody to answer.
    if (!client)
        return;
    // The object can still exist after Stop or a disconnect has taken it off the list, because
    // deleteLater has yet to act. No script may start for such a connection.
    if (!m_clients.contains(client)) {
        SendError(client, QJsonValue(), kUnauthorized, QStringLiteral("Unauthorized"), QJsonValue());
        return;
    }
    // Parsed a second time, because the servers' thread hands on the text and not the document it
    // made of it.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        SendError(client, QJsonValue(), kParseError, QStringLiteral("Parse error"), QJsonValue());
        return;
    }
    const QJsonObject request = document.object();
    const QJsonValue id = request.contains(QStringLiteral("id")) ? request.value(QStringLiteral("id"))
                                                                 : QJsonValue(QJsonValue::Undefined);
    const QString method = request.value(QStringLiteral("method")).toString();
    const QJsonObject params = request.value(QStringLiteral("params")).toObject();
    // The run may wait behind another script and outlast the connection, so the lambdas below
    // capture this guard and never `client` itself.
    const QPointer<Client> guard(client);

    // "script.cancel", unknown methods and text that is no request were answered on the servers' thread.
    if (method == QLatin1StringView("api.info")) {
        SendResult(client, id, ApiInfo());
    } else if (method == QLatin1StringView("script.run")) {
        // Checked before the run is queued, so a client with wrong params hears of it now and not
        // after the scripts ahead of it.
        if (const QString invalid = InvalidRunParams(params); !invalid.isEmpty()) {
            SendError(client, id, kInvalidParams, invalid, QJsonValue());
            return;
        }
        m_runs->Run([this, guard, id, params] { RunAndAnswer(guard, id, params); });
    } else if (method == QLatin1StringView("stubs.get")) {
        SendResult(client, id, QJsonObject{{QStringLiteral("source"), m_service->GenerateStubs()}});
    } else if (method == QLatin1StringView("scene.snapshot")) {
        // Read-only, so that it opens no undo step, whatever the clients may do.
        m_runs->Run([this, guard, id] {
            // Goes the same way as a client's script, so the reply is a whole run result, with the
            // snapshot under "value" and a failure under "error". The run gets a new id, as none
            // is passed.
            const QJsonValue result = RunScriptRequest(
                {{QStringLiteral("source"), QString::fromLatin1(kSnapshotSource)}}, QStringLiteral("snapshot"), false);
            SendResult(guard, id, result);
        });
    } else {
        // Reached only if a name is added to kServedMethods without a branch here; the client then
        // still gets an answer.
        SendError(client, id, kMethodNotFound, QStringLiteral("Method not found"), QJsonValue());
    }
}

void AutomationServer::RunAndAnswer(const QPointer<Client>& client, const QJsonValue& id, const QJsonObject& params)
{
    QJsonObject request = params;
    // The id has to be settled before the script starts, because log lines are matched by it and
    // may come as soon as RunScriptRequest runs. A client that named no run learns the id from its
    // log messages or from the result.
    if (!request.contains(QStringLiteral("runId")))
        request.insert(QStringLiteral("runId"), NewUid());
    const QString runId = request.value(QStringLiteral("runId")).toString();

    // The connection ends with the client, should it go while the script waits.
    QMetaObject::Connection forwarder;
    if (client) {
        Client* receiver = client;
        forwarder = connect(m_service, &ScriptingService::scriptLog, receiver,
                            [receiver, runId](const QString& lineRunId, int level, const QString& message,
                                              const QString& chunk, int line) {
                                // The service emits this signal for the lines of other runs as
                                // well, and those must not reach this client.
                                if (lineRunId != runId)
                                    return;
                                receiver->socket->SendText(Compact({
                                    {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                    {QStringLiteral("method"), QStringLiteral("script.log")},
                                    {QStringLiteral("params"), QJsonObject{{QStringLiteral("runId"), lineRunId},
                                                                           {QStringLiteral("level"), level},
                                                                           {QStringLiteral("message"), message},
                                                                           {QStringLiteral("chunk"), chunk},
                                                                           {QStringLiteral("line"), line}}},
                                }));
                            });
    }
    // Returns only when the script has ended. A waiting script runs an event loop meanwhile, so
    // `client` may be null from here on; both senders allow for that.
    const QJsonValue result = RunScriptRequest(request, QStringLiteral("remote"), m_allowSceneEdits);
    // Forwarding stops before the result is sent, so no log message follows the result of its run.
    // With no client the handle is empty, and disconnecting it does nothing.
    disconnect(forwarder);
    // Undefined means that the script was never started. A script that ran and failed is an
    // ordinary result with "ok" false.
    if (result.isUndefined())
        SendError(client, id, kInvalidParams, QStringLiteral("Invalid script or source path"), QJsonValue());
    else
        SendResult(client, id, result);
}

// Runs one script to its end and returns its outcome as JSON, or undefined when the params give no
// usable source: neither text nor path, a file that cannot be read or lies outside the script
// folders, or a text that is too long.
QJsonValue AutomationServer::RunScriptRequest(const QJsonObject& params, const QString& defaultChunkName,
                                              bool allowSceneEdits)
{
    ScriptRunOptions options;
    options.ephemeral = true;
    options.allowSceneWrite = allowSceneEdits;
    const QString filename = params.value(QStringLiteral("filename")).toString();
    options.name = filename.isEmpty() ? defaultChunkName : filename;
    options.runId = params.value(QStringLiteral("runId")).toString();
    if (options.runId.isEmpty())
        options.runId = NewUid();
    options.timeoutMs = TimeoutMs(params.value(QStringLiteral("timeoutMs")));
    options.showConsoleOnError = false;
    options.environmentRef = -1;
    options.caller = ScriptCaller::AutomationClient;
    options.maxResultItems = kMaxSentResultItems;

    QString source = params.value(QStringLiteral("source")).toString();
    // Inline source wins: the path is looked at only when the source is missing, empty or not a
    // string.
    if (source.isEmpty()) {
        const QString path = params.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        const std::optional<QString> text = ReadScriptFile(path, m_service->ScriptSearchPaths());
        if (!text)
            return QJsonValue(QJsonValue::Undefined);
        source = *text;
        // Takes the place of any "filename" from the params, so that messages about the script
        // name the file it was read from.
        options.name = QFileInfo(path).absoluteFilePath();
    }
    if (source.size() > kMaxSourceChars)
        return QJsonValue(QJsonValue::Undefined);

    const ScriptRunOutcome outcome = m_service->RunSource(source, options);
    // QJsonObject leaves out undefined values, so a script that returns nothing gets an explicit
    // null and clients always find "value".
    QJsonObject result{
        {QStringLiteral("ok"), outcome.ok},
        {QStringLiteral("runId"), outcome.runId},
        {QStringLiteral("value"), outcome.value.isUndefined() ? QJsonValue() : outcome.value},
        {QStringLiteral("logs"), LogsToJson(outcome.logs)},
        {QStringLiteral("durationMs"), double(outcome.durationMs)},
    };
    // "error" is present only on failure, so clients can go by "ok" or by this member alike.
    if (!outcome.ok) {
        result.insert(QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), outcome.error},
                                                           {QStringLiteral("traceback"), outcome.traceback},
                                                           {QStringLiteral("chunk"), outcome.chunk},
                                                           {QStringLiteral("line"), outcome.line}});
    }
    return result;
}

// "allowSceneEdits" tells a client beforehand whether its "script.run" may change a board. The
// setting is fixed from one Start to the next, while the list of boards is gathered anew on each
// call.
QJsonObject AutomationServer::ApiInfo() const
{
    QJsonArray boards;
    for (BoardCanvas* canvas : m_service->Canvases()) {
        const QUuid id = m_service->BoardId(canvas);
        boards << QJsonObject{{QStringLiteral("id"), id.toString(QUuid::WithoutBraces)},
                              {QStringLiteral("title"), m_service->BoardTitle(id)},
                              {QStringLiteral("readOnly"), canvas->IsReadOnly()}};
    }
    return {
        {QStringLiteral("name"), QStringLiteral("Tessary")},
        {QStringLiteral("appVersion"), AppVersion()},
        {QStringLiteral("apiVersion"), kApiVersion},
        {QStringLiteral("protocolVersion"), kProtocolVersion},
        {QStringLiteral("port"), int(Port())},
        {QStringLiteral("activeBoard"), m_service->ActiveBoardId().toString(QUuid::WithoutBraces)},
        {QStringLiteral("allowSceneEdits"), m_allowSceneEdits},
        {QStringLiteral("mcpVersion"), kMcpVersion},
        {QStringLiteral("boards"), boards},
    };
}

} // namespace tessary::scripting
