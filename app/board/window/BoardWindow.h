#pragma once

#include "framework/ui/windows/ModernMainWindow.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

class AiImageEditor;
class AuthManager;
class BoardCanvas;
class Canvas;
class NoteStorage;
class QDir;
class QFileInfo;
class QJsonObject;
class QKeySequence;
class QMenu;
class QPixmap;
class TabSwitcherPopup;
class UndoView;
enum class BoardReferences;
struct BoardTab;
struct BoardTabInfo;
struct SearchResult;

namespace hx::ui {
class UserPreferences;
}
namespace hx::ui::widgets {
class LoadingPage;
class SettingsEditor;
} // namespace hx::ui::widgets
namespace menus {
struct ActionRow;
}

/// The application's one main window. It holds the open boards as tabs over one undo group, and shows one page at a
/// time: the projects page, the loading page or a board's canvas.
///
/// Its first canvas, the default canvas, is never deleted. It serves a tab or waits empty for one, so there is always
/// an active canvas.
///
/// Each group of members below is implemented in the file named in its heading; the fields are in BoardWindowSelf.h.
class BoardWindow : public ModernMainWindow
{
    Q_OBJECT

public:
    BoardWindow(hx::ui::UserPreferences* preferences, hx::input::InputManager* inputManager, QWidget* parent = nullptr);
    ~BoardWindow() override;

    /// A close during a drop comes once the drop has ended (BoardWindow.cpp).
    bool IsClosePending() const override;

    // The open boards (tabs/BoardWindowBoards.cpp). A board's id is that of its tab.

    /// Never null: without a tab, the default canvas.
    Canvas* GetActiveCanvas() const;
    BoardCanvas* GetActiveBoardCanvas() const;
    /// In tab order; without a tab, the default canvas alone.
    QList<BoardCanvas*> GetCanvases() const;
    BoardCanvas* GetCanvasById(const QUuid& id) const;
    QUuid GetCanvasId(BoardCanvas* canvas) const;
    /// For a canvas that no tab shows, these two answer for the active board.
    QString GetCanvasTitle(BoardCanvas* canvas) const;
    QString GetCanvasFilePath(BoardCanvas* canvas) const;
    bool ActivateCanvas(BoardCanvas* canvas);
    int GetOpenTabCount() const;
    /// Null when no tab is open.
    BoardTab* ActiveTab() const;
    int ActiveTabIndex() const;
    QString ActiveTabTitle() const;
    BoardTab* TabForCanvas(BoardCanvas* canvas) const;
    int TabIndexForCanvas(BoardCanvas* canvas) const;
    int TabIndexForProject(const QDir& folder) const;
    /// The active board's file; empty when it has none.
    QString CurrentBoardPath() const;
    QString GetFileName() const;
    /// The active board's notes. Never null.
    NoteStorage* CurrentNoteStorage() const;

    // Switching and closing tabs (tabs/BoardWindowTabs.cpp)

    /// Adds a tab with an empty board that has neither file nor project.
    void NewBoard();
    bool ActivateTab(int index);
    /// False when the tab stays open: with `ask`, the user may cancel, or the save may fail.
    bool CloseTab(int index, bool ask);
    /// With `ask`, every question comes before the first close: a Cancel or a failed save leaves every tab open.
    bool CloseAllTabs(bool ask);
    /// Closes the active tab, unless the user cancels, and shows the projects page.
    void OpenProjectsPage();
    void GoToHomePage();
    /// Both concern the active board.
    void SetReadOnlyMode(bool readOnly);
    bool IsReadOnlyMode() const;

    // Unsaved changes (tabs/BoardWindowModified.cpp)

    bool IsActiveTabDirty() const;
    /// Whether closing the board would lose something, shown or not.
    bool HasUnsavedChanges(const BoardTab& tab) const;
    /// The same, or a drawing that the annotation editor holds unsaved for an item of the board, which the board's
    /// question covers when it closes.
    bool HasUnsavedWork(const BoardTab& tab) const;
    /// A change of a board in the background counts once the board shows; a script's change counts at once.
    void MarkBoardModified(BoardCanvas* canvas);
    /// Yes to save first, No to go on without, Cancel to stop.
    QMessageBox::StandardButton AskIfUserWantsToSaveFile();

    // Opening (files/BoardWindowLoading.cpp). While Shift is held, the open tabs stay.

    /// Takes a board package, a project folder or a file in one. False when nothing was opened.
    bool OpenFileOrProject(const QString& path);
    /// Asks for the file.
    void OpenBoardFile();

