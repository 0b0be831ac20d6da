/*
 * Gathers the paths of the files a board refers to and removes files from its content folder. The
 * lists build up in layers: an item's own files, the whole board's, then on request those of open
 * note windows and the undo history. Paths become absolute only in the last layer, so lists from
 * the lower ones must be resolved before they are compared. A list is a snapshot, out of date once
 * items or notes change.
 */
#include "app/board/window/maintenance/ContentReferences.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/Canvas.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/undo/ItemUndoCommand.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ContentFileUtils.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/Platform.h"

#include <QDebug>
#include <QDir>
#include <QUndoStack>

const QList<const char*>& ContentPathPropertyNames()
{
    static const QList<const char*> kNames = [] {
        QList<const char*> names;
        // Only pointers are kept, so the characters behind each name must outlive the list and end
        // in a zero.
        for (QLatin1String name : itemrecord::kContentPathProperties)
            names.append(name.data());
        return names;
    }();
    return kNames;
}

QString ResolveContentPath(const QString& path, const QDir& contentFolder)
{
    // With the folder /p/files, "a/../b.png" becomes /p/files/b.png. Without the check, an empty
    // path would become the folder itself.
    return path.isEmpty() ? QString() : QDir::cleanPath(contentFolder.absoluteFilePath(path));
}

QString LinkTargetOf(const QString& resolvedPath)
{
    const QFileInfo file(resolvedPath);
    // Follows a chain of links to its end, and is empty too when the link leads nowhere.
    return file.isSymLink() ? file.canonicalFilePath() : QString();
}

QList<QString> OwnFilesOfItem(const BaseRectItem& item)
{
    QList<QString> paths;
    if (const auto* fileItem = dynamic_cast<const IFileItem*>(&item))
        paths << fileItem->GetFilePath();
    if (const auto* image = qobject_cast<const ImageItem*>(&item))
        paths << image->ResolvedAnnotationPath();
    paths.removeAll(QString());
    return paths;
}

QList<QString> FilesUsedByBoard(const Canvas& canvas, const NoteStorage& notes)
{
    QList<QString> paths;
    for (const BaseRectItem* item : canvas.GetCanvasItems<BaseRectItem>(false)) {
        paths << OwnFilesOfItem(*item);
        if (const auto* link = qobject_cast<const WebLinkItem*>(item))
            paths << link->GetPreviewImagePath() << link->GetFaviconPath();
    }
    paths << canvas.UnreadableRecordPaths();
    for (const QUuid& id : notes.ListNoteIds()) {
        for (const auto& block : notes.LoadNote(id).GetBlocks())
            paths << block.data.value(kNoteBlockFileKey).toString();
    }
    paths.removeAll(QString());
    return paths;
}

QList<QString> FilesNamedByBoard(const BoardTab& tab, BoardReferences references, const QSet<QUuid>& leftOut)
{
    QList<QString> named = FilesUsedByBoard(*tab.canvas, *tab.notes);
    if (references == BoardReferences::AlsoWhatMayReturn) {
        for (const QJsonObject& block : NoteEditorWindow::OpenBlocks(*tab.notes))
            named << block.value(kNoteBlockFileKey).toString();
        // Applies to the history alone: an item still on the canvas has been counted above, even
        // if it is in `leftOut`.
        const QSet<QUuid> deleted = leftOut + tab.deletedWithFiles;
        const QUndoStack& history = *tab.canvas->GetUndoStack();
        // Runs over undone commands as well, since a redo can restore paths too.
        for (int index = 0; index < history.count(); ++index)
            named += ItemUndoCommand::RestorablePathsWithin(*history.command(index), deleted);
    }
    named.removeAll(QString());
    // The tab's own project, which need not be the current one.
    const QDir contentFolder = tab.project.GetContentFolder();
    for (QString& path : named)
        path = ResolveContentPath(path, contentFolder);
    return named;
}

void DiscardContentFile(const QString& path, const QDir& contentFolder)
{
    // A link whose target is gone is no file here and stays, so links must be discarded before
    // what they lead to.
    if (!contentfileutils::HasContentFolder(contentFolder) || !QFileInfo(path).isFile() ||
        !hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
        return;
    QString error;
    // A failure is only logged; the caller isn't told.
    if (!(hx::platform::SupportsMoveToTrash() ? hx::platform::MoveToTrash(path, &error) : QFile::remove(path)))
        qWarning() << "Could not remove" << path << error;
}
