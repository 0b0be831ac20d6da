#include "mcp/VisionClient.h"

#include "tests/support/FloodServer.h"
#include "tests/support/Testing.h"
#include "tests/support/VisionServer.h"
#include "tests/support/Waiting.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

using namespace tessary::mcp;

QString JpegBase64(const QColor& color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return QString::fromLatin1(bytes.toBase64());
}

/// A loopback port on which nothing listens.
quint16 ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

struct Analysis {
    QString caption;
    QStringList tags;
    QString error;
    int calls = 0;
};

Analysis Analyze(VisionClient& client, const VisionConfig& config, const QString& mode, int maxChars = 160,
                 QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
{
    Analysis analysis;
    client.Analyze(config, JpegBase64(Qt::red), "image/jpeg", mode, "", maxChars, deadline,
                   [&](const QString& caption, const QStringList& tags, const QString& error) {
                       ++analysis.calls;
                       analysis.caption = caption;
                       analysis.tags = tags;
                       analysis.error = error;
                   });
    // However long the call may take, it answers by its deadline.
    const qint64 allowedMs = deadline.isForever() ? 0 : deadline.remainingTime();
    EXPECT_TRUE(test::WaitUntil([&] { return analysis.calls > 0; }, int(allowedMs) + test::kDefaultTimeoutMs));
    return analysis;
}

TEST(VisionClient, NormalisesTheBaseUrl)
{
    const struct {
        const char* given;
        const char* normalised;
    } cases[] = {
        {"localhost:1234", "http://localhost:1234/v1"},
        {"  http://127.0.0.1:8080/v1/chat/completions/ ", "http://127.0.0.1:8080/v1"},
        {"http://127.0.0.1:1234/chat/completions", "http://127.0.0.1:1234/v1"},
        {"http://127.0.0.1:5000/api", "http://127.0.0.1:5000/api/v1"},
        {"http://127.0.0.1:1234/v1?a=b#c", "http://127.0.0.1:1234/v1"},
        {"http://127.0.0.1:1234/V1", "http://127.0.0.1:1234/V1/v1"},
        {"   ", ""},
        {"http://", ""},
    };
    for (const auto& [given, normalised] : cases)
        EXPECT_EQ(vision::NormalizeBaseUrl(given), normalised) << given;
}

TEST(VisionClient, PicksAModelByTheFragmentsInOrder)
{
    EXPECT_EQ(vision::PickModel({"llama-3-8b", "qwen2-vl-7b", "llava-1.6"}), "qwen2-vl-7b");
    EXPECT_EQ(vision::PickModel({"gemma-3", "Qwen2.5-VL"}), "Qwen2.5-VL");
    EXPECT_EQ(vision::PickModel({"llama-3-8b", "mistral-7b"}), "llama-3-8b");
    EXPECT_EQ(vision::PickModel({}), "");
}

TEST(VisionClient, ReadsTagsFromWhateverShapeTheModelAnswersIn)
{
    const QString twelve = "a, b, c, d, e, f, g, h, i, j, k, l";
    const struct {
        QString answer;
        QStringList tags;
    } cases[] = {
        {"```json\n[\"Cat\", \"cat\", \"- dog\"]\n```", {"Cat", "dog"}},
        {"```\n{\"tags\": [\"Cat\", \"cat\", \"- dog\"]}\n```", {"Cat", "dog"}},
        {"{\"tags\": \"red; blue\"}", {"red", "blue"}},
        {"red, blue; green\n* yellow", {"red", "blue", "green", "yellow"}},
        {"I see \"sky\" and \"sea \\\"blue\\\"\"", {"sky", "sea \"blue\""}},
        {QString(41, u'x') + ", " + QString(40, u'y'), {QString(40, u'y')}},
        {twelve, twelve.split(", ").mid(0, 10)},
        // The words of a JSON answer are never tags of their own: an empty list is no tags, and the keys of an
        // object, in words or alone, are no tags either.
        {"{\"tags\": []}", {}},
        {"[]", {}},
        {"Here are the tags: {\"tags\": [\"cat\", \"sofa\"]} Hope that helps.", {"cat", "sofa"}},
        {"{\"labels\": [\"cat\"], \"count\": 1}", {"cat"}},
        {"{}", {}},
    };
    for (const auto& [answer, tags] : cases)
        EXPECT_EQ(vision::ParseTags(answer), tags) << qPrintable(answer);
}

TEST(VisionClient, ReadsACaptionAndCutsItToLength)
{
    const struct {
        QString answer;
        int maxChars;
        QString caption;
    } cases[] = {
        {"Caption: A dog on a sofa", 0, "A dog on a sofa"},
        {"This image shows a dog", 0, "a dog"},
        {"A red car parked outside", 10, "A red car"},
        {"```json\n{\"caption\": \"  A   cat  \"}\n```", 0, "A cat"},
        {"\"A quoted sentence\"", 0, "A quoted sentence"},
        {"\n\n  First line \nsecond line", 0, "First line"},
        {"Sure! {\"caption\": \"A cat asleep\"}", 0, "A cat asleep"},
        // A JSON answer whose caption is empty has no caption, rather than the JSON itself as one.
        {"{\"caption\": \"\"}", 0, ""},
        {"{\"caption\": \"   \"}", 0, ""},
    };
    for (const auto& [answer, maxChars, caption] : cases)
        EXPECT_EQ(vision::ParseCaption(answer, maxChars), caption) << qPrintable(answer);
}

TEST(VisionClient, AsksTheConfiguredServerAloneAndPicksItsVisionModel)
{
    test::VisionServer server;
    VisionClient client;
    VisionConfig config{server.BaseUrl() + "/chat/completions", "", "   "};

    VisionProbeResult probe;
    client.Probe(config, [&](const VisionProbeResult& result) { probe = result; });
    ASSERT_TRUE(test::WaitUntil([&] { return !probe.baseUrl.isEmpty(); }));
    EXPECT_TRUE(probe.ok()) << qPrintable(probe.error);
    EXPECT_EQ(probe.baseUrl, server.BaseUrl());
    EXPECT_EQ(probe.models, QStringList({"llama-3-8b", "qwen2-vl-7b", "llava-1.6"}));

    VisionConfig resolved;
    QString error = "unset";
    client.Resolve(config, [&](const VisionConfig& settled, const QString& why) { resolved = settled, error = why; });
    ASSERT_TRUE(test::WaitUntil([&] { return error != "unset"; }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(resolved.model, "qwen2-vl-7b");

    // Both set: settled at once, without a request.
    const int requests = server.Http().Requests().size();
    client.Resolve({"localhost:9", " llava ", ""},
                   [&](const VisionConfig& settled, const QString&) { resolved = settled; });
    EXPECT_EQ(resolved.baseUrl, "http://localhost:9/v1");
    EXPECT_EQ(resolved.model, "llava");
    EXPECT_EQ(server.Http().Requests().size(), requests);

    // A server that lists nothing leaves nothing to pick.
    server.models.clear();
    client.Resolve(config, [&](const VisionConfig& settled, const QString& why) { resolved = settled, error = why; });
    ASSERT_TRUE(test::WaitUntil([&] { return error.startsWith("No model"); }));
    EXPECT_EQ(error, QString("No model was found at %1. Load a vision model or set the model name in Scripts > MCP "
                             "Integration.")
                         .arg(server.BaseUrl()));
    EXPECT_TRUE(server.Violations().isEmpty()) << qPrintable(server.Violations().join('\n'));
}

TEST(VisionClient, SaysWhyARequestFailed)
{
    test::VisionServer server;
    server.apiKey = "right";
    VisionClient client;
    VisionProbeResult probe;
    client.Probe({server.BaseUrl(), "", "wrong"}, [&](const VisionProbeResult& result) { probe = result; });
    ASSERT_TRUE(test::WaitUntil([&] { return !probe.baseUrl.isEmpty(); }));
    EXPECT_EQ(probe.error, "HTTP 401: Invalid API key");
    EXPECT_TRUE(probe.models.isEmpty());

    const QString closed = QString("http://127.0.0.1:%1").arg(ClosedPort());
    client.Probe({closed, "", ""}, [&](const VisionProbeResult& result) { probe = result; });
    ASSERT_TRUE(test::WaitUntil([&] { return probe.baseUrl == closed + "/v1"; }));
    EXPECT_FALSE(probe.ok());
    EXPECT_FALSE(probe.error.startsWith("HTTP")) << qPrintable(probe.error);

    EXPECT_EQ(Analyze(client, {server.BaseUrl(), "no-such-model", "right"}, "caption").error,
              "HTTP 404: The model `no-such-model` does not exist");
    const Analysis unusable = Analyze(client, {"http://", "llava-1.6", ""}, "caption");
    EXPECT_EQ(unusable.error, "The local vision endpoint is not configured. Set it in Scripts > MCP Integration.");
}

// The server's own reason for a failure was dropped unless it stood in "error.message" or "message": an unknown model
// gave "server replied: Bad Request" alone.
TEST(VisionClient, KeepsTheServersReasonWhereverItsReplyCarriesIt)
{
    const struct {
        int status;
        const char* body;
        const char* contentType;
        const char* error;
    } cases[] = {
        {401, R"({"error": {"message": "model not loaded"}})", "application/json", "HTTP 401: model not loaded"},
        {404, R"({"error": "model 'tiny' not found"})", "application/json", "HTTP 404: model 'tiny' not found"},
        {400, R"({"detail": "Model 'tiny' is not available."})", "application/json",
         "HTTP 400: Model 'tiny' is not available."},
        {422, R"({"detail": [{"loc": ["body", "model"], "msg": "Field required", "type": "missing"}]})",
         "application/json", "HTTP 422: body.model: Field required"},
        {500, "  Model failed to load:\n out of memory ", "text/plain",
         "HTTP 500: Model failed to load: out of memory"},
    };
    for (const auto& [status, body, contentType, error] : cases) {
        test::HttpServer server;
        server.Route("/v1/chat/completions",
                     test::HttpResponse{.status = status, .body = body, .contentType = contentType});
        VisionClient client;
        EXPECT_EQ(Analyze(client, {server.Url("/v1").toString(), "tiny", ""}, "caption").error, QString(error)) << body;
    }

    // A page of HTML is no reason: the network layer's text stands, which names the address.
    test::HttpServer server;
    server.Route(
        "/v1/chat/completions",
        test::HttpResponse{.status = 502, .body = "<html><body>Bad Gateway</body></html>", .contentType = "text/html"});
    VisionClient client;
    const QString error = Analyze(client, {server.Url("/v1").toString(), "tiny", ""}, "caption").error;
    EXPECT_TRUE(error.startsWith("HTTP 502: ")) << qPrintable(error);
    EXPECT_TRUE(error.contains(server.Url("/v1/chat/completions").toString())) << qPrintable(error);
}

// Caption and tags against a closed port answered "Connection refused; Connection refused", which did not say where.
TEST(VisionClient, NamesAServerItCouldNotReachOnce)
{
    const QString closed = QString("http://127.0.0.1:%1/v1").arg(ClosedPort());
    VisionClient client;
    const Analysis both = Analyze(client, {closed, "llava-1.6", ""}, "both");
    EXPECT_TRUE(both.error.startsWith("Vision server at " + closed + ": ")) << qPrintable(both.error);
    EXPECT_EQ(both.error.count(closed), 1) << qPrintable(both.error);
    EXPECT_FALSE(both.error.contains(';')) << qPrintable(both.error);
}

TEST(VisionClient, SendsTheImageForACaptionThenForTags)
{
    test::VisionServer server;
    server.apiKey = "secret";
    server.answer = [](const test::VisionServer::Chat& chat) {
        return chat.prompt.contains("tag") ? QString("{\"tags\": [\"red\", \"square\"]}")
                                           : QString("{\"caption\": \"A red square.\"}");
    };
    VisionClient client;
    const Analysis both = Analyze(client, {server.BaseUrl(), "llava-1.6", " secret "}, "both");
    EXPECT_EQ(both.calls, 1);
    EXPECT_EQ(both.caption, "A red square.");
    EXPECT_EQ(both.tags, QStringList({"red", "square"}));
    EXPECT_EQ(both.error, "");
    ASSERT_EQ(server.Chats().size(), 2);
    EXPECT_EQ(server.Chats()[0].prompt, vision::BuildPrompt("caption", ""));
    EXPECT_EQ(server.Chats()[1].prompt, vision::BuildPrompt("tags", ""));
    EXPECT_EQ(server.Chats()[1].mimeType, "image/jpeg");
    EXPECT_EQ(server.Chats()[1].image.size(), QSize(64, 48));
    EXPECT_TRUE(vision::BuildPrompt("tags", " German ").endsWith("Output JSON only. Write the result in German."));
    EXPECT_TRUE(server.Violations().isEmpty()) << qPrintable(server.Violations().join('\n'));

    // Either half may fail alone; the errors come in order.
    server.answer = [](const test::VisionServer::Chat& chat) {
        return chat.prompt.contains("tag") ? QString("{\"tags\": []}") : QString("{\"caption\": \"\"}");
    };
    const Analysis failed = Analyze(client, {server.BaseUrl(), "llava-1.6", "secret"}, "both");
    EXPECT_EQ(failed.error, "The vision model returned an empty caption.; The vision model returned no usable tags.");
    EXPECT_TRUE(failed.tags.isEmpty());
}

// Every analysis ended at 30 s with "Operation canceled", however long the call might still wait: a local model that
// takes minutes never answered, and the server worked on for nobody.
TEST(VisionClient, WaitsForASlowServerUntilItsDeadlineThenStopsItsRequest)
{
    test::VisionServer server;
    server.holdAnswers = true;
    VisionClient client;
    QElapsedTimer waited;
    waited.start();
    const Analysis late = Analyze(client, {server.BaseUrl(), "llava-1.6", ""}, "both", 160, QDeadlineTimer(2'000));
    EXPECT_GE(waited.elapsed(), 1'900);
    // It said "did not answer within 2 s", as if the server had had only what was left of the call.
    EXPECT_EQ(late.error,
              QString("The call's time ran out before the vision server at %1 answered.").arg(server.BaseUrl()));
    // The server hears that nobody waits any more, and is not sent the image again for the tags.
    EXPECT_TRUE(test::WaitUntil([&] { return server.Http().HeldOpenCount() == 0; }));
    EXPECT_EQ(server.Http().HeldCount(), 1);

    // With no time left the image is not sent at all.
    const Analysis none = Analyze(client, {server.BaseUrl(), "llava-1.6", ""}, "caption", 160, QDeadlineTimer(0));
    EXPECT_EQ(none.error, "No time was left to ask the vision server.");
    EXPECT_EQ(server.Chats().size(), 1);
}

// A chunked reply that broke off made an analysis wait out its whole deadline, then say that the server did not answer;
// others gave the half body as the reason.
TEST(VisionClient, EndsAReplyThatBreaksOffAfterItsHeaders)
{
    using EDelivery = test::HttpResponse::EDelivery;
    const struct {
        const char* body;
        EDelivery delivery;
    } cases[] = {
        {"0\r\n", EDelivery::Whole},                 // the last chunk without the line that ends the reply
        {"40\r\n{\"choices\": [", EDelivery::Whole}, // a chunk cut short by the close
        {"-5\r\nabc", EDelivery::Whole},             // a chunk size that is no size
        {"40\r\n{\"choices\": [{\"message\": {\"content\": \"x\"}}]}", EDelivery::Stalled},
    };
    for (const auto& [body, delivery] : cases) {
        test::HttpServer server;
        server.Route("/v1/chat/completions", test::HttpResponse{.body = body,
                                                                .contentType = "application/json",
                                                                .headers = {{"Transfer-Encoding", "chunked"}},
                                                                .delivery = delivery});
        VisionClient client;
        QElapsedTimer waited;
        waited.start();
        const QString baseUrl = server.Url("/v1").toString();
        const Analysis broken = Analyze(client, {baseUrl, "tiny", ""}, "caption", 160, QDeadlineTimer(60'000));
        EXPECT_EQ(broken.calls, 1) << body;
        // A closed connection ends the reply at once; one held open with nothing more on it, after half a minute
        // without a byte, well before the call's own limit.
        EXPECT_LT(waited.elapsed(), delivery == EDelivery::Whole ? 20'000 : 50'000) << body;
        EXPECT_EQ(broken.error, QString("The vision server at %1 broke off its reply.").arg(baseUrl)) << body;
    }
}

// A gateway in front of a slow model sends its headers at once, then a space now and then to keep the connection
// alive, then the answer. The reply was cut off as broken three seconds after its headers.
TEST(VisionClient, WaitsForAnAnswerThatAGatewayKeepsAliveWithSpaces)
{
    constexpr int kSpaceIntervalMs = 4'000;
    constexpr int kSpaces = 1;
    QTcpServer gateway;
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost));
    QObject::connect(&gateway, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = gateway.nextPendingConnection();
        auto* request = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
            request->append(socket->readAll());
            const qsizetype headEnd = request->indexOf("\r\n\r\n");
            if (headEnd < 0 || socket->property("answering").toBool())
                return;
            const qsizetype lengthAt = request->toLower().indexOf("content-length:");
            const qsizetype length =
                lengthAt < 0 ? 0
                             : request->mid(lengthAt + 15, request->indexOf("\r\n", lengthAt) - lengthAt - 15)
                                   .trimmed()
                                   .toLongLong();
            if (request->size() < headEnd + 4 + length)
                return;
            socket->setProperty("answering", true);
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            auto* alive = new QTimer(socket);
            alive->setInterval(kSpaceIntervalMs);
            QObject::connect(alive, &QTimer::timeout, socket, [socket, alive, sent = 0]() mutable {
                if (sent++ < kSpaces) {
                    socket->write(" ");
                    return;
                }
                alive->stop();
                socket->write(R"({"choices": [{"message": {"content": "A red square."}}]})");
                socket->disconnectFromHost();
            });
            alive->start();
        });
    });
    VisionClient client;
    const QString baseUrl = QStringLiteral("http://127.0.0.1:%1/v1").arg(gateway.serverPort());
    const Analysis kept = Analyze(client, {baseUrl, "tiny", ""}, "caption", 160, QDeadlineTimer(60'000));
    EXPECT_EQ(kept.error, "");
    EXPECT_EQ(kept.caption, "A red square.");
}

// A reply that could not be read, a page of HTML or one whose chunk size was no number, was said to have "returned no
// choices", as though the server had answered in JSON.
TEST(VisionClient, SaysWhenAReplyIsNotJson)
{
    const struct {
        const char* body;
        const char* contentType;
        QMap<QByteArray, QByteArray> headers;
        const char* error;
    } cases[] = {
        {"zz\r\n{\"choices\": []}\r\n0\r\n\r\n",
         "application/json",
         {{"Transfer-Encoding", "chunked"}},
         "The vision server at %1 sent an empty or broken reply."},
        {"<html><body>It works!</body></html>",
         "text/html",
         {},
         "The vision server at %1 sent a reply that is not JSON."},
        {"A red square", "text/plain", {}, "The vision server at %1 sent a reply that is not JSON."},
        {"", "application/json", {}, "The vision server at %1 sent an empty or broken reply."},
        {"{\"choices\": []}", "application/json", {}, "The vision server returned no choices."},
    };
    for (const auto& [body, contentType, headers, error] : cases) {
        test::HttpServer server;
        server.Route("/v1/chat/completions",
                     test::HttpResponse{.body = body, .contentType = contentType, .headers = headers});
        const QString baseUrl = server.Url("/v1").toString();
        VisionClient client;
        EXPECT_EQ(Analyze(client, {baseUrl, "tiny", ""}, "caption").error, QString(error).arg(baseUrl)) << body;
    }

    // Nor is a page a list of models, which was taken for a server that holds none.
    test::HttpServer page;
    page.Route("/v1/models",
               test::HttpResponse{.body = "<html><body>It works!</body></html>", .contentType = "text/html"});
    const QString baseUrl = page.Url("/v1").toString();
    VisionClient client;
    QString error = "unset";
    client.Resolve({baseUrl, "", ""}, [&](const VisionConfig&, const QString& why) { error = why; });
    ASSERT_TRUE(test::WaitUntil([&] { return error != "unset"; }));
    EXPECT_EQ(error, QString("The vision server at %1 sent a reply that is not JSON.").arg(baseUrl));
}

// A vision server that sent without end grew the program by gigabytes before any time limit ended the reply.
TEST(VisionClient, KeepsNoMoreOfAReplyThanAnAnswerCanTake)
{
    using EDelivery = test::HttpResponse::EDelivery;
    const QByteArray answer = R"({"choices": [{"message": {"content": "A red square"}}]})";
    const struct {
        QByteArray body;
        EDelivery delivery;
    } cases[] = {
        // A well-formed answer, but longer than any answer to one image, with its length announced.
        {QByteArray(9 << 20, ' ') + answer, EDelivery::Whole},
        // No length, and no end.
        {QByteArray(1 << 20, ' '), EDelivery::Endless},
    };
    for (const auto& [body, delivery] : cases) {
        test::HttpServer server;
        const test::HttpResponse response{.body = body, .contentType = "application/json", .delivery = delivery};
        server.Route("/v1/chat/completions", response);
        server.Route("/v1/models", response);
        const QString baseUrl = server.Url("/v1").toString();
        const QString tooLarge = QString("The vision server at %1 sent a reply larger than 8 MiB.").arg(baseUrl);
        VisionClient client;
        EXPECT_EQ(Analyze(client, {baseUrl, "tiny", ""}, "caption", 160, QDeadlineTimer(60'000)).error, tooLarge);
        VisionProbeResult probe;
        client.Probe({baseUrl, "", ""}, [&](const VisionProbeResult& result) { probe = result; });
        ASSERT_TRUE(test::WaitUntil([&] { return !probe.baseUrl.isEmpty(); }));
        EXPECT_EQ(probe.error, tooLarge);
    }
}

// A server of another process that sent an endless chunked reply in large chunks was read on and on by the network
// layer, which handed nothing on to be counted: the program grew by gigabytes, even after the analysis had ended.
TEST(VisionClient, ClosesAnEndlessChunkedReplyOnceItPassesTheBound)
{
    constexpr qint64 kMaxSentBytes = qint64{64} << 20;
    for (const qint64 chunkBytes : {qint64{1} << 20, qint64{16} << 10}) {
        test::FloodServer server(chunkBytes);
        const QUrl url = server.Url("/v1");
        ASSERT_FALSE(url.isEmpty());
        VisionClient client;
        const Analysis flooded = Analyze(client, {url.toString(), "tiny", ""}, "caption", 160, QDeadlineTimer(60'000));
        EXPECT_EQ(flooded.error, QString("The vision server at %1 sent a reply larger than 8 MiB.").arg(url.toString()))
            << chunkBytes;
        // The server hears that nobody reads any more.
        const qint64 sent = server.WaitUntilClosed();
        EXPECT_GT(sent, 0) << chunkBytes;
        EXPECT_LE(sent, kMaxSentBytes) << chunkBytes;
    }
}

// Cancelling a caption and tags analysis once sent the image again for the tags.
TEST(VisionClient, AbortingEndsTheCaptionAndTagsSequence)
{
    test::VisionServer server;
    server.holdAnswers = true;
    VisionClient client;
    Analysis analysis;
    client.Analyze({server.BaseUrl(), "llava-1.6", ""}, JpegBase64(Qt::blue), "image/jpeg", "both", "", 160,
                   QDeadlineTimer(QDeadlineTimer::Forever),
                   [&](const QString& caption, const QStringList& tags, const QString& error) {
                       ++analysis.calls;
                       analysis.caption = caption;
                       analysis.tags = tags;
                       analysis.error = error;
                   });
    ASSERT_TRUE(test::WaitUntil([&] { return server.Http().HeldCount() == 1; }));
    client.AbortAll();
    ASSERT_TRUE(test::WaitUntil([&] { return analysis.calls == 1; }));
    EXPECT_FALSE(analysis.error.isEmpty());
    EXPECT_TRUE(analysis.caption.isEmpty());
    server.Http().ReleaseHeld();
    test::FlushEvents();
    EXPECT_EQ(server.Chats().size(), 1);
    EXPECT_EQ(analysis.calls, 1);
}

} // namespace
