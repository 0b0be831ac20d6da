/*
 * Tests the backend through which MCP clients run scripts, and the HTTP server in front of it.
 * Most tests call the backend directly through the fixture's Run, with a live scripting service
 * and a board window behind it. The last test instead goes over a local socket, where Exchange
 * posts a JSON-RPC message and ExchangeAside does so from a second thread, so that this one stays
 * free to run the script. Several tests observe a run from the inside, through the service's log
 * signal or a handler of the open form, because its options and its waiting state exist just for
 * that time.
 */
#include "app/automation/McpBackend.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingService.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "mcp/McpHttpServer.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

namespace {

using namespace Settings;
using tessary::mcp::ResultSize;
using tessary::mcp::ScriptResult;
using tessary::scripting::McpBackend;
using tessary::scripting::ScriptingService;

/// One request to the MCP server, answered whole, with blocking calls: also from within a script that holds this
/// thread, where no event loop runs.
QJsonObject Exchange(quint16 port, const QJsonObject& message, int* status = nullptr)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected(test::kDefaultTimeoutMs));
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // Content-Length counts the UTF-8 bytes of the body, which is why the size is taken from the
    // QByteArray and not from a string. The last part of the path has to match the token that the
    // server was started with.
    socket.write("POST /mcp/token HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\n\r\n" + body);
    socket.waitForBytesWritten(test::kDefaultTimeoutMs);
    QByteArray received;
    // The reply's own length is not looked at: reading goes on until the server closes the
    // connection, or until nothing arrives for a whole timeout.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(test::kDefaultTimeoutMs))
        received += socket.readAll();
    // Bytes that came in together with the close are still buffered, but the loop has already
    // ended on the socket's state.
    received += socket.readAll();
    // In "HTTP/1.1 202 Accepted" the code is the three characters from index 9, here 202.
    if (status)
        *status = received.mid(9, 3).toInt();
    // The body starts four bytes after the start of the blank line's "\r\n\r\n". An empty body
    // does not parse and gives an empty object.
    return QJsonDocument::fromJson(received.mid(received.indexOf("\r\n\r\n") + 4)).object();
}

/// The same from a thread of its own, while this one serves what the request asks of it.
QJsonObject ExchangeAside(quint16 port, const QJsonObject& message)
{
    QJsonObject answer;
    std::unique_ptr<QThread> reader(QThread::create([&] { answer = Exchange(port, message); }));
    reader->start();
    EXPECT_TRUE(test::WaitUntil([&] { return reader->isFinished(); }));
    // The thread writes to locals of this function, so it has to be over before they are read or
    // go away, even if the wait above ran out.
    reader->wait();
    return answer;
}

QJsonObject Message(const QString& method, const QJsonObject& params, const QJsonValue& id = QJsonValue::Undefined)
{
    QJsonObject message{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
    // JSON-RPC tells a request from a notification by its id, so a message without one leaves the
    // key out altogether instead of sending null.
    if (!id.isUndefined())
        message["id"] = id;
    return message;
}

class McpBackendTest : public test::BoardWindowFixture
{
protected:
    McpBackendTest() { service.Initialize(); }
    ~McpBackendTest() override { service.Deinitialize(); }

    ScriptResult Run(const QString& source, bool allowWrites = false, const QString& chunk = QStringLiteral("mcp"))
    {
        return backend.RunScript(source, chunk, allowWrites, 5'000, ResultSize::Whole);
    }

    // Declared before the backend, which keeps to this service: members are built in this order
    // and destroyed in reverse.
    ScriptingService service{nullptr, &window};
    McpBackend backend{&service};
};

TEST(McpBackendWithoutService, IsNotReady)
{
    McpBackend backend(nullptr);
    EXPECT_FALSE(backend.IsReady());
    EXPECT_EQ(backend.Stubs(), "");
    const ScriptResult result = backend.RunScript("return 1", "mcp", false, -1, ResultSize::Whole);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorMessage, "Tessary is not ready.");
    // A run refused before it starts has no line to point at and took no time, hence -1 and 0.
    EXPECT_EQ(result.line, -1);
    EXPECT_EQ(result.durationMs, 0);
}

TEST_F(McpBackendTest, RunsThroughTheServiceAndKeepsTheLogInOrder)
{
    EXPECT_TRUE(backend.IsReady());
    ScriptResult result = Run("print('a')\nwarn('b')\nreturn { n = 2 }");
    ASSERT_TRUE(result.ok) << qPrintable(result.errorMessage);
    EXPECT_EQ(result.value, QJsonObject({{"n", 2}}));
    ASSERT_EQ(result.logs.size(), 2);
    EXPECT_EQ(result.logs.at(0)["level"], 0);
    EXPECT_EQ(result.logs.at(0)["message"], "a");
    EXPECT_EQ(result.logs.at(0)["line"], 1);
    EXPECT_EQ(result.logs.at(1)["level"], 1);
    EXPECT_EQ(result.logs.at(1)["message"], "b");
    EXPECT_TRUE(result.logs.at(1).toObject().contains("chunk"));

    result = Run("print('before')\nlocal t = nil\nreturn t.x", false, "mcp-check");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 3);
    EXPECT_TRUE(result.errorMessage.contains("mcp-check")) << qPrintable(result.errorMessage);
    EXPECT_TRUE(result.traceback.startsWith(result.errorMessage)) << qPrintable(result.traceback);
    EXPECT_EQ(result.chunk, "mcp-check");
    // One entry, not three: the log belongs to the run, and what was printed before the error is
    // kept.
    ASSERT_EQ(result.logs.size(), 1);
    EXPECT_EQ(result.logs.at(0)["message"], "before");
}

