#pragma once

#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindow.h"

#include <QJsonObject>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <optional>

class BoardLoader;
class BoardTabBar;
class ProjectsPage;
class QLabel;
class QMenuBar;
class QStackedWidget;
class QUndoGroup;
class UpdateManager;

namespace hx::overlay {
class CompositionOverlayPickerDialog;
}
namespace missingfile {
class BulkRedownloader;
}

class AiImageEditor;
class AuthManager;
class ImageCaptioningView;
class ImageTaggingView;
namespace hx::ui::widgets {
class ProgressDialog;
}

/// The fields of BoardWindow, for its own source files only.
struct BoardWindow::Self {
    hx::ui::UserPreferences* preferences = nullptr;
    UpdateManager* updateManager = nullptr;

    // Sign-in (files of BoardWindowSignIn.cpp)
    AuthManager* authManager = nullptr;
    QPointer<hx::ui::widgets::ProgressDialog> loginProgress;
    bool loginClosePending = false;

    // AI image editing (BoardWindowAiEditor.cpp)
    AiImageEditor* aiImageEditor = nullptr;

    // Pages and panels
    QWidget* centralContainer = nullptr;
    QStackedWidget* pageStack = nullptr;
    ProjectsPage* projectsPage = nullptr;
    hx::ui::widgets::LoadingPage* loadingPage = nullptr;
    /// Null until first shown, as are the queue panels and the tab switcher.
    UndoView* undoView = nullptr;
    /// What the floating panels keep clear of, for those made later too.
    QMargins panelMargins;
    int titleBarOffsetPx = 0;
    bool searchActive = false;

    // Tab strip, tab switcher and shortcut conflicts
    /// Floats over the top of the pages, outside the container's layout.
    BoardTabBar* tabBar = nullptr;
    TabSwitcherPopup* tabSwitcher = nullptr;
    /// Set once the conflict toast has been shown, until the conflicts are resolved.
    bool shortcutConflictNoticeShown = false;

    // Boards
    /// Owned, in the order of the tab strip.
    QList<BoardTab*> tabs;
    /// -1 when no tab is open.
    int activeTabIndex = -1;
    BoardCanvas* defaultCanvas = nullptr;
    QUndoGroup* undoGroup = nullptr;
    /// Stands in for a tab's notes while no tab is open.
    std::unique_ptr<NoteStorage> parkedNotes;
    QTimer fileChangeDetectorTimer;
    /// Tells the boards that the main menu has closed, once the click that closed it has reached them.
    QTimer mainMenuClosedTimer;

    // Saving
    QTimer autosaveTimer;
    /// An autosave that came during a drag, a held key or a turn of the wheel, and waits for it to end.
    bool autosaveAfterGesture = false;
    /// An autosave that found a board importing, and waits for its import to end.
    bool autosaveAfterImport = false;
    /// A close that came while a board was importing, and waits for the cancelled imports to end.
    bool closeAfterImports = false;
    /// One thread, so that writes reach the disk in the order of their snapshots.
    QThreadPool writer;

    // Loading
    struct AsyncLoad {
        QUuid tabId;
        /// Empty until the file has been read.
        QJsonObject board;
    };
    /// Set while a board is being loaded in the background.
    std::optional<AsyncLoad> load;
    BoardLoader* boardLoader = nullptr;
    QTimer loadChunkTimer;

    // Maintenance
    /// Set while missing files are being downloaded again.
    missingfile::BulkRedownloader* redownloader = nullptr;

    // Start-up
    QString startupPath;
    bool autoOpenLastBoard = false;
    bool startupBoardOpened = false;
    /// While set, boards are loaded in the background.
    bool startupOpen = false;
    /// Set while a board is being opened read-only, so that it is read-only before its items are added: what they
    /// start on joining it, a link's preview fetch say, would write into its folder.
    bool openingReadOnly = false;

    // Recent files. The File menu creates the actions, hidden, and the separator after them.
    QList<QAction*> recentFileActions;
    QAction* recentFilesSeparator = nullptr;
    /// Set while the questions about every board are open: the files that their saves put first, in order, which are
    /// written once as the questions end.
    std::optional<QStringList> heldRecentFiles;
    /// Checkable; follows the active board with its signals blocked.
    QAction* readOnlyModeAction = nullptr;

    // Menus and actions
    QMenuBar* menuBar = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* createMenu = nullptr;
    QMenu* selectionMenu = nullptr;
    QMenu* transformMenu = nullptr;
    QMenu* playbackMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* aiMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QPointer<QMenu> scriptingMenu;
    QPointer<hx::ui::widgets::SettingsEditor> settingsEditor;
    QLabel* shiftHintLabel = nullptr;
    /// Every entry the rows made, in the order they were made.
    QList<menus::WindowAction> windowActions;
    /// Every menu and submenu, in the order they were made.
    QList<menus::WindowMenu> windowMenus;
    /// The states in which each gated entry may run.
    QHash<QString, QSet<QString>> actionStateWhitelist;
    bool actionsEnabled = true;
    /// Set once EnsureActions() has run.
    bool actionsMade = false;
    /// Set when the window's first paint has asked for it.
    bool actionsScheduled = false;
    /// While the stored shortcuts reach the new actions, whose conflicts are looked for once all have theirs.
    bool applyingStoredShortcuts = false;

    // The AI menu and the queue panels
    QAction* aiLoginAction = nullptr;
    ImageCaptioningView* captioningView = nullptr;
    ImageTaggingView* taggingView = nullptr;

    // The Tools menu. The overlay picker is made on first use and kept.
    QPointer<hx::overlay::CompositionOverlayPickerDialog> overlayPicker;
};
