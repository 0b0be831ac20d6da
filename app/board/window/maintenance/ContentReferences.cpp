#include "app/board/window/maintenance/ContentReferences.h"

#include "app/canvas/Canvas.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ContentFileUtils.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/Platform.h"

#include <QDebug>
#include <QDir>

const QList<const char*>& ContentPathPropertyNames()
{
    static const QList<const char*> kNames = [] {
        QList<const char*> names;
        for (QLatin1String name : itemrecord::kContentPathProperties)
            names.append(name.data());
        return names;
    }();
    return kNames;
}

QString ResolveContentPath(const QString& path, const QDir& contentFolder)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(contentFolder.absoluteFilePath(path));
}

QString LinkTargetOf(const QString& resolvedPath)
{
    const QFileInfo file(resolvedPath);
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
    for (const QUuid& id : notes.ListNoteIds()) {
        for (const auto& block : notes.LoadNote(id).GetBlocks())
            paths << block.data.value(kNoteBlockFileKey).toString();
    }
    paths.removeAll(QString());
    return paths;
}

void DiscardContentFile(const QString& path, const QDir& contentFolder)
{
    if (!contentfileutils::HasContentFolder(contentFolder) || !QFileInfo(path).isFile() ||
        !hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
        return;
    QString error;
    if (!(hx::platform::SupportsMoveToTrash() ? hx::platform::MoveToTrash(path, &error) : QFile::remove(path)))
        qWarning() << "Could not remove" << path << error;
}
