// The module's side of hx::net::Module: requests over Qt's network access manager, and the loopback server over Qt's
// TCP server.

#include "framework/network/NetworkModule.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using hx::net::NetworkErrors;

constexpr std::pair<NetworkErrors::NetworkError, QNetworkReply::NetworkError> kSameErrors[] = {
    {NetworkErrors::NoError, QNetworkReply::NoError},
    {NetworkErrors::ConnectionRefusedError, QNetworkReply::ConnectionRefusedError},
    {NetworkErrors::RemoteHostClosedError, QNetworkReply::RemoteHostClosedError},
    {NetworkErrors::HostNotFoundError, QNetworkReply::HostNotFoundError},
    {NetworkErrors::TimeoutError, QNetworkReply::TimeoutError},
    {NetworkErrors::OperationCanceledError, QNetworkReply::OperationCanceledError},
    {NetworkErrors::SslHandshakeFailedError, QNetworkReply::SslHandshakeFailedError},
    {NetworkErrors::TemporaryNetworkFailureError, QNetworkReply::TemporaryNetworkFailureError},
    {NetworkErrors::NetworkSessionFailedError, QNetworkReply::NetworkSessionFailedError},
    {NetworkErrors::BackgroundRequestNotAllowedError, QNetworkReply::BackgroundRequestNotAllowedError},
    {NetworkErrors::TooManyRedirectsError, QNetworkReply::TooManyRedirectsError},
    {NetworkErrors::InsecureRedirectError, QNetworkReply::InsecureRedirectError},
    {NetworkErrors::UnknownNetworkError, QNetworkReply::UnknownNetworkError},
    {NetworkErrors::ProxyConnectionRefusedError, QNetworkReply::ProxyConnectionRefusedError},
    {NetworkErrors::ProxyConnectionClosedError, QNetworkReply::ProxyConnectionClosedError},
    {NetworkErrors::ProxyNotFoundError, QNetworkReply::ProxyNotFoundError},
    {NetworkErrors::ProxyTimeoutError, QNetworkReply::ProxyTimeoutError},
    {NetworkErrors::ProxyAuthenticationRequiredError, QNetworkReply::ProxyAuthenticationRequiredError},
    {NetworkErrors::UnknownProxyError, QNetworkReply::UnknownProxyError},
    {NetworkErrors::ContentAccessDenied, QNetworkReply::ContentAccessDenied},
    {NetworkErrors::ContentOperationNotPermittedError, QNetworkReply::ContentOperationNotPermittedError},
    {NetworkErrors::ContentNotFoundError, QNetworkReply::ContentNotFoundError},
    {NetworkErrors::AuthenticationRequiredError, QNetworkReply::AuthenticationRequiredError},
    {NetworkErrors::ContentReSendError, QNetworkReply::ContentReSendError},
    {NetworkErrors::ContentConflictError, QNetworkReply::ContentConflictError},
    {NetworkErrors::ContentGoneError, QNetworkReply::ContentGoneError},
    {NetworkErrors::UnknownContentError, QNetworkReply::UnknownContentError},
    {NetworkErrors::ProtocolUnknownError, QNetworkReply::ProtocolUnknownError},
    {NetworkErrors::ProtocolInvalidOperationError, QNetworkReply::ProtocolInvalidOperationError},
    {NetworkErrors::ProtocolFailure, QNetworkReply::ProtocolFailure},
    {NetworkErrors::InternalServerError, QNetworkReply::InternalServerError},
    {NetworkErrors::OperationNotImplementedError, QNetworkReply::OperationNotImplementedError},
    {NetworkErrors::ServiceUnavailableError, QNetworkReply::ServiceUnavailableError},
    {NetworkErrors::UnknownServerError, QNetworkReply::UnknownServerError},
};
static_assert(std::all_of(std::begin(kSameErrors), std::end(kSameErrors),
                          [](const auto& same) { return int(same.first) == int(same.second); }),
              "the program's error codes are Qt's, so that they pass through unchanged");

NetworkErrors::NetworkError FromQt(QNetworkReply::NetworkError error)
{
    return static_cast<NetworkErrors::NetworkError>(error);
}

bool CarriesCredentials(const hx::net::NetworkRequest& request)
{
    const QList<hx::net::NetworkRequest::RawHeader> headers = request.rawHeaders();
    return std::any_of(headers.cbegin(), headers.cend(), [](const hx::net::NetworkRequest::RawHeader& header) {
        return header.first.compare("Authorization", Qt::CaseInsensitive) == 0;
    });
}

