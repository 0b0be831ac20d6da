#include "tests/fuzz/ReaderSupport.h"

#include "mcp/VisionClient.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// The replies of the local vision server, as the vision client finds a server, its models and an image's caption and
// tags in them.
namespace readers {
namespace {

// The server closes the connection once it has replied, and a reply that breaks off ends at the latest some seconds
// after its headers: a client that waits longer than this for its reports broke its promise, even with no deadline.
constexpr int kMaxReplyWaitMs = 10'000;
constexpr int kMaxCaptionChars = 120;
constexpr qsizetype kMaxTagCount = 10;
constexpr qsizetype kMaxTagChars = 40;

/// A server on this machine that answers every request with the same reply: the input as a JSON body, or as it
/// stands when it is a whole HTTP response.
class ReplyingServer
{
public:
    ReplyingServer()
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("The vision server does not listen: %s", qPrintable(m_server.errorString()));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/v1").arg(m_server.serverPort()); }
    void SetReply(const QByteArray& input)
    {
        m_reply = input.startsWith("HTTP/1.")
                      ? input
                      : "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                            QByteArray::number(input.size()) + "\r\nConnection: close\r\n\r\n" + input;
    }

private:
    // Answers once the request is whole: its headers, and a body as long as they say.
    void Answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        qint64 length = 0;
        for (const QByteArray& line : request.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (request.size() < end + 4 + length)
            return;
        m_requests.remove(socket);
        socket->write(m_reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_reply;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

struct VisionHost {
    ReplyingServer server;
    tessary::mcp::VisionClient client;
};

VisionHost*& HeldVisionHost()
{
    static VisionHost* host = nullptr;
    return host;
}

// The server answered every request at once, so no report may say that it did not.
void CheckReason(const QString& error)
{
    Require(!error.contains(QLatin1StringView("did not answer")) &&
                !error.contains(QLatin1StringView("did not finish")),
            "a reply that came is not reported as missing");
}

void CheckTags(const QStringList& tags)
{
    Require(tags.size() <= kMaxTagCount, "at most ten tags");
    for (qsizetype i = 0; i < tags.size(); ++i) {
        Require(!tags[i].isEmpty() && tags[i].size() <= kMaxTagChars, "a tag is a short word");
        for (qsizetype j = 0; j < i; ++j)
            Require(tags[i].compare(tags[j], Qt::CaseInsensitive) != 0, "no tag comes twice");
    }
}

} // namespace

void ReadVisionReply(const QByteArray& input)
{
    namespace vision = tessary::mcp::vision;
    VisionHost*& host = HeldVisionHost();
    if (!host)
        host = new VisionHost;
    host->server.SetReply(input);

    // What the client makes of a model's answer, also when it comes in other words than the reply's.
    const QString text = QString::fromUtf8(input);
    CheckTags(vision::ParseTags(text));
    Require(vision::ParseCaption(text, kMaxCaptionChars).size() <= kMaxCaptionChars, "a caption keeps its bound");

    int probes = 0;
    int resolves = 0;
    int analyses = 0;
    tessary::mcp::VisionConfig config{host->server.BaseUrl(), {}, QStringLiteral("key")};
    host->client.Probe(config, [&probes](const tessary::mcp::VisionProbeResult& result) {
        ++probes;
        CheckReason(result.error);
        QStringList models = result.models;
        Require(models.removeDuplicates() == 0, "the models come once each");
    });
    host->client.Resolve(config, [&resolves](const tessary::mcp::VisionConfig& settled, const QString& error) {
        ++resolves;
        CheckReason(error);
        Require(error.isEmpty() != settled.model.isEmpty(), "a model is settled, or the reason why not");
    });
    config.model = QStringLiteral("model");
    host->client.Analyze(config, QStringLiteral("iVBORw0KGgo="), QStringLiteral("image/png"), QStringLiteral("both"),
                         QStringLiteral("en"), kMaxCaptionChars, QDeadlineTimer(QDeadlineTimer::Forever),
                         [&analyses](const QString& caption, const QStringList& tags, const QString& error) {
                             ++analyses;
                             CheckReason(error);
                             Require(caption.size() <= kMaxCaptionChars, "a caption keeps its bound");
                             CheckTags(tags);
                         });

    WaitUntil([&] { return probes > 0 && resolves > 0 && analyses > 0; }, kMaxReplyWaitMs);
    Require(probes == 1 && resolves == 1 && analyses == 1, "every request reports once");
    Settle();
}

void WriteVisionReplySeeds(const QDir& folder)
{
    WriteSeed(folder, "models-and-choice.json", R"({
  "data": [{"id": "text-only"}, {"id": "llava-7b"}, {"id": "llava-7b"}, {"name": "qwen2-vl"}],
  "choices": [{"message": {"role": "assistant", "content": "{\"caption\": \"A red bicycle against a wall\", \"tags\": [\"bicycle\", \"Red\", \"red\", \"wall\"]}"}}]
})");
    WriteSeed(folder, "content-parts.json",
              R"({"models": ["one", "two"], "choices": [{"message": {"content": [{"type": "text", "text": )"
              R"("```json\n[\"cat\", \"sofa\"]\n```"}, "ignored"]}}]})");
    WriteSeed(
        folder, "words.json",
        R"({"choices": [{"message": {"content": "Caption: This image shows a dog, a ball; grass\nsecond line"}}]})");
    WriteSeed(folder, "error.http",
              "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 39\r\n"
              "Connection: close\r\n\r\n{\"error\": {\"message\": \"model loading\"}}");
    WriteSeed(folder, "chunked.http",
              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
              "10\r\n{\"data\": [\"vl\"]\r\n1\r\n}\r\n0\r\n\r\n");
    WriteSeed(folder, "chunked-unended.http",
              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
              "6\r\n{\"a\":1\r\n1\r\n}\r\n0\r\n");
}

void ReleaseVision()
{
    delete HeldVisionHost();
    HeldVisionHost() = nullptr;
}

} // namespace readers
