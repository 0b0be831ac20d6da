#pragma once

// What the rest of the program sees of the network. Everything that calls Qt Network lives in a module of its own,
// loaded with the first request or the first server that listens, so that a start which sends nothing does not pay
// for loading Qt Network and the TLS, Kerberos and proxy libraries behind it. Only plain values and the interfaces
// below cross between the two; callers use NetworkAccessManager, NetworkReply and LoopbackServer instead.
//
// Everything here belongs to the GUI thread, and the listeners are called there.

#include "framework/network/NetworkRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace hx::net {

/// Why a request failed, numbered as the module's back end numbers its errors, so that a code keeps its value when
/// it is stored or compared with one of the back end's. An HTTP error status arrives as one of the 200s to 400s.
struct NetworkErrors {
    enum NetworkError {
        NoError = 0,

        ConnectionRefusedError = 1,
        RemoteHostClosedError,
        HostNotFoundError,
        TimeoutError,
        OperationCanceledError,
        SslHandshakeFailedError,
        TemporaryNetworkFailureError,
        NetworkSessionFailedError,
        BackgroundRequestNotAllowedError,
        TooManyRedirectsError,
        InsecureRedirectError,
        UnknownNetworkError = 99,

        ProxyConnectionRefusedError = 101,
        ProxyConnectionClosedError,
        ProxyNotFoundError,
        ProxyTimeoutError,
        ProxyAuthenticationRequiredError,
        UnknownProxyError = 199,

        ContentAccessDenied = 201,
        ContentOperationNotPermittedError,
        ContentNotFoundError,
        AuthenticationRequiredError,
        ContentReSendError,
        ContentConflictError,
        ContentGoneError,
        UnknownContentError = 299,

        ProtocolUnknownError = 301,
        ProtocolInvalidOperationError,
        ProtocolFailure = 399,

        InternalServerError = 401,
        OperationNotImplementedError,
        ServiceUnavailableError,
        UnknownServerError = 499,
    };
};
using NetworkError = NetworkErrors::NetworkError;

/// Called also from within the reply's own calls: abort() reports the cancellation before it returns.
struct ReplyListeners {
    std::function<void(qint64 bytesReceived, qint64 bytesTotal)> downloadProgress;
    std::function<void()> readyRead;
    std::function<void(NetworkError)> errorOccurred;
    std::function<void()> finished;
};

class IReply
{
public:
    /// Ends a transfer still running without a word to the listeners.
    virtual ~IReply() = default;

    virtual void SetListeners(ReplyListeners listeners) = 0;
    virtual NetworkError Error() const = 0;
    virtual QString ErrorString() const = 0;
    virtual QByteArray ReadAll() = 0;
    /// At most `maxBytes` of what has come.
    virtual QByteArray Read(qint64 maxBytes) = 0;
    virtual qint64 BytesAvailable() const = 0;
    /// An aborted reply is closed: nothing more can be read from it.
    virtual bool IsOpen() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsFinished() const = 0;
    /// The address that answered, after redirects.
    virtual QUrl Url() const = 0;
    /// 0 when no server answered.
    virtual int HttpStatus() const = 0;
    /// The "Content-Type" that the server sent, as it sent it; empty when it sent none.
    virtual QByteArray ContentType() const = 0;
    virtual void Abort() = 0;
};

enum class Operation { Get, Post };

class IAccessManager
{
public:
    /// The replies that it made must go before it.
    virtual ~IAccessManager() = default;

    /// `body` is sent by Post only. Nothing is reported before the event loop runs again, so the listeners
    /// may be set after this returns.
    virtual std::unique_ptr<IReply> Send(Operation operation, const NetworkRequest& request,
                                         const QByteArray& body) = 0;
};

struct ConnectionListeners {
    std::function<void()> readyRead;
    /// Also from within DisconnectFromHost() and Abort().
    std::function<void()> disconnected;
};

/// One connection that came in to an IServer.
class IConnection
{
public:
    /// Closes the connection at once, without a word to the listeners.
    virtual ~IConnection() = default;

    virtual void SetListeners(ConnectionListeners listeners) = 0;
    virtual QByteArray ReadAll() = 0;
    /// The bytes taken to be sent, -1 on failure.
    virtual qint64 Write(const QByteArray& bytes) = 0;
    /// Sends what it can without waiting; true when anything was sent.
    virtual bool Flush() = 0;
    /// Closes once what was written has been sent.
    virtual void DisconnectFromHost() = 0;
    /// Closes at once, dropping what was not sent.
    virtual void Abort() = 0;
};

class IServer
{
public:
    /// Stops listening. The connections that it gave stay open.
    virtual ~IServer() = default;

    /// On the IPv4 loopback address, at a port that the system picks.
    virtual bool Listen() = 0;
    /// 0 unless listening.
    virtual quint16 Port() const = 0;
    virtual void Close() = 0;
    /// Null when no connection waits.
    virtual std::unique_ptr<IConnection> NextPendingConnection() = 0;
    /// Called when connections have come in.
    virtual void SetNewConnectionListener(std::function<void()> listener) = 0;
};

class Module
{
public:
    virtual std::unique_ptr<IAccessManager> NewAccessManager() const = 0;
    virtual std::unique_ptr<IServer> NewServer() const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: replies and connections that it made run its code until they go.
const Module* LoadModule();

/// The name of the function, a `const Module* ()`, that the module exports: it gives its one instance of Module.
inline constexpr const char* kModuleEntryName = "TessaryNetworkModule";

} // namespace hx::net
