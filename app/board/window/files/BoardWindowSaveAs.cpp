#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/package/BoardFolderExport.h"
#include "app/shell/Notifications.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/ToastManager.h"

#include <QDirIterator>
#include <QTemporaryDir>

using hx::ui::widgets::MessageBoxDialog;
using hx::ui::widgets::ProgressDialog;

namespace {

const QString kProjectSaveAsNoticeId = QStringLiteral("project_save_as");
constexpr int kProjectSaveAsNoticeMs = 15'000;

/// The visible files at any depth, as relative paths.
QStringList ContentFilesToCopy(const QDir& content, const QSet<QString>& skipped)
{
    QStringList files;
    QDirIterator entries(content.absolutePath(), QDir::Files,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (entries.hasNext()) {
        if (const QString path = entries.next(); !skipped.contains(path))
            files.append(content.relativeFilePath(path));
    }
    files.sort();
    return files;
}

/// False after a failure, which `error` describes, and when the user cancels.
bool CopyContentFiles(const QStringList& files, const QDir& from, const QDir& to, ProgressDialog& progress,
                      QString* error)
{
    int copied = 0;
    for (const QString& file : files) {
        if (!to.mkpath(QFileInfo(file).path()) || !QFile::copy(from.filePath(file), to.filePath(file))) {
            *error = BoardWindow::tr("Failed to copy file: %1").arg(file);
            return false;
        }
        progress.setValue(++copied);
        progress.setLabelText(BoardWindow::tr("Copying %1...").arg(file));
        QCoreApplication::processEvents();
        if (progress.wasCanceled())
            return false;
    }
    return true;
}

/// The notes of a board outside any project lie with those of all such boards. Its own cards' notes are put in the
/// stand-in content folder, with absolute media paths, so that the export copies their media in as it does the board's.
bool StageBoardNotes(const Canvas& canvas, const NoteStorage& from, const QDir& standIn, QString* error)
{
    NoteStorage staged(standIn.filePath(projectlayout::kNotesFolderName));
    for (const NoteItem* note : canvas.GetCanvasItems<NoteItem>(false)) {
        const QUuid id = note->GetNoteId();
        if (id.isNull() || !QFileInfo::exists(from.NoteFilePath(id)))
            continue;
        // The export copies one it cannot read as it is, with a warning.
        const bool ok = from.IsNoteUnreadable(id) ? QDir().mkpath(staged.GetNotesDir()) &&
                                                        QFile::copy(from.NoteFilePath(id), staged.NoteFilePath(id))
                                                  : staged.SaveNote(id, from.LoadNote(id), error);
        if (!ok) {
            if (error->isEmpty())
                *error = BoardWindow::tr("Failed to read note file: %1").arg(from.NoteFilePath(id));
            return false;
        }
    }
    return true;
}

/// The content files that only the board's history names, as those of items cut or deleted. The board opens again from
/// its new folder with a history of its own, from which no step could bring them back; they stay in the old folder,
/// where a paste of what was cut finds them.
QSet<QString> NamedOnlyByHistory(const BoardTab& tab)
{
    const QList<QString> stored = FilesNamedByBoard(tab, BoardReferences::Stored);
    QSet<QString> onlyHistory;
    for (const QString& path : FilesNamedByBoard(tab, BoardReferences::AlsoWhatMayReturn)) {
        if (!stored.contains(path))
            onlyHistory.insert(path);
    }
    return onlyHistory;
}

bool WriteExportedBoard(const QString& path, const QJsonObject& document, QString* error)
{
    QString reason;
    if (WriteJsonObjectFile(path, document, &reason))
        return true;
    *error = BoardWindow::tr("Failed to save board file: %1").arg(reason);
    return false;
}

} // namespace

void BoardWindow::SaveAs()
{
    if (!ActiveTab() || IsReadOnlyMode())
        return;
    // Another board may be shown by the time a dialog is answered; it was not the one to save.
    const QUuid id = ActiveTab()->id;
    const auto isStillShown = [this, id] { return ActiveTab() && ActiveTab()->id == id; };
    const QString path = hx::platform::AskFolder(this, tr("Save Project As"), boardfile::DialogFolder());
    if (path.isEmpty() || !isStillShown())
        return;
    if (!QDir(path).isEmpty()) {
        MessageBoxDialog::Info(this, tr("Information"), tr("Cannot save to a non-empty directory!"));
        return;
    }

    bool skipUnusedFiles = false;
    if (const qsizetype unused = FindUnusedProjectContentFiles().size(); unused > 0) {
        const auto answer = MessageBoxDialog::Question(
            this, tr("Save Project"),
            tr("There are %n unused file(s) in the project.\nDo you want to skip copying them?", nullptr, int(unused)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Dismissed without an answer, it is no reason to start a long copy.
        if (answer == QMessageBox::NoButton || !isStillShown())
            return;
        skipUnusedFiles = answer == QMessageBox::Yes;
    }
    SaveAsProject(QDir(path), skipUnusedFiles);
}

bool BoardWindow::SaveAsProject(const QDir& folder, bool skipUnusedFiles, QString* failure)
{
    const bool folderExisted = folder.exists();
    // Told in a notification where no box may open: a box inside a script's run would hold it until its time ran out.
    // It goes by itself, or with the next Save As Project that succeeds: the board it speaks of is left as it was.
    const auto notify = [this](const QString& title, const QString& text, hx::ui::ERole role) {
        ShowNotification(this,
                         {.id = kProjectSaveAsNoticeId,
                          .title = title,
                          .message = text,
                          .role = role,
                          .durationMs = kProjectSaveAsNoticeMs},
                         /*force=*/true);
    };
    const auto refuse = [&](const QString& reason) {
        if (failure && !reason.isEmpty()) {
            *failure = reason;
            notify(tr("Error"), reason, hx::ui::DANGER);
        }
        return false;
    };
    if (IsReadOnlyMode())
        return refuse(tr("Board is read-only"));
    if (!ActiveTab() || ActiveTab()->loading)
        return refuse(tr("There is no board that can be saved as a project."));
    // Only a script asks meanwhile. The items of an import are on the board before any step holds them, and the board
    // would open again from its new folder in the middle of it.
    if (ActiveTab()->canvas->IsImporting())
        return refuse(tr("This board cannot be saved now."));
    // They work on the files that the board is about to leave behind; one that refuses to close, for a drawing that
    // cannot be saved, stops it before anything is made.
    if (!CloseEditorsOf(*ActiveTab()))
        return refuse(tr("An open editor of the board could not be closed."));
    QString reason;
    if (!PrepareProjectFolder(folder, failure ? &reason : nullptr))
        return refuse(reason);
    // The tool's work goes into the copy: the board opens again from its new folder, and a pen still continuing one of
    // the drawings it leaves behind would lose its strokes with that drawing.
    ActiveTab()->CommitOpenEdits();
    QList<QString> unresolved;
    if (!ExportActiveBoard(folder, skipUnusedFiles, &unresolved, failure ? &reason : nullptr)) {
        // Only what was made here: the folder may be the user's, and hold hidden files.
        QDir(folder.filePath(projectlayout::kContentFolderName)).removeRecursively();
        if (!folderExisted)
            QDir().rmdir(folder.absolutePath());
        return refuse(reason.isEmpty() ? tr("Saving the project was cancelled.") : reason);
    }

    hx::ui::widgets::ToastManager::Instance()->Dismiss(kProjectSaveAsNoticeId);
    m_self->autosaveTimer.stop();
    AssignProject(*ActiveTab(), folder);
    const QString path = CurrentBoardPath();
    boardfile::SetDialogFolder(folder.absolutePath());
    UpdateRecentFilesActions(path);
    OpenBoardFile(path);
    if (!unresolved.isEmpty()) {
        if (failure)
            notify(tr("Save Project As"), DescribeUnresolvedResources(unresolved), hx::ui::WARNING);
        else
            MessageBoxDialog::Warning(this, tr("Save Project As"), DescribeUnresolvedResources(unresolved));
    }
    return true;
}

bool BoardWindow::ExportActiveBoard(const QDir& folder, bool skipUnusedFiles, QList<QString>* unresolved,
                                    QString* failure)
{
    const QUuid id = ActiveTab()->id;
    const Project project = ActiveTab()->project;
    // Without a project all the board's files count as outside ones, which the export brings in by itself.
    const QTemporaryDir standIn;
    const QDir source(project.IsValid() ? project.GetContentFolder().absolutePath() : standIn.path());
    const QDir target(folder.absoluteFilePath(projectlayout::kContentFolderName));
    QSet<QString> skipped = skipUnusedFiles ? FindUnusedProjectContentFiles() : QSet<QString>();
    if (project.IsValid())
        skipped += NamedOnlyByHistory(*ActiveTab());
    const QStringList files = project.IsValid() ? ContentFilesToCopy(source, skipped) : QStringList();

    ProgressDialog progress(this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(tr("Saving project..."));
    progress.setRange(0, int(files.size()) + 1);
    progress.setValue(0);
    progress.show();

    QString error;
    bool ok = project.IsValid()
                  ? CopyContentFiles(files, source, target, progress, &error)
                  : standIn.isValid() && StageBoardNotes(*GetActiveCanvas(), *CurrentNoteStorage(), source, &error);
    // The event loop has run, and the system may have asked for another document.
    ok = ok && ActiveTab() && ActiveTab()->id == id;
    if (ok) {
        const BoardFolderExportLocalization exported = LocalizeBoardForFolderExport(Serialize(), source, target);
        *unresolved = exported.warnings;
        ok = WriteExportedBoard(folder.absoluteFilePath(projectlayout::MainBoardFileName()),
                                boardfile::WithThumbnailOf(exported.board_json, CurrentBoardPath()), &error);
    }

    progress.hide();
    if (!ok && !progress.wasCanceled()) {
        const QString text = error.isEmpty() ? tr("Failed to save board file") : error;
        if (failure)
            *failure = text;
        else
            MessageBoxDialog::Error(this, tr("Error"), text);
    }
    return ok;
}
