/*
 * Signs the user in through the browser and keeps the resulting tokens usable. A sign-in runs from
 * StartLogin to a loopback listener, then the browser, the callback, the code exchange and a
 * verification, and it succeeds only when the verification does. Refreshing is a second path to
 * the same tokens, shared by callers that wait in a list until its reply arrives. Requests go
 * through SendRequest, whose generation check drops replies older than the last Logout. Flags such
 * as m_loginFlow and m_verifyRetry carry the purpose of a request over to its reply, so their
 * order of change matters.
 */
#include "app/ai/AuthManager.h"

#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/network/LoopbackServer.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "framework/platform/CredentialStore.h"
#include "framework/platform/Desktop.h"
#include "framework/settings/SettingsFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrlQuery>
#include <QUuid>
#include <utility>

#include <algorithm>
#include <cmath>

namespace credentials = hx::platform::credentials;

namespace {

const QString kAccessTokenName = QStringLiteral("access_token");
const QString kRefreshTokenName = QStringLiteral("refresh_token");
const QString kSettingsGroup = QStringLiteral("auth");

// Keeps a token from expiring while a request is on its way. With 45 s left IsAuthenticated still
// says yes, but HasValidAccessToken says no and EnsureAuthorized refreshes.
constexpr qint64 kValidityMarginMs = 60'000;
// 32 bytes are 256 bits, which make 43 base64url characters without padding: the shortest verifier
// PKCE allows.
constexpr int kCodeVerifierBytes = 32;
/// A browser's callback request is a few hundred bytes; anything this long is not one.
constexpr qsizetype kMaxCallbackRequestBytes = qsizetype{16} * 1024;

// The answer carries no Content-Length, so its end is the end of the connection: the caller has to
// disconnect after writing it.
QByteArray CallbackPage(bool accepted)
{
    const QByteArray status = accepted ? "200 OK" : "400 Bad Request";
    const QByteArray message = accepted
                                   ? "<h3>Login complete</h3><p>You can close this window and return to the app.</p>"
                                   : "<h3>Login failed</h3><p>Return to the app and try signing in again.</p>";
    return "HTTP/1.1 " + status +
           "\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Connection: close\r\n"
           "\r\n"
           "<html><body style='font-family:sans-serif;text-align:center;padding-top:80px;'>" +
           message + "</body></html>";
}

// A body that is not a JSON object gives an empty object, which the callers notice by its missing
// access token or read as empty user fields.
QJsonObject ReplyObject(hx::net::NetworkReply* reply)
{
    return QJsonDocument::fromJson(reply->readAll()).object();
}

/// Whole seconds, 0 when missing or fractional. A lifetime beyond a century is held as a century, so that the expiry
/// in milliseconds stays a number that a qint64 holds.
qint64 ExpiresInSeconds(const QJsonObject& object)
{
    // 3,155,760,000 s, or about 3.2e12 ms, far below the 9.2e18 a qint64 holds even after the
    // current time is added.
    constexpr double kCenturyS = 100.0 * 365.25 * 24 * 3600;
    const QJsonValue value = object.value(QStringLiteral("expires_in"));
    const double seconds = value.toDouble();
    // 3600 passes; 3599.5 and the string "3600" give 0, which makes the token count as expired
    // from the start.
    if (!value.isDouble() || !std::isfinite(seconds) || seconds != std::trunc(seconds))
        return 0;
    return qint64(std::clamp(seconds, -kCenturyS, kCenturyS));
}

} // namespace

AuthManager::AuthManager(QObject* parent)
    : QObject(parent)
{
    // Loading comes first because the state follows from the token and its expiry. The state is
    // assigned directly, so construction emits no signal.
    LoadPersistedTokens();
    m_state = HasValidAccessToken() ? AuthState::Authenticated : AuthState::Unauthenticated;
}

AuthManager::~AuthManager()
{
    Shutdown();
}

