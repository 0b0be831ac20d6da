// The card is laid out in device pixels: its margins, texts and footer keep their size on screen at every zoom.

#include "app/items/link/LinkMetadataParser.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/LevelOfDetail.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kImagePlaceholder(35, 37, 40);
constexpr QColor kDivider(255, 255, 255, 28);

constexpr qreal kCardMarginPx = 12;
constexpr qreal kFooterHeightPx = 22;
constexpr qreal kFaviconSidePx = 14;
constexpr qreal kFaviconGapPx = 6;
constexpr qreal kTextShareOfHeight = 0.25;
constexpr qreal kTitleGapPx = 4;
constexpr int kTitleLines = 2;
constexpr qreal kStatusHeightPx = 48;
constexpr qreal kMinImageHeightPx = 4;
// An area must exceed both limits before any text is drawn in it.
constexpr QSizeF kMinTextAreaPx(10, 1);
/// More than any card has room for. A page can offer megabytes, and all that is drawn is laid out first.
constexpr int kMaxDrawnCharacters = 4000;

// Reaches from 12 to 56 pixels on both axes; LayOut uses the bottom edge, 56, to decide whether
// the tile fits.
constexpr QRectF kTileRect(kCardMarginPx, kCardMarginPx, 44, 44);
constexpr qreal kTileRadiusPx = 8;
// Saturation and lightness are fixed and only the hue varies, so the white initial stands on an
// equally dark ground for each domain.
constexpr int kTileSaturation = 150;
constexpr int kTileLightness = 92;
constexpr qreal kInitialFontScale = 1.3;
constexpr qreal kMinInitialPointSize = 10;

QFont CardTitleFont()
{
    QFont font = hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_LARGE);
    font.setBold(true);
    return font;
}

void UseMutedText(QPainter* painter, hx::ui::ETypographyRole role)
{
    painter->setFont(hx::ui::ThemeManager::Get()->font(role));
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT_MUTED));
}

/// Leaves out the line that `area` would cut through, unless it is the first.
void DrawWholeLines(QPainter* painter, QRectF area, const QString& text)
{
    const qreal lineHeight = painter->fontMetrics().lineSpacing();
    // With a line spacing of 18, an area 50 high holds 2 whole lines and shrinks to 36. An area
    // lower than one line keeps its height, and its line is cut.
    if (const int lines = int(area.height() / lineHeight); lines >= 1)
        area.setHeight(lines * lineHeight);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.left(kMaxDrawnCharacters));
}

// The length of the transformed axis, so rotation and mirroring do not matter: (0.6, 0.8) gives 1.
// The lower bound keeps a collapsed axis from yielding a scale that paint could not invert.
qreal AxisScale(qreal dx, qreal dy)
{
    return std::max<qreal>(std::hypot(dx, dy), BaseRectItem::kMinViewScale);
}

} // namespace

// The parts of the card in device pixels, along the card's own axes; rotation stays in the
// painter's transform. They are counted from (0, 0), so the item's rectangle has to start at its
// origin. An image rectangle without height means that no picture is drawn.
struct WebLinkItem::CardLayout {
    QTransform itemToDevice; ///< A scale only.
    QRectF card;
    QRectF image;
    QRectF text;
    QRectF footer;
    bool hasTile = false;
};

// A 360 x 280 card at scale 1 with picture, text and footer: the footer starts at 258, the text
// ends at 246 and takes a quarter of the height, 70, so it starts at 176, and the picture gets the
// 164 pixels above the margin. Without text the picture reaches down to 246.
WebLinkItem::CardLayout WebLinkItem::LayOut(const QTransform& world) const
{
    CardLayout layout;
    layout.itemToDevice =
        QTransform::fromScale(AxisScale(world.m11(), world.m12()), AxisScale(world.m21(), world.m22()));
    layout.card = layout.itemToDevice.mapRect(rect());
    const qreal width = layout.card.width();
    const qreal footerHeight = m_showFooter ? kFooterHeightPx : 0;
    const qreal contentBottom = layout.card.height() - footerHeight;
    layout.footer = {kCardMarginPx, contentBottom, width - 2 * kCardMarginPx, footerHeight};

    const qreal textBottom = contentBottom - kCardMarginPx;
    const auto roomBelow = [textBottom](qreal top) { return std::max<qreal>(0, textBottom - top); };
    qreal textHeight = HasText() ? std::min(kTextShareOfHeight * layout.card.height(), roomBelow(kCardMarginPx)) : 0;
    qreal textTop = textBottom - textHeight;
    if (!m_previewImagePath.isEmpty()) {
        layout.image = {0, 0, width, std::max<qreal>(0, textTop - kCardMarginPx)};
    } else if (HasText()) {
        // Without a picture the text moves up under the tile, to 12 + 56 = 68. On a card 60 high
        // the content ends at 38, so the tile is dropped and the text starts at the margin, 12.
        layout.hasTile = kTileRect.bottom() <= contentBottom;
        textTop = kCardMarginPx + (layout.hasTile ? kTileRect.bottom() : 0);
        textHeight = std::min(textHeight, roomBelow(textTop));
    }
    layout.text = {kCardMarginPx, textTop, width - 2 * kCardMarginPx, textHeight};
    return layout;
}

void WebLinkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    BaseRectItem::paint(painter, option, widget);
    const CardLayout layout = LayOut(painter->worldTransform());

    // Zoomed in, the background's corners grow, and the picture must not stand out over them.
    const qreal radiusX = GetCornerRadius() * std::max<qreal>(1, layout.itemToDevice.m11());
    // A radius of 8 becomes 16 pixels at scale 2 and stays 8 at scale 0.5. The axes are scaled
    // separately because a card can be stretched.
    const qreal radiusY = GetCornerRadius() * std::max<qreal>(1, layout.itemToDevice.m22());
    QPainterPath outline;
    outline.addRoundedRect(layout.card, radiusX, radiusY);

    painter->save();
    // Cancels the scale but keeps position and rotation, so that one unit is one device pixel from
    // here to the restore.
    painter->setTransform(layout.itemToDevice.inverted(), true);
    painter->setClipPath(outline, Qt::IntersectClip);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, IsAntialiased());
    if (layout.image.height() > kMinImageHeightPx)
        DrawPreviewImage(painter, layout);
    if (layout.hasTile)
        DrawPlaceholderTile(painter);
    if (HasText())
        DrawTexts(painter, layout.text);
    else
        DrawStatus(painter, layout);
    // On a card lower than the footer the top is negative, and the footer is left out.
    if (m_showFooter && layout.footer.top() >= 0)
        DrawFooter(painter, layout.footer);
    // The label and the overlays need item units again and must not be clipped to the card's
    // outline.
    painter->restore();

    DrawLabel(painter);
    DrawCompositionOverlays(painter);
}

int WebLinkItem::GetPreviewLOD() const
{
    if (!GetOwningCanvas())
        return 0;
    const QTransform panZoom = GetLocalZoomPanTr();
    // Zooming into the picture asks for more detail just as zooming the board does: a view scale
    // of 0.5 with a local zoom of 2 counts as 1.
    return levelofdetail::ForScale(GetViewScale() * GetScale() * AxisScale(panZoom.m11(), panZoom.m12()));
}

