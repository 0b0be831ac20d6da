// The automation server's example of the writers' guide, docs/scripting.md, sent to the server as the guide says.

#include "app/automation/AutomationServer.h"
#include "app/scripting/ScriptingService.h"
#include "tests/app/automation/AutomationClient.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/GuideExamples.h"

#include <QJsonDocument>

namespace test {
namespace {

class ScriptingGuideServer : public BoardWindowFixture
{
protected:
    ScriptingGuideServer() { service.Initialize(); }
    ~ScriptingGuideServer() override
    {
        server.Stop();
        service.Deinitialize();
    }

    tessary::scripting::ScriptingService service{nullptr, &window};
    tessary::scripting::AutomationServer server{&service};
};

TEST_F(ScriptingGuideServer, TheScriptRequestIsAnsweredAsTheGuideShows)
{
    OpenNewProject("guide", 2);
    ASSERT_TRUE(server.Start(0, false));
    AutomationClients clients(server.DiscoveryPath());
    // With the bearer token in a header, as the guide says first.
    ASSERT_TRUE(clients.Connect("guide", "header"));

    const QJsonObject request =
        QJsonDocument::fromJson(GuideExampleText("scripting.md", "automation request").toUtf8()).object();
    ASSERT_FALSE(request.isEmpty());
    clients.Send("guide", request);
    const QJsonObject reply = clients.Reply("guide", request["id"]).toObject();

    const QJsonObject expected =
        QJsonDocument::fromJson(GuideExampleText("scripting.md", "automation reply").toUtf8()).object();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(reply["jsonrpc"], expected["jsonrpc"]);
    EXPECT_EQ(reply["id"], expected["id"]);
    QJsonObject result = reply["result"].toObject();
    QJsonObject shown = expected["result"].toObject();
    EXPECT_FALSE(result["runId"].toString().isEmpty());
    // The guide says that these two are the run's own.
    for (const char* own : {"runId", "durationMs"}) {
        EXPECT_TRUE(result.contains(own)) << own;
        result.remove(own);
        shown.remove(own);
    }
    EXPECT_EQ(result, shown) << QJsonDocument(reply).toJson().toStdString();
}

} // namespace
} // namespace test
