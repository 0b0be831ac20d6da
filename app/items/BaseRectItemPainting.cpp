/*
 * Draws a board item's frame, label and overlays, and renders an item into standalone images and
 * previews. paint() leaves its clip and render hints on the painter, while DrawLabel() and
 * DrawCompositionOverlays(), which it does not call, restore the painter when done.
 * RenderToImage() and GetPreview() prepare a scaled painter over an image, on which
 * PaintDetached() runs the item's own paint(). Both raise a process-wide counter while they draw,
 * which IsMediaBorderRenderSuppressed() reports.
 */
#include "app/items/BaseRectItem.h"
#include "app/items/LabelDefs.h"
#include "app/items/ScopedMediaBorderRenderSuppression.h"
#include "framework/overlay/CompositionOverlayRegistry.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr float kMinClippedCornerRadius = 0.01f;
constexpr qreal kLabelGapPx = labeldefs::kOutsideLabelGapPx;
// Nobody stacks more guides than this on one picture, while a board file may list any number of them, each drawn at
// every repaint: thousands kept the board too busy to answer. The rest stay in the record, and are only not drawn.
constexpr qsizetype kMaxDrawnOverlays = 64;

// A depth rather than a flag, so that nested renders end the suppression only with the last pop. A
// render on one thread suppresses on the others too while it lasts.
std::atomic<int> g_mediaBorderSuppressionDepth{0};

} // namespace

void BaseRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Qt draws a pen of width 0 as a one-pixel line, but here it means no border, hence the
    // explicit Qt::NoPen.
    const bool bordered = GetBorderWidth() != 0 && pen().style() != Qt::NoPen;
    if (bordered)
        painter->setPen(pen());
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    ApplyClipping(painter);

    // An upright plain rectangle shows no steps, so it is filled without antialiasing, at a fraction of the cost.
    const bool plain = !bordered && m_cornerRadius == 0 && painter->worldTransform().type() <= QTransform::TxScale;
    if (plain) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(rect(), brush());
    }
    // Comes after the plain fill, which turned antialiasing off. Both hints go on or off together.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform,
                            m_antialiased && GetViewLODLevel() == 1);
    if (!plain && m_cornerRadius == 0)
        painter->drawRect(rect());
    else if (!plain)
        painter->drawRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    UpdateCenterItemPosition();
}

// True only if paint() draws nothing but a square-cornered fill, so that content over the whole of
// rect() hides it. A rotated or sheared painter gets false.
bool BaseRectItem::IsFrameCoveredBy(const QPainter& painter) const
{
    // What paint() draws beside the fill, and what DrawLabel() and DrawCompositionOverlays() draw over the content.
    if (m_cornerRadius != 0 || !GetLocalTransform().isIdentity() ||
        painter.worldTransform().type() > QTransform::TxScale)
        return false;
    if (m_rare && (!m_rare->label.isEmpty() || !m_rare->overlays.isEmpty() || !m_rare->centerItem.isNull()))
        return false;
    const QPen border = pen();
    return border.width() == 0 || border.style() == Qt::NoPen;
}

void BaseRectItem::ApplyClipping(QPainter* painter) const
{
    if (GetLocalTransform().isIdentity())
        return;
    if (m_cornerRadius <= kMinClippedCornerRadius) {
        painter->setClipRect(rect());
        return;
    }
    QPainterPath frame;
    frame.addRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    painter->setClipPath(frame);
}

void BaseRectItem::DrawLabel(QPainter* painter) const
{
    if (!m_rare || m_rare->label.isEmpty())
        return;
    const QString& label = m_rare->label;
    const labeldefs::ELabelPosition position = labeldefs::PositionForType(type());
    if (position == labeldefs::ELabelPosition::None)
        return;

    // The length of a transformed unit vector is the pixels per item unit, and its inverse keeps
    // the badge at one size on screen. At a zoom of 2 the factor is 0.5, so a 60-pixel badge spans
    // 30 units and again 60 pixels. A length near zero is not divided by; GetViewScale() stands
    // in.
    const auto unitsPerPixel = [this](qreal dx, qreal dy) {
        const qreal length = std::hypot(dx, dy);
        return 1 / (length < kMinViewScale ? GetViewScale() : length);
    };
    const QTransform world = painter->worldTransform();
    const QSize size = labeldefs::BadgeSize(label);
    const bool centered = position == labeldefs::ELabelPosition::Centered;

    painter->save();
    // A badge outside the item lies beyond the clip that ApplyClipping() may have set.
    painter->setClipping(false);
    if (centered)
        painter->translate(boundingRect().center());
    painter->scale(unitsPerPixel(world.m11(), world.m12()), unitsPerPixel(world.m21(), world.m22()));
    // From here on units are pixels. With a height of 20 and a gap of 4, say, an outside badge
    // reaches from -24 to -4, above the item's origin.
    painter->translate(centered ? QPointF(size.width(), size.height()) / -2
                                : QPointF(kLabelGapPx, -size.height() - kLabelGapPx));
    // A flipped item keeps its badge where it is, but its text must not read backwards or stand on its head.
    if (world.determinant() < 0) {
        // Mirrors the badge within its own box: at a width of 60, x = 10 lands on 50, so the text
        // turns while the box stays.
        const bool acrossTheWidth = world.m11() < 0;
        painter->translate(acrossTheWidth ? size.width() : 0, acrossTheWidth ? 0 : size.height());
        painter->scale(acrossTheWidth ? -1 : 1, acrossTheWidth ? 1 : -1);
    }
    labeldefs::DrawBadge(painter, size, label, hx::ui::ThemeColor(hx::ui::PRIMARY));
    painter->restore();
}

