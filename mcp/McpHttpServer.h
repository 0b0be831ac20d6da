#pragma once

#include "mcp/McpCore.h"

#include <QObject>

#include <memory>

namespace tessary::mcp {

class BoardBackend;

/// The loopback HTTP endpoint of the MCP server: one JSON-RPC message per POST, one POST per connection, answered as
/// plain JSON or one server-sent event, the connection closed after every answer. It listens on 127.0.0.1 alone and
/// takes a request only with the token, in the path or as a bearer token, and without an Origin. Its sockets are read
/// and answered on the server thread (ServerThread.h): a ping, the protocol's and the catalogue's methods and a
/// cancel never wait for a tool's script. Tool calls run on the thread that made the server, where its owner calls it
/// and the backend is called.
class McpHttpServer : public QObject
{
    Q_OBJECT

public:
    /// `backend` must outlive the server; the server does not own it.
    McpHttpServer(BoardBackend* backend, QObject* parent);
    ~McpHttpServer() override;

    /// Stops first. Port 0 lets the system choose. On failure `error` (which may be null) says why in words a user
    /// reads.
    bool Start(quint16 port, const QString& token, QString* error);
    /// Closes every connection, cancelling what they wait for, and drops the protocol state. Harmless when stopped.
    void Stop();
    quint16 Port() const;
    /// "http://127.0.0.1:%1/mcp/%2" while running, else empty.
    QString Url() const;
    bool IsRunning() const;
    /// How long a connection may take from its start to its answer, for the connections accepted from now on;
    /// kCallTimeoutMs unless set. A tool call learns when that time ends. A call still running then is cancelled, and
    /// the client told "Request timed out".
    void SetRequestTimeoutMs(int timeoutMs);

private:
    class ClientConnection;
    class Listener;
    struct CoreLink;
    struct ConnectionLink;

    BoardBackend* m_backend = nullptr;
    /// On the server thread; null while stopped.
    Listener* m_listener = nullptr;
    McpCore* m_core = nullptr;
    std::shared_ptr<CoreLink> m_link;
    quint16 m_port = 0;
    QString m_token;
    int m_requestTimeoutMs = kCallTimeoutMs;
};

} // namespace tessary::mcp
