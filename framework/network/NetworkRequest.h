#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <utility>

namespace hx::net {

/// One HTTP request as a caller describes it; the network module turns it into its back end's request. The defaults
/// are the back end's: redirects are followed unless they lead from HTTPS to HTTP, HTTP/2 may be used, and a transfer
/// that stalls is not given up.
class NetworkRequest
{
public:
    /// Numbered as the back end numbers them.
    enum RedirectPolicy {
        ManualRedirectPolicy,     ///< A redirect ends the request with its status.
        NoLessSafeRedirectPolicy, ///< Followed, except from HTTPS to HTTP.
        SameOriginRedirectPolicy, ///< Followed only to the same scheme, host and port, so that credentials stay there.
    };
    using RawHeader = std::pair<QByteArray, QByteArray>;

    explicit NetworkRequest(const QUrl& url = {})
        : m_url(url)
    {
    }

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }

    /// Sent as "Content-Type"; not sent when empty.
    QByteArray contentType() const { return m_contentType; }
    void setContentType(const QByteArray& type) { m_contentType = type; }

    /// The headers in the order they were set, after the content type. A name set again replaces the earlier value.
    QList<RawHeader> rawHeaders() const { return m_rawHeaders; }
    void setRawHeader(const QByteArray& name, const QByteArray& value) { m_rawHeaders.append({name, value}); }

    /// A request that carries an "Authorization" header keeps to its origin even under NoLessSafeRedirectPolicy: a
    /// redirect elsewhere ends it with InsecureRedirectError, and the token goes no further.
    RedirectPolicy redirectPolicy() const { return m_redirectPolicy; }
    void setRedirectPolicy(RedirectPolicy policy) { m_redirectPolicy = policy; }

    bool isHttp2Allowed() const { return m_http2Allowed; }
    void setHttp2Allowed(bool allowed) { m_http2Allowed = allowed; }

    /// Milliseconds without data after which the transfer is aborted, which reports it as cancelled; 0 waits for ever.
    int transferTimeout() const { return m_transferTimeoutMs; }
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    /// Bytes that may wait unread before the transfer is held back until the caller reads; 0 for no bound, which lets
    /// a fast server fill memory while the caller is busy.
    qint64 readBufferSize() const { return m_readBufferSize; }
    void setReadBufferSize(qint64 bytes) { m_readBufferSize = bytes; }

    /// An answer longer than this is given up, with UnknownContentError; 0 for no bound.
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }

    /// Milliseconds for the whole answer, however steadily it arrives; past them it is given up, with TimeoutError.
    /// 0 waits for ever.
    int deadline() const { return m_deadlineMs; }
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

private:
    QUrl m_url;
    QByteArray m_contentType;
    QList<RawHeader> m_rawHeaders;
    RedirectPolicy m_redirectPolicy = NoLessSafeRedirectPolicy;
    bool m_http2Allowed = true;
    int m_transferTimeoutMs = 0;
    qint64 m_readBufferSize = 0;
    qint64 m_maxReplyBytes = 0;
    int m_deadlineMs = 0;
};

} // namespace hx::net
