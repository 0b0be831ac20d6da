#pragma once

#include "framework/network/NetworkModule.h"

#include <QObject>

#include <memory>

namespace hx::net {

/// One connection that came in to a LoopbackServer, whose child it is.
class LoopbackSocket : public QObject
{
    Q_OBJECT

public:
    /// Closes the connection at once.
    ~LoopbackSocket() override;

    QByteArray readAll();
    /// The bytes taken to be sent, -1 on failure.
    qint64 write(const QByteArray& bytes);
    /// Sends what it can without waiting; true when anything was sent.
    bool flush();
    /// Closes once what was written has been sent. `disconnected` may come before this returns.
    void disconnectFromHost();
    /// Closes at once, dropping what was not sent. `disconnected` may come before this returns.
    void abort();

signals:
    void readyRead();
    void disconnected();

private:
    friend class LoopbackServer;

    LoopbackSocket(std::unique_ptr<IConnection> connection, QObject* server);

    const std::unique_ptr<IConnection> m_connection;
};

/// Listens for connections from this machine alone, such as a browser that comes back from a sign-in page. The first
/// server that listens loads the network module; without it, no server listens. GUI thread only.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    explicit LoopbackServer(QObject* parent = nullptr);
    ~LoopbackServer() override;

    /// On 127.0.0.1, at a port that the system picks.
    bool listen();
    /// 0 unless listening.
    quint16 serverPort() const;
    /// Stops listening. The connections already taken stay open.
    void close();
    /// The next connection that came in, a child of this server; null when none waits.
    LoopbackSocket* nextPendingConnection();

signals:
    void newConnection();

private:
    /// Made by the first listen(); null without the module.
    std::unique_ptr<IServer> m_server;
};

} // namespace hx::net
