/*
 * Works out where edges attach to items, the curve between two such points, and how arrow heads
 * and anchor handles are painted. Everything starts from AnchorOnRect, which gives the middle of
 * one side of a rectangle: applied to an item's rectangle it yields the anchors, and applied to a
 * unit square the outward normals. The searches for a near side compare Manhattan distances in
 * scene units. The painting functions convert between scene units and pixels themselves, so that
 * what they draw keeps its size at every zoom.
 */
#include "app/items/structure/EdgeUtils.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/ItemType.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QGraphicsView>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace edgeutils {
namespace {

constexpr int kIgnoredTypes[] = {itemtype::kPortal, itemtype::kBase, itemtype::kEdge};

constexpr qreal kCollapsedLength = 0.001;
/// How far the curve's control points lie from its ends, as a share of the distance between the ends.
constexpr qreal kBend = 0.4;

// The tip lies at the origin and the head points along positive x, so turning it by the angle of a
// direction aims it that way.
constexpr QPointF kArrowHeadPx[] = {{0, 0}, {-15, -7.5}, {-15, 7.5}};
constexpr qreal kOutlineWidthPx = 2;

constexpr float kHandleHoverReach = 2;
constexpr float kHoveredHandleScale = 1.35f;
constexpr int kHoveredHandleLighterPercent = 150;

QPointF AnchorOnRect(const QRectF& rect, int side)
{
    switch (side) {
    case Top:
        return {rect.center().x(), rect.top()};
    case Right:
        return {rect.right(), rect.center().y()};
    case Bottom:
        return {rect.center().x(), rect.bottom()};
    case Left:
        return {rect.left(), rect.center().y()};
    default:
        return {};
    }
}

float ManhattanDistance(const QPointF& a, const QPointF& b)
{
    return float((a - b).manhattanLength());
}

} // namespace

QVector2D SideOutwardNormal(int side)
{
    // The square is centred on the origin, so the middle of each side is itself the unit normal:
    // Top gives (0, -1), as y grows downwards. A number that is no side gives (0, 0).
    constexpr QRectF kUnitSquare(-1, -1, 2, 2);
    return QVector2D(AnchorOnRect(kUnitSquare, side));
}

int OppositeSide(int side)
{
    // Opposite sides lie two apart in the enum: Right is 1 and gives 3, Left; Left is 3 and gives
    // 5 % 4 = 1, Right. Reordering EdgeSide would break this.
    return side >= Top && side <= Left ? (side + 2) % kNumSides : Top;
}

namespace {

/// Where the item lies, not the reach that it keeps in pixels of the view, as a line does: an edge that ended on that
/// would move with the zoom, and so would a frame fitted around it. Another edge keeps the bounds its curve was last
/// built with, lest two edges that end on each other work out each other's place without end.
QRectF AnchorRect(const BaseRectItem& item)
{
    return item.type() == itemtype::kEdge ? item.sceneBoundingRect() : item.GetFramedSceneRect();
}

} // namespace

QPointF EdgeAnchorScenePoint(const BaseRectItem* item, int side)
{
    return item ? AnchorOnRect(AnchorRect(*item), side) : QPointF();
}

QList<QPointF> EdgeAnchorPoints(const BaseRectItem* item)
{
    if (!item)
        return {};
    const QRectF rect = AnchorRect(*item);
    return {AnchorOnRect(rect, Top), AnchorOnRect(rect, Right), AnchorOnRect(rect, Bottom), AnchorOnRect(rect, Left)};
}

int NearestSide(const BaseRectItem* item, const QPointF& point)
{
    const QList<QPointF> anchors = EdgeAnchorPoints(item);
    // Of equally near sides the first in enum order wins. A null item has no anchors, and the
    // result is then 0, which is Top.
    const auto nearest = std::min_element(anchors.begin(), anchors.end(), [&](const QPointF& a, const QPointF& b) {
        return ManhattanDistance(a, point) < ManhattanDistance(b, point);
    });
    return int(nearest - anchors.begin());
}

int HitTestEdgeAnchor(const BaseRectItem* item, const QPointF& point, float radius)
{
    const QList<QPointF> anchors = EdgeAnchorPoints(item);
    for (int side = 0; side < anchors.size(); ++side) {
        if (ManhattanDistance(anchors[side], point) <= radius)
            return side;
    }
    return -1;
}

