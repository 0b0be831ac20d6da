/*
 * Builds the console's widgets, connects them to the class's other methods and takes the window
 * down again. The constructor calls Initialize, where the order counts: menus, content, editor
 * set-up, session, window state and finally the texts. One editor serves all tabs by showing the
 * active tab's document, so its caret and scroll are stored with that tab before the session is
 * written. Closing first settles the unsaved tabs, then discards, then saves. The destructor
 * writes the session once more while the documents still exist.
 */
#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/board/tabs/BoardTabBar.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/completion/ScriptCompletions.h"
#include "app/scripting/completion/ScriptEditorCompletion.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/codeeditor/LineNumberGutter.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/containers/Toolbar.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tessary::scripting {
namespace {

constexpr QSize kMinimumSize(760, 520);
constexpr QSize kInitialSize(1040, 780);
constexpr int kGripSizePx = 10;
constexpr int kRootSpacingPx = 8;
constexpr int kTabRowSpacingPx = 6;
constexpr int kPaneSpacingPx = 4;
constexpr QSize kToolbarIconSize(18, 18);
constexpr int kEditorMinimumHeightPx = 180;
constexpr int kQuickHelpMinimumWidthPx = 220;
// How long the changes must pause before the session is written.
constexpr int kSessionSaveDelayMs = 750;

/// A label above a pane, and the pane's body below it.
QWidget* MakePane(QWidget* parent, QLabel*& label, const QString& title, QWidget* body)
{
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPaneSpacingPx);
    // Handed back through the reference, so that the caller can set the text again in another
    // language.
    label = new QLabel(title, pane);
    layout->addWidget(label, 0);
    body->setParent(pane);
    // The stretch of 1 against the label's 0 gives the body all the extra height.
    layout->addWidget(body, 1);
    return pane;
}

} // namespace

// The base class gets no parent, which makes this a top-level window. Initialize comes last, after
// the object name and the sizes are set.
ScriptConsoleWindow::ScriptConsoleWindow(ScriptingService* service, BoardWindow* boardWindow, QWidget* /*parent*/)
    : ModernMainWindow(hx::input::InputManager::Get(), nullptr, ChromeStyle::Auto, false)
    , m_service(service)
    , m_boardWindow(boardWindow)
{
    setObjectName(QStringLiteral("scriptConsoleWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icons/foldercode.svg")));
    setMinimumSize(kMinimumSize);
    resize(kInitialSize);
    GetResizeMoveFilter()->SetGripSize(kGripSizePx);
    Initialize();
}

ScriptConsoleWindow::~ScriptConsoleWindow()
{
    // A pending save is dropped, because the session is written directly in the next step.
    m_sessionSaveTimer->stop();
    // Has to come before the documents are cleared, as it is their tabs that are written.
    WriteSession();
    // The editor must not go on showing a document that is about to be destroyed.
    if (m_editor)
        m_editor->setDocument(new QTextDocument(m_editor));
    // Done here and not left to the members' destructors, so the documents go while the window and
    // its widgets are still whole.
    m_documents.clear();
}

hx::ui::widgets::CodeEditor* ScriptConsoleWindow::Editor() const
{
    return m_editor;
}

void ScriptConsoleWindow::Initialize()
{
    // Comes before the content, because the toolbar there takes the actions created here.
    CreateMenus();
    setCentralWidget(CreateContent());
    ApplyEditorDefaults();

    m_sessionSaveTimer = new QTimer(this);
    // Fires once per start; starting it again while it runs begins the wait anew, so a burst of
    // changes ends in one write.
    m_sessionSaveTimer->setSingleShot(true);
    m_sessionSaveTimer->setInterval(kSessionSaveDelayMs);
    connect(m_sessionSaveTimer, &QTimer::timeout, this, &ScriptConsoleWindow::WriteSession);

    if (m_service)
        connect(m_service, &ScriptingService::recentScriptsChanged, this,
                &ScriptConsoleWindow::RebuildRecentScriptsMenu);

    // While this is set no session is written or scheduled, so a half-read session cannot replace
    // the one on disk.
    m_restoringSession = true;
    RestoreSession();
    m_restoringSession = false;
    // The rest of the class counts on at least one tab, also at a first start or after a session
    // that gave none.
    if (m_documents.empty())
        CreateInitialDocument();

    RestoreWindowStateFromSettings();

    if (const QPointer<hx::ui::UserPreferences> preferences = hx::ui::UserPreferences::Get()) {
        connect(preferences, &hx::ui::UserPreferences::settingChanged, this, [this](const QString& category) {
            if (category == Settings::Categories::SCRIPT_EDITOR)
                ApplyShortcutSettings();
        });
    }
    // Last, when the menus, panes and tabs that take the texts all exist.
    Translate();
}

