#pragma once

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

namespace test {

struct HttpRequest {
    QByteArray method;
    QUrl url;                             ///< Path and query.
    QMap<QByteArray, QByteArray> headers; ///< Names in lower case.
    QByteArray body;
};

struct HttpResponse {
    enum class EDelivery {
        Whole,
        Cut,     ///< Half of the body, then the connection closes.
        Stalled, ///< Half of the body, then nothing.
        Silent,  ///< Not even a status line.
        Held,    ///< Whole, but only once ReleaseHeld() is called.
        Endless, ///< The body again and again, as fast as the client reads, without a length, up to kEndlessBytes.
        Trickle, ///< One byte of the body every kTrickleIntervalMs, then the connection closes.
    };
    static constexpr qint64 kEndlessBytes = qint64{4} << 30;
    static constexpr int kTrickleIntervalMs = 100;

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/octet-stream";
    QMap<QByteArray, QByteArray> headers;
    EDelivery delivery = EDelivery::Whole;

    static HttpResponse Redirect(const QUrl& target)
    {
        return {.status = 302, .headers = {{"Location", target.toEncoded()}}};
    }
};

/// A web server on a free loopback port, run by the test's event loop. Paths without a route give 404.
class HttpServer
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer();

    void Route(const QString& path, Handler handler);
    void Route(const QString& path, const HttpResponse& response);
    void Serve(const QString& path, const QByteArray& body, const QByteArray& contentType = "application/octet-stream");

    QUrl Url(const QString& path = {}) const;
    const QList<HttpRequest>& Requests() const { return m_requests; }
    int RequestCount(const QString& path) const;
    /// Sends the answers held back so far, in the order of their requests.
    void ReleaseHeld();
    qsizetype HeldCount() const { return m_held.size(); }
    /// Of those, the ones whose client is still connected.
    qsizetype HeldOpenCount() const;

private:
    void Accept(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const HttpRequest& request);
    static void Write(QTcpSocket* socket, const QByteArray& method, const HttpResponse& response);
    static void WriteEndlessly(QTcpSocket* socket, const QByteArray& body);
    static void Trickle(QTcpSocket* socket, const QByteArray& body);

    struct HeldAnswer {
        QPointer<QTcpSocket> socket;
        QByteArray method;
        HttpResponse response;
    };

    QMap<QString, Handler> m_routes;
    QList<HttpRequest> m_requests;
    QList<HeldAnswer> m_held;
    QTcpServer m_server;
};

} // namespace test
