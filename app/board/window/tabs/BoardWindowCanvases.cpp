/*
 * Creates board canvases, wires them to the window and releases them, and keeps the services that
 * depend on the active project in step with it. A new canvas joins the page stack, gets its note
 * storage, and has its signals connected with the canvas captured, so that each handler knows
 * which board spoke. Releasing undoes this, except for the default canvas, which is emptied and
 * kept for the time without tabs. Project services are carried over, registered or cleared as the
 * active tab changes, and the file change detector gets its root after a delay.
 */
#include "app/board/window/BoardWindow.h"

#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/search/SearchResult.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/ProjectLayout.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/fileutils/FileChangeDetector.h"
#include "framework/input/InputManager.h"

#include <QAction>
#include <QFileInfo>
#include <QStackedWidget>
#include <QUndoStack>

#include <utility>

BoardCanvas* BoardWindow::CreateBoardCanvas(NoteStorage* notes)
{
    auto* canvas = new BoardCanvas(m_self->preferences, m_self->undoGroup, m_self->pageStack);
    // The canvas starts with an invalid project; ApplyCanvasProject() sets the real one along with
    // the tab's notes.
    canvas->SetProject(Project(QDir(QString())));
    m_self->pageStack->addWidget(canvas);
    SetupBoardCanvas(canvas, notes);
    return canvas;
}

void BoardWindow::SetupBoardCanvas(BoardCanvas* canvas, NoteStorage* notes)
{
    canvas->SetNoteStorage(notes);
    // The panel does not have to exist yet, so its signals are connected when the canvas reports
    // that it has been made.
    connect(canvas, &Canvas::propertiesWidgetCreated, this, [this, canvas] {
        const PropertiesWidget* panel = canvas->GetPropertiesWidget();
        connect(panel, &PropertiesWidget::aiEditRequested, this, &BoardWindow::OnAiEdit);
        connect(panel, &PropertiesWidget::relinkFileRequested, this, &BoardWindow::OnRelinkMissingFile);
        // Portal requests go to the canvas that is active at the time of the request, not to the
        // one captured above.
        connect(panel, &PropertiesWidget::teleportRequested, this, [this] {
            if (Canvas* active = GetActiveCanvas())
                active->TeleportToConnectedPortal();
        });
        connect(panel, &PropertiesWidget::updatePortalZoomRequested, this, [this] {
            if (Canvas* active = GetActiveCanvas())
                active->UpdateSelectedPortalZoom();
        });
    });
    ConnectCanvasSignals(canvas);
    // Its hotbar shows actions; until they are made, making them configures it.
    if (m_self->actionsMade)
        canvas->ConfigureTopBar();
    canvas->OnWindowFramelessChanged(IsFrameless());
    canvas->SetSearchProvider([this, canvas](const QString& query) { return SearchAcrossBoards(canvas, query); });
    canvas->SetWindowTitleBarOffset(CanvasTopInset());
}

// Every connection here has the window as its receiver or context object, which is what lets
// ReleaseCanvas() cut them with disconnect(this).
void BoardWindow::ConnectCanvasSignals(BoardCanvas* canvas)
{
    connect(canvas, &Canvas::sceneModified, this, [this, canvas] { OnCanvasSceneModified(canvas); });
    connect(canvas, &Canvas::modifiedWithoutUndo, this, [this, canvas] { OnCanvasModifiedWithoutUndo(canvas); });
    connect(canvas, &Canvas::requestedExitFramelessMode, this, &BoardWindow::OnExitFramelessMode);
    connect(canvas->scene(), &QGraphicsScene::selectionChanged, this,
            [this, canvas] { OnCanvasSelectionChanged(canvas); });
    connect(canvas->GetUndoStack(), &QUndoStack::indexChanged, this,
            [this, canvas] { OnCanvasUndoIndexChanged(canvas); });
    connect(canvas->GetUndoStack(), &QUndoStack::cleanChanged, this, [this, canvas] { OnCanvasCleanChanged(canvas); });
    connect(canvas, &BoardCanvas::importsEnded, this, [this] {
        // The flag is read and cleared in one step before the save, so a second canvas that ends
        // its imports does not start another autosave for the same request.
        if (std::exchange(m_self->autosaveAfterImport, false))
            OnAutoSave();
    });
    // A save made while an edit was open is settled once the edit has ended, with a step or without one.
    connect(canvas->GetStateMachine(), &CanvasStateMachine::stateChanged, this, [this, canvas](const QString& id) {
        // Looked up at signal time, since the canvas can be without a tab: the default canvas has
        // none while no board is open.
        if (BoardTab* tab = TabForCanvas(canvas); tab && id == stateids::IDLE)
            SettleSaveInStep(tab);
    });

    connect(canvas, &Canvas::searchBarActivated, this, [this, canvas] { SetSearchActive(canvas, true); });
    connect(canvas, &Canvas::searchBarDeactivated, this, [this, canvas] { SetSearchActive(canvas, false); });
    connect(canvas, &Canvas::crossTabSearchNavigationRequested, this,
            [this](Canvas* target, const CanvasBookmark& bookmark) {
                // The bookmark is applied only once the target's tab is active. If the tab cannot
                // be activated, the view and the focus stay as they are.
                if (!ActivateCanvas(qobject_cast<BoardCanvas*>(target)))
                    return;
                CanvasBookmark::Apply(target, bookmark);
                target->setFocus();
            });
}

