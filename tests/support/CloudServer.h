#pragma once

#include "tests/support/HttpServer.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace test {

/// What a browser ends with after following redirects.
struct BrowserVisit {
    int status = 0;
    QByteArray body;
};

/// The maker's account service and AI platform on a loopback port, strict as the real ones: the authorization code
/// flow with PKCE (S256) for the public client, refresh, bearer tokens with a lifetime, and the platform's request
/// shapes. Every request it refuses for its shape is noted in Violations(), which a passing test expects empty.
class CloudServer
{
public:
    CloudServer();

    /// The same server answers as the account service and as the AI platform.
    QString BaseUrl() const;
    HttpServer& Http() { return m_http; }

    /// Plays the browser: loads the page and follows its redirects, also to the loopback callback.
    static BrowserVisit Visit(const QUrl& url);

    // How it answers.
    double accessLifetimeS = 3600; ///< Sent as "expires_in"; negative: not sent, and the token lasts an hour.
    bool holdTokenReplies = false;
    bool holdVerifyReplies = false;
    bool holdInferenceReplies = false;
    bool holdJobReplies = false;
    QJsonObject user{{"id", "u-17"}, {"email", "ada@example.org"}, {"role", "member"}};
    QJsonArray models;
    /// The account's "balanceUsd"; an undefined value leaves the member out.
    QJsonValue balanceUsd = 12.5;

    /// The answer to one chat request, given its body.
    using ChatAnswer = std::function<HttpResponse(const QJsonObject& body)>;

    /// Makes "/api/v1/models/<id>/infer" answer `answer` to a POST of a JSON object with an idempotency key.
    void AddInference(const QString& modelId, const QJsonObject& answer);

    /// Makes "/api/v1/models/<id>/infer" a chat model: it checks each request for the shape of a chat request with one
    /// text and one JPEG image and hands the accepted ones to `answer`.
    void AddChatModel(const QString& modelId, ChatAnswer answer);
    /// A chat model's success answer, holding `content` and `reasoning` as the message of its first choice.
    static HttpResponse ChatReply(const QString& content, const QString& reasoning = {});
    /// The image of a chat request, decoded; null when there is none.
    static QImage ChatImage(const QJsonObject& body);
    /// Makes the inference of `modelId` fail with `status` and the message `error`, as for a lack of credits.
    void RefuseInference(const QString& modelId, int status, const QString& error);
    /// Makes "/api/v1/jobs/<id>" answer a GET with each of `states` in turn, and with the last one from then on.
    void AddJob(const QString& jobId, const QList<QJsonObject>& states);
    /// The address at which the platform hands out a result file.
    QString AddResultFile(const QString& name, const QByteArray& bytes, const QByteArray& contentType);
    int JobPolls(const QString& jobId) const { return m_jobPolls.value(jobId); }
    /// The bodies of the inference requests, in order.
    QList<QJsonObject> InferenceInputs() const;

    /// The server forgets every access token it issued, as after a restart of its key.
    void RevokeAccessTokens() { m_accessTokens.clear(); }

    const QStringList& Violations() const { return m_violations; }
    int TokenRequests(const QString& grantType) const { return m_tokenRequests.value(grantType); }
    /// The platform requests that arrived, with a valid token or not.
    QList<HttpRequest> PlatformRequests() const;
    QStringList IssuedTokens() const { return m_everIssued; }

private:
    struct Grant {
        QString challenge;
        QString redirectUri;
        QString clientId;
    };

    HttpResponse Authorize(const HttpRequest& request);
    HttpResponse Token(const HttpRequest& request);
    HttpResponse IssueTokens();
    /// The token's holder, or a 401 answer in `refusal`.
    bool CheckBearer(const HttpRequest& request, bool platform, HttpResponse& refusal);
    HttpResponse Refuse(int status, const QString& error, bool shapeFault);
    /// Empty when `body` and `request` have the shape of a chat request, else what is wrong.
    static QString ChatShapeFault(const HttpRequest& request, const QJsonObject& body);
    void RoutePlatform(const QString& path, std::function<HttpResponse(const HttpRequest&)> answer);

    HttpServer m_http;
    QMap<QString, Grant> m_codes;
    QMap<QString, qint64> m_accessTokens; ///< Token to expiry, in ms since the epoch.
    QSet<QString> m_refreshTokens;
    QMap<QString, int> m_tokenRequests;
    QStringList m_violations;
    QStringList m_everIssued;
    QMap<QString, int> m_jobPolls;
};

} // namespace test
