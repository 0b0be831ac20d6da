/*
 * Checks how the client for the AI platform sends requests, renews tokens and reports failures,
 * against a server run by the test. Each request ends in one of two callbacks, and the fixture
 * turns both into entries of one list of outcomes. The tests compare that list with the requests
 * the server received, which shows what was sent, how often and with which headers. Some outcomes
 * are there as soon as the call returns, while those that need the server are waited for.
 */
#include "app/ai/AiInferenceClient.h"

#include "app/ai/AiModelInfo.h"
#include "app/ai/AuthManager.h"
#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/NetworkAccess.h"
#include "tests/app/ai/SignInFixture.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

/// What one request ended with.
struct Outcome {
    bool succeeded = false;
    QJsonObject reply;
    QString error;
    // Stays at -1 unless a callback fills it in. On success the fixture writes 200 itself, since
    // that callback is given no status.
    int status = -1;
};

} // namespace

class AiClientTest : public SignInTest
{
protected:
    // The callback keeps a reference to the list, so the list has to live until the request has
    // ended or been aborted. Fail works the same way.
    AiInferenceClient::SuccessCallback Succeed(QList<Outcome>& outcomes)
    {
        return [&outcomes](const QJsonObject& reply) { outcomes << Outcome{true, reply, {}, 200}; };
    }
    AiInferenceClient::ErrorCallback Fail(QList<Outcome>& outcomes)
    {
        return [&outcomes](const QString& error, int status) { outcomes << Outcome{false, {}, error, status}; };
    }

    void SetUp() override
    {
        // The base fixture goes first, as the login and the service addresses are asked for right
        // after it.
        SignInTest::SetUp();
        auth = NewManager();
        client = std::make_unique<AiInferenceClient>(ServiceAddresses::Current().aiApi, auth.get());
    }

    // Declared before the client, which holds a plain pointer to it, so that the client is
    // destroyed first.
    std::unique_ptr<AuthManager> auth;
    std::unique_ptr<AiInferenceClient> client;
};

TEST_F(AiClientTest, ThreeRequestsWithAnExpiredTokenCauseOneRefresh)
{
    cloud.accessLifetimeS = 30; // Under the renewal margin: the next request renews it first.
    cloud.models = {QJsonObject{{"id", "m1"}, {"name", "One"}}};
    ASSERT_EQ(SignIn(*auth), "");

    QList<QString> order;
    // The name is captured by value because the loop is over long before the answers arrive. An
    // answer to "a" is noted as "am1", its name followed by the id of the first model.
    for (const QString name : {"a", "b", "c"})
        client->FetchModels([&, name](const QJsonObject& reply) { order << name + ParseAiModels(reply).value(0).id; },
                            [&](const QString& error, int) { order << error; });
    ASSERT_TRUE(test::WaitUntil([&] { return order.size() == 3; }));
    // The three go out together once the token is renewed, so their answers may come back in any order.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, QList<QString>({"am1", "bm1", "cm1"}));
    // The three requests share a single renewal instead of each asking for its own.
    EXPECT_EQ(cloud.TokenRequests("refresh_token"), 1);
    EXPECT_EQ(cloud.PlatformRequests().size(), 3);
}

TEST_F(AiClientTest, ARefusedTokenIsRenewedAndTheRequestSentOnceMore)
{
    // The slash belongs to the model's id. It has to be sent as %2F, or the path would have one
    // segment too many.
    cloud.AddInference("edit/v2", {{"jobId", "j-1"}});
    cloud.Http().Route("/api/v1/models/broken/infer", test::HttpResponse{.status = 401});
    ASSERT_EQ(SignIn(*auth), "");
    // The client still takes its token for valid and finds out only from the 401 reply.
    cloud.RevokeAccessTokens();

    QList<Outcome> outcomes;
    client->Infer("edit/v2", {{"prompt", "sky"}}, "key-1", Succeed(outcomes), Fail(outcomes));
    ASSERT_TRUE(test::WaitUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0].reply["jobId"], "j-1");

    const QList<test::HttpRequest> sent = cloud.PlatformRequests();
    // The refused request and its repeat. They carry the same key and the same body, so that the
    // platform can recognise them as one order.
    ASSERT_EQ(sent.size(), 2);
    for (const test::HttpRequest& request : sent) {
        EXPECT_EQ(request.url.path(QUrl::FullyEncoded), "/api/v1/models/edit%2Fv2/infer");
        EXPECT_EQ(request.headers.value("idempotency-key"), "key-1");
        EXPECT_EQ(request.body, R"({"prompt":"sky"})");
    }
    // A different header shows that the repeat used the renewed token and not the refused one.
    EXPECT_NE(sent[0].headers.value("authorization"), sent[1].headers.value("authorization"));

    // Refused twice: the second refusal is reported, not retried again.
    client->Infer("broken", {}, "key-2", Succeed(outcomes), Fail(outcomes));
    ASSERT_TRUE(test::WaitUntil([&] { return outcomes.size() == 2; }));
    EXPECT_FALSE(outcomes[1].succeeded);
    EXPECT_EQ(outcomes[1].status, 401);
    EXPECT_EQ(cloud.Http().RequestCount("/api/v1/models/broken/infer"), 2);
    // One renewal for each of the two calls: the second 401 for "broken" does not lead to a third.
    EXPECT_EQ(cloud.TokenRequests("refresh_token"), 2);
}

