#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/import/ImportRules.h"
#include "app/canvas/LiveItems.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/media/jobs/YtDlp.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>

namespace {

/// The properties through which item records name their files. An annotation gets a copy of its own, named for its
/// item, below.
const QLatin1String kFileProperties[] = {QLatin1String("filePath"), QLatin1String("svgPath"),
                                         QLatin1String("previewImagePath"), QLatin1String("faviconPath")};

/// The path of the file's copy in the content folder, made when missing; a file that cannot be copied stays where it
/// is. Only a regular file is copied: the clipboard may name a pipe, which would hold the board until something writes
/// to it, or a device such as /dev/zero, which never ends.
QString BringFileIntoProject(const QString& path, const QDir& contentFolder)
{
    const QFileInfo source(path);
    if (!QDir::isAbsolutePath(path) || !source.isFile() ||
        hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
        return path;
    // The name comes from the source's path, not from what it holds: a file changed since an earlier paste gets a
    // numbered name of its own, for items may still show the copy of what it held then.
    const QString name = QStringLiteral("%1.%2").arg(FastHash(source), source.suffix());
    for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
        const QString target = contentFolder.filePath(contentfileutils::FileNameWithSuffix(name, number));
        if (!QFileInfo::exists(target))
            return hx::fileutils::CopyFileAtomically(path, target) ? target : path;
        if (contentfileutils::HaveSameBytes(target, path))
            return target;
    }
    return path;
}

/// Otherwise drawing on the pasted item would draw on the original too.
void GiveOwnAnnotation(ImageItem& item, const QDir& contentFolder)
{
    const QString source = item.ResolvedAnnotationPath();
    const QString name = AnnotationFileNameForItem(item.GetUID());
    const QString target = contentFolder.absoluteFilePath(name);
    if (!source.isEmpty() && source != target && hx::fileutils::CopyFileAtomically(source, target))
        item.SetAnnotationPath(name);
}

void GiveOwnAnnotations(const Canvas::ItemList& pasted, const Project& project)
{
    if (!project.IsValid())
        return;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(pasted)) {
        if (auto* image = qobject_cast<ImageItem*>(item.data()))
            GiveOwnAnnotation(*image, project.GetContentFolder());
    }
}

/// yt-dlp tells of its own failures.
std::function<void()> TellPasteFailed(BoardCanvas& canvas)
{
    return [board = QPointer(&canvas)] {
        if (!board)
            return;
        ShowNotification(board, {
                                    .id = QStringLiteral("download_failed"),
                                    .title = BoardCanvas::tr("Download failed"),
                                    .message = BoardCanvas::tr("Nothing could be downloaded from the pasted address"),
                                    .addToTray = false,
                                    .group = Settings::Notifications::DOWNLOAD,
                                });
    };
}

/// The link card's uid; null for media, which may still have to be downloaded.
QUuid PasteWebAddress(BoardCanvas& canvas, const QUrl& url, const QPointF& scenePos)
{
    const bool isMedia = IsYTDlpUrl(url) || importrules::FileNameEndsWith(url, importrules::ImageAndVideoExtensions());
    if (!isMedia || weblink::PreferLinkCardForUrl())
        return canvas.CreateWebLinkItem(url, scenePos);

    const QString savePath = importrules::GetSaveFilePathForUrl(url, canvas.WritableContentFolder());
    if (importrules::HoldsEarlierDownload(savePath))
        canvas.AddItemFromlocalFile(savePath, scenePos);
    else
        canvas.CreateItemsFromUrls({{url, savePath}}, scenePos,
                                   IsYTDlpUrl(url) ? std::function<void()>() : TellPasteFailed(canvas));
    return {};
}

} // namespace

QJsonArray BoardCanvas::PreparePastedRecords(QJsonArray records)
{
    const Project& project = *EffectiveProject();
    if (!project.IsValid())
        return records;
    for (QJsonValueRef value : records) {
        ItemJsonHelper record(value.toObject());
        for (const QLatin1String name : kFileProperties) {
            const QString path = record.GetValue(name).toString();
            if (!path.isEmpty())
                record.SetValue(name, BringFileIntoProject(path, project.GetContentFolder()));
        }
        value = record.GetJsonObject();
    }
    return records;
}

Canvas::ItemList BoardCanvas::PasteFromClipboard(const QPointF& scenePos)
{
    if (IsReadOnly())
        return {};
    ItemList pasted = Canvas::PasteFromClipboard(scenePos);
    GiveOwnAnnotations(pasted, *EffectiveProject());
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && pasted.isEmpty())
        pasted = GetItemsByUuids({PasteAsNewItem(*data, GetSceneMousePosition())});
    TryFillPropertiesOnSelection();
    return pasted;
}

QUuid BoardCanvas::PasteAsNewItem(const QMimeData& data, const QPointF& scenePos)
{
    if (data.hasImage()) {
        const QUuid uid = AddImageFromMimeData(&data, scenePos);
        if (const auto image = GetItemByUuid(uid).lock().objectCast<ImageItem>())
            image->ResizeToImage();
        return uid;
    }

    const QString text = data.text();
    if (const QString address = text.trimmed(); address.startsWith(u"http://") || address.startsWith(u"https://"))
        return PasteWebAddress(*this, QUrl(address), scenePos);

    // Unlike an address, a colour is taken only with no space around it.
    const QColor color = text == text.trimmed() ? hx::ui::colorutils::ParseHexColor(text) : QColor();
    if (!color.isValid())
        return {};
    const QUuid uid = QUuid::createUuid();
    AddSelectedItem(uid, ColorSwatchItem::CreateJsonFromColor(uid, color, scenePos));
    return uid;
}