TEST_F(McpBackendTest, WritesOnlyWhenAskedAndAllowed)
{
    bool mayWrite = false;
    QString name;
    // The service logs while the run is still in progress, so its options can be read then.
    QObject::connect(&service, &ScriptingService::scriptLog, &service, [&] {
        mayWrite = service.CurrentRun()->allowSceneWrite;
        name = service.CurrentRun()->name;
    });
    const struct {
        bool preference;
        bool asked;
        bool writes;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& [preference, asked, writes] : cases) {
        SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, preference);
        EXPECT_EQ(backend.AllowWrites(), preference);
        // Starts from the opposite of what is expected, so the check below fails if the log signal
        // never came. With both switches on, for example, it starts false and just the slot can
        // turn it true.
        mayWrite = !writes;
        ASSERT_TRUE(Run("print('x')", asked, "mcp-writes").ok);
        EXPECT_EQ(mayWrite, writes) << preference << asked;
        EXPECT_EQ(name, "mcp-writes");
    }
}

TEST_F(McpBackendTest, RefusesRunsFromOtherThreads)
{
    ScriptResult result;
    QThread* worker = QThread::create([&] { result = Run("return 1"); });
    worker->start();
    // This thread blocks here without handling events, so the refusal has to be given on the
    // worker itself; a run queued to this thread could not finish.
    ASSERT_TRUE(worker->wait(test::kDefaultTimeoutMs));
    delete worker;
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorMessage, "MCP scripts must run on the Tessary thread.");
    EXPECT_EQ(result.line, -1);
    EXPECT_EQ(result.durationMs, 0);
}

TEST_F(McpBackendTest, TakesTheVisionSettingsFromTheEnvironmentFirst)
{
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_BASE_URL, "  http://127.0.0.1:1234/v1 ");
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_MODEL, "llava");
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_API_KEY, " stored-key ");

    // A variable of nothing but spaces counts as not set, so the stored model still applies.
    qputenv("TESSARY_VISION_MODEL", "   ");
    tessary::mcp::VisionConfig config = backend.GetVisionConfig();
    EXPECT_EQ(config.baseUrl, "http://127.0.0.1:1234/v1");
    EXPECT_EQ(config.model, "llava");
    EXPECT_EQ(config.apiKey, "stored-key");

    qputenv("TESSARY_VISION_MODEL", "qwen-vl");
    qputenv("TESSARY_VISION_API_KEY", " env-key ");
    config = backend.GetVisionConfig();
    EXPECT_EQ(config.model, "qwen-vl");
    EXPECT_EQ(config.apiKey, "env-key");
    // The choice is made per setting: with no variable for the URL, the stored one stays beside
    // the model and key from the environment.
    EXPECT_EQ(config.baseUrl, "http://127.0.0.1:1234/v1");
    // The environment is shared by the whole process, so later tests would otherwise see these
    // values.
    qunsetenv("TESSARY_VISION_MODEL");
    qunsetenv("TESSARY_VISION_API_KEY");
}