// Nests the panes: the vertical splitter holds the editor above the output, and the horizontal one
// holds that splitter beside the quick help. CreateMenus must have run, and the editor's settings
// follow in ApplyEditorDefaults.
QWidget* ScriptConsoleWindow::CreateContent()
{
    auto* central = new QWidget(this);
    m_rootLayout = new QVBoxLayout(central);
    m_rootLayout->setContentsMargins(kContentMarginPx, kContentMarginPx, kContentMarginPx, kContentMarginPx);
    m_rootLayout->setSpacing(kRootSpacingPx);

    m_toolbar = new hx::ui::components::Toolbar(central);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(kToolbarIconSize);
    m_toolbar->addActions({m_openAction, m_newAction, m_saveAction});
    m_toolbar->addSeparator();
    m_toolbar->addAction(m_runAction);
    m_toolbar->addSeparator();
    m_toolbar->addActions({m_clearOutputAction, m_wrapTextAction, m_showWhitespaceAction});
    m_rootLayout->addWidget(m_toolbar, 0);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(kTabRowSpacingPx);
    m_tabBar = new BoardTabBar(central);
    m_tabBar->SetReorderable(true);
    tabRow->addWidget(m_tabBar, 1);
    m_rootLayout->addLayout(tabRow, 0);

    m_editorSplitter = new QSplitter(Qt::Vertical, central);
    m_editorSplitter->setObjectName(QStringLiteral("scriptConsoleSplitter"));
    // Lets the user drag the output shut, a state that IsOutputCollapsed detects. The content
    // splitter below forbids it, so quick help goes away only by being hidden.
    m_editorSplitter->setChildrenCollapsible(true);

    auto* editorRow = new QWidget(m_editorSplitter);
    auto* editorLayout = new QHBoxLayout(editorRow);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);
    m_editor = new hx::ui::widgets::CodeEditor(editorRow);
    m_editor->setAcceptRichText(false);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setMinimumHeight(kEditorMinimumHeightPx);
    // The editor makes its own gutter, which sits to its left and takes no share of extra width.
    editorLayout->addWidget(m_editor->CreateLineNumberGutter(editorRow), 0);
    editorLayout->addWidget(m_editor, 1);
    m_editorSplitter->addWidget(editorRow);

    // Created without a parent; MakePane gives it one, and with that an owner.
    m_outputView = new ScriptOutputView;
    m_outputPane = MakePane(m_editorSplitter, m_outputLabel, tr("Output"), m_outputView);
    // Must be added after the editor row: IsOutputCollapsed reads the output's size at index 1.
    m_editorSplitter->addWidget(m_outputPane);
    // Stretch factors share out later changes of the window's size; the sizes at the start come
    // from InitializeSplitterSizes.
    m_editorSplitter->setStretchFactor(0, 3);
    m_editorSplitter->setStretchFactor(1, 1);

    m_quickHelpView = new hx::ui::widgets::TextEdit;
    m_quickHelpView->setReadOnly(true);
    m_quickHelpView->setAcceptRichText(true);
    m_quickHelpView->setMinimumWidth(kQuickHelpMinimumWidthPx);
    m_quickHelpPane = MakePane(central, m_quickHelpLabel, tr("Quick Help"), m_quickHelpView);

    m_contentSplitter = new QSplitter(Qt::Horizontal, central);
    m_contentSplitter->setObjectName(QStringLiteral("scriptConsoleContentSplitter"));
    m_contentSplitter->setChildrenCollapsible(false);
    m_contentSplitter->addWidget(m_editorSplitter);
    m_contentSplitter->addWidget(m_quickHelpPane);
    m_contentSplitter->setStretchFactor(0, 3);
    m_contentSplitter->setStretchFactor(1, 1);
    m_rootLayout->addWidget(m_contentSplitter, 1);

    connect(m_tabBar, &BoardTabBar::tabActivated, this, &ScriptConsoleWindow::ActivateDocument);
    connect(m_tabBar, &BoardTabBar::tabCloseRequested, this, &ScriptConsoleWindow::CloseDocument);
    connect(m_tabBar, &BoardTabBar::tabMoved, this, &ScriptConsoleWindow::OnTabMoved);
    connect(this, &ModernMainWindow::TitleBarOffsetChanged, this, &ScriptConsoleWindow::UpdateContentMargins);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &ScriptConsoleWindow::UpdateQuickHelp);
    // "Output" tells whether the pane can be seen, also after it is dragged shut or open again.
    connect(m_editorSplitter, &QSplitter::splitterMoved, this,
            [this] { SyncChecked(m_outputAction, IsOutputVisible()); });

    UpdateContentMargins();
    UpdateQuickHelp();
    // Put off until control is back in the event loop, since the splitters have no final size
    // here. If they still have none then, the call changes nothing and the first show tries again.
    QTimer::singleShot(0, this, &ScriptConsoleWindow::InitializeSplitterSizes);
    return central;
}

