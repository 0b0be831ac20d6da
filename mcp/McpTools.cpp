/*
 * Receives tool calls by name, checks that they can run and passes them to their handlers. The
 * constructor keeps the catalogue definitions that have a handler row, and Call looks names up in
 * that same table, so the offered list and the dispatch share one source. Handlers reach the
 * backend through RunScript, ActivateBoard, RequireWrites and WhenIdle, and FinishScript turns a
 * script's result into the answer. ForgetBackend may clear the backend while a tool waits, so
 * these bridge methods test the pointer again when used.
 */
#include "mcp/McpTools.h"

#include "mcp/LuaLiterals.h"
#include "mcp/ToolContent.h"
#include "mcp/VisionClient.h"

#include <cmath>

namespace tessary::mcp {
namespace {

constexpr int kActivateTimeoutMs = 10'000;

/// Why the call cannot be read as asked: a whole number of the schema given with a fraction, which a handler would
/// read as some other number than the client meant. Empty when there is nothing to refuse.
QString RefusedIntegers(const ToolDefinition& definition, const QJsonObject& arguments)
{
    // Only the schema's top level is checked, and only arguments that are numbers: a missing
    // argument or a string passes and is left to the handler. For an integer `limit`, 2.5
    // truncates to 2 and is refused, while 3.0 equals its truncation and passes.
    const QJsonObject properties = definition.inputSchema.value(QStringLiteral("properties")).toObject();
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        if (property.value().toObject().value(QStringLiteral("type")).toString() != QLatin1StringView("integer"))
            continue;
        const QJsonValue value = arguments.value(property.key());
        if (value.isDouble() && value.toDouble() != std::trunc(value.toDouble()))
            return QStringLiteral("%1 must be a whole number, not %2.")
                .arg(property.key(), QString::number(value.toDouble(), 'g', 17));
    }
    return {};
}

} // namespace

// The tools offered: a name here is all it takes for "tools/list" to show the catalogue's definition of that name.
const McpTools::Row McpTools::kRows[] = {
    {"tessary_help", &McpTools::HandleHelp},
    {"get_board", &McpTools::HandleGetBoard},
    {"list_items", &McpTools::HandleListItems},
    {"capture_items", &McpTools::HandleCaptureItems},
    {"analyze_images", &McpTools::HandleAnalyzeImages},
    {"update_items", &McpTools::HandleUpdateItems},
    {"group_items", &McpTools::HandleGroupItems},
    {"ungroup_items", &McpTools::HandleUngroupItems},
    {"run_script", &McpTools::HandleRunScript},
};

void AnswerText(const ToolCallback& callback, const QString& text, bool isError)
{
    callback(QJsonArray{TextContent(text)}, isError);
}

McpTools::McpTools(BoardBackend* backend, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
    , m_vision(new VisionClient(this))
{
    // The outer loop runs over the catalogue, so its order decides the order of the list, not that
    // of kRows. A row without a definition can still be called but is not listed.
    for (const ToolDefinition& definition : BuildDefinitions()) {
        for (const Row& row : kRows) {
            if (definition.name == QLatin1StringView(row.name))
                m_definitions << definition;
        }
    }
}

const QList<ToolDefinition>& McpTools::Definitions() const
{
    return m_definitions;
}

void McpTools::ForgetBackend()
{
    m_backend = nullptr;
}

void McpTools::Call(const QString& name, const ToolContext& context, const ToolCallback& callback)
{
    if (!m_backend || !m_backend->IsReady()) {
        AnswerText(callback,
                   QStringLiteral("Tessary is not ready. Open a board and enable the MCP server in Scripts > MCP "
                                  "Integration."),
                   true);
        return;
    }
    for (const Row& row : kRows) {
        if (name == QLatin1StringView(row.name)) {
            // The row already gives the handler; the definition is needed only for its schema, so
            // that a fraction is refused before the handler runs.
            for (const ToolDefinition& definition : m_definitions) {
                if (definition.name != name)
                    continue;
                if (const QString refusal = RefusedIntegers(definition, context.arguments); !refusal.isEmpty()) {
                    AnswerText(callback, refusal, true);
                    return;
                }
            }
            (this->*row.handler)(context, callback);
            return;
        }
    }
    AnswerText(callback, QStringLiteral("Unknown tool: %1").arg(name), true);
}

ScriptResult McpTools::RunScript(const QString& source, const QString& chunkName, bool allowWrites, int timeoutMs,
                                 ResultSize resultSize)
{
    if (!m_backend) {
        ScriptResult result;
        result.errorMessage = QStringLiteral("Tessary is not ready.");
        return result;
    }
    return m_backend->RunScript(source, chunkName, allowWrites, timeoutMs, resultSize);
}

bool McpTools::ActivateBoard(const QString& boardId, QString* error)
{
    const QString id = boardId.trimmed();
    if (id.isEmpty())
        return true;
    const ScriptResult result = RunScript(QStringLiteral("return tessary.boards.activate(%1)").arg(LuaQuote(id)),
                                          QStringLiteral("mcp-activate"), false, kActivateTimeoutMs);
    if (result.ok && result.value.toBool(false))
        return true;
    // The script can run well and still return false for an unknown id, which gives "Board not
    // found"; a failed run passes on its own error text.
    if (error)
        *error = result.ok ? QStringLiteral("Board not found: %1").arg(boardId) : result.errorMessage;
    return false;
}

bool McpTools::RequireWrites(const ToolCallback& callback, const QString& toolName) const
{
    // A lost backend counts as no permission. On false the callback has been used, so the handler
    // must return without answering again.
    if (m_backend && m_backend->AllowWrites())
        return true;
    AnswerText(callback,
               QStringLiteral("Board edits are disabled. Enable \"Allow MCP clients to edit boards\" in Tessary's "
                              "Scripts > MCP Integration dialog, then retry '%1'.")
                   .arg(toolName),
               true);
    return false;
}

void McpTools::WhenIdle(std::function<void()> then)
{
    // Without a backend `then` must still run, since the call's answer may depend on it; its next
    // RunScript then reports that Tessary is not ready.
    if (m_backend)
        m_backend->WhenIdle(std::move(then));
    else
        then();
}

void McpTools::FinishScript(const ScriptResult& result, const QString& source, const ToolCallback& callback,
                            const QStringList& lists) const
{
    if (result.ok) {
        QJsonValue value = result.value;
        if (QJsonObject object = value.toObject(); !lists.isEmpty() && value.isObject()) {
            // With "groups" in `lists`, {"groups":{}} becomes {"groups":[]}. A missing member is
            // not added, and a filled one stays as it is.
            for (const QString& name : lists) {
                if (const QJsonValue member = object.value(name); member.isObject() && member.toObject().isEmpty())
                    object.insert(name, QJsonArray());
            }
            value = object;
        }
        // A script that reports a problem ("Board not found.") ran, but the call failed: a client that looks only at
        // the flag would take the answer for an empty result.
        const QJsonValue problem = value.toObject().value(QStringLiteral("error"));
        // The whole value is sent even with a problem, so what the script returned beside `error`
        // still reaches the client.
        AnswerText(callback, CompactJson(value), problem.isString() && !problem.toString().isEmpty());
        return;
    }
    AnswerText(callback, FormatScriptError(result, source), true);
}

} // namespace tessary::mcp
