// The local automation and MCP servers: started, stopped and restarted by the scripting preferences.

#include "app/scripting/ScriptingService.h"

#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "framework/settings/UserPreferences.h"
#include "mcp/BoardBackend.h"

#include <QUuid>

#include <algorithm>

namespace tessary::scripting {
namespace {

// Starts and stops the two local servers through which outside programs reach scripting, and
// reports their state to the rest of the window by signals. Settings are read from the preferences
// at each start, so a running server takes a new port or token only by being stopped and started
// again. OnSettingChanged turns a changed preference into those calls. Either server handle may be
// null, and the methods then do nothing or return an empty value. A failed automation start is
// shown as a toast, while a failed MCP start is kept for McpLastError.
constexpr quint16 kDefaultMcpPort = 57321;
constexpr int kServerFailureToastMs = 8000;
constexpr int kMaxPort = 65535;

QVariant ScriptingPreference(const QString& key)
{
    return hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, key);
}

// A preference that is missing counts as switched on: only a stored value that reads as false
// turns scripting off. The servers' own switches work the other way, since an invalid QVariant
// reads as false.
bool IsScriptingSwitchedOff()
{
    const QVariant enabled = ScriptingPreference(Settings::Scripting::ENABLED);
    return enabled.isValid() && !enabled.toBool();
}

/// Two random uids without braces: 72 characters.
QString NewMcpToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

bool ScriptingService::IsServerEnabled() const
{
    return ScriptingPreference(Settings::Scripting::SERVER_ENABLED).toBool();
}

bool ScriptingService::IsMcpEnabled() const
{
    return ScriptingPreference(Settings::Scripting::MCP_ENABLED).toBool();
}

// Does not look at the server's own switch, so callers check it first.
void ScriptingService::StartServer()
{
    if (!m_self->automationServer)
        return;
    // Like the MCP server, it lets outside programs run scripts, so it stays off while scripting is.
    if (IsScriptingSwitchedOff())
        return;
    // A port out of range is moved to the nearest limit, 70000 to 65535 and -5 to 0, and a value
    // that is no number becomes 0.
    const int port = std::clamp(ScriptingPreference(Settings::Scripting::SERVER_PORT).toInt(), 0, kMaxPort);
    const bool allowEdits = ScriptingPreference(Settings::Scripting::ALLOW_REMOTE_SCENE_EDITS).toBool();
    QString error;
    if (m_self->automationServer->Start(quint16(port), allowEdits, &error)) {
        emit automationServerStateChanged(true, m_self->automationServer->Port());
        return;
    }
    // Nowhere else would the user learn that the switch in the preferences is on and nothing listens.
    emit automationServerStateChanged(false, 0);
    ShowToast(tr("The automation server is off"), error, kServerFailureToastMs);
}

void ScriptingService::StopServer()
{
    if (!m_self->automationServer)
        return;
    m_self->automationServer->Stop();
    emit automationServerStateChanged(false, 0);
}

// Checks its own switch and does nothing while the server runs, so it may be called at any time.
void ScriptingService::StartMcpServer()
{
    if (!m_self->mcpServer || !IsMcpEnabled() || m_self->mcpServer->IsRunning())
        return;
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences) {
        m_self->mcpLastError = tr("Preferences are not available.");
        emit mcpServerStateChanged(false, 0);
        return;
    }
    if (IsScriptingSwitchedOff()) {
        m_self->mcpLastError = tr("Scripting is disabled.");
        emit mcpServerStateChanged(false, 0);
        return;
    }

    bool valid = false;
    // Unlike the automation port, an unusable one is replaced rather than clamped: 70000 or a text
    // that is no number gives 57321, while 0 is kept.
    int port = ScriptingPreference(Settings::Scripting::MCP_PORT).toInt(&valid);
    if (!valid || port < 0 || port > kMaxPort)
        port = kDefaultMcpPort;
    // The preference tree keeps the token in the credential store.
    QString token = ScriptingPreference(Settings::Scripting::MCP_TOKEN).toString().trimmed();
    // A token of blanks counts as none after the trim. The new one is saved before the start, so
    // that later starts find the same token and clients need not be set up again.
    if (token.isEmpty()) {
        token = NewMcpToken();
        preferences->SetSettingValue(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN, token);
        preferences->SaveSettings();
    }

    QString error;
    if (m_self->mcpServer->Start(quint16(port), token, &error)) {
        m_self->mcpLastError.clear();
        emit mcpServerStateChanged(true, m_self->mcpServer->Port());
    } else {
        m_self->mcpLastError = error;
        emit mcpServerStateChanged(false, 0);
    }
}

// Signals only when a running server was stopped, and leaves the last error as it was.
void ScriptingService::StopMcpServer()
{
    if (!m_self->mcpServer || !m_self->mcpServer->IsRunning())
        return;
    m_self->mcpServer->Stop();
    emit mcpServerStateChanged(false, 0);
}

bool ScriptingService::IsMcpServerRunning() const
{
    return m_self->mcpServer && m_self->mcpServer->IsRunning();
}

quint16 ScriptingService::McpPort() const
{
    return m_self->mcpServer ? m_self->mcpServer->Port() : 0;
}

QString ScriptingService::McpUrl() const
{
    return IsMcpServerRunning() ? m_self->mcpServer->Url() : QString();
}

QString ScriptingService::McpLastError() const
{
    return m_self->mcpLastError;
}

tessary::mcp::VisionConfig ScriptingService::McpVisionConfig() const
{
    using namespace Settings::Scripting;
    return {ScriptingPreference(MCP_VISION_BASE_URL).toString().trimmed(),
            ScriptingPreference(MCP_VISION_MODEL).toString().trimmed(),
            ScriptingPreference(MCP_VISION_API_KEY).toString().trimmed()};
}

// The start methods read the preferences again instead of taking `value`, so the new value must
// already be stored when this is called. Changes before the host is ready are ignored.
void ScriptingService::OnSettingChanged(const QString& category, const QString& key, const QVariant& value)
{
    if (category != Settings::Categories::SCRIPTING || !m_self->hostReadyDone)
        return;
    using namespace Settings::Scripting;
    if (key == ENABLED) {
        if (!value.toBool()) {
            StopMcpServer();
            StopServer();
        } else {
            // Their switches stayed on while scripting was off; the preferences would show servers that do not listen.
            if (IsServerEnabled() && m_self->automationServer && !m_self->automationServer->IsRunning())
                StartServer();
            StartMcpServer();
        }
    } else if (key == MCP_ENABLED) {
        value.toBool() ? StartMcpServer() : StopMcpServer();
    } else if (key == MCP_PORT || key == MCP_TOKEN) {
        // Also when a start on the last port failed: it tries the new one.
        if (IsMcpEnabled()) {
            // StartMcpServer returns early while the server runs, so without the stop the new port
            // or token would not be taken up.
            StopMcpServer();
            StartMcpServer();
        }
    } else if (key == ALLOW_REMOTE_SCENE_EDITS) {
        if (m_self->automationServer)
            m_self->automationServer->SetAllowSceneEdits(value.toBool());
    } else if (key == SERVER_ENABLED) {
        value.toBool() ? StartServer() : StopServer();
    } else if (key == SERVER_PORT) {
        if (m_self->automationServer && IsServerEnabled()) {
            StopServer();
            StartServer();
        }
    }
}

} // namespace tessary::scripting
