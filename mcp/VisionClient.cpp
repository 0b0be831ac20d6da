#include "mcp/VisionClient.h"

#include "mcp/McpCore.h"
#include "mcp/PlainHttpReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>

namespace tessary::mcp {
namespace {

constexpr int kModelListTimeoutMs = 5'000;
// Once its headers have come, a reply in which no byte moves for this long has broken off (the network layer never
// ends some broken replies, even once the connection has closed). A gateway in front of a slow model sends its headers
// at once and then only a space now and then, which JSON allows before the answer, until the model is done: each byte
// counts as a sign of life.
constexpr int kAnalysisStallMs = 30'000;
// A list of models comes whole at once. Shorter than the list's own limit, so that a list that broke off is not
// reported as unanswered.
constexpr int kModelListStallMs = 3'000;
constexpr qint64 kMsPerSecond = 1'000;
/// The most of one reply that is kept: an answer of kMaxTokens tokens, or the list of every model a server holds, is a
/// small part of it. A server that sends more without end would otherwise fill the memory before any time limit.
constexpr qint64 kMaxReplyBytes = qint64{8} << 20;
constexpr qint64 kBytesPerMiB = qint64{1} << 20;
constexpr int kMaxTags = 10;
constexpr qsizetype kMaxTagChars = 40;
constexpr double kTemperature = 0.2;
constexpr int kMaxTokens = 512;

const QString kNotConfigured =
    QStringLiteral("The local vision endpoint is not configured. Set it in Scripts > MCP Integration.");

QStringList LoopbackCandidates()
{
    return {QStringLiteral("http://127.0.0.1:1234/v1"), QStringLiteral("http://127.0.0.1:11434/v1"),
            QStringLiteral("http://127.0.0.1:8080/v1"), QStringLiteral("http://127.0.0.1:8888/v1"),
            QStringLiteral("http://127.0.0.1:8000/v1")};
}

constexpr qsizetype kMaxPlainReasonChars = 500;

/// The words of one member that a server gives its reason in: a text, or a list of the checks that failed, each a
/// text or an object with a "message" or "msg" and perhaps the "loc" of the field it is about.
QString ReasonText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().trimmed();
    QStringList parts;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject check = entry.toObject();
        QString text =
            entry.isString() ? entry.toString().trimmed() : ReasonText(check.value(QStringLiteral("message")));
        if (text.isEmpty())
            text = ReasonText(check.value(QStringLiteral("msg")));
        if (text.isEmpty())
            continue;
        QStringList location;
        for (const QJsonValue& step : check.value(QStringLiteral("loc")).toArray())
            location << (step.isString() ? step.toString() : QString::number(step.toInteger()));
        parts << (location.isEmpty() ? text : location.join(u'.') + QStringLiteral(": ") + text);
    }
    return parts.join(QStringLiteral("; "));
}

/// The server's own reason for a failure, wherever its body carries it: OpenAI's "error" object, a top-level
/// "message", an "error" that is a text, a "detail" as web frameworks write it, or a short body of plain text.
QString ServerReason(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonObject root = document.object();
        const QJsonObject error = root.value(QStringLiteral("error")).toObject();
        for (const QJsonValue& candidate :
             {error.value(QStringLiteral("message")), root.value(QStringLiteral("message")),
              root.value(QStringLiteral("error")), error.value(QStringLiteral("detail")),
              root.value(QStringLiteral("detail"))}) {
            if (QString reason = ReasonText(candidate); !reason.isEmpty())
                return reason;
        }
        return {};
    }
    if (!document.isNull())
        return {};
    // A page of HTML says nothing that fits in a line.
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.isEmpty() || text.startsWith(u'<') || text.size() > kMaxPlainReasonChars)
        return {};
    return text.simplified();
}

/// `baseUrl` is the server asked: a failure without an HTTP answer names it, since the network layer's text does not.
QString ReplyError(const QNetworkReply* reply, const QByteArray& body, int status, const QString& baseUrl)
{
    QString message = ServerReason(body);
    if (message.isEmpty())
        message = reply ? reply->errorString() : QStringLiteral("Network error");
    if (status > 0)
        return QStringLiteral("HTTP %1: %2").arg(status).arg(message);
    return QStringLiteral("Vision server at %1: %2").arg(baseUrl, message);
}

