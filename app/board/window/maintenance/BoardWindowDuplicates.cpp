#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/maintenance/DuplicateFilesDialog.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/ItemUndoCommand.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QUndoStack>

#include <algorithm>
#include <optional>

namespace {

using PathRemap = QHash<QString, QString>;

/// None when the user cancelled.
std::optional<QList<DuplicateFileGroup>> ScanForDuplicates(QWidget* parent, const QDir& contentFolder)
{
    const QPointer dialog = new hx::ui::widgets::ProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    const auto showProgress = [dialog](int hashed, int total, const QString& text) {
        if (dialog) {
            dialog->setRange(0, std::max(1, total));
            dialog->setValue(hashed);
            dialog->setLabelText(text);
            QCoreApplication::processEvents();
        }
        return dialog && !dialog->wasCanceled();
    };
    dialog->show();
    showProgress(0, 1, BoardWindow::tr("Scanning for duplicate files..."));

    const auto groups =
        DuplicateFinder::FindDuplicates(contentFolder, Project::ProtectedContentFolders(), showProgress);
    const bool cancelled = !dialog || dialog->wasCanceled();
    delete dialog;
    return cancelled ? std::nullopt : std::optional(groups);
}

void KeepMostReferenced(DuplicateFileGroup& group, const QHash<QString, int>& referenceCounts)
{
    group.duplicates.prepend(group.keeper);
    group.keeper = DuplicateFinder::PickKeeper(group.duplicates, referenceCounts);
    group.duplicates.removeOne(group.keeper);
}

bool IsStillDuplicate(const QString& duplicate, const QString& keeper, const QDir& contentFolder)
{
    const auto isPlainContentFile = [&](const QString& path) {
        const QFileInfo file(path);
        return file.isFile() && !file.isSymLink() &&
               hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path);
    };
    return isPlainContentFile(duplicate) && isPlainContentFile(keeper) &&
           DuplicateFinder::HaveSameContent(duplicate, keeper);
}

/// The symbolic links anywhere in `folder`, by the file that each leads to.
QHash<QString, QStringList> LinksInFolder(const QDir& folder)
{
    QHash<QString, QStringList> links;
    QDirIterator entries(folder.absolutePath(), QDir::Files | QDir::System | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = QDir::cleanPath(entries.next());
        if (const QString target = LinkTargetOf(path); !target.isEmpty())
            links[target].append(path);
    }
    return links;
}

/// What a reference is to become; empty when it stays as it is. A reference through a symbolic link to a removed
/// copy goes to the kept file, since the link will lead nowhere.
QString RemappedPath(const QString& stored, const PathRemap& remap, const QDir& contentFolder)
{
    const QString resolved = ResolveContentPath(stored, contentFolder);
    QString keeper = remap.value(resolved);
    if (keeper.isEmpty())
        keeper = remap.value(LinkTargetOf(resolved));
    return keeper == stored ? QString() : keeper;
}

/// Not an undo step: undoing it would point the items at copies that are gone.
int RemapItems(Canvas* canvas, const PathRemap& remap, const QDir& contentFolder)
{
    int count = 0;
    for (BaseRectItem* item : canvas->GetCanvasItems<BaseRectItem>(false)) {
        for (const char* name : ContentPathPropertyNames()) {
            const QString keeper = RemappedPath(item->property(name).toString(), remap, contentFolder);
            if (keeper.isEmpty())
                continue;
            item->setProperty(name, keeper);
            ++count;
        }
    }
    if (count > 0)
        canvas->MarkBoardModified();
    return count;
}

int RemapNote(NoteStorage& notes, const QUuid& id, const PathRemap& remap, const QDir& contentFolder)
{
    hx::ui::widgets::NoteDocument note = notes.LoadNote(id);
    auto blocks = note.GetBlocks();
    int count = 0;
    for (auto& block : blocks) {
        const QString keeper = RemappedPath(block.data.value(kNoteBlockFileKey).toString(), remap, contentFolder);
        if (keeper.isEmpty())
            continue;
        block.data.insert(kNoteBlockFileKey, keeper);
        ++count;
    }
    note.SetBlocks(blocks);
    return count > 0 && notes.SaveNote(id, note) ? count : 0;
}

} // namespace

