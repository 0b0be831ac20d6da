#include "tests/support/HttpServer.h"

#include <QTcpSocket>

#include <algorithm>
#include <optional>

namespace test {
namespace {

/// Nothing while the request is still incomplete.
std::optional<HttpRequest> ParseHttpRequest(const QByteArray& data)
{
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.takeFirst().split(' ');
    HttpRequest request{start.value(0), QUrl::fromEncoded(start.value(1)), {}, data.mid(headEnd + 4)};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

HttpServer::HttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback: %s", qPrintable(m_server.errorString()));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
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

int HttpServer::RequestCount(const QString& path) const
{
    return int(
        std::ranges::count_if(m_requests, [&](const HttpRequest& request) { return request.url.path() == path; }));
}

void HttpServer::Accept(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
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

    m_requests << request;
    const Handler handler = m_routes.value(request.url.path());
    const HttpResponse response = handler ? handler(request) : HttpResponse{.status = 404};
    if (response.delivery == EDelivery::Silent)
        return;
    if (response.delivery == EDelivery::Held) {
        m_held << HeldAnswer{socket, request.method, response};
        return;
    }
    Write(socket, request.method, response);
}

qsizetype HttpServer::HeldOpenCount() const
{
    return std::count_if(m_held.begin(), m_held.end(), [](const HeldAnswer& held) {
        return held.socket && held.socket->state() == QAbstractSocket::ConnectedState;
    });
}

void HttpServer::ReleaseHeld()
{
    for (HeldAnswer& held : std::exchange(m_held, {})) {
        held.response.delivery = HttpResponse::EDelivery::Whole;
        if (held.socket)
            Write(held.socket, held.method, held.response);
    }
}

void HttpServer::Write(QTcpSocket* socket, const QByteArray& method, const HttpResponse& response)
{
    using EDelivery = HttpResponse::EDelivery;

    QMap<QByteArray, QByteArray> headers = {{"Connection", "close"},
                                            {"Content-Length", QByteArray::number(response.body.size())},
                                            {"Content-Type", response.contentType}};
    headers.insert(response.headers);
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n");
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        socket->write(it.key() + ": " + it.value() + "\r\n");
    socket->write("\r\n");

    if (method != "HEAD")
        socket->write(response.delivery == EDelivery::Whole ? response.body
                                                            : response.body.left(response.body.size() / 2));
    if (response.delivery != EDelivery::Stalled)
        socket->disconnectFromHost();
}

} // namespace test