QNetworkRequest::RedirectPolicy RedirectPolicyOf(const hx::net::NetworkRequest& request)
{
    switch (request.redirectPolicy()) {
    case hx::net::NetworkRequest::ManualRedirectPolicy:
        return QNetworkRequest::ManualRedirectPolicy;
    case hx::net::NetworkRequest::SameOriginRedirectPolicy:
        return QNetworkRequest::SameOriginRedirectPolicy;
    case hx::net::NetworkRequest::NoLessSafeRedirectPolicy:
        break;
    }
    // Qt sends every header again to wherever a redirect leads, a bearer token too.
    return CarriesCredentials(request) ? QNetworkRequest::SameOriginRedirectPolicy
                                       : QNetworkRequest::NoLessSafeRedirectPolicy;
}

QNetworkRequest ToQt(const hx::net::NetworkRequest& request)
{
    QNetworkRequest qtRequest(request.url());
    if (!request.contentType().isEmpty())
        qtRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType());
    for (const auto& [name, value] : request.rawHeaders())
        qtRequest.setRawHeader(name, value);
    qtRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, RedirectPolicyOf(request));
    qtRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, request.isHttp2Allowed());
    qtRequest.setTransferTimeout(request.transferTimeout());
    return qtRequest;
}

/// The Qt object behind a reply or a connection, which the program's side may let go from within one of the object's
/// own signals. Qt objects must not be deleted inside their own signals, and a deleteLater() from there is not enough
/// when the listener runs an event loop of its own, a dialog's, which deletes the object before its signal returns.
/// So while a signal is being told, letting go leaves the deletion to the signal, once it is back. Null once Qt deleted
/// the object, as a manager does with its replies.
template <typename Object>
class Owned
{
public:
    explicit Owned(Object* object)
        : m_object(object)
    {
    }

    Object* get() const { return m_object; }
    Object* operator->() const { return m_object; }
    explicit operator bool() const { return !m_object.isNull(); }

    /// Tells `listener`, which may let go of this.
    template <typename Listener, typename... Arguments>
    void Tell(const Listener& listener, const Arguments&... arguments) const
    {
        if (!listener)
            return;
        // Held here: letting go deletes this and the listener.
        const std::shared_ptr<State> state = m_state;
        const QPointer<Object> object = m_object;
        const Listener call = listener;
        ++state->telling;
        call(arguments...);
        if (--state->telling == 0 && state->released && object)
            object->deleteLater();
    }

    void Release() const
    {
        m_state->released = true;
        if (m_object && m_state->telling == 0)
            m_object->deleteLater();
    }

private:
    struct State {
        int telling = 0;
        bool released = false;
    };

    QPointer<Object> m_object;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// What a reply and a connection share: the Qt object behind them, the program's listeners, and the context whose
/// connections carry the object's signals to them. A subclass cuts those off before it stops the object, which
/// reports as it stops; the object itself is let go last.
template <typename Interface, typename Object, typename Listeners>
class QtSide : public Interface
{
public:
    explicit QtSide(Object* object)
        : m_object(object)
    {
    }

    ~QtSide() override { m_object.Release(); }

    void SetListeners(Listeners listeners) override { m_listeners = std::move(listeners); }
    void Abort() override
    {
        if (m_object)
            m_object->abort();
    }

protected:
    /// Calls `listener` of the listeners whenever the object emits `signal`, with its arguments.
    template <typename Signal, typename Listener>
    void Forward(Signal signal, Listener Listeners::*listener)
    {
        QObject::connect(m_object.get(), signal, &m_context, [this, listener](const auto&... arguments) {
            m_object.Tell(m_listeners.*listener, arguments...);
        });
    }

    void CutOffListeners() { QObject::disconnect(m_object.get(), nullptr, &m_context, nullptr); }

    Owned<Object> m_object;
    Listeners m_listeners;
    QObject m_context;
};

class Reply final : public QtSide<hx::net::IReply, QNetworkReply, hx::net::ReplyListeners>
{
public:
    explicit Reply(QNetworkReply* reply, qint64 readBufferBytes)
        : QtSide(reply)
    {
        // Qt hands only the first request its reader's bound, and each redirect starts another request, which would
        // read without one. It starts the redirect's request from an event posted before `redirected`, so an event
        // posted from there bounds it as soon as it has started, as `Send` bounds the first.
        if (readBufferBytes > 0) {
            QObject::connect(reply, &QNetworkReply::redirected, &m_context, [this, readBufferBytes] {
                QMetaObject::invokeMethod(
                    &m_context,
                    [this, readBufferBytes] {
                        if (m_object)
                            m_object->setReadBufferSize(readBufferBytes);
                    },
                    Qt::QueuedConnection);
            });
        }
        Forward(&QNetworkReply::downloadProgress, &hx::net::ReplyListeners::downloadProgress);
        Forward(&QNetworkReply::readyRead, &hx::net::ReplyListeners::readyRead);
        Forward(&QNetworkReply::finished, &hx::net::ReplyListeners::finished);
        QObject::connect(reply, &QNetworkReply::errorOccurred, &m_context, [this](QNetworkReply::NetworkError error) {
            m_object.Tell(m_listeners.errorOccurred, FromQt(error));
        });
    }

