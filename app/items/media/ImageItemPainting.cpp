#include "app/identifiers/Settings.h"
#include "app/items/FilePlaceholder.h"
#include "app/items/media/ImageItem.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr QColor kPendingFillColor(40, 40, 40);
/// The copies at pictures' sizes on the device take at most this share of the image cache's memory budget, and at
/// least a few screens: past it, those of pictures out of view go, the least recently drawn first. Each copy is smaller
/// than the level that memory let go for it, so that pictures panned past keep what they showed as their levels did.
constexpr qint64 kScreenCopyBudgetShare = 8;
constexpr qint64 kScreenCopyScreens = 3;

/// How many paints in a row a copy moves by whole pixels before it is framed with its border.
constexpr int kFramedAfterMoves = 3;

/// A view's frame that draws fewer pictures than this keeps their levels: each costs little to scale, and holds what
/// a zoom in close needs first. Copies pay where many are in view, as on a board framed whole.
constexpr int kScreenCopyMinPictures = 32;

/// How many pictures the view's frames draw: the one under way, and the one before.
struct PicturesInFrame {
    quint64 frame = 0;
    int drawn = 0;
    int drawnBefore = 0;

    void Count(quint64 viewFrame)
    {
        if (viewFrame != frame) {
            drawnBefore = drawn;
            drawn = 0;
            frame = viewFrame;
        }
        ++drawn;
    }
    bool Many() const { return std::max(drawn, drawnBefore) >= kScreenCopyMinPictures; }
};

PicturesInFrame& InFrame()
{
    static PicturesInFrame pictures;
    return pictures;
}

/// A copy is made only where it spares at least this many of the level's pixels, about the bytes that the pixmap and
/// what the picture keeps of it take beside its pixels. Pictures a dozen pixels wide, as on a board of thousands framed
/// whole, spared less than that (board-memory-5000 17.9 MB against 19.5 with copies of them all) and drew their frames
/// no faster.
constexpr qint64 kScreenCopyMinSparedPixels = 128;

/// The pictures that hold a copy at their size on the device, and its bytes.
struct ScreenCopies {
    QSet<ImageItem*> holders;
    qint64 bytes = 0;
    /// A few of the largest screens that they were drawn on.
    qint64 limitBytes = 0;
    quint64 draws = 0;
    quint64 tickets = 0;
};

ScreenCopies& Copies()
{
    static ScreenCopies copies;
    return copies;
}

qint64 PixelBytes(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

/// Scaled and moved but neither turned nor sheared, so that its edges run along rows and columns of pixels.
bool IsUprightOnScreen(const QPainter* painter)
{
    return painter->worldTransform().type() <= QTransform::TxScale;
}

} // namespace

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const quint64 frame = GetViewPaintingFrame();
    // The view hands a group to be drawn with all its members, those far out of view among them, as every photo of a
    // folder dropped on the board. Nothing of them reaches the device: a level or a copy asked for them would only push
    // out those of the pictures in view. Only the label may lie outside the frame.
    if (frame != 0 && s_filePixelScopes == 0 && IsOutsideDevice(*painter)) {
        DrawLabel(painter);
        return;
    }
    if (frame != 0)
        InFrame().Count(frame);
    if (s_filePixelScopes == 0 && PaintOpaqueScreenCopy(painter)) {
        ClearFrameDirty();
        return;
    }
    // At rest, the copy at the picture's size on the device is copied onto it; it holds no level to look up.
    if (s_filePixelScopes == 0 && HasScreenCopyPixels() && ScreenCopyFits(painter->deviceTransform())) {
        BaseRectItem::paint(painter, option, widget);
        DrawScreenCopy(painter);
        ClearFrameDirty();
        DrawDecorations(painter);
        return;
    }
    const QSharedPointer<QPixmap> pixmap =
        s_filePixelScopes > 0 ? AcquireFilePixels(*painter) : AcquireLevelForPainting();
    const bool wanted = s_filePixelScopes == 0 && pixmap && m_paintedLevel;
    // While the level of a new scale loads, the copy stands in for it, as finely as it shows.
    const QPixmap* standIn =
        !wanted && HasScreenCopyPixels() && (!pixmap || pixmap->width() < GetScreenCopySize().width())
            ? &ScreenCopyPixels()
            : nullptr;
    const QPixmap* shown = standIn ? standIn : pixmap && !pixmap->isNull() ? pixmap.get() : nullptr;
    const bool whole = s_filePixelScopes == 0 && shown && !shown->hasAlphaChannel() &&
                       CalculateCropSourceRect(shown->width(), shown->height()) == QRectF(shown->rect()) &&
                       PaintOpaquePixels(painter, *shown);
    if (!whole) {
        BaseRectItem::paint(painter, option, widget);
        if (shown)
            DrawPicture(painter, *shown);
        else if (IsFileMissing() || IsKnownUnreadable() || HasFailedToLoad())
            DrawMissingFilePlaceholder(painter);
        else
            DrawPendingFill(painter);
    }
    if (wanted)
        OfferScreenCopy(*painter, *pixmap);
    // The level as this picture last found it, which the copy's first paint in the view lets go by.
    if (m_screenCopy && s_filePixelScopes == 0 && GetViewPaintingFrame() != 0)
        m_screenCopy->levelUse = hx::ImageDiskLodCache::Get().LevelLastUse(m_screenCopy->level);
    ClearFrameDirty();
    if (!whole)
        DrawDecorations(painter);
}

