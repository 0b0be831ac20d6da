/*
 * Carries out the commands given on the projects page, from opening and packing to renaming,
 * deleting and moving the projects root. Most handlers take a path from the selection, check that
 * the folder still exists or is not open in a tab, and then emit a signal or change the disk
 * themselves. After a change on disk, what is kept by path (known projects, categories) has to
 * follow, and then the grid. Rename, delete and a new thumbnail touch single cells, while the
 * other changes rebuild the list through UpdateProjectsList().
 */
#include "app/projects/page/ProjectsPage.h"

#include "app/identifiers/Settings.h"
#include "app/projects/CategoriesManager.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/page/ProjectsPageSelf.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/Platform.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/editors/ThumbnailEdit.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

using hx::ui::widgets::MessageBoxDialog;

namespace {

constexpr int kThumbnailDialogDragHeightPx = 100;
constexpr QSize kThumbnailEditorMinSizePx(400, 400);

/// Renames the folder within its parent, and takes along what the application keeps by the project's path.
bool RenameProjectFolder(const QString& oldPath, const QString& newName, QString* error)
{
    // A name, not a path: "../x" would move the project out of its folder.
    if (QDir::fromNativeSeparators(newName).contains('/')) {
        *error = ProjectsPage::tr("A project name cannot contain a slash.");
        return false;
    }
    // Both lookups have to come before the rename: afterwards there is no board file at the old
    // path, and known projects are remembered by board file.
    const QString oldBoardFile = projectlayout::FindBoardFile(oldPath);
    const bool wasKnown = projects_memory::IsKnownProject(oldBoardFile);
    // Only the last part of the path changes: "/work/Alpha" with the name "Beta" gives
    // "/work/Beta".
    const QString newPath = QFileInfo(oldPath).dir().absoluteFilePath(newName);
    if (!hx::fileutils::RenameWithoutReplacing(oldPath, newPath, error))
        return false;

    // Only a remembered project is remembered under its new name: one in the projects root is found there.
    if (wasKnown) {
        projects_memory::RemoveKnownProject(oldBoardFile);
        projects_memory::AddKnownProject(projectlayout::FindBoardFile(newPath));
    }
    CategoriesManager* categories = CategoriesManager::Get();
    // When the old path has no category, any assignment left under the new path by an earlier
    // folder of that name is dropped. Otherwise the renamed project would turn up in a category it
    // was never put in.
    if (const QUuid category = categories->GetProjectCategory(oldPath); category.isNull())
        categories->RemoveProjectFromCategory(newPath);
    else
        categories->AssignProjectToCategory(newPath, category);
    categories->RemoveProjectFromCategory(oldPath);
    return true;
}

// What the dialog yields on OK. Both members stay empty when the editor holds no picture, which
// differs from a cancel, where there is no ChosenThumbnail at all.
struct ChosenThumbnail {
    QImage thumbnail;
    std::optional<Project::ThumbnailSource> source;
};

/// None when the user cancels. Starts from the picture the thumbnail was framed from, where the board keeps it.
std::optional<ChosenThumbnail> AskForThumbnail(const Project& project)
{
    // Created without a parent. Once fillBody puts it into the dialog's layout, the dialog's
    // widget tree owns it.
    auto* editor = new hx::ui::widgets::ThumbnailEdit;
    editor->setMinimumSize(kThumbnailEditorMinSizePx);
    if (const std::optional<Project::ThumbnailSource> source = project.GetThumbnailSource())
        editor->SetThumbnailImage(source->picture, source->framing);
    else if (const QPixmap current = project.GetThumbnail(); !current.isNull())
        editor->SetThumbnailImage(current.toImage());

    const auto fillBody = [editor](QWidget* body, QVBoxLayout* layout) {
        auto* hint = new QLabel(ProjectsPage::tr("Right click to pick an image"), body);
        hint->setAlignment(Qt::AlignCenter);
        layout->addWidget(hint, 0, Qt::AlignHCenter);
        layout->addWidget(editor);
    };
    MessageBoxDialog* dialog = MessageBoxDialog::Builder()
                                   .withButtons(QMessageBox::Ok | QMessageBox::Cancel)
                                   .withHeaderDragHeight(kThumbnailDialogDragHeightPx)
                                   .withCustomContent(fillBody)
                                   .build();
    dialog->exec();
    std::optional<ChosenThumbnail> chosen;
    if (dialog->GetResult() == QMessageBox::Ok && editor->HasImage())
        chosen =
            ChosenThumbnail{editor->GetThumbnailImage(), Project::ThumbnailSource{editor->Image(), editor->Framing()}};
    else if (dialog->GetResult() == QMessageBox::Ok)
        chosen = ChosenThumbnail{};
    // Has to come after the picture, source and framing are copied out, because the editor goes
    // with the dialog.
    hx::ui::RetireWidget(dialog);
    return chosen;
}

} // namespace

