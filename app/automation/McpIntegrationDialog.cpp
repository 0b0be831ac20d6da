// Building the MCP dialog's controls, their texts, and loading them from the preferences.

#include "app/automation/McpIntegrationDialog.h"
#include "framework/input/InputGesture.h"

#include "app/automation/servers/ServersModule.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingService.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/Badge.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/containers/SimpleWidget.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tessary::scripting {
namespace {

// Ports below 1024 need special rights on many Unix systems, and 65535 is the highest a 16-bit
// port number can be.
constexpr int kMinPort = 1024;
constexpr int kMaxPort = 65535;
// Shown by Refresh() when the stored port is missing or outside the range above.
constexpr int kDefaultPort = 57321;
constexpr QSize kMinimumSize{480, 360};
/// How long the port box rests before its port is taken.
constexpr int kPortSettleMs = 1000;
constexpr QSize kInitialSize{600, 640};
constexpr QSize kScrollMinimumSize{460, 360};
constexpr int kContentMarginPx = 4;
constexpr int kContentSpacingPx = 10;
constexpr int kBadgeRowSpacingPx = 6;
// The config box follows the height of its text between these two bounds; beyond the upper one it
// scrolls.
constexpr int kConfigMinHeightPx = 90;
constexpr int kConfigMaxHeightPx = 150;
// Only a hint in the empty endpoint field: the field's text stays empty while it shows. It is an
// address, so it is not translated.
const QString kEndpointPlaceholder = QStringLiteral("http://127.0.0.1:1234/v1");

QFont HeadingFont()
{
    QFont font = hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM);
    font.setBold(true);
    return font;
}

// Without `plain`, QLabel decides from the content whether to render it as rich text, so a text
// with something like a tag in it could lose characters. Plain text also keeps line breaks, which
// the numbered steps rely on.
QLabel* NewLabel(QWidget* parent, const char* objectName = nullptr, bool wrap = false, bool plain = false)
{
    auto* label = new QLabel(parent);
    if (objectName)
        label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(wrap);
    if (plain)
        label->setTextFormat(Qt::PlainText);
    return label;
}

// Without preferences the result is an invalid QVariant, which reads as false, 0 or an empty
// string, so callers need no check of their own.
QVariant Preference(const QString& key)
{
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    return preferences ? preferences->GetSettingValue(Settings::Categories::SCRIPTING, key, false) : QVariant();
}

} // namespace

// The service is the QObject parent, so this object goes when the service does. Refresh() uses the
// controls without checking them, so BuildContent() must have run by the time build() returns.
// Translate() then fills in the texts, which the builders leave empty.
McpIntegrationDialog::McpIntegrationDialog(QWidget* parentWindow, ScriptingService* service)
    : QObject(service)
    , m_service(service)
{
    m_box = hx::ui::widgets::MessageBoxDialog::Builder(parentWindow)
                .withTitle(tr("MCP Integration"))
                .withButtons(QMessageBox::Close)
                .withCustomContent([this](QWidget* content, QVBoxLayout* layout) { BuildContent(content, layout); })
                .resizable(true)
                .build();
    m_box->setObjectName(QStringLiteral("mcpIntegrationDialog"));
    // The box can be closed before the port has rested for kPortSettleMs, so a port still waiting
    // is taken here and not left to the timer.
    connect(m_box, &QDialog::finished, this, &McpIntegrationDialog::StorePendingPort);
    m_box->setMinimumSize(kMinimumSize);
    m_box->resize(kInitialSize);
    Translate();
    Refresh();
}

McpIntegrationDialog::~McpIntegrationDialog()
{
    // This has to come before the delete, because the port box is a child of the dialog box and
    // goes with it. If the box is gone already, the pointer holds null and the delete does
    // nothing.
    StorePendingPort();
    delete m_box.data();
}

hx::ui::widgets::MessageBoxDialog* McpIntegrationDialog::MessageBox() const
{
    return m_box;
}