bool ImageItem::IsOutsideDevice(const QPainter& painter) const
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return false;
    const qreal ratio = device->devicePixelRatioF();
    // The border is drawn about the frame, in pixels of the device.
    const qreal borderPx = (m_mediaBorderPen.widthF() + 1) * ratio;
    const QRectF onDevice =
        painter.deviceTransform().mapRect(rect()).adjusted(-borderPx, -borderPx, borderPx, borderPx);
    return !onDevice.intersects(QRectF(0, 0, device->width() * ratio, device->height() * ratio));
}

bool ImageItem::PaintChangesOnlyPenBrushAndHints() const
{
    // The rest of what paint() changes it puts back, and its decorations save and restore the painter themselves; but
    // content panned or zoomed inside the frame is clipped to it. The kinds of picture that draw otherwise keep to the
    // whole state.
    return type() == Type && GetLocalTransform().isIdentity();
}

QSize ImageItem::GetScreenCopySize() const
{
    if (m_screenCopy && m_screenCopy->framed)
        return m_screenCopy->framed->copySize;
    return m_screenCopy && !m_screenCopy->pixels.isNull() ? m_screenCopy->pixels.size() : QSize();
}

bool ImageItem::IsScreenCopyFramed() const
{
    return m_screenCopy && m_screenCopy->framed;
}

bool ImageItem::HasScreenCopyPixels() const
{
    return m_screenCopy && (m_screenCopy->framed || !m_screenCopy->pixels.isNull());
}

const QPixmap& ImageItem::ScreenCopyPixels()
{
    UnframeScreenCopy();
    return m_screenCopy->pixels;
}

bool ImageItem::ScreenCopyFits(const QTransform& toDevice) const
{
    const ScreenCopy& copy = *m_screenCopy;
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != copy.deviceScaleX ||
        toDevice.m22() != copy.deviceScaleY || rect().size() != copy.frame)
        return false;
    PaintedLevel conditions = PaintingConditions();
    conditions.lod = copy.conditions.lod;
    return conditions == copy.conditions;
}

void ImageItem::DrawScreenCopy(QPainter* painter)
{
    const QPixmap& pixels = ScreenCopyPixels();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Off by a part of a pixel from where it was made, as after a pan by part of one, it is scaled by all but 1.
    if (!hx::ui::DrawPicturePixelForPixel(*painter, rect(), pixels, pixels.rect()))
        hx::ui::DrawPicture(*painter, rect(), pixels, pixels.rect());
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    NoteScreenCopyDrawn();
}

