#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace tessary::mcp {

class BoardBackend;
class McpTools;

/// Sends one complete JSON-RPC response. It may be empty; one whose connection is gone drops the message itself.
using ReplyFunction = std::function<void(QJsonObject)>;

/// The instructions of the initialize result.
QString ServerInstructions();
/// {"name", "title", "version"} of the server.
QJsonObject ServerInfo();

/// JSON-RPC error codes of the server.
namespace jsonrpc {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kRequestTimedOut = -32603;
inline constexpr int kRequestCancelled = -32800;
inline constexpr int kUnauthorized = -32001;
} // namespace jsonrpc

/// How long a client may wait for the answer to one request, from the moment its connection opens: as long as a
/// client of the protocol waits by default. A tool that waits on something slow answers before then.
inline constexpr int kCallTimeoutMs = 300'000;

inline constexpr char kServerName[] = "tessary";
inline constexpr char kServerTitle[] = "Tessary";

/// The JSON-RPC engine of the MCP server: it checks each message, answers the protocol and catalogue methods at once
/// and runs tool calls one at a time, in the order they came, from any of the transport's connections. It keeps one
/// protocol version for all clients. It belongs to the thread of its tools and backend (the GUI thread), where tool
/// calls run; `HandleAtOnce`, `InterruptCall`, `InterruptRequest`, `IsSupportedVersion` and `NoteProtocolVersion`
/// may be called from any thread, so that a transport on a thread of its own answers a ping and stops a cancelled
/// call's script while a script holds that thread.
class McpCore : public QObject
{
    Q_OBJECT

public:
    McpCore(BoardBackend* backend, QObject* parent);
    /// Drops the queued calls unanswered.
    ~McpCore() override;

    /// Answers `request` through `reply`: before returning, or for a tool call once its tool is done. A tool call gets
    /// the number that CancelCall() takes to cancel this very call, stored in `call` (when not null) before its tool
    /// starts; `call` is left alone otherwise. A numbered call starts on a later turn of the event loop, so that the
    /// cancels that reached this thread's queue before the request did are heard first. `deadline` is when the
    /// transport gives up on the answer; the tool learns it.
    void HandleRequest(const QJsonObject& request, ReplyFunction reply, std::atomic<quint64>* call = nullptr,
                       QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    /// Any thread: answers `request` as HandleRequest() would when it needs nothing of the tools' thread (every
    /// method but "tools/call" and the live API resource), and returns true; false, doing nothing, otherwise.
    bool HandleAtOnce(const QJsonObject& request, const ReplyFunction& reply);
    /// Any thread: when the call that HandleRequest() numbered `call` is running, flags it cancelled and stops the
    /// client's script in progress at its next check. The rest of a cancel (the queue, the tool's own cancel action)
    /// is CancelCall()'s, on the core's thread.
    void InterruptCall(quint64 call);
    /// Any thread: the same for the running call with that id.
    void InterruptRequest(const QJsonValue& id);
    void HandleNotification(const QJsonObject& message);
    /// Cancels every call with that id: a client's "notifications/cancelled".
    void CancelRequest(const QJsonValue& id);
    /// Cancels the one call that HandleRequest() numbered: for a transport whose client went away, since clients
    /// choose their ids and two of them may use the same.
    void CancelCall(quint64 call);

    bool IsSupportedVersion(const QString& version) const;
    /// Takes `version` as the one in force when it is supported.
    void NoteProtocolVersion(const QString& version);
    static QStringList SupportedVersions();
    /// A text that two ids share only when they are the same JSON value, of the same type.
    static QString IdKey(const QJsonValue& id);

    /// Deletes the core now or, while a tool runs, once its run has returned: a script may let the event loop run
    /// and the server stop meanwhile. From then on the tools no longer touch the backend.
    void Retire();

    // Catalogue
    QJsonObject Capabilities() const;
    bool Is2026OrNewer() const;
    void DecorateResult(QJsonObject* result) const;
    void DecorateListResult(QJsonObject* result) const;
    QJsonObject ToolsListResult() const;
    QJsonObject ResourcesListResult() const;
    QJsonObject PromptsListResult() const;

    // Replies
    void RespondResult(const QJsonValue& id, QJsonObject result, const ReplyFunction& reply) const;
    void RespondError(const QJsonValue& id, int code, const QString& message, const ReplyFunction& reply,
                      const QJsonValue& data = QJsonValue(QJsonValue::Undefined)) const;

private:
    struct PendingToolCall {
        QJsonValue id;
        QString name;
        QJsonObject arguments;
        ReplyFunction reply;
        std::shared_ptr<std::atomic_bool> cancelled;
        quint64 number = 0;
        QDeadlineTimer deadline;
    };

    void HandleInitialize(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply);
    void HandleDiscover(const QJsonValue& id, const ReplyFunction& reply);
    void HandleReadResource(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply);
    void HandleGetPrompt(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply);
    void RespondList(const QJsonValue& id, QJsonObject result, const ReplyFunction& reply) const;

    void HandleToolCall(const QJsonObject& request, const ReplyFunction& reply, std::atomic<quint64>* number,
                        QDeadlineTimer deadline);
    void SetRunning(const QString& idKey, quint64 number, std::shared_ptr<std::atomic_bool> cancelled);
    QString NegotiatedVersion() const;
    /// Runs the next tool once the backend has no script running.
    void StartNextTool();
    void RunNextTool();
    void CompleteTool(const PendingToolCall& call, const QJsonArray& content, bool isError);
    void CancelRunning();
    void LeaveBusy();

    BoardBackend* m_backend = nullptr;
    McpTools* m_tools = nullptr;
    /// Guards the version and, for the other threads, what names the running call and the backend.
    mutable QMutex m_mutex;
    QString m_negotiatedVersion;
    QQueue<PendingToolCall> m_queue;
    bool m_running = false;
    /// The next tool waits for the backend to have no script running.
    bool m_waitingForIdle = false;
    std::shared_ptr<std::atomic_bool> m_currentCancelled;
    std::function<void()> m_currentCancelHandler;
    QString m_currentIdKey;
    quint64 m_currentNumber = 0;
    quint64 m_lastNumber = 0;
    /// Calls out of the core (a tool, the backend) still on the stack; the core must outlive them.
    int m_busyDepth = 0;
    bool m_retired = false;
};

} // namespace tessary::mcp
