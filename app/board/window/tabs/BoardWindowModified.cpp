#include "app/board/window/BoardWindow.h"

#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/identifiers/Settings.h"
#include "app/items/undo/ItemUndoCommand.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/input/InputGesture.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStackedWidget>
#include <QUndoStack>

#include <chrono>
#include <utility>

namespace {

constexpr int kDefaultAutosaveDelaySeconds = 30;

bool IsAutosaveEnabled()
{
    return hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, true);
}

int GetAutosaveDelaySeconds()
{
    return hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS,
                                kDefaultAutosaveDelaySeconds);
}

/// The files that the steps ahead of the board's place in its history name, resolved.
QSet<QString> FilesOfRedoBranch(const BoardTab& tab)
{
    const QUndoStack& history = *tab.canvas->GetUndoStack();
    const QDir contentFolder = tab.project.GetContentFolder();
    QSet<QString> files;
    for (int index = history.index(); index < history.count(); ++index) {
        for (const QString& path :
             ItemUndoCommand::RestorablePathsWithin(*history.command(index), tab.deletedWithFiles))
            files.insert(ResolveContentPath(path, contentFolder));
    }
    files.remove(QString());
    return files;
}

/// Takes away those of `files` that no open board, no step left in a history and no saved board names. By name, which
/// errs on the side of keeping a file. Gives those that only the tab's saved board still names, all of them while a
/// board is loading, which does not yet say what it names, and all of them while it is read-only, whose folder stays as
/// it is.
QSet<QString> DiscardFilesNamedByNothing(const BoardTab& tab, const QList<BoardTab*>& openTabs,
                                         const QSet<QString>& files)
{
    if (files.isEmpty() || tab.readOnly || tab.loading)
        return files;
    // Only a name in this content folder counts: the copies that a paste brings in are named after their source, so
    // a board of another project names a file of the same name in its own folder.
    const QString folderPath = tab.project.GetContentFolder().absolutePath();
    QSet<QString> namedNames;
    const auto insertIfHere = [&](const QString& path) {
        if (!path.isEmpty() && hx::fileutils::IsPathInsideFolder(folderPath, path))
            namedNames.insert(QFileInfo(path).fileName());
    };
    for (const BoardTab* open : openTabs) {
        if (open->loading)
            return files;
        for (const QString& named : FilesNamedByBoard(*open, BoardReferences::AlsoWhatMayReturn)) {
            insertIfHere(named);
            insertIfHere(LinkTargetOf(named));
        }
    }
    QByteArray saved;
    if (QFile file(tab.filePath); !tab.filePath.isEmpty() && file.open(QIODevice::ReadOnly))
        saved = file.readAll();
    const QDir contentFolder = tab.project.GetContentFolder();
    QSet<QString> keptForSaved;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        if (namedNames.contains(name))
            continue;
        if (saved.contains(name.toUtf8()))
            keptForSaved.insert(path);
        else
            DiscardContentFile(path, contentFolder);
    }
    return keptForSaved;
}

/// A new step drops the undone steps ahead of it for good, and with them the only names of the files that they alone
/// would have brought back, such as pictures that an undone extraction wrote: those go, unless an open board, a step
/// left in a history or the saved board still names them. One that only the saved board names goes once the board is
/// saved again (BoardWindow::RecordSave()).
void ReleaseFilesOfDroppedSteps(BoardTab& tab, const QList<BoardTab*>& openTabs)
{
    const QSet<QString> branch = FilesOfRedoBranch(tab);
    const QSet<QString> dropped = std::exchange(tab.redoBranchFiles, branch) - branch;
    tab.keptForSavedBoard += DiscardFilesNamedByNothing(tab, openTabs, dropped);
}

} // namespace

void BoardWindow::OnCanvasUndoIndexChanged(BoardCanvas* canvas)
{
    BoardTab* tab = TabForCanvas(canvas);
    if (!tab)
        return;
    ++tab->revision;
    SettleSaveInStep(tab);
    ReleaseFilesOfDroppedSteps(*tab, m_self->tabs);
    // Every board, not only the one shown: a step that reaches a board in the background (an answer that comes
    // after its user changed tabs) is a change to autosave like any other.
    if (!tab->loading)
        ScheduleAutoSave();
    if (tab == ActiveTab())
        emit scriptUndoChanged(tab->id);
}

void BoardWindow::ReleaseFilesKeptForSavedBoard(BoardTab& tab)
{
    tab.keptForSavedBoard = DiscardFilesNamedByNothing(tab, m_self->tabs, std::exchange(tab.keptForSavedBoard, {}));
}

void BoardWindow::OnCanvasCleanChanged(BoardCanvas* canvas)
{
    // The mark follows the stack, so that undoing back to the saved state takes it away.
    if (TabForCanvas(canvas)) {
        RebuildTabBar();
        UpdateWindowTitle();
    }
}

void BoardWindow::OnCanvasModifiedWithoutUndo(BoardCanvas* canvas)
{
    MarkBoardModified(canvas);
}

void BoardWindow::MarkBoardModified(BoardCanvas* canvas)
{
    BoardTab* tab = TabForCanvas(canvas);
    if (!tab || tab->loading)
        return;
    // A board in the background is marked too: nothing on its undo stack would tell of the change when it comes back.
    ++tab->revision;
    if (!std::exchange(tab->changedWithoutStep, true)) {
        RebuildTabBar();
        UpdateWindowTitle();
    }
    ScheduleAutoSave();
}

