/*
 * Draws small pictures of an overlay for use on actions, optionally with a badge that carries a
 * plus, a minus or an arrow. The overlay itself comes from the same rendering call as elsewhere,
 * with the theme's text colour and a line width derived from the icon's width. The badge is
 * painted afterwards, on top of it. The icon function calls the pixmap function once per size, so
 * that lines are drawn for that size rather than scaled.
 */
#include "framework/overlay/CompositionOverlayIcons.h"

#include "framework/overlay/CompositionOverlayRegistry.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

#include <algorithm>

namespace hx::overlay {
namespace {

// Fractions of the icon's width
constexpr double kIconInset = 0.12;
constexpr float kIconLineWidth = 0.035f;
constexpr double kBadgeSide = 0.46;
constexpr double kBadgeMargin = 0.02;

// Fractions of the badge's side
constexpr double kBadgeRadius = 0.28;
constexpr double kSignLineWidth = 0.14;

void DrawSign(QPainter& painter, const QRectF& badge, CompositionOverlayActionSign sign, const QColor& color)
{
    using enum CompositionOverlayActionSign;
    // Maps fractions of the badge's width, measured from its centre, to painter coordinates: on a
    // badge 50 wide, at(0.28, 0) lies 14 to the right of the centre.
    const auto at = [&badge](double x, double y) { return badge.center() + badge.width() * QPointF(x, y); };
    painter.setPen(
        QPen(color, std::max(1.0, kSignLineWidth * badge.width()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    if (sign == Add || sign == Remove)
        painter.drawLine(at(-0.28, 0), at(0.28, 0));
    if (sign == Add)
        painter.drawLine(at(0, -0.28), at(0, 0.28));
    if (sign == Next || sign == Previous) {
        // Negating x turns the right arrow into the left one.
        const double direction = sign == Next ? 1 : -1;
        const QPointF tip = at(0.3 * direction, 0);
        painter.drawLine(at(-0.3 * direction, 0), tip);
        painter.drawLine(tip, at(0.02 * direction, -0.24));
        painter.drawLine(tip, at(0.02 * direction, 0.24));
    }
}

void DrawBadge(QPainter& painter, const QSize& iconSize, CompositionOverlayActionSign sign)
{
    const double side = kBadgeSide * iconSize.width();
    const double margin = kBadgeMargin * iconSize.width();
    // At 100 by 100 the side is 46 and the margin 2, so the badge's top is at 52.
    const QRectF badge(margin, iconSize.height() - side - margin, side, side);
    const QColor fill = ui::ThemeColor(ui::PRIMARY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(badge, kBadgeRadius * side, kBadgeRadius * side);
    DrawSign(painter, badge, sign, ui::GetTextColorFor(fill));
}

} // namespace

QPixmap RenderCompositionOverlayActionPixmap(const QString& id, CompositionOverlayActionSign sign, const QSize& size)
{
    if (size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);

    CompositionOverlayConfig config{id, {}};
    config.params.line_color = ui::ThemeColor(ui::TEXT);
    // Never thinner than one pixel: a width of 16 gives 0.56, raised to 1, while 64 gives 2.24.
    config.params.line_thickness = std::max(1.0f, kIconLineWidth * size.width());
    const double inset = kIconInset * size.width();

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderCompositionOverlay(painter, QRectF(pixmap.rect()).adjusted(inset, inset, -inset, -inset), config);
    if (sign != CompositionOverlayActionSign::None)
        DrawBadge(painter, size, sign);
    painter.end();
    return pixmap;
}

QIcon RenderCompositionOverlayActionIcon(const QString& id, CompositionOverlayActionSign sign, const QSize& size)
{
    constexpr int kMinSidePx = 16;
    // The floor of 16 keeps the half-size variant at 8 pixels or more.
    const int side = std::max(kMinSidePx, size.width());
    QIcon icon;
    for (const QSize& variant : {QSize(side / 2, side / 2), QSize(side, side), size})
        icon.addPixmap(RenderCompositionOverlayActionPixmap(id, sign, variant));
    return icon;
}

} // namespace hx::overlay