QString AuthManager::IssuerUrl() const
{
    // Only a null address falls back to the service addresses. One that was set to an empty but
    // non-null string stays in force and leaves sign-in unconfigured.
    return m_issuerUrl.isNull() ? ServiceAddresses::Current().signIn : m_issuerUrl;
}

bool AuthManager::IsAuthenticated() const
{
    return !m_accessToken.isEmpty() && m_expiresAtMs > NowMs();
}

bool AuthManager::HasValidAccessToken() const
{
    return !m_accessToken.isEmpty() && m_expiresAtMs - NowMs() > kValidityMarginMs;
}

qint64 AuthManager::NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// --- State and storage ---

void AuthManager::SetState(AuthState state)
{
    // After Shutdown the state is frozen, and setting the current state again is silent. The
    // member changes before the signal, so slots that ask GetState see the new value.
    if (m_shutDown || state == m_state)
        return;
    m_state = state;
    emit authStateChanged(state);
}

void AuthManager::LoadPersistedTokens()
{
    m_accessToken = credentials::Read(kAccessTokenName);
    m_refreshToken = credentials::Read(kRefreshTokenName);
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // A missing expiry reads as 0, long past, so an access token without one is not used and
    // RestoreSession goes on to the refresh token.
    m_expiresAtMs = settings.value(QStringLiteral("expires_at"), 0).toLongLong();
    m_user.id = settings.value(QStringLiteral("user_id")).toString();
    m_user.email = settings.value(QStringLiteral("user_email")).toString();
    m_user.role = settings.value(QStringLiteral("user_role")).toString();
}

void AuthManager::PersistTokens(const QString& accessToken, const QString& refreshToken, qint64 expiresAt)
{
    const bool accessKept = credentials::Write(kAccessTokenName, accessToken);
    const bool refreshKept = credentials::Write(kRefreshTokenName, refreshToken);
    // Both writes are done before the test, so one refusal does not keep the other token from
    // being stored. The exchange runs only after a refusal, which leaves the notice unspent until
    // it is needed.
    if (!(accessKept && refreshKept) && !std::exchange(m_toldNotKept, true))
        emit signInNotKept();
    hx::ui::ChangeSettings([&](QSettings& settings) {
        settings.beginGroup(kSettingsGroup);
        settings.setValue(QStringLiteral("expires_at"), expiresAt);
        settings.setValue(QStringLiteral("user_id"), m_user.id);
        settings.setValue(QStringLiteral("user_email"), m_user.email);
        settings.setValue(QStringLiteral("user_role"), m_user.role);
    });
}

void AuthManager::ClearPersistedTokens()
{
    hx::ui::ChangeSettings([](QSettings& settings) { settings.remove(kSettingsGroup); });
    credentials::Delete(kAccessTokenName);
    credentials::Delete(kRefreshTokenName);
}

// --- The browser sign-in ---

void AuthManager::StartLogin()
{
    // A failed sign-in can leave this state standing, since EmitLoginFailed does not change it;
    // CancelLogin then has to come before another start.
    if (m_state == AuthState::LoggingIn)
        return;
    if (IsAuthenticated()) {
        emit loginSucceeded(m_user);
        ResolveLoginWaiters(true);
        return;
    }
    if (IssuerUrl().isEmpty()) {
        EmitLoginFailed(tr("Sign-in is not configured."));
        return;
    }
    StartCallbackServer();
}

