#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/maintenance/UnusedFilesDialog.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/projects/Project.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

QSet<QString> BoardWindow::FindUnusedProjectContentFiles() const
{
    // Of a board that is still loading, most files would seem unused.
    if (!Project::GetCurrent()->IsValid() || GetActiveBoardCanvas()->IsDeserializing())
        return {};

    // By name alone, which errs on the side of keeping a file.
    const QDir contentFolder = Project::GetCurrent()->GetContentFolder();
    QSet<QString> usedNames;
    const BoardTab* activeTab = TabForCanvas(GetActiveBoardCanvas());
    if (!activeTab)
        return {};
    for (const QString& path : FilesNamedByBoard(*activeTab, BoardReferences::AlsoWhatMayReturn)) {
        usedNames.insert(QFileInfo(path).fileName());
        if (const QString target = LinkTargetOf(path); !target.isEmpty())
            usedNames.insert(QFileInfo(target).fileName());
    }
    // Another open board may name a file of this folder by its whole path, and would lose it with the cleanup.
    const QString folder = QDir::cleanPath(contentFolder.absolutePath());
    for (const BoardTab* tab : std::as_const(m_self->tabs)) {
        if (tab == activeTab)
            continue;
        if (tab->loading || tab->canvas->IsDeserializing())
            return {};
        for (const QString& resolved : FilesNamedByBoard(*tab, BoardReferences::AlsoWhatMayReturn)) {
            for (const QString& named : {resolved, LinkTargetOf(resolved)}) {
                if (!named.isEmpty() && QFileInfo(named).absolutePath() == folder)
                    usedNames.insert(QFileInfo(named).fileName());
            }
        }
    }

    QSet<QString> unused;
    for (const QString& name : contentFolder.entryList(QDir::Files, QDir::NoSort)) {
        if (!usedNames.contains(name))
            unused.insert(contentFolder.absoluteFilePath(name));
    }
    return unused;
}

QString BoardWindow::NoProjectFilesText()
{
    return tr("This board is not kept in a project folder, so it has no files of its own to look through.");
}

void BoardWindow::OnRemoveUnusedProjectFiles()
{
    if (!Project::GetCurrent()->IsValid()) {
        hx::ui::widgets::MessageBoxDialog::Info(this, tr("Cleanup"), NoProjectFilesText());
        return;
    }
    QList<QString> offered = FindUnusedProjectContentFiles().values();
    // A link that leads out of the folder is not the board's to remove, and offering it would promise what is not done.
    const QString contentFolder = Project::GetCurrent()->GetContentFolder().absolutePath();
    offered.removeIf([&](const QString& path) { return !hx::fileutils::IsPathInsideFolder(contentFolder, path); });
    if (offered.isEmpty())
        return;
    offered.sort();
    const QList<QString> chosen = UnusedFilesDialog::Ask(this, offered);
    if (chosen.isEmpty())
        return;

    // A download may have come to use one of them while the dialog was open.
    const QSet<QString> stillUnused = FindUnusedProjectContentFiles();
    for (const QString& path : chosen) {
        if (stillUnused.contains(path))
            DiscardContentFile(path, Project::GetCurrent()->GetContentFolder());
    }
}
