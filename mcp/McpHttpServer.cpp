#include "mcp/McpHttpServer.h"

#include "mcp/McpCore.h"
#include "mcp/ServerThread.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace tessary::mcp {
namespace {

using namespace jsonrpc;

constexpr qsizetype kMaxHeaderBytes = 32 * 1024;
constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;

QJsonObject ErrorResponse(const QJsonValue& id, int code, const QString& message)
{
    return {
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("id"), id},
        {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}}};
}

QString ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QStringLiteral("OK");
    case 202:
        return QStringLiteral("Accepted");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 411:
        return QStringLiteral("Length Required");
    case 413:
        return QStringLiteral("Payload Too Large");
    case 431:
        return QStringLiteral("Request Header Fields Too Large");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return QStringLiteral("Error");
    }
}

// Takes as long for every wrong token of a length, so that timing tells a local prober nothing of the token.
bool SameSecret(const QByteArray& given, const QByteArray& secret)
{
    if (given.size() != secret.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return difference == 0;
}

// QJsonDocument reads only objects and arrays; a lone value in brackets is an array of one.
bool IsJsonScalar(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1;
}

} // namespace

/// How the connections, on the server thread, reach the core on its own thread; null once the core retires. Held
/// while calling the core, so that it cannot retire meanwhile.
struct McpHttpServer::CoreLink {
    QMutex mutex;
    McpCore* core = nullptr;
};

/// How a reply that the core sends from its thread reaches the connection; null once the connection is gone.
struct McpHttpServer::ConnectionLink {
    QMutex mutex;
    QObject* connection = nullptr;
    std::function<void(const QJsonObject&)> send;
};

/// One accepted socket and the one request it carries, on the server thread; a child of the TCP server until it
/// deletes itself.
class McpHttpServer::ClientConnection : public QObject
{
public:
    ClientConnection(QTcpSocket* socket, std::shared_ptr<CoreLink> core, const QString& token, int timeoutMs,
                     QObject* parent);
    ~ClientConnection() override;

private:
    void OnReadyRead();
    void ProcessBuffer();
    bool ParseHeaders(const QByteArray& headerBlock);
    bool IsAuthorized() const;
    void Dispatch(const QByteArray& body);
    void SendJson(int status, const QJsonObject& message);
    void SendEmpty(int status);
    void SendRaw(int status, const QByteArray& body, const QString& contentType);
    void OnDisconnected();
    void OnTimeout();
    void CancelPending();
    /// Sends the core's reply, from whatever thread it comes.
    ReplyFunction Reply() const;

    QTcpSocket* m_socket = nullptr;
    std::shared_ptr<CoreLink> m_core;
    std::shared_ptr<ConnectionLink> m_self;
    QString m_token;
    QByteArray m_buffer;
    QHash<QByteArray, QByteArray> m_headers;
    QTimer* m_timer = nullptr;
    /// When m_timer fires.
    QDeadlineTimer m_deadline;
    QString m_method;
    QString m_path;
    qint64 m_contentLength = -1;
    QJsonValue m_pendingId;
    /// The core's number of the pending tool call; 0 for none. The core numbers it on its own thread.
    std::shared_ptr<std::atomic<quint64>> m_pendingCall = std::make_shared<std::atomic<quint64>>(0);
    bool m_headersDone = false;
    bool m_answered = false;
    bool m_dispatched = false;
};

/// The TCP server and its connections, on the server thread.
class McpHttpServer::Listener : public QObject
{
public:
    Listener(std::shared_ptr<CoreLink> core, const QString& token, int timeoutMs)
        : m_timeoutMs(timeoutMs)
        , m_core(std::move(core))
        , m_token(token)
    {
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (m_server->hasPendingConnections()) {
                if (QTcpSocket* socket = m_server->nextPendingConnection())
                    new ClientConnection(socket, m_core, m_token, m_timeoutMs.load(), m_server);
            }
        });
    }
    /// The connections go with the server, each cancelling its request in the core, which still lives.
    ~Listener() override { delete m_server; }

    QTcpServer* const m_server = new QTcpServer(this);
    std::atomic<int> m_timeoutMs = 0;

