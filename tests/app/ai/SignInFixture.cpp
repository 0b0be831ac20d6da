/*
 * Points the sign-in and AI addresses at the loopback server through the environment, clears
 * stored tokens, and plays a login from the opened browser address to the manager's success or
 * failure signal.
 */
#include "tests/app/ai/SignInFixture.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "framework/platform/CredentialStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"

#include <QSettings>
#include <QSignalSpy>

void SignInTest::SetUp()
{
    // A second process restores what the first stored, and talks to the first one's server.
    if (test::IsSecondProcess())
        return;
    qputenv("TESSARY_SIGN_IN_URL", cloud.BaseUrl().toUtf8());
    qputenv("TESSARY_AI_API_URL", cloud.BaseUrl().toUtf8());
    QSettings().remove("auth");
    hx::platform::credentials::Delete("access_token");
    hx::platform::credentials::Delete("refresh_token");
}

void SignInTest::TearDown()
{
    // Stands before the early return so that a second process checks its own server object too,
    // yet leaves alone the variables it never set.
    EXPECT_EQ(cloud.Violations(), QStringList());
    if (test::IsSecondProcess())
        return;
    qunsetenv("TESSARY_SIGN_IN_URL");
    qunsetenv("TESSARY_AI_API_URL");
}

QString SignInTest::SignIn(AuthManager& auth)
{
    QSignalSpy succeeded(&auth, &AuthManager::loginSucceeded);
    QSignalSpy failed(&auth, &AuthManager::loginFailed);
    // Compared after StartLogin: without a newly opened address, AuthorizeUrl would give that of
    // an earlier sign-in, and the visit would replay it.
    const qsizetype opened = desktop.OpenedUrls().size();
    auth.StartLogin();
    if (desktop.OpenedUrls().size() == opened)
        return failed.isEmpty() ? QString("no browser opened") : failed.first().first().toString();
    const test::BrowserVisit visit = test::CloudServer::Visit(AuthorizeUrl());
    if (!visit.body.contains("Login complete"))
        return "the browser shows: " + QString::fromUtf8(visit.body);
    if (!test::WaitUntil([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }))
        return "no result";
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}

bool SignInTest::WaitForNetworkIdle()
{
    const bool idle =
        test::WaitUntil([] { return GetNetworkAccessManager()->findChildren<hx::net::NetworkReply*>().isEmpty(); });
    // A reply can be gone while events it queued still wait; they run here, before the caller
    // looks at the outcome.
    test::FlushEvents();
    return idle;
}
