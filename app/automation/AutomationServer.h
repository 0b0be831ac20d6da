#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace tessary::scripting {

class ScriptQueue;
class ScriptingService;

namespace servers {
class IWebSocket;
class IWebSocketServer;
struct WebSocketHandshake;
} // namespace servers

/// The local automation server: JSON-RPC 2.0 over WebSocket on 127.0.0.1, through which programs on this machine that
/// hold its token ask about the open boards, run Luau through the scripting service and hear its log lines while it
/// runs. The port and token are in "server.json" in the folder "automation" of the application data folder, readable
/// by its owner alone, while the server runs. Call it from the GUI thread, where its scripts run.
///
/// Scripts run one at a time: a request that would start one while another runs, also one of the console or the MCP
/// server that waits, is answered once that has ended. The sockets are read on the servers' thread, which answers
/// "script.cancel" at once, while the run holds the GUI thread: it stops this server's run in progress (the one named
/// by "runId", when given) and no other, the user's own scripts least of all.
class AutomationServer : public QObject
{
    Q_OBJECT

public:
    /// `service` must outlive the server.
    AutomationServer(ScriptingService* service, QObject* parent = nullptr);
    ~AutomationServer() override;

    /// Stops first, then listens with a new token and writes the discovery file; port 0 lets the system pick. False
    /// with the reason, in words a user reads, in `error` (which may be null).
    bool Start(quint16 port, bool allowSceneEdits, QString* error = nullptr);
    /// Closes every connection, forgets the requests not yet run and removes the discovery file.
    void Stop();
    bool IsRunning() const;
    /// 0 while stopped.
    quint16 Port() const;
    /// The last start's; kept after Stop().
    QString Token() const { return m_token; }
    /// Empty while stopped.
    QString DiscoveryPath() const { return m_discoveryPath; }
    /// For the runs that start from now on.
    void SetAllowSceneEdits(bool allow) { m_allowSceneEdits = allow; }

private:
    class Client;

    void OnNewConnection();
    void OnTextMessage(Client* client, const QString& text);
    void OnDisconnected(Client* client);
    static bool IsAuthorized(const servers::WebSocketHandshake& handshake, const QString& token);
    /// On the servers' thread: the answer to a message that needs nothing of the GUI thread.
    static std::optional<QString> AnswerAtOnce(ScriptingService* service, const QString& text);
    void WriteDiscoveryFile();

    void SendResult(Client* client, const QJsonValue& id, const QJsonValue& result);
    void SendError(Client* client, const QJsonValue& id, int code, const QString& message, const QJsonValue& data);
    /// "script.run", with the log lines sent while it runs.
    void RunAndAnswer(const QPointer<Client>& client, const QJsonValue& id, const QJsonObject& params);
    /// The result object of the run, or an undefined value when the request names no usable source.
    QJsonValue RunScriptRequest(const QJsonObject& params, const QString& defaultChunkName, bool allowSceneEdits);
    QJsonObject ApiInfo() const;

    ScriptingService* m_service = nullptr;
    std::unique_ptr<servers::IWebSocketServer> m_server;
    QString m_token;
    QString m_discoveryPath;
    bool m_allowSceneEdits = false;
    /// The authorised connections. A handler holds a guarded pointer: a script that waits lets the event loop run,
    /// which may end the connection.
    QList<QPointer<Client>> m_clients;
    ScriptQueue* m_runs = nullptr;
};

} // namespace tessary::scripting
