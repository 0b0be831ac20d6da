// Serves the MCP library on a free loopback port for a client in another process, which reads the URL from the first
// line of standard output. It stops when its standard input closes.
//
// The backend answers each run with what the library asked of it (the source, chunk name, write permission, time-out
// and result size), so that a client sees what the library made of its call. A source whose first line is
// "--fail MESSAGE" fails with that message on line 2.

#include "mcp/BoardBackend.h"
#include "mcp/McpHttpServer.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {

using namespace tessary::mcp;

class EchoBackend : public BoardBackend
{
public:
    explicit EchoBackend(bool allowWrites)
        : m_allowWrites(allowWrites)
    {
    }

    bool IsReady() const override { return true; }
    bool AllowWrites() const override { return m_allowWrites; }
    ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites, int timeoutMs,
                           ResultSize resultSize) override
    {
        ScriptResult result;
        result.durationMs = 3;
        result.logs = {QJsonObject{{"level", 0}, {"message", "ran " + chunkName}}};
        if (source.startsWith(QLatin1StringView("--fail "))) {
            result.errorMessage = source.section(u'\n', 0, 0).mid(7);
            result.line = 2;
            result.chunk = chunkName;
            return result;
        }
        result.ok = true;
        result.value = QJsonObject{{"source", source},
                                   {"chunk", chunkName},
                                   {"writes", allowWrites && m_allowWrites},
                                   {"timeoutMs", timeoutMs},
                                   {"whole", resultSize == ResultSize::Whole}};
        return result;
    }
    QString Stubs() override
    {
        return QStringLiteral("declare tessary: {\n    items: {\n        find: (filter: ItemFilter?) -> {Item},\n"
                              "    },\n}\ntype Item = { uid: string, tags: {string} }");
    }
    VisionConfig GetVisionConfig() const override { return {}; }

private:
    bool m_allowWrites = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    EchoBackend backend(application.arguments().contains(QStringLiteral("--allow-writes")));
    McpHttpServer server(&backend, nullptr);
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
