#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/FastHash.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QtConcurrentMap>

#include <algorithm>

namespace {

constexpr double kFolderGroupGapPx = 40;

/// The file that holds the picture of a data URI; empty when there is no picture in it.
QString StoreDataUri(const QUrl& uri, const QDir& folder)
{
    const QString text = uri.toString();
    QString path = folder.absoluteFilePath(FastHash(text) + QStringLiteral(".png"));
    if (QFileInfo::exists(path))
        return path;
    const QImage image =
        hx::upright::DecodeImage(QByteArray::fromBase64(text.section(QStringLiteral("base64,"), -1).toUtf8()));
    return !image.isNull() && WritePng(image, path) ? path : QString();
}

/// The files that can become items. Leaving the others out early keeps an import of nothing from being an undo step.
QStringList FilesOfKnownKind(QStringList paths)
{
    paths.removeIf([](const QString& path) { return !contentfileutils::ContentKindForFile(path); });
    return paths;
}

/// Probes the videos among `paths` side by side, so that each item made of one finds its probe ready.
void ProbeVideosAhead(const QStringList& paths)
{
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    QStringList videos = paths;
    videos.removeIf([](const QString& path) {
        return contentfileutils::ContentKindForFile(path) != contentfileutils::EContentKind::Video;
    });
    if (!service || videos.size() < 2)
        return;
    QtConcurrent::blockingMap(videos, [service](const QString& path) { service->QueryVideoInfoSync(path); });
}

QList<QUuid> AddFilesTo(BoardCanvas& canvas, const QStringList& paths, const QPointF& scenePos)
{
    ProbeVideosAhead(paths);
    // Each file asks again whether the board's project is one, which lists its folder: thousands of times in a drop.
    FolderTestMemory folderTests;
    const FolderTestMemory::Use remembered(folderTests);
    QList<QUuid> uids;
    for (const QString& path : paths) {
        if (const QUuid uid = canvas.AddItemFromlocalFile(path, scenePos); !uid.isNull())
            uids.append(uid);
    }
    return uids;
}

void ArrangeAndRaise(Canvas& canvas, const QList<QUuid>& uids)
{
    canvas.ArrangeItems(uids, importrules::ArrangeSpacing());
    canvas.ReplaceSelectionWith(uids);
    canvas.BringSelectionToFront();
}

QList<QUuid> VideosAmong(const Canvas& canvas, QList<QUuid> uids)
{
    uids.removeIf([&](const QUuid& uid) { return !canvas.GetItemByUuid(uid).lock().objectCast<VideoItem>(); });
    return uids;
}

/// Several videos are arranged whatever the preference for other items: they would lie on top of each other.
void ArrangeAdded(Canvas& canvas, const QList<QUuid>& added)
{
    if (importrules::ShouldArrangeAddedItems())
        ArrangeAndRaise(canvas, added);
    else if (const QList<QUuid> videos = VideosAmong(canvas, added); videos.size() > 1)
        ArrangeAndRaise(canvas, videos);
}

/// A single video plays.
void PlayASingleVideo(Canvas& canvas, const QList<QUuid>& added)
{
    if (const QList<QUuid> videos = VideosAmong(canvas, added); videos.size() == 1)
        canvas.GetItemByUuid(videos.first()).lock().objectCast<VideoItem>()->Play();
}

/// An import of many files spreads far past the view, which showed only the few items at its middle, at the scale it
/// had: the view takes in all that came in whenever it does not already show it.
void FrameWhatCameIn(Canvas& canvas, const QList<QUuid>& uids)
{
    const Canvas::ItemList items = canvas.GetItemsByUuids(uids);
    QRectF bounds;
    for (const QWeakPointer<BaseRectItem>& weak : items) {
        if (const QSharedPointer<BaseRectItem> item = weak.toStrongRef())
            bounds |= item->sceneBoundingRect();
    }
    const QRectF shown = canvas.mapToScene(canvas.viewport()->rect()).boundingRect();
    if (!bounds.isEmpty() && !shown.contains(bounds))
        canvas.FrameItems(items);
}

QUuid GroupUnderLabel(Canvas* canvas, const QList<QUuid>& members, const QString& label)
{
    const QUuid uid = QUuid::createUuid();
    canvas->PushCommand(new GroupItemsCommand(canvas, members, uid));
    canvas->PushCommand(new SetItemPropertyCommand(canvas, uid, QStringLiteral("labelText"), QString(), label));
    return uid;
}

} // namespace