QHash<QString, int> BoardWindow::CountContentFileReferences(BoardReferences references) const
{
    if (!Project::GetCurrent()->IsValid())
        return {};
    // Every open board: one of another project may name the files of this one, and would lose them with the copy.
    QHash<QString, int> counts;
    for (const BoardTab* tab : std::as_const(m_self->tabs)) {
        for (const QString& resolved : FilesNamedByBoard(*tab, references)) {
            ++counts[resolved];
            if (const QString target = LinkTargetOf(resolved); !target.isEmpty() && target != resolved)
                ++counts[target];
        }
    }
    return counts;
}

void BoardWindow::OnRemoveDuplicateFiles()
{
    using hx::ui::widgets::MessageBoxDialog;
    if (IsReadOnlyMode())
        return;
    if (!Project::GetCurrent()->IsValid()) {
        MessageBoxDialog::Info(this, tr("Remove Duplicate Files"), NoProjectFilesText());
        return;
    }
    const QDir contentFolder = Project::GetCurrent()->GetContentFolder();
    if (!contentFolder.exists() || GetActiveBoardCanvas()->IsDeserializing())
        return;

    std::optional<QList<DuplicateFileGroup>> groups = ScanForDuplicates(this, contentFolder);
    if (!groups)
        return;
    if (groups->isEmpty()) {
        MessageBoxDialog::Info(this, tr("Remove Duplicate Files"), tr("No duplicate files were found."));
        return;
    }
    const QHash<QString, int> referenceCounts = CountContentFileReferences(BoardReferences::Stored);
    for (DuplicateFileGroup& group : *groups)
        KeepMostReferenced(group, referenceCounts);

    PathRemap remap = DuplicateFilesDialog::Ask(this, *groups, referenceCounts);
    if (remap.isEmpty() || Project::GetCurrent()->GetContentFolder() != contentFolder)
        return;
    const auto skipped = int(remap.removeIf(
        [&](PathRemap::iterator pair) { return !IsStillDuplicate(pair.key(), pair.value(), contentFolder); }));
    ApplyDuplicateFileRemap(remap);
    // The copies go only once the board that names the kept file in their place is saved: a kill, or closing without
    // saving, would leave the saved board naming copies that are gone.
    if (!SaveTabBlocking(ActiveTab())) {
        MessageBoxDialog::Warning(this, tr("Remove Duplicate Files"),
                                  tr("The board could not be saved, so its files stay where they are."));
        return;
    }

    // A note that could not be saved still needs its file, and so does a link that something still uses, a note window
    // that shows the copy, and an undo on another board.
    const QHash<QString, int> stillUsed = CountContentFileReferences(BoardReferences::AlsoWhatMayReturn);
    const QHash<QString, QStringList> linksTo = LinksInFolder(contentFolder);
    int kept = 0;
    for (const QString& duplicate : remap.keys()) {
        if (stillUsed.contains(duplicate)) {
            ++kept;
            continue;
        }
        // Before the copy goes, while the links still lead to a file: none of them is used any more.
        for (const QString& link : linksTo.value(duplicate))
            DiscardContentFile(link, contentFolder);
        DiscardContentFile(duplicate, contentFolder);
    }
    if (kept > 0)
        MessageBoxDialog::Info(this, tr("Remove Duplicate Files"),
                               tr("%n file(s) were kept because a board still uses them.", nullptr, kept));
    if (skipped > 0)
        MessageBoxDialog::Info(
            this, tr("Remove Duplicate Files"),
            tr("%n file(s) were skipped because they changed while the dialog was open.", nullptr, skipped));
}

int BoardWindow::ApplyDuplicateFileRemap(const QHash<QString, QString>& remap)
{
    if (remap.isEmpty() || !Project::GetCurrent()->IsValid())
        return 0;
    const QDir contentFolder = Project::GetCurrent()->GetContentFolder();
    int count = RemapItems(GetActiveCanvas(), remap, contentFolder);
    // An undo or redo would bring back an item on a removed copy: the history names the kept file too.
    ItemUndoCommand::RewriteRestorablePathsIn(*GetActiveCanvas()->GetUndoStack(), [&](const QString& stored) {
        return RemappedPath(stored, remap, contentFolder);
    });
    // An open window would write its own document back over the rewritten note; its copies stay in use instead.
    for (const QUuid& id : CurrentNoteStorage()->ListNoteIds()) {
        if (!NoteEditorWindow::Find(id, *CurrentNoteStorage()))
            count += RemapNote(*CurrentNoteStorage(), id, remap, contentFolder);
    }
    return count;
}
