#include "app/shell/services/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

namespace {

QPointer<QNetworkAccessManager> g_networkAccessManager;

} // namespace

QNetworkAccessManager* GetNetworkAccessManager()
{
    if (!g_networkAccessManager) {
        g_networkAccessManager = new QNetworkAccessManager(QCoreApplication::instance());
        g_networkAccessManager->setAutoDeleteReplies(true);

        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    return g_networkAccessManager;
}

void ShutdownNetworkAccessManager()
{
    // Forget it first: aborting runs error handlers, which may well send another request.
    QNetworkAccessManager* manager = g_networkAccessManager;
    g_networkAccessManager.clear();
    if (!manager)
        return;

    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
        if (reply->isRunning())
            reply->abort();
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
