#include "mcp/McpTools.h"
#include "mcp/ToolArguments.h"
#include "mcp/ToolContent.h"

#include <algorithm>

// "run_script": the client's own Luau, run as it stands. The only tool whose client text becomes code.
namespace tessary::mcp {
namespace {

constexpr qsizetype kMaxSourceChars = 65'536;
constexpr qsizetype kMaxChunkNameChars = 80;
constexpr qsizetype kMaxAnswerChars = 131'072;
constexpr int kMinTimeoutMs = 500;
constexpr int kMaxTimeoutMs = 60'000;
constexpr int kUnreadableTimeoutMs = 10'000;

QString ChunkName(const QJsonObject& args)
{
    QString name = StringArg(args, QStringLiteral("filename"), QStringLiteral("mcp"));
    name.replace(u'/', u'-').replace(u'\\', u'-');
    name.truncate(kMaxChunkNameChars);
    return name.isEmpty() ? QStringLiteral("mcp") : name;
}

QString RunAnswer(const ScriptResult& result, const QJsonArray& logs)
{
    return CompactJson(QJsonObject{{QStringLiteral("value"), result.value.isUndefined() ? QJsonValue() : result.value},
                                   {QStringLiteral("logs"), logs},
                                   {QStringLiteral("durationMs"), result.durationMs}});
}

/// The answer with as many of the first log lines as fit, and a last line that says how many were left out; empty
/// when even the value alone does not fit.
QString AnswerWithFirstLogs(const ScriptResult& result)
{
    const qsizetype total = result.logs.size();
    const auto withFirst = [&](qsizetype kept) {
        QJsonArray logs;
        for (qsizetype index = 0; index < kept; ++index)
            logs.append(result.logs.at(index));
        logs.append(QJsonObject{
            {QStringLiteral("level"), 1},
            {QStringLiteral("message"), QStringLiteral("%1 of the %2 log lines are left out: the logs are too large "
                                                       "to return with the result")
                                            .arg(total - kept)
                                            .arg(total)}});
        return RunAnswer(result, logs);
    };
    // Each line kept adds its text and a comma; the count in the last line only gets shorter.
    qsizetype size = withFirst(0).size();
    if (size > kMaxAnswerChars)
        return {};
    qsizetype kept = 0;
    while (kept < total) {
        size += CompactJson(result.logs.at(kept)).size() + 1;
        if (size > kMaxAnswerChars)
            break;
        ++kept;
    }
    return withFirst(kept);
}

int TimeoutMs(const QJsonObject& args)
{
    const QString key = QStringLiteral("timeoutMs");
    if (!args.contains(key))
        return -1;
    return std::clamp(IntArg(args, key, kUnreadableTimeoutMs), kMinTimeoutMs, kMaxTimeoutMs);
}

} // namespace

void McpTools::HandleRunScript(const ToolContext& context, const ToolCallback& callback)
{
    const QJsonObject& args = context.arguments;
    const QString source = args.value(QStringLiteral("source")).toString();
    if (source.trimmed().isEmpty()) {
        AnswerText(callback, QStringLiteral("source must not be empty."), true);
        return;
    }
    if (source.size() > kMaxSourceChars) {
        AnswerText(callback, QStringLiteral("source is too large (maximum 64 KiB)."), true);
        return;
    }
    const QString chunkName = ChunkName(args);
    const int timeoutMs = TimeoutMs(args);

    QString error;
    if (!ActivateBoard(StringArg(args, QStringLiteral("boardId")), &error)) {
        AnswerText(callback, error, true);
        return;
    }
    // A script that waits for the user lets the event loop run, in which the call may be cancelled or time out: it
    // must then stop, not go on to change the board behind the answer the client already has.
    if (context.setCancelHandler) {
        BoardBackend* backend = m_backend;
        context.setCancelHandler([backend] {
            if (backend)
                backend->InterruptRun();
        });
    }
    const ScriptResult result = RunScript(source, chunkName, true, timeoutMs, ResultSize::Bounded);
    // A value too large to return is no failure of the script: it ran and its changes stay, and a client that retries
    // a failed call would make them twice.
    if (result.valueLeftOut) {
        AnswerText(
            callback,
            QStringLiteral("%1. Its changes were kept: do not run it again for the result.").arg(result.errorMessage),
            false);
        return;
    }
    if (!result.ok) {
        AnswerText(callback, FormatScriptError(result, source), true);
        return;
    }
    QString text = RunAnswer(result, result.logs);
    // Too many log lines: the value still comes back whole, with the first of them.
    if (text.size() > kMaxAnswerChars && !result.logs.isEmpty())
        if (QString shorter = AnswerWithFirstLogs(result); !shorter.isEmpty())
            text = std::move(shorter);
    // Cut short, the text would no longer parse, and the client could not tell what it lacks. Not an error either: the
    // script ran and its changes stay, and a client that retries a failed call would make them twice.
    if (text.size() > kMaxAnswerChars) {
        AnswerText(callback,
                   QStringLiteral("The script ran and its changes were kept, but its result is too large to return: "
                                  "its JSON text has %1 characters, more than the %2 that run_script returns. Do not "
                                  "run it again for the result; return less next time, such as a page of items or "
                                  "only the fields you need.")
                       .arg(text.size())
                       .arg(kMaxAnswerChars),
                   false);
        return;
    }
    AnswerText(callback, text, false);
}

} // namespace tessary::mcp