// The order of the Build calls is the order of the sections from top to bottom. ConnectSignals()
// comes last because it needs the controls that the groups create; a connection from a null sender
// would fail.
void McpIntegrationDialog::BuildContent(QWidget* content, QVBoxLayout* layout)
{
    auto* scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("mcpContentScroll"));
    // Lets the inner widget follow the width of the view. With the horizontal scroll bar off, a
    // widget that kept its own width could be cut off at the right; this way the long labels wrap
    // instead.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumSize(kScrollMinimumSize);

    auto* inner = new hx::ui::components::SimpleWidget(scroll);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(kContentMarginPx, kContentMarginPx, kContentMarginPx, kContentMarginPx);
    column->setSpacing(kContentSpacingPx);
    BuildIntro(inner, column);
    BuildServerGroup(inner, column);
    BuildClientGroup(inner, column);
    BuildVisionGroup(inner, column);
    BuildPromptGroup(inner, column);
    // Loaded, saved and checked like the rest, but not shown.
    m_visionGroup->hide();
    m_footerNote = NewLabel(inner, nullptr, true);
    column->addWidget(m_footerNote);
    // Takes up the spare height, so that the groups stay together at the top when they are
    // collapsed or the dialog is made taller.
    column->addStretch();

    // The scroll area owns the inner widget from here on. The layout is set on it beforehand,
    // since a layout added after this call could leave the contents unshown.
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    ConnectSignals();
}

// The group gets no title here: Translate() sets it, so that a change of language reaches it as
// well. The object name is fixed and does not depend on the language.
hx::ui::widgets::CollapsibleGroup* McpIntegrationDialog::CreateGroup(QWidget* parent, QBoxLayout* layout,
                                                                     const QString& objectName, bool expanded)
{
    auto* group = new hx::ui::widgets::CollapsibleGroup(parent);
    group->setObjectName(objectName);
    group->SetExpanded(expanded);
    layout->addWidget(group);
    return group;
}

void McpIntegrationDialog::BuildIntro(QWidget* parent, QVBoxLayout* layout)
{
    m_intro = NewLabel(parent, "mcpIntro", true);
    m_status = NewLabel(parent, "mcpStatus", true, true);
    layout->addWidget(m_intro);
    layout->addWidget(m_status);
}

void McpIntegrationDialog::BuildServerGroup(QWidget* parent, QVBoxLayout* layout)
{
    m_serverGroup = CreateGroup(parent, layout, QStringLiteral("mcpServerGroup"), true);
    QWidget* body = m_serverGroup->GetContentWidget();
    QVBoxLayout* column = m_serverGroup->GetContentLayout();
    m_enableToggle = new hx::ui::components::Toggle(body);
    m_writesToggle = new hx::ui::components::Toggle(body);
    column->addWidget(m_enableToggle);
    column->addWidget(m_writesToggle);

    auto* row = new QHBoxLayout;
    m_portLabel = NewLabel(body);
    m_portBox = new hx::ui::components::SpinBox(body);
    m_portBox->setObjectName(QStringLiteral("mcpPort"));
    m_portBox->setRange(kMinPort, kMaxPort);
    // Each port on the way to the one typed would restart the server.
    m_portBox->setKeyboardTracking(false);
    row->addWidget(m_portLabel);
    row->addWidget(m_portBox);
    row->addStretch();
    column->addLayout(row);
}

