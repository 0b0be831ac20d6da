#pragma once

#include "tests/support/HttpServer.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace test {

/// A local vision server on a loopback port that speaks the OpenAI-compatible API as strictly as a real one:
/// "/v1/models" lists its models, and "/v1/chat/completions" takes only a well-formed chat request for one of them,
/// refusing anything else with 400 or 404 and an OpenAI error body. Every refusal is noted in Violations(), which a
/// passing test expects empty.
class VisionServer
{
public:
    VisionServer();

    /// Ends in "/v1".
    QString BaseUrl() const;
    HttpServer& Http() { return m_http; }

    struct Chat {
        QString model;
        QString prompt;
        QString mimeType;
        QImage image;
    };

    QStringList models{"llama-3-8b", "qwen2-vl-7b", "llava-1.6"};
    /// When set, every request must carry it as a bearer token.
    QString apiKey;
    /// The text of the answer to an accepted request; by default a caption in the asked-for JSON.
    std::function<QString(const Chat&)> answer;
    /// Holds the answers back until Http().ReleaseHeld().
    bool holdAnswers = false;

    /// The accepted chat requests, in order.
    const QList<Chat>& Chats() const { return m_chats; }
    const QStringList& Violations() const { return m_violations; }

private:
    HttpResponse Models(const HttpRequest& request);
    HttpResponse Complete(const HttpRequest& request);
    /// Empty when `request` is acceptable.
    QString AuthorizationFault(const HttpRequest& request) const;
    HttpResponse Refuse(int status, const QString& message);

    HttpServer m_http;
    QList<Chat> m_chats;
    QStringList m_violations;
};

} // namespace test
