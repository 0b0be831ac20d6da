/*
 * Draws with the caller's QPainter and restores nothing: the clip, the antialiasing hint and the
 * last pen stay set for whatever is painted next.
 */
#include "framework/ui/widgets/color/ColorPainting.h"

#include "framework/ui/theme/CachedPixmaps.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace hx::ui::widgets {

QBrush TransparencyBrush()
{
    constexpr int kCellPx = 8;
    return GetCheckerPixmap(kCellPx, Qt::lightGray, Qt::white);
}

void ClipToRoundedRect(QPainter& painter, const QRectF& rect, qreal radius)
{
    QPainterPath outline;
    outline.addRoundedRect(rect, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
}

QRectF HairlineRect(const QPainter& painter, const QRectF& rect)
{
    // Half a device pixel, 0.5 at a ratio of 1 and 0.25 at 2, so that the stroke's outer edge
    // meets the rectangle's.
    const qreal inset = 0.5 / std::max(1.0, painter.device()->devicePixelRatio());
    return rect.adjusted(inset, inset, -inset, -inset);
}

void DrawSelectorRing(QPainter& painter, const QPointF& center, qreal radius, int width, int haloAlpha)
{
    // Two wider than the white ring drawn over it, which leaves a 1 px halo on either side.
    painter.setPen(QPen(QColor(0, 0, 0, haloAlpha), width + 2));
    painter.drawEllipse(center, radius, radius);
    painter.setPen(QPen(Qt::white, width));
    painter.drawEllipse(center, radius, radius);
}

} // namespace hx::ui::widgets
