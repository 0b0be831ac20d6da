#include "app/board/canvas/media/render/HighResRendering.h"

#include "app/items/ScopedMediaBorderRenderSuppression.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/video/VideoItem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr qint64 kMaxItemRenderPixels = qint64{8192} * 8192;
/// How long a video that has just come onto the board may take to show its first picture.
constexpr int kMaxPictureWaitMs = 10'000;

void RequestFullSizeImage(ImageItem* image, const std::shared_ptr<void>& pending)
{
    // A pipe would hold the board until a writer came.
    if (!QFileInfo(image->GetFilePath()).isFile() || !QImageReader(image->GetFilePath()).canRead())
        return;
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = image->GetFilePath();
    request.sourceMtimeSecs = image->GetFileMtimeUtcSecs();
    request.grayscale = image->GetDrawGrayscale();
    hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [image = QPointer(image), pending] {
        if (image)
            image->update();
    });
}

/// Holds `pending` until `video` shows a picture of its file, gives up on one, goes or has taken too long: a render
/// before that shows the placeholder.
void AwaitPicture(VideoItem* video, const std::shared_ptr<void>& pending)
{
    auto* waiter = new QObject(video);
    QObject::connect(video, &VideoItem::pictureChanged, waiter, [video, waiter, pending] {
        if (!video->IsAwaitingPicture())
            waiter->deleteLater();
    });
    QTimer::singleShot(kMaxPictureWaitMs, waiter, [waiter] { waiter->deleteLater(); });
}

} // namespace

void SetForceHighResForItems(const GuardedItems& items, bool force)
{
    for (BaseRectItem* item : items) {
        if (item)
            item->SetForceHighResRender(force);
    }
}

void PrefetchHighResForItems(const GuardedItems& items, std::function<void()> onReady)
{
    // The cache does not call everyone back (not for a hit, a recent failure or a cleared request), but it always lets
    // go of the callback. So each callback holds a share of this, and the last one to go reports.
    const std::shared_ptr<void> pending(nullptr, [onReady = std::move(onReady)](void*) {
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), onReady, Qt::QueuedConnection);
    });
    for (BaseRectItem* item : items) {
        if (auto* pdf = qgraphicsitem_cast<PdfItem*>(item))
            pdf->PrefetchHighRes([pending] {});
        else if (auto* image = qgraphicsitem_cast<ImageItem*>(item))
            RequestFullSizeImage(image, pending);
        else if (auto* video = qgraphicsitem_cast<VideoItem*>(item); video && video->IsAwaitingPicture())
            AwaitPicture(video, pending);
    }
}

namespace {

/// The part of `whole` that `image` shows: at the size of the whole picture, a crop would come out stretched.
QSize ShownPartOf(const ImageItem& image, const QSize& whole)
{
    if (!whole.isValid() || !image.IsCropped())
        return whole;
    return image.CalculateCropSourceRect(whole.width(), whole.height()).size().toSize().expandedTo({1, 1});
}

/// The size of the pixels that painting `image` at full resolution draws. A file changed since the item read its
/// size, and not reloaded yet, is decoded afresh at its new size: the size that the item read would spread the new
/// pixels over the old shape. Painting shows the item's screen copy of the old picture in place of a new one narrower
/// than that copy, and then the old size goes with it.
QSize DrawnSizeOf(ImageItem& image)
{
    const QSize known = image.GetSourceSize();
    const QSharedPointer<QPixmap> picture = hx::ImageDiskLodCache::Get().FindInMemory(image.GetLodKeyDigest(0));
    if (!picture || picture->isNull() || picture->size() == known)
        return ShownPartOf(image, known);
    const QSize copy = image.GetScreenCopySize();
    const bool copyStandsIn = copy.isValid() && picture->width() < copy.width();
    return ShownPartOf(image, copyStandsIn ? known : picture->size());
}

} // namespace

QSize GetHighResTargetSizePx(const BaseRectItem* item)
{
    if (!item)
        return {};
    const auto* pdf = qgraphicsitem_cast<const PdfItem*>(item);
    const ImageItem* image = pdf ? pdf : qgraphicsitem_cast<const ImageItem*>(item);
    if (!image)
        return QSize(int(std::ceil(item->GetWidth())), int(std::ceil(item->GetHeight()))).expandedTo({1, 1});
    return ShownPartOf(*image, pdf ? pdf->GetHighResPixelSizeForCurrentPage() : image->GetSourceSize());
}

QSize ClampSizeByMaxPixels(const QSize& size, qint64 maxPixels)
{
    if (!size.isValid())
        return {};
    const qint64 pixels = qint64(size.width()) * size.height();
    if (maxPixels <= 0 || pixels <= maxPixels)
        return size;
    const double factor = std::sqrt(double(maxPixels) / double(pixels));
    return QSize(int(size.width() * factor), int(size.height() * factor)).expandedTo({1, 1});
}

QImage RenderItemToHighResImage(BaseRectItem* item)
{
    if (!item)
        return {};
    auto* picture = qgraphicsitem_cast<ImageItem*>(item);
    const QSize size =
        ClampSizeByMaxPixels(picture ? DrawnSizeOf(*picture) : GetHighResTargetSizePx(item), kMaxItemRenderPixels);
    if (!size.isValid())
        return item->RenderToImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);

    const ScopedMediaBorderRenderSuppression noBorders;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, item->IsAntialiased());
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(size.width() / std::max<double>(1, item->GetWidth()),
                  size.height() / std::max<double>(1, item->GetHeight()));
    BaseRectItem::PaintDetached(painter, *item);
    painter.end();
    return image;
}
