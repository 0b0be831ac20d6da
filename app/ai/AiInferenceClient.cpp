/*
 * Sends JSON requests to the AI platform and hands back the parsed answer or an error with its
 * status. The public calls build an AuthRequest and pass it to Execute, which waits for
 * authorization; Send then starts the network request, and PostProcessReply ends it or, after a
 * first 401, goes through Execute once more. The AuthRequest is carried along whole, so the retry
 * repeats the same address, body and key. AbortAll reaches requests in two ways: m_runningReplies
 * holds those already sent, and m_abortGeneration marks those still waiting for the grant.
 */
#include "app/ai/AiInferenceClient.h"

#include "app/ai/AuthManager.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "framework/stringutils/StringUtils.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Malformed text, an empty body and a top-level array such as [1] all give an empty object, which
// callers cannot tell from a real {}.
QJsonObject ParseJsonObject(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject() ? document.object() : QJsonObject();
}

/// Every byte but the unreserved characters as %XX, so that an id cannot reach into the rest of the path.
QString EncodePathSegment(const QString& segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

} // namespace

AiInferenceClient::AiInferenceClient(const QString& apiBaseUrl, AuthManager* auth, QObject* parent)
    : QObject(parent)
    , m_apiBaseUrl(apiBaseUrl)
    , m_auth(auth)
{
}

void AiInferenceClient::FetchModels(const SuccessCallback& onSuccess, const ErrorCallback& onError)
{
    Execute({.url = MakeUrl(QStringLiteral("/api/v1/models"))}, onSuccess, onError, false);
}

void AiInferenceClient::Infer(const QString& modelId, const QJsonObject& input, const QString& idempotencyKey,
                              const SuccessCallback& onSuccess, const ErrorCallback& onError)
{
    // A single arg() only: a second one would take the %2 in an encoded slash, %2F, for a place
    // marker.
    const QString path = QStringLiteral("/api/v1/models/%1/infer").arg(EncodePathSegment(modelId));
    QByteArray body = QJsonDocument(input).toJson(QJsonDocument::Compact);
    // A body of exactly 80 MiB (83,886,080 bytes) still passes. The refusal borrows 413, the HTTP
    // status for a payload that is too large, so callers handle it like an answer of the platform.
    if (body.size() > kMaxPayloadBytes) {
        if (onError)
            onError(tr("Request payload is %1 — max allowed is %2 MB.")
                        .arg(hx::stringutils::FormatDataSize(body.size()),
                             QString::number(kMaxPayloadBytes / (qint64{1024} * 1024))),
                    413);
        return;
    }
    Execute({.usePost = true, .url = MakeUrl(path), .body = std::move(body), .idempotencyKey = idempotencyKey},
            onSuccess, onError, false);
}

void AiInferenceClient::FetchJob(const QString& jobId, const SuccessCallback& onSuccess, const ErrorCallback& onError)
{
    Execute({.url = MakeUrl(QStringLiteral("/api/v1/jobs/%1").arg(EncodePathSegment(jobId)))}, onSuccess, onError,
            false);
}

void AiInferenceClient::AbortAll()
{
    // Raised in a nested call too. A request that began waiting at 4 finds 5 when its grant
    // arrives, and ends in Execute without a callback.
    ++m_abortGeneration;
    if (m_aborting) {
        m_runningReplies.clear();
        return;
    }
    m_aborting = true;
    // The list is emptied before the loop, so code that runs during abort() can change
    // m_runningReplies without disturbing the iteration.
    const QList<QPointer<hx::net::NetworkReply>> replies = std::exchange(m_runningReplies, {});
    for (const QPointer<hx::net::NetworkReply>& reply : replies) {
        if (reply && reply->isRunning()) {
            // Disconnected first, so that a `finished` raised by abort() does not reach
            // PostProcessReply and the callbacks.
            reply->disconnect(this);
            reply->abort();
        }
    }
    m_aborting = false;
}

QUrl AiInferenceClient::MakeUrl(const QString& path) const
{
    // Without this test an empty base would leave a bare path, which is not an empty URL and would
    // get past the check in Execute. The parts are simply joined and the paths start with a slash,
    // so a base ending in one would give two.
    return m_apiBaseUrl.isEmpty() ? QUrl() : QUrl(m_apiBaseUrl + path, QUrl::TolerantMode);
}

