#pragma once

#include <QByteArray>
#include <QNetworkReply>

class QTcpSocket;

namespace tessary::mcp {

/// The reply to one HTTP/1.1 request to a server that speaks plain http, over a connection of its own, read on the
/// thread that made it. The network layer's own client, which reads in a thread of its own, goes on reading a chunked
/// body for as long as a fast server keeps its socket full, without handing anything on or hearing an abort; this one
/// reads only as the event loop runs, keeps at most `maxBodyBytes` and one byte more of the body, and then closes the
/// connection at once, so that the server can push no more. Aborting closes it likewise.
///
/// It behaves as a reply of the network layer does: the status, the reason phrase and the headers come with
/// metaDataChanged(), the body with readyRead() and downloadProgress(), then errorOccurred() on a failure, and
/// finished() once. A status of 400 or more is an error once the body has arrived, as it is there.
class PlainHttpReply : public QNetworkReply
{
public:
    /// `verb` "GET" or "POST"; the request's raw headers are sent as they are. The URL's scheme must be http.
    PlainHttpReply(const QNetworkRequest& request, const QByteArray& verb, const QByteArray& body, qint64 maxBodyBytes,
                   QObject* parent = nullptr);
    ~PlainHttpReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    enum class EBody { Chunked, Length, UntilClose };
    enum class EChunk { Size, Data, DataEnd, Trailers };

    void Read();
    /// False while the head is incomplete.
    bool ReadHead();
    /// False while more of the body is to come.
    bool ReadBody();
    void Keep(const QByteArray& bytes);
    void Closed();
    void Fail(NetworkError code, const QString& text);
    void Finish();

    QTcpSocket* m_socket = nullptr;
    QByteArray m_request;
    qint64 m_maxBodyBytes = 0;
    /// Read and not yet parsed.
    QByteArray m_raw;
    /// Parsed and not yet read by the caller.
    QByteArray m_body;
    qint64 m_received = 0;
    bool m_haveHead = false;
    EBody m_bodyKind = EBody::UntilClose;
    EChunk m_chunk = EChunk::Size;
    qint64 m_remaining = 0;
    int m_status = 0;
    QByteArray m_reason;
};

} // namespace tessary::mcp
