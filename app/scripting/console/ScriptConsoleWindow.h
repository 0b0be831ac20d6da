#pragma once

#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/output/ScriptOutputView.h"
#include "framework/codeeditor/CodeCompletion.h"
#include "framework/ui/windows/ModernMainWindow.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class BoardTabBar;
class BoardWindow;
class QAction;
class QDir;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QTimer;
class QVBoxLayout;

namespace hx::ui::components {
class Toolbar;
}

namespace hx::ui::widgets {
class CodeEditor;
class TextEdit;
} // namespace hx::ui::widgets

namespace tessary::scripting {

class ScriptDocument;

/// The Luau console: a window of script tabs in one code editor, with completion, an output pane below and quick help
/// on the right. Runs go through the scripting service; the open scripts, saved or not, come back at the next start.
/// Closing the window only hides it, and it asks before it lets unsaved scripts go.
///
/// Each group of members below is implemented in the file named in its heading.
class ScriptConsoleWindow : public ModernMainWindow, public ScriptConsoleHandle
{
    Q_OBJECT

public:
    // Window (ScriptConsoleWindow.cpp)

    /// `service` may be null: then nothing runs and there are no recent scripts. The console is always a top-level
    /// window, so `parent` is not used.
    ScriptConsoleWindow(ScriptingService* service, BoardWindow* boardWindow, QWidget* parent = nullptr);
    ~ScriptConsoleWindow() override;

    QWidget* Window() override { return this; }
    hx::ui::widgets::CodeEditor* Editor() const;
    ScriptOutputView* OutputView() const { return m_outputView; }

    // Menus, actions and texts (ScriptConsoleMenus.cpp)

    /// Sets every text of the console in the current language.
    void Translate() override;
    /// Follows the shortcut preferences of the "script_editor" category.
    void ApplyShortcutSettings();

    // View state (ScriptConsoleViewState.cpp). Zoom, white space and wrapping are remembered; the rest starts anew.

    void LoadEditorViewState();
    void ApplyEditorViewState();
    void SaveEditorViewState();
    void OnEditorZoomChanged(int pointSize);
    int GetZoomPointSize() const;
    /// Clamped to 6..48, for the editor and every tab.
    void SetZoomPointSize(int pointSize);
    void SetWhitespaceVisible(bool visible);
    bool IsWhitespaceVisible() const { return m_showWhitespace; }
    void SetOutputWordWrapEnabled(bool enabled);
    bool IsOutputWordWrapEnabled() const { return m_wrapOutput; }
    void SetOutputVisible(bool visible);
    /// False also while the pane is dragged shut below the editor.
    bool IsOutputVisible() const;
    void SetQuickHelpVisible(bool visible);
    bool IsQuickHelpVisible() const;
    /// Both splitters at 3 : 1.
    void InitializeSplitterSizes();
    /// Keeps the content clear of a custom title bar.
    void UpdateContentMargins();

    // Runs and output (ScriptConsoleRuns.cpp)

    /// Runs the selection, or the whole tab without one; false when nothing ran or the run failed. While a run of the
    /// console waits in a form, another is refused with a line in the output.
    bool RunActiveScript();
    void OnRunClicked();
    /// Appends a separator, the run's log lines and its result or error, and brings the console to the front; an error
    /// also shows the output pane when it was hidden or dragged shut.
    void ShowOutcome(const ScriptRunOutcome& outcome) override;
    void AppendResult(const ScriptRunOutcome& outcome);
    void AppendOutput(ScriptOutputCategory category, const QString& message, const QString& source, int line);
    /// A script's log line: level 1 is a warning, 2 an error, anything else information.
    void AppendLog(int level, const QString& message, const QString& source, int line);
    void OnClearClicked();
    QString OutputText() const;
    /// Turns the selection, or the whole tab, into an action of the Scripts menu under a name the user gives.
    void OnRegisterAsActionClicked();
    void OnReloadScriptsClicked();

    // Quick help (ScriptConsoleQuickHelp.cpp)

    /// Documents the API member at the caret, or says how to get there.
    void UpdateQuickHelp();
    /// Documents an entry of the completion popup while the user browses it.
    void ShowQuickHelp(const hx::ui::widgets::CodeCompletion& entry);
    QString QuickHelpText() const;

