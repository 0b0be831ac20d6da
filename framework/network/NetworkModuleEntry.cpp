// The module's side of hx::net::Module: requests over Qt's network access manager, and the loopback server over Qt's
// TCP server.

#include "framework/network/NetworkModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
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
    explicit Reply(QNetworkReply* reply)
        : QtSide(reply)
    {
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

/// The read bounds of the managers that bounded requests go to, by the thread that Qt's HTTP side of each manager runs
/// in. Shared with the helpers there, which may outlive the access manager.
struct BoundsByThread {
    std::mutex mutex;
    std::map<const QThread*, qint64> bounds;
};

/// Hands Qt's HTTP side of one request its read bound, from that side's own thread, once the request has started
/// there. Qt tells that side the bound of a reply only by an event sent after the request has started: it reads the
/// answer without a bound until the event arrives, and once it has read ahead without one the bound no longer holds
/// it back. A redirect starts a request of its own, which learns the bound only that way too. Sent from the reply's
/// thread, the event races the answer, and loses whenever that thread does not run for a few milliseconds: a busy GUI
/// thread, or only a loaded machine. This object is made a child of that side as it moves to its thread, and its
/// event, moved there with it, is handled before that thread reads anything that the server sent.
class BoundHelper final : public QObject
{
public:
    /// `bound` is 0 when not known here: for a redirect, it is that of the manager whose thread this ends up in.
    BoundHelper(QObject* httpSide, std::shared_ptr<BoundsByThread> bounds, qint64 bound)
        : QObject(httpSide)
        , m_bounds(std::move(bounds))
        , m_bound(bound)
    {
        m_since.start();
        Post();
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != EventType())
            return;
        QObject* httpSide = parent();
        const qint64 bound = BoundHere();
        if (!httpSide || bound <= 0) {
            deleteLater();
            return;
        }
        // The request's start may not have been sent yet. Once it has run, Qt's reply for it is this side's child.
        const QObjectList& children = httpSide->children();
        const bool started = std::any_of(children.cbegin(), children.cend(),
                                         [](const QObject* child) { return child->inherits("QHttpNetworkReply"); });
        // Its start follows at once, from the thread that moved it here; a Qt that keeps its reply elsewhere is not
        // waited for longer.
        constexpr qint64 kLongestWaitMs = 1000;
        if (!started && !m_since.hasExpired(kLongestWaitMs)) {
            QThread::yieldCurrentThread();
            Post();
            return;
        }
        if (!QMetaObject::invokeMethod(httpSide, "readBufferSizeChanged", Qt::DirectConnection, Q_ARG(qint64, bound)))
            qWarning("The network layer took no read bound: a fast answer may be read ahead without one");
        deleteLater();
    }

private:
    static QEvent::Type EventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // Low, so that it comes after the request's start when both wait.
    void Post() { QCoreApplication::postEvent(this, new QEvent(EventType()), Qt::LowEventPriority); }

    qint64 BoundHere() const
    {
        const std::lock_guard lock(m_bounds->mutex);
        if (m_bound > 0) {
            m_bounds->bounds[QThread::currentThread()] = m_bound;
            return m_bound;
        }
        const auto found = m_bounds->bounds.find(QThread::currentThread());
        return found != m_bounds->bounds.end() ? found->second : 0;
    }

    const std::shared_ptr<BoundsByThread> m_bounds;
    const qint64 m_bound;
    QElapsedTimer m_since;
};

/// Sees Qt's HTTP side of each request as it moves to its thread, on this thread, which is the manager's: inside
/// `get()` and `post()`, and inside the event in which Qt starts a redirect's request.
class BoundKeeper final : public QObject
{
public:
    explicit BoundKeeper(std::shared_ptr<BoundsByThread> bounds)
        : m_bounds(std::move(bounds))
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }

    /// The bound of the request being sent now; 0 for one without.
    void SetSending(qint64 bound) { m_sending = bound; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThreadChange && watched->inherits("QHttpThreadDelegate"))
            new BoundHelper(watched, m_bounds, std::exchange(m_sending, 0));
        return false;
    }

private:
    const std::shared_ptr<BoundsByThread> m_bounds;
    qint64 m_sending = 0;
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
        const qint64 bound = std::max<qint64>(request.readBufferSize(), 0);
        QNetworkAccessManager& manager = ManagerFor(bound);
        m_keeper.SetSending(bound);
        QNetworkReply* reply = nullptr;
        switch (operation) {
        case hx::net::Operation::Get:
            reply = manager.get(qtRequest);
            break;
        case hx::net::Operation::Post:
            reply = manager.post(qtRequest, body);
            break;
        }
        m_keeper.SetSending(0);
        // The reply's own side of the bound: it tells Qt's HTTP side what has been read.
        reply->setReadBufferSize(bound);
        return std::make_unique<Reply>(reply);
    }

private:
    /// Requests of one bound share a manager, and so the thread where Qt's HTTP side of them runs.
    QNetworkAccessManager& ManagerFor(qint64 bound)
    {
        if (bound == 0)
            return m_manager;
        std::unique_ptr<QNetworkAccessManager>& manager = m_boundedManagers[bound];
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        return *manager;
    }

    // Each asks the process's proxy factory for each request, so that the tests' sandbox keeps every request on
    // loopback.
    QNetworkAccessManager m_manager;
    std::map<qint64, std::unique_ptr<QNetworkAccessManager>> m_boundedManagers;
    BoundKeeper m_keeper{std::make_shared<BoundsByThread>()};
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