bool IsCenterTextItem(const BaseRectItem* item)
{
    return item && item->IsCenterItem();
}

bool IsEdgeSnapHost(const BaseRectItem* item)
{
    return item && std::ranges::count(kIgnoredTypes, item->type()) == 0 && !item->IsCenterItem();
}

QPainterPath BuildEdgePath(const QPointF& from, int fromSide, const QPointF& to, int toSide, float offset)
{
    const QPointF fromNormal = SideOutwardNormal(fromSide).toPointF();
    const QPointF toNormal = SideOutwardNormal(toSide).toPointF();
    const QPointF start = from + fromNormal * offset;
    const QPointF end = to + toNormal * offset;
    // Taken between the shifted ends, not between the anchors, so the offset also affects how far
    // the curve bends.
    const qreal distance = (end - start).manhattanLength();

    QPainterPath path(start);
    if (distance < kCollapsedLength) {
        path.lineTo(end);
    } else {
        // From (0, 0) on a Right side to (100, 0) on a Left side with no offset, the distance is
        // 100 and the reach 40, which puts the control points at (40, 0) and (60, 0). Each lies
        // straight out from its side, and that makes the curve meet the side squarely.
        const float reach = float(kBend * distance);
        path.cubicTo(start + fromNormal * reach, end + toNormal * reach, end);
    }
    return path;
}

void DrawEdgeArrow(QPainter* painter, const QPointF& tip, const QVector2D& direction, const QColor& color,
                   float viewScale)
{
    if (!painter || direction.lengthSquared() < kMinDirectionLengthSquared)
        return;
    // The lower bound keeps a tiny or zero scale from blowing up the division. At a view scale of
    // 0.5 one pixel is 2 scene units, so the 15 px head is drawn 30 units long.
    const qreal unitsPerPixel = 1 / std::max(viewScale, BaseRectItem::kMinViewScale);
    painter->save();
    // The calls act on the points in reverse: the head is scaled, then turned, then moved. The tip
    // is at the origin and so ends up exactly on the given point.
    painter->translate(tip);
    painter->rotate(qRadiansToDegrees(std::atan2(direction.y(), direction.x())));
    painter->scale(unitsPerPixel, unitsPerPixel);
    painter->setPen(QPen(color, kOutlineWidthPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(color);
    painter->drawPolygon(kArrowHeadPx, int(std::size(kArrowHeadPx)));
    painter->restore();
}

void DrawEdgeAnchorHandles(QPainter* painter, const BaseRectItem* item, const QPointF& scenePoint, float viewScale,
                           float radius, float maxDistance)
{
    const ItemHost* canvas = ItemHost::FromItem(item);
    if (!painter || !canvas)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    const int side = NearestSide(item, scenePoint);
    const QPoint anchor = canvas->GetView()->mapFromScene(EdgeAnchorScenePoint(item, side));
    const QPoint toPointer = canvas->GetView()->mapFromScene(scenePoint) - anchor;
    // Measured across the side only, so the handle shows along its whole length.
    if (float(std::abs(side == Top || side == Bottom ? toPointer.y() : toPointer.x())) > maxDistance)
        return;

    // The hit test works in scene units, so the pixel radius is divided by the scale. With a
    // radius of 5 and a scale of 2 the reach is 2 * 5 / 2 = 5 units, or 10 px on screen.
    const float hoverRadius = kHandleHoverReach * radius / std::max(viewScale, BaseRectItem::kMinViewScale);
    // This asks about all four sides, yet it fits the one handle drawn: NearestSide uses the same
    // distance, so if some anchor is within reach, the nearest one is too.
    const bool hovered = HitTestEdgeAnchor(item, scenePoint, hoverRadius) >= 0;
    const QColor color = hx::ui::ThemeColor(hx::ui::PRIMARY);
    const qreal drawnRadius = hovered ? kHoveredHandleScale * radius : radius;
    painter->save();
    painter->setPen(QPen(hx::ui::GetBorderColorFor(color), kOutlineWidthPx));
    painter->setBrush(hovered ? color.lighter(kHoveredHandleLighterPercent) : color);
    painter->drawEllipse(QPointF(anchor), drawnRadius, drawnRadius);
    painter->restore();
}

} // namespace edgeutils
