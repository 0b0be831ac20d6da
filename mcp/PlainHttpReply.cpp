/*
 * Sends one HTTP request over its own socket and parses the answer as it arrives. Socket signals
 * drive it: Read moves new bytes into m_raw, ReadHead takes the status and headers off its front,
 * and ReadBody moves the decoded body into m_body, from which readData serves the caller. The
 * parse state lives in members, so a reply may be split anywhere between two reads. It ends
 * through Finish or Fail, whichever comes first, and isFinished() guards the steps after a signal,
 * because the caller's slots may abort in the middle of one.
 */
#include "mcp/PlainHttpReply.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace tessary::mcp {
namespace {

/// What the socket holds of the server's bytes between two turns of the event loop: the kernel holds back the rest.
constexpr qint64 kSocketBufferBytes = qint64{256} << 10;
/// A status line, a header line or a chunk's size line longer than this is no HTTP.
constexpr qsizetype kMaxLineBytes = 16 << 10;
constexpr qsizetype kMaxHeadBytes = 64 << 10;
constexpr quint16 kHttpPort = 80;
constexpr int kFirstErrorStatus = 400;
constexpr int kFirstServerErrorStatus = 500;
constexpr int kFinalStatusFrom = 200;

QNetworkReply::NetworkError SocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

QByteArray RequestText(const QNetworkRequest& request, const QByteArray& verb, const QByteArray& body)
{
    const QUrl url = request.url();
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() >= 0)
        host += ':' + QByteArray::number(url.port());

    QByteArray text = verb + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const QByteArray& name : request.rawHeaderList())
        text += name + ": " + request.rawHeader(name) + "\r\n";
    if (verb != "GET")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // One request for each connection: the body ends at the latest when the server closes it.
    text += "Connection: close\r\n\r\n";
    return text + body;
}

} // namespace

PlainHttpReply::PlainHttpReply(const QNetworkRequest& request, const QByteArray& verb, const QByteArray& body,
                               qint64 maxBodyBytes, QObject* parent)
    : QNetworkReply(parent)
    , m_socket(new QTcpSocket(this))
    , m_request(RequestText(request, verb, body))
    , m_maxBodyBytes(maxBodyBytes)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(verb == "GET" ? QNetworkAccessManager::GetOperation : QNetworkAccessManager::PostOperation);
    // Unbuffered keeps QIODevice from holding a copy of its own, so parsed bytes wait in m_body
    // alone.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_socket->setReadBufferSize(kSocketBufferBytes);
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_socket->write(m_request); });
    connect(m_socket, &QTcpSocket::readyRead, this, &PlainHttpReply::Read);
    // A close by the server is not yet a failure: it may be the regular end of a body without a
    // length, which Closed decides.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            Closed();
        else
            Fail(SocketError(error), m_socket->errorString());
    });
    const QUrl url = request.url();
    // Connecting may fail at once: the caller connects to the signals only after this returns.
    QTimer::singleShot(0, this, [this, host = url.host(), port = quint16(url.port(kHttpPort))] {
        // The caller may have aborted before the event loop got here, and a finished reply must
        // not connect.
        if (!isFinished())
            m_socket->connectToHost(host, port);
    });
}

PlainHttpReply::~PlainHttpReply()
{
    m_socket->abort();
}

void PlainHttpReply::abort()
{
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 PlainHttpReply::bytesAvailable() const
{
    return m_body.size() + QNetworkReply::bytesAvailable();
}

qint64 PlainHttpReply::readData(char* data, qint64 maxSize)
{
    // -1 means the end and 0 a pause. Bytes left in m_body are still served after the reply has
    // finished, so a caller may read everything in its finished() slot.
    if (m_body.isEmpty())
        return isFinished() ? -1 : 0;
    const qint64 count = std::min<qint64>(maxSize, m_body.size());
    std::memcpy(data, m_body.constData(), size_t(count));
    m_body.remove(0, count);
    return count;
}

void PlainHttpReply::Read()
{
    if (isFinished())
        return;
    m_raw += m_socket->readAll();
    if (!m_haveHead && !ReadHead())
        return;
    const qint64 before = m_received;
    const bool whole = ReadBody();
    if (isFinished())
        return;
    if (m_received != before) {
        emit readyRead();
        // With a Content-Length of 1000 and 300 bytes received, 700 remain and the total is 1000.
        // Other bodies have no known total, hence -1.
        emit downloadProgress(m_received, m_bodyKind == EBody::Length ? m_received + m_remaining : -1);
    }
    // A caller that heard of the bytes may have ended the reply.
    if (isFinished())
        return;
    // The limit is tested before the end, so a complete body that is too long still fails: with a
    // limit of 100, 100 bytes pass and 101 do not.
    if (m_received > m_maxBodyBytes)
        Fail(UnknownContentError, QStringLiteral("The reply is larger than %1 bytes").arg(m_maxBodyBytes));
    else if (whole)
        Finish();
}

bool PlainHttpReply::ReadHead()
{
    while (true) {
        const qsizetype end = m_raw.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_raw.size() > kMaxHeadBytes)
                Fail(ProtocolFailure, QStringLiteral("The server's reply has no end of its headers"));
            return false;
        }
        // Only the head leaves m_raw: what follows it in the same read is the start of the body,
        // or the next head after an interim answer. The lines keep their \r here, which trimmed()
        // drops later.
        const QList<QByteArray> lines = m_raw.left(end).split('\n');
        m_raw.remove(0, end + 4);
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        bool ok = false;
        const int status = statusLine.size() >= 2 ? statusLine.at(1).toInt(&ok) : 0;
        if (!statusLine.first().startsWith("HTTP/1.") || !ok || status < 100) {
            Fail(ProtocolFailure, QStringLiteral("The server's reply is not HTTP"));
            return false;
        }
        // Interim answers, such as 100 Continue, precede the one that counts.
        if (status < kFinalStatusFrom)
            continue;
        m_status = status;
        m_reason = statusLine.mid(2).join(' ');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& line = lines.at(i);
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                setRawHeader(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        }
        // Chunked wins when both headers are there, as HTTP/1.1 asks. With neither, m_bodyKind
        // stays UntilClose.
        if (rawHeader("Transfer-Encoding").toLower().contains("chunked")) {
            m_bodyKind = EBody::Chunked;
        } else if (hasRawHeader("Content-Length")) {
            m_bodyKind = EBody::Length;
            m_remaining = rawHeader("Content-Length").toLongLong(&ok);
            if (!ok || m_remaining < 0) {
                Fail(ProtocolFailure, QStringLiteral("The server's reply has a length that is no length"));
                return false;
            }
        }
        m_haveHead = true;
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reason));
        emit metaDataChanged();
        // A slot of metaDataChanged() may have aborted, and then no body must be read.
        return !isFinished();
    }
}

