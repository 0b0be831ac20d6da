#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class BoardWindow;
class QWidget;

namespace tessary::scripting {

class ScriptingService;
struct ScriptRunOutcome;

// The script console and the local servers live in modules of their own that stand beside scripting. They hand the
// service their parts through these hooks before it starts; what is not registered stays absent, and the service
// then answers as the Parts do without that object (no console opens, no server starts).

/// The console window as the service drives it.
class ScriptConsoleHandle
{
public:
    virtual ~ScriptConsoleHandle() = default;
    /// The top-level window. The service shows it, closes it and deletes it at the end.
    virtual QWidget* Window() = 0;
    virtual void Translate() = 0;
    /// Appends the outcome to the output and raises the window; a failure also shows the output pane.
    virtual void ShowOutcome(const ScriptRunOutcome& outcome) = 0;
    /// Asks about every unsaved script and throws nothing away yet; the next close of the window keeps to these
    /// answers. False when the window is to stay open.
    virtual bool AskBeforeClosing() { return true; }
    /// Drops the answers that `AskBeforeClosing` took, when a later question of the same close was cancelled.
    virtual void ForgetCloseAnswers() {}
};

/// The local automation server.
class AutomationServerHandle
{
public:
    virtual ~AutomationServerHandle() = default;
    /// Stops a running server first, then listens on the loopback interface (port 0: a free one). False with the
    /// reason in `error`.
    virtual bool Start(quint16 port, bool allowSceneEdits, QString* error) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsRunning() const = 0;
    /// 0 while stopped.
    [[nodiscard]] virtual quint16 Port() const = 0;
    virtual void SetAllowSceneEdits(bool allow) = 0;
};

/// The MCP server with its board back end: the back end goes after the server.
class McpServerHandle
{
public:
    virtual ~McpServerHandle() = default;
    /// Listens on 127.0.0.1 only; false with the reason in `error`.
    virtual bool Start(quint16 port, const QString& token, QString* error) = 0;
    virtual void Stop() = 0;
    /// Listening.
    [[nodiscard]] virtual bool IsRunning() const = 0;
    [[nodiscard]] virtual quint16 Port() const = 0;
    /// The endpoint with the token while listening; empty otherwise.
    [[nodiscard]] virtual QString Url() const = 0;
};

/// The dialog that connects MCP clients.
class McpDialogHandle
{
public:
    virtual ~McpDialogHandle() = default;
    /// The dialog itself. The service deletes it unless its parent went first.
    virtual QWidget* Widget() = 0;
    /// Loads the controls from the preferences.
    virtual void Refresh() = 0;
    /// Shows it modally.
    virtual void Exec() = 0;
    virtual void Translate() = 0;
};

struct ScriptingHooks {
    /// A new top-level console for the service and the window, without parent.
    std::function<ScriptConsoleHandle*(ScriptingService* service, BoardWindow* window)> createConsole;
    std::function<std::unique_ptr<AutomationServerHandle>(ScriptingService* service)> createAutomationServer;
    std::function<std::unique_ptr<McpServerHandle>(ScriptingService* service)> createMcpServer;
    /// A new dialog over `parent`.
    std::function<McpDialogHandle*(QWidget* parent, ScriptingService* service)> createMcpDialog;
};

/// The hooks the service reads when it starts (the servers) and on first use (console and dialog). Fill them before
/// the service is registered; GUI thread only.
ScriptingHooks& RegisteredScriptingHooks();

} // namespace tessary::scripting
