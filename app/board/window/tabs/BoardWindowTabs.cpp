#include "app/board/window/BoardWindow.h"

#include "app/ai/AiImageEditor.h"
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabInfo.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/platform/Memory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/LoadingPage.h"

#include <QAction>
#include <QPointer>
#include <QRectF>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// The files whose pictures the board shows through the image cache.
QSet<QString> PictureFilesOf(const BoardCanvas& canvas)
{
    QSet<QString> files;
    for (const ImageItem* item : canvas.GetCanvasItems<ImageItem>(false))
        files.insert(item->GetFilePath());
    return files;
}

/// Where a board was looked at before it was shown for its question: an empty board opens at its first zoom whenever
/// it is shown, and a close that stops short leaves it where it was.
struct ViewBeforeQuestion {
    QPointer<BoardCanvas> canvas;
    QTransform transform;
    QRectF sceneRect;
};

ViewBeforeQuestion ViewOf(BoardCanvas* canvas)
{
    return {canvas, canvas->transform(), canvas->sceneRect()};
}

void PutBack(const QList<ViewBeforeQuestion>& views)
{
    for (const ViewBeforeQuestion& view : views) {
        if (view.canvas && (view.canvas->transform() != view.transform || view.canvas->sceneRect() != view.sceneRect))
            view.canvas->SetView(view.transform, view.sceneRect);
    }
}

} // namespace

BoardTab* BoardWindow::AppendTab()
{
    auto* tab = new BoardTab;
    tab->canvas = m_self->tabs.isEmpty() ? m_self->defaultCanvas : CreateBoardCanvas(tab->notes.get());
    m_self->tabs.append(tab);
    m_self->activeTabIndex = GetOpenTabCount() - 1;
    return tab;
}

void BoardWindow::AssignProject(BoardTab& tab, const QDir& folder)
{
    tab.project = Project(QDir(folder.absolutePath()));
    tab.filePath = tab.project.GetMainBoardFilePath();
    tab.readOnly = false;
    tab.tidyWhenWritable = false;
    tab.changedWithoutStep = false;
    tab.thumbnail = {};
    tab.thumbnailLoaded = false;
    tab.notes->SetNotesDir(tab.NotesDir().absolutePath());

    UpdateActiveTabUi();
    SetupProjectSubsystems(&tab);
}

void BoardWindow::NewBoard()
{
    ShowTabContent(AppendTab());
    UpdateActiveTabUi();
}

bool BoardWindow::ActivateTab(int index)
{
    BoardTab* tab = m_self->tabs.value(index);
    if (!tab)
        return false;
    if (index == m_self->activeTabIndex) {
        ShowTabContent(tab);
        UpdateActiveTabUi();
        return true;
    }

    if (!ConfirmNoAiEditRunning())
        return false;
    m_self->activeTabIndex = index;
    EnterActiveTab();
    return true;
}

void BoardWindow::EnterActiveTab()
{
    BoardTab* tab = ActiveTab();
    Project::SetCurrentProject(tab->project);
    SetupProjectSubsystems(tab);
    ShowTabContent(tab);
    UpdateActiveTabUi();
    tab->canvas->setFocus();
    emit scriptBoardActivated(tab->id);
}

bool BoardWindow::CloseTab(int index, bool ask)
{
    const BoardTab* tab = m_self->tabs.value(index);
    if (!tab)
        return false;
    const QUuid id = tab->id;
    const bool wasOnProjectsPage = m_self->pageStack->currentWidget() == m_self->projectsPage;
    const BoardTab* active = ActiveTab();
    const QUuid shownBefore = active && active != tab ? active->id : QUuid();

    tab->CommitOpenEdits();
    // Only a board with something to ask about is shown for the question; one with nothing to ask closes where it is,
    // and the board in view stays in view. The editors close only once the board does, and only those of this board:
    // a Cancel keeps them with their histories and what they hold unsaved.
    const bool asks = ask && HasUnsavedWork(*tab);
    const ViewBeforeQuestion view = ViewOf(tab->canvas);
    if (asks && (!ActivateTab(index) || !ResolveUnsavedChanges())) {
        PutBack({view});
        return false;
    }
    if (const BoardTab* closing = TabForId(id)) {
        // A Yes saved what the annotation editor held; what it still holds goes with the board's other changes.
        if (!closing->readOnly)
            AnnotationEditorWindow::DiscardFor(closing->canvas);
        if (!CloseEditorsOf(*closing))
            return false;
    }

    // The tabs may change while a question is open, and under a script's hands.
    if (TabForId(id))
        emit scriptBoardClosed(id);
    if (BoardTab* closing = TabForId(id))
        RemoveTab(int(m_self->tabs.indexOf(closing)), shownBefore);

    if (wasOnProjectsPage)
        m_self->pageStack->setCurrentWidget(m_self->projectsPage);
    return true;
}