/// Why `body` cannot be read as the JSON that a server of the API answers with, or empty after parsing it into
/// `document`. The network layer takes some broken replies, a chunk size that is no number among them, for a whole
/// body that is empty or cut short.
QString UnreadableReply(const QByteArray& body, const QString& baseUrl, QJsonDocument* document)
{
    if (body.trimmed().isEmpty())
        return QStringLiteral("The vision server at %1 sent an empty or broken reply.").arg(baseUrl);
    QJsonParseError error;
    *document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("The vision server at %1 sent a reply that is not JSON.").arg(baseUrl);
    return {};
}

QStringList ParseModels(const QJsonDocument& document)
{
    QJsonArray entries;
    if (document.isArray()) {
        entries = document.array();
    } else {
        const QJsonObject root = document.object();
        entries = root.value(QStringLiteral("data")).toArray();
        if (entries.isEmpty())
            entries = root.value(QStringLiteral("models")).toArray();
    }
    QStringList models;
    for (const QJsonValue& entry : std::as_const(entries)) {
        QString name;
        if (entry.isString()) {
            name = entry.toString();
        } else if (entry.isObject()) {
            const QJsonObject object = entry.toObject();
            name = object.value(QStringLiteral("id")).toString();
            if (name.isEmpty())
                name = object.value(QStringLiteral("name")).toString();
            if (name.isEmpty())
                continue;
        } else {
            continue;
        }
        if (!models.contains(name))
            models << name;
    }
    return models;
}

QString ContentFromMessage(const QJsonObject& message)
{
    const QJsonValue content = message.value(QStringLiteral("content"));
    if (content.isString())
        return content.toString();
    QString text;
    for (const QJsonValue& part : content.toArray()) {
        if (part.isString())
            text += part.toString();
        else if (part.toObject().value(QStringLiteral("type")).toString() == QLatin1StringView("text"))
            text += part.toObject().value(QStringLiteral("text")).toString();
    }
    return text;
}

QString StripFences(const QString& answer)
{
    QString text = answer.trimmed();
    if (!text.startsWith(QLatin1StringView("```")))
        return text;
    if (const qsizetype newline = text.indexOf(u'\n'); newline >= 0)
        text = text.mid(newline + 1);
    if (const qsizetype fence = text.lastIndexOf(QLatin1StringView("```")); fence >= 0)
        text.truncate(fence);
    return text.trimmed();
}

/// The answer as JSON: the whole text, or else the object or array that a model wrapped in words of its own.
QJsonDocument ParseJsonAnswer(const QString& text)
{
    QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isNull())
        return document;
    for (const auto& [open, close] : {std::pair{u'{', u'}'}, std::pair{u'[', u']'}}) {
        const qsizetype first = text.indexOf(open);
        const qsizetype last = text.lastIndexOf(close);
        if (first < 0 || last <= first)
            continue;
        document = QJsonDocument::fromJson(text.mid(first, last - first + 1).toUtf8());
        if (!document.isNull())
            return document;
    }
    return {};
}

QString Unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == u'n')
            result += u'\n';
        else if (next == u'r')
            result += u'\r';
        else if (next == u't')
            result += u'\t';
        else
            result += next;
    }
    return result;
}

const QRegularExpression& Separators()
{
    static const QRegularExpression separators(QStringLiteral("[,;\\n]"));
    return separators;
}

QString CleanTag(QString tag)
{
    tag = tag.trimmed();
    while (tag.startsWith(u'-') || tag.startsWith(u'*') || tag.startsWith(QChar(0x2022)))
        tag = tag.mid(1).trimmed();
    if (tag.size() >= 2 && tag.startsWith(u'"') && tag.endsWith(u'"'))
        tag = tag.mid(1, tag.size() - 2);
    return tag.simplified();
}

/// The caption, or no value for an answer that is a JSON object holding a "caption" (which is then the caption,
/// even an empty one) and an answer that is not.
QString CaptionText(const QString& text)
{
    const QJsonDocument document = ParseJsonAnswer(text);
    const QJsonObject object = document.object();
    if (document.isObject() && object.contains(QStringLiteral("caption")))
        return object.value(QStringLiteral("caption")).toString();
    return text;
}

} // namespace