bool ImageItem::PaintOpaqueScreenCopy(QPainter* painter)
{
    if (!m_screenCopy || !m_screenCopy->opaque || !ScreenCopyFits(painter->deviceTransform()))
        return false;
    ScreenCopy& copy = *m_screenCopy;
    const std::optional<OpaquePlace> at = PlaceOpaquePixels(*painter, GetScreenCopySize());
    if (!at)
        return false;
    // Where the border is opaque, its fills and the copy come to one rectangle of pixels, the border's outer edge.
    const QColor color = m_mediaBorderPen.color();
    QRect outer;
    if (at->borderPx > 0 && color.alpha() == 255) {
        for (const QRect& strip : hx::ui::CrispOutlineRects(at->onDevice, at->borderPx))
            outer |= strip.translated(-at->topLeft);
    }
    // Framed once it has moved by whole pixels at each of a few paints, as in a pan: neither a picture at rest, nor one
    // that the view put in place once, which gain nothing by it, nor one dragged by parts of a pixel, which would be
    // framed again at every frame.
    const bool movedByWholePixels = !outer.isNull() && outer == copy.lastOuter && at->topLeft != copy.lastTopLeft;
    copy.movesByWholePixels = movedByWholePixels ? std::min(copy.movesByWholePixels + 1, kFramedAfterMoves) : 0;
    if (copy.framed &&
        (copy.framed->outer != outer || copy.framed->color != color.rgba() || copy.framed->widthPx != at->borderPx))
        UnframeScreenCopy();
    else if (!copy.framed && copy.movesByWholePixels == kFramedAfterMoves)
        FrameScreenCopy(*at, outer, color);
    copy.lastOuter = outer;
    copy.lastTopLeft = at->topLeft;
    if (copy.framed) {
        if (painter->testRenderHint(QPainter::Antialiasing) || painter->testRenderHint(QPainter::SmoothPixmapTransform))
            painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(at->devicePixels);
        painter->drawPixmap(at->topLeft + outer.topLeft(), copy.framed->pixels);
        painter->setWorldTransform(world);
    } else {
        DrawOpaquePixels(painter, *at, copy.pixels);
    }
    NoteScreenCopyDrawn();
    return true;
}

void ImageItem::FrameScreenCopy(const OpaquePlace& at, const QRect& outer, const QColor& color)
{
    ScreenCopy& copy = *m_screenCopy;
    const QImage source = copy.pixels.toImage();
    if (source.depth() != 32)
        return;
    auto framed = std::make_unique<ScreenCopy::Framed>();
    framed->copySize = source.size();
    framed->outer = outer;
    framed->color = color.rgba();
    framed->widthPx = at.borderPx;
    // What the border hides of the copy is kept, strip by strip, row by row.
    const QVarLengthArray<QRect, 4> strips = hx::ui::CrispOutlineRects(at.onDevice, at.borderPx);
    for (const QRect& strip : strips) {
        const QRect hidden = strip.translated(-at.topLeft).intersected(source.rect());
        for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + hidden.left();
            framed->hidden.insert(framed->hidden.end(), row, row + hidden.width());
        }
    }
    // As the device is painted: the copy, then the border's fills over it, each a pixel of the device.
    QImage image(outer.size(), source.format());
    image.fill(color);
    {
        QPainter painter(&image);
        painter.drawImage(-outer.topLeft(), source);
        for (const QRect& strip : strips)
            painter.fillRect(strip.translated(-at.topLeft - outer.topLeft()), color);
    }
    for (const QRect& strip : strips)
        framed->strips.append(strip.translated(-at.topLeft));
    framed->pixels = QPixmap::fromImage(std::move(image));
    copy.framed = std::move(framed);
    copy.pixels = QPixmap();
}

void ImageItem::UnframeScreenCopy()
{
    if (!m_screenCopy || !m_screenCopy->framed)
        return;
    ScreenCopy& copy = *m_screenCopy;
    const ScreenCopy::Framed& framed = *copy.framed;
    QImage image = framed.pixels.toImage().copy(QRect(-framed.outer.topLeft(), framed.copySize));
    const QRgb* kept = framed.hidden.data();
    for (const QRect& strip : framed.strips) {
        const QRect hidden = strip.intersected(image.rect());
        for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
            std::copy(kept, kept + hidden.width(), reinterpret_cast<QRgb*>(image.scanLine(y)) + hidden.left());
            kept += hidden.width();
        }
    }
    copy.pixels = QPixmap::fromImage(std::move(image));
    copy.framed.reset();
}