void BoardWindow::RemoveTab(int index, const QUuid& next)
{
    if (m_self->load && m_self->load->tabId == m_self->tabs.at(index)->id)
        CancelBoardLoad();

    const std::unique_ptr<BoardTab> tab(m_self->tabs.takeAt(index));
    // Its pictures leave memory with it, but for those that another open board shows as well.
    QSet<QString> pictures = PictureFilesOf(*tab->canvas);
    for (const BoardTab* other : std::as_const(m_self->tabs))
        pictures.subtract(PictureFilesOf(*other->canvas));
    DismissSaveFailureNotice(tab->id);
    if (m_self->tabs.isEmpty()) {
        m_self->activeTabIndex = -1;
        m_self->pageStack->setCurrentWidget(m_self->projectsPage);
        ClearProjectSubsystems();
    } else if (index == m_self->activeTabIndex) {
        const BoardTab* chosen = TabForId(next);
        m_self->activeTabIndex = chosen ? int(m_self->tabs.indexOf(chosen)) : std::min(index, GetOpenTabCount() - 1);
        EnterActiveTab();
    } else if (index < m_self->activeTabIndex) {
        --m_self->activeTabIndex;
    }

    // Only now that another page shows: the stack would pick one by itself.
    ReleaseCanvas(tab->canvas);
    hx::ImageDiskLodCache::Get().ReleaseSources(pictures);
    // Once the board's records are gone too, which the heap would otherwise keep.
    QTimer::singleShot(0, this, [] { hx::platform::ReturnFreeHeap(); });
    UpdateActiveTabUi();
}

bool BoardWindow::CloseAllTabs(bool ask)
{
    // A board closed as soon as it was answered would be gone, with the changes the user chose to discard, when a
    // later board's question is cancelled.
    if (ask && !AskAboutEveryTab())
        return false;
    while (!m_self->tabs.isEmpty()) {
        if (!CloseTab(0, false))
            return false;
    }
    return true;
}

bool BoardWindow::AskAboutEveryTab()
{
    // Each board saved puts its file first among the recent ones, which the questions write once.
    const bool holds = !m_self->heldRecentFiles;
    if (holds)
        m_self->heldRecentFiles.emplace();
    const auto writeRecentFiles = qScopeGuard([&] {
        if (holds)
            PutFirstInRecentFiles(*std::exchange(m_self->heldRecentFiles, std::nullopt));
    });
    QList<QUuid> ids;
    for (const BoardTab* tab : std::as_const(m_self->tabs))
        ids.append(tab->id);
    QList<ViewBeforeQuestion> views;
    auto putBackViews = qScopeGuard([&] { PutBack(views); });
    // The tabs may change while a question is open, and under a script's hands.
    for (const QUuid& id : std::as_const(ids)) {
        const BoardTab* tab = TabForId(id);
        if (!tab)
            continue;
        tab->CommitOpenEdits();
        if (!HasUnsavedWork(*tab)) {
            // A board that asks nothing (a read-only one) may still have a drawing in the annotation editor, which
            // its close would save; one that cannot be saved keeps the board open, and so stops the close here,
            // before any board has gone with what its answer let go.
            if (!AnnotationEditorWindow::SaveFor(tab->canvas))
                return false;
            continue;
        }
        views.append(ViewOf(tab->canvas));
        if (!ActivateTab(int(m_self->tabs.indexOf(tab))) || !ResolveUnsavedChanges())
            return false;
    }
    putBackViews.dismiss();
    return true;
}

bool BoardWindow::CloseEditorsOf(const BoardTab& tab)
{
    NoteEditorWindow::CloseAll(tab.notes.get());
    // A drawing that could not be saved would go with its item.
    return AnnotationEditorWindow::CloseAll(tab.canvas);
}

bool BoardWindow::CloseEditors()
{
    NoteEditorWindow::CloseAll();
    // A drawing that could not be saved would go with its item.
    return AnnotationEditorWindow::CloseAll();
}

void BoardWindow::OpenProjectsPage()
{
    if (!ActiveTab() || CloseTab(m_self->activeTabIndex, true))
        m_self->pageStack->setCurrentWidget(m_self->projectsPage);
}

void BoardWindow::GoToHomePage()
{
    OpenProjectsPage();
}