namespace vision {

QString NormalizeBaseUrl(const QString& baseUrl)
{
    QString text = baseUrl.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.contains(QLatin1StringView("://")))
        text.prepend(QLatin1StringView("http://"));
    const auto dropTrailingSlashes = [&text] {
        while (text.endsWith(u'/'))
            text.chop(1);
    };
    dropTrailingSlashes();
    if (text.endsWith(QLatin1StringView("/chat/completions")))
        text.chop(qsizetype(sizeof("/chat/completions") - 1));
    dropTrailingSlashes();

    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host(QUrl::FullyDecoded).isEmpty())
        return {};
    QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path == QLatin1StringView("/"))
        path = QStringLiteral("/v1");
    else if (!path.endsWith(QLatin1StringView("/v1")))
        path += QLatin1StringView("/v1");
    url.setPath(path, QUrl::DecodedMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString(QUrl::FullyEncoded);
}

QString PickModel(const QStringList& models)
{
    static const char* const kFragments[] = {"vision", "vl",   "llava",   "minicpm",   "internvl",
                                             "gemma",  "qwen", "pixtral", "moondream", "llama3.2-vision"};
    for (const char* fragment : kFragments) {
        for (const QString& model : models) {
            if (model.contains(QLatin1StringView(fragment), Qt::CaseInsensitive))
                return model;
        }
    }
    return models.isEmpty() ? QString() : models.constFirst();
}

QString BuildPrompt(const QString& mode, const QString& language)
{
    const QString trimmed = language.trimmed();
    const QString suffix = trimmed.isEmpty() ? QString() : QStringLiteral(" Write the result in %1.").arg(trimmed);
    if (mode == QLatin1StringView("tags")) {
        return QStringLiteral("You tag images for search. Look at the attached image and return a JSON object with a "
                              "single key \"tags\" holding a list of 3 to 10 short search tags describing the image "
                              "content (subjects, objects, colors, style, scene, action). Use lowercase tags of one "
                              "or two words. Output JSON only.") +
               suffix;
    }
    return QStringLiteral("You write short captions for images. Look at the attached image and return a JSON object "
                          "with a single key \"caption\" holding one short sentence (at most 15 words) describing "
                          "what is visible: subjects, objects, setting and action. Output JSON only.") +
           suffix;
}

QStringList ParseTags(const QString& answer)
{
    const QString text = StripFences(answer);
    QStringList candidates;
    // An answer in the asked-for shape is taken as it stands, also when it lists nothing: the words of a JSON text
    // are never tags of their own.
    bool shaped = false;
    const QJsonDocument document = ParseJsonAnswer(text);
    if (document.isArray()) {
        shaped = true;
        for (const QJsonValue& entry : document.array()) {
            if (entry.isString())
                candidates << entry.toString();
        }
    } else if (const QJsonValue tags = document.object().value(QStringLiteral("tags")); tags.isArray()) {
        shaped = true;
        for (const QJsonValue& entry : tags.toArray()) {
            if (entry.isString())
                candidates << entry.toString();
        }
    } else if (tags.isString()) {
        shaped = true;
        candidates = tags.toString().split(Separators());
    }

    if (!shaped) {
        static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)"(\s*:)?)re"));
        for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
            // A quoted text followed by a colon names a member of an object.
            if (match.capturedLength(2) == 0)
                candidates << Unescape(match.captured(1));
        }
        if (candidates.isEmpty() && !document.isObject())
            candidates = text.split(Separators());
    }

    QStringList tags;
    for (const QString& candidate : std::as_const(candidates)) {
        const QString tag = CleanTag(candidate);
        if (tag.isEmpty() || tag.size() > kMaxTagChars || tags.contains(tag, Qt::CaseInsensitive))
            continue;
        tags << tag;
        if (tags.size() == kMaxTags)
            break;
    }
    return tags;
}

QString ParseCaption(const QString& answer, int maxChars)
{
    QString text = CaptionText(StripFences(answer)).trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    static const QRegularExpression label(
        QStringLiteral("^(?:caption\\s*[:\\-]\\s*|this image shows\\s+|the image shows\\s+)"),
        QRegularExpression::CaseInsensitiveOption);
    text.remove(label);
    for (const QString& line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            text = line.trimmed();
            break;
        }
    }
    text = text.simplified();
    if (maxChars > 0 && text.size() > maxChars) {
        text.truncate(maxChars);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    return text;
}

} // namespace vision

VisionClient::VisionClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

VisionClient::~VisionClient()
{
    // Nothing that asked may hear of it any more: its owner goes with the client.
    const QList<QPointer<QNetworkReply>> inFlight = std::exchange(m_inFlight, {});
    for (const QPointer<QNetworkReply>& reply : inFlight) {
        if (reply) {
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
        }
    }
}

