#pragma once

// What the program sees of its local servers. Everything that calls Qt Network lives in a module of its own, loaded
// when the first server starts or the MCP dialog first needs it, so that a start with the servers off does not pay for
// loading Qt Network and the libraries behind it. Only plain values and the interfaces below cross between the two.
//
// The servers read and answer their sockets on the servers' own thread, so that a ping or a cancel never waits for a
// script that holds the GUI thread. Everything else here belongs to the GUI thread, and the listeners are called
// there, but for those of `WebSocketPolicy`.

#include "mcp/BoardBackend.h"
#include "mcp/VisionClient.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tessary::scripting::servers {

/// The opening request of a WebSocket connection, as far as the server judges it.
struct WebSocketHandshake {
    QByteArray origin;
    QByteArray authorization;
    /// Path and query.
    QUrl url;
};

struct WebSocketListeners {
    std::function<void(const QString& text)> textMessage;
    /// Also from within Close().
    std::function<void()> disconnected;
};

/// What the servers' thread decides on its own, for every connection and message, while the GUI thread may be busy
/// with a script. Called on that thread: the functions must touch nothing that belongs to the GUI thread.
struct WebSocketPolicy {
    /// Whether a new connection may stay; one refused hears `refusal` and is closed with 1008 "Unauthorized", and the
    /// program never sees it.
    std::function<bool(const WebSocketHandshake& handshake)> authorize;
    QString refusal;
    /// For each message of an accepted connection: an answer to send at once, and the message goes no further; or
    /// nothing, and the message goes on to the connection's listener.
    std::function<std::optional<QString>(const QString& text)> answerAtOnce;
};

/// One WebSocket connection that came in; its messages arrive in order.
class IWebSocket
{
public:
    /// Closes the connection at once, without a word to the listeners.
    virtual ~IWebSocket() = default;

    /// Messages that came before are handed to them.
    virtual void SetListeners(WebSocketListeners listeners) = 0;
    virtual WebSocketHandshake Handshake() const = 0;
    /// Sent in the order given, after the answers the policy gave to earlier messages.
    virtual void SendText(const QString& text) = 0;
    /// Sends the close frame and closes.
    virtual void Close(quint16 code, const QString& reason) = 0;
};

class IWebSocketServer
{
public:
    /// Stops listening. The connections that it gave stay open.
    virtual ~IWebSocketServer() = default;

    /// Plain ws on 127.0.0.1; port 0 lets the system pick. False with the reason in `error` (which may be null).
    virtual bool Listen(quint16 port, WebSocketPolicy policy, QString* error) = 0;
    /// 0 unless listening.
    virtual quint16 Port() const = 0;
    /// An accepted connection; null when none waits.
    virtual std::unique_ptr<IWebSocket> NextPendingConnection() = 0;
    /// Called when connections have come in.
    virtual void SetNewConnectionListener(std::function<void()> listener) = 0;
};

/// The MCP library's HTTP server.
class IMcpServer
{
public:
    /// Stops first.
    virtual ~IMcpServer() = default;

    /// On 127.0.0.1 only; false with the reason in `error`.
    virtual bool Start(quint16 port, const QString& token, QString* error) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual quint16 Port() const = 0;
    /// The endpoint with the token while listening; empty otherwise.
    virtual QString Url() const = 0;
};

/// The MCP library's vision client, for the MCP dialog's test of an endpoint.
class IVisionClient
{
public:
    /// Aborts what is in flight, without a word to the callbacks.
    virtual ~IVisionClient() = default;

    /// The callback runs once, later, from the event loop.
    virtual void Probe(const tessary::mcp::VisionConfig& config,
                       std::function<void(const tessary::mcp::VisionProbeResult&)> done) = 0;
};

class Module
{
public:
    virtual std::unique_ptr<IWebSocketServer> NewWebSocketServer(const QString& serverName) const = 0;
    /// `backend` must outlive the server.
    virtual std::unique_ptr<IMcpServer> NewMcpServer(tessary::mcp::BoardBackend* backend) const = 0;
    virtual std::unique_ptr<IVisionClient> NewVisionClient() const = 0;
    /// The system prompt that the MCP dialog hands to the user for an AI client.
    virtual QString SystemPrompt() const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded.
const Module* LoadModule();

/// The name of the function, a `const Module* ()`, that the module exports.
inline constexpr const char* kModuleEntryName = "TessaryServersModule";

} // namespace tessary::scripting::servers