void BoardWindow::SetReadOnlyMode(bool readOnly)
{
    if (BoardTab* tab = ActiveTab()) {
        // A read-only board keeps no tool at work: a text still being typed would stay open and be thrown away.
        if (readOnly && tab->HasOpenEdits())
            tab->CommitOpenEdits();
        else if (readOnly)
            tab->EndHeldStep();
        tab->readOnly = readOnly;
    }
    UpdateActiveTabUi();
    if (BoardTab* tab = ActiveTab()) {
        TidyProjectFolderIfWritable(*tab);
        // What steps dropped while the board was read-only, such as the picture of an undone extraction that a play
        // pushed away, waited for the folder to be writable.
        if (!tab->readOnly)
            ReleaseFilesKeptForSavedBoard(*tab);
    }
}

bool BoardWindow::IsReadOnlyMode() const
{
    const BoardTab* tab = ActiveTab();
    return tab && tab->readOnly;
}

void BoardWindow::ShowTabContent(BoardTab* tab)
{
    if (tab->loading)
        m_self->pageStack->setCurrentWidget(m_self->loadingPage);
    else
        m_self->pageStack->setCurrentWidget(tab->canvas);
}

void BoardWindow::OnStackedWidgetIndexChanged()
{
    const bool showsBoard = m_self->pageStack->currentWidget() == GetActiveCanvas();
    // Before the board's first paint: its hotbar shows actions. A board shown only for a moment, as the blank start
    // board is on the way to the projects page, asks for nothing.
    if (showsBoard) {
        QTimer::singleShot(0, this, [this] {
            if (m_self->pageStack->currentWidget() == GetActiveCanvas())
                EnsureActions();
        });
    }
    ApplyTitleBarAutoHide(
        showsBoard && hx::ui::PreferenceOr(Settings::Categories::WINDOW, Settings::Window::TITLE_BAR_AUTO_HIDE, false));
    UpdateActionsForCurrentPage();
    UpdateWindowTitle();
    UpdateTabBarVisibility();
}

void BoardWindow::UpdateActiveTabUi()
{
    const BoardTab* tab = ActiveTab();
    BoardCanvas* canvas = GetActiveBoardCanvas();
    if (m_self->aiImageEditor)
        m_self->aiImageEditor->SetCanvas(canvas);
    if (tab)
        ApplyCanvasProject(canvas, *tab);
    Project::SetCurrentProject(tab ? tab->project : Project(QDir(QString())));
    NoteItem::SetNoteStorage(CurrentNoteStorage());
    // A tool at work keeps its own history: the board's would take back steps under it, which the tool, as it ends,
    // would then undo in turn.
    canvas->ActivateUndoStack();

    canvas->SetReadOnly(IsReadOnlyMode());
    if (canvas->IsInFramelessMode() != IsFrameless())
        canvas->OnWindowFramelessChanged(IsFrameless());
    UpdateReadOnlyModeAction();

    UpdateActionsForCurrentPage();
    UpdateFileChangeDetectorRoot();
    UpdateWindowTitle();
    RebuildTabBar();
}

void BoardWindow::UpdateActionsForCurrentPage()
{
    SetActionsEnabled(ActiveTab() && m_self->pageStack->currentWidget() == GetActiveCanvas());
}

void BoardWindow::RebuildTabBar()
{
    if (!m_self->tabBar)
        return;
    m_self->tabBar->SetTabs(TabInfos(/*withThumbnails=*/false), m_self->activeTabIndex);
    UpdateTabBarVisibility();
}

void BoardWindow::UpdateTabBarVisibility()
{
    if (!m_self->tabBar)
        return;
    const bool wanted = hx::ui::PreferenceOr(Settings::Categories::WINDOW, Settings::Window::SHOW_BOARD_TABS, true);
    m_self->tabBar->setVisible(GetOpenTabCount() >= 2 && wanted && !IsFrameless() && !m_self->searchActive);
    UpdateTabBarGeometry();
}

void BoardWindow::OnTabActivated(int index)
{
    ActivateTab(index);
    if (BoardTab* tab = ActiveTab()) {
        ShowTabContent(tab);
        tab->canvas->setFocus();
    }
    RebuildTabBar();
}

void BoardWindow::OnTabCloseRequested(int index)
{
    // A board in the background is shown for its question; when the close is cancelled, the board that was in view
    // comes back, as it does after a close.
    const BoardTab* active = ActiveTab();
    const QUuid shownBefore = active && active != m_self->tabs.value(index) ? active->id : QUuid();
    if (!CloseTab(index, true)) {
        if (const BoardTab* before = TabForId(shownBefore); before && before != ActiveTab())
            OnTabActivated(int(m_self->tabs.indexOf(before)));
    }
}

void BoardWindow::OnTabMoved(int from, int to)
{
    if (from == to || !m_self->tabs.value(from) || !m_self->tabs.value(to))
        return;
    BoardTab* active = ActiveTab();
    m_self->tabs.move(from, to);
    m_self->activeTabIndex = int(m_self->tabs.indexOf(active));
    RebuildTabBar();
}
