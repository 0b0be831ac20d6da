#include "app/identifiers/Settings.h"
#include "app/items/FilePlaceholder.h"
#include "app/items/media/ImageItem.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kPendingFillColor(40, 40, 40);

/// Scaled and moved but neither turned nor sheared, so that its edges run along rows and columns of pixels.
bool IsUprightOnScreen(const QPainter* painter)
{
    return painter->worldTransform().type() <= QTransform::TxScale;
}

} // namespace

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    BaseRectItem::paint(painter, option, widget);
    const QSharedPointer<QPixmap> pixmap =
        s_filePixelScopes > 0 ? AcquireFilePixels(*painter) : AcquireLevelForPainting();
    if (pixmap && !pixmap->isNull())
        DrawPicture(painter, *pixmap);
    else if (IsFileMissing() || IsKnownUnreadable() || HasFailedToLoad())
        DrawMissingFilePlaceholder(painter);
    else
        DrawPendingFill(painter);
    ClearFrameDirty();
    DrawDecorations(painter);
}

int ImageItem::LodForPainter(const QPainter& painter, const QSize& finest) const
{
    // Pixels drawn for each pixel of the finest level, along the side that needs more of them.
    const QTransform toDevice = painter.combinedTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QRectF shown = CalculateCropSourceRect(finest.width(), finest.height());
    qreal zoom = 1;
    if (!IsCropped())
        zoom = std::hypot(GetLocalZoomPanTr().m11(), GetLocalZoomPanTr().m12());
    const qreal drawnPerPixel =
        ratio * zoom *
        std::max(std::hypot(toDevice.m11(), toDevice.m12()) * GetWidth() / std::max<qreal>(1, shown.width()),
                 std::hypot(toDevice.m21(), toDevice.m22()) * GetHeight() / std::max<qreal>(1, shown.height()));
    int lod = 0;
    while (lod < hx::ImageDiskLodCache::kMaxLod &&
           1.0 / hx::ImageDiskLodCache::LodScaleDivisor(lod + 1) >= drawnPerPixel)
        ++lod;
    return lod;
}

QSharedPointer<QPixmap> ImageItem::AcquireFilePixels(const QPainter& painter)
{
    if (m_filePath.isEmpty() || IsFileMissing())
        return {};
    const QSize source = GetSourceSize();
    if (!source.isValid())
        return {};

    const int lod = LodForPainter(painter, source);

    auto& cache = hx::ImageDiskLodCache::Get();
    const hx::ImageDiskLodCache::LevelKeys& keys = GetLodCacheKeys();
    for (int level = lod; level >= 0; --level) {
        QSharedPointer<QPixmap> held = cache.FindInMemory(keys[level]);
        if (held && levelofdetail::IsPixmapForLod(*held, source, level))
            return held;
    }
    const int divisor = hx::ImageDiskLodCache::LodScaleDivisor(lod);
    QImage image = hx::upright::ReadImage(
        m_filePath, QSize(std::max(1, source.width() / divisor), std::max(1, source.height() / divisor)));
    if (image.isNull())
        return {};
    if (GetDrawGrayscale())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    return QSharedPointer<QPixmap>::create(QPixmap::fromImage(std::move(image)));
}

void ImageItem::Redraw()
{
    SetFrameDirty();
    update();
}

void ImageItem::DrawPicture(QPainter* painter, const QPixmap& picture) const
{
    // An upright picture shows no steps at its edges, which its border covers by default. Antialiased, each blit would
    // go through the rasterizer in spans that Qt hands to its threads: with a few hundred pictures in view, that was
    // most of a frame.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    if (IsUprightOnScreen(painter))
        painter->setRenderHint(QPainter::Antialiasing, false);
    const QTransform panZoom = GetLocalZoomPanTr();
    const QRectF source = CalculateCropSourceRect(picture.width(), picture.height());
    // A level as large on screen as it is in pixels, as at 100 % or at half of it for the level of half the sides, is
    // copied: a third of the time of scaling it by a factor of about 1, and every pixel of it shown as it is.
    const auto draw = [&] {
        if (!hx::ui::DrawPicturePixelForPixel(*painter, rect(), picture, source))
            hx::ui::DrawPicture(*painter, rect(), picture, source);
    };
    if (IsCropped() || panZoom.isIdentity()) {
        draw();
    } else {
        painter->save();
        painter->setTransform(panZoom, true);
        draw();
        painter->restore();
    }
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void ImageItem::DrawPendingFill(QPainter* painter) const
{
    painter->fillRect(0, 0, int(GetWidth()), int(GetHeight()), kPendingFillColor);
}

void ImageItem::DrawMissingFilePlaceholder(QPainter* painter) const
{
    fileplaceholder::Draw(painter, rect(), m_filePath, IsFileMissing());
}

void ImageItem::DrawOptionalImageBorder(QPainter* painter) const
{
    if (!m_drawMediaBorder || IsMediaBorderRenderSuppressed())
        return;
    // Upright on screen, as nearly every item in view is, the border is whole pixels: crisp, and a third of the cost of
    // the antialiased stroke that a turned item needs.
    if (hx::ui::DrawCrispOutline(painter, rect(), m_mediaBorderPen))
        return;
    // Every item in view draws this at every frame, so only the three states that it changes are put back, rather
    // than the painter's whole state.
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(m_mediaBorderPen);
    hx::ui::DrawOutlinedRect(painter, rect());
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void ImageItem::DrawDecorations(QPainter* painter) const
{
    DrawAnnotationOverlay(painter);
    DrawOptionalImageBorder(painter);
    DrawLabel(painter);
    DrawCompositionOverlays(painter);
}

QString ImageItem::GetMediaBorderColorSettingKey() const
{
    switch (type()) {
    case itemtype::kGif:
        return Settings::Appearance::GIF_BORDER_COLOR;
    case itemtype::kVideo:
        return Settings::Appearance::VIDEO_BORDER_COLOR;
    case itemtype::kPdf:
        return Settings::Appearance::PDF_BORDER_COLOR;
    default:
        return Settings::Appearance::IMAGE_BORDER_COLOR;
    }
}

void ImageItem::RefreshMediaBorderSettings()
{
    if (!hx::ui::UserPreferences::Get())
        return;
    const QString& category = Settings::Categories::APPEARANCE;
    const QColor color = hx::ui::PreferenceOr(category, GetMediaBorderColorSettingKey(), QColor());
    m_drawMediaBorder = hx::ui::PreferenceOr(category, Settings::Appearance::DRAW_IMAGE_BORDERS, false);
    const int widthPx = std::max(1, hx::ui::PreferenceOr(category, Settings::Appearance::MEDIA_BORDER_WIDTH, 1));
    QPen pen(color.isValid() ? color : QColor(Qt::black), widthPx, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    m_mediaBorderPen = SharedPen(pen);
    update();
}

void ImageItem::OnSettingChanged(const QString& category, const QString& key, const QVariant& value)
{
    BaseRectItem::OnSettingChanged(category, key, value);
    if (category == Settings::Categories::APPEARANCE &&
        (key == Settings::Appearance::DRAW_IMAGE_BORDERS || key == Settings::Appearance::MEDIA_BORDER_WIDTH ||
         key == GetMediaBorderColorSettingKey()))
        RefreshMediaBorderSettings();
}