    // Tabs and documents (ScriptConsoleTabs.cpp). There is always at least one tab.

    /// Appends an untitled tab without showing it.
    ScriptDocument* CreateDocument();
    void CreateInitialDocument();
    void OnNewClicked();
    void NewDocument();
    /// Shows the tab; an index outside the tabs does nothing.
    void ActivateDocument(int index);
    void ActivateDocumentIndex(int index) { ActivateDocument(index); }
    /// Asks about unsaved changes first.
    void CloseDocument(int index);
    void CloseDocumentAt(int index) { CloseDocument(index); }
    void OnCloseTabClicked();
    /// Follows a tab that the tab bar moved.
    void OnTabMoved(int from, int to);
    void MoveDocument(int from, int to);
    /// Keeps the editor's caret and scroll with the shown tab.
    void StoreActiveDocumentState();
    /// "Untitled %1" in the language shown.
    QString UntitledName(int number) const;
    void RefreshTabBar();
    void UpdateWindowTitle();
    /// Asks whether to save the document's changes; true when it may go. Dismissing the question keeps it.
    bool ConfirmSaveDocument(ScriptDocument* document);
    /// Asks about every unsaved tab, saving those the user chose to save and noting those to discard; false keeps the
    /// window open and discards nothing.
    bool AskBeforeClosing() override;
    void ForgetCloseAnswers() override;
    /// Back to the file's text, or empty without one; clean either way.
    void DiscardDocumentChanges(ScriptDocument* document);
    ScriptDocument* ActiveDocument() const;
    /// Null outside the tabs.
    ScriptDocument* DocumentAt(int index) const;
    QString ActiveDocumentTitle() const;
    int ActiveDocumentIndex() const { return m_activeIndex; }
    int DocumentCount() const { return int(m_documents.size()); }
    bool IsActiveDocumentDirty() const;
    bool HasUnsavedDocuments() const;
    /// -1 when it is none of the tabs.
    int IndexOfDocument(const ScriptDocument* document) const;

    // Session (ScriptConsoleSession.cpp): the tabs as they are, written shortly after every change.

    /// "TESSARY_SCRIPT_EDITOR_SESSION_DIR", or "script_editor/session" in the application's data folder.
    QString SessionStorageRoot() const;
    /// Writes the session once the changes have paused for a moment.
    void ScheduleSessionSave();
    void SaveSessionNow();
    /// True when the session file was written.
    bool WriteSession();
    /// Reads the session file and, after its tabs, every copy that it does not name, as an unsaved tab of its own.
    void RestoreSession();
    /// Recreates the tabs that the session names; the position of the one to show, or -1.
    int RestoreSessionTabs(const QJsonObject& session, const QDir& folder, QSet<QString>& keep);
    /// Adds a tab for each copy that `keep` does not name; false when one of them could not be read.
    bool RestoreUnnamedCopies(const QDir& folder, QSet<QString>& keep);
    /// Moves a session file that could not be read out of the way of the next write.
    void SetAsideUnreadableSession(const QDir& folder);
    /// Drops the open tabs, without a question and without writing the session, and reads the session as a start of
    /// the program does.
    void ReopenSession();
    /// Deletes the tab copies that none of `keep` names.
    void CleanupSessionFiles(const QSet<QString>& keep);

    // Templates (ScriptConsoleTemplates.cpp)

    int TemplateCount() const;
    void RebuildTemplatesMenu();
    /// Into the shown tab when it is fresh, else into a new one.
    void OpenTemplate(int index);

    // Opening and saving (ScriptConsoleFiles.cpp)