    // Saving (files/BoardWindowSaving.cpp)

    /// The active board as the content of a board file.
    QJsonObject Serialize() const;
    /// Asks for a file when the board has none, then goes on as SaveToFile().
    void Save(std::function<void(bool saved)> done = {});
    /// Writes the active board in the background.
    void SaveToFile(const QFileInfo& file, std::function<void(bool saved)> done = {});
    /// Save() and SaveToFile() for the board of any tab, shown or not.
    void SaveBoard(BoardCanvas* canvas, std::function<void(bool saved)> done = {});
    void SaveBoardToFile(BoardCanvas* canvas, const QFileInfo& file, std::function<void(bool saved)> done = {});
    /// How a write that fails is told: in a box that waits for the user, or, where no box may open, as inside a running
    /// script, in a notification.
    enum class SaveFailureNotice { Box, Notification };
    /// SaveBoardToFile() for a caller that answers for a failure itself, as a script does: no box opens, a
    /// notification tells the user, and `done` gets the reason.
    void SaveBoardToFileWithoutBox(BoardCanvas* canvas, const QFileInfo& file,
                                   std::function<void(bool saved, const QString& failure)> done);
    /// Asks for a file when the board has none. True when it was written, or is read-only. `failure` gets the reason
    /// of a write that failed.
    bool SaveTabBlocking(BoardTab* tab, SaveFailureNotice notice = SaveFailureNotice::Box, QString* failure = nullptr);
    /// Writes the annotation file that the item now names into the item's record in its board's file, and nothing
    /// else: the drawing is saved at once, and a board that is not saved yet, or never, must not lose the name of it.
    void StoreAnnotationLink(BoardCanvas* canvas, const QUuid& itemUid);

    // Start-up and recent files (files/BoardWindowStartup.cpp)

    /// Called once by the application, after the window is shown.
    void PostInit();
    hx::ui::widgets::LoadingPage* GetStartupLoadingPage() const;
    /// Drops the files that are gone and puts `path`, unless it is empty, first.
    void UpdateRecentFilesActions(const QString& path = {});
    /// How many recent files the File menu offers.
    static int MaxRecentFilesCount();

    // Projects (files/BoardWindowProjects.cpp)

    bool OpenProject(const QDir& folder);
    bool OpenProjectsInNewTabs(const QList<QString>& folders);
    bool OpenProjectReadOnly(const QDir& folder);
    void OpenReadOnlyFile();
    void NewProject();
    void SaveCurrentProject();

    // Saving as a new project (files/BoardWindowSaveAs.cpp)

    /// Asks for the folder.
    void SaveAs();
    /// Copies the active board and its content into an empty folder, and moves its tab there. False when it did not,
    /// which it has told the user: in a box, or, when `failure` is given, in a notification, with the reason in
    /// `failure` and no box at all.
    bool SaveAsProject(const QDir& folder, bool skipUnusedFiles, QString* failure = nullptr);

    // Board packages (files/BoardWindowPackages.cpp)

    void OnPackCurrentProject();
    /// Asks to save first when a tab holds the board with unsaved changes.
    void OnPackProjectRequested(const QDir& folder);
    void PackProjectFolder(const QDir& folder);
    void OnImportBoardPackageRequested();
    /// Asks for the package when `path` is empty. True once the imported board is open.
    bool ImportBoardPackage(const QString& path);

    // Tidying the content folder (maintenance/BoardWindowUnusedFiles.cpp, maintenance/BoardWindowDuplicates.cpp)

    /// The files at the top of the content folder that neither the active board nor its notes name, nor any other open
    /// board, as absolute paths.
    QSet<QString> FindUnusedProjectContentFiles() const;
    /// How often the open boards and their notes name each file, by absolute path.
    QHash<QString, int> CountContentFileReferences(BoardReferences references) const;
    void OnRemoveUnusedProjectFiles();
    void OnRemoveDuplicateFiles();
    /// Points items, in one undo step, and notes from each key to its value. Gives the number of references changed.
    int ApplyDuplicateFileRemap(const QHash<QString, QString>& remap);

    // The files behind items (maintenance/BoardWindowItemFiles.cpp)

    /// Also trashes the content files that only the selected items use.
    void OnDeleteWithFile();
    void OnRelinkMissingFile();
    void OnRedownloadMissingFiles();
    void OnRevealProjectFolderInExplorer();

    // Chrome and preferences (BoardWindowChrome.cpp, BoardWindowPreferences.cpp)