void McpIntegrationDialog::BuildClientGroup(QWidget* parent, QVBoxLayout* layout)
{
    m_clientGroup = CreateGroup(parent, layout, QStringLiteral("mcpClientGroup"), true);
    QWidget* body = m_clientGroup->GetContentWidget();
    QVBoxLayout* column = m_clientGroup->GetContentLayout();

    m_urlLabel = NewLabel(body, "mcpUrlLabel", true, true);
    // Lets the user mark the address and copy it by hand, as an alternative to the button below.
    m_urlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tokenNote = NewLabel(body, "mcpTokenNote", true, true);
    m_copyUrlButton = new hx::ui::components::Button(body);
    column->addWidget(m_urlLabel);
    column->addWidget(m_tokenNote);
    column->addWidget(m_copyUrlButton, 0, Qt::AlignLeft);

    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(kBadgeRowSpacingPx);
    m_firstClientHeading = NewLabel(body);
    m_firstClientHeading->setFont(HeadingFont());
    m_recommendedBadge = new hx::ui::components::Badge(body);
    m_recommendedBadge->setObjectName(QStringLiteral("mcpRecommendedBadge"));
    headingRow->addWidget(m_firstClientHeading);
    headingRow->addWidget(m_recommendedBadge);
    headingRow->addStretch();
    column->addLayout(headingRow);

    m_firstClientSteps = NewLabel(body, "mcpUnslothSteps", true, true);
    m_loopbackNote = NewLabel(body, nullptr, true, true);
    m_secondClientHeading = NewLabel(body);
    m_secondClientHeading->setFont(HeadingFont());
    m_secondClientLabel = NewLabel(body, "mcpLmStudioLabel", true);
    m_configBox = new hx::ui::widgets::TextEdit(body);
    m_configBox->setObjectName(QStringLiteral("mcpConfigText"));
    // The copy button takes its text from this box, so keeping it read-only means that what is
    // copied is the entry as it was put in, not something typed over it.
    m_configBox->setReadOnly(true);
    // The address with its token is wider than the dialog: it breaks where the box ends, which changes only how it
    // looks, and the JSON's own lines stay as they are.
    m_configBox->setLineWrapMode(QTextEdit::WidgetWidth);
    m_configBox->setWordWrapMode(QTextOption::WrapAnywhere);
    m_configBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_configBox->setMinimumHeight(kConfigMinHeightPx);
    m_configBox->setMaximumHeight(kConfigMaxHeightPx);
    // As tall as the entry, within those bounds, so that the whole of it shows without a scroll.
    connect(m_configBox->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, m_configBox,
            [box = m_configBox](const QSizeF& size) {
                // Rounded up so that a fraction of a pixel doesn't cut the last line, plus the
                // frame at top and bottom. With a frame 1 wide, a text 100.4 high needs 101 + 2 =
                // 103, which becomes the minimum. A text 40 high still gets 90, and one 400 high
                // gets 150 and scrolls.
                const int needed = int(std::ceil(size.height())) + 2 * box->frameWidth();
                box->setMinimumHeight(std::clamp(needed, kConfigMinHeightPx, kConfigMaxHeightPx));
            });
    m_copyConfigButton = new hx::ui::components::Button(body);
    m_anyClientNote = NewLabel(body, nullptr, true);
    column->addWidget(m_firstClientSteps);
    column->addWidget(m_loopbackNote);
    column->addWidget(m_secondClientHeading);
    column->addWidget(m_secondClientLabel);
    column->addWidget(m_configBox);
    column->addWidget(m_copyConfigButton, 0, Qt::AlignLeft);
    column->addWidget(m_anyClientNote);
}

void McpIntegrationDialog::BuildVisionGroup(QWidget* parent, QVBoxLayout* layout)
{
    m_visionGroup = CreateGroup(parent, layout, QStringLiteral("mcpVisionGroup"), false);
    QWidget* body = m_visionGroup->GetContentWidget();
    QVBoxLayout* column = m_visionGroup->GetContentLayout();
    m_visionIntro = NewLabel(body, nullptr, true);
    column->addWidget(m_visionIntro);

    auto* grid = new QGridLayout;
    // The fields in column 1 take all the spare width; the labels in column 0 keep the width they
    // need.
    grid->setColumnStretch(1, 1);
    m_endpointLabel = NewLabel(body);
    m_endpointField = new QLineEdit(body);
    m_modelLabel = NewLabel(body);
    m_modelField = new QLineEdit(body);
    m_keyLabel = NewLabel(body);
    m_keyField = new QLineEdit(body);
    // Shows dots in place of the key, also when Refresh() loads a stored one.
    m_keyField->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_endpointLabel, 0, 0);
    grid->addWidget(m_endpointField, 0, 1);
    grid->addWidget(m_modelLabel, 1, 0);
    grid->addWidget(m_modelField, 1, 1);
    grid->addWidget(m_keyLabel, 2, 0);
    grid->addWidget(m_keyField, 2, 1);
    column->addLayout(grid);

    auto* row = new QHBoxLayout;
    m_testButton = new hx::ui::components::Button(body);
    m_visionStatus = NewLabel(body, nullptr, true, true);
    row->addWidget(m_testButton);
    row->addWidget(m_visionStatus, 1);
    column->addLayout(row);
    m_visionWarning = NewLabel(body, nullptr, true, true);
    column->addWidget(m_visionWarning);
}

void McpIntegrationDialog::BuildPromptGroup(QWidget* parent, QVBoxLayout* layout)
{
    m_promptGroup = CreateGroup(parent, layout, QStringLiteral("mcpPromptGroup"), false);
    QWidget* body = m_promptGroup->GetContentWidget();
    m_promptLabel = NewLabel(body, nullptr, true);
    m_copyPromptButton = new hx::ui::components::Button(body);
    m_promptGroup->GetContentLayout()->addWidget(m_promptLabel);
    m_promptGroup->GetContentLayout()->addWidget(m_copyPromptButton, 0, Qt::AlignLeft);
}