void ProjectsPage::ShowError(const QString& text)
{
    MessageBoxDialog::Error(this, tr("Error"), text);
}

void ProjectsPage::SetOpenCheck(std::function<bool(const QString& path)> isOpen)
{
    m_self->isOpen = std::move(isOpen);
}

// Shows the error itself, so a caller only has to stop on true. Until SetOpenCheck() has supplied
// a check, no project counts as open.
bool ProjectsPage::RefusedWhileOpen(const QString& path)
{
    if (!m_self->isOpen || !m_self->isOpen(path))
        return false;
    ShowError(tr("\"%1\" is open in a tab. Close its tab first.").arg(QFileInfo(path).fileName()));
    return true;
}

// On false the error has been shown and the list rebuilt. Rebuilding clears the model, so indexes
// taken before the call are no longer valid and callers should go on only with a path they copied.
bool ProjectsPage::IsStillThere(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    // The same words as the packer's, which says this of the same folder.
    ShowError(QObject::tr("Board folder does not exist: %1").arg(path));
    UpdateProjectsList();
    return false;
}

// Takes the signal as a member pointer, so that opening, opening read-only and packing share one
// check. The result tells whether something was selected, not whether the signal went out: a
// selected folder that has vanished still gives true.
bool ProjectsPage::RequestForFirstSelected(void (ProjectsPage::*signal)(const QDir&))
{
    // value(0) gives an empty string when nothing is selected, where first() would need a
    // non-empty list.
    const QString path = SelectedPaths().value(0);
    if (path.isEmpty())
        return false;
    if (IsStillThere(path))
        emit(this->*signal)(QDir(path));
    return true;
}

void ProjectsPage::OnOpenFirstSelectedProject()
{
    RequestForFirstSelected(&ProjectsPage::openProjectRequested);
}

void ProjectsPage::OnOpenFirstSelectedProjectReadOnly()
{
    RequestForFirstSelected(&ProjectsPage::openProjectReadOnlyRequested);
}

void ProjectsPage::OnPackFirstSelectedProject()
{
    RequestForFirstSelected(&ProjectsPage::packProjectRequested);
}

void ProjectsPage::OnImportBoardPackage()
{
    emit importBoardPackageRequested();
}

void ProjectsPage::OnProjectDoubleClicked(const QModelIndex& index)
{
    if (ProjectsItemModel::IsAddCell(index))
        OnNewProjectRequested();
    else if (const QString path = ProjectsItemModel::PathOf(index); !path.isEmpty() && IsStillThere(path))
        emit openProjectRequested(QDir(path));
}

void ProjectsPage::OnBoardFileDoubleClicked(const QModelIndex& index)
{
    // IsStillThere() would not do here, as it accepts only folders. An index without a path is
    // ignored too, since an empty path does not exist.
    if (const QString path = ProjectsItemModel::PathOf(index); QFileInfo::exists(path))
        emit openBoardFileRequested(path);
}

