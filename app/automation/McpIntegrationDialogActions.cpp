// What the MCP dialog's controls do, and the texts that follow the server's state.

#include "app/automation/McpIntegrationDialog.h"

#include "app/automation/servers/ServersModule.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputGesture.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace tessary::scripting {
namespace {

constexpr int kCopiedFeedbackMs = 1500;
constexpr int kPortWithoutBox = 57321;

/// Whether images sent to `text` stay on this machine; a text that names no host counts as staying.
bool IsLoopbackEndpoint(const QString& text)
{
    QString endpoint = text.trimmed();
    if (endpoint.isEmpty())
        return true;
    if (!endpoint.contains(QLatin1StringView("://")))
        endpoint.prepend(QLatin1StringView("http://"));
    const QUrl url(endpoint, QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    if (!url.isValid() || host.isEmpty())
        return true;
    return host == QLatin1StringView("localhost") || host == QLatin1StringView("127.0.0.1") ||
           host == QLatin1StringView("::1");
}

/// Stores `value` unless the preference holds it already, and tells whether it stored.
bool Store(hx::ui::UserPreferences* preferences, const QString& key, const QVariant& value)
{
    if (preferences->GetSettingValue(Settings::Categories::SCRIPTING, key, false) == value)
        return false;
    preferences->SetSettingValue(Settings::Categories::SCRIPTING, key, value);
    return true;
}

} // namespace

// Each change is saved at once: what the user switched off must stay off after a restart, even when the program
// does not end cleanly.

void McpIntegrationDialog::OnToggleEnabled(bool enabled)
{
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences)
        return;
    preferences->SetSettingValue(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_ENABLED, enabled);
    preferences->SaveSettings();
    if (m_service)
        enabled ? m_service->StartMcpServer() : m_service->StopMcpServer();
    UpdateDynamicText();
}

void McpIntegrationDialog::OnToggleWrites(bool allowed)
{
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences)
        return;
    preferences->SetSettingValue(Settings::Categories::SCRIPTING, Settings::Scripting::ALLOW_REMOTE_SCENE_EDITS,
                                 allowed);
    preferences->SaveSettings();
}

void McpIntegrationDialog::OnPortChanged(int port)
{
    // Arrow steps, held or one by one, and typed digits pass many ports on the way to the one meant: the file is
    // written, and the server restarts, once the user has paused, pressed Enter or left the box.
    m_pendingPort = port;
    m_portSettle.start();
}

void McpIntegrationDialog::StorePendingPort()
{
    if (!m_portSettle.isActive())
        return;
    m_portSettle.stop();
    StorePort();
}

void McpIntegrationDialog::StorePort()
{
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences)
        return;
    // A running server restarts on the new port as the preference changes.
    if (Store(preferences, Settings::Scripting::MCP_PORT, m_pendingPort))
        preferences->SaveSettings();
    // One that could not start, on a port that was taken, tries the new one.
    if (m_service && m_service->IsMcpEnabled() && !m_service->IsMcpServerRunning())
        m_service->StartMcpServer();
    UpdateDynamicText();
}

void McpIntegrationDialog::SaveVisionSettings()
{
    // The fields go with the message box, which its window may take while the box is open.
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!m_box || !preferences)
        return;
    using namespace Settings::Scripting;
    const auto text = [](const QLineEdit* field) { return field ? field->text().trimmed() : QString(); };
    bool changed = Store(preferences, MCP_VISION_BASE_URL, text(m_endpointField));
    changed = Store(preferences, MCP_VISION_MODEL, text(m_modelField)) || changed;
    // A secret: the preference tree keeps it in the credential store, never in the file.
    Store(preferences, MCP_VISION_API_KEY, text(m_keyField));
    if (changed)
        preferences->SaveSettings();
    ShowWhetherTheKeyIsKept();
    UpdateDynamicText();
}

void McpIntegrationDialog::ShowWhetherTheKeyIsKept()
{
    const hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!m_visionStatus || !preferences)
        return;
    const hx::ui::SettingItem* key =
        preferences->GetSetting(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_VISION_API_KEY);
    if (key && key->HasUnsavedSecret())
        m_visionStatus->setText(
            tr("The credential store refused the API key, so it is kept only until the program ends."));
    else
        m_visionStatus->clear();
}

