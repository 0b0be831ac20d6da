/*
 * Runs script source for MCP clients through the scripting service and hands the outcome back in
 * the result type of the MCP side. RunScript() first turns away calls that come without an engine
 * or on the wrong thread, then maps its arguments to ScriptRunOptions and copies the outcome field
 * by field. Its runs carry ScriptCaller::McpClient, the same mark InterruptRun() passes to say
 * whose run to stop. Work that has to wait its turn goes through the script queue instead.
 */
#include "app/automation/McpBackend.h"

#include "app/automation/ScriptLogs.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingService.h"
#include "framework/settings/UserPreferences.h"

#include <QJsonObject>
#include <QThread>

namespace tessary::scripting {
namespace {

/// The variable's text when it holds more than white space, else `setting`.
QString EnvOrPref(const char* variable, const QString& setting)
{
    // An unset variable reads as an empty string, so unset, empty and blank all fall back to the
    // setting. Text from the environment comes back trimmed, the setting as it stands.
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? setting : value;
}

} // namespace

McpBackend::McpBackend(ScriptingService* service)
    : m_service(service)
    , m_queue(service)
{
}

bool McpBackend::IsReady() const
{
    return m_service && m_service->Engine();
}

bool McpBackend::AllowWrites() const
{
    return hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::ALLOW_REMOTE_SCENE_EDITS)
        .toBool();
}

tessary::mcp::ScriptResult McpBackend::RunScript(const QString& source, const QString& chunkName, bool allowWrites,
                                                 int timeoutMs, tessary::mcp::ResultSize resultSize)
{
    tessary::mcp::ScriptResult result;
    if (!IsReady()) {
        result.errorMessage = QStringLiteral("Tessary is not ready.");
        return result;
    }
    if (QThread::currentThread() != m_service->thread()) {
        result.errorMessage = QStringLiteral("MCP scripts must run on the Tessary thread.");
        return result;
    }
    ScriptRunOptions options;
    options.name = chunkName;
    // Both must agree: a request with allowWrites true still runs without write permission while
    // the preference is off.
    options.allowSceneWrite = allowWrites && AllowWrites();
    options.timeoutMs = timeoutMs;
    options.showConsoleOnError = false;
    options.caller = ScriptCaller::McpClient;
    options.maxResultItems = resultSize == tessary::mcp::ResultSize::Whole ? 0 : kMaxSentResultItems;
    const ScriptRunOutcome outcome = m_service->RunSource(source, options);

    result.ok = outcome.ok;
    result.value = outcome.value;
    result.logs = LogsToJson(outcome.logs);
    result.errorMessage = outcome.error;
    result.traceback = outcome.traceback;
    result.chunk = outcome.chunk;
    result.line = outcome.line;
    result.durationMs = outcome.durationMs;
    result.valueLeftOut = outcome.valueLeftOut;
    return result;
}

void McpBackend::InterruptRun()
{
    if (m_service)
        m_service->InterruptRemoteRun(ScriptCaller::McpClient);
}

void McpBackend::WhenIdle(std::function<void()> resume)
{
    m_queue.Run(std::move(resume));
}

QString McpBackend::Stubs()
{
    return m_service ? m_service->GenerateStubs() : QString();
}

tessary::mcp::VisionConfig McpBackend::GetVisionConfig() const
{
    const tessary::mcp::VisionConfig settings = m_service ? m_service->McpVisionConfig() : tessary::mcp::VisionConfig();
    // Each field falls back by itself, so a model from the environment can go with a base URL from
    // the settings.
    return {EnvOrPref("TESSARY_VISION_BASE_URL", settings.baseUrl), EnvOrPref("TESSARY_VISION_MODEL", settings.model),
            EnvOrPref("TESSARY_VISION_API_KEY", settings.apiKey)};
}

} // namespace tessary::scripting
