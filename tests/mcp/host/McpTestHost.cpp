// Serves the MCP library on a free loopback port for a client in another process, which reads the URL from the first
// line of standard output. It stops when its standard input closes.
//
// Scripts run on the real Luau engine against one recorded board of 600 items, the active one.

#include "mcp/McpHttpServer.h"

#include "tests/mcp/LuauBoard.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    test::LuauBoardBackend backend({test::RecordedBoard(QStringLiteral("b"), 600, true)});
    tessary::mcp::McpHttpServer server(&backend, nullptr);
    QString error;
    if (!server.Start(0, QStringLiteral("host-token"), &error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << server.Url() << Qt::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    return application.exec();
}
