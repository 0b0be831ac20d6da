/*
 * Plays a sign-in service and an AI platform over HTTP, with its state in memory. Authorize()
 * stores a code with the challenge it came with, Token() trades that code or a refresh token for a
 * new pair of tokens, and CheckBearer() holds later requests against the access tokens kept there.
 * The handlers run when a request arrives and read the public fields as they stand then, so a test
 * can change them between requests. Refuse() notes malformed requests as violations, while expired
 * tokens and planned failures are answered without a note.
 */
#include "tests/support/CloudServer.h"

#include "tests/support/Waiting.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>

namespace test {
namespace {

constexpr const char* kClientId = "tessary-desktop";

QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

HttpResponse JsonAnswer(int status, const QJsonObject& object)
{
    return {.status = status, .body = Json(object), .contentType = "application/json"};
}

// Id128 gives 32 hexadecimal digits without braces or hyphens, so the text fits into a URL or a
// form without escaping.
QString NewSecret()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Besides the base64url characters this lets "." and "~" through, which PKCE allows in a code
// verifier. The pattern also matches an empty text, so it is `minLength` that rules one out.
bool IsBase64Url(const QString& text, qsizetype minLength, qsizetype maxLength)
{
    static const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_~.-]*$"));
    return text.size() >= minLength && text.size() <= maxLength && alphabet.match(text).hasMatch();
}

} // namespace

CloudServer::CloudServer()
{
    m_http.Route("/authorize", [this](const HttpRequest& request) { return Authorize(request); });
    m_http.Route("/token", [this](const HttpRequest& request) { return Token(request); });
    m_http.Route("/api/verify", [this](const HttpRequest& request) {
        HttpResponse refusal;
        // With `platform` false, only a GET passes and the JSON headers are not asked for. That is
        // why this route is not set up through RoutePlatform().
        if (!CheckBearer(request, false, refusal))
            return refusal;
        HttpResponse answer = JsonAnswer(200, user);
        if (holdVerifyReplies)
            answer.delivery = HttpResponse::EDelivery::Held;
        return answer;
    });
    RoutePlatform("/api/v1/me", [this](const HttpRequest&) {
        QJsonObject account{{"id", user["id"]}};
        // Undefined and null differ here: a null balance is still sent, as a JSON null.
        if (!balanceUsd.isUndefined())
            account["balanceUsd"] = balanceUsd;
        return JsonAnswer(200, account);
    });
    RoutePlatform("/api/v1/models", [this](const HttpRequest&) { return JsonAnswer(200, {{"models", models}}); });
}

void CloudServer::AddInference(const QString& modelId, const QJsonObject& answer)
{
    RoutePlatform("/api/v1/models/" + modelId + "/infer", [this, answer](const HttpRequest& request) {
        // Any key that is not empty will do here, whereas a chat model also wants it to be a
        // lower-case UUID.
        if (request.method != "POST" || request.headers.value("idempotency-key").isEmpty() ||
            !QJsonDocument::fromJson(request.body).isObject())
            return Refuse(400, "infer: not a POST of a JSON object with an idempotency key", true);
        HttpResponse reply = JsonAnswer(200, answer);
        if (holdInferenceReplies)
            reply.delivery = HttpResponse::EDelivery::Held;
        return reply;
    });
}

void CloudServer::AddChatModel(const QString& modelId, ChatAnswer answer)
{
    RoutePlatform("/api/v1/models/" + modelId + "/infer", [this, answer](const HttpRequest& request) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
        const QJsonObject body = document.object();
        const QString fault = error.error == QJsonParseError::NoError && document.isObject()
                                  ? ChatShapeFault(request, body)
                                  : QStringLiteral("not a JSON object");
        if (!fault.isEmpty())
            return Refuse(400, "chat: " + fault, true);
        // `holdInferenceReplies` is not applied to chat models; `answer` sets the delivery of its
        // own reply.
        return answer(body);
    });
}

