/*
 * Accepts a drag when at least one folder in it holds media, and gathers the folders again from
 * the event on the drop, so no state is kept between the two.
 */
#include "app/board/canvas/drop/FolderDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImportRules.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>

namespace {

QList<QDir> GetFolderPaths(const QMimeData& data)
{
    QList<QDir> folders;
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        // One media file is enough to answer. A web URL gives an empty path, which is no folder.
        if (QFileInfo(path).isDir() && !importrules::MediaFilesIn(QDir(path), /*limit=*/1).isEmpty())
            folders.append(QDir(path));
    }
    return folders;
}

} // namespace

bool FolderDragAndDropHandler::Accepts(const QMimeData& data) const
{
    return !GetFolderPaths(data).isEmpty();
}

void FolderDragAndDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    ClearSelection();
    GetBoard()->CreateFromFolder(GetFolderPaths(*event.mimeData()), scenePos);
}