// The toggles act at once, while a port goes through a delay, as each new port means a restart of
// the server. To be called once, after the controls exist: a second call would connect each
// handler twice.
void McpIntegrationDialog::ConnectSignals()
{
    // toggled() is also emitted when code changes the state, not just on a click, which is why
    // Refresh() blocks the signals while it loads.
    connect(m_enableToggle, &QCheckBox::toggled, this, &McpIntegrationDialog::OnToggleEnabled);
    connect(m_writesToggle, &QCheckBox::toggled, this, &McpIntegrationDialog::OnToggleWrites);
    connect(m_portBox, &QSpinBox::valueChanged, this, &McpIntegrationDialog::OnPortChanged);
    // One rest gives one timeout. A repeating timer would go on storing the port every second.
    // Starting it again while it runs begins the full interval anew, so a quick series of steps
    // can end in a single store.
    m_portSettle.setSingleShot(true);
    m_portSettle.setInterval(kPortSettleMs);
    connect(&m_portSettle, &QTimer::timeout, this, [this] {
        // Not while an arrow is still held.
        hx::input::AfterDrag([dialog = QPointer(this)] {
            if (dialog)
                dialog->StorePort();
        });
    });
    // Enter or a loss of focus shows that the user is done with the port, so there is no need to
    // wait for the timer.
    connect(m_portBox, &QAbstractSpinBox::editingFinished, this, &McpIntegrationDialog::StorePendingPort);
    // Saves once an edit is finished, by Enter or loss of focus, and not at every key, which would
    // store half-typed addresses and keys.
    for (QLineEdit* field : {m_endpointField, m_modelField, m_keyField})
        connect(field, &QLineEdit::editingFinished, this, &McpIntegrationDialog::SaveVisionSettings);
    connect(m_testButton, &QPushButton::clicked, this, &McpIntegrationDialog::OnTestVision);
    // The label is passed as a function, so that tr() looks it up when it is called and follows a
    // language chosen in the meantime. Its text should match the one Translate() gives the same
    // button; this holds for all three copy buttons.
    connect(m_copyUrlButton, &QPushButton::clicked, this,
            [this] { CopyToClipboard(BuildUrl(), m_copyUrlButton, [] { return tr("Copy URL"); }); });
    connect(m_copyConfigButton, &QPushButton::clicked, this, [this] {
        CopyToClipboard(m_configBox->toPlainText(), m_copyConfigButton, [] { return tr("Copy mcp.json"); });
    });
    connect(m_copyPromptButton, &QPushButton::clicked, this, [this] {
        const servers::Module* module = servers::LoadModule();
        // The prompt comes from the servers module. When that can't be loaded, an empty string is
        // passed on.
        CopyToClipboard(module ? module->SystemPrompt() : QString(), m_copyPromptButton,
                        [] { return tr("Copy system prompt"); });
    });
}

