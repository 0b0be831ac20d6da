#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class AuthManager;
class QJsonObject;

namespace hx::net {
class NetworkReply;
class NetworkRequest;
} // namespace hx::net

/// The REST client of the AI platform. Every request waits for `AuthManager::EnsureAuthorized`, carries the access
/// token, and is sent once more after a forced refresh when the platform answers 401.
///
/// For every request exactly one callback is called, except for requests dropped by `AbortAll` (none is). Sets no
/// time-out of its own: callers that give up call `AbortAll`. Without a configured base address nothing is sent.
/// GUI thread only.
class AiInferenceClient : public QObject
{
    Q_OBJECT

public:
    using SuccessCallback = std::function<void(const QJsonObject&)>;
    /// A message and the HTTP status, 0 when the failure carries none.
    using ErrorCallback = std::function<void(const QString&, int)>;

    struct AuthRequest {
        bool usePost = false;
        QUrl url;
        QByteArray body;
        QString idempotencyKey; ///< Not sent when empty.
    };

    /// A longer error message of the platform is cut, and ends in an ellipsis.
    static constexpr qsizetype kMaxErrorMessageLength = 300;
    /// `message` cut to kMaxErrorMessageLength. The platform's words go into message boxes and notifications:
    /// megabytes of them would stall the program.
    static QString BoundedErrorMessage(const QString& message);
    /// Bodies above this are refused before anything is sent.
    static constexpr qint64 kMaxPayloadBytes = qint64{80} * 1024 * 1024;

    AiInferenceClient(const QString& apiBaseUrl, AuthManager* auth, QObject* parent = nullptr);

    /// For requests made from now on; those already made keep their address, also for their retry.
    void SetApiBaseUrl(const QString& baseUrl) { m_apiBaseUrl = baseUrl; }

    void FetchModels(const SuccessCallback& onSuccess, const ErrorCallback& onError);
    /// A body over the limit calls `onError` with 413 before returning.
    void Infer(const QString& modelId, const QJsonObject& input, const QString& idempotencyKey,
               const SuccessCallback& onSuccess, const ErrorCallback& onError);
    void FetchJob(const QString& jobId, const SuccessCallback& onSuccess, const ErrorCallback& onError);
    /// Stops every request of this client, those running and those still waiting for the sign-in; no callback of
    /// theirs is called.
    void AbortAll();

private:
    QUrl MakeUrl(const QString& path) const;
    hx::net::NetworkRequest BuildRequest(const QUrl& url) const;
    void Execute(const AuthRequest& request, const SuccessCallback& onSuccess, const ErrorCallback& onError,
                 bool forceRefresh);
    void Send(const AuthRequest& request, const SuccessCallback& onSuccess, const ErrorCallback& onError, bool retried);
    void PostProcessReply(hx::net::NetworkReply* reply, const AuthRequest& request, const SuccessCallback& onSuccess,
                          const ErrorCallback& onError, bool retried);

    QString m_apiBaseUrl;
    QPointer<AuthManager> m_auth;
    QList<QPointer<hx::net::NetworkReply>> m_runningReplies;
    bool m_aborting = false;
    /// Counts the calls of AbortAll, so that a request granted afterwards knows it was abandoned while it waited.
    quint64 m_abortGeneration = 0;
};
