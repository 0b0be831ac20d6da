#include "app/board/tabs/BoardIcon.h"

#include "framework/stringutils/StringUtils.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>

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
    const int hue = int(uint(qHash(title, 0)) % 360u);
    return QColor::fromHsv(hue, kSaturation, kValue, 255);
}

} // namespace

QPixmap RenderBoardIcon(const QPixmap& thumbnail, const QString& title)
{
    QPixmap icon(kBoardIconSidePx, kBoardIconSidePx);
    icon.fill(Qt::transparent);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(icon.rect()), kCornerRadiusPx, kCornerRadiusPx);
    painter.setClipPath(clip);

    if (thumbnail.isNull()) {
        const QColor fill = BoardIconColor(title);
        painter.fillRect(icon.rect(), fill);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(kInitialsPixelSize);
        painter.setFont(font);
        painter.setPen(fill.lightness() <= kDarkFillLightness ? kLightInitials : kDarkInitials);
        painter.drawText(icon.rect(), Qt::AlignCenter, hx::stringutils::GetAbbreviation(title, 2).toUpper());
        return icon;
    }

    const QPixmap cover = thumbnail.scaled(icon.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint offset((cover.width() - kBoardIconSidePx) / 2, (cover.height() - kBoardIconSidePx) / 2);
    painter.drawPixmap(QPoint(0, 0), cover, QRect(offset, icon.size()));
    return icon;
}