// The canvas gets a plain pointer to the tab's notes, so it must be given another storage, or go
// away, before the tab is destroyed.
void BoardWindow::ApplyCanvasProject(BoardCanvas* canvas, const BoardTab& tab)
{
    canvas->SetProject(tab.project);
    canvas->SetNoteStorage(tab.notes.get());
}

// Takes a board off its canvas. Jobs are ended before the board is cleared. The default canvas
// keeps its connections and moves to the parked notes, because the notes of the tab go away with
// it; any other canvas leaves the page stack and is deleted.
void BoardWindow::ReleaseCanvas(BoardCanvas* canvas)
{
    canvas->EndBoardJobs();
    canvas->ClearBoard(false);
    canvas->SetReadOnly(false);
    if (canvas == m_self->defaultCanvas) {
        canvas->SetProject(Project(QDir(QString())));
        canvas->GetFileChangeDetector()->SetRootDir({});
        canvas->SetNoteStorage(m_self->parkedNotes.get());
        return;
    }

    // The deletion is deferred, so the canvas could still emit signals for a while. Cutting its
    // own connections and those of its child objects, such as a scene or undo stack parented to
    // it, keeps them from reaching the window.
    canvas->disconnect(this);
    for (const QObject* part : canvas->findChildren<QObject*>())
        part->disconnect(this);
    m_self->pageStack->removeWidget(canvas);
    canvas->deleteLater();
}

void BoardWindow::SetSearchActive(BoardCanvas* canvas, bool active)
{
    m_self->searchActive = active;
    UpdateTabBarVisibility();

    // The arrow keys walk through the hits.
    for (QAction* action : GetInputManager()->GetActions()) {
        if (action->shortcut() == QKeySequence(Qt::Key_Up) || action->shortcut() == QKeySequence(Qt::Key_Down))
            action->setEnabled(!active);
    }

    if (active) {
        ApplyTitleBarVisibilityImmediately(false);
        return;
    }
    // The loop above has enabled the arrow key actions whatever their state was before, so the
    // update for the current page comes after it.
    ApplyTitleBarAutoHide(IsTitleBarAutoHideEnabled());
    UpdateActionsForCurrentPage();
    // A search that closes on a canvas in the background must not pull the focus away from the
    // visible board.
    if (canvas == GetActiveBoardCanvas())
        canvas->setFocus();
}

// Has three outcomes. Going from project to project keeps the services and only announces the
// change; a project with no services running gets them registered; a tab without a valid project
// leaves them cleared. Without a registry or a tab nothing happens, not even the signal.
void BoardWindow::SetupProjectSubsystems(BoardTab* tab)
{
    SubsystemRegistry* registry = Project::GetSubsystemRegistry();
    if (!registry || !tab)
        return;

    if (tab->project.IsValid() && registry->HasProjectSubsystems()) {
        // From one board's project to another's: the services carry on with what the board shown before asked of
        // them (its queued re-encodes, its AI requests), for each job belongs to its item, wherever its board is. A
        // job of a board that closes meanwhile finds its item gone.
        registry->ChangeProject();
    } else {
        ClearProjectSubsystems();
        if (tab->project.IsValid()) {
            registry->RegisterProjectSubsystem<VideoUtilsSubsystem>();
            registry->RegisterProjectSubsystem<AudioUtilsSubsystem>();
            registry->RegisterProjectSubsystem<ImageTaggingSubsystem>(GetAuthManager(), AiApiBaseUrl());
            registry->RegisterProjectSubsystem<ImageCaptioningSubsystem>(GetAuthManager(), AiApiBaseUrl());
        }
    }
    // ClearProjectSubsystems() has attached the panels already, but before the new services were
    // registered, so they are attached again here.
    AttachAiQueuePanels();
    emit scriptProjectChanged();
}

// The panels are attached again even if there is no registry.
void BoardWindow::ClearProjectSubsystems()
{
    if (SubsystemRegistry* registry = Project::GetSubsystemRegistry())
        registry->ClearProjectSubsystems();
    AttachAiQueuePanels();
}

void BoardWindow::UpdateFileChangeDetectorRoot()
{
    // A new root means a walk through the whole folder, which quick tab switches should not pay for.
    if (CurrentBoardPath().isEmpty())
        GetActiveCanvas()->GetFileChangeDetector()->SetRootDir({});
    else
        m_self->fileChangeDetectorTimer.start();
}

void BoardWindow::ApplyFileChangeDetectorRoot()
{
    // While a board is loading, the change of root is put off by another round of the timer.
    if (m_self->load) {
        m_self->fileChangeDetectorTimer.start();
        return;
    }

    hx::fileutils::FileChangeDetector* detector = GetActiveCanvas()->GetFileChangeDetector();
    // The path is read now and not when the timer was started, so the tab that is active at this
    // moment counts.
    const QString path = CurrentBoardPath();
    if (path.isEmpty())
        detector->SetRootDir({});
    else if (const QDir folder = QFileInfo(path).absoluteDir(); Project::IsValidProjectFolder(folder))
        detector->SetRootDir(folder.filePath(projectlayout::kContentFolderName));
}