    /// How many pixels of a canvas the title bar and the tab strip cover.
    int CanvasTopInset() const;
    /// How far a drag must go before it moves the window.
    int GetWindowMoveTreshold() const;
    QString AiApiBaseUrl() const;

    // Sign-in to the maker's account service (BoardWindowSignIn.cpp)

    /// Never null.
    AuthManager* GetAuthManager() const;

    // AI image editing (BoardWindowAiEditor.cpp)

    /// Opens the AI editor for the selected images.
    void OnAiEdit();
    /// Enables the AI entries that need selected images, or links, by the active board's selection.
    void UpdateAiEditActionState();
    /// Null until the window's services exist.
    AiImageEditor* GetAiImageEditor() const;

    // The tab strip and the tab switcher (tools/BoardWindowTabStrip.cpp)

    /// `step` is 1 for the next board and -1 for the previous one. While the modifiers of `shortcut` are held, the
    /// switcher stays up and each further step moves its selection; otherwise the window switches at once.
    void ShowTabSwitcher(int step, const QKeySequence& shortcut);
    void OnTabSwitcherChosen(int index);
    /// The project's thumbnail, read once per tab; null for a null tab and a board without one.
    QPixmap TabThumbnail(BoardTab* tab) const;

    // Search across boards and the window's tools (tools/BoardWindowSearch.cpp, tools/BoardWindowShortcuts.cpp)

    /// The hits of every open board for the search bar of `canvas`. The actions come from `canvas` alone, and the
    /// places on other boards name their board.
    QList<SearchResult> SearchAcrossBoards(Canvas* canvas, const QString& query) const;
    /// Warns once per spell of conflicting shortcuts, and keeps the warning in the notification history until they
    /// are resolved.
    void UpdateShortcutConflictWarning();
    void OnToggleUndoView();

    // Menus and actions (board/menus/BoardWindowActions.cpp, board/menus/BoardWindowGating.cpp)

    /// Makes every action, fills the menus and gives the actions their stored shortcuts, once; the menu bar and its
    /// menus exist from the start. The window calls it right after it first paints a page other than the loading
    /// page, before a board it shows paints, and when a menu opens; the input manager on the first look-up of an
    /// action.
    void EnsureActions();
    /// Puts the scripts' menu before Help. Before the menus exist it is only kept.
    void SetScriptingMenu(QMenu* menu);
    /// The preferences window, made hidden on the first call.
    hx::ui::widgets::SettingsEditor* EnsureSettingsEditor();
    /// Makes the preferences window's rows anew after the preference tree changed; nothing before it exists.
    void RefreshSettingsEditor();
    /// False while a board page is not shown: most entries and menus are then disabled.
    void SetActionsEnabled(bool enabled);
    /// Whether a gated entry may run while the active canvas is in its current state.
    bool IsActionAllowedForActiveState(const QString& actionId) const;
    bool IsActionAllowed(const QString& actionId, const QString& stateId) const;
    bool IsReadOnlyAllowedAction(const QString& actionId) const;

public slots:
    /// Gives every menu and entry its text in the current language (board/menus/BoardWindowTranslate.cpp).
    void Translate();

public:
signals:
    void scriptBoardActivated(const QUuid& boardId);
    void scriptBoardOpened(const QUuid& boardId);
    /// The tab is still there.
    void scriptBoardClosed(const QUuid& boardId);
    void scriptBoardSaved(const QUuid& boardId);
    void scriptSelectionChanged(const QUuid& boardId);
    void scriptSceneChanged(const QUuid& boardId);
    void scriptUndoChanged(const QUuid& boardId);
    void scriptProjectChanged();
    /// Ends every background load that was not cancelled.
    void boardLoadFinished(bool ok);

protected:
    // BoardWindow.cpp
    void closeEvent(QCloseEvent* event) override;

    // BoardWindowChrome.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void OnEnteredResizeGripInFramelessMode() override;
    void OnExitedResizeGripInFramelessMode() override;
    bool ShouldShowTitleBar() override;

private:
    // BoardWindow.cpp
    void CreatePages();
    void ConnectProjectsPage();
    /// The undo history, made hidden on the first call: most sessions never open it.
    UndoView* EnsureUndoView();
    void CreateServices();
    void CreateTimers();

