/*
 * Drives AuthManager through sign-in, restore, refresh, cancel and logout against the cloud server
 * and desktop of the SignInTest fixture. A test starts a login, reads the authorize address that
 * was opened, and plays the browser by calling the local address in its redirect_uri. It then
 * waits for the manager's signals and compares state, stored credentials and the server's request
 * counts. StartLogin has to come before a callback is built, because the callback's port and state
 * value are taken from the authorize address.
 */
#include "app/ai/AuthManager.h"

#include "framework/platform/CredentialStore.h"
#include "tests/app/ai/SignInFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUrlQuery>

namespace credentials = hx::platform::credentials;

namespace {

// Global because a Qt message handler is a plain function and has no object to write to.
QStringList g_log;

// While installed it takes the place of the previous handler, so messages are collected here and
// not printed.
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

// Full decoding turns a percent-encoded redirect_uri back into an address that QUrl can parse. A
// missing item gives an empty string.
QString QueryItem(const QUrl& url, const QString& name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

/// The callback address of the sign-in that `authorizeUrl` starts, with the given query.
QUrl Callback(const QUrl& authorizeUrl, const QUrlQuery& query)
{
    QUrl callback(QueryItem(authorizeUrl, "redirect_uri"));
    callback.setQuery(query);
    return callback;
}

} // namespace

// The first process signs in, the second restores the sign-in from what the first stored. A token that lasts less
// than the renewal margin, or whose lifetime the service left out, is restored through a refresh.
class SignInRestart : public SignInTest, public testing::WithParamInterface<int>
{
};

// One body serves both processes: IsSecondProcess selects the restoring half, and RunSecondProcess
// at the end of the signing-in half starts it.
TEST_P(SignInRestart, SignsInThroughTheBrowserAndANewProcessRestoresIt)
{
    const int lifetimeS = GetParam();
    if (test::IsSecondProcess()) {
        auto auth = NewManager();
        // The state is already settled by construction, from what is stored, before RestoreSession
        // is called.
        EXPECT_EQ(auth->GetState(), lifetimeS > 60 ? AuthState::Authenticated : AuthState::Unauthenticated);
        QSignalSpy verified(auth.get(), &AuthManager::sessionVerified);
        auth->RestoreSession();
        // With more than the 60 s margin the stored token is used while it is being verified;
        // otherwise the manager first has to fetch a new one.
        EXPECT_EQ(auth->GetState(), lifetimeS > 60 ? AuthState::Authenticated : AuthState::Refreshing);
        ASSERT_TRUE(test::WaitUntil([&] { return !verified.isEmpty(); }));
        EXPECT_EQ(auth->GetState(), AuthState::Authenticated);
        EXPECT_EQ(auth->GetCurrentUser().email, "ada@example.org");
        // Without this return the second process would go on to sign in and start a process of its
        // own.
        return;
    }

    // Set before the sign-in, as the lifetime is part of what the service grants with the token.
    cloud.accessLifetimeS = lifetimeS;
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    auto auth = NewManager();
    const QString error = SignIn(*auth);
    // The earlier handler goes back before the ASSERT, which leaves the test on failure and would
    // keep KeepMessage installed for the tests that follow.
    qInstallMessageHandler(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(auth->GetState(), AuthState::Authenticated);
    EXPECT_EQ(auth->GetCurrentUser().id, "u-17");
    EXPECT_EQ(auth->GetCurrentUser().role, "member");
    EXPECT_EQ(cloud.TokenRequests("authorization_code"), 1);

    const QUrl authorize = AuthorizeUrl();
    EXPECT_EQ(authorize.path(), "/authorize");
    EXPECT_EQ(QueryItem(authorize, "client_id"), "tessary-desktop");
    EXPECT_EQ(QueryItem(authorize, "state").size(), 36);

    EXPECT_EQ(credentials::Read("access_token"), auth->GetAccessToken());
    EXPECT_EQ(credentials::Read("refresh_token"), auth->GetRefreshToken());
    // Writes pending settings to disk, since the checks below read the file itself.
    QSettings().sync();
    EXPECT_TRUE(test::ReadFile(QSettings().fileName()).contains("expires_at"));
    QStringList settingsFiles;
    for (QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        // The credential store's fallback file may hold tokens, so it is the one file left out of
        // the search. Comparing QFileInfo objects compares the files, not the spelling of their
        // paths.
        if (const QString path = it.next(); QFileInfo(path) != QFileInfo(credentials::FallbackFilePath()))
            settingsFiles << path;
    }
    // Guards the loops below: without the settings file in the list they could find no token
    // simply because they never looked there.
    EXPECT_TRUE(settingsFiles.contains(QSettings().fileName()));
    for (const QString& token : cloud.IssuedTokens()) {
        for (const QString& path : std::as_const(settingsFiles))
            EXPECT_FALSE(test::ReadFile(path).contains(token.toUtf8())) << path << " holds a token";
        for (const QString& line : std::as_const(g_log))
            EXPECT_FALSE(line.contains(token)) << "logged: " << line;
    }

    // The manager is destroyed before the second process starts, as it would be when the
    // application quits.
    auth.reset();
    EXPECT_TRUE(test::RunSecondProcess());
    // With 3600 s the restore uses the stored token as it is, so no refresh is counted; with 30 or
    // -1 there is exactly one.
    EXPECT_EQ(cloud.TokenRequests("refresh_token"), lifetimeS > 60 ? 0 : 1);
}

// Of the three, 3600 lies beyond the 60 s margin, 30 lies within it, and -1 covers the reply
// without a lifetime.
INSTANTIATE_TEST_SUITE_P(Lifetimes, SignInRestart, testing::Values(3600, 30, -1));

TEST_F(SignInTest, TheBrowserPageTellsWhetherTheCallbackCanSignIn)
{
    // A null code leaves the item out of the query, while "" adds it without a value; both end in
    // the same message.
    const struct {
        const char* name;
        bool goodState;
        const char* code;
        const char* error;
    } cases[] = {
        {"wrong state", false, "c0de", "OAuth state mismatch"},
        {"no code", true, nullptr, "Authorization code missing"},
        {"user refused", true, "", "Authorization code missing"},
    };
    auto auth = NewManager();
    for (const auto& [name, goodState, code, error] : cases) {
        QSignalSpy failed(auth.get(), &AuthManager::loginFailed);
        auth->StartLogin();
        ASSERT_EQ(auth->GetState(), AuthState::LoggingIn) << name;
        QUrlQuery query{{"state", goodState ? QueryItem(AuthorizeUrl(), "state") : QString("forged")}};
        if (code)
            query.addQueryItem("code", code);
        const test::BrowserVisit visit = test::CloudServer::Visit(Callback(AuthorizeUrl(), query));
        EXPECT_EQ(visit.status, 400) << name;
        EXPECT_FALSE(visit.body.contains("Login complete")) << name;
        EXPECT_TRUE(visit.body.contains("Login failed")) << name;
        ASSERT_EQ(failed.size(), 1) << name;
        EXPECT_EQ(failed.first().first().toString(), error) << name;
        // A refused callback does not end the login. The state stays LoggingIn until CancelLogin,
        // which has to run before the next case starts on the same manager.
        EXPECT_EQ(auth->GetState(), AuthState::LoggingIn) << name;
        auth->CancelLogin();
        EXPECT_EQ(auth->GetState(), AuthState::Unauthenticated) << name;
    }
    // None of the three callbacks got as far as exchanging a code for tokens.
    EXPECT_EQ(cloud.TokenRequests("authorization_code"), 0);
}

TEST_F(SignInTest, TheCallbackReadsARequestInPiecesAndRefusesAnEndlessOne)
{
    auto auth = NewManager();
    QSignalSpy received(auth.get(), &AuthManager::callbackReceived);
    QSignalSpy failed(auth.get(), &AuthManager::loginFailed);
    auth->StartLogin();
    // The state is the real one and the code is made up, so the listener accepts the callback and
    // the failure comes later, from the exchange.
    const QUrl callback = Callback(AuthorizeUrl(), {{"state", QueryItem(AuthorizeUrl(), "state")}, {"code", "c"}});

    // A second browser connection is turned away while the first is being answered.
    QTcpSocket first;
    QTcpSocket second;
    first.connectToHost(callback.host(), quint16(callback.port()));
    ASSERT_TRUE(first.waitForConnected());
    second.connectToHost(callback.host(), quint16(callback.port()));
    // Just the request line: without the blank line that ends the headers the request is
    // unfinished, so callbackReceived must not fire yet.
    first.write("GET " + callback.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n");
    ASSERT_TRUE(test::WaitUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(received.isEmpty());
    // The blank line completes the request. The listener then answers and closes the connection,
    // which the wait below relies on.
    first.write("Host: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(test::WaitUntil([&] { return first.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(first.readAll().contains("Login complete"));
    EXPECT_EQ(received.size(), 1);

    // The code was made up, so the service refuses it; the next sign-in gets a new listener.
    ASSERT_TRUE(test::WaitUntil([&] { return !failed.isEmpty(); }));
    // Ends the sign-in whose code was refused. Clearing the spy afterwards makes the count at the
    // end cover the second sign-in alone.
    auth->CancelLogin();
    failed.clear();
    auth->StartLogin();
    // The query stays empty because just the host and port are used.
    const QUrl next = Callback(AuthorizeUrl(), {});
    QTcpSocket endless;
    endless.connectToHost(next.host(), quint16(next.port()));
    ASSERT_TRUE(endless.waitForConnected());
    const QByteArray chunk(4096, 'x');
    // Sends at most 64 * 4096 = 262144 bytes without a line break and stops once the listener
    // hangs up. A listener that reads on without a limit fails the wait after the loop.
    for (int i = 0; i < 64 && endless.state() == QAbstractSocket::ConnectedState; ++i) {
        endless.write(chunk);
        test::FlushEvents();
        // Asked again because handling events may have closed the socket since the loop condition
        // was checked.
        if (endless.state() == QAbstractSocket::ConnectedState)
            endless.waitForBytesWritten(100);
    }
    ASSERT_TRUE(test::WaitUntil([&] { return endless.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(endless.readAll().contains("Login complete"));
    EXPECT_EQ(failed.size(), 1);
}

// A reply to a request sent before Logout arrives after it: the user stays signed out.
// Tokens that the credential store refused were kept for the run only, and nobody said so.
TEST_F(SignInTest, ASignInTheCredentialStoreRefusesIsSaidToLastThisRunOnly)
{
    const QString folder = QFileInfo(credentials::FallbackFilePath()).path();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file where the folder should be keeps the fallback file from being created, so
    // storing a credential there fails.
    test::WriteFile(folder, "not a folder");
    // If this write succeeds all the same, the refusal the test needs cannot be produced on this
    // system.
    if (credentials::Write("probe", "secret"))
        GTEST_SKIP() << "the system's own store answers here";

    auto auth = NewManager();
    QSignalSpy notKept(auth.get(), &AuthManager::signInNotKept);
    ASSERT_EQ(SignIn(*auth), "");
    EXPECT_EQ(auth->GetState(), AuthState::Authenticated) << "for this run";
    EXPECT_EQ(notKept.count(), 1);
    auth->Logout();
    ASSERT_EQ(SignIn(*auth), "");
    // The second sign-in on the same manager is refused by the store again, yet the count stays at
    // 1.
    EXPECT_EQ(notKept.count(), 1) << "said once";
    // Removes the plain file so that the folder can be created again by whatever runs next.
    QFile::remove(folder);
}

// Each round holds back one reply, logs out while it is on its way, then releases it and checks
// that nothing of the sign-in returns.
TEST_F(SignInTest, AReplyAfterLogoutDoesNotSignInAgain)
{
    enum class EHeld { CodeExchange, Verification, Refresh };
    for (const EHeld held : {EHeld::CodeExchange, EHeld::Verification, EHeld::Refresh}) {
        auto auth = NewManager();
        if (held == EHeld::Refresh) {
            // Done before the holds are set, as this sign-in needs its own replies to finish.
            ASSERT_EQ(SignIn(*auth), "");
        }
        // The code exchange and the refresh are both token requests and share a hold; verification
        // has its own.
        cloud.holdTokenReplies = held != EHeld::Verification;
        cloud.holdVerifyReplies = held == EHeld::Verification;
        QSignalSpy succeeded(auth.get(), &AuthManager::loginSucceeded);
        QSignalSpy verified(auth.get(), &AuthManager::sessionVerified);

        std::optional<bool> granted;
        if (held == EHeld::Refresh) {
            // The true brings about a refresh even though the sign-in was made just now.
            auth->EnsureAuthorized([&](bool result) { granted = result; }, true);
        } else {
            auth->StartLogin();
            // The page reports success once the callback is accepted; the token reply may still be
            // held at that moment.
            ASSERT_TRUE(test::CloudServer::Visit(AuthorizeUrl()).body.contains("Login complete"));
        }
        // Logging out before the request has reached the server would not test a late reply.
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; })) << int(held);
        auth->Logout();
        // Logout answers a waiting caller with false at once, before any reply is released. The
        // other rounds have no caller, so nothing is set.
        EXPECT_EQ(granted, held == EHeld::Refresh ? std::optional(false) : std::nullopt);
        cloud.holdTokenReplies = cloud.holdVerifyReplies = false;
        cloud.Http().ReleaseHeld();
        // That a signal did not come can be judged only after the late reply has been handled.
        ASSERT_TRUE(WaitForNetworkIdle());

        EXPECT_EQ(auth->GetState(), AuthState::Unauthenticated) << int(held);
        EXPECT_EQ(auth->GetAccessToken(), "") << int(held);
        EXPECT_EQ(credentials::Read("access_token"), "") << int(held);
        EXPECT_EQ(credentials::Read("refresh_token"), "") << int(held);
        EXPECT_TRUE(succeeded.isEmpty() && verified.isEmpty()) << int(held);
        // The expiry time lives in this group, so it has to go together with the tokens.
        EXPECT_EQ(QSettings().childGroups().contains("auth"), false) << int(held);
        auth->CancelLogin();
    }
}

TEST_F(SignInTest, RequestsDuringASignInShareItsBrowserAndItsResult)
{
    auto auth = NewManager();
    QList<bool> results;
    auth->EnsureAuthorized([&](bool granted) { results << granted; }, false);
    auth->EnsureAuthorized([&](bool granted) { results << granted; }, false);
    // No events have run yet: the browser is opened inside the first call, and the second call
    // joins that sign-in.
    EXPECT_EQ(desktop.OpenedUrls().size(), 1);
    EXPECT_TRUE(test::CloudServer::Visit(AuthorizeUrl()).body.contains("Login complete"));
    ASSERT_TRUE(test::WaitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, QList<bool>({true, true}));

    // Signed out and in again within one run: the new listener takes the browser's connection.
    auth->Logout();
    EXPECT_EQ(SignIn(*auth), "");
    // One address for the two shared requests and one for the sign-in after Logout.
    EXPECT_EQ(desktop.OpenedUrls().size(), 2);
}

TEST_F(SignInTest, ARefusedTokenIsRefreshedOnceAndVerifiedAgain)
{
    auto auth = NewManager();
    ASSERT_EQ(SignIn(*auth), "");
    const QString before = auth->GetAccessToken();
    // The server forgets the token while the manager still takes it for valid, so the refusal
    // comes to light when the session is verified.
    cloud.RevokeAccessTokens();
    QSignalSpy verified(auth.get(), &AuthManager::sessionVerified);
    auth->VerifySession();
    ASSERT_TRUE(test::WaitUntil([&] { return !verified.isEmpty(); }));
    EXPECT_EQ(cloud.TokenRequests("refresh_token"), 1);
    EXPECT_NE(auth->GetAccessToken(), before);
    EXPECT_EQ(credentials::Read("access_token"), auth->GetAccessToken());

    // A refresh token the service no longer knows ends the sign-in, and what was stored with it.
    credentials::Write("refresh_token", "stale");
    // The manager reads the stored tokens when it is made, so the stale one has to be written
    // before this line.
    auto restarted = NewManager();
    cloud.RevokeAccessTokens();
    QSignalSpy refreshFailed(restarted.get(), &AuthManager::refreshFailed);
    // An empty callback is accepted; the result is read from the signal instead.
    restarted->EnsureAuthorized({}, true);
    ASSERT_TRUE(test::WaitUntil([&] { return !refreshFailed.isEmpty(); }));
    EXPECT_EQ(refreshFailed.first().first().toString(), "Session expired");
    EXPECT_EQ(restarted->GetState(), AuthState::Unauthenticated);
    EXPECT_EQ(credentials::Read("access_token"), "");
}

TEST_F(SignInTest, WithoutASignInAddressNothingIsSent)
{
    qputenv("TESSARY_SIGN_IN_URL", "");
    auto auth = NewManager();
    QSignalSpy failed(auth.get(), &AuthManager::loginFailed);
    std::optional<bool> granted;
    auth->EnsureAuthorized([&](bool result) { granted = result; }, false);
    // The answer comes inside the call, with no events run in between.
    EXPECT_EQ(granted, false);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first().toString(), "Sign-in is not configured.");
    EXPECT_EQ(auth->GetState(), AuthState::Unauthenticated);
    EXPECT_TRUE(desktop.OpenedUrls().isEmpty());
    EXPECT_TRUE(cloud.Http().Requests().isEmpty());
}

TEST_F(SignInTest, ATokenInItsLastMinuteNeedsRenewalButStillCountsAsSignedIn)
{
    credentials::Write("access_token", "nearly-spent");
    // The time is in milliseconds. It lies 60 s ahead when written, so 60 s or less are left when
    // the manager looks at it.
    QSettings().setValue("auth/expires_at", AuthManager::NowMs() + 60'000);
    auto auth = NewManager();
    // The state and HasValidAccessToken apply the renewal margin, while IsAuthenticated counts the
    // token until it really expires.
    EXPECT_EQ(auth->GetState(), AuthState::Unauthenticated);
    EXPECT_FALSE(auth->HasValidAccessToken());
    EXPECT_TRUE(auth->IsAuthenticated());

    QSignalSpy succeeded(auth.get(), &AuthManager::loginSucceeded);
    auth->StartLogin();
    // As the token still counts as signed in, StartLogin reports success at once and opens no
    // browser.
    EXPECT_EQ(succeeded.size(), 1);
    EXPECT_TRUE(desktop.OpenedUrls().isEmpty());

    // Without a refresh token to renew it, a request makes do with what is left of it.
    std::optional<bool> granted;
    auth->EnsureAuthorized([&](bool result) { granted = result; }, false);
    EXPECT_EQ(granted, true);
    EXPECT_TRUE(desktop.OpenedUrls().isEmpty());
    EXPECT_TRUE(cloud.Http().Requests().isEmpty());
}

// A lifetime beyond what a qint64 of milliseconds holds was cast as it stood, so the token counted as spent at once.
TEST_F(SignInTest, ATokenOfAnEndlessLifetimeStaysValid)
{
    // A qint64 ends near 9.22e18. The first two values exceed it as seconds already; 1e16 s still
    // fits, but becomes 1e19 when turned into milliseconds.
    for (const double lifetimeS : {1e300, 9.3e18, 1e16}) {
        SCOPED_TRACE(lifetimeS);
        cloud.accessLifetimeS = lifetimeS;
        auto auth = NewManager();
        ASSERT_EQ(SignIn(*auth), "");
        EXPECT_TRUE(auth->HasValidAccessToken());
        EXPECT_TRUE(auth->IsAuthenticated());
        // Signs out so that the next manager starts without stored tokens and gets one with the
        // next lifetime.
        auth->Logout();
    }
}