void BaseRectItem::DrawCompositionOverlays(QPainter* painter) const
{
    if (!painter || !m_rare || m_rare->overlays.isEmpty())
        return;
    const QList<hx::overlay::CompositionOverlayConfig>& overlays = m_rare->overlays;
    // The overlays set their own pens and brushes, which must not reach what the item draws next.
    painter->save();
    // first() must not be asked for more than the list holds, hence the minimum: of 200 overlays
    // 64 are drawn, of 3 all three.
    for (const hx::overlay::CompositionOverlayConfig& overlay :
         overlays.first(std::min(overlays.size(), kMaxDrawnOverlays)))
        hx::overlay::RenderCompositionOverlay(*painter, rect(), overlay);
    painter->restore();
}

// Does what the scene otherwise does before it calls paint(): fills in the style option and sets
// the opacity. The caller sets the transform beforehand.
void BaseRectItem::PaintDetached(QPainter& painter, BaseRectItem& item)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    option.rect = option.exposedRect.toRect();
    painter.setOpacity(item.opacity());
    item.paint(&painter, &option, nullptr);
}

QImage BaseRectItem::RenderToImage()
{
    return RenderToImage(sceneBoundingRect().size().toSize());
}

QImage BaseRectItem::RenderToImage(const QSize& bounds)
{
    // Fits the item into `bounds` with its proportions kept: 400 x 200 in 100 x 100 gives an image
    // of 100 x 50.
    const QSizeF full = sceneBoundingRect().size().toSize();
    QImage image(full.scaled(bounds, Qt::KeepAspectRatio).toSize(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);

    const ScopedMediaBorderRenderSuppression noBorders;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiased);
    // paint() works in item units, while `full` is measured in the scene, hence m_scale: at 2,
    // with 400 scene units on 100 pixels, the factor is 0.5.
    painter.scale(m_scale * image.width() / full.width(), m_scale * image.height() / full.height());
    PaintDetached(painter, *this);
    // The painter's destructor would run only after the return value is made, so painting ends
    // here.
    painter.end();
    return image;
}

QPixmap BaseRectItem::GetPreview(const QSize& size)
{
    return CachedPreview(size, QRectF(0, 0, GetWidth(), GetHeight()),
                         [this](QPainter& painter) { PaintDetached(painter, *this); });
}

QPixmap BaseRectItem::CachedPreview(const QSize& size, const QRectF& area, const std::function<void(QPainter&)>& draw)
{
    const QString key = QStringLiteral("%1.preview.%2x%3").arg(m_uid.toString()).arg(size.width()).arg(size.height());
    QPixmap preview;
    // Even a clean preview may be gone, as QPixmapCache drops entries when it runs full; it is
    // then drawn again.
    if (IsPreviewClean() && QPixmapCache::find(key, &preview))
        return preview;

    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // An empty area would divide by zero below, so its preview stays transparent.
    if (!image.isNull() && !area.isEmpty()) {
        const ScopedMediaBorderRenderSuppression noBorders;
        // The smaller ratio lets the whole area fit: 400 x 200 in 100 x 100 takes 0.25, not 0.5,
        // and leaves 25 transparent pixels above and below. The later calls apply first: the
        // area's centre moves to the origin, is scaled, then goes to the image's centre.
        const qreal fit = std::min(size.width() / area.width(), size.height() / area.height());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, m_antialiased);
        painter.translate(QRectF(image.rect()).center());
        painter.scale(fit, fit);
        painter.translate(-area.center());
        draw(painter);
    }

    preview = QPixmap::fromImage(image);
    QPixmapCache::insert(key, preview);
    MarkPreviewClean();
    return preview;
}

bool BaseRectItem::IsMediaBorderRenderSuppressed()
{
    return g_mediaBorderSuppressionDepth.load(std::memory_order_relaxed) > 0;
}

void BaseRectItem::PushMediaBorderRenderSuppression()
{
    g_mediaBorderSuppressionDepth.fetch_add(1, std::memory_order_relaxed);
}

void BaseRectItem::PopMediaBorderRenderSuppression()
{
    int depth = g_mediaBorderSuppressionDepth.load(std::memory_order_relaxed);
    // A pop without a push leaves 0. A plain subtraction would give -1, and the next push would
    // then reach only 0 and suppress nothing. A failed exchange reloads `depth`, so the test runs
    // on the current value.
    while (depth > 0 &&
           !g_mediaBorderSuppressionDepth.compare_exchange_weak(depth, depth - 1, std::memory_order_relaxed)) {
    }
}
