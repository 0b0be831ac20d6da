/*
 * Wraps the module's server and connections in Qt objects that turn listener calls into signals.
 * listen() comes first, as it makes the module's server; until then the port is 0 and no
 * connection is handed out. After newConnection, the receiver fetches a socket with
 * nextPendingConnection().
 */
#include "framework/network/LoopbackServer.h"

namespace hx::net {

LoopbackSocket::LoopbackSocket(std::unique_ptr<IConnection> connection, QObject* server)
    : QObject(server)
    , m_connection(std::move(connection))
{
    m_connection->SetListeners({
        .readyRead = [this] { emit readyRead(); },
        .disconnected = [this] { emit disconnected(); },
    });
}

LoopbackSocket::~LoopbackSocket() = default;

QByteArray LoopbackSocket::readAll()
{
    return m_connection->ReadAll();
}

qint64 LoopbackSocket::write(const QByteArray& bytes)
{
    return m_connection->Write(bytes);
}

bool LoopbackSocket::flush()
{
    return m_connection->Flush();
}

void LoopbackSocket::disconnectFromHost()
{
    m_connection->DisconnectFromHost();
}

void LoopbackSocket::abort()
{
    m_connection->Abort();
}

LoopbackServer::LoopbackServer(QObject* parent)
    : QObject(parent)
{
}

LoopbackServer::~LoopbackServer() = default;

bool LoopbackServer::listen()
{
    // Later calls reuse the server, also after close(). When the module was missing, m_server
    // stays null and the next call asks for it again.
    if (!m_server) {
        const Module* module = LoadModule();
        if (!module)
            return false;
        m_server = module->NewServer();
        m_server->SetNewConnectionListener([this] { emit newConnection(); });
    }
    return m_server->Listen();
}

quint16 LoopbackServer::serverPort() const
{
    return m_server ? m_server->Port() : 0;
}

void LoopbackServer::close()
{
    if (m_server)
        m_server->Close();
}

LoopbackSocket* LoopbackServer::nextPendingConnection()
{
    // Ownership passes from the module to the new socket, which lives until the server is deleted
    // unless it is deleted earlier.
    std::unique_ptr<IConnection> connection = m_server ? m_server->NextPendingConnection() : nullptr;
    return connection ? new LoopbackSocket(std::move(connection), this) : nullptr;
}

} // namespace hx::net
