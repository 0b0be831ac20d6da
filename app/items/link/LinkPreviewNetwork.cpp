#include "app/items/link/LinkPreviewNetwork.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"

Q_LOGGING_CATEGORY(lcLinkPreview, "tessary.linkpreview")

hx::net::NetworkReply* linkpreview_detail::GetDocument(const QUrl& url, const QByteArray& acceptedTypes)
{
    constexpr int kDocumentTimeoutMs = 15'000;

    hx::net::NetworkRequest request(url);
    const QMap<QString, QString> headers = GetCommonHeaders();
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    request.setRawHeader("Accept", acceptedTypes);
    request.setRedirectPolicy(hx::net::NetworkRequest::NoLessSafeRedirectPolicy);
    request.setHttp2Allowed(true);
    request.setTransferTimeout(kDocumentTimeoutMs);
    return GetNetworkAccessManager()->get(request);
}
