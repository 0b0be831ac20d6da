/*
 * Serves scripted HTTP answers from the thread that runs the test's event loop. Accept() gathers
 * the bytes of a connection until they parse as a whole request; Answer() records it, finds the
 * handler by path, and then drops the response, holds it or passes it to Write(). Write() sends
 * the headers, and leaves endless and slow bodies to callbacks bound to the socket. No step
 * blocks, so a test must keep its event loop running for an answer to get out.
 */
#include "tests/support/HttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace test {
namespace {

/// Nothing while the request is still incomplete.
std::optional<HttpRequest> ParseHttpRequest(const QByteArray& data)
{
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at the line feed leaves a carriage return on each line: on the first it ends up in
    // the unused third word, on the others trimmed() removes it.
    QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.takeFirst().split(' ');
    HttpRequest request{start.value(0), QUrl::fromEncoded(start.value(1)), {}, data.mid(headEnd + 4)};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Without the header the value is empty and counts as 0, so the request is complete at the
    // blank line. With a length of 10 and 4 bytes received, the caller tries again when more
    // arrives.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

HttpServer::HttpServer()
{
    // No port is given, so the system picks a free one, which Url() asks for later.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback: %s", qPrintable(m_server.errorString()));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // One signal can stand for several waiting connections, hence the loop. The sockets are
        // children of m_server, which is declared last and thus destroyed first, so their
        // callbacks end before the members they use.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            Accept(socket);
    });
}

void HttpServer::Route(const QString& path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void HttpServer::Route(const QString& path, const HttpResponse& response)
{
    Route(path, [response](const HttpRequest&) { return response; });
}

void HttpServer::Serve(const QString& path, const QByteArray& body, const QByteArray& contentType)
{
    Route(path, HttpResponse{.body = body, .contentType = contentType});
}

QUrl HttpServer::Url(const QString& path) const
{
    return QUrl("http://127.0.0.1:" + QString::number(m_server.serverPort()) + path);
}

// The query is left out of the comparison: a request for "/a?x=1" counts for "/a", just as it
// finds that route.
int HttpServer::RequestCount(const QString& path) const
{
    return int(
        std::ranges::count_if(m_requests, [&](const HttpRequest& request) { return request.url.path() == path; }));
}

void HttpServer::Accept(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // `received` lives in the callback and so belongs to one connection; a request may come in
    // several reads.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const auto request = ParseHttpRequest(received)) {
            received.clear();
            Answer(socket, *request);
        }
    });
}

void HttpServer::Answer(QTcpSocket* socket, const HttpRequest& request)
{
    using EDelivery = HttpResponse::EDelivery;

    // Recorded before the handler runs, so the handler can count its own request; paths without a
    // route are recorded too.
    m_requests << request;
    // A copy, so a handler may replace its own route while it runs. An unknown path gives an empty
    // function, which leads to the 404.
    const Handler handler = m_routes.value(request.url.path());
    const HttpResponse response = handler ? handler(request) : HttpResponse{.status = 404};
    if (response.delivery == EDelivery::Silent)
        return;
    if (response.delivery == EDelivery::Held) {
        // The method is kept because Write() needs it to leave out the body of an answer to HEAD.
        m_held << HeldAnswer{socket, request.method, response};
        return;
    }
    Write(socket, request.method, response);
}

qsizetype HttpServer::HeldOpenCount() const
{
    // The pointer turns null once the socket is deleted; the state also rules out one that has
    // closed but still awaits deletion.
    return std::count_if(m_held.begin(), m_held.end(), [](const HeldAnswer& held) {
        return held.socket && held.socket->state() == QAbstractSocket::ConnectedState;
    });
}

void HttpServer::ReleaseHeld()
{
    // The list is emptied before anything is sent, so each answer goes out at most once.
    for (HeldAnswer& held : std::exchange(m_held, {})) {
        // Without this change Write() would send only half of the body, as it does for any
        // delivery other than Whole that gets that far.
        held.response.delivery = HttpResponse::EDelivery::Whole;
        if (held.socket)
            Write(held.socket, held.method, held.response);
    }
}

void HttpServer::Write(QTcpSocket* socket, const QByteArray& method, const HttpResponse& response)
{
    using EDelivery = HttpResponse::EDelivery;

    // The length is that of the full body even for Cut and Stalled, so the client can tell that
    // bytes are missing.
    QMap<QByteArray, QByteArray> headers = {{"Connection", "close"},
                                            {"Content-Length", QByteArray::number(response.body.size())},
                                            {"Content-Type", response.contentType}};
    if (response.delivery == EDelivery::Endless)
        headers.remove("Content-Length");
    // The response's own headers replace the defaults, but only when spelled in the same case:
    // "content-type" would be sent beside "Content-Type".
    headers.insert(response.headers);
    // HTTP does not allow a length next to a transfer encoding. The body is written as it stands,
    // so the handler must encode it.
    if (headers.contains("Transfer-Encoding"))
        headers.remove("Content-Length");
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n");
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        socket->write(it.key() + ": " + it.value() + "\r\n");
    socket->write("\r\n");

    if (method == "HEAD") {
        socket->disconnectFromHost();
        return;
    }
    if (response.delivery == EDelivery::Endless)
        return WriteEndlessly(socket, response.body);
    if (response.delivery == EDelivery::Trickle)
        return Trickle(socket, response.body);
    // A body of 7 bytes is cut to 3. disconnectFromHost() closes only after the queued bytes have
    // been written.
    socket->write(response.delivery == EDelivery::Whole ? response.body : response.body.left(response.body.size() / 2));
    if (response.delivery != EDelivery::Stalled)
        socket->disconnectFromHost();
}

void HttpServer::WriteEndlessly(QTcpSocket* socket, const QByteArray& body)
{
    // Kept topped up, so that the client gets data as fast as it reads and the server holds little of it.
    constexpr qint64 kQueuedBytes = 1 << 20;
    // Shared, because connect() stores a copy of `topUp` while the first call below uses the
    // original, and both must add to the same total.
    const auto sent = std::make_shared<qint64>(0);
    const auto topUp = [socket, body, sent] {
        // With a body of 64 KiB about 16 writes fill the queue; the next ones follow when
        // bytesWritten reports progress. The body must not be empty, since the loop advances by
        // its size.
        while (socket->bytesToWrite() < kQueuedBytes && *sent < HttpResponse::kEndlessBytes) {
            socket->write(body);
            *sent += body.size();
        }
        if (*sent >= HttpResponse::kEndlessBytes)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

void HttpServer::Trickle(QTcpSocket* socket, const QByteArray& body)
{
    // A child of the socket, so the timer stops when the connection's socket is deleted. A body of
    // 3 bytes goes out at about 100, 200 and 300 ms, and the connection closes at 400.
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, body, next = qsizetype{0}]() mutable {
        if (next < body.size())
            socket->write(body.mid(next++, 1));
        else
            socket->disconnectFromHost();
    });
    timer->start(HttpResponse::kTrickleIntervalMs);
}

} // namespace test