void BoardCanvas::CreateItemFromMimeData(const QMimeData* data, const QPointF& scenePos)
{
    const QList<QUrl> urls = !data->hasUrls() && data->hasImage() ? QList<QUrl>() : importrules::UsableUrls(*data);
    if (urls.isEmpty()) {
        AddImageFromMimeData(data, scenePos);
        return;
    }

    QStringList localFiles;
    QList<QUrl> embeddedImageUrls;
    UrlMap downloads;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            localFiles.append(url.toLocalFile());
        else if (url.scheme() == u"data")
            embeddedImageUrls.append(url);
        else
            downloads.insert(url, importrules::GetSaveFilePathForUrl(url, WritableContentFolder()));
    }
    // Read now: the data may not outlast the events that are processed while images are scaled.
    const QImage fallbackImage = downloads.isEmpty() ? QImage() : data->imageData().value<QImage>();

    localFiles = FilesOfKnownKind(localFiles);
    const ImagePreprocessResult scaled = PreprocessLargeImagesParallel(localFiles, EffectiveContentFolder(), this);
    if (scaled.cancelled)
        return;
    // Only now, so that a cancelled drop writes nothing.
    QStringList embeddedImages;
    for (const QUrl& url : std::as_const(embeddedImageUrls))
        embeddedImages.append(StoreDataUri(url, WritableContentFolder()));

    // One step for the whole drop, videos and sounds too; the videos come in at their own sizes, so that they are laid
    // out with the rest here rather than once they have loaded.
    const UndoMacro step(GetUndoStack(), tr("Drop items"));
    const QList<QUuid> added = AddFilesTo(*this, scaled.paths + embeddedImages, scenePos);
    // Also beside a download, which would otherwise come to lie on a stack of all the rest at the drop point.
    if (!added.isEmpty()) {
        ArrangeAdded(*this, added);
        CenterItemsAtScenePos(added, scenePos.toPoint());
        FrameWhatCameIn(*this, added);
    }
    if (!downloads.isEmpty()) {
        CreateItemsFromUrls(downloads, scenePos, [board = QPointer(this), fallbackImage, scenePos] {
            if (!board)
                return;
            if (!fallbackImage.isNull())
                board->AddImageFromImage(fallbackImage, scenePos);
            else
                ShowNotification(board, {
                                            .id = QStringLiteral("download_failed"),
                                            .title = tr("Download failed"),
                                            .message = tr("Nothing could be downloaded from the dropped address"),
                                            .addToTray = false,
                                            .group = Settings::Notifications::DOWNLOAD,
                                        });
        });
    }
    PlayASingleVideo(*this, added);
}

void BoardCanvas::CreateFromFolder(const QList<QDir>& folders, const QPointF& scenePos)
{
    // All scaling comes first, since it processes events, and those must not run inside an open undo step.
    const QPointer<BoardCanvas> alive(this);
    QList<std::pair<QString, QStringList>> filesByFolder;
    QStringList copies;
    bool cancelled = false;
    for (const QDir& folder : folders) {
        const QStringList files = FilesOfKnownKind(importrules::MediaFilesIn(folder));
        if (files.isEmpty())
            continue;
        const ImagePreprocessResult scaled = PreprocessLargeImagesParallel(files, EffectiveContentFolder(), this);
        cancelled = scaled.cancelled;
        if (cancelled)
            break;
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (scaled.paths[index] != files[index])
                copies.append(scaled.paths[index]);
        }
        filesByFolder.emplaceBack(folder.dirName(), scaled.paths);
    }
    if (!alive) {
        // The board closed while images were scaled: no item will name the copies of the folders done before.
        for (const QString& path : std::as_const(copies))
            QFile::remove(path);
        return;
    }
    if (filesByFolder.isEmpty())
        return;

    const UndoMacro step(GetUndoStack(), tr("Add items from folder"));
    QList<QUuid> groups;
    QList<QUuid> everyItem;
    for (const auto& [folderName, files] : std::as_const(filesByFolder)) {
        const QList<QUuid> added = AddFilesTo(*this, files, scenePos);
        everyItem += added;
        if (importrules::ShouldArrangeAddedItems())
            ArrangeItems(added, importrules::ArrangeSpacing());
        if (added.size() > 1)
            groups.append(GroupUnderLabel(this, added, folderName));
    }
    scene()->clearSelection();
    if (!cancelled && !groups.isEmpty()) {
        ArrangeItems(groups, kFolderGroupGapPx / ViewScale());
        ReplaceSelectionWith(groups);
    }
    FrameWhatCameIn(*this, everyItem);
}