TEST_F(AiClientTest, ErrorsCarryThePlatformsMessageAndStatus)
{
    cloud.Http().Route("/api/v1/jobs/poor", test::HttpResponse{
                                                .status = 402,
                                                .body = R"({"error":"Not enough credits"})",
                                                .contentType = "application/json",
                                            });
    // This body is HTML and holds no message to pass on, so the error has to be a text of the
    // client's own.
    cloud.Http().Route("/api/v1/jobs/down", test::HttpResponse{.status = 503, .body = "<html>down</html>"});
    // Megabytes of message, which would go into a message box whole.
    const QString endless = "Trouble " + QString(4 << 20, u'x');
    cloud.Http().Route("/api/v1/jobs/wordy", test::HttpResponse{
                                                 .status = 500,
                                                 .body = QJsonDocument(QJsonObject{{"error", endless}}).toJson(),
                                                 .contentType = "application/json",
                                             });
    ASSERT_EQ(SignIn(*auth), "");

    QList<Outcome> outcomes;
    client->FetchJob("poor", Succeed(outcomes), Fail(outcomes));
    client->FetchJob("down", Succeed(outcomes), Fail(outcomes));
    client->FetchJob("wordy", Succeed(outcomes), Fail(outcomes));
    ASSERT_TRUE(test::WaitUntil([&] { return outcomes.size() == 3; }));
    // The answers may come in any order. Sorted by status they are 402, 500 and 503, and once the
    // middle one is removed the 503 sits at index 1.
    std::ranges::sort(outcomes, {}, &Outcome::status);
    EXPECT_EQ(outcomes[1].status, 500);
    // The limit includes the ellipsis: the text is cut to one character less than the maximum and
    // the ellipsis fills the last place.
    EXPECT_EQ(outcomes[1].error, endless.left(AiInferenceClient::kMaxErrorMessageLength - 1) + QChar(0x2026));
    outcomes.removeAt(1);
    EXPECT_EQ(outcomes[0].error, "Not enough credits");
    EXPECT_EQ(outcomes[0].status, 402);
    EXPECT_FALSE(outcomes[1].error.isEmpty());
    EXPECT_FALSE(outcomes[1].error.contains("html"));
    EXPECT_EQ(outcomes[1].status, 503);
    // Reading a job can be repeated without harm, so these requests carry no key.
    for (const test::HttpRequest& request : cloud.PlatformRequests())
        EXPECT_FALSE(request.headers.contains("idempotency-key")) << request.url.toString();
}

TEST_F(AiClientTest, AnOversizedBodyIsRefusedBeforeAnythingIsSent)
{
    // A megabyte here is 1,048,576 bytes: 85,000,000 divided by that is 81.06, shown as 81.1. One
    // byte over the limit still rounds to 80.0 but is refused all the same.
    const struct {
        qsizetype bodyBytes;
        const char* message;
    } cases[] = {
        {AiInferenceClient::kMaxPayloadBytes + 1, "Request payload is 80.0 MB — max allowed is 80 MB."},
        {85'000'000, "Request payload is 81.1 MB — max allowed is 80 MB."},
    };
    for (const auto& [bodyBytes, message] : cases) {
        // {"p":"…"} adds eight bytes to the text.
        const QJsonObject input{{"p", QString(bodyBytes - 8, u'x')}};
        QList<Outcome> outcomes;
        client->Infer("m", input, "k", Succeed(outcomes), Fail(outcomes));
        // There is no wait, because the refusal comes before the call returns. The 413 is set by
        // the client, as no server was asked.
        ASSERT_EQ(outcomes.size(), 1) << bodyBytes;
        EXPECT_EQ(outcomes[0].error, message);
        EXPECT_EQ(outcomes[0].status, 413);
    }
    // Nobody is signed in, and still no sign-in page was opened: the size is checked before the
    // login.
    EXPECT_TRUE(desktop.OpenedUrls().isEmpty());
    EXPECT_TRUE(cloud.Http().Requests().isEmpty());
}