HttpResponse CloudServer::ChatReply(const QString& content, const QString& reasoning)
{
    const QJsonObject message{{"role", "assistant"}, {"content", content}, {"reasoning_content", reasoning}};
    const QJsonObject output{{"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}}}}};
    return JsonAnswer(200, {{"status", "completed"}, {"jobId", NewSecret()}, {"output", output}});
}

QImage CloudServer::ChatImage(const QJsonObject& body)
{
    // Missing members and indexes out of range read as undefined, so a body of another shape ends
    // in an empty `url` and a null image.
    const QJsonArray content = body["messages"][0]["content"].toArray();
    const QString url = content.at(1)["image_url"]["url"].toString();
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    if (!url.startsWith(prefix))
        return {};
    // With this option a single bad base64 character empties the data instead of being skipped, so
    // a damaged image comes out null.
    return QImage::fromData(
        QByteArray::fromBase64(url.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors), "JPEG");
}

// Returns the first fault found. The checks run from the outside in, with the sizes of the arrays
// tested before their elements are read.
QString CloudServer::ChatShapeFault(const HttpRequest& request, const QJsonObject& body)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    if (request.method != "POST")
        return "not a POST";
    if (!uuid.match(QString::fromLatin1(request.headers.value("idempotency-key"))).hasMatch())
        return "the idempotency key is no UUID";
    const QJsonArray messages = body["messages"].toArray();
    if (messages.size() != 1 || messages[0]["role"] != "user")
        return "not one message of the user";
    const QJsonArray parts = messages[0]["content"].toArray();
    if (parts.size() != 2 || parts[0]["type"] != "text" || parts[0]["text"].toString().isEmpty() ||
        parts[1]["type"] != "image_url" || parts[1]["image_url"]["detail"] != "low")
        return "the content is not a text and an image";
    if (ChatImage(body).isNull())
        return "the image is no JPEG data address";
    if (!body["response_format"].isObject() || body["response_format"]["type"] != "json_schema" ||
        !body["response_format"]["json_schema"]["schema"].isObject())
        return "no JSON schema for the answer";
    // Compares with a real JSON false, so a missing setting is a fault too. toBool() would read a
    // missing one as false and let it pass.
    if (body["chat_template_kwargs"]["enable_thinking"] != QJsonValue(false) ||
        !body["max_completion_tokens"].isDouble())
        return "no completion settings";
    return {};
}

void CloudServer::RefuseInference(const QString& modelId, int status, const QString& error)
{
    // The refusal is the test's own plan and no mistake of the client, so it stays out of the
    // violations.
    RoutePlatform("/api/v1/models/" + modelId + "/infer",
                  [this, status, error](const HttpRequest&) { return Refuse(status, error, false); });
}

void CloudServer::AddJob(const QString& jobId, const QList<QJsonObject>& states)
{
    RoutePlatform("/api/v1/jobs/" + jobId, [this, jobId, states](const HttpRequest& request) {
        if (request.method != "GET" || !request.body.isEmpty())
            return Refuse(400, "job: not a GET without a body", true);
        // Counts from 0, and just the polls that got past the checks. With two states, polls 0, 1
        // and 2 answer with states 0, 1 and 1. An empty list gives index -1, for which value()
        // returns an empty object.
        const int poll = m_jobPolls[jobId]++;
        HttpResponse reply = JsonAnswer(200, states.value(std::min<qsizetype>(poll, states.size() - 1)));
        if (holdJobReplies)
            reply.delivery = HttpResponse::EDelivery::Held;
        return reply;
    });
}

QString CloudServer::AddResultFile(const QString& name, const QByteArray& bytes, const QByteArray& contentType)
{
    // Results are public downloads: no token is asked for, as from a storage service.
    const QString path = "/results/" + name;
    m_http.Serve(path, bytes, contentType);
    return m_http.Url(path).toString();
}

QList<QJsonObject> CloudServer::InferenceInputs() const
{
    QList<QJsonObject> inputs;
    for (const HttpRequest& request : m_http.Requests()) {
        // A body that is no JSON object adds an empty object, so the list keeps one entry for each
        // inference request.
        if (request.url.path().endsWith("/infer"))
            inputs << QJsonDocument::fromJson(request.body).object();
    }
    return inputs;
}

QString CloudServer::BaseUrl() const
{
    return m_http.Url().toString();
}

BrowserVisit CloudServer::Visit(const QUrl& url)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // On a timeout the reply is left to `network`, its parent, which deletes it on return. The
    // caller sees status 0 and an empty body.
    if (!WaitUntil([&] { return reply->isFinished(); }))
        return {};
    BrowserVisit visit{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return visit;
}

QList<HttpRequest> CloudServer::PlatformRequests() const
{
    QList<HttpRequest> requests;
    for (const HttpRequest& request : m_http.Requests()) {
        if (request.url.path().startsWith("/api/v1/"))
            requests << request;
    }
    return requests;
}

HttpResponse CloudServer::Refuse(int status, const QString& error, bool shapeFault)
{
    if (shapeFault)
        m_violations << error;
    return JsonAnswer(status, {{"error", error}});
}

HttpResponse CloudServer::Authorize(const HttpRequest& request)
{
    const QUrlQuery query(request.url);
    const auto item = [&](const char* name) { return query.queryItemValue(name, QUrl::FullyDecoded); };
    const QUrl redirect(item("redirect_uri"));
    // A SHA-256 hash has 256 bits, which at 6 bits a character takes 43 characters without
    // padding; hence the exact length of the challenge. QUrl::port() is -1 when the address names
    // no port, so the callback must name one.
    if (request.method != "GET" || item("client_id") != kClientId || item("response_type") != "code" ||
        item("code_challenge_method") != "S256" || !IsBase64Url(item("code_challenge"), 43, 43) ||
        item("state").isEmpty() || redirect.scheme() != "http" || redirect.host() != "127.0.0.1" ||
        redirect.port() <= 0 || redirect.path() != "/callback")
        return Refuse(400, "authorize: malformed request " + request.url.toString(), true);

    const QString code = NewSecret();
    // Token() later compares the exchange with these three values, so they are kept just as they
    // were sent.
    m_codes.insert(code, {item("code_challenge"), item("redirect_uri"), item("client_id")});
    QUrl target = redirect;
    target.setQuery(QUrlQuery{{"code", code}, {"state", item("state")}});
    return HttpResponse::Redirect(target);
}

HttpResponse CloudServer::Token(const HttpRequest& request)
{
    if (request.method != "POST" || request.headers.value("content-type") != "application/x-www-form-urlencoded")
        return Refuse(400, "token: not a form post", true);
    QUrlQuery form;
    form.setQuery(QString::fromUtf8(request.body));
    const auto field = [&](const char* name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    const QString grantType = field("grant_type");
    // Counted before the grant is checked, so refused and unsupported requests are in the count as
    // well.
    ++m_tokenRequests[grantType];

    HttpResponse answer;
    if (grantType == "authorization_code") {
        const auto grant = m_codes.constFind(field("code"));
        if (grant == m_codes.cend())
            return Refuse(400, "invalid_grant", false);
        const QString verifier = field("code_verifier");
        // Repeats the client's S256 step: hash the verifier, then encode it as base64url without
        // padding. The encoding must match that of the challenge character for character, since
        // the two are compared as text.
        const QString challenge =
            QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (!IsBase64Url(verifier, 43, 128) || challenge != grant->challenge ||
            field("redirect_uri") != grant->redirectUri || field("client_id") != grant->clientId)
            return Refuse(400, "token: code exchange does not match its authorization", true);
        m_codes.erase(grant); // Codes are single-use.
        answer = IssueTokens();
    } else if (grantType == "refresh_token") {
        // remove() is true only if the token was there, so one call both checks and uses it up.
        // Sending the same refresh token again gets "invalid_grant".
        if (!m_refreshTokens.remove(field("refresh_token")))
            return Refuse(400, "invalid_grant", false);
        answer = IssueTokens();
    } else {
        return Refuse(400, "token: unsupported grant type " + grantType, true);
    }
    // Reached only on success, so refusals go out at once. A held reply has already used up its
    // code or refresh token, and the new tokens are valid before the client sees them.
    if (holdTokenReplies)
        answer.delivery = HttpResponse::EDelivery::Held;
    return answer;
}

HttpResponse CloudServer::IssueTokens()
{
    const QString access = NewSecret();
    const QString refresh = NewSecret();
    // Capping before the conversion keeps a huge double within the range of qint64, also after the
    // step to milliseconds. Fractions are cut off: 59.9 lasts 59 seconds here, though the client
    // is told 59.9. At 0 the token has expired as soon as it is issued.
    const qint64 lifetimeS = accessLifetimeS < 0 ? 3600 : qint64(std::min(accessLifetimeS, 1e9));
    m_accessTokens.insert(access, QDateTime::currentMSecsSinceEpoch() + lifetimeS * 1000);
    m_refreshTokens.insert(refresh); // Rotated: the one just used is gone.
    m_everIssued << access << refresh;
    QJsonObject reply{{"access_token", access}, {"refresh_token", refresh}, {"token_type", "Bearer"}};
    if (accessLifetimeS >= 0)
        reply["expires_in"] = accessLifetimeS;
    return JsonAnswer(200, reply);
}

// Checks the method, then the headers, then the token, so a malformed request is noted even when
// its token has expired. `refusal` is written only when the result is false.
bool CloudServer::CheckBearer(const HttpRequest& request, bool platform, HttpResponse& refusal)
{
    if (request.method != "GET" && !(platform && request.method == "POST")) {
        refusal = Refuse(405, "unexpected method " + request.method, true);
        return false;
    }
    if (platform && (request.headers.value("accept") != "application/json" ||
                     request.headers.value("content-type") != "application/json")) {
        refusal = Refuse(400, "platform request without JSON headers", true);
        return false;
    }
    const QByteArray authorization = request.headers.value("authorization");
    // Skips the 7 characters of "Bearer ", whose presence the next condition checks.
    const QString token = QString::fromUtf8(authorization.mid(7));
    // An unknown token reads as expiry 0, which is long past. Revoked and expired tokens therefore
    // get the same answer.
    if (!authorization.startsWith("Bearer ") || m_accessTokens.value(token, 0) <= QDateTime::currentMSecsSinceEpoch()) {
        refusal = Refuse(401, "invalid_token", false);
        return false;
    }
    return true;
}

void CloudServer::RoutePlatform(const QString& path, std::function<HttpResponse(const HttpRequest&)> answer)
{
    // `answer` runs only for requests that pass the check, so the handlers registered through here
    // need not look at the token themselves.
    m_http.Route(path, [this, answer = std::move(answer)](const HttpRequest& request) {
        HttpResponse refusal;
        return CheckBearer(request, true, refusal) ? answer(request) : refusal;
    });
}

} // namespace test
