#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/download/BulkRedownloader.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QFile>
#include <QStackedWidget>

#include <utility>

namespace {

/// In a message box's layout, the place between the text and the buttons.
constexpr int kBelowMessageTextIndex = 2;

qsizetype CountFilesOutside(const QList<QString>& paths, const QDir& contentFolder)
{
    QSet<QString> outside;
    for (const QString& stored : paths) {
        const QString path = ResolveContentPath(stored, contentFolder);
        if (!contentfileutils::HasContentFolder(contentFolder) ||
            !hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
            outside.insert(path);
    }
    return outside.size();
}

/// Whether to go on although `count` files will stay, asking the user unless they have turned that off.
bool ConfirmOutsideFilesStay(QWidget* parent, hx::ui::UserPreferences* preferences, qsizetype count)
{
    using namespace Settings;
    if (count == 0 || !hx::ui::PreferenceOr(Categories::FILES, Files::WARN_DELETE_EXTERNAL_FILES, true))
        return true;

    const QPointer dialog =
        hx::ui::widgets::MessageBoxDialog::Builder(parent)
            .withTitleIcon(QStringLiteral(":/resources/icons/warning.svg"))
            .withTitle(BoardWindow::tr("Delete with File"))
            .withText(BoardWindow::tr("%n selected file(s) are stored outside the board folder and will not be "
                                      "deleted. Only files inside the board folder can be deleted.",
                                      nullptr, int(count)))
            .withButtons(QMessageBox::Ok | QMessageBox::Cancel)
            .withDefaultButton(QMessageBox::Ok)
            .withButtonText(QMessageBox::Ok, BoardWindow::tr("Delete"))
            .build();
    auto* neverAgain = new hx::ui::components::Toggle(BoardWindow::tr("Do not show this warning again"), dialog);
    dialog->insertWidget(neverAgain, kBelowMessageTextIndex);
    dialog->exec();
    if (!dialog)
        return false;

    const bool confirmed = dialog->GetResult() == QMessageBox::Ok;
    if (confirmed && neverAgain->isChecked() && preferences) {
        preferences->SetSettingValue(Categories::FILES, Files::WARN_DELETE_EXTERNAL_FILES, false);
        preferences->SaveSettings();
    }
    hx::ui::RetireWidget(dialog);
    return confirmed;
}

/// Of the selected items that need a new file, the lowest.
BaseRectItem* FindItemToRelink(const Canvas& canvas)
{
    IFileItem* lowest = nullptr;
    for (IFileItem* item : canvas.GetCanvasItems<IFileItem>(true)) {
        if (item->NeedsRelink())
            lowest = item;
    }
    return dynamic_cast<BaseRectItem*>(lowest);
}

QString AskForReplacementFile(QWidget* parent, const QString& title, const IFileItem& item)
{
    QStringList patterns;
    for (const QString& extension : item.SupportedExtensions())
        patterns.append("*." + extension);

    const Project* project = Project::GetCurrent();
    const QDir start = project->IsValid() ? project->GetContentFolder() : QFileInfo(item.GetFilePath()).dir();
    return hx::platform::AskOpenFile(parent, title, start.exists() ? start.absolutePath() : QString(),
                                     BoardWindow::tr("Supported Files (%1)").arg(patterns.join(u' ')));
}

/// The file system's reason, such as a folder without the right to write, is the user's to mend.
QString WithReason(const QString& failure, const QString& reason)
{
    return reason.isEmpty() ? failure : BoardWindow::tr("%1\n\nError: %2").arg(failure, reason);
}

/// Whether `path` holds what `item` shows, as far as a picture's header or a video's probe can tell. A picture or a
/// video finds out that it cannot read its file only once it has loaded it, after the relink was recorded.
bool HoldsWhatTheItemShows(const BaseRectItem& item, const QString& path)
{
    // What is no regular file, such as a pipe that would hold the probe until a writer came, the import refuses with
    // its reason.
    if (!QFileInfo(path).isFile())
        return true;
    if (item.type() == ImageItem::Type)
        return !hx::upright::ImageSize(path).isEmpty();
    if (qobject_cast<const VideoItem*>(&item)) {
        auto* videos = Project::GetSubsystem<VideoUtilsSubsystem>();
        return !videos || videos->QueryVideoInfoSync(path).isValid();
    }
    return true;
}

/// `copy` is what the import made of `original`: a new file, one already there that stands in for it, or the original
/// itself, which stays.
void RemoveCopyThatNoBoardNames(const QString& copy, const QString& original, const QList<BoardTab*>& openTabs)
{
    if (copy == QDir::cleanPath(QFileInfo(original).absoluteFilePath()))
        return;
    for (const BoardTab* open : openTabs) {
        if (FilesNamedByBoard(*open, BoardReferences::AlsoWhatMayReturn).contains(copy))
            return;
    }
    QFile::remove(copy);
}

} // namespace

void BoardWindow::OnDeleteWithFile()
{
    const QPointer<BoardCanvas> canvas = GetActiveBoardCanvas();
    QHash<QUuid, QList<QString>> filesByItem;
    QList<QString> selectionFiles;
    for (const BaseRectItem* item : canvas->GetCanvasItems<BaseRectItem>(true))
        selectionFiles << (filesByItem[item->GetUID()] = OwnFilesOfItem(*item));
    if (filesByItem.isEmpty() || canvas->IsDeserializing())
        return;

    const QDir contentFolder = GetCacheFolder();
    if (!ConfirmOutsideFilesStay(this, m_self->preferences, CountFilesOutside(selectionFiles, contentFolder)) ||
        canvas != GetActiveBoardCanvas())
        return;

    // Every open board, since one of another project may name the file where it lies; and an undo or redo may bring
    // back another item that names one of the files, which would come back without it.
    BoardTab* tab = TabForCanvas(canvas);
    const QSet<QUuid> deleted(filesByItem.keyBegin(), filesByItem.keyEnd());
    QList<QString> boardFiles;
    for (const BoardTab* open : std::as_const(m_self->tabs))
        boardFiles +=
            FilesNamedByBoard(*open, BoardReferences::AlsoWhatMayReturn, open == tab ? deleted : QSet<QUuid>());
    // The items go first: one that the canvas refuses to delete must keep its file. What holds unsaved work of an item
    // hands it to the item as it leaves, the annotation editor's drawing in a file of its own, which is the item's as
    // much as the others: its files are listed again once that is done, by a receiver connected after the editor's.
    const QMetaObject::Connection leaving =
        connect(canvas.data(), &Canvas::itemLeaving, this, [&filesByItem, &boardFiles, canvas](const QUuid& uid) {
            const BaseRectItem* item = canvas ? canvas->FindItemByUuid(uid) : nullptr;
            if (!item || !filesByItem.contains(uid))
                return;
            QList<QString>& files = filesByItem[uid];
            for (const QString& path : OwnFilesOfItem(*item)) {
                // Named by the leaving item alone, as the board's count of names was taken before it was written.
                if (!files.contains(path)) {
                    files << path;
                    boardFiles << path;
                }
            }
        });
    canvas->DeleteSelectedItems();
    disconnect(leaving);
    QList<QString> releasedFiles;
    QSet<QUuid> released;
    for (const auto& [uid, files] : filesByItem.asKeyValueRange()) {
        if (canvas->GetItemByUuid(uid))
            continue;
        releasedFiles << files;
        released.insert(uid);
    }
    const QSet<QString> unused =
        contentfileutils::PathsToRemoveWithSelectedItems(boardFiles, releasedFiles, contentFolder);
    // Only once the board without the items is saved: a kill, or closing without saving, would leave the saved board
    // naming files that are gone.
    if (!unused.isEmpty()) {
        if (!tab || !SaveTabBlocking(tab)) {
            hx::ui::widgets::MessageBoxDialog::Warning(
                this, tr("Delete with File"), tr("The board could not be saved, so its files stay where they are."));
            return;
        }
        for (const QString& path : unused)
            DiscardContentFile(path, contentFolder);
    }
    // Only now: files that stay because the save failed are still counted for the undo that brings their items back.
    if (tab)
        tab->deletedWithFiles += released;
}

void BoardWindow::OnRelinkMissingFile()
{
    using hx::ui::widgets::MessageBoxDialog;
    const QPointer<BoardCanvas> canvas = GetActiveBoardCanvas();
    const QPointer<BaseRectItem> item = FindItemToRelink(*canvas);
    auto* fileItem = dynamic_cast<IFileItem*>(item.data());
    if (!fileItem)
        return;
    const QString title = tr("Relink Missing File");
    const QString chosen = AskForReplacementFile(this, title, *fileItem);
    // The file is taken into the current project, which is the item's only while its board is still the one shown.
    if (chosen.isEmpty() || !item || canvas != GetActiveBoardCanvas())
        return;

    if (!fileItem->SupportedExtensions().contains(QFileInfo(chosen).suffix(), Qt::CaseInsensitive)) {
        MessageBoxDialog::Warning(this, title, tr("The selected file type is not supported by this item."));
        return;
    }
    if (!HoldsWhatTheItemShows(*item, chosen)) {
        MessageBoxDialog::Error(this, title, tr("Failed to relink the selected file."));
        return;
    }
    QString reason;
    const QString imported = Project::ImportFileIntoContentFolder(chosen, &reason, canvas->ContentFileNamesInUse());
    if (imported.isEmpty()) {
        MessageBoxDialog::Error(this, title,
                                WithReason(tr("Failed to import the selected file into the project folder."), reason));
        return;
    }
    // Recorded as well as done, or the board would count as unchanged and the new path would never be saved.
    const char* property = item->HasAttribute(QStringLiteral("svgPath")) ? "svgPath" : "filePath";
    const QVariant earlier = item->property(property);
    PropertyChanges change;
    change.Set(*item, property, imported);
    fileItem->RelinkFile(imported);
    // A file that is there but that the item cannot read, such as a GIF that holds no picture, mends nothing.
    const auto* picture = qobject_cast<const ImageItem*>(item.data());
    if (!fileItem->NeedsRelink() && !(picture && picture->IsUnreadable())) {
        change.Push(Canvas::FromItem(item), title);
        return;
    }
    QFile file(imported);
    const QString unreadable = file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
    file.close();
    // As an undo would put it back.
    item->setProperty(property, earlier);
    RemoveCopyThatNoBoardNames(imported, chosen, m_self->tabs);
    MessageBoxDialog::Error(this, title, WithReason(tr("Failed to relink the selected file."), unreadable));
}

void BoardWindow::OnRedownloadMissingFiles()
{
    using hx::ui::widgets::MessageBoxDialog;
    using hx::ui::widgets::ProgressDialog;
    using missingfile::BulkRedownloader;
    if (IsReadOnlyMode() || m_self->redownloader)
        return;
    auto* redownloader = new BulkRedownloader(GetActiveCanvas(), this);
    if (redownloader->Total() < 1) {
        delete redownloader;
        MessageBoxDialog::Info(this, tr("Redownload Missing File"), tr("No missing files with a redownload URL."));
        return;
    }
    m_self->redownloader = redownloader;

    auto* dialog = new ProgressDialog(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(tr("Downloading..."));
    dialog->setRange(0, redownloader->Total());
    dialog->setValue(0);
    dialog->show();

    connect(dialog, &ProgressDialog::canceled, redownloader, &BulkRedownloader::Cancel);
    connect(redownloader, &BulkRedownloader::progress, dialog, [dialog](int done, int total) {
        dialog->setRange(0, total);
        dialog->setValue(done);
    });
    connect(
        redownloader, &BulkRedownloader::finished, this,
        [this, dialog](int restored, int total, int failed) {
            dialog->hide();
            dialog->deleteLater();
            BulkRedownloader* finished = std::exchange(m_self->redownloader, nullptr);
            const QStringList reasons = finished->FailureReasons();
            finished->deleteLater();
            if (Canvas* active = GetActiveCanvas())
                active->GetPropertiesWidget()->Refill();
            const auto report = failed > 0 ? &MessageBoxDialog::Warning : &MessageBoxDialog::Info;
            QString summary =
                tr("Restored %1 of %n missing file(s) (%2 failed).", nullptr, total).arg(restored).arg(failed);
            if (!reasons.isEmpty())
                summary += QStringLiteral("\n\n") + reasons.join(u'\n');
            report(this, tr("Redownload Missing File"), summary, QMessageBox::Ok, QMessageBox::Ok);
        },
        Qt::QueuedConnection);
    redownloader->Start();
}

void BoardWindow::OnRevealProjectFolderInExplorer()
{
    const ProjectsPage* page = m_self->projectsPage;
    const bool pageHasChoice = m_self->pageStack->currentWidget() == page && page->IsAnyProjectSelected();
    if (pageHasChoice && page->GetFirstSelectedProjectDir().exists())
        hx::fileutils::OpenDirectoryInFileExplorer(page->GetFirstSelectedProjectDir());
    else if (Project::GetCurrent()->IsValid())
        hx::fileutils::OpenDirectoryInFileExplorer(Project::GetCurrent()->GetFolder());
}
