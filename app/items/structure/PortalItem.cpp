/*
 * Draws a square canvas item that stands for one end of a jump and finds the item at the other
 * end. A portal keeps its partner's uid and looks the partner up on the canvas when asked, so it
 * holds no pointer that could outlive the partner. Painting picks an icon size from the current
 * zoom, takes the pixmap from the shared cache and lays it over the rect. A double click leaves
 * the jump itself to the owning canvas.
 */
#include "app/items/structure/PortalItem.h"

#include "app/items/ItemHost.h"
#include "app/items/structure/SvgPixmap.h"
#include "framework/ui/UiHelpers.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr float kPortalSize = 160;
constexpr int kLargestPortalIconPx = 512;
constexpr int kSmallestPortalIconPx = 16;
constexpr QColor kPortalSelectionColor(235, 235, 235);
constexpr qreal kPortalSelectionWidth = 2;

/// The smallest halving of the full icon that covers `shownPx`: shrinking by more than half would look ragged.
int PortalIconSize(qreal shownPx)
{
    int size = kLargestPortalIconPx;
    // For 100 shown pixels the size goes 512, 256, 128 and stops there, as 64 would be too small.
    // Steps of two keep the cache to six sizes per icon while the view zooms smoothly; above 512
    // the icon is enlarged.
    while (size > kSmallestPortalIconPx && size / 2.0 >= shownPx)
        size /= 2;
    return size;
}

} // namespace

PortalItem::PortalItem(const QUuid& uid, PortalVariant variant, const QUuid& linkedUid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_linkedUid(linkedUid)
    , m_variant(variant)
{
    setRect(0, 0, kPortalSize, kPortalSize);
    setBrush(Qt::NoBrush);
}

QJsonObject PortalItem::CreateJsonData(const QUuid& uid, const QUuid& linkedUid, PortalVariant variant,
                                       const QPointF& scenePosition)
{
    // A temporary portal without a parent, built just to be serialized, so the record has the same
    // form as that of a portal on the canvas.
    PortalItem portal(uid, variant, linkedUid);
    portal.SetItemTransform(QTransform::fromTranslate(scenePosition.x(), scenePosition.y()));
    return portal.Serialize();
}

PortalItem* PortalItem::GetLinkedPortal() const
{
    return qobject_cast<PortalItem*>(FindItemOnCanvas(m_linkedUid));
}

PortalItem* PortalItem::GetPairedPortal() const
{
    PortalItem* partner = GetLinkedPortal();
    // A portal that links to itself would otherwise pass the test of being named back.
    return partner && partner != this && partner->GetLinkedItemUid() == GetUID() ? partner : nullptr;
}

bool PortalItem::HasValidLink() const
{
    const PortalItem* partner = GetLinkedPortal();
    // A one-way link is enough here, unlike in GetPairedPortal().
    return !m_linkedUid.isNull() && partner && partner != this;
}

void PortalItem::SetVariant(PortalVariant variant)
{
    m_variant = variant;
    update();
}

void PortalItem::SetPortalZoom(float zoom)
{
    m_portalZoom = zoom;
    update();
}

void PortalItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    const QRectF dragged = QRectF(start, current).normalized();
    // The longer side wins, and the square grows right and down from the top-left corner of the
    // drag. A drag from (100, 100) to (40, 70) is 60 by 30, so unless MIN_SIZE is larger the
    // square has side 60 and its corner at (40, 70).
    const float side = std::max({float(dragged.width()), float(dragged.height()), MIN_SIZE});
    SetWidth(side);
    SetHeight(side);
    SetItemTransform(QTransform::fromTranslate(dragged.left(), dragged.top()));
}

void PortalItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Both the view's zoom and the screen's pixel ratio count, or the icon would be blurred on a
    // high-density screen.
    const qreal pixelsPerUnit = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform()) *
                                painter->device()->devicePixelRatio();
    const int iconSize = PortalIconSize(std::max(GetWidth(), GetHeight()) * pixelsPerUnit);
    const QPixmap icon = CachedSvgPixmap(m_variant == PortalVariantB ? QStringLiteral(":/resources/icons/portal-b.svg")
                                                                     : QStringLiteral(":/resources/icons/portal-a.svg"),
                                         {iconSize, iconSize});
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    hx::ui::DrawPicture(*painter, rect(), icon, icon.rect());

    if (option && option->state.testFlag(QStyle::State_Selected)) {
        painter->setPen(QPen(kPortalSelectionColor, kPortalSelectionWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect());
    }
    DrawLabel(painter);
}

void PortalItem::DoubleClickFocusLogic()
{
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->TeleportToConnectedPortal();
}
