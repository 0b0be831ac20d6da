#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace hx::ui::components {
class Badge;
class Button;
class SpinBox;
class Toggle;
} // namespace hx::ui::components

namespace hx::ui::widgets {
class CollapsibleGroup;
class MessageBoxDialog;
class TextEdit;
} // namespace hx::ui::widgets

namespace tessary::scripting {

class ScriptingService;

namespace servers {
class IVisionClient;
}

/// The dialog of the Scripts menu that connects MCP clients: it switches the MCP server and board edits by its clients
/// on and off, picks the port, and hands the user the URL, an "mcp.json" entry and the system prompt. The settings of
/// the local vision server are built and kept, but their group stays hidden. A controller, not a widget: it builds its
/// controls in a themed message box, which it owns, and does nothing once that is gone. Every change is saved at once.
/// GUI thread only.
class McpIntegrationDialog : public QObject
{
    Q_OBJECT

public:
    /// The message box goes on `parentWindow`; the dialog is the service's child. `service` may be null.
    McpIntegrationDialog(QWidget* parentWindow, ScriptingService* service);
    ~McpIntegrationDialog() override;

    /// Every text again, in the current language.
    void Translate();
    /// The controls from the preferences, without writing any back.
    void Refresh();
    /// Modal; saves the vision settings however it is closed.
    void Exec();

    hx::ui::widgets::MessageBoxDialog* MessageBox() const;

private:
    // Construction (McpIntegrationDialog.cpp)
    void BuildContent(QWidget* content, QVBoxLayout* layout);
    void BuildIntro(QWidget* parent, QVBoxLayout* layout);
    void BuildServerGroup(QWidget* parent, QVBoxLayout* layout);
    void BuildClientGroup(QWidget* parent, QVBoxLayout* layout);
    void BuildVisionGroup(QWidget* parent, QVBoxLayout* layout);
    void BuildPromptGroup(QWidget* parent, QVBoxLayout* layout);
    hx::ui::widgets::CollapsibleGroup* CreateGroup(QWidget* parent, QBoxLayout* layout, const QString& objectName,
                                                   bool expanded);
    void ConnectSignals();

    // What the controls do (McpIntegrationDialogActions.cpp)
    void OnToggleEnabled(bool enabled);
    void OnToggleWrites(bool allowed);
    void OnPortChanged(int port);
    void StorePort();
    void SaveVisionSettings();
    /// Says so under the vision fields while the credential store refuses the key, which then lasts for this run only.
    void ShowWhetherTheKeyIsKept();
    void OnTestVision();
    void UpdateDynamicText();
    QString BuildUrl() const;
    QString BuildMcpJson() const;
    /// Shows "Copied" on `button` for a moment, then `restoreText()`, translated by then.
    void CopyToClipboard(const QString& text, QAbstractButton* button, const std::function<QString()>& restoreText);

    QPointer<ScriptingService> m_service;
    QPointer<hx::ui::widgets::MessageBoxDialog> m_box;
    /// Made at the first test: it loads the servers' module.
    std::unique_ptr<servers::IVisionClient> m_vision;
    /// The port the user has settled on, now rather than after the pause.
    void StorePendingPort();
    /// The port box's value while the user is still stepping or typing: see OnPortChanged().
    int m_pendingPort = 0;
    QTimer m_portSettle;

    // The controls, owned by the message box
    QLabel* m_intro = nullptr;
    QLabel* m_status = nullptr;
    hx::ui::widgets::CollapsibleGroup* m_serverGroup = nullptr;
    hx::ui::widgets::CollapsibleGroup* m_clientGroup = nullptr;
    hx::ui::widgets::CollapsibleGroup* m_visionGroup = nullptr;
    hx::ui::widgets::CollapsibleGroup* m_promptGroup = nullptr;
    hx::ui::components::Toggle* m_enableToggle = nullptr;
    hx::ui::components::Toggle* m_writesToggle = nullptr;
    QLabel* m_portLabel = nullptr;
    hx::ui::components::SpinBox* m_portBox = nullptr;
    QLabel* m_urlLabel = nullptr;
    /// Says that the URL works for this run only while the credential store refuses its token.
    QLabel* m_tokenNote = nullptr;
    hx::ui::components::Button* m_copyUrlButton = nullptr;
    QLabel* m_firstClientHeading = nullptr;
    hx::ui::components::Badge* m_recommendedBadge = nullptr;
    QLabel* m_firstClientSteps = nullptr;
    QLabel* m_loopbackNote = nullptr;
    QLabel* m_secondClientHeading = nullptr;
    QLabel* m_secondClientLabel = nullptr;
    hx::ui::widgets::TextEdit* m_configBox = nullptr;
    hx::ui::components::Button* m_copyConfigButton = nullptr;
    QLabel* m_anyClientNote = nullptr;
    QLabel* m_visionIntro = nullptr;
    QLabel* m_endpointLabel = nullptr;
    QLineEdit* m_endpointField = nullptr;
    QLabel* m_modelLabel = nullptr;
    QLineEdit* m_modelField = nullptr;
    QLabel* m_keyLabel = nullptr;
    QLineEdit* m_keyField = nullptr;
    hx::ui::components::Button* m_testButton = nullptr;
    QLabel* m_visionStatus = nullptr;
    QLabel* m_visionWarning = nullptr;
    QLabel* m_promptLabel = nullptr;
    hx::ui::components::Button* m_copyPromptButton = nullptr;
    QLabel* m_footerNote = nullptr;
};

} // namespace tessary::scripting
