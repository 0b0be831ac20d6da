// The module's side of the local servers: the WebSocket server over Qt's, and the MCP library, whose HTTP server and
// vision client call Qt Network.

#include "app/automation/servers/ServersModule.h"
#include "mcp/Guide.h"
#include "mcp/McpHttpServer.h"
#include "mcp/ServerThread.h"
#include "mcp/VisionClient.h"

#include <QHostAddress>
#include <QMutex>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>

namespace {

using namespace tessary::scripting::servers;

/// What a connection's two sides share: the servers' thread posts to the GUI thread through `gui`, which goes with
/// the connection's handle there.
struct SocketLink {
    QMutex mutex;
    QObject* gui = nullptr;

    /// From the servers' thread.
    void Post(std::function<void()> work)
    {
        const QMutexLocker lock(&mutex);
        if (gui)
            QMetaObject::invokeMethod(gui, std::move(work), Qt::QueuedConnection);
    }
};

/// The handle of a connection, on the GUI thread; the socket itself lives on the servers' thread.
class WebSocket final : public IWebSocket
{
public:
    /// On the servers' thread, for an accepted socket.
    WebSocket(QWebSocket* socket, QThread* guiThread,
              const std::function<std::optional<QString>(const QString&)>& answerAtOnce)
        : m_socket(socket)
        , m_link(std::make_shared<SocketLink>())
    {
        // The program owns the connection, whatever becomes of the server.
        socket->setParent(nullptr);
        const QNetworkRequest request = socket->request();
        m_handshake = {request.rawHeader("Origin"), request.rawHeader("Authorization"), socket->requestUrl()};
        m_gui = new QObject;
        m_gui->moveToThread(guiThread);
        m_link->gui = m_gui;

        const std::shared_ptr<SocketLink> link = m_link;
        // Handed over on the GUI thread, through the posted calls, which come in order.
        const std::shared_ptr<Delivery> delivery = m_delivery;
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [socket, link, delivery, answerAtOnce](const QString& text) {
                             {
                                 const QMutexLocker lock(&link->mutex);
                                 if (!link->gui)
                                     return;
                                 if (const std::optional<QString> answer =
                                         answerAtOnce ? answerAtOnce(text) : std::nullopt) {
                                     socket->sendTextMessage(*answer);
                                     socket->flush();
                                     return;
                                 }
                             }
                             link->Post([delivery, text] { delivery->Text(text); });
                         });
        QObject::connect(socket, &QWebSocket::disconnected, socket,
                         [link, delivery] { link->Post([delivery] { delivery->Disconnected(); }); });
    }

    ~WebSocket() override
    {
        {
            const QMutexLocker lock(&m_link->mutex);
            m_link->gui = nullptr;
        }
        // What was posted to it goes with it.
        delete m_gui;
        QWebSocket* socket = m_socket;
        QMetaObject::invokeMethod(
            socket,
            [socket] {
                socket->abort();
                socket->deleteLater();
            },
            Qt::QueuedConnection);
    }

    void SetListeners(WebSocketListeners listeners) override { m_delivery->Set(std::move(listeners)); }
    WebSocketHandshake Handshake() const override { return m_handshake; }

    void SendText(const QString& text) override
    {
        QWebSocket* socket = m_socket;
        QMetaObject::invokeMethod(
            socket,
            [socket, text] {
                socket->sendTextMessage(text);
                // Now, rather than when the loop next runs: the servers' thread may have much to send.
                socket->flush();
            },
            Qt::QueuedConnection);
    }

    void Close(quint16 code, const QString& reason) override
    {
        QWebSocket* socket = m_socket;
        QMetaObject::invokeMethod(
            socket, [socket, code, reason] { socket->close(QWebSocketProtocol::CloseCode(code), reason); },
            Qt::QueuedConnection);
    }

private:
    /// On the GUI thread: what came before the listeners did waits for them.
    class Delivery
    {
    public:
        void Set(WebSocketListeners listeners)
        {
            m_listeners = std::move(listeners);
            for (const QString& text : std::exchange(m_early, {}))
                Text(text);
            if (std::exchange(m_earlyDisconnect, false))
                Disconnected();
        }
        void Text(const QString& text)
        {
            // A copy: the listener may let go of the connection.
            if (const auto listener = m_listeners.textMessage)
                listener(text);
            else
                m_early << text;
        }
        void Disconnected()
        {
            if (const auto listener = m_listeners.disconnected)
                listener();
            else
                m_earlyDisconnect = true;
        }

    private:
        WebSocketListeners m_listeners;
        QStringList m_early;
        bool m_earlyDisconnect = false;
    };