void VisionClient::AbortAll()
{
    ++m_aborts;
    const QList<QPointer<QNetworkReply>> inFlight = std::exchange(m_inFlight, {});
    for (const QPointer<QNetworkReply>& reply : inFlight) {
        if (reply)
            reply->abort();
    }
}

void VisionClient::Send(QNetworkReply* reply, const QString& baseUrl, qint64 timeoutMs, int stallMs, ReplyHandler done,
                        bool callDeadline)
{
    m_inFlight << reply;
    // The whole answer counts, not a pause in it: a model answers a request that is not streamed all at once, so the
    // first byte comes only with the last. Aborting closes the connection, which is how a server hears to stop.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    // Never early, so that the time is up once it fires.
    limit->setTimerType(Qt::PreciseTimer);
    auto timedOut = std::make_shared<bool>(false);
    connect(limit, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    limit->start(int(std::clamp<qint64>(timeoutMs, 0, std::numeric_limits<int>::max())));
    auto* stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(stallMs);
    auto brokeOff = std::make_shared<bool>(false);
    connect(stall, &QTimer::timeout, reply, [reply, brokeOff] {
        *brokeOff = true;
        reply->abort();
    });
    auto answered = std::make_shared<bool>(false);
    const auto moved = [reply, stall, answered] {
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        *answered = true;
        stall->start();
    };
    connect(reply, &QNetworkReply::metaDataChanged, stall, moved);
    connect(reply, &QNetworkReply::downloadProgress, stall, moved);
    // What arrives is counted as it is kept, after any decompression; a length announced past the bound ends the reply
    // before its body comes.
    auto tooLarge = std::make_shared<bool>(false);
    const auto bound = [reply, tooLarge] {
        if (*tooLarge || (reply->bytesAvailable() <= kMaxReplyBytes &&
                          reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() <= kMaxReplyBytes))
            return;
        *tooLarge = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, bound);
    connect(reply, &QNetworkReply::readyRead, reply, bound);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, limit, stall, timedOut, brokeOff, answered, tooLarge, baseUrl, timeoutMs, callDeadline,
             done = std::move(done)] {
                limit->stop();
                stall->stop();
                const QByteArray body = *tooLarge ? QByteArray() : reply->readAll();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                m_inFlight.removeAll(reply);
                reply->deleteLater();
                QString error;
                if (*tooLarge) {
                    error = QStringLiteral("The vision server at %1 sent a reply larger than %2 MiB.")
                                .arg(baseUrl)
                                .arg(kMaxReplyBytes / kBytesPerMiB);
                } else if (*timedOut && callDeadline) {
                    // What was left for this picture is no measure of the server: the call's time is what ran out.
                    error = *answered ? QStringLiteral("The call's time ran out while the vision server at %1 was "
                                                       "still sending its reply.")
                                            .arg(baseUrl)
                                      : QStringLiteral("The call's time ran out before the vision server at %1 "
                                                       "answered.")
                                            .arg(baseUrl);
                } else if (*timedOut) {
                    const qint64 seconds = std::max<qint64>(1, (timeoutMs + kMsPerSecond / 2) / kMsPerSecond);
                    error = *answered ? QStringLiteral("The vision server at %1 did not finish its reply within %2 s.")
                                            .arg(baseUrl)
                                            .arg(seconds)
                                      : QStringLiteral("The vision server at %1 did not answer within %2 s.")
                                            .arg(baseUrl)
                                            .arg(seconds);
                } else if (*brokeOff ||
                           (reply->error() != QNetworkReply::NoError &&
                            reply->error() != QNetworkReply::OperationCanceledError && status > 0 && status < 400)) {
                    // The headers said all was well; what came after them is no reason.
                    error = QStringLiteral("The vision server at %1 broke off its reply.").arg(baseUrl);
                } else if (reply->error() != QNetworkReply::NoError || status >= 400) {
                    error = ReplyError(reply, body, status, baseUrl);
                }
                done(body, error);
            });
}

