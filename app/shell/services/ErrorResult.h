#pragma once

#include <QMetaType>
#include <QString>

namespace hx::net {
class NetworkReply;
}

/// Why a request or a download failed.
struct ErrorResult {
    /// A hx::net::NetworkError; 0 when the failure was not the network's.
    int code = 0;
    QString message;

    static ErrorResult CreateFromReply(hx::net::NetworkReply* reply);
};

Q_DECLARE_METATYPE(ErrorResult)