void AuthManager::StartCallbackServer()
{
    // An earlier attempt's listener and connection go first. The socket pointer is emptied by hand
    // because deleteLater acts later, and OnNewConnection turns every browser away while it is
    // set.
    if (m_callbackServer) {
        m_callbackServer->close();
        m_callbackServer->deleteLater();
        if (m_callbackSocket) {
            m_callbackSocket->abort();
            m_callbackSocket->deleteLater();
        }
        m_callbackSocket = nullptr;
    }

    m_callbackServer = new hx::net::LoopbackServer(this);
    if (!m_callbackServer->listen()) {
        EmitLoginFailed(tr("Unable to start local callback server"));
        m_callbackServer->deleteLater();
        m_callbackServer = nullptr;
        return;
    }
    connect(m_callbackServer, &hx::net::LoopbackServer::newConnection, this, &AuthManager::OnNewConnection);

    // State and verifier are new for each attempt, so a callback from an earlier browser tab no
    // longer matches. The redirect address has to wait for listen(), which settles the port.
    m_pending.state = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_pending.codeVerifier = QString::fromLatin1(GenerateCodeVerifier());
    m_pending.redirectUri =
        QStringLiteral("http://%1:%2/callback").arg(m_redirectHost).arg(m_callbackServer->serverPort());
    BuildAuthorizeUrlAndOpenBrowser();
}

QByteArray AuthManager::GenerateCodeVerifier()
{
    QByteArray bytes(kCodeVerifierBytes, Qt::Uninitialized);
    // Every byte is overwritten, so the array can start uninitialised. The system generator is the
    // operating system's secure one, and each call gives 32 random bits of which the low 8 are
    // kept.
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->generate() & 0xFF);
    return Base64UrlEncode(bytes).toLatin1();
}

