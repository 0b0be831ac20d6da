// The module's side of the local servers: the WebSocket server over Qt's, and the MCP library, whose HTTP server and
// vision client call Qt Network.

#include "app/automation/servers/ServersModule.h"
#include "mcp/Guide.h"
#include "mcp/McpHttpServer.h"
#include "mcp/VisionClient.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

using namespace tessary::scripting::servers;

class WebSocket final : public IWebSocket
{
public:
    explicit WebSocket(QWebSocket* socket)
        : m_socket(socket)
    {
        // The program owns the connection, whatever becomes of the server.
        socket->setParent(nullptr);
        QObject::connect(socket, &QWebSocket::textMessageReceived, &m_context, [this](const QString& text) {
            // A copy: the listener may let go of this.
            if (const auto listener = m_listeners.textMessage)
                listener(text);
        });
        QObject::connect(socket, &QWebSocket::disconnected, &m_context, [this] {
            if (const auto listener = m_listeners.disconnected)
                listener();
        });
    }

    ~WebSocket() override
    {
        QObject::disconnect(m_socket, nullptr, &m_context, nullptr);
        if (m_socket) {
            m_socket->abort();
            // Also from within one of its own signals, which is still on the stack.
            m_socket->deleteLater();
        }
    }

    void SetListeners(WebSocketListeners listeners) override { m_listeners = std::move(listeners); }

    WebSocketHandshake Handshake() const override
    {
        if (!m_socket)
            return {};
        const QNetworkRequest request = m_socket->request();
        return {request.rawHeader("Origin"), request.rawHeader("Authorization"), m_socket->requestUrl()};
    }

    void SendText(const QString& text) override
    {
        if (!m_socket)
            return;
        m_socket->sendTextMessage(text);
        // Now, rather than when the event loop next runs: a script that sends its log lines may run on a while.
        m_socket->flush();
    }

    void Close(quint16 code, const QString& reason) override
    {
        if (m_socket)
            m_socket->close(QWebSocketProtocol::CloseCode(code), reason);
    }

private:
    QPointer<QWebSocket> m_socket;
    WebSocketListeners m_listeners;
    QObject m_context;
};

class WebSocketServer final : public IWebSocketServer
{
public:
    explicit WebSocketServer(const QString& name)
        : m_server(name, QWebSocketServer::NonSecureMode)
    {
    }

    bool Listen(quint16 port) override { return m_server.listen(QHostAddress(QHostAddress::LocalHost), port); }
    quint16 Port() const override { return m_server.isListening() ? m_server.serverPort() : 0; }

    std::unique_ptr<IWebSocket> NextPendingConnection() override
    {
        QWebSocket* socket = m_server.nextPendingConnection();
        return socket ? std::make_unique<WebSocket>(socket) : nullptr;
    }

    void SetNewConnectionListener(std::function<void()> listener) override
    {
        QObject::disconnect(&m_server, nullptr, &m_context, nullptr);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, &m_context, std::move(listener));
    }

private:
    QWebSocketServer m_server;
    QObject m_context;
};

class McpServer final : public IMcpServer
{
public:
    explicit McpServer(tessary::mcp::BoardBackend* backend)
        : m_server(backend, nullptr)
    {
    }

    bool Start(quint16 port, const QString& token, QString* error) override
    {
        return m_server.Start(port, token, error);
    }
    void Stop() override { m_server.Stop(); }
    bool IsRunning() const override { return m_server.IsRunning(); }
    quint16 Port() const override { return m_server.Port(); }
    QString Url() const override { return m_server.Url(); }

private:
    tessary::mcp::McpHttpServer m_server;
};

class VisionClient final : public IVisionClient
{
public:
    void Probe(const tessary::mcp::VisionConfig& config,
               std::function<void(const tessary::mcp::VisionProbeResult&)> done) override
    {
        m_client.Probe(config, std::move(done));
    }

private:
    tessary::mcp::VisionClient m_client;
};

class ServersModule final : public Module
{
public:
    std::unique_ptr<IWebSocketServer> NewWebSocketServer(const QString& serverName) const override
    {
        return std::make_unique<WebSocketServer>(serverName);
    }
    std::unique_ptr<IMcpServer> NewMcpServer(tessary::mcp::BoardBackend* backend) const override
    {
        return std::make_unique<McpServer>(backend);
    }
    std::unique_ptr<IVisionClient> NewVisionClient() const override { return std::make_unique<VisionClient>(); }
    QString SystemPrompt() const override { return tessary::mcp::SystemPrompt(); }
};

} // namespace

extern "C" Q_DECL_EXPORT const Module* TessaryServersModule()
{
    static const ServersModule module;
    return &module;
}