bool PlainHttpReply::ReadBody()
{
    // Nothing in such a body marks its end, so it is not reported whole here; Closed finishes it.
    if (m_bodyKind == EBody::UntilClose) {
        Keep(std::exchange(m_raw, {}));
        return false;
    }
    if (m_bodyKind == EBody::Length) {
        const qint64 take = std::min<qint64>(m_remaining, m_raw.size());
        Keep(m_raw.left(take));
        m_raw.remove(0, take);
        m_remaining -= take;
        return m_remaining == 0;
    }
    // The states walk one chunk at a time: "5\r\nhello\r\n0\r\n\r\n" goes from Size with 5 to
    // Data, drops the line break in DataEnd, meets 0 in Size and ends at the empty line in
    // Trailers. Once the limit is passed the loop stops decoding, and Read fails the reply.
    while (m_received <= m_maxBodyBytes) {
        if (m_chunk == EChunk::Data) {
            const qint64 take = std::min<qint64>(m_remaining, m_raw.size());
            Keep(m_raw.left(take));
            m_raw.remove(0, take);
            m_remaining -= take;
            if (m_remaining > 0)
                return false;
            m_chunk = EChunk::DataEnd;
            continue;
        }
        if (m_chunk == EChunk::DataEnd) {
            // The two bytes may come in different reads, so nothing is removed until both are
            // there.
            if (m_raw.size() < 2)
                return false;
            m_raw.remove(0, 2);
            m_chunk = EChunk::Size;
            continue;
        }
        const qsizetype end = m_raw.indexOf("\r\n");
        if (end < 0) {
            if (m_raw.size() > kMaxLineBytes)
                Fail(ProtocolFailure, QStringLiteral("The server's reply has a line without end"));
            return false;
        }
        const QByteArray line = m_raw.left(end);
        m_raw.remove(0, end + 2);
        if (m_chunk == EChunk::Trailers) {
            if (line.isEmpty())
                return true;
            continue;
        }
        // A size that is no number ends the body, as the network layer's client reads it; a negative one is broken.
        bool ok = false;
        // Sizes are hexadecimal and may carry an extension after a semicolon: "1a;x=y" means 26
        // bytes.
        const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
        if (ok && size < 0) {
            Fail(ProtocolFailure, QStringLiteral("The server's reply has a chunk of negative size"));
            return false;
        }
        if (!ok || size == 0) {
            m_chunk = EChunk::Trailers;
        } else {
            m_remaining = size;
            m_chunk = EChunk::Data;
        }
    }
    return false;
}

void PlainHttpReply::Keep(const QByteArray& bytes)
{
    m_body += bytes;
    // Unlike m_body, m_received does not shrink when the caller reads, so the limit counts the
    // whole body and not just what waits.
    m_received += bytes.size();
}

void PlainHttpReply::Closed()
{
    if (isFinished())
        return;
    // What came with the close is read first.
    Read();
    if (isFinished())
        return;
    // Read has already finished a chunked body or one of known length if it was whole, so such a
    // body was cut short here, say at 7 bytes of a Content-Length of 10.
    if (m_haveHead && m_bodyKind == EBody::UntilClose)
        Finish();
    else
        Fail(RemoteHostClosedError, m_socket->errorString());
}

void PlainHttpReply::Fail(NetworkError code, const QString& text)
{
    if (isFinished())
        return;
    m_socket->abort();
    setError(code, text);
    // Set before the signals, so that a slot calling abort() finds the reply finished and causes
    // no second finished().
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}

void PlainHttpReply::Finish()
{
    // A 404 becomes UnknownContentError and a 503 UnknownServerError, with the body still
    // readable. A redirect such as 302 finishes without an error and is not followed.
    if (m_status >= kFirstErrorStatus) {
        Fail(m_status >= kFirstServerErrorStatus ? UnknownServerError : UnknownContentError,
             QStringLiteral("Error transferring %1 - server replied: %2")
                 .arg(url().toString(), QString::fromLatin1(m_reason)));
        return;
    }
    m_socket->abort();
    setFinished(true);
    emit finished();
}

} // namespace tessary::mcp
