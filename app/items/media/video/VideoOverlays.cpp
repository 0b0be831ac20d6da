/*
 * Each public function switches the painter to screen pixels through BeginScreenPixels, paints,
 * and restores the painter at the end. DrawProgress first runs DrawNotice as a whole, then opens a
 * second pixel block for the bar, the percentage and the cancel button. Its result is divided by
 * the scale again, so the caller gets the button in item units.
 */
#include "app/items/media/video/VideoOverlays.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

#include <algorithm>

namespace videooverlays {
namespace {

constexpr QColor kVeilColor(0, 0, 0, 160);
constexpr QColor kTrackColor(60, 60, 60, 200);
constexpr QColor kFillColor(76, 175, 80);
constexpr QColor kCancelButtonColor(220, 50, 50, 200);

constexpr int kNoticeFontPx = 14;
constexpr int kPercentFontPx = 11;
constexpr qreal kPercentGapPx = 2;
constexpr qreal kPercentHeightPx = 16;
constexpr qreal kBarWidthFraction = 0.6;
constexpr qreal kMinBarWidthPx = 80;
constexpr qreal kBarOffsetPx = 16;
constexpr qreal kCancelButtonInsetPx = 4;
constexpr qreal kCrossInsetFraction = 0.25;

/// A length that keeps its size on screen until the view is so close that it would be smaller than `minUnits`.
struct GrowingLength {
    qreal px;
    qreal minUnits;

    // The pixel size wins while zoomed out and the unit size once zoomed in: {8, 6} gives 8 pixels
    // at scale 1 and 12 at scale 2.
    qreal At(qreal scale) const { return std::max(px, minUnits * scale); }
};
constexpr GrowingLength kBarHeight{8, 6};
constexpr GrowingLength kCancelButtonSize{16, 12};
constexpr GrowingLength kCrossWidth{1.5, 1};

/// Saves the painter and makes it work in screen pixels. Returns `frame` in those.
QRectF BeginScreenPixels(QPainter* painter, const QRectF& frame, qreal scale)
{
    // The caller has to match this with one restore(), or the pixel scale would stay on for
    // whatever is painted next.
    painter->save();
    painter->scale(1 / scale, 1 / scale);
    // Only the size of `frame` is used, and the result starts at the painter's origin: 200 by 100
    // units at scale 2 become 400 by 200 pixels.
    return {QPointF(), frame.size() * scale};
}

void DrawWhiteText(QPainter* painter, const QRectF& area, int fontPx, int flags, const QString& text)
{
    QFont font = painter->font();
    font.setPixelSize(fontPx);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(area, flags, text);
}

void DrawBar(QPainter* painter, const QRectF& track, int percent)
{
    const qreal radius = track.height() / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(kTrackColor);
    painter->drawRoundedRect(track, radius, radius);
    if (percent <= 0)
        return;
    painter->setBrush(kFillColor);
    painter->drawRoundedRect(QRectF(track.x(), track.y(), track.width() * percent / 100, track.height()), radius,
                             radius);
}

void DrawCancelButton(QPainter* painter, const QRectF& button, qreal crossWidth)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(kCancelButtonColor);
    painter->drawEllipse(button);
    const qreal inset = button.width() * kCrossInsetFraction;
    const QRectF cross = button.adjusted(inset, inset, -inset, -inset);
    painter->setPen(QPen(Qt::white, crossWidth));
    painter->drawLine(cross.topLeft(), cross.bottomRight());
    painter->drawLine(cross.topRight(), cross.bottomLeft());
}

} // namespace

void DrawNotice(QPainter* painter, const QRectF& frame, qreal scale, const QString& text)
{
    const QRectF area = BeginScreenPixels(painter, frame, scale);
    painter->fillRect(area, kVeilColor);
    // Wrapped, so that a small item still shows the whole notice.
    DrawWhiteText(painter, area, kNoticeFontPx, int(Qt::AlignCenter) | Qt::TextWordWrap, text);
    painter->restore();
}

void DrawLoading(QPainter* painter, const QRectF& frame, qreal scale, const QString& text)
{
    const QRectF area = BeginScreenPixels(painter, frame, scale);
    // The pen is one item unit wide, so this border grows with the zoom.
    painter->setPen(QPen(Qt::white, scale));
    painter->setBrush(hx::ui::ThemeColor(hx::ui::BORDER));
    painter->drawRect(area);
    painter->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_LARGE));
    painter->drawText(area, Qt::AlignCenter, text);
    painter->restore();
}

QRectF DrawProgress(QPainter* painter, const QRectF& frame, qreal scale, const QString& text, int percent)
{
    DrawNotice(painter, frame, scale, text);

    const QRectF area = BeginScreenPixels(painter, frame, scale);
    const qreal barWidth = std::max(area.width() * kBarWidthFraction, kMinBarWidthPx);
    qreal top = area.height() / 2 + kBarOffsetPx;
    QRectF button;
    // The bar needs an area more than 80 pixels wide: 100 pixels get a bar of 80, while 80 pixels
    // get neither bar nor button, and the percentage moves up to where the bar would have been.
    if (barWidth < area.width()) {
        const QRectF track((area.width() - barWidth) / 2, top, barWidth, kBarHeight.At(scale));
        DrawBar(painter, track, percent);
        top = track.bottom() + kPercentGapPx;

        const qreal size = kCancelButtonSize.At(scale);
        button = {area.width() - size - kCancelButtonInsetPx, kCancelButtonInsetPx, size, size};
        DrawCancelButton(painter, button, kCrossWidth.At(scale));
    }
    DrawWhiteText(painter, {0, top, area.width(), kPercentHeightPx}, kPercentFontPx,
                  int(Qt::AlignHCenter | Qt::AlignTop), QStringLiteral("%1%").arg(percent));
    painter->restore();
    // At scale 2, a 24 pixel button at x 372 in an area 400 wide comes back as 12 units at x 186.
    // Without a button, the rectangle stays empty.
    return {button.topLeft() / scale, button.size() / scale};
}

} // namespace videooverlays