// A caller that gave up, or a client that is gone, must not have its request sent and billed once the sign-in ends.
TEST_F(AiClientTest, ARequestAbandonedWhileWaitingForSignInIsNeverSent)
{
    cloud.AddInference("m", {{"ok", true}});
    QList<Outcome> outcomes;
    client->Infer("m", {}, "abandoned", Succeed(outcomes), Fail(outcomes));
    auto doomed = std::make_unique<AiInferenceClient>(cloud.BaseUrl(), auth.get());
    doomed->Infer("m", {}, "orphaned", Succeed(outcomes), Fail(outcomes));
    // Two clients wait for the login, but they share one sign-in page.
    EXPECT_EQ(desktop.OpenedUrls().size(), 1);
    client->AbortAll();
    doomed.reset();

    // The client can be used again after AbortAll, and this request joins the sign-in that is
    // still open.
    client->Infer("m", {}, "wanted", Succeed(outcomes), Fail(outcomes));
    ASSERT_TRUE(test::CloudServer::Visit(AuthorizeUrl()).body.contains("Login complete"));
    ASSERT_TRUE(test::WaitUntil([&] { return !outcomes.isEmpty(); }));
    // Waits until the network is quiet, so that an abandoned request that went out after all would
    // be among those counted below.
    ASSERT_TRUE(WaitForNetworkIdle());
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes[0].succeeded);
    const QList<test::HttpRequest> sent = cloud.PlatformRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), "wanted");
}

TEST_F(AiClientTest, AbortingRunningRequestsCallsNoCallback)
{
    cloud.Http().Route("/api/v1/jobs/slow",
                       test::HttpResponse{.body = "{}", .delivery = test::HttpResponse::EDelivery::Held});
    ASSERT_EQ(SignIn(*auth), "");
    QList<Outcome> outcomes;
    client->FetchJob("slow", Succeed(outcomes), Fail(outcomes));
    client->FetchJob("slow", Succeed(outcomes), Fail(outcomes));
    // Both requests are with the server before they are aborted, so this covers running requests
    // and not ones that are still waiting for a sign-in.
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 2; }));
    client->AbortAll();
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(WaitForNetworkIdle());
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(AiClientTest, WithoutAnAddressOrASignInNothingIsSent)
{
    QList<Outcome> outcomes;
    AiInferenceClient unconfigured(QString(), auth.get());
    // A missing address and a missing login are both reported before the call returns, each with
    // its own message.
    unconfigured.FetchModels(Succeed(outcomes), Fail(outcomes));
    AiInferenceClient anonymous(cloud.BaseUrl(), nullptr);
    anonymous.FetchModels(Succeed(outcomes), Fail(outcomes));
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes[0].error, "The AI platform is not configured.");
    EXPECT_EQ(outcomes[1].error, "Authentication is not configured.");
    EXPECT_EQ(outcomes[1].status, 401);

    // A sign-in that the user abandons refuses the request.
    client->FetchModels(Succeed(outcomes), Fail(outcomes));
    // The request above had started a sign-in and was waiting for it. Cancelling calls its error
    // callback at once, so the third outcome is there without a wait.
    auth->CancelLogin();
    ASSERT_EQ(outcomes.size(), 3);
    EXPECT_EQ(outcomes[2].error, "Sign in to use AI features.");
    EXPECT_EQ(outcomes[2].status, 401);
    EXPECT_TRUE(cloud.Http().Requests().isEmpty());
}

TEST_F(AiClientTest, ARequestAfterTheNetworkShutdownGoesThroughTheNewManager)
{
    cloud.models = {QJsonObject{{"id", "m1"}, {"name", "One"}}};
    ASSERT_EQ(SignIn(*auth), "");
    // The client was made before the shutdown. It must therefore ask for the network manager at
    // each request, as a pointer kept from earlier would no longer be valid.
    ShutdownNetworkAccessManager();

    QList<Outcome> outcomes;
    client->FetchModels(Succeed(outcomes), Fail(outcomes));
    ASSERT_TRUE(test::WaitUntil([&] { return outcomes.size() == 1; }));
    EXPECT_TRUE(outcomes[0].succeeded) << outcomes[0].error;
}
