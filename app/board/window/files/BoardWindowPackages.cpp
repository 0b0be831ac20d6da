/*
 * Packs a board's project folder into one package file, and unpacks a package into a project
 * folder that is then opened. Packing deals with unsaved changes in a tab first, since the
 * packager works from the folder on disk, then asks for a file name and reports what could not be
 * resolved. Importing reads the manifest, asks for a folder and the read-only choice, unpacks,
 * records the project and opens it. The dialogs let the event loop run, so a tab seen before one
 * may be gone after it.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/ImportFolder.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/editor/FolderPicker.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using hx::ui::widgets::MessageBoxDialog;

namespace {

// Limits the names, not the count in the heading: 12 resources give a heading of 12, ten names and
// a closing "...", while exactly 10 give no "...".
constexpr qsizetype kMaxListedResources = 10;

QString PackageDialogFilter()
{
    return BoardWindow::tr("Tessary Board Package (*.%1)").arg(BoardPackManifest::FileExtension());
}

/// Runs `work` behind a progress dialog, which it drives through the callback it is given.
template <typename Work>
auto RunWithPackProgress(QWidget* window, const QString& label, Work work)
{
    hx::ui::widgets::ProgressDialog dialog(window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setLabelText(label);
    dialog.setRange(0, 1);
    dialog.show();
    return work([&dialog](int done, int total, const QString& text) {
        dialog.setRange(0, total);
        dialog.setValue(done);
        dialog.setLabelText(text);
        // Lets a click on the cancel button arrive while the work keeps this thread busy; the
        // false returned below then tells the work of it.
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    });
}

/// Shows the reason of a failure; a cancellation needs none.
bool CheckPackOutcome(QWidget* window, const QString& title, const BoardPackOutcome& outcome)
{
    if (!outcome.IsOk() && !outcome.IsCanceled())
        MessageBoxDialog::Error(window, title, outcome.message);
    return outcome.IsOk();
}

} // namespace

QString BoardWindow::DescribeUnresolvedResources(const QList<QString>& resources)
{
    QString text = tr("Missing or unresolved resources (%1):").arg(resources.size());
    for (const QString& resource : resources.mid(0, kMaxListedResources))
        text += QLatin1String("\n- ") + resource;
    if (resources.size() > kMaxListedResources)
        text += '\n' + tr("...");
    return text;
}

void BoardWindow::OnPackCurrentProject()
{
    const Project project = *Project::GetCurrent();
    if (!project.IsValid()) {
        MessageBoxDialog::Info(this, tr("Pack Board"), tr("Open a board before packing it."));
        return;
    }
    OnPackProjectRequested(project.GetFolder());
}

void BoardWindow::OnPackProjectRequested(const QDir& folder)
{
    // The package holds the board's file: one that a tab holds with unsaved changes would go without them.
    const BoardTab* tab = m_self->tabs.value(TabIndexForProject(folder));
    // The tab is null when none holds the folder, as value() gives a default for an index out of
    // range. The held step ends before the test for unsaved changes, not after it.
    if (tab)
        tab->EndHeldStep();
    if (!tab || tab->readOnly || !HasUnsavedChanges(*tab)) {
        PackProjectFolder(folder);
        return;
    }
    // Another board may be shown by the time the question is answered, and must not be written over this one's file.
    const QPointer<BoardCanvas> canvas = tab->canvas;
    const QString boardFile = tab->project.GetMainBoardFilePath();
    const auto answer = MessageBoxDialog::Question(this, tr("Pack Board"),
                                                   tr("The board has unsaved changes. Save them before packing?"),
                                                   QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    // The guarded pointer is null if the canvas was destroyed while the question was open.
    if (answer != QMessageBox::Save || !canvas)
        return;
    // Packing goes on from the callback, so a save that fails ends it without a package.
    SaveBoardToFile(canvas, QFileInfo(boardFile), [this, folder](bool saved) {
        if (saved)
            PackProjectFolder(folder);
    });
}

void BoardWindow::PackProjectFolder(const QDir& folder)
{
    const QString title = tr("Pack Board");
    if (!Project::IsValidProjectFolder(folder)) {
        MessageBoxDialog::Error(this, title, tr("The selected folder is not a valid board."));
        return;
    }

    const QString suffix = '.' + BoardPackManifest::FileExtension();
    const QString proposal = QDir(boardfile::DialogFolder()).filePath(folder.dirName() + suffix);
    QString path = hx::platform::AskSaveFile(this, title, proposal, PackageDialogFilter());
    if (path.isEmpty())
        return;
    // Added to the name, never swapped for another ending: "plan.v2" becomes "plan.v2" plus the
    // suffix. A suffix typed in capitals counts as present.
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
        // The dialog asked about the name as chosen, not about the one the suffix makes of it.
        if (QFileInfo::exists(path) &&
            MessageBoxDialog::Question(
                this, title, tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }

    // Comes after the dialogs, so that a save begun while they were open is waited for too; the
    // packager could otherwise meet a board file still being written.
    m_self->writer.waitForDone();
    const BoardPackResult result = RunWithPackProgress(this, tr("Packing board..."), [&](const auto& progress) {
        return BoardPackager::Pack({folder, path}, progress);
    });
    if (!CheckPackOutcome(this, title, result))
        return;

    boardfile::SetDialogFolder(QFileInfo(path).absolutePath());
    const QString message = tr("Board packed successfully:\n%1").arg(path);
    if (result.warnings.isEmpty())
        MessageBoxDialog::Info(this, title, message);
    else
        MessageBoxDialog::Warning(this, title, message + "\n\n" + DescribeUnresolvedResources(result.warnings));
}

void BoardWindow::OnImportBoardPackageRequested()
{
    ImportBoardPackage({});
}

// True only when the imported board has been opened. An empty path asks the user for the package.
bool BoardWindow::ImportBoardPackage(const QString& path)
{
    const QString title = tr("Import Board");
    const QString package =
        path.isEmpty() ? hx::platform::AskOpenFile(this, title, boardfile::DialogFolder(), PackageDialogFilter())
                       : path;
    if (package.isEmpty())
        return false;
    // Read ahead for the board's name, from which the proposed folder is made; an unreadable
    // package is also turned down before the user has to choose a folder.
    const BoardUnpackResult header = BoardUnpacker::ReadManifest(package);
    if (!CheckPackOutcome(this, title, header))
        return false;

    // Not made here: the unpacking makes the folders it needs, and takes them away again when it fails.
    const QDir imports(GetProjectsFolder().absoluteFilePath(projectlayout::kImportedBoardsFolderName));
    QDir target = importfolder::MakeUniqueProjectDirectory(
        imports, importfolder::SanitizedProjectFolderName(header.manifest.board_name));
    bool readOnly = false;
    if (!AskForImportTarget(target, readOnly))
        return false;
    // A missing or empty folder is used as chosen. One with content is left alone and the board
    // goes beside it: "Boards/Trip" with files in it leads to another folder in "Boards". A root
    // has no parent for such a neighbour, so it is refused.
    if (!target.isEmpty()) {
        QDir parent = target;
        if (target.isRoot() || !parent.cdUp()) {
            MessageBoxDialog::Error(this, title,
                                    tr("Cannot import into the selected folder: %1").arg(target.absolutePath()));
            return false;
        }
        target = importfolder::MakeUniqueProjectDirectory(parent, target.dirName());
    }

    const BoardUnpackResult result = RunWithPackProgress(this, tr("Importing board..."), [&](const auto& progress) {
        return BoardUnpacker::Unpack(package, target, progress);
    });
    if (!CheckPackOutcome(this, title, result))
        return false;

    boardfile::SetDialogFolder(target.absolutePath());
    // Recorded before the opening, which can still fail or be declined: the unpacked project is
    // then known all the same.
    projects_memory::AddKnownProject(target.absoluteFilePath(projectlayout::MainBoardFileName()));
    m_self->projectsPage->UpdateProjectsList();
    bool opened = false;
    {
        // PrepareActiveTabForLoad reads this flag to make the tab read-only before its items are
        // added. The rollback restores the earlier value, so later loads are not affected.
        const QScopedValueRollback opening(m_self->openingReadOnly, readOnly);
        opened = OpenProject(QDir(target.absolutePath()));
    }
    if (!opened)
        return false;
    SetReadOnlyMode(readOnly);
    return true;
}

// `target` brings the proposal in and takes the choice out. On cancel it keeps the proposal, while
// `readOnly` follows each click on the toggle at once, so both count only when this returns true.
bool BoardWindow::AskForImportTarget(QDir& target, bool& readOnly)
{
    hx::ui::widgets::FolderPicker* picker = nullptr;
    const auto buildBody = [&](QWidget* body, QVBoxLayout* layout) {
        layout->addWidget(new QLabel(tr("Extract the board package to a folder:"), body));

        picker = new hx::ui::widgets::FolderPicker(body);
        picker->SetFolder(target);
        layout->addWidget(picker);

        auto* toggle = new hx::ui::components::Toggle(tr("Open in read-only mode"), body);
        connect(toggle, &QCheckBox::toggled, body, [&readOnly](bool on) { readOnly = on; });
        layout->addWidget(toggle);
    };

    MessageBoxDialog dialog(this);
    dialog.SetTitle(tr("Import Board"));
    dialog.SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    dialog.RebuildWithExternalDelegate(buildBody);
    dialog.exec();
    if (dialog.GetResult() != QMessageBox::Ok)
        return false;
    // Read at the end: a folder being typed when OK is pressed counts too.
    if (picker)
        target = picker->Folder();
    return true;
}