void ProjectsPage::OnRevealFirstSelectedProjectInFileExplorer()
{
    if (const QString path = SelectedPaths().value(0); !path.isEmpty() && IsStillThere(path))
        hx::fileutils::OpenDirectoryInFileExplorer(path);
}

void ProjectsPage::OnFocusSearch()
{
    m_self->search->GetLineEdit()->setFocus();
}

void ProjectsPage::OnRenameFirstSelectedProject()
{
    const QString path = SelectedPaths().value(0);
    // Checked before the dialog, so that nobody types a name for a project that cannot be renamed
    // yet.
    if (path.isEmpty() || RefusedWhileOpen(path))
        return;
    const QFileInfo folder(path);
    const auto [name, button] =
        MessageBoxDialog::GetText(this, tr("Rename Project"), tr("Type new project name"), folder.fileName());
    if (button != QMessageBox::Ok || name.isEmpty() || name == folder.fileName())
        return;
    if (QString reason; !RenameProjectFolder(path, name, &reason)) {
        ShowError(tr("Failed to rename project: %1").arg(reason));
        return;
    }

    // The cell is still found by the old path, because the model learns the new one only in the
    // next line. That has to happen before ReRenderItemCell(), which reads the folder from the
    // cell.
    if (QStandardItem* cell = m_self->model->itemFromIndex(m_self->model->FindProject(path))) {
        cell->setData(folder.dir().absoluteFilePath(name), ProjectsItemModel::kPathRole);
        cell->setText(name);
        ReRenderItemCell(cell->index());
    }
    OnProjectsViewSelectionChanged();
    // The QFileInfo was built from the old path and goes on returning it after the rename, so the
    // signal carries the old path first and the new one second.
    emit projectRenamed(folder.absoluteFilePath(), folder.dir().absoluteFilePath(name));
}

void ProjectsPage::OnEditProjectThumbnail()
{
    const QString path = SelectedProjectDirs().value(0);
    if (path.isEmpty())
        return;
    Project project(path);
    QFile boardFile(project.GetMainBoardFilePath());
    if (!boardFile.open(QIODevice::ReadOnly))
        return;
    QJsonParseError parse;
    // Parsed only for the error, and the document is dropped. A board that is not valid JSON is
    // thus reported before the user spends time framing a picture.
    QJsonDocument::fromJson(boardFile.readAll(), &parse);
    boardFile.close();
    if (parse.error != QJsonParseError::NoError) {
        ShowError(tr("Failed to parse project file: %1").arg(parse.errorString()));
        return;
    }

    const std::optional<ChosenThumbnail> chosen = AskForThumbnail(project);
    // No value means cancelled, and the thumbnail is left alone. OK with an empty editor does have
    // a value, and reaches UpdateThumbnail() as a null picture without a source.
    if (!chosen)
        return;
    QString error;
    if (project.UpdateThumbnail(QPixmap::fromImage(chosen->thumbnail), &error, chosen->source))
        ReRenderItemCell(m_self->model->FindProject(path));
    else
        ShowError(tr("Failed to save the thumbnail.") + '\n' + error);
}

void ProjectsPage::OnForgetSelectedProjects()
{
    // The folders stay on disk. Two records change because the list has two origins: the forgotten
    // mark hides a folder that scanning the projects root would find again, and the known entry is
    // what brings in one from elsewhere.
    for (const QString& path : SelectedProjectDirs()) {
        projects_memory::ForgetProject(path);
        projects_memory::RemoveKnownProject(Project(path).GetMainBoardFilePath());
    }
    UpdateProjectsList();
}