void BoardWindow::OnCanvasSceneModified(BoardCanvas* canvas)
{
    if (canvas != GetActiveBoardCanvas())
        return;
    UpdateWindowTitle();
    emit scriptSceneChanged(GetCanvasId(canvas));
}

void BoardWindow::OnCanvasSelectionChanged(BoardCanvas* canvas)
{
    if (canvas != GetActiveBoardCanvas())
        return;
    UpdateAiEditActionState();
    UpdateSelectionActionState();
    emit scriptSelectionChanged(GetCanvasId(canvas));
}

bool BoardWindow::IsActiveTabDirty() const
{
    const BoardTab* tab = ActiveTab();
    return tab && tab->IsModified();
}

bool BoardWindow::HasUnsavedChanges(const BoardTab& tab) const
{
    return !tab.readOnly && tab.IsModified();
}

bool BoardWindow::HasUnsavedWork(const BoardTab& tab) const
{
    return HasUnsavedChanges(tab) || (!tab.readOnly && AnnotationEditorWindow::HoldsUnsavedWorkFor(tab.canvas));
}

QList<BoardTab*> BoardWindow::BoardsAwaitingAutosave() const
{
    // Every one of them, not only the one shown: a board left for another tab would otherwise wait for good.
    QList<BoardTab*> due;
    for (BoardTab* tab : std::as_const(m_self->tabs)) {
        if (tab->IsModified() && !tab->readOnly && !tab->loading && !tab->filePath.isEmpty())
            due.append(tab);
    }
    return due;
}

void BoardWindow::ScheduleAutoSave()
{
    // A running timer is left alone, or steady work would never be saved.
    if (IsAutosaveEnabled() && !m_self->autosaveTimer.isActive() && !BoardsAwaitingAutosave().isEmpty())
        m_self->autosaveTimer.start(std::chrono::seconds(GetAutosaveDelaySeconds()));
}

void BoardWindow::OnAutoSave()
{
    // A save marks the stack clean, and the stack merges nothing into the step at its clean state: a save in the middle
    // of a drag would cut the drag's one step into several.
    if (std::exchange(m_self->autosaveAfterGesture, true))
        return;
    hx::input::AfterDrag([window = QPointer(this)] {
        if (window)
            window->AutoSaveDueBoards();
    });
}

void BoardWindow::AutoSaveDueBoards()
{
    m_self->autosaveAfterGesture = false;
    const QList<BoardTab*> due = BoardsAwaitingAutosave();
    if (due.isEmpty()) {
        qDebug("No changes to save! Or current file is empty!");
        m_self->autosaveTimer.stop();
        return;
    }
    // The open dialog may be asking whether to save at all, or reporting that the last attempt failed.
    if (QApplication::activeModalWidget())
        return;

    qDebug("AutoSave!");
    // By id: a save that reports a failure lets the event loop run, and a script may close a board meanwhile.
    QList<QUuid> ids;
    for (const BoardTab* tab : due)
        ids.append(tab->id);
    for (const QUuid& id : std::as_const(ids)) {
        const BoardTab* tab = TabForId(id);
        if (!tab)
            continue;
        // The items of an import are on the board before any step holds them, and a cancel takes them away again:
        // the board is written once the import has ended.
        if (tab->canvas->IsImporting())
            m_self->autosaveAfterImport = true;
        else
            WriteBoard(tab->canvas, QFileInfo(tab->filePath), {}, /*autosave=*/true);
    }
}

QMessageBox::StandardButton BoardWindow::AskIfUserWantsToSaveFile()
{
    using Behavior = boardtypes::EUnsavedDocumentBehavior;
    const Behavior behavior = hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING,
                                                   Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR, Behavior::Ask);
    if (IsReadOnlyMode() || !ActiveTab() || !HasUnsavedWork(*ActiveTab()) || behavior == Behavior::Discard)
        return QMessageBox::No;
    if (behavior == Behavior::Save)
        return QMessageBox::Yes;

    const QMessageBox::StandardButton answer = hx::ui::widgets::MessageBoxDialog::Question(
        this, tr("Unsaved changes"), tr("Do you want to save changes to the current file?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Ok);
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

bool BoardWindow::ResolveUnsavedChanges()
{
    if (const BoardTab* active = ActiveTab())
        active->EndHeldStep();
    const QUuid id = GetCanvasId(GetActiveBoardCanvas());
    const QMessageBox::StandardButton answer = AskIfUserWantsToSaveFile();
    if (answer != QMessageBox::Yes)
        return answer == QMessageBox::No;
    // The editor's drawing first, so that the board's file names it. Its save runs events, in which the board may go.
    const BoardTab* tab = TabForId(id);
    return tab && AnnotationEditorWindow::SaveFor(tab->canvas) && SaveTabBlocking(TabForId(id));
}

void BoardWindow::UpdateWindowTitle()
{
    const BoardTab* tab = ActiveTab();
    QString subject = tr("Projects");
    if (tab && m_self->pageStack->currentWidget() != m_self->projectsPage) {
        subject = tab->Title();
        if (tab->IsModified())
            subject += '*';
        if (tab->readOnly)
            subject = tr("%1 (Read-only)").arg(subject);
    }
    setWindowTitle(tr("%1 - %2").arg(QCoreApplication::applicationName(), subject));
}