    // BoardWindowChrome.cpp
    void SetUpChrome();
    void ConfigureTitleBar();
    void OnWindowFramelessChanged(bool frameless);
    void OnExitFramelessMode();
    void ApplyTitleBarAutoHide(bool enabled);
    void OnTitleBarOffsetChanged(int offset);
    void UpdatePanelMargins();
    void UpdateTabBarGeometry();
    void UpdateCanvasTopInsets();
    void SetCursors();
    bool HandleTabSwitcherKey(QObject* watched, const QKeyEvent& press);
    /// After a window of ours that had the keyboard closes: the keys go to the board again.
    void TakeKeyboardBack();

    // BoardWindowSignIn.cpp
    void CreateSignIn();
    void OnAuthStateChanged(int state);
    void OnLoginStarted();
    void OnLoginFailed(const QString& message);
    void UpdateLoginProgressLabel(const QString& text);
    void ShowLoginSuccess(const QString& text);
    void CloseLoginProgressDialog();

    // BoardWindowAiEditor.cpp
    void CreateAiImageEditor();
    /// False, with a message, while an AI edit runs.
    bool ConfirmNoAiEditRunning();

    // BoardWindowPreferences.cpp
    void ReadAndApplyUserPreferences();
    void OnSettingsChange(const QString& category, const QString& key, const QVariant& value);
    /// Whichever window saved them: the settings window, the MCP dialog or a remembered answer.
    void TellOfUnsavedPreferences(const QString& reason);
    /// Takes the notice back once a save has reached the file.
    void ForgetUnsavedPreferences();
    void ApplyWindowSetting(const QString& key);

    // tabs/BoardWindowBoards.cpp
    BoardTab* TabForId(const QUuid& id) const;

    // tabs/BoardWindowCanvases.cpp
    BoardCanvas* CreateBoardCanvas(NoteStorage* notes);
    void SetupBoardCanvas(BoardCanvas* canvas, NoteStorage* notes);
    void ConnectCanvasSignals(BoardCanvas* canvas);
    void ApplyCanvasProject(BoardCanvas* canvas, const BoardTab& tab);
    void ReleaseCanvas(BoardCanvas* canvas);
    void SetSearchActive(BoardCanvas* canvas, bool active);
    void SetupProjectSubsystems(BoardTab* tab);
    void ClearProjectSubsystems();
    void UpdateFileChangeDetectorRoot();
    void ApplyFileChangeDetectorRoot();

    // tabs/BoardWindowTabs.cpp
    /// The new tab is the active one, but is not shown yet.
    BoardTab* AppendTab();
    void AssignProject(BoardTab& tab, const QDir& folder);
    void EnterActiveTab();
    /// `next` names the board to show when the closed one was shown; the neighbour is shown when it names none.
    void RemoveTab(int index, const QUuid& next = {});
    /// False when an editor keeps unsaved work open.
    bool CloseEditors();
    /// The same for the note windows and the annotation editor of one board.
    bool CloseEditorsOf(const BoardTab& tab);
    /// Asks about each tab's unsaved changes in turn, saving those the user chose to save, and closes none; false at
    /// the first Cancel or failed save.
    bool AskAboutEveryTab();
    /// Closes the window again once the imports of every board have ended, kept or cancelled. False when none imports.
    bool CloseAfterImports();
    void ShowTabContent(BoardTab* tab);
    void OnStackedWidgetIndexChanged();
    void UpdateActiveTabUi();
    void UpdateActionsForCurrentPage();
    void RebuildTabBar();
    void UpdateTabBarVisibility();
    void OnTabActivated(int index);
    void OnTabCloseRequested(int index);
    void OnTabMoved(int from, int to);

    // tabs/BoardWindowModified.cpp
    void OnCanvasUndoIndexChanged(BoardCanvas* canvas);
    /// Takes away the files of dropped undo steps that only the board's saved file still named, once it names them no
    /// more, such as after a save of the board, and those that steps dropped while the board was read-only, once it
    /// is writable.
    void ReleaseFilesKeptForSavedBoard(BoardTab& tab);
    void OnCanvasSceneModified(BoardCanvas* canvas);
    void OnCanvasModifiedWithoutUndo(BoardCanvas* canvas);
    void OnCanvasCleanChanged(BoardCanvas* canvas);
    void OnCanvasSelectionChanged(BoardCanvas* canvas);
    /// The boards that an autosave would write: edited, with a file, and neither read-only nor still loading.
    QList<BoardTab*> BoardsAwaitingAutosave() const;
    void ScheduleAutoSave();
    void OnAutoSave();
    void AutoSaveDueBoards();
    /// Saves the active board if the user wants that. False when they cancel or the save fails.
    bool ResolveUnsavedChanges();
    void UpdateWindowTitle();

