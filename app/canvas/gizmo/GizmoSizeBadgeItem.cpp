/*
 * Draws the selection's width and height as a filled badge centred under the gizmo.
 * UpdatePosition() derives both text and place from the gizmo's rect and the view scale, so it has
 * to run again after either changes. The brush set in UpdateColors() fills the badge, not the
 * letters, whose colour paint() looks up anew.
 */
#include "app/canvas/gizmo/GizmoSizeBadgeItem.h"

#include "app/canvas/Canvas.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal kSizeBadgeLetterSpacingPercent = 110;
constexpr QMarginsF kSizeBadgePaddingPx(5, 2, 5, 2);
constexpr qreal kSizeBadgeRadiusPx = 2;

} // namespace

GizmoSizeBadgeItem::GizmoSizeBadgeItem(QGraphicsRectItem* gizmo)
    : QGraphicsSimpleTextItem(gizmo)
    , m_gizmo(gizmo)
{
    QFont badgeFont = hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_SMALL);
    badgeFont.setLetterSpacing(QFont::PercentageSpacing, kSizeBadgeLetterSpacingPercent);
    setFont(badgeFont);
    setFlag(ItemIgnoresTransformations);
    UpdateColors();
}

void GizmoSizeBadgeItem::UpdateColors()
{
    setBrush(hx::ui::ThemeColor(hx::ui::INFO));
}

void GizmoSizeBadgeItem::UpdatePosition()
{
    // Written from the doubles: an item larger than an int holds, which a board file may give, has no QSize.
    const QSizeF size = m_gizmo->rect().size();
    setText(
        QStringLiteral("%1 x %2").arg(std::round(size.width()), 0, 'f', 0).arg(std::round(size.height()), 0, 'f', 0));

    if (const Canvas* canvas = Canvas::FromItem(this)) {
        const QRectF frame = m_gizmo->sceneBoundingRect();
        // The font height counts in screen pixels, since the item ignores transformations, and is
        // divided by the view scale to get scene units: 16 px at scale 2 make 8.
        setPos(frame.center().x(), frame.bottom() + QFontMetricsF(font()).height() / canvas->ViewScale());
    }
}

QRectF GizmoSizeBadgeItem::boundingRect() const
{
    const QRectF textRect = QGraphicsSimpleTextItem::boundingRect();
    // Centres the box on the item's x position: a text rect from 0 to 60 across and 0 to 16 down
    // becomes -35 to 35 and -2 to 18.
    return textRect.translated(-textRect.width() / 2, 0) + kSizeBadgePaddingPx;
}

void GizmoSizeBadgeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const Canvas* canvas = Canvas::FromItem(this);
    if (!canvas || !canvas->IsPaintingView())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    painter->drawRoundedRect(boundingRect(), kSizeBadgeRadiusPx, kSizeBadgeRadiusPx);
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    painter->setFont(font());
    painter->drawText(boundingRect(), Qt::AlignCenter, text());
}
