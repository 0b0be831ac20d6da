/*
 * Checks each request step by step and answers at the first check that fails. Both handlers look
 * at the method, then at the key; a chat goes on to its body, model, messages and optional
 * settings. A failure goes through Refuse(), which notes it and builds the error body. A chat that
 * passes is stored, then answered with the text of the test's callback or a fixed caption.
 */
#include "tests/support/VisionServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace test {
namespace {

QByteArray VisionJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

VisionServer::VisionServer()
{
    // The handlers capture `this`, so the object must stay at its address while requests can
    // arrive.
    m_http.Route("/v1/models", [this](const HttpRequest& request) { return Models(request); });
    m_http.Route("/v1/chat/completions", [this](const HttpRequest& request) { return Complete(request); });
}

QString VisionServer::BaseUrl() const
{
    return m_http.Url("/v1").toString();
}

// With the key "abc", only "Bearer abc" passes, compared exactly, case included. With no key set,
// a header that isn't empty is itself a fault.
QString VisionServer::AuthorizationFault(const HttpRequest& request) const
{
    const QByteArray header = request.headers.value("authorization");
    if (apiKey.isEmpty())
        return header.isEmpty() ? QString() : QStringLiteral("an authorization without a key");
    return header == "Bearer " + apiKey.toUtf8() ? QString() : QStringLiteral("Invalid API key");
}

// Callers return the result at once, so one request adds at most one violation.
HttpResponse VisionServer::Refuse(int status, const QString& message)
{
    m_violations << message;
    return {.status = status,
            .body = VisionJson({{"error", QJsonObject{{"message", message}, {"type", "invalid_request_error"}}}}),
            .contentType = "application/json"};
}

HttpResponse VisionServer::Models(const HttpRequest& request)
{
    if (request.method != "GET")
        return Refuse(405, "models: not a GET");
    if (const QString fault = AuthorizationFault(request); !fault.isEmpty())
        return Refuse(401, fault);
    QJsonArray data;
    for (const QString& model : std::as_const(models))
        data << QJsonObject{{"id", model}, {"object", "model"}, {"owned_by", "organization_owner"}};
    return {.body = VisionJson({{"object", "list"}, {"data", data}}), .contentType = "application/json"};
}

HttpResponse VisionServer::Complete(const HttpRequest& request)
{
    if (request.method != "POST")
        return Refuse(405, "chat: not a POST");
    if (const QString fault = AuthorizationFault(request); !fault.isEmpty())
        return Refuse(401, fault);
    if (!request.headers.value("content-type").startsWith("application/json"))
        return Refuse(400, "chat: the body is not declared as JSON");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Refuse(400, "chat: the body is not a JSON object");
    const QJsonObject body = document.object();

    Chat chat;
    chat.model = body["model"].toString();
    // A missing model reads as an empty string and so ends here too, unless the list holds one.
    if (!models.contains(chat.model))
        return Refuse(404, QString("The model `%1` does not exist").arg(chat.model));
    const QJsonArray messages = body["messages"].toArray();
    if (messages.isEmpty())
        return Refuse(400, "chat: no messages");
    for (const QJsonValue& message : messages) {
        const QString role = message["role"].toString();
        if (role != "system" && role != "user" && role != "assistant")
            return Refuse(400, "chat: a message without a known role");
        const QJsonValue content = message["content"];
        // Text given as a plain string is accepted but not added to `chat.prompt`, which gathers
        // text parts only.
        if (content.isString())
            continue;
        if (!content.isArray() || content.toArray().isEmpty())
            return Refuse(400, "chat: a message without content");
        for (const QJsonValue& part : content.toArray()) {
            const QString type = part["type"].toString();
            if (type == "text" && part["text"].isString()) {
                // Parts of all messages are joined without a separator: "one" and "two" give
                // "onetwo".
                chat.prompt += part["text"].toString();
                continue;
            }
            if (type != "image_url" || !part["image_url"].isObject())
                return Refuse(400, "chat: a part that is neither text nor an image address");
            // "data:image/png;base64,AAAA" yields the type "image/png" and the data "AAAA";
            // "image/gif" doesn't match.
            static const QRegularExpression dataUrl(QStringLiteral("^data:(image/(?:png|jpeg));base64,(.+)$"));
            const QRegularExpressionMatch match = dataUrl.match(part["image_url"]["url"].toString());
            if (!match.hasMatch())
                return Refuse(400, "chat: the image is no data address of a PNG or JPEG");
            chat.mimeType = match.captured(1);
            // Broken base64 gives an empty array, which then fails as an image that doesn't
            // decode. With several images, the last one stays in `chat`.
            const QByteArray bytes =
                QByteArray::fromBase64(match.captured(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            chat.image = QImage::fromData(bytes, chat.mimeType == "image/png" ? "PNG" : "JPEG");
            if (chat.image.isNull())
                return Refuse(400, "chat: the image does not decode as its type says");
        }
    }
    // Optional settings are checked only when present; an explicit null counts as present and is
    // refused.
    if (body.contains("temperature") &&
        (!body["temperature"].isDouble() || body["temperature"].toDouble() < 0 || body["temperature"].toDouble() > 2))
        return Refuse(400, "chat: temperature is not a number from 0 to 2");
    // toInt() gives 0 for a number that is no whole int, so 1.5 is compared with 0 and refused,
    // while 512 equals itself and passes.
    if (body.contains("max_tokens") && (!body["max_tokens"].isDouble() || body["max_tokens"].toDouble() < 1 ||
                                        body["max_tokens"].toDouble() != double(body["max_tokens"].toInt())))
        return Refuse(400, "chat: max_tokens is not a positive integer");
    if (body.contains("stream") && body["stream"] != QJsonValue(false))
        return Refuse(400, "chat: this server does not stream");

    // Stored only after the last check, so Chats() holds no refused request, and before `answer`
    // runs, so the callback finds this chat already in the list. The size then numbers the replies
    // from "chatcmpl-1".
    m_chats << chat;
    const QString text = answer ? answer(chat) : QStringLiteral(R"({"caption": "A picture."})");
    const QJsonObject reply{
        {"id", QString("chatcmpl-%1").arg(m_chats.size())},
        {"object", "chat.completion"},
        {"model", chat.model},
        {"choices", QJsonArray{QJsonObject{{"index", 0},
                                           {"message", QJsonObject{{"role", "assistant"}, {"content", text}}},
                                           {"finish_reason", "stop"}}}},
    };
    HttpResponse response{.body = VisionJson(reply), .contentType = "application/json"};
    // Only accepted chats are held; refusals and the model list don't come through here.
    if (holdAnswers)
        response.delivery = HttpResponse::EDelivery::Held;
    return response;
}

} // namespace test
