#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/import/ImportRules.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/download/UrlDownloadItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/YtDlp.h"
#include "app/projects/ContentFileUtils.h"
#include "app/shell/Notifications.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QFile>
#include <QImageReader>

#include <memory>

namespace {

/// Not an undo step: the placeholder takes itself off the board.
UrlDownloadItem* AddDownloadPlaceholder(Canvas& canvas, const QPointF& scenePos)
{
    const auto placeholder = QSharedPointer<UrlDownloadItem>::create(QUuid::createUuid());
    canvas.AddItem(placeholder);
    placeholder->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return placeholder.data();
}

void CenterOnceSized(Canvas* canvas, const QUuid& uid, const QPointF& scenePos)
{
    const auto center = [=] { canvas->CenterItemsAtScenePos(QList<QUuid>{uid}, scenePos.toPoint()); };
    const auto video = canvas->GetItemByUuid(uid).lock().objectCast<VideoItem>();
    if (video && !video->IsSourceSizeLoaded())
        QObject::connect(video.data(), &VideoItem::OnVideoSizeChanged, canvas, center, Qt::SingleShotConnection);
    else
        center();
}

/// Names the file after its content, so that two addresses of one picture share a file. Gives its path from now on.
QString RenameByContent(const QString& path)
{
    const QString target = contentfileutils::ContentHashPathForFile(path);
    const QString moved = target.isEmpty() ? QString() : contentfileutils::MoveToContentPath(path, target);
    return moved.isEmpty() ? path : moved;
}

/// A server may answer the address of a picture with a page, one that asks to log in say, under the picture's name.
bool HoldsAPictureIfNamedSo(const QString& path, contentfileutils::EContentKind kind)
{
    using enum contentfileutils::EContentKind;
    return (kind != Image && kind != Gif) || QImageReader(path).canRead();
}

void TellDownloadsRefused(BoardCanvas* canvas)
{
    ShowNotification(canvas, {
                                 .id = QStringLiteral("download_failed"),
                                 .title = BoardCanvas::tr("Download failed"),
                                 .message = BoardCanvas::tr("Nothing could be downloaded from the dropped address"),
                                 .addToTray = false,
                                 .group = Settings::Notifications::DOWNLOAD,
                             });
}

/// A board made read-only while its downloads ran takes nothing of what came, and its folder stays as it was: what they
/// wrote goes again. A file that something names stays: another drop of the same address may have shown it meanwhile.
void DropWhatAReadOnlyBoardCannotTake(BoardCanvas* canvas, const QStringList& files, const QSet<QString>& written)
{
    const QSet<QString> named = canvas->ContentFileNamesInUse();
    for (const QString& path : files) {
        if (written.contains(path) && !named.contains(QFileInfo(path).fileName().toLower()))
            QFile::remove(path);
    }
    ShowResultRefusedByReadOnlyBoard(canvas, {
                                                 .id = QStringLiteral("download_not_added"),
                                                 .title = BoardCanvas::tr("Download failed"),
                                                 .addToTray = false,
                                                 .group = Settings::Notifications::DOWNLOAD,
                                             });
}

/// Removes a file that a download wrote for an item that the board did not take, unless something names it: a file
/// found from an earlier download may be shown by an item.
void RemoveUntaken(BoardCanvas* canvas, const QString& path, bool written)
{
    if (written && !canvas->ContentFileNamesInUse().contains(QFileInfo(path).fileName().toLower()))
        QFile::remove(path);
}

void AnnounceDownloads(BoardCanvas* canvas, int fileCount, const QList<QUuid>& uids)
{
    const auto focus = [canvas = QPointer(canvas), uids] {
        if (canvas)
            canvas->FrameItems(canvas->GetItemsByUuids(uids));
    };
    ShowNotification(canvas, {
                                 .id = QStringLiteral("download_finished"),
                                 .title = BoardCanvas::tr("Downloading complete"),
                                 .message = BoardCanvas::tr("%n item(s) downloaded", nullptr, fileCount),
                                 .actions = {{.label = BoardCanvas::tr("Focus"), .callback = focus}},
                                 .addToTray = false,
                                 .group = Settings::Notifications::DOWNLOAD,
                             });
}

} // namespace

void BoardCanvas::CreateItemsFromUrls(const UrlMap& urls, const QPointF& scenePos,
                                      std::function<void()> onAllCandidatesFailed)
{
    UrlMap remote;
    for (const auto& [url, path] : urls.asKeyValueRange()) {
        if (importrules::HoldsEarlierDownload(path))
            CenterOnceSized(this, AddFile(path, scenePos, {.sourceUrl = url}), scenePos);
        else
            remote.insert(url, path);
    }
    if (remote.isEmpty())
        return;

    UrlDownloadItem* placeholder = AddDownloadPlaceholder(*this, scenePos);
    connect(placeholder, &UrlDownloadItem::filesDownloaded, this,
            [this, scenePos](const UrlMap& files, const QSet<QString>& written) {
                OnDropFilesReady(files, scenePos, written);
            });
    placeholder->StartDownloading(remote, std::move(onAllCandidatesFailed));
}