void ScriptConsoleWindow::ApplyEditorDefaults()
{
    // Read before the end of this method applies it, and before zoomChanged is connected, whose
    // handler writes all the view values to the store.
    LoadEditorViewState();

    m_editor->SetTabWidth(4);
    m_editor->SetIndentWithSpaces(true);
    m_editor->SetAutoIndentEnabled(true);
    m_editor->SetAutoPairingEnabled(true);
    // Luau's line comment.
    m_editor->SetCommentPrefix(QStringLiteral("--"));
    m_editor->SetCompletionEnabled(true);

    // Built again only for a new language: plug-ins and settings that change later do not change what the API
    // declares.
    m_completions = BuildScriptCompletions(m_service);
    // Receives the address of the member. changeEvent assigns a new list to that same member, so
    // the address stays good for the window's life.
    InstallScriptCompletion(m_editor, &m_completions);

    connect(m_editor, &hx::ui::widgets::CodeEditor::runRequested, this, &ScriptConsoleWindow::OnRunClicked);
    connect(m_editor, &hx::ui::widgets::CodeEditor::zoomChanged, this, &ScriptConsoleWindow::OnEditorZoomChanged);
    connect(m_editor, &hx::ui::widgets::CodeEditor::completionPreviewed, this, &ScriptConsoleWindow::ShowQuickHelp);

    ApplyEditorViewState();
}

QString ScriptConsoleWindow::windowStateSettingsKey() const
{
    // Names the stored window state; under another key the remembered state would not be found.
    return QStringLiteral("script_console_window");
}

void ScriptConsoleWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The catalogue holds its descriptions in the language it was built in.
        if (m_editor) {
            m_completions = BuildScriptCompletions(m_service);
            // The editor is given the new list explicitly, so the popup changes language along
            // with the menus.
            m_editor->SetCompletions(m_completions);
        }
        Translate();
    }
    ModernMainWindow::changeEvent(event);
}

void ScriptConsoleWindow::showEvent(QShowEvent* event)
{
    ModernMainWindow::showEvent(event);
    // Repeated at each show, as the title bar's height can differ from what it was when the
    // content was built.
    UpdateContentMargins();
    // Later shows keep the sizes the user chose.
    if (!m_splitterSizesInitialized) {
        // Set before the timer fires, so a second show in the meantime does not queue another
        // reset of the sizes.
        m_splitterSizesInitialized = true;
        QTimer::singleShot(0, this, &ScriptConsoleWindow::InitializeSplitterSizes);
    }
}

void ScriptConsoleWindow::closeEvent(QCloseEvent* event)
{
    // When the questions were already answered through AskBeforeClosing, they are not asked a
    // second time here.
    if (!m_closeAnswered && !AskBeforeClosing()) {
        // The window stays open, with nothing discarded and no session written by this close.
        event->ignore();
        return;
    }
    // Only now that every question is answered: what the user discarded must not come back with the session.
    for (const QPointer<ScriptDocument>& document : std::exchange(m_discardOnClose, {})) {
        // A document may have been destroyed, saved or removed from the tabs since the answer;
        // then there is nothing left to discard. The exchange has emptied the list, so the answers
        // serve one close only.
        if (document && document->IsDirty() && IndexOfDocument(document) >= 0)
            DiscardDocumentChanges(document);
    }
    // The window can be shown and closed again, and the next close must ask anew.
    m_closeAnswered = false;
    // Before the session is saved, so that it gets the shown tab's latest caret and scroll.
    StoreActiveDocumentState();
    SaveEditorViewState();
    SaveSessionNow();
    ModernMainWindow::closeEvent(event);
}

} // namespace tessary::scripting
