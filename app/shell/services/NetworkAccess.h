#pragma once

#include <QMap>
#include <QString>

namespace hx::net {
class NetworkAccessManager;
}

/// The manager that carries every request of the application, created on first use. GUI thread only.
/// Its replies delete themselves once finished: hold them in a QPointer and never delete them.
hx::net::NetworkAccessManager* GetNetworkAccessManager();

/// Aborts all running requests and releases the shared manager. The next use creates a new one.
void ShutdownNetworkAccessManager();

/// Request headers of a desktop web browser, for sites that turn other clients away.
QMap<QString, QString> GetCommonHeaders();
