#pragma once

#include "framework/network/NetworkModule.h"
#include "framework/network/NetworkReply.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace hx::net {

/// Sends HTTP requests through the network module, which the first request of the process loads. Each request is
/// sent through the process's proxy settings, with TLS 1.2 or later. GUI thread only.
class NetworkAccessManager : public QObject
{
    Q_OBJECT

public:
    explicit NetworkAccessManager(QObject* parent = nullptr);
    /// Ends its replies that still run, without a word to anyone.
    ~NetworkAccessManager() override;

    /// The reply is a child of the manager and deletes itself once finished. Nothing is reported before the event
    /// loop runs again.
    NetworkReply* get(const NetworkRequest& request);
    NetworkReply* post(const NetworkRequest& request, const QByteArray& body);

signals:
    /// As the reply finishes, before the slots that callers connected to the reply's own `finished`.
    void finished(hx::net::NetworkReply* reply);

private:
    NetworkReply* Send(Operation operation, const NetworkRequest& request, const QByteArray& body);

    /// Made with the first request; null without the module.
    std::unique_ptr<IAccessManager> m_manager;
    bool m_madeManager = false;
};

} // namespace hx::net
