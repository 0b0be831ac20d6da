#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/board/canvas/import/ImportRun.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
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
#include <QScopeGuard>
#include <QtConcurrentMap>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr double kFolderGroupGapPx = 40;

/// The file that holds the picture of a data URI; empty when there is no picture in it. One written anew is the run's.
QString StoreDataUri(const QUrl& uri, const QDir& folder, ImportRun& run)
{
    const QString text = uri.toString();
    QString path = folder.absoluteFilePath(FastHash(text) + QStringLiteral(".png"));
    if (QFileInfo::exists(path))
        return path;
    const QImage image =
        hx::upright::DecodeImage(QByteArray::fromBase64(text.section(QStringLiteral("base64,"), -1).toUtf8()));
    if (image.isNull() || !WritePng(image, path))
        return {};
    run.Wrote(path);
    return path;
}

/// The files of each list that `list` gives that can become items, the videos among them probed. Reads every file:
/// for many, on a worker. The probes run here, side by side, so that each item made of a video finds its probe ready;
/// the service that makes them goes when the last board closes. Leaving the other files out early keeps an import of
/// nothing from being an undo step.
std::optional<QList<QStringList>> CheckFiles(ImportRun& run, std::function<QList<QStringList>()> list, bool onWorker)
{
    using Checked = std::pair<QList<QStringList>, QStringList>;
    const auto check = [list = std::move(list)] {
        Checked checked;
        for (const QStringList& paths : list()) {
            QStringList known;
            for (const QString& path : paths) {
                const std::optional<contentfileutils::EContentKind> kind = contentfileutils::ContentKindForFile(path);
                if (!kind)
                    continue;
                known.append(path);
                if (*kind == contentfileutils::EContentKind::Video)
                    checked.second.append(path);
            }
            checked.first.append(known);
        }
        return checked;
    };
    std::optional<Checked> checked = onWorker ? run.OnWorker<Checked>(check) : std::optional(check());
    if (!checked)
        return std::nullopt;
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (service && checked->second.size() > 1)
        QtConcurrent::blockingMap(checked->second,
                                  [service](const QString& path) { service->QueryVideoInfoSync(path); });
    return checked->first;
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

std::optional<QList<QUuid>> BoardCanvas::MakeItems(ImportRun& run, const QStringList& paths, const QPointF& scenePos)
{
    QList<QUuid> made;
    // The items pile up at the drop point until they are laid out: a frame drawn between slices, such as when the
    // progress dialog blocks the window, would draw all those made so far, again and again. The view keeps showing the
    // board as it was until they are all there.
    const QPointer<BoardCanvas> canvas(this);
    const bool painting = viewport()->updatesEnabled();
    viewport()->setUpdatesEnabled(false);
    const bool namesHeld = std::exchange(m_self->contentFileNamesHeld, true);
    const auto restore = qScopeGuard([&] {
        if (!canvas)
            return;
        viewport()->setUpdatesEnabled(painting);
        viewport()->update();
        m_self->contentFileNamesHeld = namesHeld;
        if (!namesHeld)
            m_self->contentFileNamesInUse.reset();
    });
    qsizetype next = 0;
    // Each copy into the project looks through its content folder for the names taken. The drop holds the window's
    // input, so between slices only its own copies change what the folder holds; an entry another job writes under the
    // very name looked for is still found.
    contentfileutils::FolderListingMemory contentListing;
    // The board may have closed while images were scaled.
    while (next < paths.size() && run.Going()) {
        {
            // Each file asks again whether the board's project is one, which lists its folder: thousands of times in
            // a drop. Forgotten whenever events run, which may change what is on disk.
            FolderTestMemory folderTests;
            const FolderTestMemory::Use remembered(folderTests);
            const contentfileutils::FolderListingMemory::Use listed(contentListing);
            do {
                QString copy;
                const QUuid uid = AddFile(paths[next], scenePos, {.withoutStep = true}, &copy);
                if (!copy.isEmpty()) {
                    run.Wrote(copy);
                    if (m_self->contentFileNamesInUse)
                        m_self->contentFileNamesInUse->insert(QFileInfo(copy).fileName().toLower());
                }
                if (!uid.isNull()) {
                    made.append(uid);
                    run.Placed(uid);
                }
                ++next;
            } while (next < paths.size() && !run.SliceIsOver());
        }
        if (next < paths.size() && !run.Pause(int(next), int(paths.size())))
            break;
    }
    if (run.Going())
        return made;
    // Closed, the board took its items along; cancelled, it is left as it was, but for what the user drew meanwhile.
    if (run.BoardOpen())
        KeepOnlyItemsDrawnOn(run);
    run.RemoveWrittenFiles();
    return std::nullopt;
}

void BoardCanvas::KeepOnlyItemsDrawnOn(ImportRun& run)
{
    // The items leave as in any other removal, so that what holds unsaved work of one hands it to the item: the
    // annotation editor's drawing goes into a file that the item names. Such an item stays with its files, in a step of
    // its own, as the user drew on it.
    QList<QUuid> kept;
    for (const QUuid& uid : run.ItemsPlaced()) {
        BaseRectItem* item = FindItemByUuid(uid);
        if (!item)
            continue;
        emit itemLeaving(uid);
        const auto* image = qobject_cast<const ImageItem*>(item);
        if (!image || image->GetAnnotationPath().isEmpty()) {
            RemoveItem(uid);
            continue;
        }
        kept.append(uid);
        run.Kept(image->GetFilePath());
    }
    RecordItemsMade(kept);
}

QList<QUuid> BoardCanvas::RecordItemsMade(QList<QUuid> uids)
{
    // Events ran while they were made: a script may have taken some away already.
    uids.removeIf([this](const QUuid& uid) { return GetItemByUuid(uid).isNull(); });
    if (uids.isEmpty())
        return uids;
    PushCommand(AddItemToCanvasCommand::ForItemsOnBoard(this, uids));
    // The last one made is selected, as when each came in a step of its own; an arrangement selects them all.
    ReplaceSelectionWith(QList<QUuid>{uids.last()});
    return uids;
}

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

    // From here on events may run, and the board may close with them: then this is touched no more.
    ImportRun run(this, BoardJobs());
    const std::optional<QList<QStringList>> known = CheckFiles(
        run, [localFiles] { return QList<QStringList>{localFiles}; }, localFiles.size() > kFilesCheckedInPlace);
    if (!known)
        return;
    const ImagePreprocessResult scaled =
        PreprocessLargeImagesParallel(known->first(), EffectiveContentFolder(), ContentFileNamesInUse(), this, &run);
    if (scaled.cancelled)
        return;
    for (qsizetype index = 0; index < scaled.paths.size(); ++index) {
        if (scaled.paths[index] != known->first()[index])
            run.Wrote(scaled.paths[index]);
    }
    // Only now, so that a cancelled drop writes nothing.
    QStringList embeddedImages;
    for (const QUrl& url : std::as_const(embeddedImageUrls))
        embeddedImages.append(StoreDataUri(url, WritableContentFolder(), run));

    const std::optional<QList<QUuid>> made = MakeItems(run, scaled.paths + embeddedImages, scenePos);
    if (!made)
        return;
    // One step for the whole drop, videos and sounds too; the videos come in at their own sizes, so that they are laid
    // out with the rest here rather than once they have loaded.
    const UndoMacro step(GetUndoStack(), tr("Drop items"));
    const QList<QUuid> added = RecordItemsMade(*made);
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
    // From here on events may run, and the board may close with them: then this is touched no more.
    ImportRun run(this, BoardJobs());
    // A folder may hold any number of files, which only its walk tells.
    const auto walk = [folders] { return importrules::MediaFilesInEach(folders); };
    const std::optional<QList<QStringList>> known = CheckFiles(run, walk, /*onWorker=*/true);
    if (!known)
        return;

    // All scaling comes before any item is made: nothing it writes is named until then.
    QList<std::pair<QString, QStringList>> filesByFolder;
    for (qsizetype folder = 0; folder < folders.size(); ++folder) {
        const QStringList& files = known->at(folder);
        if (files.isEmpty())
            continue;
        const ImagePreprocessResult scaled =
            PreprocessLargeImagesParallel(files, EffectiveContentFolder(), ContentFileNamesInUse(), this, &run);
        if (scaled.cancelled) {
            // Also when the board closed meanwhile: no item will name the copies of the folders done before.
            run.RemoveWrittenFiles();
            return;
        }
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (scaled.paths[index] != files[index])
                run.Wrote(scaled.paths[index]);
        }
        filesByFolder.emplaceBack(folders[folder].dirName(), scaled.paths);
    }
    if (filesByFolder.isEmpty())
        return;

    QList<QList<QUuid>> madeByFolder;
    for (const auto& [folderName, files] : std::as_const(filesByFolder)) {
        const std::optional<QList<QUuid>> made = MakeItems(run, files, scenePos);
        if (!made)
            return;
        madeByFolder.append(*made);
    }

    const UndoMacro step(GetUndoStack(), tr("Add items from folder"));
    QList<QUuid> groups;
    QList<QUuid> everyItem;
    for (const QList<QUuid>& made : std::as_const(madeByFolder))
        everyItem += made;
    everyItem = RecordItemsMade(everyItem);
    const QSet<QUuid> recorded(everyItem.begin(), everyItem.end());
    for (qsizetype folder = 0; folder < madeByFolder.size(); ++folder) {
        QList<QUuid> added = madeByFolder[folder];
        added.removeIf([&](const QUuid& uid) { return !recorded.contains(uid); });
        if (importrules::ShouldArrangeAddedItems())
            ArrangeItems(added, importrules::ArrangeSpacing());
        if (added.size() > 1)
            groups.append(GroupUnderLabel(this, added, filesByFolder[folder].first));
    }
    scene()->clearSelection();
    if (!groups.isEmpty()) {
        ArrangeItems(groups, kFolderGroupGapPx / ViewScale());
        ReplaceSelectionWith(groups);
    }
    FrameWhatCameIn(*this, everyItem);
}