    void OnOpenClicked();
    /// Shows the tab that has the file already, else opens it, in the shown tab when that is fresh.
    bool OpenScriptPath(const QString& path);
    void OnSaveClicked();
    void OnSaveAsClicked();
    /// Asks for a path when the document has none, or for `saveAs`; false when it was not saved.
    bool SaveDocument(ScriptDocument* document, bool saveAs);
    void RebuildRecentScriptsMenu();
    /// Opens a recent script, or takes it off the list when it is gone.
    void OnRecentScriptTriggered(const QString& path);
    /// Shows ampersands as they are and makes no mnemonic of them.
    static QString EscapeMenuText(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    QString windowStateSettingsKey() const override;

private:
    /// Around the content, below a custom title bar.
    static constexpr int kContentMarginPx = 12;
    /// What the editor shows at least and at most.
    static constexpr int kMinZoomPointSize = 6;
    static constexpr int kMaxZoomPointSize = 48;

    struct ActionRow;
    static const std::vector<ActionRow>& ActionRows();

    void Initialize();
    void CreateMenus();
    void PlaceMenus();
    QWidget* CreateContent();
    void ApplyEditorDefaults();
    /// Sets `action`'s checked state without calling its handler.
    static void SyncChecked(QAction* action, bool checked);
    /// Each run of the font of a document's text follows the console's zoom.
    void ApplyZoomToDocument(ScriptDocument* document, int pointSize) const;
    /// Shown, but dragged down to nothing in the editor splitter.
    bool IsOutputCollapsed() const;
    void RemoveDocument(int index);
    /// "tab-" and a fresh UUID.
    static QString NewSessionTempName();

    // Collaborators
    ScriptingService* m_service = nullptr;
    BoardWindow* m_boardWindow = nullptr;

    // Documents, one per tab in tab order
    std::vector<std::unique_ptr<ScriptDocument>> m_documents;
    int m_activeIndex = -1;
    int m_nextUntitledNumber = 1;
    /// The answers of a close, kept until the window closes: nothing is discarded before the last question.
    bool m_closeAnswered = false;
    QList<QPointer<ScriptDocument>> m_discardOnClose;

    // Content
    QPointer<hx::ui::widgets::CodeEditor> m_editor;
    ScriptOutputView* m_outputView = nullptr;
    QLabel* m_outputLabel = nullptr;
    QWidget* m_outputPane = nullptr;
    hx::ui::components::Toolbar* m_toolbar = nullptr;
    QSplitter* m_editorSplitter = nullptr;
    QSplitter* m_contentSplitter = nullptr;
    QWidget* m_quickHelpPane = nullptr;
    QLabel* m_quickHelpLabel = nullptr;
    hx::ui::widgets::TextEdit* m_quickHelpView = nullptr;
    QVBoxLayout* m_rootLayout = nullptr;
    BoardTabBar* m_tabBar = nullptr;
    /// Shared by completion, signature help and quick help; built once.
    QList<hx::ui::widgets::CodeCompletion> m_completions;
    bool m_splitterSizesInitialized = false;

    // Runs
    /// A run of the console is under way, perhaps waiting in a form: the console starts no other inside it.
    bool m_running = false;

    // View state
    /// 0: the editor's own size.
    int m_zoomPointSize = 0;
    bool m_showWhitespace = false;
    bool m_wrapOutput = true;

    // Menus and actions
    QMenuBar* m_titleBarMenuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_recentScriptsMenu = nullptr;
    QList<QAction*> m_recentScriptActions;
    QAction* m_noRecentScriptsAction = nullptr;
    QAction* m_clearRecentScriptsAction = nullptr;
    QMenu* m_templatesMenu = nullptr;
    QMenu* m_runMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_registerAction = nullptr;
    QAction* m_closeTabAction = nullptr;
    QAction* m_runAction = nullptr;
    QAction* m_runSelectionAction = nullptr;
    QAction* m_reloadScriptsAction = nullptr;
    QAction* m_clearOutputAction = nullptr;
    QAction* m_quickHelpAction = nullptr;
    QAction* m_outputAction = nullptr;
    QAction* m_showWhitespaceAction = nullptr;
    QAction* m_wrapTextAction = nullptr;

    // Session
    QTimer* m_sessionSaveTimer = nullptr;
    /// Set once the session was read well: only then may copies that no tab uses go.
    bool m_sessionFilesMayBeCleaned = false;
    /// False when a session file that could not be read is still in the way: nothing may be written over it.
    bool m_mayWriteSessionFile = true;
    /// No session is written or scheduled while it is being read.
    bool m_restoringSession = false;
    /// What the session file last said of each tab, by the name of its copy: a tab whose copy cannot be written now
    /// keeps its entry and its older copy.
    QHash<QString, QJsonObject> m_sessionEntries;
};

} // namespace tessary::scripting
