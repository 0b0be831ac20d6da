#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace tessary::mcp {

/// The outcome of one script run, as the MCP library sees it.
struct ScriptResult {
    bool ok = false;
    /// What the script returned, converted to JSON.
    QJsonValue value;
    /// One object per log line: "level" (0 information, 1 warning, 2 error), "message", and "chunk" and "line" where
    /// the line has them.
    QJsonArray logs;
    /// The first line of the error text, when the run failed.
    QString errorMessage;
    /// The whole error text, traceback included.
    QString traceback;
    /// The chunk name the failed source ran under.
    QString chunk;
    /// -1 when the error names no line.
    int line = -1;
    qint64 durationMs = 0;
    /// Not `ok`, but only because the value was too large to return: the script ended well and its changes stay.
    /// `errorMessage` says what was too large.
    bool valueLeftOut = false;
};

/// The settings of the local vision server, as read; the vision client normalises them.
struct VisionConfig {
    QString baseUrl;
    QString model;
    QString apiKey;
};

/// How much of a script's returned value may come back. A client's own script has a limit on entries, which stops a
/// runaway table; the library's fixed scripts return whole boards and pages of up to 500 rows, and have none. A value
/// past the limit is never cut short: it is left out (`ScriptResult::valueLeftOut`), with an error that names the
/// limit.
enum class ResultSize {
    Bounded,
    Whole,
};

/// All that the MCP library needs of the application. The application implements it over its scripting service; the
/// server, the protocol core and the tools hold a pointer to it and own none. Called on the GUI thread only, but for
/// InterruptRun().
class BoardBackend
{
public:
    virtual ~BoardBackend() = default;

    /// False until the application can run scripts; every tool call is refused meanwhile.
    virtual bool IsReady() const = 0;
    /// Whether the user lets MCP clients change boards, read anew at every call.
    virtual bool AllowWrites() const = 0;
    /// Runs `source` to its end and returns its outcome; it never throws. It may write only when `allowWrites` is true
    /// and `AllowWrites()` holds. A negative time-out takes the application's default; 0 or one past the longest the
    /// application allows takes that longest, for a client's run always ends. The run may spin an event loop of its
    /// own (a script that waits or asks the user), so whatever the caller holds may change meanwhile.
    virtual ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites, int timeoutMs,
                                   ResultSize resultSize) = 0;
    /// Stops the client's script that runs now, at its next check: its call was cancelled. Nothing happens when no
    /// client's script runs. Any thread: the transport asks for it while the script holds the GUI thread.
    virtual void InterruptRun() {}
    /// Calls `resume` once no script is running: before returning when none is, otherwise from the event loop once
    /// the last has ended. A script that waits lets the event loop run, and one started meanwhile would run inside
    /// it, in its undo step and under its deadline.
    virtual void WhenIdle(std::function<void()> resume) { resume(); }
    /// The Luau type definitions of the scripting API; empty when there are none.
    virtual QString Stubs() = 0;
    virtual VisionConfig GetVisionConfig() const = 0;
};

} // namespace tessary::mcp
