#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/panels/UndoView.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/Logo.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/compare/MediaComparisonWindow.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/dialogs/LoadingPage.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPixmapCache>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize kInitialWindowSizePx(1700, 900);
constexpr int kLoadingLogoSizePx = 88;
constexpr QColor kWindowPaletteColor(15, 15, 15);
constexpr int kFileChangeDetectorDelayMs = 900;

} // namespace

BoardWindow::BoardWindow(hx::ui::UserPreferences* preferences, hx::input::InputManager* inputManager, QWidget* parent)
    : ModernMainWindow(inputManager, parent, ChromeStyle::Auto, /*notifications=*/true)
    , m_self(std::make_unique<Self>())
{
    m_self->preferences = preferences;
    resize(kInitialWindowSizePx);

    m_self->undoGroup = new QUndoGroup(this);
    connect(m_self->undoGroup, &QUndoGroup::activeStackChanged, this, [](const QUndoStack* stack) {
        if (stack)
            qDebug() << "Undo stack changed to: " << stack->objectName();
    });
    CreatePages();
    m_self->parkedNotes = std::make_unique<NoteStorage>(BoardTab::SharedNotesDir().absolutePath());
    m_self->defaultCanvas = CreateBoardCanvas(m_self->parkedNotes.get());
    AppendTab();
    setPalette(QPalette(kWindowPaletteColor));

    // The projects page shows the menu bar but none of the entries, which are many: they are made once the page has
    // painted, or before, when a board is shown or anything looks up an action.
    CreateMenuBar();
    inputManager->SetPendingRegistration([window = QPointer(this)] {
        if (window)
            window->EnsureActions();
    });
    SetUpChrome();

    connect(preferences, &hx::ui::UserPreferences::settingChanged, this, &BoardWindow::OnSettingsChange);
    connect(preferences, &hx::ui::UserPreferences::saveFailed, this, &BoardWindow::TellOfUnsavedPreferences);
    connect(preferences, &hx::ui::UserPreferences::saved, this, &BoardWindow::ForgetUnsavedPreferences);
    ReadAndApplyUserPreferences();

    CreateServices();
    CreateTimers();
    UpdateSelectionActionState();
    QCoreApplication::instance()->installEventFilter(this);

    // The loading page went in first, and so is the current page already.
    connect(m_self->pageStack, &QStackedWidget::currentChanged, this, &BoardWindow::OnStackedWidgetIndexChanged);
    OnStackedWidgetIndexChanged();
    UpdateActiveTabUi();
    QTimer::singleShot(0, this, &BoardWindow::UpdateShortcutConflictWarning);
}

