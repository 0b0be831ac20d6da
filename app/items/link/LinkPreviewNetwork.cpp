#include "app/items/link/LinkPreviewNetwork.h"

#include "app/shell/services/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcLinkPreview, "tessary.linkpreview")

QNetworkReply* linkpreview_detail::GetDocument(const QUrl& url, const QByteArray& acceptedTypes)
{
    constexpr int kDocumentTimeoutMs = 15'000;

    QNetworkRequest request(url);
    const QMap<QString, QString> headers = GetCommonHeaders();
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    request.setRawHeader("Accept", acceptedTypes);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setTransferTimeout(kDocumentTimeoutMs);
    return GetNetworkAccessManager()->get(request);
}