hx::net::NetworkRequest AiInferenceClient::BuildRequest(const QUrl& url) const
{
    // Model lists, jobs and their answers are small JSON; the files they name are downloaded on their own.
    constexpr qint64 kMaxAnswerBytes = qint64{16} << 20;
    // Set anew by each Send, so a retry gets its own 120 seconds.
    constexpr int kAnswerDeadlineMs = 120'000;
    hx::net::NetworkRequest request(url);
    request.setMaxReplyBytes(kMaxAnswerBytes);
    request.setDeadline(kAnswerDeadlineMs);
    request.setContentType(QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    // The token is read when the request is built, not when it was asked for, so the retry picks
    // up the refreshed one.
    if (m_auth && !m_auth->GetAccessToken().isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_auth->GetAccessToken().toUtf8());
    return request;
}

void AiInferenceClient::Execute(const AuthRequest& request, const SuccessCallback& onSuccess,
                                const ErrorCallback& onError, bool forceRefresh)
{
    // Tested before the authorization, so an unconfigured platform does not ask anyone to sign in.
    // Both early errors call `onError` before this returns.
    if (request.url.isEmpty()) {
        if (onError)
            onError(tr("The AI platform is not configured."), 0);
        return;
    }
    if (!m_auth) {
        if (onError)
            onError(tr("Authentication is not configured."), 401);
        return;
    }
    // The grant may come long after this call: by then the client may be gone, or its caller may have given up.
    m_auth->EnsureAuthorized(
        [self = QPointer(this), generation = m_abortGeneration, request, onSuccess, onError,
         forceRefresh](bool granted) {
            if (!self || self->m_abortGeneration != generation)
                return;
            if (!granted) {
                if (onError)
                    onError(tr("Sign in to use AI features."), 401);
                return;
            }
            // Only the retry passes forceRefresh as true, so the same flag tells Send that this is
            // the second attempt.
            self->Send(request, onSuccess, onError, forceRefresh);
        },
        forceRefresh);
}

void AiInferenceClient::Send(const AuthRequest& request, const SuccessCallback& onSuccess, const ErrorCallback& onError,
                             bool retried)
{
    hx::net::NetworkRequest networkRequest = BuildRequest(request.url);
    if (!request.idempotencyKey.isEmpty())
        networkRequest.setRawHeader("Idempotency-Key", request.idempotencyKey.toUtf8());
    // The shared manager is made on first use, and made anew after a shutdown, so it is asked for each time.
    hx::net::NetworkAccessManager* network = GetNetworkAccessManager();
    hx::net::NetworkReply* reply =
        request.usePost ? network->post(networkRequest, request.body) : network->get(networkRequest);
    m_runningReplies << reply;
    // With this object as the context, the connection ends with the client, and the lambda does
    // not run after it is gone.
    connect(reply, &hx::net::NetworkReply::finished, this, [this, reply, request, onSuccess, onError, retried] {
        PostProcessReply(reply, request, onSuccess, onError, retried);
    });
}

void AiInferenceClient::PostProcessReply(hx::net::NetworkReply* reply, const AuthRequest& request,
                                         const SuccessCallback& onSuccess, const ErrorCallback& onError, bool retried)
{
    // Removed before any callback runs, since a callback may call AbortAll, which should not find
    // this finished reply.
    m_runningReplies.removeAll(reply);
    const QByteArray body = reply->readAll();
    const int status = reply->httpStatus();
    if (reply->error() == hx::net::NetworkReply::NoError) {
        if (onSuccess)
            onSuccess(ParseJsonObject(body));
        return;
    }
    // The first 401 forces a token refresh and a second send; a 401 on that one has `retried` set
    // and falls through to `onError`, so there is no loop.
    if (status == 401 && !retried && m_auth) {
        Execute(request, onSuccess, onError, true);
        return;
    }
    // The platform's own words come first. An "error" that is missing or not a string reads as
    // empty, and the network layer's text takes its place.
    QString message = ParseJsonObject(body).value(QStringLiteral("error")).toString();
    if (message.isEmpty())
        message = reply->errorString();
    if (onError)
        onError(BoundedErrorMessage(message), status);
}

QString AiInferenceClient::BoundedErrorMessage(const QString& message)
{
    // 300 characters pass unchanged; 301 become the first 299 plus the ellipsis, so the result
    // never exceeds the limit.
    return message.size() > kMaxErrorMessageLength ? message.left(kMaxErrorMessageLength - 1) + QChar(0x2026) : message;
}