// Holds the fixed texts in one place, so that it can be run again after a change of language
// without building the controls anew. Each control is checked for null before use. Labels missing
// from the tables, such as m_status and m_urlLabel, get no fixed text here; a new control with a
// fixed text needs an entry, or it stays blank.
void McpIntegrationDialog::Translate()
{
    if (!m_box)
        return;
    m_box->SetTitle(tr("MCP Integration"));
    const std::pair<hx::ui::widgets::CollapsibleGroup*, QString> groups[] = {
        {m_serverGroup, tr("Server")},
        {m_clientGroup, tr("Connect a client")},
        {m_visionGroup, tr("Local vision")},
        {m_promptGroup, tr("AI system prompt")},
    };
    for (const auto& [group, title] : groups) {
        if (group)
            group->SetTitle(title);
    }
    const std::pair<QLabel*, QString> labels[] = {
        {m_intro, tr("Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary "
                     "instance.")},
        {m_portLabel, tr("Port")},
        {m_firstClientHeading, tr("Unsloth Desktop")},
        {m_firstClientSteps,
         QStringList{
             tr("1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP."),
             tr("2. Paste the server URL above and leave authentication and headers empty; the token is "
                "already in the URL."),
             tr("3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.")}
             .join(u'\n')},
        {m_loopbackNote, tr("If Remote/LAN access is enabled, the loopback URL still works on this machine.")},
        {m_secondClientHeading, tr("LM Studio")},
        {m_secondClientLabel, tr("Add this entry to mcp.json, then enable it in LM Studio's MCP panel:")},
        {m_anyClientNote, tr("Any MCP client that accepts a streamable HTTP URL can use the same URL.")},
        {m_visionIntro, tr("Local vision endpoint (used by analyze_images):")},
        {m_endpointLabel, tr("Endpoint")},
        {m_modelLabel, tr("Model")},
        {m_keyLabel, tr("API key")},
        {m_promptLabel, tr("Copy this system prompt into your AI client for better results with small local models:")},
        {m_footerNote, tr("Changes apply immediately. Restart your AI client after adding or changing the server.")},
    };
    for (const auto& [label, text] : labels) {
        if (label)
            label->setText(text);
    }
    // Toggles and push buttons share this table because setText() belongs to their common base
    // QAbstractButton.
    const std::pair<QAbstractButton*, QString> buttons[] = {
        {m_enableToggle, tr("Enable MCP server")},
        {m_writesToggle, tr("Allow MCP clients to edit boards")},
        {m_copyUrlButton, tr("Copy URL")},
        {m_copyConfigButton, tr("Copy mcp.json")},
        {m_testButton, tr("Test")},
        {m_copyPromptButton, tr("Copy system prompt")},
    };
    for (const auto& [button, text] : buttons) {
        if (button)
            button->setText(text);
    }
    if (m_recommendedBadge)
        m_recommendedBadge->SetBadgeText(tr("Recommended"));
    if (m_endpointField)
        m_endpointField->setPlaceholderText(kEndpointPlaceholder);
    if (m_modelField)
        m_modelField->setPlaceholderText(tr("Auto (first loaded model)"));
    if (m_keyField)
        m_keyField->setPlaceholderText(tr("Optional"));
    ShowWhetherTheKeyIsKept();
    UpdateDynamicText();
}

// Brings the controls in line with the stored preferences, overwriting what they show. Does
// nothing once the box is gone or while there are no preferences; otherwise each control would be
// reset to an empty or default value.
void McpIntegrationDialog::Refresh()
{
    if (!m_box || !hx::ui::UserPreferences::Get())
        return;
    using namespace Settings::Scripting;
    ShowWhetherTheKeyIsKept();
    {
        // The blockers last until the closing brace. Without them setChecked() and setValue()
        // would reach OnToggleEnabled(), OnToggleWrites() and OnPortChanged() as if the user had
        // made the change, and loading the preferences could store them again or restart the
        // server.
        const QSignalBlocker enable(m_enableToggle);
        const QSignalBlocker writes(m_writesToggle);
        const QSignalBlocker port(m_portBox);
        const QSignalBlocker endpoint(m_endpointField);
        const QSignalBlocker model(m_modelField);
        const QSignalBlocker key(m_keyField);
        m_enableToggle->setChecked(Preference(MCP_ENABLED).toBool());
        m_writesToggle->setChecked(Preference(ALLOW_REMOTE_SCENE_EDITS).toBool());
        const int stored = Preference(MCP_PORT).toInt();
        // A missing port reads as 0 and shows as 57321, and so does a stored 80; 8080 stays as it
        // is. Left to the spin box, both 0 and 80 would be pulled up to 1024 instead. As signals
        // are blocked, the default is shown without being stored by this.
        m_portBox->setValue(stored < kMinPort || stored > kMaxPort ? kDefaultPort : stored);
        m_endpointField->setText(Preference(MCP_VISION_BASE_URL).toString());
        m_modelField->setText(Preference(MCP_VISION_MODEL).toString());
        // A secret: the preference tree reads it from the credential store.
        m_keyField->setText(Preference(MCP_VISION_API_KEY).toString());
    }
    // Runs after the block, once all controls hold their loaded values.
    UpdateDynamicText();
}

// Returns only when the user has closed the box; events are still handled meanwhile.
void McpIntegrationDialog::Exec()
{
    if (!m_box)
        return;
    m_box->exec();
    // A field that still had the focus at closing may not have reported the end of its edit, so
    // the vision settings are saved once more here.
    SaveVisionSettings();
}

} // namespace tessary::scripting
