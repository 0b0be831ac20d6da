#pragma once

#include <QMetaType>
#include <QString>

class QNetworkReply;

/// Why a request or a download failed.
struct ErrorResult {
    /// A QNetworkReply::NetworkError; 0 when the failure was not the network's.
    int code = 0;
    QString message;

    static ErrorResult CreateFromReply(QNetworkReply* reply);
};

Q_DECLARE_METATYPE(ErrorResult)