void WebLinkItem::DrawPreviewImage(QPainter* painter, const CardLayout& layout)
{
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = m_previewImagePath;
    request.sourceMtimeSecs = m_previewMtimeSecs;
    request.level = GetPreviewLOD();
    request.grayscale = GetDrawGrayscale();
    request.requester = quintptr(this);
    // The card may be deleted before the picture is ready, hence the guarded pointer. The callback
    // only asks for a repaint; the paint that follows requests the picture again and draws it.
    const QSharedPointer<QPixmap> picture =
        hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [card = QPointer(this)] {
            if (card) {
                card->MarkPreviewDirty();
                card->update();
            }
        });
    if (!picture || picture->isNull()) {
        painter->fillRect(layout.image, kImagePlaceholder);
        return;
    }

    // Fills the whole area and crops the excess evenly. A 400 x 200 picture in an area of 360 x
    // 164 becomes 360 x 180 and loses 8 pixels at the top and at the bottom.
    QRectF target({}, QSizeF(picture->size()).scaled(layout.image.size(), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(layout.image.center());
    painter->save();
    // Set before the pan and zoom are applied, so the frame stays put while the picture moves
    // inside it.
    painter->setClipRect(layout.image, Qt::IntersectClip);
    // The pan and zoom are in item units.
    painter->setTransform(layout.itemToDevice.inverted() * GetLocalZoomPanTr() * layout.itemToDevice, true);
    hx::ui::DrawPicture(*painter, target, *picture, picture->rect());
    painter->restore();
}

void WebLinkItem::DrawPlaceholderTile(QPainter* painter) const
{
    constexpr uint kHues = 360;
    painter->setPen(Qt::NoPen);
    // The fixed seed gives cards of the same domain the same colour. The remainder keeps the hue
    // within 0 to 359, the range of a valid hue.
    painter->setBrush(QColor::fromHsl(int(qHash(DisplayDomain(), 0) % kHues), kTileSaturation, kTileLightness));
    painter->drawRoundedRect(kTileRect, kTileRadiusPx, kTileRadiusPx);

    QFont font = CardTitleFont();
    // QFontInfo reports a point size even for a font that was set in pixels, where the font itself
    // would report -1. A size of 12 becomes 15.6, while 7 would give 9.1 and is raised to 10.
    font.setPointSizeF(std::max(kMinInitialPointSize, kInitialFontScale * QFontInfo(font).pointSizeF()));
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(kTileRect, Qt::AlignCenter, PlaceholderInitial());
}

void WebLinkItem::DrawTexts(QPainter* painter, const QRectF& area) const
{
    if (area.width() <= kMinTextAreaPx.width() || area.height() <= kMinTextAreaPx.height())
        return;

    QRectF rest = area;
    if (!m_title.isEmpty()) {
        painter->setFont(CardTitleFont());
        painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
        QRectF title = area;
        title.setHeight(std::min<qreal>(kTitleLines * painter->fontMetrics().lineSpacing(), area.height()));
        DrawWholeLines(painter, title, m_title);
        // A short title still keeps room for two lines, so descriptions start at the same height.
        // If the title fills the area, the rest has a height of -4, which the next check turns
        // away.
        rest.setTop(title.bottom() + kTitleGapPx);
    }
    if (!m_description.isEmpty() && rest.height() > kTitleGapPx) {
        UseMutedText(painter, hx::ui::TYPOGRAPHY_BODY);
        DrawWholeLines(painter, rest, m_description);
    }
}

void WebLinkItem::DrawStatus(QPainter* painter, const CardLayout& layout) const
{
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    const QString text = StatusText().left(kMaxDrawnCharacters);
    QRectF area(0, 0, layout.card.width() - 2 * kCardMarginPx, kStatusHeightPx);
    area.moveCenter(layout.card.center());
    UseMutedText(painter, hx::ui::TYPOGRAPHY_BODY);
    // Text that would run into the footer is left out entirely. On a card 60 high with a footer
    // from 38, one centred line of 16 pixels ends at 38 and is drawn; two lines would end at 46
    // and are not. Without a footer its top is the card's lower edge.
    if ((painter->boundingRect(area, kFlags, text) & area).bottom() <= layout.footer.top())
        painter->drawText(area, kFlags, text);
}

void WebLinkItem::DrawFooter(QPainter* painter, const QRectF& footer) const
{
    painter->setPen(QPen(kDivider, 1));
    painter->drawLine(footer.topLeft(), footer.topRight());

    qreal x = footer.left();
    if (!m_favicon.isNull()) {
        const QRectF icon(x, footer.center().y() - kFaviconSidePx / 2, kFaviconSidePx, kFaviconSidePx);
        hx::ui::DrawPicture(*painter, icon, m_favicon, m_favicon.rect());
        x = icon.right() + kFaviconGapPx;
    }
    UseMutedText(painter, hx::ui::TYPOGRAPHY_SMALL);
    const QFontMetrics metrics = painter->fontMetrics();
    // The width is held at 0 or more, as the icon can use up the whole footer of a narrow card.
    const QString label =
        metrics.elidedText(SiteLabel().left(kMaxDrawnCharacters), Qt::ElideRight, std::max(0, int(footer.right() - x)));
    // The point is the text's baseline, not its top: with an ascent of 12 and a descent of 4 it
    // lies 4 pixels below the middle, which centres the line.
    painter->drawText(QPointF(x, footer.center().y() + (metrics.ascent() - metrics.descent()) / 2.0), label);
}

// The address the page names for itself goes before the one the user gave. The fallback reads the
// site name directly and not through SiteLabel, which calls this method and would recurse.
QString WebLinkItem::DisplayDomain() const
{
    const QString domain =
        linkmeta_detail::SiteDomain(QUrl(m_canonicalUrl.isEmpty() ? GetSourceURL() : m_canonicalUrl));
    return domain.isEmpty() ? m_siteName : domain;
}

QString WebLinkItem::PlaceholderInitial() const
{
    const QString label = SiteLabel();
    if (label.isEmpty())
        return QStringLiteral("?");
    // A character outside the basic plane, such as an emoji, takes two code units; cutting after
    // the first would leave half of it.
    return label.left(label.front().isHighSurrogate() ? 2 : 1).toUpper();
}

QString WebLinkItem::StatusText() const
{
    // A running fetch comes before an earlier failure. Without a failure the domain stands alone,
    // also on a card that has not fetched yet.
    if (IsFetching())
        return tr("Fetching preview...");
    QString domain = DisplayDomain();
    if (!m_fetchFailed)
        return domain;
    const QString message = tr("Preview unavailable");
    return domain.isEmpty() ? message : message + u'\n' + domain;
}
