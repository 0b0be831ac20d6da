#pragma once

#include <QLoggingCategory>

class QUrl;

namespace hx::net {
class NetworkReply;
}

/// "tessary.linkpreview"
Q_DECLARE_LOGGING_CATEGORY(lcLinkPreview)

namespace linkpreview_detail {

/// Asks for a document as a browser would. The reply deletes itself; a stalled one ends as if it had been aborted.
/// The server is held back while the caller has not read what came, so the caller bounds what it keeps.
hx::net::NetworkReply* GetDocument(const QUrl& url, const QByteArray& acceptedTypes);

} // namespace linkpreview_detail
