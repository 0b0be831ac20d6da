#pragma once

#include <QObject>

class QTcpServer;

namespace tessary::mcp {

class BoardBackend;
class McpCore;

/// The loopback HTTP endpoint of the MCP server: one JSON-RPC message per POST, one POST per connection, answered as
/// plain JSON or one server-sent event, the connection closed after every answer. It listens on 127.0.0.1 alone and
/// takes a request only with the token, in the path or as a bearer token, and without an Origin. GUI thread only.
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
    /// How long a connection may take from its start to its answer, for the connections accepted from now on; 5
    /// minutes unless set. A call still running then is cancelled, and the client told "Request timed out".
    void SetRequestTimeoutMs(int timeoutMs) { m_requestTimeoutMs = timeoutMs; }

private:
    class ClientConnection;

    void OnNewConnection();

    BoardBackend* m_backend = nullptr;
    QTcpServer* m_tcpServer = nullptr;
    McpCore* m_core = nullptr;
    quint16 m_port = 0;
    QString m_token;
    int m_requestTimeoutMs = 300'000;
};

} // namespace tessary::mcp