    // files/BoardWindowLoading.cpp
    static bool IsShiftModifierHeld();
    bool OpenFileOrProjectInternal(const QString& path, bool newTab);
    bool PrepareForBoardOpen(bool newTab);
    /// Opens the project's board in the active tab, or in a new one. A board file that cannot be read is reported
    /// before anything closes.
    bool OpenProjectBoard(const QDir& folder, bool newTab);
    /// Fills the active tab. A file that cannot be read is reported and closes the tab.
    bool OpenBoardFile(const QString& path);
    /// Marks the active tab as taking the board of `path`, which is not to be saved until it has come in whole.
    void PrepareActiveTabForLoad(const QString& path);
    /// Puts a board that was read whole into the active tab.
    void ShowBoardFile(const QJsonObject& board, int fileVersion);
    static QString UnreadableBoardText(const QString& error);
    /// Says so when `file`, in a project folder, is not that folder's board.
    bool IsBoardOfItsFolder(const QFileInfo& file, const QString& title);
    void StartAsyncBoardLoad(const QString& path);
    void OnBoardParseFinished(bool ok, const QString& error, const QJsonObject& board);
    void ProcessBoardLoadChunk();
    void FinishAsyncBoardLoad(bool ok, const QString& error);
    void CancelBoardLoad();
    void CompleteBoardLoad(BoardTab& tab);
    /// Removes the empty folders and what cut-off tools and saves left in the board's project, once the board has been
    /// open a moment and only while it is writable: a read-only board leaves its project's files as they are.
    void TidyProjectFolderIfWritable(BoardTab& tab);
    void RejectBoardLoad(QUuid tabId, const QString& title, const QString& error);
    void AnnounceOpenedBoard(BoardTab& tab);

    // files/BoardWindowSaving.cpp
    QString AskForBoardFile();
    /// SaveBoardToFile(). An autosave does not report again a failure that the user was told of.
    void WriteBoard(BoardCanvas* canvas, const QFileInfo& file,
                    std::function<void(bool saved, const QString& failure)> done, bool autosave,
                    SaveFailureNotice notice = SaveFailureNotice::Box);
    /// `written` is what went into the file; `writtenInStep` says the snapshot was taken while an undo step was being
    /// composed, as a script run's step is while the script waits.
    /// Takes back the notice that a board could not be saved, once it has been or it is closed.
    static void DismissSaveFailureNotice(const QUuid& tabId);
    void RecordSave(BoardTab* tab, const QString& path, quint64 savedRevision, const QJsonObject& written,
                    bool writtenInStep);
    /// Calls the board saved once no step is being composed any more, if it still holds what a save in a step wrote.
    void SettleSaveInStep(BoardTab* tab);

    // files/BoardWindowStartup.cpp
    void OpenStartupBoard();
    void OpenLastSavedScene();
    /// Adds File menu entries, before their separator, until there are as many as the preference asks for.
    void EnsureRecentFileActions();
    /// Takes `path` off the recent files, as a board that could not be read.
    void ForgetRecentFile(const QString& path);
    /// The recent files in `oldFolder` are named in `newFolder` from now on.
    void MoveRecentFiles(const QString& oldFolder, const QString& newFolder);
    /// Drops the files that are gone and puts `paths` first, the last of them at the top.
    void PutFirstInRecentFiles(const QStringList& paths);
    /// The slot of every recent-file action.
    void OpenRecentFile();

    // files/BoardWindowProjects.cpp
    bool OpenProjectInternal(const QDir& folder, bool newTab);
    void OnNewProjectAtFolderRequested(const QDir& folder, const std::function<void()>& created);
    /// Without `failure` a refusal shows in a box; with it, it is only given there.
    bool PrepareProjectFolder(const QDir& folder, QString* failure = nullptr);

    // files/BoardWindowSaveAs.cpp
    /// Without `failure` an error shows in a box; with it, it is only given there.
    bool ExportActiveBoard(const QDir& folder, bool skipUnusedFiles, QList<QString>* unresolved,
                           QString* failure = nullptr);

    // files/BoardWindowPackages.cpp
    /// False when the user cancels.
    bool AskForImportTarget(QDir& target, bool& readOnly);
    static QString DescribeUnresolvedResources(const QList<QString>& resources);

    // maintenance/BoardWindowUnusedFiles.cpp
    /// Why the content files of a board without a project cannot be looked after.
    static QString NoProjectFilesText();

