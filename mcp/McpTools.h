#pragma once

#include "mcp/BoardBackend.h"
#include "mcp/ToolDefinitions.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace tessary::mcp {

class VisionClient;

/// What a tool handler gets besides its callback. Copies share the cancelled flag.
struct ToolContext {
    /// The call's "arguments"; empty when it had none or they were no object.
    QJsonObject arguments;
    /// Set when the client cancels the call; a tool that waits reads it when its wait ends.
    std::shared_ptr<std::atomic_bool> cancelled;
    /// When the client is told that the call timed out, which cancels it; a tool that waits on something slow gives up
    /// in time to answer before then. Forever when the transport sets no limit.
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    /// Registers the one action that runs when the call is cancelled while it runs; a second call replaces it.
    std::function<void(std::function<void()>)> setCancelHandler;
};

/// Answers a tool call exactly once, with MCP content blocks and whether they tell of a failure.
using ToolCallback = std::function<void(const QJsonArray& content, bool isError)>;

/// The tools of the MCP server. Most of them write a Luau script from a fixed template and the literal-quoted
/// arguments, run it through the backend and answer with what it returned. GUI thread only.
class McpTools : public QObject
{
    Q_OBJECT

public:
    McpTools(BoardBackend* backend, QObject* parent);

    /// The tools offered, in the order of the catalogue.
    const QList<ToolDefinition>& Definitions() const;
    /// Runs the tool called `name` and answers through `callback`, also for an unknown name or a backend that is not
    /// ready.
    void Call(const QString& name, const ToolContext& context, const ToolCallback& callback);
    /// Makes later calls refuse as not ready; for a server that stopped while a tool ran, since its backend may go.
    void ForgetBackend();

    /// The Luau API reference, whole for an empty query, otherwise the lines that mention it with their neighbours.
    QString FilterStubs(const QString& query) const;

private:
    using Handler = void (McpTools::*)(const ToolContext&, const ToolCallback&);
    struct Row {
        const char* name;
        Handler handler;
    };
    static const Row kRows[];

    // Tools, one file for each group
    void HandleHelp(const ToolContext& context, const ToolCallback& callback);
    void HandleGetBoard(const ToolContext& context, const ToolCallback& callback);
    void HandleListItems(const ToolContext& context, const ToolCallback& callback);
    void HandleCaptureItems(const ToolContext& context, const ToolCallback& callback);
    /// Answers later, from the vision server's last reply.
    void HandleAnalyzeImages(const ToolContext& context, const ToolCallback& callback);
    void HandleUpdateItems(const ToolContext& context, const ToolCallback& callback);
    void HandleGroupItems(const ToolContext& context, const ToolCallback& callback);
    void HandleUngroupItems(const ToolContext& context, const ToolCallback& callback);
    void HandleRunScript(const ToolContext& context, const ToolCallback& callback);

    // The image analysis, one step per image (AnalyzeTool.cpp)
    struct Analysis;
    void AnalyzeCaptured(const std::shared_ptr<Analysis>& analysis);
    void AnalyzeNext(const std::shared_ptr<Analysis>& analysis);
    void FinishAnalysis(const std::shared_ptr<Analysis>& analysis);

    // The bridge to the backend
    /// The library's own scripts get their whole value back; a client's script keeps the engine's bound.
    ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites, int timeoutMs,
                           ResultSize resultSize = ResultSize::Whole);
    /// Makes the board that the client named the active one; true for an empty id.
    bool ActivateBoard(const QString& boardId, QString* error);
    /// False, after answering, when the user does not let clients edit boards.
    bool RequireWrites(const ToolCallback& callback, const QString& toolName) const;
    /// Answers with the compact JSON of what the script returned, or with the error text of a failed run. The members
    /// named in `lists` are lists: the script's empty table for one leaves as [], as a client reads a list.
    void FinishScript(const ScriptResult& result, const QString& source, const ToolCallback& callback,
                      const QStringList& lists = {}) const;
    /// Calls `then` once no script runs any more, so that a script never nests in one that waits; at once without a
    /// backend.
    void WhenIdle(std::function<void()> then);

    BoardBackend* m_backend = nullptr;
    /// The image analysis tool's; cancelling a call aborts what it asks.
    VisionClient* m_vision = nullptr;
    QList<ToolDefinition> m_definitions;
};

/// One text block as the whole answer.
void AnswerText(const ToolCallback& callback, const QString& text, bool isError);

} // namespace tessary::mcp