private:
    std::shared_ptr<CoreLink> m_core;
    QString m_token;
};

McpHttpServer::ClientConnection::ClientConnection(QTcpSocket* socket, std::shared_ptr<CoreLink> core,
                                                  const QString& token, int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_core(std::move(core))
    , m_self(std::make_shared<ConnectionLink>())
    , m_token(token)
    , m_timer(new QTimer(this))
{
    m_self->connection = this;
    m_self->send = [this](const QJsonObject& response) { SendJson(200, response); };
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { OnReadyRead(); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { OnDisconnected(); });
    m_timer->setSingleShot(true);
    // Never early: the call is told the deadline, and keeps time before it to answer in. A coarse timer may end up to
    // a twentieth of the time sooner, which took that time away.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(timeoutMs);
    connect(m_timer, &QTimer::timeout, this, [this] { OnTimeout(); });
    m_deadline.setRemainingTime(timeoutMs);
    m_timer->start();
}

McpHttpServer::ClientConnection::~ClientConnection()
{
    {
        const QMutexLocker lock(&m_self->mutex);
        m_self->connection = nullptr;
        m_self->send = {};
    }
    if (!m_answered)
        CancelPending();
}

ReplyFunction McpHttpServer::ClientConnection::Reply() const
{
    return [link = m_self](const QJsonObject& response) {
        const QMutexLocker lock(&link->mutex);
        if (link->connection)
            QMetaObject::invokeMethod(
                link->connection,
                [link, response] {
                    if (link->send)
                        link->send(response);
                },
                Qt::AutoConnection);
    };
}

void McpHttpServer::ClientConnection::OnReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    if (!m_dispatched && !m_answered) {
        m_buffer += bytes;
        ProcessBuffer();
    }
}

void McpHttpServer::ClientConnection::ProcessBuffer()
{
    if (!m_headersDone) {
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_buffer.size() > kMaxHeaderBytes)
                SendRaw(431, {}, QStringLiteral("text/plain"));
            return;
        }
        const QByteArray headerBlock = m_buffer.left(end);
        m_buffer.remove(0, end + 4);
        if (!ParseHeaders(headerBlock))
            return;
        m_headersDone = true;
        if (m_headers.value("expect").toLower().contains("100-continue"))
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        if (m_contentLength == 0) {
            SendJson(400,
                     ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Content-Length is required.")));
            return;
        }
        if (m_contentLength > kMaxBodyBytes) {
            SendRaw(413, {}, QStringLiteral("text/plain"));
            return;
        }
    }
    if (m_buffer.size() < m_contentLength)
        return;
    const QByteArray body = m_buffer.left(m_contentLength);
    m_buffer.clear();
    m_dispatched = true;
    Dispatch(body);
}

bool McpHttpServer::ClientConnection::ParseHeaders(const QByteArray& headerBlock)
{
    const QList<QByteArray> lines = headerBlock.split('\n');
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    if (requestLine.size() < 3 || !requestLine[2].startsWith("HTTP/")) {
        SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Malformed request line.")));
        return false;
    }
    m_method = QString::fromLatin1(requestLine[0]);
    const QString target = QString::fromLatin1(requestLine[1]);
    m_path = QUrl(target, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    if (m_path.isEmpty())
        m_path = target;

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon <= 0)
            continue;
        m_headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }

    // Before the method and the token, so that a page in a browser is refused whatever it sends.
    if (!m_headers.value("origin").isEmpty()) {
        SendJson(403, ErrorResponse(QJsonValue::Null, kInvalidRequest,
                                    QStringLiteral("Origin is not allowed for local MCP requests.")));
        return false;
    }
    if (m_method != QLatin1StringView("POST")) {
        SendRaw(405, {}, QStringLiteral("text/plain"));
        return false;
    }
    if (!IsAuthorized()) {
        SendJson(401, ErrorResponse(QJsonValue::Null, kUnauthorized, QStringLiteral("Unauthorized")));
        return false;
    }
    if (const QByteArray version = m_headers.value("mcp-protocol-version"); !version.isEmpty()) {
        const QString text = QString::fromLatin1(version);
        const QMutexLocker lock(&m_core->mutex);
        if (!m_core->core || !m_core->core->IsSupportedVersion(text)) {
            SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest,
                                        QStringLiteral("Unsupported MCP protocol version: %1").arg(text)));
            return false;
        }
        m_core->core->NoteProtocolVersion(text);
    }
    bool ok = false;
    const auto lengthHeader = m_headers.constFind("content-length");
    const qint64 length = lengthHeader == m_headers.cend() ? -1 : lengthHeader->toLongLong(&ok, 10);
    if (!ok || length < 0) {
        SendJson(411, ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Content-Length is required.")));
        return false;
    }
    m_contentLength = length;
    return true;
}

