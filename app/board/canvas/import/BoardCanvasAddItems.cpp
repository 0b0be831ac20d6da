#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/content/SvgItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/SupportedFormats.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QMimeData>

namespace {

using contentfileutils::EContentKind;

/// The user asked for a copy, and the board would otherwise go on relying on the file where it was without a word.
/// One toast for all the files of a drop, such as one onto a full disk.
void TellCopyFailed(BoardCanvas& canvas, const QString& path, const QString& reason)
{
    const QString name = QFileInfo(path).fileName();
    const QString message =
        reason.isEmpty()
            ? BoardCanvas::tr("\"%1\" could not be copied, so the board shows it from where it is.").arg(name)
            : BoardCanvas::tr("\"%1\" could not be copied (%2), so the board shows it from where it is.")
                  .arg(name, reason);
    ShowNotification(&canvas, {
                                  .id = QStringLiteral("copy_into_project_failed"),
                                  .title = BoardCanvas::tr("File not copied into the project"),
                                  .message = message,
                                  .addToTray = false,
                              });
}

/// The path that the item is to show: that of a copy in the project if one is wanted and can be made. The copy never
/// takes the name of a missing file that an item names, which would show it as its own. `copied` tells whether the
/// copy was written for it rather than found there already.
QString PathForItem(BoardCanvas& canvas, const Project& project, const QString& path, EContentKind kind, bool forceCopy,
                    bool* copied)
{
    QString original = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!project.IsValid() || !(forceCopy || contentfileutils::ShouldCopyContentKindToContentFolder(kind)))
        return original;
    const QString contentFolder = project.GetContentFolder().absolutePath();
    if (hx::fileutils::IsPathInsideFolder(contentFolder, original))
        return original;
    QString reason;
    const QString copy = contentfileutils::CopyFileToContentFolder(contentFolder, original, &reason,
                                                                   canvas.ContentFileNamesInUse(), copied);
    if (copy.isEmpty())
        TellCopyFailed(canvas, original, reason);
    return copy.isEmpty() ? original : copy;
}

/// The upright size of the video, as its probe gives it; empty when no probe can read it.
QSize ProbedVideoSize(const QString& path)
{
    auto* videos = Project::GetSubsystem<VideoUtilsSubsystem>();
    const VideoInfo info = videos ? videos->QueryVideoInfoSync(path) : VideoInfo();
    return info.isValid() ? QSize(info.width, info.height) : QSize();
}

/// A video's record has the size of its picture when a probe can tell it, so that the item is laid out at the size it
/// will have rather than at a stand-in that grows once the video has loaded.
QJsonObject RecordForFile(EContentKind kind, const QUuid& uid, const QString& path, const QPointF& scenePos,
                          const QSize& videoSize)
{
    switch (kind) {
    case EContentKind::Image:
        return ImageItem::CreateJsonFromLocalFile(uid, path, scenePos);
    case EContentKind::Gif:
        return GifItem::CreateJsonFromLocalFile(uid, path, scenePos);
    case EContentKind::Video:
        return VideoItem::CreateJsonFromUrl(uid, path, scenePos, videoSize);
    case EContentKind::Audio:
        return AudioItem::CreateJsonFromUrl(uid, path, QFileInfo(path).fileName(), scenePos);
    case EContentKind::Pdf:
        return PdfItem::CreateJsonFromLocalFile(uid, path, scenePos);
    case EContentKind::Svg:
        return SvgItem::CreateJsonFromLocalFile(uid, path, scenePos);
    }
    return {};
}

/// Null when the name is not that of an image or a video.
QSharedPointer<ImageItem> CreateItemForFileName(const QUrl& url, const QUuid& uid)
{
    if (url.fileName(QUrl::FullyDecoded).endsWith(u".gif"))
        return QSharedPointer<GifItem>::create(uid);
    if (importrules::FileNameEndsWith(url, GetSupportedImageExtensions()))
        return QSharedPointer<ImageItem>::create(uid);
    if (importrules::FileNameEndsWith(url, GetSupportedVideoFormats()))
        return QSharedPointer<VideoItem>::create(uid);
    return {};
}

} // namespace

QUuid BoardCanvas::AddItemFromlocalFile(const QString& path, const QPointF& scenePos, bool forceCopyToContentFolder)
{
    return AddFile(path, scenePos, {.forceCopy = forceCopyToContentFolder});
}

