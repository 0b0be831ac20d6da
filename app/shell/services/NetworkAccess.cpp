#include "app/shell/services/NetworkAccess.h"

#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {

QPointer<hx::net::NetworkAccessManager> g_networkAccessManager;

} // namespace

hx::net::NetworkAccessManager* GetNetworkAccessManager()
{
    // The manager allows TLS 1.2 or later only, and loads the network module with its first request.
    if (!g_networkAccessManager)
        g_networkAccessManager = new hx::net::NetworkAccessManager(QCoreApplication::instance());
    return g_networkAccessManager;
}

void ShutdownNetworkAccessManager()
{
    // Forget it first: aborting runs error handlers, which may well send another request.
    hx::net::NetworkAccessManager* manager = g_networkAccessManager;
    g_networkAccessManager.clear();
    if (!manager)
        return;

    // A handler that aborting runs may end the other replies, or run a dialog whose event loop deletes them.
    QList<QPointer<hx::net::NetworkReply>> replies;
    for (hx::net::NetworkReply* reply : manager->findChildren<hx::net::NetworkReply*>())
        replies << reply;
    for (const QPointer<hx::net::NetworkReply>& reply : replies) {
        if (reply && reply->isRunning())
            reply->abort();
        if (reply)
            reply->deleteLater();
    }
    manager->deleteLater();
}

QMap<QString, QString> GetCommonHeaders()
{
    return {
        {"User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/137.0.0.0 Safari/537.36"},
        {"Accept", "*/*"},
        {"Accept-Language", "en-US,en;q=0.9"},
    };
}
