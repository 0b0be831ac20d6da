#pragma once

#include "framework/ui/windows/ModernMainWindow.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

class BoardCanvas;
class Canvas;
class NoteStorage;
class QDir;
class QFileInfo;
class QJsonObject;
class QMenu;
struct BoardTab;

namespace hx::ui {
class UserPreferences;
}
namespace hx::ui::widgets {
class LoadingPage;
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
    bool CloseAllTabs(bool ask);
    /// Closes the active tab, unless the user cancels, and shows the projects page.
    void OpenProjectsPage();
    void GoToHomePage();
    /// Both concern the active board.
    void SetReadOnlyMode(bool readOnly);
    bool IsReadOnlyMode() const;

    // Unsaved changes (tabs/BoardWindowModified.cpp)

    bool IsActiveTabDirty() const;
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
    /// Asks for a file when the board has none. True when it was written, or is read-only.
    bool SaveTabBlocking(BoardTab* tab);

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
    /// Copies the active board and its content into an empty folder, and moves its tab there.
    void SaveAsProject(const QDir& folder, bool skipUnusedFiles);

    // Board packages (files/BoardWindowPackages.cpp)

    void OnPackCurrentProject();
    void OnPackProjectRequested(const QDir& folder);
    void OnImportBoardPackageRequested();
    /// Asks for the package when `path` is empty.
    void ImportBoardPackage(const QString& path);

    // Tidying the content folder (maintenance/BoardWindowUnusedFiles.cpp, maintenance/BoardWindowDuplicates.cpp)

    /// The files at the top of the content folder that neither the active board nor its notes name, as absolute paths.
    QSet<QString> FindUnusedProjectContentFiles() const;
    /// How often the active board and its notes name each file, by absolute path.
    QHash<QString, int> CountContentFileReferences() const;
    void OnRemoveUnusedProjectFiles();
    void OnRemoveDuplicateFiles();
    /// Points items, in one undo step, and notes from each key to its value. Gives the number of references changed.
    int ApplyDuplicateFileRemap(const QHash<QString, QString>& remap);

    // The files behind items (maintenance/BoardWindowItemFiles.cpp)

    void OnDeleteActiveCanvasSelection();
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

    // TODO(windowtools): the public tab switcher and search members.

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

private:
    // BoardWindow.cpp
    void CreatePages();

    // tabs/BoardWindowTabs.cpp
    void ShowTabContent(BoardTab* tab);
    void UpdateActiveTabUi();
    void RebuildTabBar();
    void UpdateTabBarVisibility();
    void OnTabActivated(int index);
    void OnTabCloseRequested(int index);
    void OnTabMoved(int from, int to);

    // tabs/BoardWindowModified.cpp
    void UpdateWindowTitle();

    // files/BoardWindowStartup.cpp
    /// The slot of every recent-file action.
    void OpenRecentFile();

    // TODO(menus): the actions and menus, with SetScriptingMenu() and RefreshSettingsEditor().

    struct Self;
    std::unique_ptr<Self> m_self;
};