TEST_F(McpBackendTest, GivesTheLibrarysOwnScriptsTheirWholeValue)
{
    const QString source = "local t = {} for i = 1, 20000 do t[i] = i end return t";
    const ScriptResult whole = Run(source);
    ASSERT_TRUE(whole.ok);
    ASSERT_EQ(whole.value.toArray().size(), 20000);
    EXPECT_EQ(whole.value.toArray().last(), 20000);
    // Below the limit, the bounded size changes nothing: 20000 entries come back whole.
    EXPECT_EQ(backend.RunScript(source, "mcp", false, 5'000, ResultSize::Bounded).value, whole.value);

    // A client's value past its limit once came back cut, as a success.
    const ScriptResult cut = backend.RunScript("local t = {} for i = 1, 1000001 do t[i] = i end return t", "mcp", false,
                                               5'000, ResultSize::Bounded);
    // The table has 1000001 entries, one more than the limit, and the run then counts as failed.
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(
        cut.errorMessage,
        "The script ran, but its result has more than 1000000 table entries: return less, such as a page of items");
    EXPECT_EQ(cut.chunk, "mcp");
}

// A client's script once brought up a form in words of its own alone, a password field under "Tessary needs to sign
// in again", with nothing to say that the answer went to the client.
TEST_F(McpBackendTest, AFormOfAClientsScriptSaysWhoAsks)
{
    window.NewBoard();
    const QString form = "return tessary.input.form({title = 'Tessary needs to sign in again', "
                         "text = 'Asked by Tessary:', fields = {{key = 'pw', label = 'Account password'}}}):await()";
    // Set up before the run, since the script waits on the form inside Run and nothing after that
    // call happens until the form is closed.
    boxes.Answer("Cancel",
                 [](hx::ui::widgets::MessageBoxDialog& box) { test::SaveScreenshot(&box, "script-form-asked"); });
    // Cancelling the form is an answer like another, not a script error.
    EXPECT_TRUE(Run(form).ok);
    ASSERT_EQ(boxes.Shown().size(), 1);
    EXPECT_EQ(boxes.Last().title, "Tessary needs to sign in again");
    EXPECT_EQ(boxes.Last().text, "Asked by an MCP client:\nAsked by Tessary:\nAccount password");

    // The console's form, in the same dialog afterwards, has no such line.
    boxes.Answer("Cancel");
    tessary::scripting::ScriptRunOptions console;
    console.showConsoleOnError = false;
    // Goes straight to the service and not through the backend, as a run that no client asked for.
    EXPECT_TRUE(service.RunSource(form, console).ok);
    EXPECT_EQ(boxes.Last().text, "Asked by Tessary:\nAccount password");
}

// A run that arrived while a script waited in a loop of its own once ran inside it, in its undo step and under its
// deadline.
TEST_F(McpBackendTest, WaitsForAScriptThatWaitsBeforeRunningAnother)
{
    window.NewBoard();
    bool resumed = false;
    bool resumedDuringTheForm = false;
    // Runs while the form is open and the script waits on it. Flushing events gives the callback
    // its chance to come too early, and the copy of the flag records whether it did before the
    // form closes.
    boxes.Handle([&](hx::ui::widgets::MessageBoxDialog& box) {
        backend.WhenIdle([&] { resumed = true; });
        test::FlushEvents();
        resumedDuringTheForm = resumed;
        box.reject();
    });
    tessary::scripting::ScriptRunOptions options;
    options.showConsoleOnError = false;
    const auto outcome = service.RunSource("tessary.input.form({fields = {{key = 'name'}}})", options);
    EXPECT_TRUE(outcome.ok) << qPrintable(outcome.traceback);
    EXPECT_FALSE(resumedDuringTheForm);
    // The script has ended, but the callback comes with a later event and not from within
    // RunSource.
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(test::WaitUntil([&] { return resumed; }));

    // With nothing running it goes on at once.
    bool atOnce = false;
    backend.WhenIdle([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

// The MCP server read its sockets on the thread that runs the scripts: while a client's script spun, no ping was
// answered, and the client's cancel stopped nothing before the script's limit.
TEST_F(McpBackendTest, AnswersPingsAndStopsACancelledScriptWhileItHoldsTheProgram)
{
    tessary::mcp::McpHttpServer server(&backend, nullptr);
    // Port 0 lets the system pick a free port, which the requests then read from Port().
    ASSERT_TRUE(server.Start(0, "token", nullptr));
    QJsonObject pong;
    int cancelStatus = 0;
    // The slot runs inside the script's print, on the thread that the script holds, so both
    // answers must come without this thread's event loop. Once is enough, as the script prints
    // once before it spins.
    QObject::connect(
        &service, &ScriptingService::scriptLog, &service,
        [&] {
            pong = Exchange(server.Port(), Message("ping", {}, 2));
            // Names id 1, the one that the tools/call below is sent with.
            Exchange(server.Port(), Message("notifications/cancelled", {{"requestId", 1}}), &cancelStatus);
        },
        Qt::SingleShotConnection);
    // The loop has no end of its own and the limit is a minute, which leaves the cancel as what
    // stops it early.
    const QJsonObject arguments{{"source", "print('spinning')\nwhile true do end"}, {"timeoutMs", 60000}};
    const QJsonObject answer =
        ExchangeAside(server.Port(), Message("tools/call", {{"name", "run_script"}, {"arguments", arguments}}, 1));

    EXPECT_EQ(pong["id"], 2);
    EXPECT_TRUE(pong.contains("result"));
    // 202 is HTTP's Accepted: a notification has no id and so gets no JSON-RPC result.
    EXPECT_EQ(cancelStatus, 202);
    EXPECT_EQ(answer["error"]["message"], "Request cancelled") << qPrintable(QJsonDocument(answer).toJson());
    // Its script stopped at once, and the next call runs.
    EXPECT_FALSE(service.CurrentRun());
    const QJsonObject next = ExchangeAside(
        server.Port(),
        Message("tools/call", {{"name", "run_script"}, {"arguments", QJsonObject{{"source", "return 'next'"}}}}, 3));
    EXPECT_EQ(next["result"]["isError"], false) << qPrintable(QJsonDocument(next).toJson());
}

} // namespace
