/*
 * Opens project folders in tabs and creates new projects. The ways to open meet in
 * OpenProjectInternal, which brings forward a tab that already holds the folder and otherwise has
 * its board read into a tab. Opening read-only takes the same path with a flag set for its
 * duration. Creating prepares the folder, saves a new board into it and only then ties the tab to
 * the project.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopedValueRollback>

using hx::ui::widgets::MessageBoxDialog;

bool BoardWindow::OpenProject(const QDir& folder)
{
    return OpenProjectInternal(folder, IsShiftModifierHeld());
}

bool BoardWindow::OpenProjectsInNewTabs(const QList<QString>& folders)
{
    QList<QString> projects = folders;
    // Filtered first, so that a list without a valid folder closes nothing. The open tabs are then
    // dealt with once for the whole list, and each project gets a new tab; otherwise the second
    // would close the first.
    projects.removeIf([](const QString& folder) { return !Project::IsValidProjectFolder(QDir(folder)); });
    if (projects.isEmpty() || !PrepareForBoardOpen(IsShiftModifierHeld()))
        return false;
    for (const QString& folder : std::as_const(projects))
        OpenProjectInternal(QDir(folder), true);
    return true;
}

bool BoardWindow::OpenProjectInternal(const QDir& folder, bool newTab)
{
    if (!Project::IsValidProjectFolder(folder))
        return false;
    // `newTab` has no say for a project already open: its tab is shown, and its file is not read
    // again.
    if (const int index = TabIndexForProject(folder); index >= 0) {
        if (!ActivateTab(index))
            return false;
        GetActiveCanvas()->setFocus();
        return true;
    }
    return OpenProjectBoard(folder, newTab);
}

bool BoardWindow::OpenProjectReadOnly(const QDir& folder)
{
    if (!Project::IsValidProjectFolder(folder)) {
        MessageBoxDialog::Warning(this, tr("Open (Read Only)"), tr("The selected folder is not a valid board."));
        return false;
    }
    bool opened = false;
    {
        const QScopedValueRollback readOnly(m_self->openingReadOnly, true);
        opened = OpenProject(folder);
    }
    // The project may be open already, with edits that a read-only board would drop without asking.
    if (!opened || !ResolveUnsavedChanges())
        return false;
    // Needed for a project that was open already: its tab was only activated and never went
    // through the loading that reads the flag above.
    SetReadOnlyMode(true);
    return true;
}

void BoardWindow::OpenReadOnlyFile()
{
    const QString title = tr("Open (Read Only)");
    const QString path = hx::platform::AskOpenFile(this, title, boardfile::DialogFolder(), boardfile::DialogFilter());
    if (path.isEmpty())
        return;

    const QFileInfo file(path);
    if (!Project::IsValidProjectFolder(file.absoluteDir()))
        MessageBoxDialog::Warning(this, title, tr("The selected file is not part of a valid board."));
    else if (IsBoardOfItsFolder(file, title))
        OpenProjectReadOnly(file.absoluteDir());
}

bool BoardWindow::PrepareProjectFolder(const QDir& folder, QString* failure)
{
    QString refusal;
    // The refusal comes from this check or, when the check passes, from a failed creation. With
    // `failure` it is handed back and no box opens, as SaveAsProject needs when a script runs it.
    if (Project::IsValidFolderForNewProject(folder, &refusal)) {
        if (Project::CreateEmptyProjectStructureAt(folder))
            return true;
        refusal = tr("Failed to create project folder: %1").arg(folder.path());
    }
    if (failure)
        *failure = refusal;
    else
        MessageBoxDialog::Error(this, tr("Error"), refusal);
    return false;
}

void BoardWindow::NewProject()
{
    bool accepted = false;
    const QDir folder = Project::AskUserForNewProjectLocation(accepted, this);
    if (!accepted || !PrepareProjectFolder(folder))
        return;

    // The callback runs only after the first save has succeeded, so a project that could not be
    // written is not listed.
    OnNewProjectAtFolderRequested(folder, [this] {
        projects_memory::AddKnownProject(CurrentBoardPath());
        m_self->projectsPage->UpdateProjectsList();
    });
}

void BoardWindow::OnNewProjectAtFolderRequested(const QDir& folder, const std::function<void()>& created)
{
    NewBoard();
    BoardTab* tab = ActiveTab();
    const QUuid id = tab->id;
    tab->filePath = folder.absoluteFilePath(projectlayout::MainBoardFileName());
    if (!SaveTabBlocking(tab)) {
        CloseTab(int(m_self->tabs.indexOf(TabForId(id))), false);
        // Left in place, it would make the folder unfit for a second try.
        folder.rmdir(projectlayout::kContentFolderName);
        return;
    }

    // Reached only with the board file written; after a failed save the tab is closed without
    // having been given the project.
    AssignProject(*tab, folder);
    // The file dialog that chose the folder has just closed, and the window manager hands the activation back only a
    // moment later, if at all: keys typed meanwhile, a paste among them, were lost. The new board takes them at once.
    activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // From 6.5 on, Qt takes the activation only from the window system.
    QApplication::setActiveWindow(this);
#endif
    tab->canvas->setFocus(Qt::ActiveWindowFocusReason);
    if (created)
        created();
}

void BoardWindow::SaveCurrentProject()
{
    Save();
}
