#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QUrl;

namespace hx::net {
class LoopbackServer;
class LoopbackSocket;
class NetworkReply;
class NetworkRequest;
} // namespace hx::net

enum class AuthState {
    Unauthenticated = 0,
    LoggingIn = 1,  ///< Also after the sign-in failed, until the host cancels it.
    Refreshing = 2, ///< Restoring the sign-in at start.
    Authenticated = 3,
};

struct AuthUser {
    QString id;
    QString email;
    QString role;
};

/// Signs the user in to the account service (authorization code with PKCE, answered on a one-shot loopback
/// listener), keeps the access token fresh and remembers the sign-in across runs. Every AI request passes
/// `EnsureAuthorized` first.
///
/// The tokens live only in the credential store; the settings hold the expiry and the user. Without a configured
/// sign-in address nothing is sent and a sign-in fails with a message that says so. GUI thread only.
class AuthManager : public QObject
{
    Q_OBJECT

public:
    struct PendingRequest {
        QString state;
        QString codeVerifier;
        QString redirectUri;
    };

    explicit AuthManager(QObject* parent = nullptr);
    ~AuthManager() override;

    // Configuration: affects the next requests only. Until an issuer is set, the one of the service addresses
    // in force at each request is used; an empty one means that sign-in is not configured.
    void SetIssuerUrl(const QString& url) { m_issuerUrl = url; }
    void SetClientId(const QString& clientId) { m_clientId = clientId; }
    void SetRedirectHost(const QString& host) { m_redirectHost = host; }
    /// There is an address to sign in at: without one, a sign-in can only fail.
    bool IsConfigured() const { return !IssuerUrl().isEmpty(); }

    // The sign-in as it stands.
    AuthState GetState() const { return m_state; }
    QString GetAccessToken() const { return m_accessToken; }
    QString GetRefreshToken() const { return m_refreshToken; }
    AuthUser GetCurrentUser() const { return m_user; }
    /// A token is held and has not expired.
    bool IsAuthenticated() const;
    /// A token is held that lasts more than another minute: what an AI request needs.
    bool HasValidAccessToken() const;
    static qint64 NowMs();

    // Actions.
    void StartLogin();
    void CancelLogin();
    void Logout();
    void RestoreSession();
    void VerifySession() { VerifyAccessToken(false); }
    void RefreshAccessToken();
    /// Calls `callback` once with true when a usable access token is held, after a refresh or a browser sign-in if
    /// need be, or with false. Before returning when a valid token is held already.
    void EnsureAuthorized(const std::function<void(bool)>& callback, bool forceRefresh);
    /// Stops everything, once; no signal follows.
    void Shutdown();

signals:
    void authStateChanged(AuthState state);
    void loginStarted();
    void callbackReceived();
    void loginSucceeded(const AuthUser& user);
    void loginFailed(const QString& error);
    void sessionVerified(const AuthUser& user);
    void refreshSucceeded();
    void refreshFailed(const QString& error);
    /// The system's credential store refused the tokens: the sign-in lasts this run only. Said once a run.
    void signInNotKept();

private slots:
    void OnNewConnection();
    void OnSocketReadyRead();
    void OnSocketDisconnected();

private:
    using ReplyHandler = std::function<void(hx::net::NetworkReply*)>;

    QString IssuerUrl() const;

    // State and storage.
    void SetState(AuthState state);
    void LoadPersistedTokens();
    void PersistTokens(const QString& accessToken, const QString& refreshToken, qint64 expiresAt);
    void ClearPersistedTokens();

    // The browser sign-in.
    void StartCallbackServer();
    void BuildAuthorizeUrlAndOpenBrowser();
    void AnswerCallback(bool accepted);
    static QByteArray GenerateCodeVerifier();
    static QString Base64UrlEncode(const QByteArray& bytes);
    void ExchangeAuthorizationCode(const QString& code);
    void OnExchangeReply(hx::net::NetworkReply* reply);

    // Tokens.
    void OnRefreshReply(hx::net::NetworkReply* reply);
    void FailRefresh(const QString& message, bool clear);
    void VerifyAccessToken(bool loginFlow);
    void OnVerifyReply(hx::net::NetworkReply* reply);

    // Requests.
    void PostForm(const QUrl& url, const QList<std::pair<QString, QString>>& fields, const ReplyHandler& handler);
    hx::net::NetworkRequest MakeRequest(const QUrl& url) const;
    void SendRequest(const hx::net::NetworkRequest& request, const QByteArray& body, const ReplyHandler& handler);

    // Waiters.
    void ResolveLoginWaiters(bool result);
    void ResolveRefreshWaiters(bool result);
    void EmitLoginFailed(const QString& message);

    QString m_issuerUrl;
    QString m_clientId = QStringLiteral("tessary-desktop");
    QString m_redirectHost = QStringLiteral("127.0.0.1");
    AuthState m_state = AuthState::Unauthenticated;
    QString m_accessToken;
    QString m_refreshToken;
    qint64 m_expiresAtMs = 0;
    AuthUser m_user;
    PendingRequest m_pending;
    QPointer<hx::net::LoopbackServer> m_callbackServer;
    QPointer<hx::net::LoopbackSocket> m_callbackSocket;
    QByteArray m_callbackBuffer;
    QPointer<hx::net::NetworkReply> m_replyInFlight;
    bool m_verifyRetry = false;
    bool m_loginFlow = false;
    bool m_shutDown = false;
    bool m_toldNotKept = false;
    bool m_refreshInFlight = false;
    /// Counts every Logout, so that a reply sent before one is recognised and dropped.
    quint64 m_generation = 0;
    QList<std::function<void(bool)>> m_refreshWaiters;
    QList<std::function<void(bool)>> m_loginWaiters;
};