void ProjectsPage::OnDeleteSelectedProjects()
{
    // A copy of the paths, because removing rows below changes the selection they came from.
    const QStringList paths = SelectedPaths();
    if (paths.isEmpty() || MessageBoxDialog::Question(
                               this, tr("Delete Projects"),
                               tr("Are you sure you want to move the selected projects to trash?")) != QMessageBox::Yes)
        return;
    bool uncategorised = false;
    for (const QString& path : paths) {
        // A project that is open, that the user decides to keep or that cannot be deleted keeps
        // its cell, and the remaining ones are still tried.
        if (!DeleteProjectFolder(path))
            continue;
        // Looked up anew on each pass, because a removal shifts the rows below it: once row 2 is
        // gone, the former row 5 is row 4.
        m_self->model->removeRow(m_self->model->FindProject(path).row());
        // Or its category would go on counting it.
        uncategorised |= !CategoriesManager::Get()->GetProjectCategory(path).isNull();
        // Has to follow the question above, which would otherwise find no category and leave the
        // counts stale.
        CategoriesManager::Get()->RemoveProjectFromCategory(path);
    }
    if (uncategorised)
        OnAssignmentsChanged();
    OnProjectsViewSelectionChanged();
}

// True only when the folder as a whole has gone, since the caller then drops its cell and its
// category.
bool ProjectsPage::DeleteProjectFolder(const QString& path)
{
    if (RefusedWhileOpen(path))
        return false;
    const bool hasTrash = hx::platform::SupportsMoveToTrash();
    if (!hasTrash) {
        // The question asked for the whole selection spoke of the trash, so deleting for good
        // needs a consent of its own, asked for each folder and naming it.
        const QString question = tr("Your system does not support trash. Delete project permanently?") + '\n' + path;
        if (MessageBoxDialog::Question(this, tr("Delete Project Permanently"), question) != QMessageBox::Yes)
            return false;
    }
    // removeRecursively() carries on past entries it cannot delete, so a failure may still leave
    // the folder partly emptied.
    if (hasTrash ? hx::platform::MoveToTrash(path) : QDir(path).removeRecursively())
        return true;
    const QString failure = hasTrash ? tr("Failed to move project to trash") : tr("Failed to delete project");
    // Both placeholders are filled in one call, so a "%1" inside the path is not taken for a
    // placeholder.
    ShowError(QStringLiteral("%1: %2").arg(failure, path));
    return false;
}

void ProjectsPage::OnNewProjectRequested()
{
    bool accepted = false;
    const QDir folder = Project::AskUserForNewProjectLocation(accepted, this);
    if (!accepted)
        return;
    if (QString refusal; !Project::IsValidFolderForNewProject(folder, &refusal)) {
        ShowError(refusal);
        return;
    }
    if (!Project::CreateEmptyProjectStructureAt(folder)) {
        ShowError(tr("Failed to create project folder: %1").arg(folder.path()));
        return;
    }

    // By path: a QDir remembers that the folder was empty.
    emit newProjectRequested(QDir(folder.path()), [page = QPointer(this), path = folder.absolutePath()] {
        // Runs when the receiver of the signal calls it, and the page may be gone by then. The
        // project is remembered in either case, as only the refresh needs the page.
        projects_memory::AddKnownProject(Project(path).GetMainBoardFilePath());
        if (page)
            page->UpdateProjectsList();
    });
}

void ProjectsPage::OnChangeRootFolder()
{
    const QString path = hx::platform::AskFolder(this, tr("Select projects folder"), GetProjectsFolder().path());
    if (path.isEmpty())
        return;
    if (!IsValidProjectsRoot(path)) {
        MessageBoxDialog::Warning(this, tr("Invalid Projects Folder"),
                                  tr("Selected folder is a project. Choose another one"));
    } else if (const auto preferences = hx::ui::UserPreferences::Get()) {
        // Stored before the list is rebuilt, which scans the projects root again. Without
        // preferences nothing changes and the list stays as it is.
        preferences->SetSettingValue(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::PROJECTS_LOCATION,
                                     path);
        preferences->SaveSettings();
        UpdateProjectsList();
    }
}
