/*
 * Draws the small rounded icon of a board, either from its thumbnail or, when that is null, from
 * the initials of its title on a colour derived from the title.
 */
#include "app/board/tabs/BoardIcon.h"

#include "framework/stringutils/StringUtils.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int kCornerRadiusPx = 6;
constexpr int kInitialsPixelSize = 12;
constexpr int kSaturation = 140;
constexpr int kValue = 190;
/// The lightest fill that still takes light initials.
constexpr int kDarkFillLightness = 140;
constexpr QColor kLightInitials(245, 245, 245);
constexpr QColor kDarkInitials(20, 20, 20);

/// The same title gets the same colour in every run: the hash is not seeded.
QColor BoardIconColor(const QString& title)
{
    // The cast to unsigned keeps the remainder from being negative, so the hue stays within 0 to
    // 359 as fromHsv requires. A hash of 725, for instance, gives hue 5.
    const int hue = int(uint(qHash(title, 0)) % 360u);
    return QColor::fromHsv(hue, kSaturation, kValue, 255);
}

} // namespace

QPixmap RenderBoardIcon(const QPixmap& thumbnail, const QString& title, qreal devicePixelRatio)
{
    const QRect square(0, 0, kBoardIconSidePx, kBoardIconSidePx);
    // Rounded up so that the pixmap covers the whole square: 28 at a ratio of 1.1 is 30.8 and
    // becomes 31 device pixels.
    const int deviceSide = qCeil(kBoardIconSidePx * devicePixelRatio);
    QPixmap icon(deviceSide, deviceSide);
    // Set before painting starts, so that the painter works in device-independent units and the
    // 28-pixel square fills the larger pixmap.
    icon.setDevicePixelRatio(devicePixelRatio);
    icon.fill(Qt::transparent);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(square), kCornerRadiusPx, kCornerRadiusPx);
    // Rounds the corners of the fill and of the thumbnail alike, as both are painted later.
    painter.setClipPath(clip);

    if (thumbnail.isNull()) {
        const QColor fill = BoardIconColor(title);
        painter.fillRect(square, fill);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(kInitialsPixelSize);
        painter.setFont(font);
        // With the present saturation and value, the strongest channel is 190 and the weakest
        // about 86, so the lightness is about 138 and light initials are chosen. Raising kValue or
        // lowering kSaturation can tip this to the dark ones.
        painter.setPen(fill.lightness() <= kDarkFillLightness ? kLightInitials : kDarkInitials);
        painter.drawText(square, Qt::AlignCenter, hx::stringutils::GetAbbreviation(title, 2).toUpper());
        return icon;
    }

    // Cropped in device pixels, so that a scaled screen gets the thumbnail's own detail.
    QPixmap cover = thumbnail.scaled(icon.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    cover.setDevicePixelRatio(devicePixelRatio);
    // Centres the crop. A 200 by 100 thumbnail at ratio 2 is scaled to 112 by 56 for a 56-pixel
    // side, so 28 pixels are cut off left and right.
    const QPoint offset((cover.width() - deviceSide) / 2, (cover.height() - deviceSide) / 2);
    painter.drawPixmap(QPointF(0, 0), cover, QRectF(QRect(offset, icon.size())));
    return icon;
}
