/*
 * Crops a picture item without touching its file: the crop lives in the item's size, its
 * transforms, an offset and a region in fractions of the picture. A scene rectangle becomes an
 * ItemCropInfo, which is then applied; a reset derives the full size and position back from the
 * stored region and offset. A further crop starts from the frame that the last one left, so region
 * and offset build up.
 */
#include "app/items/ItemHost.h"
#include "app/items/media/ImageItem.h"

#include <QPixmapCache>

namespace {

constexpr QRectF kWholePicture(0, 0, 1, 1);

/// What `part` of a frame of `frameSize` shows, when the whole frame shows `region`.
QRectF NarrowRegion(const QRectF& region, const QRectF& part, const QSizeF& frameSize)
{
    if (frameSize.isEmpty())
        return region;
    // With region (0.5, 0, 0.5, 1) and a 100 by 100 frame, part (50, 0, 50, 100) gives (0.75, 0,
    // 0.25, 1).
    const qreal scaleX = region.width() / frameSize.width();
    const qreal scaleY = region.height() / frameSize.height();
    return QTransform(scaleX, 0, 0, scaleY, region.x(), region.y()).mapRect(part);
}

QTransform ShiftBy(const QPointF& offset)
{
    return QTransform::fromTranslate(offset.x(), offset.y());
}

} // namespace

void ImageItem::ResizeToImage()
{
    if (m_filePath.isEmpty())
        return;
    QPixmap cached;
    // A pixmap cached under the path spares GetSourceSize, which may have to open the file on this
    // thread.
    const QSize size = QPixmapCache::find(m_filePath, &cached) ? cached.size() : GetSourceSize();
    if (size.isEmpty())
        return;
    SetWidth(float(size.width()));
    SetHeight(float(size.height()));
}

ItemCropInfo ImageItem::GetCropInfo(const QRectF& sceneRect) const
{
    // All in item coordinates, so that the kept part stays where it is on flipped, rotated and zoomed pictures too.
    const QRectF kept = mapRectFromScene(sceneBoundingRect() & sceneRect) & rect();
    const QPointF corner = kept.topLeft();
    // Qt applies the left factor first: from the new origin at the kept corner to the old one,
    // through the pan and zoom, and back.
    const QTransform panZoom = ShiftBy(corner) * GetLocalZoomPanTr() * ShiftBy(-corner);
    const QPointF earlierOffset = IsCropped() ? GetCropOffset() : QPointF();

    ItemCropInfo info(sceneRect, kept, ShiftBy(corner) * GetItemTransform(), panZoom, earlierOffset + corner);
    info.SetNormalizedCropRegion(
        NarrowRegion(IsCropped() ? GetNormalizedCropRegion() : kWholePicture, kept, rect().size()));
    info.MarkAsCropped();
    return info;
}

void ImageItem::Crop(const QRectF& sceneRect)
{
    if (CanCropItem(sceneRect))
        ApplyCropInfo(GetCropInfo(sceneRect));
}

void ImageItem::ApplyCropInfo(const ItemCropInfo& info)
{
    // The rectangle can meet a rotated item's bounds and still miss the item.
    if (info.GetLocalRect().isEmpty())
        return;
    SetWidth(float(info.GetLocalRect().width()));
    SetHeight(float(info.GetLocalRect().height()));
    SetItemTransform(info.GetItemTransform());
    SetLocalZoomPanTr(info.GetLocalTransform());
    NotifyCanvasOfNewBounds();
    SetCropOffset(info.GetCropOffset());
    SetLastCropInfo(info);
    SetIsCropped(true);
    MarkPreviewDirty();
    Redraw();
}

void ImageItem::ResetCrop()
{
    // The region tells the whole size even when the file no longer does.
    if (const QRectF region = GetNormalizedCropRegion(); IsCropped() && !region.isEmpty()) {
        // Must precede the resets below: a frame 200 wide that shows 0.25 of the width becomes
        // 800.
        SetWidth(float(rect().width() / region.width()));
        SetHeight(float(rect().height() / region.height()));
    }
    ResetLocalZoomPanTr();
    ResetLastCropInfo();
    RestoreUncroppedSize();
    // The offset sums the corners of successive crops, so one shift back undoes them; it is
    // cleared only afterwards.
    SetItemTransform(ShiftBy(-GetCropOffset()) * GetItemTransform());
    NotifyCanvasOfNewBounds();
    SetCropOffset({});
    MarkPreviewDirty();
    Redraw();
}

void ImageItem::NotifyCanvasOfNewBounds() const
{
    if (ItemHost* canvas = GetOwningCanvas()) {
        canvas->UpdateGizmoRect();
        canvas->UpdatePropertiesWidgetPosition();
    }
}

QRectF ImageItem::CalculateCropSourceRect(int sourceWidth, int sourceHeight) const
{
    if (!IsCropped() || sourceWidth <= 0 || sourceHeight <= 0)
        return QRectF(0, 0, sourceWidth, sourceHeight);
    QRectF region = GetNormalizedCropRegion();
    // The stored region leaves pan and zoom out. At zoom 2 from the origin, a 100 by 100 frame
    // shows its (0, 0, 50, 50), half the region each way.
    if (const QTransform panZoom = GetLocalZoomPanTr(); !panZoom.isIdentity())
        region = NarrowRegion(region, panZoom.inverted().mapRect(rect()), rect().size());
    return QTransform::fromScale(sourceWidth, sourceHeight).mapRect(region);
}

void ImageItem::SetLocalZoomPanTr(const QTransform& transform)
{
    SetLocalTransform(transform);
    SetFrameDirty();
    update();
}

void ImageItem::ResetLocalZoomPanTr()
{
    SetLocalTransform({});
    update();
}