void McpIntegrationDialog::OnTestVision()
{
    if (!m_vision) {
        const servers::Module* module = servers::LoadModule();
        if (!module)
            return;
        m_vision = module->NewVisionClient();
    }
    SaveVisionSettings();
    const tessary::mcp::VisionConfig config{m_endpointField->text().trimmed(), m_modelField->text().trimmed(),
                                            m_keyField->text().trimmed()};
    m_testButton->setEnabled(false);
    // The client goes with this object, and takes its callbacks with it.
    m_vision->Probe(config, [this](const tessary::mcp::VisionProbeResult& result) {
        if (!m_box)
            return;
        m_testButton->setEnabled(true);
        if (!result.ok())
            m_visionStatus->setText(tr("Endpoint unavailable: %1").arg(result.error));
        else if (result.models.isEmpty())
            m_visionStatus->setText(tr("Endpoint responded."));
        else
            m_visionStatus->setText(tr("Endpoint responded at %1. Models: %2")
                                        .arg(result.baseUrl, result.models.join(QStringLiteral(", "))));
    });
}

void McpIntegrationDialog::UpdateDynamicText()
{
    if (!m_box || !m_status)
        return;
    const bool running = m_service && m_service->IsMcpServerRunning();
    if (running) {
        m_status->setText(tr("MCP server is running."));
    } else if (m_service && m_service->IsMcpEnabled()) {
        const QString error = m_service->McpLastError();
        m_status->setText(error.isEmpty() ? tr("MCP server is stopped.") : tr("MCP server is stopped: %1").arg(error));
    } else {
        m_status->setText(tr("MCP server is disabled."));
    }
    m_urlLabel->setText(running ? m_service->McpUrl() : tr("Enable the server to get the URL."));
    // The next start makes a new token, and a client set up with this URL stops working.
    const hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    const hx::ui::SettingItem* token =
        preferences ? preferences->GetSetting(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN)
                    : nullptr;
    const bool tokenRefused = running && token && token->HasUnsavedSecret();
    m_tokenNote->setText(tokenRefused ? tr("The credential store refused the token of this URL, so the URL works only "
                                           "until the program ends.")
                                      : QString());
    m_tokenNote->setVisible(tokenRefused);
    m_copyUrlButton->setEnabled(running);
    m_copyConfigButton->setEnabled(running);
    m_configBox->setPlainText(BuildMcpJson());

    const QString endpoint = m_endpointField->text().trimmed();
    if (!endpoint.isEmpty() && !IsLoopbackEndpoint(endpoint)) {
        m_visionGroup->SetExpanded(true);
        m_visionWarning->setText(tr("Images will be sent to this server. Use a trusted local endpoint."));
    } else {
        m_visionWarning->clear();
    }
}

QString McpIntegrationDialog::BuildUrl() const
{
    if (m_service && m_service->IsMcpServerRunning())
        return m_service->McpUrl();
    return QStringLiteral("http://127.0.0.1:%1/mcp/%2")
        .arg(m_portBox ? m_portBox->value() : kPortWithoutBox)
        .arg(QStringLiteral("<token>"));
}

QString McpIntegrationDialog::BuildMcpJson() const
{
    const QJsonObject entry{
        {QStringLiteral("mcpServers"),
         QJsonObject{{QStringLiteral("tessary"), QJsonObject{{QStringLiteral("url"), BuildUrl()}}}}},
    };
    return QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Indented));
}

void McpIntegrationDialog::CopyToClipboard(const QString& text, QAbstractButton* button,
                                           const std::function<QString()>& restoreText)
{
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    if (!button)
        return;
    button->setText(tr("Copied"));
    QTimer::singleShot(kCopiedFeedbackMs, this, [button = QPointer<QAbstractButton>(button), restoreText] {
        if (button)
            button->setText(restoreText());
    });
}

} // namespace tessary::scripting