BoardWindow::~BoardWindow()
{
    if (!m_self->actionsMade)
        GetInputManager()->SetPendingRegistration({});
    ClearProjectSubsystems();
    QCoreApplication::instance()->removeEventFilter(this);

    // Qt deletes the children after the members are gone, when their signals must no longer reach the window.
    for (const QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    disconnect();

    // A note's editor outlives the window, but must not save into a store of the tabs that go here.
    NoteEditorWindow::CloseAll();
    // The items go first: note cards refer to their tab's notes.
    for (BoardCanvas* canvas : GetCanvases())
        canvas->ClearBoard(false);
    NoteItem::SetNoteStorage(nullptr);
    m_self->activeTabIndex = -1;
    qDeleteAll(std::exchange(m_self->tabs, {}));

    QPixmapCache::clear();
    qDebug("~BoardWindow()");
}

void BoardWindow::CreatePages()
{
    m_self->centralContainer = new QWidget(this);
    m_self->pageStack = new QStackedWidget(m_self->centralContainer);
    auto* layout = new QVBoxLayout(m_self->centralContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_self->pageStack, 1);
    setCentralWidget(m_self->centralContainer);

    CreateTabStrip();

    // The loading page goes in first: the stack shows the first page it is given, and the projects page is laid out
    // only when it is shown.
    m_self->loadingPage = new hx::ui::widgets::LoadingPage(m_self->pageStack);
    m_self->loadingPage->SetTitle(QCoreApplication::applicationName());
    m_self->loadingPage->SetStatus(tr("Loading workspace..."));
    m_self->loadingPage->SetLogo(LogoPixmap(kLoadingLogoSizePx));
    m_self->pageStack->addWidget(m_self->loadingPage);

    m_self->projectsPage = new ProjectsPage(m_self->pageStack);
    m_self->projectsPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_self->pageStack->addWidget(m_self->projectsPage);
    ConnectProjectsPage();
}

void BoardWindow::ConnectProjectsPage()
{
    const ProjectsPage* page = m_self->projectsPage;
    connect(page, &ProjectsPage::openProjectRequested, this, &BoardWindow::OpenProject);
    connect(page, &ProjectsPage::openProjectsRequested, this, &BoardWindow::OpenProjectsInNewTabs);
    connect(page, &ProjectsPage::newProjectRequested, this, &BoardWindow::OnNewProjectAtFolderRequested);
    connect(page, &ProjectsPage::newBoardRequested, this, &BoardWindow::NewBoard);
    connect(page, &ProjectsPage::openBoardFileRequested, this, &BoardWindow::OpenFileOrProject);
    connect(page, &ProjectsPage::openExistingBoardRequested, this, qOverload<>(&BoardWindow::OpenBoardFile));
    connect(page, &ProjectsPage::openProjectReadOnlyRequested, this, &BoardWindow::OpenProjectReadOnly);
    connect(page, &ProjectsPage::packProjectRequested, this, &BoardWindow::OnPackProjectRequested);
    connect(page, &ProjectsPage::importBoardPackageRequested, this, &BoardWindow::OnImportBoardPackageRequested);
    connect(page, &ProjectsPage::importBoardPackageAtPathRequested, this, &BoardWindow::ImportBoardPackage);
    connect(page, &ProjectsPage::projectRenamed, this, &BoardWindow::MoveRecentFiles);
    m_self->projectsPage->SetOpenCheck([this](const QString& path) { return TabIndexForProject(QDir(path)) >= 0; });
}

UndoView* BoardWindow::EnsureUndoView()
{
    if (!m_self->undoView) {
        m_self->undoView = new UndoView(this);
        m_self->undoView->hide();
        m_self->undoView->SetCanvas(GetActiveCanvas());
        m_self->undoView->SetConstraintsExtraEdgeMargins(m_self->panelMargins);
        // The history is of undo and redo; their keys work in it too, where the other keys of the board do not.
        for (const QString& id : {actions::ACTION_UNDO, actions::ACTION_REDO}) {
            if (QAction* action = GetInputManager()->GetAction(id))
                m_self->undoView->addAction(action);
        }
        RefreshActionEnabledState();
    }
    return m_self->undoView;
}

void BoardWindow::CreateServices()
{
    m_self->updateManager = new UpdateManager(m_self->preferences, this);
    m_self->boardLoader = new BoardLoader(this);
    m_self->writer.setMaxThreadCount(1);
    CreateSignIn();
    CreateAiImageEditor();
}

bool BoardWindow::IsClosePending() const
{
    return m_self->closeAfterImports;
}

bool BoardWindow::CloseAfterImports()
{
    QList<BoardCanvas*> importing;
    for (const BoardTab* tab : std::as_const(m_self->tabs)) {
        if (tab->canvas->IsImporting())
            importing.append(tab->canvas);
    }
    if (importing.isEmpty())
        return false;
    m_self->closeAfterImports = true;
    for (BoardCanvas* canvas : std::as_const(importing)) {
        // The close comes once the import has left the stack: it is still unwinding when it tells of its end.
        connect(
            canvas, &BoardCanvas::importsEnded, this,
            [this] {
                const bool stillImporting =
                    std::ranges::any_of(m_self->tabs, [](const BoardTab* tab) { return tab->canvas->IsImporting(); });
                if (!stillImporting && std::exchange(m_self->closeAfterImports, false))
                    QTimer::singleShot(0, this, [this] {
                        const bool closed = close();
                        if (!IsClosePending())
                            emit PendingCloseEnded(closed);
                    });
            },
            Qt::SingleShotConnection);
    }
    return true;
}

void BoardWindow::CreateTimers()
{
    // Children, where a wait for the program to come to rest finds what is due and the writes that run.
    for (QTimer* timer : {&m_self->fileChangeDetectorTimer, &m_self->mainMenuClosedTimer, &m_self->loadChunkTimer,
                          &m_self->autosaveTimer})
        timer->setParent(this);
    m_self->writer.setParent(this);
    m_self->fileChangeDetectorTimer.setSingleShot(true);
    m_self->fileChangeDetectorTimer.setInterval(kFileChangeDetectorDelayMs);
    connect(&m_self->fileChangeDetectorTimer, &QTimer::timeout, this, &BoardWindow::ApplyFileChangeDetectorRoot);

    m_self->loadChunkTimer.setSingleShot(true);
    connect(&m_self->loadChunkTimer, &QTimer::timeout, this, &BoardWindow::ProcessBoardLoadChunk);

    connect(&m_self->autosaveTimer, &QTimer::timeout, this, &BoardWindow::OnAutoSave);
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // A board that is importing cannot be saved: its items are on it, but no step holds them yet. The questions come
    // once the drop has ended, kept or cancelled in its progress: cancelled here, a Cancel of the questions would
    // have left the window open without the drop.
    if (CloseAfterImports()) {
        event->ignore();
        return;
    }
    // Every question of the quit comes first, the console's scripts and then each board, and nothing is discarded or
    // closed before the last answer: a Cancel anywhere leaves the console and every board as they were.
    tessary::scripting::ScriptingService* scripting = tessary::scripting::ScriptingService::Registered();
    if (scripting && !scripting->AskBeforeClosingConsole()) {
        event->ignore();
        return;
    }
    m_self->autosaveTimer.stop();
    // Each board hands back what its editors hold before its question, and closes them only once it closes itself: a
    // quit that stops short leaves every board open with theirs, and their edits are as much at risk as before.
    if (!AskAboutEveryTab()) {
        if (scripting)
            scripting->ForgetConsoleAnswers();
        event->ignore();
        ScheduleAutoSave();
        return;
    }
    // The console may still keep the window open.
    if ((scripting && !scripting->CloseConsole()) || !CloseAllTabs(false)) {
        event->ignore();
        ScheduleAutoSave();
        return;
    }
    // Those of no open board, such as a note window kept open to rescue its note.
    if (!CloseEditors()) {
        event->ignore();
        return;
    }
    hx::compare::MediaComparisonWindow::CloseAll();

    hx::ui::components::Panel::CloseWindowsOf(this);
    ModernMainWindow::closeEvent(event);
}
