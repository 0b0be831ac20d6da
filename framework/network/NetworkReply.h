#pragma once

#include "framework/network/NetworkModule.h"
#include "framework/network/NetworkRequest.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace hx::net {

class NetworkAccessManager;

/// The answer to one request of a NetworkAccessManager, whose child it is. It deletes itself once `finished` has been
/// delivered: hold it in a QPointer and never delete it. Without the network module it fails from the event loop,
/// with NetworkSessionFailedError and a text that says the network is unavailable.
class NetworkReply : public QObject, public NetworkErrors
{
    Q_OBJECT

public:
    ~NetworkReply() override;

    NetworkError error() const;
    QString errorString() const;
    QByteArray readAll();
    /// At most `maxBytes` of what has come; the rest stays to be read.
    QByteArray read(qint64 maxBytes);
    qint64 bytesAvailable() const;
    /// An aborted reply is closed: nothing more can be read from it.
    bool isOpen() const;
    bool isRunning() const;
    bool isFinished() const;
    /// The address that answered, after redirects.
    QUrl url() const;
    /// 0 when no server answered.
    int httpStatus() const;
    /// The "Content-Type" that the server sent; empty when it sent none.
    QByteArray contentType() const;

    /// Ends a running transfer. It reports OperationCanceledError and then `finished` before this returns.
    void abort();

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void readyRead();
    void errorOccurred(hx::net::NetworkReply::NetworkError error);
    void finished();

private:
    friend class NetworkAccessManager;

    /// Without `reply`, fails from the event loop.
    NetworkReply(std::unique_ptr<IReply> reply, const NetworkRequest& request, QObject* manager);

    void OnFinished();
    /// Whether an answer of that many bytes, or announced as that long, passes the request's bound.
    bool IsPastBound(qint64 received, qint64 total) const;
    /// Ends the transfer, which then reports `error` and `text`.
    void GiveUp(NetworkError error, const QString& text);
    void FinishWithoutModule(NetworkError error, const QString& text);

    const std::unique_ptr<IReply> m_reply;
    // Without the module
    QUrl m_url;
    NetworkError m_error = NoError;
    QString m_errorString;
    bool m_finished = false;
    // Given up by its bounds
    qint64 m_maxReplyBytes = 0;
    NetworkError m_givenUpFor = NoError;
    QString m_givenUpText;
};

} // namespace hx::net
