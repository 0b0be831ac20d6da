#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>

#include <functional>

namespace test {

/// WebSocket clients of the automation server in a child process of their own (automation_client.py), which find
/// the server from its discovery file. Each client has a name; what they hear comes back as events.
class AutomationClients
{
public:
    explicit AutomationClients(const QString& discoveryPath);
    ~AutomationClients();

    /// Waits until the client is open or refused; true when open. `auth` is "query", "header" or "none".
    bool Connect(const QString& name, const QString& auth = QStringLiteral("query"), const QJsonObject& extra = {});
    /// Written at once: also from within a script that holds this thread.
    void Send(const QString& name, const QJsonObject& message);
    void SendText(const QString& name, const QString& text);
    void Close(const QString& name);

    /// Waits for the first event of `name`, not yet taken, that `match` accepts, and takes it; undefined when none
    /// comes.
    QJsonValue Take(const QString& name, const std::function<bool(const QJsonObject& event)>& match);
    /// The next reply that carries this id.
    QJsonValue Reply(const QString& name, const QJsonValue& id);
    /// The close event of `name`.
    QJsonValue Closed(const QString& name);
    /// Whether an event of `name` that `match` accepts has come and is not yet taken, without waiting.
    bool Has(const QString& name, const std::function<bool(const QJsonObject& event)>& match);

private:
    void Command(const QJsonObject& command);
    void ReadEvents();

    QProcess m_process;
    QList<QJsonObject> m_events;
    QByteArray m_pending;
};

} // namespace test
