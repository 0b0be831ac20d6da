#include "mcp/McpHttpServer.h"

#include "mcp/McpCore.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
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

/// One accepted socket and the one request it carries; a child of the TCP server until it deletes itself.
class McpHttpServer::ClientConnection : public QObject
{
public:
    ClientConnection(QTcpSocket* socket, McpCore* core, const QString& token, int timeoutMs, QObject* parent);
    ~ClientConnection() override;

    /// Inside its own handling, which a tool's script may have let the event loop run from: not to be deleted.
    bool IsBusy() const { return m_busyDepth > 0; }
    /// Closes the socket, cancels what it waits for, and deletes the connection once its handling has returned.
    void Abandon();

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
    void DeleteWhenIdle();

    QTcpSocket* m_socket = nullptr;
    QPointer<McpCore> m_core;
    QString m_token;
    QByteArray m_buffer;
    QHash<QByteArray, QByteArray> m_headers;
    QTimer* m_timer = nullptr;
    QString m_method;
    QString m_path;
    qint64 m_contentLength = -1;
    QJsonValue m_pendingId;
    /// The core's number of the pending tool call; 0 for none.
    quint64 m_pendingCall = 0;
    bool m_headersDone = false;
    bool m_answered = false;
    bool m_dispatched = false;
    int m_busyDepth = 0;
    bool m_deleteWhenIdle = false;
};

McpHttpServer::ClientConnection::ClientConnection(QTcpSocket* socket, McpCore* core, const QString& token,
                                                  int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_core(core)
    , m_token(token)
    , m_timer(new QTimer(this))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { OnReadyRead(); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { OnDisconnected(); });
    m_timer->setSingleShot(true);
    m_timer->setInterval(timeoutMs);
    connect(m_timer, &QTimer::timeout, this, [this] { OnTimeout(); });
    m_timer->start();
}

McpHttpServer::ClientConnection::~ClientConnection()
{
    if (!m_answered)
        CancelPending();
}

void McpHttpServer::ClientConnection::Abandon()
{
    m_socket->disconnect(this);
    m_timer->stop();
    if (!m_answered)
        CancelPending();
    m_answered = true;
    m_core = nullptr;
    m_socket->abort();
    setParent(nullptr);
    DeleteWhenIdle();
}

void McpHttpServer::ClientConnection::DeleteWhenIdle()
{
    if (m_busyDepth > 0)
        m_deleteWhenIdle = true;
    else
        deleteLater();
}

void McpHttpServer::ClientConnection::OnReadyRead()
{
    ++m_busyDepth;
    const QByteArray bytes = m_socket->readAll();
    if (!m_dispatched && !m_answered) {
        m_buffer += bytes;
        ProcessBuffer();
    }
    // A tool call that the request started may have let the event loop run, and the client go or the server stop.
    if (--m_busyDepth == 0 && m_deleteWhenIdle)
        deleteLater();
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
        if (!m_core || !m_core->IsSupportedVersion(text)) {
            SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest,
                                        QStringLiteral("Unsupported MCP protocol version: %1").arg(text)));
            return false;
        }
        m_core->NoteProtocolVersion(text);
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
    if (!document.isObject() || !m_core) {
        SendJson(400, ErrorResponse(QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request")));
        return;
    }
    const QJsonObject message = document.object();
    if (!message.contains(QStringLiteral("id"))) {
        m_core->HandleNotification(message);
        SendEmpty(202);
        return;
    }
    m_pendingId = message.value(QStringLiteral("id"));
    const QPointer<ClientConnection> self(this);
    // Numbered before the tool starts: its script may let the event loop run, and the client leave, before this
    // returns.
    m_core->HandleRequest(
        message,
        [self](const QJsonObject& response) {
            if (self)
                self->SendJson(200, response);
        },
        &m_pendingCall);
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
    DeleteWhenIdle();
}

void McpHttpServer::ClientConnection::CancelPending()
{
    // The connection's own call, not every call of that id: another client may have picked the same one.
    if (m_core && !m_pendingId.isUndefined() && !m_pendingId.isNull())
        m_core->CancelCall(m_pendingCall);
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
    m_tcpServer = new QTcpServer(this);
    if (!m_tcpServer->listen(QHostAddress(QHostAddress::LocalHost), port)) {
        if (error) {
            *error = QStringLiteral("Could not listen on 127.0.0.1:%1: %2").arg(port).arg(m_tcpServer->errorString());
        }
        delete m_tcpServer;
        m_tcpServer = nullptr;
        delete m_core;
        m_core = nullptr;
        return false;
    }
    m_port = m_tcpServer->serverPort();
    connect(m_tcpServer, &QTcpServer::newConnection, this, &McpHttpServer::OnNewConnection);
    return true;
}

void McpHttpServer::Stop()
{
    if (m_tcpServer) {
        m_tcpServer->close();
        // A connection whose tool call runs now is on the stack below: it goes once that call has returned.
        for (QObject* child : m_tcpServer->children()) {
            if (auto* connection = dynamic_cast<ClientConnection*>(child); connection && connection->IsBusy())
                connection->Abandon();
        }
        // The connections go with it, each cancelling its request in the core, which still lives.
        delete m_tcpServer;
        m_tcpServer = nullptr;
    }
    if (m_core) {
        McpCore* core = m_core;
        m_core = nullptr;
        core->setParent(nullptr);
        core->Retire();
    }
    m_port = 0;
}

quint16 McpHttpServer::Port() const
{
    return m_tcpServer ? m_port : 0;
}

QString McpHttpServer::Url() const
{
    if (!IsRunning())
        return {};
    return QStringLiteral("http://127.0.0.1:%1/mcp/%2").arg(m_port).arg(m_token);
}

bool McpHttpServer::IsRunning() const
{
    return m_tcpServer != nullptr;
}

void McpHttpServer::OnNewConnection()
{
    while (m_tcpServer && m_tcpServer->hasPendingConnections()) {
        QTcpSocket* socket = m_tcpServer->nextPendingConnection();
        if (socket)
            new ClientConnection(socket, m_core, m_token, m_requestTimeoutMs, m_tcpServer);
    }
}

} // namespace tessary::mcp
