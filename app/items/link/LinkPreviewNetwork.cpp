/*
 * Builds and starts the GET request that the page and the oEmbed answer share, leaving size bounds
 * and overall deadlines to the callers.
 */
#include "app/items/link/LinkPreviewNetwork.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"

Q_LOGGING_CATEGORY(lcLinkPreview, "tessary.linkpreview")

hx::net::NetworkReply* linkpreview_detail::GetDocument(const QUrl& url, const QByteArray& acceptedTypes)
{
    constexpr int kDocumentTimeoutMs = 15'000;
    // The reader takes what has come at each signal; the server waits while this much lies unread.
    constexpr qint64 kReadBufferBytes = 256 * 1024;

    hx::net::NetworkRequest request(url);
    const QMap<QString, QString> headers = GetCommonHeaders();
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    // Set after the common headers, so that the caller's types have the last word.
    request.setRawHeader("Accept", acceptedTypes);
    // Redirects are followed, except from https to http.
    request.setRedirectPolicy(hx::net::NetworkRequest::NoLessSafeRedirectPolicy);
    request.setHttp2Allowed(true);
    // Limits a stall and not the total time.
    request.setTransferTimeout(kDocumentTimeoutMs);
    request.setReadBufferSize(kReadBufferBytes);
    return GetNetworkAccessManager()->get(request);
}
