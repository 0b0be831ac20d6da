/*
 * Supplies the factories through which the scripting service gets its two local servers and the
 * MCP dialog. Registration only stores lambdas in the shared hooks table; an object is built when
 * one of them is called with the service. The adapters then forward calls to the real servers and
 * dialog. The automation server is a plain member of its adapter, while the MCP server stays
 * absent until a start succeeds in loading the servers' module.
 */
#include "app/automation/ServerHooks.h"

#include "app/automation/AutomationServer.h"
#include "app/automation/McpBackend.h"
#include "app/automation/McpIntegrationDialog.h"
#include "app/automation/servers/ServersModule.h"
#include "app/scripting/ScriptingHooks.h"

namespace tessary::scripting {
namespace {

class AutomationServerAdapter final : public AutomationServerHandle
{
public:
    explicit AutomationServerAdapter(ScriptingService* service)
        : m_server(service)
    {
    }

    bool Start(quint16 port, bool allowSceneEdits, QString* error) override
    {
        return m_server.Start(port, allowSceneEdits, error);
    }
    void Stop() override { m_server.Stop(); }
    bool IsRunning() const override { return m_server.IsRunning(); }
    quint16 Port() const override { return m_server.Port(); }
    void SetAllowSceneEdits(bool allow) override { m_server.SetAllowSceneEdits(allow); }

private:
    AutomationServer m_server;
};

/// The MCP library's server over the backend, made when it first starts: the module loads then.
class McpServer final : public McpServerHandle
{
public:
    explicit McpServer(ScriptingService* service)
        : m_backend(service)
    {
    }

    bool Start(quint16 port, const QString& token, QString* error) override
    {
        // A failed load leaves `m_server` null, so the next start asks for the module again. Once
        // made, the server is kept through Stop() and reused by later starts.
        if (!m_server) {
            const servers::Module* module = servers::LoadModule();
            if (!module) {
                if (error)
                    *error = QStringLiteral("The MCP server is missing from this installation.");
                return false;
            }
            // The server receives the address of a member, so this object must not move while the
            // server lives.
            m_server = module->NewMcpServer(&m_backend);
        }
        return m_server->Start(port, token, error);
    }
    void Stop() override
    {
        // Stopping before the first start is harmless and does not load the module.
        if (m_server)
            m_server->Stop();
    }
    bool IsRunning() const override { return m_server && m_server->IsRunning(); }
    // Port 0 stands for a server not made yet.
    quint16 Port() const override { return m_server ? m_server->Port() : 0; }
    QString Url() const override { return m_server ? m_server->Url() : QString(); }

private:
    // Declared first, so that the server that holds it goes before it.
    McpBackend m_backend;
    std::unique_ptr<servers::IMcpServer> m_server;
};

/// The dialog as the service keeps it: its child, alive until the service goes, with the message box as its widget.
class McpDialog final : public McpIntegrationDialog, public McpDialogHandle
{
public:
    McpDialog(QWidget* parent, ScriptingService* service)
        : McpIntegrationDialog(parent, service)
    {
    }

    QWidget* Widget() override { return MessageBox(); }
    // The qualified name matters: a bare Refresh() would call this override again, without end.
    // The same holds for Exec() and Translate().
    void Refresh() override { McpIntegrationDialog::Refresh(); }
    void Exec() override { McpIntegrationDialog::Exec(); }
    void Translate() override { McpIntegrationDialog::Translate(); }
};

} // namespace

void RegisterServerHooks()
{
    ScriptingHooks& hooks = RegisteredScriptingHooks();
    hooks.createAutomationServer = [](ScriptingService* service) {
        return std::make_unique<AutomationServerAdapter>(service);
    };
    hooks.createMcpServer = [](ScriptingService* service) { return std::make_unique<McpServer>(service); };
    hooks.createMcpDialog = [](QWidget* parent, ScriptingService* service) -> McpDialogHandle* {
        // A plain pointer, since the dialog's QObject parent deletes it, not the caller.
        return new McpDialog(parent, service);
    };
}

} // namespace tessary::scripting
