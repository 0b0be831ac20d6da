#pragma once

#include "app/automation/ScriptQueue.h"
#include "mcp/BoardBackend.h"

namespace tessary::scripting {

class ScriptingService;

/// What the MCP server needs of the application: scripts run through the scripting service, and the write permission
/// and the vision server's settings come from the user's preferences (the key from the credential store), each read
/// anew at every call. GUI thread only, but for InterruptRun(); a run from another thread is refused.
class McpBackend : public tessary::mcp::BoardBackend
{
public:
    /// `service` may be null, and must outlive the backend otherwise.
    explicit McpBackend(ScriptingService* service);

    bool IsReady() const override;
    bool AllowWrites() const override;
    tessary::mcp::ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites,
                                         int timeoutMs, tessary::mcp::ResultSize resultSize) override;
    /// Leaves the scripts of the console, plug-ins and the automation server alone. Any thread.
    void InterruptRun() override;
    /// Also waits for the scripts of the automation server, the console and plug-ins.
    void WhenIdle(std::function<void()> resume) override;
    QString Stubs() override;
    /// Each value from its environment variable when that holds more than white space, else from the settings.
    tessary::mcp::VisionConfig GetVisionConfig() const override;

private:
    ScriptingService* m_service = nullptr;
    ScriptQueue m_queue;
};

} // namespace tessary::scripting