void BoardCanvas::CreateItemWithYTDlp(const QUrl& url, const QPointF& scenePos)
{
    UrlDownloadItem* placeholder = AddDownloadPlaceholder(*this, scenePos);
    connect(placeholder, &UrlDownloadItem::filesDownloaded, this,
            [this, url, scenePos](const UrlMap& files, const QSet<QString>& written) {
                if (IsReadOnly())
                    return DropWhatAReadOnlyBoardCannotTake(this, files.values(), written);
                if (files.isEmpty())
                    return;
                const QString path = *files.begin();
                if (const QUuid uid = AddFile(path, scenePos, {.sourceUrl = url}); !uid.isNull())
                    return CenterOnceSized(this, uid, scenePos);
                RemoveUntaken(this, path, written.contains(path));
                TellDownloadsRefused(this);
            });
    const QString provisionalName = QUuid::createUuid().toString() + u'.' + GetPreferredVideoContainerExtension();
    placeholder->StartDownloadingWithYTDlp({{url, WritableContentFolder().absoluteFilePath(provisionalName)}});
}

void BoardCanvas::OnDropFilesReady(const UrlMap& files, const QPointF& scenePos, const QSet<QString>& written)
{
    if (files.isEmpty())
        return;
    const QList<QUrl> urls = files.keys();
    const QStringList downloaded = files.values();
    if (IsReadOnly()) {
        DropWhatAReadOnlyBoardCannotTake(this, downloaded, written);
        return;
    }
    const ImagePreprocessResult scaled =
        PreprocessLargeImagesParallel(downloaded, EffectiveContentFolder(), ContentFileNamesInUse(), this);
    // A file written for this drop alone that gives way to its scaled copy, or whose drop is cancelled, is named by
    // nothing. One found from an earlier download may be named by an item.
    for (qsizetype index = 0; index < downloaded.size(); ++index) {
        if ((scaled.cancelled || scaled.paths[index] != downloaded[index]) && written.contains(downloaded[index]))
            QFile::remove(downloaded[index]);
    }
    if (scaled.cancelled)
        return;
    // The scaling lets events through, among them one that makes the board read-only.
    if (IsReadOnly()) {
        QSet<QString> made = written;
        for (qsizetype index = 0; index < downloaded.size(); ++index) {
            if (scaled.paths[index] != downloaded[index])
                made.insert(scaled.paths[index]);
        }
        DropWhatAReadOnlyBoardCannotTake(this, scaled.paths, made);
        return;
    }

    std::unique_ptr<UndoMacro> step;
    int fileCount = 0;
    bool refused = false;
    QList<QUuid> added;
    for (qsizetype index = 0; index < urls.size(); ++index) {
        const bool ours = written.contains(downloaded[index]) || scaled.paths[index] != downloaded[index];
        if (QFileInfo(scaled.paths[index]).size() <= 0) {
            RemoveUntaken(this, scaled.paths[index], ours);
            continue;
        }
        if (const auto kind = contentfileutils::ContentKindForFile(scaled.paths[index]);
            kind && !HoldsAPictureIfNamedSo(scaled.paths[index], *kind)) {
            if (written.contains(scaled.paths[index]))
                QFile::remove(scaled.paths[index]);
            refused = true;
            continue;
        }
        // A page of a media site is not the address of a file that could be fetched again.
        const QUrl& url = urls[index];
        const bool isFileUrl = !IsYTDlpUrl(url);
        const QString path = isFileUrl ? RenameByContent(scaled.paths[index]) : scaled.paths[index];
        const std::optional<contentfileutils::EContentKind> kind = contentfileutils::ContentKindForFile(path);
        if (!kind) {
            RemoveUntaken(this, path, ours);
            refused = true;
            continue;
        }
        // Only images and what derives from them know how to fetch a missing file again.
        using enum contentfileutils::EContentKind;
        const bool canFetchAgain = isFileUrl && *kind != Audio && *kind != Svg;
        if (!step)
            step = std::make_unique<UndoMacro>(GetUndoStack(), tr("Drop items"));
        // Only what came onto the board is told: the board may have turned read-only meanwhile.
        if (const QUuid uid = AddFile(path, scenePos, {.sourceUrl = url, .downloadUrl = canFetchAgain ? url : QUrl()});
            !uid.isNull()) {
            added.append(uid);
            ++fileCount;
        } else {
            RemoveUntaken(this, path, ours);
        }
    }
    if (step) {
        if (importrules::ShouldArrangeAddedItems())
            ArrangeItems(added, importrules::ArrangeSpacing());
        ReplaceSelectionWith(added);
        BringSelectionToFront();
        CenterItemsAtScenePos(added, scenePos.toPoint());
        step.reset();
    }
    if (refused)
        TellDownloadsRefused(this);
    if (fileCount > 0)
        AnnounceDownloads(this, fileCount, added);
}