    ~Reply() override
    {
        CutOffListeners();
        if (m_object && m_object->isRunning())
            m_object->abort();
    }

    // A reply whose manager has gone was deleted with it, and counts as cancelled.
    NetworkErrors::NetworkError Error() const override
    {
        return m_object ? FromQt(m_object->error()) : NetworkErrors::OperationCanceledError;
    }
    QString ErrorString() const override { return m_object ? m_object->errorString() : QString(); }
    QByteArray ReadAll() override { return m_object ? m_object->readAll() : QByteArray(); }
    QByteArray Read(qint64 maxBytes) override { return m_object ? m_object->read(maxBytes) : QByteArray(); }
    qint64 BytesAvailable() const override { return m_object ? m_object->bytesAvailable() : 0; }
    bool IsOpen() const override { return m_object && m_object->isOpen(); }
    bool IsRunning() const override { return m_object && m_object->isRunning(); }
    bool IsFinished() const override { return !m_object || m_object->isFinished(); }
    QUrl Url() const override { return m_object ? m_object->url() : QUrl(); }
    int HttpStatus() const override
    {
        return m_object ? m_object->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    QByteArray ContentType() const override { return m_object ? m_object->rawHeader("Content-Type") : QByteArray(); }
};

class AccessManager final : public hx::net::IAccessManager
{
public:
    AccessManager()
    {
        // For every TLS connection that the process opens from now on. Peers are still verified as Qt does by default.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    std::unique_ptr<hx::net::IReply> Send(hx::net::Operation operation, const hx::net::NetworkRequest& request,
                                          const QByteArray& body) override
    {
        const QNetworkRequest qtRequest = ToQt(request);
        QNetworkReply* reply = nullptr;
        switch (operation) {
        case hx::net::Operation::Get:
            reply = m_manager.get(qtRequest);
            break;
        case hx::net::Operation::Post:
            reply = m_manager.post(qtRequest, body);
            break;
        }
        // Qt starts the request before it returns it, and its reader learns the bound only once this reaches it: what
        // it reads before then is not held back.
        reply->setReadBufferSize(request.readBufferSize());
        return std::make_unique<Reply>(reply, request.readBufferSize());
    }

private:
    // Asks the process's proxy factory for each request, so that the tests' sandbox keeps every request on loopback.
    QNetworkAccessManager m_manager;
};

class Connection final : public QtSide<hx::net::IConnection, QTcpSocket, hx::net::ConnectionListeners>
{
public:
    explicit Connection(QTcpSocket* socket)
        : QtSide(socket)
    {
        Forward(&QTcpSocket::readyRead, &hx::net::ConnectionListeners::readyRead);
        Forward(&QTcpSocket::disconnected, &hx::net::ConnectionListeners::disconnected);
    }

    ~Connection() override
    {
        CutOffListeners();
        if (m_object)
            m_object->abort();
    }

    QByteArray ReadAll() override { return m_object ? m_object->readAll() : QByteArray(); }
    qint64 Write(const QByteArray& bytes) override { return m_object ? m_object->write(bytes) : -1; }
    bool Flush() override { return m_object && m_object->flush(); }
    void DisconnectFromHost() override
    {
        if (m_object)
            m_object->disconnectFromHost();
    }
};

class Server final : public hx::net::IServer
{
public:
    Server()
    {
        // Qt's server may be deleted from within its own signal; the listener goes with it, so it is called from a
        // copy.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            if (const std::function<void()> listener = m_onNewConnection)
                listener();
        });
    }

    bool Listen() override { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 Port() const override { return m_server.serverPort(); }
    void Close() override { m_server.close(); }

    std::unique_ptr<hx::net::IConnection> NextPendingConnection() override
    {
        QTcpSocket* socket = m_server.nextPendingConnection();
        if (!socket)
            return nullptr;
        // The connection outlives the server, as the interface promises.
        socket->setParent(nullptr);
        return std::make_unique<Connection>(socket);
    }

    void SetNewConnectionListener(std::function<void()> listener) override { m_onNewConnection = std::move(listener); }

private:
    QTcpServer m_server;
    std::function<void()> m_onNewConnection;
};

class NetworkModule final : public hx::net::Module
{
public:
    std::unique_ptr<hx::net::IAccessManager> NewAccessManager() const override
    {
        return std::make_unique<AccessManager>();
    }
    std::unique_ptr<hx::net::IServer> NewServer() const override { return std::make_unique<Server>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT const hx::net::Module* TessaryNetworkModule()
{
    static const NetworkModule module;
    return &module;
}
