/*
 * Starts the program twice on one preferences file and runs a Python client against its MCP server
 * each time. Port, token and switch are written only before the first start, so the second pass
 * succeeds only if the first run kept them. Both passes use the same URL, which carries the token
 * in its path.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QSettings>
#include <QTcpServer>

namespace {

QString PreferencesPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini";
}

/// The protocol's own client SDK against the program's MCP server.
test::ProcessResult RunClient(const QString& url)
{
    return test::RunProcess(test::SourcePath(".cache/test-python/bin/python"),
                            {test::SourcePath("tests/e2e/mcp_client.py"), url});
}

TEST(McpServer, ServesTheProtocolsOwnClientAndKeepsItsSettingsAcrossARestart)
{
    quint16 port = 0;
    {
        // Listening without a port number lets the system pick a free one. The block closes the
        // probe again, so that the program can bind that port.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    const QString token = QString(72, u'7');
    QDir().mkpath(QFileInfo(PreferencesPath()).absolutePath());
    {
        // Leaving this block destroys the QSettings object, which writes the values to disk before
        // the program reads them.
        QSettings preferences(PreferencesPath(), QSettings::IniFormat);
        preferences.setValue("scripting/mcp_enabled", true);
        preferences.setValue("scripting/mcp_port", port);
        preferences.setValue("scripting/mcp_token", token);
    }
    const QString url = QString("http://127.0.0.1:%1/mcp/%2").arg(port).arg(token);

    for (int start = 0; start < 2; ++start) {
        test::RunningProgram program;
        ASSERT_TRUE(program.Start()) << program.Log();
        test::ProcessResult client;
        // The server starts once the window is up.
        ASSERT_TRUE(test::WaitUntil([&] {
            client = RunClient(url);
            // Only a failed connection is tried again. A client that connects and then fails ends
            // the wait, and the exit code check below reports its output.
            return client.exitCode == 0 || !client.errors.contains("ConnectError");
        })) << client.errors.constData();
        EXPECT_EQ(client.exitCode, 0) << client.output.constData() << client.errors.constData();
        // Quitting comes before the file is read, so that the checks see what the program left
        // behind.
        EXPECT_EQ(program.Quit(), 0) << program.Log();

        // The token went to the credential store, and the switch stayed on.
        QSettings preferences(PreferencesPath(), QSettings::IniFormat);
        EXPECT_FALSE(preferences.contains("scripting/mcp_token"));
        EXPECT_TRUE(preferences.value("scripting/mcp_enabled").toBool());
    }
}

} // namespace