    /// Lives on the servers' thread; deleted there, by this.
    QWebSocket* const m_socket;
    std::shared_ptr<SocketLink> m_link;
    std::shared_ptr<Delivery> m_delivery = std::make_shared<Delivery>();
    QObject* m_gui = nullptr;
    WebSocketHandshake m_handshake;
};

/// The handle of the server, on the GUI thread; the server itself lives on the servers' thread.
class WebSocketServer final : public IWebSocketServer
{
public:
    explicit WebSocketServer(const QString& name)
        : m_name(name)
    {
    }

    ~WebSocketServer() override
    {
        if (Listening* listening = std::exchange(m_listening, nullptr))
            tessary::mcp::RunOnServerThread([listening] { delete listening; });
    }

    bool Listen(quint16 port, WebSocketPolicy policy, QString* error) override
    {
        QThread* gui = QThread::currentThread();
        tessary::mcp::RunOnServerThread([&] {
            auto* listening = new Listening(m_name, std::move(policy), gui, &m_accepted, &m_context, m_arrivals);
            if (listening->tcp.listen(QHostAddress(QHostAddress::LocalHost), port)) {
                m_port = listening->tcp.serverPort();
                m_listening = listening;
            } else {
                if (error)
                    *error = listening->tcp.errorString();
                delete listening;
            }
        });
        return m_listening != nullptr;
    }

    quint16 Port() const override { return m_listening ? m_port : 0; }

    std::unique_ptr<IWebSocket> NextPendingConnection() override
    {
        const QMutexLocker lock(&m_accepted.mutex);
        return m_accepted.sockets.empty() ? nullptr : m_accepted.TakeFirst();
    }

    void SetNewConnectionListener(std::function<void()> listener) override
    {
        m_arrivals->listener = std::move(listener);
    }

private:
    /// On the GUI thread.
    struct Arrivals {
        std::function<void()> listener;
    };

    /// Accepted connections that the program has not taken yet.
    struct Accepted {
        QMutex mutex;
        std::deque<std::unique_ptr<IWebSocket>> sockets;

        std::unique_ptr<IWebSocket> TakeFirst()
        {
            std::unique_ptr<IWebSocket> first = std::move(sockets.front());
            sockets.pop_front();
            return first;
        }
    };

    /// The server on the servers' thread: refuses what the policy refuses and hands the rest over.
    struct Listening {
        Listening(const QString& name, WebSocketPolicy policy, QThread* gui, Accepted* accepted, QObject* context,
                  const std::shared_ptr<Arrivals>& arrivals)
            : server(name, QWebSocketServer::NonSecureMode)
        {
            // Each message goes out as it is written: with Nagle's wait, an answer that follows another one closely
            // waits for the client's delayed acknowledgement, some 40 ms.
            QObject::connect(&tcp, &QTcpServer::newConnection, &server, [this] {
                while (QTcpSocket* socket = tcp.nextPendingConnection()) {
                    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                    server.handleConnection(socket);
                }
            });
            QObject::connect(&server, &QWebSocketServer::newConnection, &server,
                             [this, policy = std::move(policy), gui, accepted, context, arrivals] {
                                 bool came = false;
                                 while (QWebSocket* socket = server.nextPendingConnection())
                                     came = Take(socket, policy, gui, *accepted) || came;
                                 // `context` is the handle's, which deletes this first: it outlives what is posted to
                                 // it.
                                 if (came)
                                     QMetaObject::invokeMethod(
                                         context,
                                         [arrivals] {
                                             if (const auto listener = arrivals->listener)
                                                 listener();
                                         },
                                         Qt::QueuedConnection);
                             });
        }

        /// Whether the connection was accepted.
        static bool Take(QWebSocket* socket, const WebSocketPolicy& policy, QThread* gui, Accepted& accepted)
        {
            const QNetworkRequest request = socket->request();
            const WebSocketHandshake handshake{request.rawHeader("Origin"), request.rawHeader("Authorization"),
                                               socket->requestUrl()};
            if (!policy.authorize || !policy.authorize(handshake)) {
                socket->setParent(nullptr);
                socket->sendTextMessage(policy.refusal);
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Unauthorized"));
                socket->deleteLater();
                return false;
            }
            const QMutexLocker lock(&accepted.mutex);
            accepted.sockets.push_back(std::make_unique<WebSocket>(socket, gui, policy.answerAtOnce));
            return true;
        }

        /// Listens, and hands what it accepts to `server`, which takes it over.
        QTcpServer tcp;
        QWebSocketServer server;
    };

    const QString m_name;
    // Declared before the server: they outlive it.
    Accepted m_accepted;
    /// Where the servers' thread tells of connections that came.
    QObject m_context;
    std::shared_ptr<Arrivals> m_arrivals = std::make_shared<Arrivals>();
    /// On the servers' thread; null while not listening.
    Listening* m_listening = nullptr;
    quint16 m_port = 0;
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
