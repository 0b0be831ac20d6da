#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/link/ImageUrl.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/FastHash.h"
#include "app/shell/services/FileDownloader.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

// A picture from the web; the largest that photographers share are a few hundred megabytes.
constexpr DownloadLimits kPictureDownloadLimits{.maxBytes = qint64{512} << 20, .deadline = 20min};

/// A server may answer a file's address with a page, one that asks to log in say, under the file's name. `path` holds
/// what arrived for the file `target`.
bool HoldsWhatItIsNamedFor(const QString& path, const QString& target)
{
    if (QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).inherits(QStringLiteral("text/html")))
        return false;
    using enum contentfileutils::EContentKind;
    const std::optional<contentfileutils::EContentKind> kind = contentfileutils::ContentKindForFile(target);
    // The target's suffix tells the format of a picture that its content alone does not.
    return (kind != Image && kind != Gif) || QImageReader(path, QFileInfo(target).suffix().toLatin1()).canRead();
}

} // namespace

QString ImageItem::GetDownloadTargetPath() const
{
    QString name = FastHash(GetDownloadUrl());
    if (const QString suffix = imageurl::FileSuffixForUrl(QUrl(GetDownloadUrl())); !suffix.isEmpty())
        name += u'.' + suffix;
    return WritableFolderFor(GetOwningCanvas()).absoluteFilePath(name);
}

DownloadLimits ImageItem::GetDownloadLimits() const
{
    return kPictureDownloadLimits;
}

void ImageItem::Download(bool force)
{
    if (IsDownloading())
        return;
    const QString targetPath = GetDownloadTargetPath();
    if (!force && QFileInfo::exists(targetPath)) {
        AdoptDownloadedFile(targetPath);
        MarkBoardModified();
        return;
    }

    const auto stillExists = [item = QPointer(this)] {
        if (!item)
            qDebug() << "ImageItem::Download: this_ptr is null";
        return !item.isNull();
    };
    const auto onSuccess = [this, stillExists, targetPath](const FileDownloadResult& result) {
        if (stillExists())
            OnFileDownloadReady(result, targetPath);
        else
            QFile::remove(result.filePath);
    };
    const auto onError = [this, stillExists](const ErrorResult& error) {
        if (stillExists())
            OnFileDownloadError(error);
    };
    auto* downloader =
        new FileDownloader(QUrl(GetDownloadUrl()), QFileInfo(targetPath).dir(), onSuccess, onError, {}, {}, this);
    connect(this, &QObject::destroyed, downloader, &FileDownloader::Abort);
    downloader->SetOutFileNameOverride(targetPath);
    // The file there may be the one that this item or another of the address shows: it stays until the answer is
    // known to be the file, and two downloads of one address never write into one file.
    downloader->SetWriteAside(true);
    downloader->SetLimits(GetDownloadLimits());
    SetDownloading(true);
    downloader->Start(QIODeviceBase::WriteOnly);
}

void ImageItem::OnBoardWritable()
{
    ResumeDownload();
}

void ImageItem::ResumeDownload()
{
    const ItemHost* board = GetOwningCanvas();
    if (!board || board->IsReadOnly() || IsDownloading() || !GetFilePath().isEmpty() ||
        !hx::platform::IsWebUrl(QUrl(GetDownloadUrl())))
        return;
    Download(/*force=*/false);
}

void ImageItem::OnFileDownloadReady(const FileDownloadResult& result, const QString& targetPath)
{
    if (!QFileInfo::exists(result.filePath)) {
        FailDownload(tr("The downloaded file could not be saved"));
        return;
    }
    if (ItemHost* canvas = GetOwningCanvas(); canvas && canvas->IsReadOnly()) {
        DropDownloadedFile(*canvas, result.filePath);
        return;
    }
    if (!HoldsWhatItIsNamedFor(result.filePath, targetPath)) {
        QFile::remove(result.filePath);
        FailDownload(tr("The address gave something other than the file"));
        return;
    }
    const QString path = contentfileutils::ReplaceFileWithCopy(result.filePath, targetPath);
    if (path.isEmpty()) {
        qDebug().noquote().nospace() << "Failed to rename file: " << result.filePath;
        QFile::remove(result.filePath);
        FailDownload(tr("Failed to rename file"));
        return;
    }
    AdoptDownloadedFile(path);
    // No undo step takes the new file, and one that is not saved stays behind in the content folder.
    MarkBoardModified();
    SetDownloading(false);
    emit downloaded();
}

void ImageItem::DropDownloadedFile(ItemHost& canvas, const QString& path)
{
    // Written beside the target, under a name of its own: nothing names it.
    QFile::remove(path);
    if (canvas.GetView())
        ShowResultRefusedByReadOnlyBoard(canvas.GetView(),
                                         {
                                             .id = QStringLiteral("download_not_added"),
                                             .title = QCoreApplication::translate("BoardCanvas", "Download failed"),
                                             .addToTray = false,
                                             .group = Settings::Notifications::DOWNLOAD,
                                         });
    FailDownload(ReadOnlyBoardRefusedResultText());
}

void ImageItem::OnFileDownloadError(const ErrorResult& error)
{
    qDebug().noquote().nospace() << "Failed to download file: " << error.message;
    FailDownload(error.message);
}

void ImageItem::FailDownload(const QString& message)
{
    SetDownloading(false);
    emit downloadFailed(message);
}

void ImageItem::AdoptDownloadedFile(const QString& path)
{
    SetFilePath(path);
    // The path may be the old one, and what is known of its size that of a missing file.
    InvalidateSourceSizeCache();
    if (!IsCropped())
        RestoreUncroppedSize();
    NotifyCanvasOfNewBounds();
    Redraw();
}
