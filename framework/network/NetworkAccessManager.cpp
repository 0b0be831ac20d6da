/*
 * Turns each request into a NetworkReply around the module's reply, and repeats that reply's
 * finished signal as its own. Without the module the caller still gets a NetworkReply, made with a
 * null inner reply.
 */
#include "framework/network/NetworkAccessManager.h"

#include "framework/network/NetworkReply.h"

namespace hx::net {

NetworkAccessManager::NetworkAccessManager(QObject* parent)
    : QObject(parent)
{
}

// Left to ~QObject, the children would be deleted only after the member m_manager.
NetworkAccessManager::~NetworkAccessManager()
{
    // The module's replies must go before the module's manager.
    qDeleteAll(findChildren<NetworkReply*>(Qt::FindDirectChildrenOnly));
}

NetworkReply* NetworkAccessManager::get(const NetworkRequest& request)
{
    return Send(Operation::Get, request, {});
}

NetworkReply* NetworkAccessManager::post(const NetworkRequest& request, const QByteArray& body)
{
    return Send(Operation::Post, request, body);
}

NetworkReply* NetworkAccessManager::Send(Operation operation, const NetworkRequest& request, const QByteArray& body)
{
    if (!m_madeManager) {
        // Set whether or not the load succeeds, so this manager asks for the module only once.
        m_madeManager = true;
        if (const Module* module = LoadModule())
            m_manager = module->NewAccessManager();
    }
    std::unique_ptr<IReply> reply = m_manager ? m_manager->Send(operation, request, body) : nullptr;
    auto* networkReply = new NetworkReply(std::move(reply), request, this);
    connect(networkReply, &NetworkReply::finished, this, [this, networkReply] { emit finished(networkReply); });
    return networkReply;
}

} // namespace hx::net