bool McpHttpServer::ClientConnection::IsAuthorized() const
{
    QString path = m_path;
    while (path.endsWith(u'/'))
        path.chop(1);
    const QByteArray token = m_token.toUtf8();
    const QLatin1StringView prefix("/mcp/");
    if (path.startsWith(prefix)) {
        QString rest = path.sliced(prefix.size());
        if (rest.endsWith(QLatin1StringView("/mcp")))
            rest.chop(4);
        return SameSecret(rest.toUtf8(), token);
    }
    if (path == QLatin1StringView("/mcp"))
        return SameSecret(m_headers.value("authorization"), "Bearer " + token);
    return false;
}

void McpHttpServer::ClientConnection::Dispatch(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        if (IsJsonScalar(body))
            SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request")));
        else
            SendJson(400, ErrorResponse(QJsonValue::Null, kParseError, QStringLiteral("Parse error")));
        return;
    }
    if (document.isArray()) {
        SendJson(400,
                 ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Batch requests are not supported.")));
        return;
    }
    const QMutexLocker lock(&m_core->mutex);
    McpCore* core = m_core->core;
    if (!document.isObject() || !core) {
        SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request")));
        return;
    }
    const QJsonObject message = document.object();
    if (!message.contains(QStringLiteral("id"))) {
        // The cancelled call's script stops now, while it holds the core's thread; the core learns the rest there.
        if (message.value(QStringLiteral("method")).toString() == QLatin1StringView("notifications/cancelled"))
            core->InterruptRequest(
                message.value(QStringLiteral("params")).toObject().value(QStringLiteral("requestId")));
        QMetaObject::invokeMethod(
            core, [core, message] { core->HandleNotification(message); }, Qt::QueuedConnection);
        SendEmpty(202);
        return;
    }
    m_pendingId = message.value(QStringLiteral("id"));
    if (core->HandleAtOnce(message, Reply()))
        return;
    // Numbered on the core's thread before the tool starts: its script may let the event loop run there, and the
    // client leave, before the request returns.
    QMetaObject::invokeMethod(
        core,
        [core, message, reply = Reply(), call = m_pendingCall, deadline = m_deadline] {
            core->HandleRequest(message, reply, call.get(), deadline);
        },
        Qt::QueuedConnection);
}

void McpHttpServer::ClientConnection::SendJson(int status, const QJsonObject& message)
{
    if (m_answered)
        return;
    const QByteArray json = QJsonDocument(message).toJson(QJsonDocument::Compact);
    const QByteArray accept = m_headers.value("accept").toLower();
    if (!accept.isEmpty() && accept.contains("text/event-stream") && !accept.contains("application/json") &&
        !accept.contains("*/*")) {
        SendRaw(status, "data: " + json + "\n\n", QStringLiteral("text/event-stream"));
    } else {
        SendRaw(status, json, QStringLiteral("application/json; charset=utf-8"));
    }
}