QString AuthManager::Base64UrlEncode(const QByteArray& bytes)
{
    // PKCE wants the URL alphabet, with - and _ in place of + and /, and no trailing = signs.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void AuthManager::BuildAuthorizeUrlAndOpenBrowser()
{
    // The hash is taken over the verifier's text, not over the random bytes behind it. The
    // verifier itself leaves the app only with the code exchange, where the service hashes it
    // again and compares.
    const QString challenge =
        Base64UrlEncode(QCryptographicHash::hash(m_pending.codeVerifier.toUtf8(), QCryptographicHash::Sha256));
    QUrl url(IssuerUrl() + QStringLiteral("/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), m_clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), m_pending.redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("state"), m_pending.state);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("code_challenge"), challenge);
    url.setQuery(query);

    // The state changes before the signal and the browser, because CancelLogin does nothing
    // outside LoggingIn.
    SetState(AuthState::LoggingIn);
    emit loginStarted();
    hx::platform::OpenWebUrl(url);
}

void AuthManager::OnNewConnection()
{
    if (!m_callbackServer)
        return;
    // The loop empties the queue, since several connections may stand behind one signal. The first
    // is kept and the others are aborted, so two requests never mix in m_callbackBuffer.
    while (hx::net::LoopbackSocket* socket = m_callbackServer->nextPendingConnection()) {
        if (m_callbackSocket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_callbackSocket = socket;
        m_callbackBuffer.clear();
        connect(socket, &hx::net::LoopbackSocket::readyRead, this, &AuthManager::OnSocketReadyRead);
        connect(socket, &hx::net::LoopbackSocket::disconnected, this, &AuthManager::OnSocketDisconnected);
    }
}

void AuthManager::OnSocketReadyRead()
{
    if (!m_callbackSocket)
        return;
    // A request may arrive in pieces, so they are gathered until the blank line that ends the
    // headers. Without that line, up to 16 KiB just waits for more.
    m_callbackBuffer += m_callbackSocket->readAll();
    if (!m_callbackBuffer.contains("\r\n\r\n")) {
        if (m_callbackBuffer.size() <= kMaxCallbackRequestBytes)
            return;
        m_callbackBuffer.clear();
        AnswerCallback(false);
        EmitLoginFailed(tr("The browser's answer was not a sign-in callback."));
        return;
    }

    // "GET /callback?code=abc&state=xyz HTTP/1.1" splits at the blanks into three parts. The
    // second is the target, from which the query gives code "abc" and state "xyz"; the host put
    // before it only completes the URL.
    const QString requestLine = QString::fromUtf8(m_callbackBuffer).section(u'\n', 0, 0).trimmed();
    const QStringList parts = requestLine.split(u' ');
    const QString target = parts.size() > 1 ? parts.at(1) : QStringLiteral("/");
    const QUrlQuery query(QUrl(QStringLiteral("http://localhost") + target));
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // CancelLogin leaves m_pending.state empty, so an empty value is refused before the
    // comparison: otherwise a callback without a state would match it.
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    m_callbackBuffer.clear();

    // The page tells the truth: a callback that cannot complete the sign-in does not claim it did.
    const bool stateMatches = !state.isEmpty() && state == m_pending.state;
    // The browser is answered before any signal goes out: a slot of loginFailed may call
    // CancelLogin, which empties the socket pointer that AnswerCallback uses.
    AnswerCallback(stateMatches && !code.isEmpty());
    if (!stateMatches) {
        EmitLoginFailed(tr("OAuth state mismatch"));
    } else if (code.isEmpty()) {
        EmitLoginFailed(tr("Authorization code missing"));
    } else {
        emit callbackReceived();
        ExchangeAuthorizationCode(code);
    }
}

void AuthManager::AnswerCallback(bool accepted)
{
    // m_callbackSocket must be set, as OnSocketReadyRead checks before it gets here.
    QPointer<hx::net::LoopbackSocket> socket = m_callbackSocket;
    // One answer per sign-in: whatever the browser sends after it is not read.
    disconnect(socket, &hx::net::LoopbackSocket::readyRead, this, &AuthManager::OnSocketReadyRead);
    socket->write(CallbackPage(accepted));
    socket->flush();
    // Disconnecting may deliver disconnected() at once, which closes the listener.
    socket->disconnectFromHost();
}

void AuthManager::OnSocketDisconnected()
{
    // Closing only stops the listening. The object stays until StartCallbackServer or CancelLogin
    // releases it, or its parent is destroyed.
    if (m_callbackServer)
        m_callbackServer->close();
}

void AuthManager::ExchangeAuthorizationCode(const QString& code)
{
    // The service compares the redirect address with the one in the authorize URL and the verifier
    // with its challenge, so both have to come from the same, unchanged m_pending.
    PostForm(QUrl(IssuerUrl() + QStringLiteral("/token")),
             {{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
              {QStringLiteral("code"), code},
              {QStringLiteral("redirect_uri"), m_pending.redirectUri},
              {QStringLiteral("client_id"), m_clientId},
              {QStringLiteral("code_verifier"), m_pending.codeVerifier}},
             [this](hx::net::NetworkReply* reply) { OnExchangeReply(reply); });
}

void AuthManager::OnExchangeReply(hx::net::NetworkReply* reply)
{
    if (reply->error() != hx::net::NetworkReply::NoError) {
        EmitLoginFailed(reply->errorString());
        return;
    }
    const QJsonObject object = ReplyObject(reply);
    const QString accessToken = object.value(kAccessTokenName).toString();
    if (accessToken.isEmpty()) {
        EmitLoginFailed(tr("Token exchange failed"));
        return;
    }
    m_accessToken = accessToken;
    m_refreshToken = object.value(kRefreshTokenName).toString();
    // A lifetime of 3600 sets the expiry 3,600,000 ms after the reply's arrival.
    m_expiresAtMs = NowMs() + 1000 * ExpiresInSeconds(object);
    PersistTokens(m_accessToken, m_refreshToken, m_expiresAtMs);
    // The sign-in is not announced yet. The flag makes OnVerifyReply emit loginSucceeded and
    // answer the login waiters once the service has confirmed the user.
    m_loginFlow = true;
    VerifyAccessToken(true);
}

// --- Tokens ---

void AuthManager::RefreshAccessToken()
{
    if (m_refreshToken.isEmpty()) {
        emit refreshFailed(tr("No refresh token available"));
        ResolveRefreshWaiters(false);
        return;
    }
    // Later callers join the request under way: their waiters are in the list already and its
    // reply answers them all.
    if (m_refreshInFlight)
        return;
    if (IssuerUrl().isEmpty()) {
        // The tokens are kept, as a missing address says nothing about whether they still work.
        FailRefresh(tr("Sign-in is not configured."), false);
        return;
    }
    m_refreshInFlight = true;
    PostForm(QUrl(IssuerUrl() + QStringLiteral("/token")),
             {{QStringLiteral("grant_type"), QStringLiteral("refresh_token")}, {kRefreshTokenName, m_refreshToken}},
             [this](hx::net::NetworkReply* reply) { OnRefreshReply(reply); });
}

void AuthManager::OnRefreshReply(hx::net::NetworkReply* reply)
{
    // Reset before anything else, because a slot or waiter called below may ask for another
    // refresh, which would be ignored while this is set.
    m_refreshInFlight = false;
    const int status = reply->httpStatus();
    // The service has refused the refresh token itself, so the session is dropped. This has to
    // come before the general test below, which keeps the tokens so that a timeout or a 503 does
    // not sign the user out.
    if (status == 400 || status == 401) {
        FailRefresh(tr("Session expired"), true);
        return;
    }
    if (reply->error() != hx::net::NetworkReply::NoError || status != 200) {
        FailRefresh(reply->errorString(), false);
        return;
    }
    const QJsonObject object = ReplyObject(reply);
    const QString accessToken = object.value(kAccessTokenName).toString();
    if (accessToken.isEmpty()) {
        FailRefresh(tr("Refresh response missing token"), false);
        return;
    }
    m_accessToken = accessToken;
    // A service may renew the refresh token or leave it out of the answer; in the latter case the
    // held one stays in use.
    if (const QString refreshToken = object.value(kRefreshTokenName).toString(); !refreshToken.isEmpty())
        m_refreshToken = refreshToken;
    m_expiresAtMs = NowMs() + 1000 * ExpiresInSeconds(object);
    PersistTokens(m_accessToken, m_refreshToken, m_expiresAtMs);
    emit refreshSucceeded();
    ResolveRefreshWaiters(true);
    // This refresh may have been started by a verification that got a 401. That verification is
    // now repeated with the new token, still as part of the sign-in if it was one.
    if (m_verifyRetry)
        VerifyAccessToken(m_loginFlow);
}

void AuthManager::FailRefresh(const QString& message, bool clear)
{
    if (clear) {
        m_accessToken.clear();
        m_refreshToken.clear();
        m_expiresAtMs = 0;
        ClearPersistedTokens();
        SetState(AuthState::Unauthenticated);
    }
    // During a sign-in the failure is reported as loginFailed, which also answers the login
    // waiters. The refresh waiters get their false either way.
    if (m_loginFlow)
        EmitLoginFailed(message);
    else
        emit refreshFailed(message);
    ResolveRefreshWaiters(false);
}

void AuthManager::VerifyAccessToken(bool loginFlow)
{
    if (m_accessToken.isEmpty() || IssuerUrl().isEmpty())
        return;
    m_loginFlow = loginFlow;
    hx::net::NetworkRequest request = MakeRequest(QUrl(IssuerUrl() + QStringLiteral("/api/verify")));
    request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
    // The null body makes SendRequest choose GET.
    SendRequest(request, QByteArray(), [this](hx::net::NetworkReply* reply) { OnVerifyReply(reply); });
}

void AuthManager::OnVerifyReply(hx::net::NetworkReply* reply)
{
    const int status = reply->httpStatus();
    if (reply->error() != hx::net::NetworkReply::NoError || status != 200) {
        // A 401 may only mean that the token has aged, so one refresh is tried and OnRefreshReply
        // verifies again. The flag lets a second 401 fall through instead of looping.
        if (status == 401 && !m_refreshToken.isEmpty() && !m_verifyRetry) {
            m_verifyRetry = true;
            RefreshAccessToken();
            return;
        }
        // Outside a sign-in nothing is reported, and while a token is held the state stays too:
        // being offline does not sign the user out.
        if (m_loginFlow)
            EmitLoginFailed(reply->errorString());
        if (m_accessToken.isEmpty()) {
            ClearPersistedTokens();
            SetState(AuthState::Unauthenticated);
        }
        return;
    }

    const QJsonObject object = ReplyObject(reply);
    m_user = {object.value(QStringLiteral("id")).toString(), object.value(QStringLiteral("email")).toString(),
              object.value(QStringLiteral("role")).toString()};
    m_verifyRetry = false;
    // Read and cleared before the signals, so that a slot starting another verification does not
    // have its flag overwritten afterwards.
    const bool loginFlow = std::exchange(m_loginFlow, false);
    SetState(AuthState::Authenticated);
    emit sessionVerified(m_user);
    if (loginFlow) {
        emit loginSucceeded(m_user);
        ResolveLoginWaiters(true);
    }
}

void AuthManager::RestoreSession()
{
    if (HasValidAccessToken()) {
        // The stored token is taken at its word so that the app can start at once; the
        // verification follows in the background.
        SetState(AuthState::Authenticated);
        VerifySession();
        return;
    }
    if (m_refreshToken.isEmpty()) {
        SetState(AuthState::Unauthenticated);
        return;
    }
    SetState(AuthState::Refreshing);
    // The waiter has to be in the list before the refresh starts. Without a sign-in address
    // RefreshAccessToken fails before it returns, and a waiter added later would leave the state
    // at Refreshing.
    m_refreshWaiters << [this](bool refreshed) {
        SetState(refreshed ? AuthState::Authenticated : AuthState::Unauthenticated);
        if (refreshed)
            VerifySession();
    };
    RefreshAccessToken();
}

void AuthManager::EnsureAuthorized(const std::function<void(bool)>& callback, bool forceRefresh)
{
    // forceRefresh passes over a token that still looks valid by the clock, for a caller that
    // wants a new one regardless.
    if (!forceRefresh && HasValidAccessToken()) {
        if (callback)
            callback(true);
        return;
    }
    // With a refresh token held, the answer depends on the refresh alone: if it fails, the
    // callback gets false and no browser opens.
    if (!m_refreshToken.isEmpty()) {
        if (callback)
            m_refreshWaiters << callback;
        RefreshAccessToken();
        return;
    }
    if (callback)
        m_loginWaiters << callback;
    // A sign-in under way is joined, not started twice; its outcome answers the whole list.
    if (m_state != AuthState::LoggingIn)
        StartLogin();
}

// --- Ending ---

void AuthManager::Logout()
{
    // A request sent under generation 4 finds 5 when its reply comes, and its handler is not run.
    // OnRefreshReply is then skipped too, so m_refreshInFlight is reset here, or no later refresh
    // would start.
    ++m_generation;
    m_refreshInFlight = false;
    m_accessToken.clear();
    m_refreshToken.clear();
    m_expiresAtMs = 0;
    m_user = {};
    m_verifyRetry = false;
    m_loginFlow = false;
    ClearPersistedTokens();
    SetState(AuthState::Unauthenticated);
    // Waiters are answered last, when tokens, user and state are already gone, so one that asks
    // again starts from a signed-out manager.
    ResolveRefreshWaiters(false);
    ResolveLoginWaiters(false);
}

void AuthManager::CancelLogin()
{
    if (m_state != AuthState::LoggingIn)
        return;
    // Cleared before the abort, so that a verification ended by it is not reported as a failed
    // sign-in.
    m_loginFlow = false;
    if (m_replyInFlight)
        m_replyInFlight->abort();
    if (m_callbackServer) {
        m_callbackServer->close();
        m_callbackServer->deleteLater();
        m_callbackServer = nullptr;
    }
    if (m_callbackSocket) {
        // Both members are emptied before the socket is aborted, so if disconnected() is delivered
        // at once, OnSocketDisconnected finds no listener to close.
        hx::net::LoopbackSocket* socket = m_callbackSocket;
        m_callbackSocket = nullptr;
        socket->abort();
        socket->deleteLater();
    }
    m_pending = {};
    SetState(AuthState::Unauthenticated);
    ResolveLoginWaiters(false);
}

void AuthManager::Shutdown()
{
    // The flag is set before the rest, which silences SetState. The destructor comes through here
    // as well, so a second call has to be harmless.
    if (std::exchange(m_shutDown, true))
        return;
    if (m_replyInFlight) {
        // Disconnected before the abort, or finished() could still run a handler that emits
        // signals or sends the next request.
        m_replyInFlight->disconnect(this);
        m_replyInFlight->abort();
        m_replyInFlight = nullptr;
    }
    if (m_callbackServer) {
        m_callbackServer->disconnect(this);
        m_callbackServer->close();
    }
    if (m_callbackSocket) {
        m_callbackSocket->disconnect(this);
        m_callbackSocket->disconnectFromHost();
    }
}

// --- Requests ---

void AuthManager::PostForm(const QUrl& url, const QList<std::pair<QString, QString>>& fields,
                           const ReplyHandler& handler)
{
    // Empty but not null: SendRequest tells POST from GET by isNull(), so even a form without
    // fields is posted.
    QByteArray body("");
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Encoding keeps a value from breaking the form: "a+b&c" becomes "a%2Bb%26c", where a bare
        // + would be read as a blank and & as the next field.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    hx::net::NetworkRequest request = MakeRequest(url);
    request.setContentType(QByteArrayLiteral("application/x-www-form-urlencoded"));
    SendRequest(request, body, handler);
}

hx::net::NetworkRequest AuthManager::MakeRequest(const QUrl& url) const
{
    // Tokens and a profile.
    constexpr qint64 kMaxAnswerBytes = qint64{1} << 20;
    constexpr int kAnswerDeadlineMs = 60'000;
    hx::net::NetworkRequest request(url);
    // The code, the verifier and the refresh token go to the account service alone.
    request.setRedirectPolicy(hx::net::NetworkRequest::SameOriginRedirectPolicy);
    request.setHttp2Allowed(true);
    request.setMaxReplyBytes(kMaxAnswerBytes);
    request.setDeadline(kAnswerDeadlineMs);
    return request;
}

void AuthManager::SendRequest(const hx::net::NetworkRequest& request, const QByteArray& body,
                              const ReplyHandler& handler)
{
    hx::net::NetworkAccessManager* network = GetNetworkAccessManager();
    hx::net::NetworkReply* reply = body.isNull() ? network->get(request) : network->post(request, body);
    // Holds the latest request only, the one that CancelLogin and Shutdown abort.
    m_replyInFlight = reply;
    // A reply to a request sent before a Logout belongs to a sign-in that has ended: it must not start another.
    connect(reply, &hx::net::NetworkReply::finished, this, [this, reply, handler, generation = m_generation] {
        if (generation == m_generation)
            handler(reply);
    });
}

// --- Waiters ---

void AuthManager::ResolveLoginWaiters(bool result)
{
    // The list is taken out before the calls, because a waiter may call EnsureAuthorized again.
    // What it adds then waits for the next result, and the list being walked does not change.
    const QList<std::function<void(bool)>> waiters = std::exchange(m_loginWaiters, {});
    for (const auto& waiter : waiters)
        waiter(result);
}

void AuthManager::ResolveRefreshWaiters(bool result)
{
    // Emptied first for the same reason as the login waiters, which also ensures that each
    // callback is called once.
    const QList<std::function<void(bool)>> waiters = std::exchange(m_refreshWaiters, {});
    for (const auto& waiter : waiters)
        waiter(result);
}

void AuthManager::EmitLoginFailed(const QString& message)
{
    // Cleared before the signal, so that later refresh failures are reported as such and not as a
    // failed sign-in.
    m_loginFlow = false;
    emit loginFailed(message);
    ResolveLoginWaiters(false);
}