namespace {

QNetworkRequest Request(const QString& url, const QString& apiKey)
{
    QNetworkRequest request(QUrl(url, QUrl::StrictMode));
    // Send() bounds the whole answer instead.
    request.setTransferTimeout(0);
    if (const QString key = apiKey.trimmed(); !key.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    return request;
}

/// A server of plain http is read on a connection of the client's own, which reads no more than the bound and closes
/// at once when it stops: the network layer's client may go on reading a chunked reply in its own thread without end.
/// What that one cannot leave to a connection of ours, https among it, goes to it.
QNetworkReply* Start(QNetworkAccessManager* network, const QNetworkRequest& request, const QByteArray& verb,
                     const QByteArray& body = {})
{
    if (request.url().scheme() == QLatin1StringView("http"))
        return new PlainHttpReply(request, verb, body, kMaxReplyBytes, network);
    return verb == "GET" ? network->get(request) : network->post(request, body);
}

} // namespace

void VisionClient::ProbeOne(const QString& baseUrl, const QString& apiKey, ProbeCallback callback)
{
    QNetworkReply* reply = Start(m_network, Request(baseUrl + QStringLiteral("/models"), apiKey), "GET");
    Send(reply, baseUrl, kModelListTimeoutMs, kModelListStallMs,
         [baseUrl, callback = std::move(callback)](const QByteArray& body, const QString& error) {
             VisionProbeResult result;
             result.baseUrl = baseUrl;
             result.error = error;
             // Another kind of server on the port, a web page's among them, lists no models: the next port may.
             QJsonDocument document;
             if (result.error.isEmpty())
                 result.error = UnreadableReply(body, baseUrl, &document);
             if (result.error.isEmpty())
                 result.models = ParseModels(document);
             callback(result);
         });
}

void VisionClient::Probe(const VisionConfig& config, ProbeCallback callback)
{
    if (const QString baseUrl = vision::NormalizeBaseUrl(config.baseUrl); !baseUrl.isEmpty()) {
        ProbeOne(baseUrl, config.apiKey, std::move(callback));
        return;
    }

    auto probe = std::make_shared<LoopbackProbe>();
    probe->candidates = LoopbackCandidates();
    probe->apiKey = config.apiKey;
    probe->callback = std::move(callback);
    ProbeNext(probe);
}

void VisionClient::ProbeNext(const std::shared_ptr<LoopbackProbe>& probe)
{
    if (probe->next >= probe->candidates.size()) {
        VisionProbeResult result;
        result.error = QStringLiteral("Could not reach a local OpenAI-compatible server. Tried %1. Start LM Studio's "
                                      "server, Ollama, llama.cpp, or Unsloth and set the endpoint in Scripts > MCP "
                                      "Integration. Last error: %2")
                           .arg(probe->candidates.join(QStringLiteral(", ")), probe->lastError);
        probe->callback(result);
        return;
    }
    // The reply reports in this client's context, so the client is still there.
    ProbeOne(probe->candidates.at(probe->next++), probe->apiKey, [this, probe](const VisionProbeResult& result) {
        if (result.ok()) {
            probe->callback(result);
            return;
        }
        probe->lastError = result.error;
        ProbeNext(probe);
    });
}

void VisionClient::Resolve(const VisionConfig& config, ResolveCallback callback)
{
    const QString baseUrl = vision::NormalizeBaseUrl(config.baseUrl);
    if (!baseUrl.isEmpty() && !config.model.trimmed().isEmpty()) {
        VisionConfig settled = config;
        settled.baseUrl = baseUrl;
        settled.model = config.model.trimmed();
        callback(settled, QString());
        return;
    }
    Probe(config, [config, callback = std::move(callback)](const VisionProbeResult& result) {
        if (!result.ok()) {
            callback(VisionConfig(), result.error);
            return;
        }
        VisionConfig settled = config;
        settled.baseUrl = result.baseUrl;
        settled.model = config.model.trimmed();
        if (settled.model.isEmpty())
            settled.model = vision::PickModel(result.models);
        if (settled.model.isEmpty()) {
            callback(VisionConfig(), QStringLiteral("No model was found at %1. Load a vision model or set the model "
                                                    "name in Scripts > MCP Integration.")
                                         .arg(result.baseUrl));
            return;
        }
        callback(settled, QString());
    });
}

void VisionClient::Analyze(const VisionConfig& config, const QString& imageBase64, const QString& mimeType,
                           const QString& mode, const QString& language, int maxChars, QDeadlineTimer deadline,
                           AnalyzeCallback callback)
{
    VisionConfig settled = config;
    settled.baseUrl = vision::NormalizeBaseUrl(config.baseUrl);
    settled.model = config.model.trimmed();
    if (settled.baseUrl.isEmpty() || settled.model.isEmpty()) {
        callback(QString(), QStringList(), kNotConfigured);
        return;
    }
    if (mode != QLatin1StringView("both")) {
        AnalyzeOne(settled, imageBase64, mimeType, mode, language, maxChars, deadline, std::move(callback));
        return;
    }

    const quint64 aborts = m_aborts;
    AnalyzeOne(
        settled, imageBase64, mimeType, QStringLiteral("caption"), language, maxChars, deadline,
        [=, this, callback = std::move(callback)](const QString& caption, const QStringList&, const QString& error) {
            QStringList errors;
            if (!error.isEmpty())
                errors << error;
            const QString kept = error.isEmpty() ? caption : QString();
            // Cancelled, or the time ran out on the caption: the image is not sent again.
            if (m_aborts != aborts || (!error.isEmpty() && deadline.hasExpired())) {
                callback(kept, QStringList(), errors.join(QStringLiteral("; ")));
                return;
            }
            AnalyzeOne(settled, imageBase64, mimeType, QStringLiteral("tags"), language, maxChars, deadline,
                       [=](const QString&, const QStringList& tags, const QString& tagsError) {
                           QStringList all = errors;
                           // Both halves fail alike against a server that cannot be reached: said once.
                           if (!tagsError.isEmpty() && !all.contains(tagsError))
                               all << tagsError;
                           callback(kept, tagsError.isEmpty() ? tags : QStringList(), all.join(QStringLiteral("; ")));
                       });
        });
}

void VisionClient::AnalyzeOne(const VisionConfig& config, const QString& imageBase64, const QString& mimeType,
                              const QString& mode, const QString& language, int maxChars, QDeadlineTimer deadline,
                              AnalyzeCallback callback)
{
    const qint64 timeoutMs = deadline.remainingTime();
    if (timeoutMs == 0) {
        callback(QString(), QStringList(), QStringLiteral("No time was left to ask the vision server."));
        return;
    }
    QNetworkRequest request = Request(config.baseUrl + QStringLiteral("/chat/completions"), config.apiKey);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonArray content{
        QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                    {QStringLiteral("text"), vision::BuildPrompt(mode, language)}},
        QJsonObject{
            {QStringLiteral("type"), QStringLiteral("image_url")},
            {QStringLiteral("image_url"),
             QJsonObject{{QStringLiteral("url"), QStringLiteral("data:%1;base64,%2").arg(mimeType, imageBase64)}}}},
    };
    const QJsonObject body{
        {QStringLiteral("model"), config.model},
        {QStringLiteral("messages"), QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                                            {QStringLiteral("content"), content}}}},
        {QStringLiteral("temperature"), kTemperature},
        {QStringLiteral("max_tokens"), kMaxTokens},
        {QStringLiteral("stream"), false},
    };
    QNetworkReply* reply = Start(m_network, request, "POST", QJsonDocument(body).toJson(QJsonDocument::Compact));
    // Forever has no time left to count: it is bounded by the longest a call may last.
    Send(
        reply, config.baseUrl, timeoutMs < 0 ? kCallTimeoutMs : timeoutMs, kAnalysisStallMs,
        [mode, maxChars, baseUrl = config.baseUrl, callback = std::move(callback)](const QByteArray& answer,
                                                                                   const QString& error) {
            if (!error.isEmpty()) {
                callback(QString(), QStringList(), error);
                return;
            }
            QJsonDocument document;
            if (const QString unreadable = UnreadableReply(answer, baseUrl, &document); !unreadable.isEmpty()) {
                callback(QString(), QStringList(), unreadable);
                return;
            }
            const QJsonArray choices = document.object().value(QStringLiteral("choices")).toArray();
            if (choices.isEmpty()) {
                callback(QString(), QStringList(), QStringLiteral("The vision server returned no choices."));
                return;
            }
            const QJsonObject message = choices.first().toObject().value(QStringLiteral("message")).toObject();
            QString text = ContentFromMessage(message);
            if (text.trimmed().isEmpty())
                text = message.value(QStringLiteral("reasoning_content")).toString();
            if (mode == QLatin1StringView("tags")) {
                const QStringList tags = vision::ParseTags(text);
                callback(QString(), tags,
                         tags.isEmpty() ? QStringLiteral("The vision model returned no usable tags.") : QString());
            } else {
                const QString caption = vision::ParseCaption(text, maxChars);
                callback(caption, QStringList(),
                         caption.isEmpty() ? QStringLiteral("The vision model returned an empty caption.") : QString());
            }
        },
        /*callDeadline=*/timeoutMs >= 0);
}

} // namespace tessary::mcp