void McpHttpServer::ClientConnection::SendEmpty(int status)
{
    if (!m_answered)
        SendRaw(status, {}, QStringLiteral("application/json"));
}

void McpHttpServer::ClientConnection::SendRaw(int status, const QByteArray& body, const QString& contentType)
{
    // Every response ends the exchange, refusals too: the timer has nothing left to bound.
    m_answered = true;
    m_timer->stop();
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status).toUtf8() + "\r\n";
    bytes += "Content-Type: " + contentType.toUtf8() + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    bytes += body;
    m_socket->write(bytes);
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void McpHttpServer::ClientConnection::OnTimeout()
{
    if (m_answered)
        return;
    SendJson(504, ErrorResponse(m_pendingId, kRequestTimedOut, QStringLiteral("Request timed out")));
    // A client told that its call failed may well call again: the call must not go on to change the board behind
    // that answer. Answered first, so that the reply of the cancelled call finds the connection answered.
    CancelPending();
}

void McpHttpServer::ClientConnection::OnDisconnected()
{
    if (!m_answered)
        CancelPending();
    m_answered = true;
    deleteLater();
}

void McpHttpServer::ClientConnection::CancelPending()
{
    // The connection's own call, not every call of that id: another client may have picked the same one.
    if (m_pendingId.isUndefined() || m_pendingId.isNull())
        return;
    const QMutexLocker lock(&m_core->mutex);
    McpCore* core = m_core->core;
    if (!core)
        return;
    // Its script stops now; the core, on its thread, drops the call from the queue, or runs the tool's own cancel
    // action, once it has numbered it.
    core->InterruptCall(m_pendingCall->load());
    QMetaObject::invokeMethod(
        core, [core, call = m_pendingCall] { core->CancelCall(call->load()); }, Qt::QueuedConnection);
}

// The server

McpHttpServer::McpHttpServer(BoardBackend* backend, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
{
}

McpHttpServer::~McpHttpServer()
{
    Stop();
}

bool McpHttpServer::Start(quint16 port, const QString& token, QString* error)
{
    Stop();
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty()) {
        if (error)
            *error = QStringLiteral("The MCP token is empty.");
        return false;
    }
    m_token = trimmed;
    m_core = new McpCore(m_backend, this);
    m_link = std::make_shared<CoreLink>();
    m_link->core = m_core;
    QString why;
    RunOnServerThread([&] {
        auto* listener = new Listener(m_link, m_token, m_requestTimeoutMs);
        if (listener->m_server->listen(QHostAddress(QHostAddress::LocalHost), port)) {
            m_port = listener->m_server->serverPort();
            m_listener = listener;
        } else {
            why = listener->m_server->errorString();
            delete listener;
        }
    });
    if (!m_listener) {
        if (error)
            *error = QStringLiteral("Could not listen on 127.0.0.1:%1: %2").arg(port).arg(why);
        Stop();
        return false;
    }
    return true;
}

void McpHttpServer::Stop()
{
    if (Listener* listener = std::exchange(m_listener, nullptr))
        RunOnServerThread([listener] { delete listener; });
    if (m_link) {
        const QMutexLocker lock(&m_link->mutex);
        m_link->core = nullptr;
    }
    m_link.reset();
    if (McpCore* core = std::exchange(m_core, nullptr)) {
        core->setParent(nullptr);
        core->Retire();
    }
    m_port = 0;
}

void McpHttpServer::SetRequestTimeoutMs(int timeoutMs)
{
    m_requestTimeoutMs = timeoutMs;
    if (m_listener)
        m_listener->m_timeoutMs.store(timeoutMs);
}

quint16 McpHttpServer::Port() const
{
    return m_listener ? m_port : 0;
}

QString McpHttpServer::Url() const
{
    if (!IsRunning())
        return {};
    return QStringLiteral("http://127.0.0.1:%1/mcp/%2").arg(m_port).arg(m_token);
}

bool McpHttpServer::IsRunning() const
{
    return m_listener != nullptr;
}

} // namespace tessary::mcp