    // Making the menus (board/menus/BoardWindowActions.cpp)
    void CreateActions();
    /// A top-level menu when `parent` is null, else a submenu of it. `title` is a source text.
    QMenu* AddMenu(const QString& objectName, const char* title, QMenu* parent = nullptr);
    /// Makes the rows' actions on the window, in order, and puts them on `menu`.
    QList<QAction*> AddActions(QMenu* menu, const QList<menus::ActionRow>& rows);
    QAction* AddAction(QMenu* menu, const menus::ActionRow& row);
    void CreateMenuBar();
    void RegisterShortcutsPreferences();
    /// Rewrites stored shortcuts that still hold an older default.
    void MigrateStoredShortcuts();
    void OnOpenPreferencesDialog();
    void Exit(bool);

    // One builder for each menu, in board/menus/ under the menu's name
    void CreateFileMenu();
    /// The File menu's line under the entries that open boards.
    static QString ShiftHintText();
    void CreateEditMenu();
    void CreateCreateMenu();
    void CreateSelectionMenu();
    void CreateTransformMenu();
    void CreateToolsMenu();
    void CreatePlaybackMenu();
    void CreateViewMenu();
    void CreateAiMenu();
    void CreateHelpMenu();

    // Gating (board/menus/BoardWindowGating.cpp)
    void WhiteListActionState(const QString& actionId, const QString& stateId);
    void RefreshActionEnabledState();
    /// Asks again the entries that follow the selection.
    void UpdateSelectionActionState();
    /// Checks the read-only entry by the mode, without toggling it.
    void UpdateReadOnlyModeAction();
    void OnToggleReadOnlyMode(bool on);

    // The entries' own handlers (board/menus/ beside their menu)
    void CopySelectionToClipboard();
    void CutSelectionToClipboard();
    void PasteFromClipboard();
    void OnDeleteActiveCanvasSelection();
    void OnToggleCanvasTopBar();
    void OnOpenAboutDialog();
    void OnCreateWebLinkItem();
    /// Downloads the media of a web page with yt-dlp onto the active board.
    void OnDownloadWithYtdlp();
    void OnGoToTime();

    // The selected items' sources, annotations, comparison and overlays (board/menus/ItemSources.cpp)
    void OnOpenLastSelectedItemSourceUrl();
    void OnOpenLastSelectedItemSourceFile();
    void OnOpenLastSelectedItemSourceFolder();
    void OnCopySelectedItemSourceUrl();
    void OnRefreshSelectedLinkPreview();
    void OnEditAnnotation();
    void OnRemoveAnnotation();
    void OnCompareMedia();
    void OnApplyCompositionOverlay();

    // The AI menu, its batches and the queue panels (board/menus/AiMenu.cpp)
    /// Title, icon, tip and enabled state of the sign-in entry, by the sign-in state.
    void UpdateAuthActionState();
    void OnAiLoginLogout();
    void OnCheckAiBalance();
    /// `path` on the AI platform's web pages, in the browser.
    void OpenAiFrontendPage(const QString& path);
    /// Sends each selected image to the project's tagging queue and adds the tags it gets to its item.
    void OnTagSelectedImages();
    /// Sends each selected image and link card to the captioning queue and writes the caption it gets as its label.
    void OnCaptionSelectedItems();
    /// Something to sign in with, or to renew a sign-in with; writes `logLine` to the log when not.
    bool HasUsableAiCredentials(const char* logLine);
    /// What an AI entry says when there is no service to sign in at.
    static QString NoAiSignInText();
    void StartAiSignInIfIdle();
    /// Whether a batch may start: with something to sign in with and a project's queue. When not, says why, and
    /// starts a sign-in where one is missing.
    bool CanStartAiBatch(bool hasQueue, const char* logLine, const QString& signInText, const QString& noProjectText);
    /// Makes both queue panels, hidden, on the first call, showing the current project's queues.
    void EnsureAiQueuePanels();
    /// Shows the current project's queues in the panels, or none. Nothing before they exist.
    void AttachAiQueuePanels();
    void OnToggleCaptioningView();
    void OnToggleTaggingView();

    // tools/BoardWindowTabStrip.cpp
    void CreateTabStrip();
    /// The switcher, made on the first call: it is only ever shown with two boards or more.
    TabSwitcherPopup* EnsureTabSwitcher();
    /// In tab order; the thumbnails only when asked for, since reading one may touch the disk.
    QList<BoardTabInfo> TabInfos(bool withThumbnails) const;

    struct Self;
    std::unique_ptr<Self> m_self;
};
