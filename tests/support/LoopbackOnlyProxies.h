#pragma once

#include <QHostAddress>
#include <QNetworkProxyFactory>

namespace test {

/// Lets requests to this machine through and sends every other one to a closed loopback port, where it fails at
/// once: nothing that runs under test reaches outside, whatever address an item or an input names.
class LoopbackOnlyProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        if (host.compare("localhost", Qt::CaseInsensitive) == 0 || (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QHostAddress(QHostAddress::LocalHost).toString(), kClosedPort)};
    }

private:
    static constexpr quint16 kClosedPort = 1;
};

} // namespace test