QUuid BoardCanvas::AddFile(const QString& path, const QPointF& scenePos, const FileOptions& options, QString* copyMade)
{
    const std::optional<EContentKind> kind = contentfileutils::ContentKindForFile(path);
    if (!kind)
        return {};
    // Asked of the file as it was given: a copy in the project has no probe yet.
    const QSize videoSize = *kind == EContentKind::Video ? ProbedVideoSize(path) : QSize();
    bool copied = false;
    const QString itemPath = PathForItem(*this, *EffectiveProject(), path, *kind, options.forceCopy, &copied);
    if (copyMade && copied)
        *copyMade = itemPath;
    const QUuid uid = QUuid::createUuid();
    ItemJsonHelper record(RecordForFile(*kind, uid, itemPath, scenePos, videoSize));
    // In the record rather than on the item, so that a redo brings them back.
    if (!options.sourceUrl.isEmpty())
        record.SetValue(QStringLiteral("sourceURL"), options.sourceUrl.toString());
    if (!options.downloadUrl.isEmpty())
        record.SetValue(QStringLiteral("downloadUrl"), options.downloadUrl.toString());
    if (*kind == EContentKind::Audio && !options.audioName.isEmpty())
        record.SetValue(QStringLiteral("originalFileName"), options.audioName);

    const QSharedPointer<BaseRectItem> item =
        options.withoutStep ? PlaceItem(uid, record.GetJsonObject()) : AddSelectedItem(uid, record.GetJsonObject());
    if (!item)
        return {};
    if (auto* video = qobject_cast<VideoItem*>(item.data())) {
        video->ScheduleAutoReencodeCheck();
        connect(video, &VideoItem::OnVideoSizeChanged, this, &Canvas::UpdateGizmoRect, Qt::SingleShotConnection);
    } else if (const auto* audio = qobject_cast<AudioItem*>(item.data())) {
        connect(audio, &AudioItem::OnAudioLoaded, this, &Canvas::UpdateGizmoRect, Qt::SingleShotConnection);
    } else if (!options.withoutStep) {
        UpdateGizmoRect();
    }
    return uid;
}

QSharedPointer<BaseRectItem> BoardCanvas::PlaceItem(const QUuid& uid, const QJsonObject& record)
{
    if (IsReadOnly())
        return {};
    const QSharedPointer<BaseRectItem> item = CreateItem(record);
    if (!item)
        return {};
    item->SetUID(uid);
    return AddItem(item).lock();
}

QUuid BoardCanvas::AddImageFromImage(const QImage& image, const QPointF& scenePos)
{
    // The picture would be stored for an item that the board refuses.
    if (IsReadOnly())
        return {};
    return AddItemFromlocalFile(
        StoreImageAsPng(ScaledToSizeLimit(image), WritableContentFolder(), ContentFileNamesInUse()), scenePos);
}

QUuid BoardCanvas::AddImageFromMimeData(const QMimeData* data, const QPointF& scenePos)
{
    if (!data || !data->hasImage()) {
        qDebug(data ? "No image data!" : "No mime data!");
        return {};
    }
    return AddImageFromImage(data->imageData().value<QImage>(), scenePos);
}

QUuid BoardCanvas::AddItemFromWebUrl(const QUrl& fileUrl, const QUrl& sourceUrl, const QPointF& scenePos)
{
    if (!WebLinkItem::IsWebUrl(fileUrl))
        return {};
    const QSharedPointer<ImageItem> item = CreateItemForFileName(fileUrl, QUuid::createUuid());
    if (!item)
        return {};
    item->SetDownloadUrl(fileUrl.toString());
    item->SetSourceUrl(sourceUrl.toString());
    item->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    // Through an undo step, so that the board counts as changed and an Undo takes the item away again, whether its
    // download ends well or not.
    const QUuid uid = item->GetUID();
    PushCommand(new AddItemToCanvasCommand(this, uid, item->Serialize(), /*select=*/false));
    const QSharedPointer<BaseRectItem> added = GetItemByUuid(uid).lock();
    if (!added)
        return {};
    added->Download(/*force=*/false);
    return uid;
}

QUuid BoardCanvas::CreateWebLinkItem(const QUrl& url, const QPointF& scenePos)
{
    if (!WebLinkItem::IsWebUrl(url))
        return {};
    const QUuid uid = QUuid::createUuid();
    return AddSelectedItem(uid, WebLinkItem::CreateJsonData(uid, url, scenePos)) ? uid : QUuid();
}
