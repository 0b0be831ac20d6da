/*
 * Wraps the module's reply in a QObject, passing its listener calls on as signals and adding a
 * deadline and a size bound. Both limits end in GiveUp(), which records its own error and then
 * aborts, so that the recorded error hides the cancellation. Without a module reply, the members
 * m_error, m_errorString and m_finished stand in for it. Both paths end in OnFinished(), which
 * emits `finished` and schedules the deletion.
 */
#include "framework/network/NetworkReply.h"

#include <QPointer>
#include <QTimer>

namespace hx::net {

NetworkReply::NetworkReply(std::unique_ptr<IReply> reply, const NetworkRequest& request, QObject* manager)
    : QObject(manager)
    , m_reply(std::move(reply))
    , m_url(request.url())
    , m_maxReplyBytes(request.maxReplyBytes())
{
    // The zero timer lets the caller connect its slots before the failure is reported. If abort()
    // comes first, the later call finds m_finished set and does nothing.
    if (!m_reply) {
        QTimer::singleShot(
            0, this, [this] { FinishWithoutModule(NetworkSessionFailedError, tr("The network is unavailable")); });
        return;
    }
    // Zero or less sets no deadline. A timer that fires after the transfer has ended is ignored by
    // GiveUp().
    if (request.deadline() > 0) {
        QTimer::singleShot(request.deadline(), this,
                           [this] { GiveUp(TimeoutError, tr("The server did not answer in the time allowed")); });
    }
    m_reply->SetListeners({
        .downloadProgress =
            [this](qint64 received, qint64 total) {
                // An announced length is enough to stop early: with a bound of 1000, received 400
                // of 5000 gives up at once.
                if (IsPastBound(received, total))
                    return GiveUp(UnknownContentError, tr("The answer is larger than allowed"));
                emit downloadProgress(received, total);
            },
        .readyRead = [this] { emit readyRead(); },
        .errorOccurred =
            [this](NetworkError error) { emit errorOccurred(m_givenUpFor != NoError ? m_givenUpFor : error); },
        .finished = [this] { OnFinished(); },
    });
}

NetworkReply::~NetworkReply() = default;

NetworkReply::NetworkError NetworkReply::error() const
{
    if (m_givenUpFor != NoError)
        return m_givenUpFor;
    return m_reply ? m_reply->Error() : m_error;
}

QString NetworkReply::errorString() const
{
    if (m_givenUpFor != NoError)
        return m_givenUpText;
    return m_reply ? m_reply->ErrorString() : m_errorString;
}

bool NetworkReply::IsPastBound(qint64 received, qint64 total) const
{
    // A bound of 0 means unlimited. An answer of exactly the bound still passes.
    return m_maxReplyBytes > 0 && (received > m_maxReplyBytes || total > m_maxReplyBytes);
}

void NetworkReply::GiveUp(NetworkError error, const QString& text)
{
    if (!isRunning() || m_givenUpFor != NoError)
        return;
    // Must be set before abort(), which calls the error listener synchronously; that listener
    // swaps the cancellation for this value. The first reason given is kept.
    m_givenUpFor = error;
    m_givenUpText = text;
    // Reports the error, and then `finished`, before this returns.
    abort();
}

QByteArray NetworkReply::readAll()
{
    return m_reply ? m_reply->ReadAll() : QByteArray();
}

QByteArray NetworkReply::read(qint64 maxBytes)
{
    return m_reply ? m_reply->Read(maxBytes) : QByteArray();
}

qint64 NetworkReply::bytesAvailable() const
{
    return m_reply ? m_reply->BytesAvailable() : 0;
}

bool NetworkReply::isOpen() const
{
    return m_reply && m_reply->IsOpen();
}

bool NetworkReply::isRunning() const
{
    return m_reply ? m_reply->IsRunning() : !m_finished;
}

bool NetworkReply::isFinished() const
{
    return m_reply ? m_reply->IsFinished() : m_finished;
}

QUrl NetworkReply::url() const
{
    return m_reply ? m_reply->Url() : m_url;
}

int NetworkReply::httpStatus() const
{
    return m_reply ? m_reply->HttpStatus() : 0;
}

QByteArray NetworkReply::contentType() const
{
    return m_reply ? m_reply->ContentType() : QByteArray();
}

void NetworkReply::abort()
{
    if (m_reply)
        m_reply->Abort();
    else
        FinishWithoutModule(OperationCanceledError, tr("Operation canceled"));
}

void NetworkReply::OnFinished()
{
    // What arrives with the end of the answer is counted only now, once the transfer can no longer be stopped.
    if (m_reply && m_givenUpFor == NoError && m_reply->Error() == NoError &&
        IsPastBound(m_reply->BytesAvailable(), 0)) {
        m_givenUpFor = UnknownContentError;
        m_givenUpText = tr("The answer is larger than allowed");
        // The transfer itself ended without an error, so this one has to be reported here, ahead
        // of `finished`.
        emit errorOccurred(m_givenUpFor);
    }

    // A slot may call deleteLater() and then run an event loop of its own, a dialog's, which Qt lets delete the reply
    // before `finished` returns.
    const QPointer self(this);
    emit finished();
    if (self)
        deleteLater();
}

void NetworkReply::FinishWithoutModule(NetworkError error, const QString& text)
{
    if (m_finished)
        return;
    // Set before the signals, so that a slot sees the reply as finished and an abort() from it
    // reports nothing twice.
    m_finished = true;
    m_error = error;
    m_errorString = text;
    emit errorOccurred(error);
    OnFinished();
}

} // namespace hx::net