std::optional<ImageItem::OpaquePlace> ImageItem::PlaceOpaquePixels(const QPainter& painter, const QSize& size) const
{
    // At less than full opacity, the fill under the picture shows.
    if (HasAnnotation() || GetViewPaintingFrame() == 0 || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const bool bordered = m_drawMediaBorder && !IsMediaBorderRenderSuppressed();
    const int borderPx = bordered ? hx::ui::CrispOutlineWidth(m_mediaBorderPen) : 0;
    if (bordered && borderPx == 0)
        return std::nullopt;
    const std::optional<hx::ui::PixelForPixelPlace> place =
        hx::ui::PlacePixelForPixel(painter, rect(), size, QRectF(QPointF(), size));
    if (!place || !IsFrameCoveredBy(painter))
        return std::nullopt;
    return OpaquePlace{place->onDevice, place->topLeft, place->devicePixels, borderPx};
}

bool ImageItem::PaintOpaquePixels(QPainter* painter, const QPixmap& pixels) const
{
    if (pixels.devicePixelRatio() != 1)
        return false;
    const std::optional<OpaquePlace> at = PlaceOpaquePixels(*painter, pixels.size());
    if (!at)
        return false;
    DrawOpaquePixels(painter, *at, pixels);
    return true;
}

void ImageItem::DrawOpaquePixels(QPainter* painter, const OpaquePlace& at, const QPixmap& pixels) const
{
    // As the frame's fill, the pixels and the border drawn one after the other would leave them, in one stay in the
    // device's pixels. In the view's paint the scene puts the painter's render hints back after each item, so they
    // are not put back here: a change of antialiasing alone replays the painter's clip.
    if (painter->testRenderHint(QPainter::Antialiasing) || painter->testRenderHint(QPainter::SmoothPixmapTransform))
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(at.devicePixels);
    const QColor color = m_mediaBorderPen.color();
    if (at.borderPx == 0) {
        painter->drawPixmap(at.topLeft, pixels);
    } else if (color.alpha() == 255) {
        // An opaque border hides the pixels under it: its outer edge filled at once and the pixels within it copied
        // over come to the same as the pixels and then each of its strips, whose upright ones were filled a row at a
        // time, a fifth less.
        const QVarLengthArray<QRect, 4> strips = hx::ui::CrispOutlineRects(at.onDevice, at.borderPx);
        QRect outer;
        for (const QRect& strip : strips)
            outer |= strip;
        painter->fillRect(outer, color);
        if (const QRect inner = outer.adjusted(at.borderPx, at.borderPx, -at.borderPx, -at.borderPx);
            strips.size() > 1 && !inner.isEmpty())
            painter->drawPixmap(inner.topLeft(), pixels, inner.translated(-at.topLeft));
    } else {
        painter->drawPixmap(at.topLeft, pixels);
        for (const QRect& strip : hx::ui::CrispOutlineRects(at.onDevice, at.borderPx))
            painter->fillRect(strip, color);
    }
    painter->setWorldTransform(world);
}

void ImageItem::NoteScreenCopyDrawn()
{
    ScreenCopy& copy = *m_screenCopy;
    copy.lastDrawn = ++Copies().draws;
    if (const quint64 frame = GetViewPaintingFrame())
        copy.lastFrame = frame;
    // Other pictures of the file, as duplicates are, may draw the same level: cropped or turned, or while their own
    // copies are made. Since this picture last drew the level, the view has painted every picture in it, and each of
    // those that draws the level has found it in memory meanwhile: then it stays.
    if (copy.levelUse != 0 && GetViewPaintingFrame() != 0)
        hx::ImageDiskLodCache::Get().ReleaseLevelUnusedSince(copy.level, std::exchange(copy.levelUse, 0));
}

void ImageItem::OfferScreenCopy(const QPainter& painter, const QPixmap& level)
{
    // A GIF's, a video's or a document's frames change, and a crop or a zoom inside the frame draws a part of the
    // level: those draw their levels as they are.
    // Only the view's own paints: a picture of the board taken at another size keeps the view's copy.
    if (type() != itemtype::kImage || IsCropped() || !GetLocalZoomPanTr().isIdentity() || !m_paintedLevel ||
        GetViewPaintingFrame() == 0 || !InFrame().Many())
        return;
    const QTransform toDevice = painter.deviceTransform();
    if (m_screenCopy) {
        if (m_screenCopy->conditions == *m_paintedLevel && toDevice.m11() == m_screenCopy->deviceScaleX &&
            toDevice.m22() == m_screenCopy->deviceScaleY && rect().size() == m_screenCopy->frame)
            return;
        // Drawn from its level again, for another scale: the copy is of no more use.
        DropScreenCopy();
    }
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || toDevice.type() > QTransform::TxScale ||
        toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return;
    const QRectF onDevice = toDevice.mapRect(rect());
    const QSize size(qRound(onDevice.right()) - qRound(onDevice.left()),
                     qRound(onDevice.bottom()) - qRound(onDevice.top()));
    // A level at its size on the device is copied onto it already.
    if (size.isEmpty() ||
        qint64(level.width()) * level.height() - qint64(size.width()) * size.height() < kScreenCopyMinSparedPixels)
        return;

    ScreenCopies& copies = Copies();
    if (const QPaintDevice* device = painter.device()) {
        const qreal ratio = device->devicePixelRatioF();
        copies.limitBytes =
            std::max(copies.limitBytes, kScreenCopyScreens * qint64(std::ceil(device->width() * ratio)) *
                                            qint64(std::ceil(device->height() * ratio)) * 4);
    }
    m_screenCopy = std::make_unique<ScreenCopy>();
    m_screenCopy->conditions = *m_paintedLevel;
    m_screenCopy->deviceScaleX = toDevice.m11();
    m_screenCopy->deviceScaleY = toDevice.m22();
    m_screenCopy->frame = rect().size();
    m_screenCopy->level = GetLodKeyDigest(m_paintedLevel->lod);
    m_screenCopy->ticket = ++copies.tickets;
    const auto isCurrent = [item = QPointer(this), ticket = m_screenCopy->ticket] {
        return item && item->m_screenCopy && item->m_screenCopy->ticket == ticket;
    };
    hx::ImageDiskLodCache::Get().RequestScaledCopy(
        quintptr(this), level, size, isCurrent,
        [item = QPointer(this), ticket = m_screenCopy->ticket](const QPixmap& pixels) {
            if (item)
                item->AdoptScreenCopy(ticket, pixels);
        });
}

void ImageItem::AdoptScreenCopy(quint64 ticket, const QPixmap& pixels)
{
    if (!m_screenCopy || m_screenCopy->ticket != ticket)
        return;
    // None came: the next paint at rest asks again.
    if (pixels.isNull()) {
        DropScreenCopy();
        return;
    }
    ScreenCopies& copies = Copies();
    const quint64 frame = InFrame().frame;
    const qint64 bytes = PixelBytes(pixels);
    // Past the budget, those drawn least recently go: pictures out of view. Those in view are drawn at every frame, and
    // one pushed out would ask again at the next, pushing out another: when the copies of the pictures in view fill the
    // budget, as where many lie one over another, the rest draw their levels at this scale and ask no more.
    const qint64 limitBytes =
        std::max(copies.limitBytes, hx::ImageDiskLodCache::Get().MemoryLimitBytes() / kScreenCopyBudgetShare);
    while (copies.bytes + bytes > limitBytes && !copies.holders.isEmpty()) {
        ImageItem* oldest = nullptr;
        for (ImageItem* holder : std::as_const(copies.holders)) {
            if (!oldest || holder->m_screenCopy->lastDrawn < oldest->m_screenCopy->lastDrawn)
                oldest = holder;
        }
        if (oldest->m_screenCopy->lastFrame + 1 >= frame)
            break;
        oldest->DropScreenCopy();
    }
    // Kept without pixels, the copy is not asked for again while the view's scale and the picture stay as they are.
    if (copies.bytes + bytes > limitBytes && !copies.holders.isEmpty()) {
        m_screenCopy->ticket = 0;
        return;
    }
    m_screenCopy->pixels = pixels;
    m_screenCopy->opaque = !pixels.hasAlphaChannel();
    m_screenCopy->lastDrawn = ++copies.draws;
    m_screenCopy->lastFrame = frame;
    m_screenCopy->bytes = bytes;
    copies.holders.insert(this);
    copies.bytes += bytes;
    // The copy shows from the next paint on, which lets the larger level go.
    m_paintedLevel.reset();
    update();
}

void ImageItem::DropScreenCopy()
{
    if (!m_screenCopy)
        return;
    ScreenCopies& copies = Copies();
    if (copies.holders.remove(this))
        copies.bytes -= m_screenCopy->bytes;
    m_screenCopy.reset();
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
