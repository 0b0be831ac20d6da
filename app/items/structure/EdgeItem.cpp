/*
 * Keeps two endpoints and derives from them a cached EdgeCurve, which gives the bounds and what
 * paint() draws. Changes to an endpoint go through ApplyEndpoint, which announces the change and
 * drops the cache; Curve() builds it again on demand. Since anchored items move without notice,
 * SettleBounds compares the cached layout with the live one and drops the cache when they differ.
 * shape() and GetGeometryPath() use live positions instead, and leave the cache as it is.
 */
#include "app/items/structure/EdgeItem.h"

#include "app/items/LabelDefs.h"
#include "app/items/structure/Connector.h"
#include "app/items/structure/EdgeUtils.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr QColor kFallbackEdgeColor(170, 170, 170);
constexpr qreal kEdgeWidthPx = 2;
constexpr qreal kHighlightedEdgeWidthPx = 4;

} // namespace

EdgeItem::EdgeItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_color(hx::ui::ThemeManager::Get()->Color(hx::ui::TEXT_MUTED, kFallbackEdgeColor))
{
    setRect(0, 0, 1, 1);
    connector::SetUp(*this);
    SetDoubleClickFocusEnabled(false);
}

// Stored properties

void EdgeItem::SetFromItemUid(const QUuid& uid)
{
    ApplyEndpoint(0, {uid, m_ends[0].side, m_ends[0].point});
}

void EdgeItem::SetFromSide(int side)
{
    ApplyEndpoint(0, {m_ends[0].itemUid, side, m_ends[0].point});
}

void EdgeItem::SetToItemUid(const QUuid& uid)
{
    ApplyEndpoint(1, {uid, m_ends[1].side, m_ends[1].point});
}

void EdgeItem::SetToSide(int side)
{
    ApplyEndpoint(1, {m_ends[1].itemUid, side, m_ends[1].point});
}

void EdgeItem::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void EdgeItem::SetDirection(int direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    update();
}

// The ends

void EdgeItem::ApplyEndpoint(int index, const EdgeEndpoint& endpoint)
{
    // An equal endpoint keeps the cached curve and causes no repaint.
    if (m_ends[Slot(index)] == endpoint)
        return;
    // Has to come before the assignment: prepareGeometryChange() must run while the item still has
    // its old bounds.
    MarkGeometryChanged();
    m_ends[Slot(index)] = endpoint;
}

bool EdgeItem::SetEndpointAnchored(int index, const QUuid& uid, int side)
{
    const EdgeEndpoint& other = m_ends[1 - Slot(index)];
    // Both ends on one item are refused, but a free other end never blocks, even though its uid is
    // null.
    if (other.IsAnchored() && other.itemUid == uid)
        return false;
    ApplyEndpoint(index, {uid, side, {}});
    return true;
}

const BaseRectItem* EdgeItem::AnchoredItem(int index) const
{
    const EdgeEndpoint& end = m_ends[Slot(index)];
    const BaseRectItem* item = end.IsAnchored() ? FindItemOnCanvas(end.itemUid) : nullptr;
    return item && item->type() != Type ? item : nullptr;
}

EdgeEndpoint EdgeItem::ResolveEndpointForRead(int index) const
{
    EdgeEndpoint end = GetEndpoint(index);
    // With a missing item or an edge as anchor, the stored point is returned unchanged.
    if (const BaseRectItem* item = AnchoredItem(index))
        end.point = edgeutils::EdgeAnchorScenePoint(item, end.side);
    return end;
}

bool EdgeItem::IsFullyConnected() const
{
    return std::ranges::all_of(m_ends, [this](const EdgeEndpoint& end) {
        // An anchor whose item cannot be found still counts as connected, since the cast of null
        // is null. The edge's own uid is compared separately, so it is refused even when the
        // lookup finds nothing.
        return end.IsAnchored() && end.itemUid != GetUID() && !qobject_cast<EdgeItem*>(FindItemOnCanvas(end.itemUid));
    });
}

QPointF EdgeItem::GetControlPoint(int index) const
{
    return ResolveEndpointForRead(index).point;
}

int EdgeItem::EffectiveSide(int index) const
{
    const int storedSide = m_ends[Slot(index)].side;
    if (AnchoredItem(index))
        return storedSide;
    const QVector2D towardsOther(GetControlPoint(1 - Slot(index)) - GetControlPoint(index));
    // Ends that lie almost on top of each other give no direction to choose by.
    if (towardsOther.lengthSquared() < edgeutils::kMinDirectionLengthSquared)
        return storedSide;

    // The side whose normal points most towards the other end wins: for an offset of (100, 30), a
    // normal of (1, 0) scores 100 and one of (0, 1) scores 30. On a tie the lower side number
    // stays.
    const auto alignment = [&](int side) {
        return QVector2D::dotProduct(edgeutils::SideOutwardNormal(side), towardsOther);
    };
    int best = 0;
    for (int side = 1; side < edgeutils::kNumSides; ++side) {
        if (alignment(side) > alignment(best))
            best = side;
    }
    return best;
}

// Geometry

EdgeCurve::End EdgeItem::PreviewEnd(int index) const
{
    // A snap outranks the stored end, so the curve shows the anchor before the drop has stored it.
    if (m_snap && m_snap->slot == Slot(index))
        return {m_snap->endpoint.point, m_snap->endpoint.side};
    const EdgeEndpoint& end = m_ends[Slot(index)];
    if (const BaseRectItem* item = AnchoredItem(index))
        return {edgeutils::EdgeAnchorScenePoint(item, end.side), end.side};
    return {end.point, EffectiveSide(index)};
}

EdgeCurve::Layout EdgeItem::CurrentLayout() const
{
    // The zoom is part of the layout, so a change of zoom also makes a cached curve outdated.
    return {{PreviewEnd(0), PreviewEnd(1)}, GetViewScale()};
}

// The curve that the bounds were last given from. Rebuilding it here when the items at the ends have moved would
// change the bounds behind the scene's back, which then keeps the edge where it no longer is.
EdgeCurve& EdgeItem::Curve() const
{
    if (!m_curve)
        m_curve.emplace(CurrentLayout());
    return *m_curve;
}

// Nothing tells an edge that its items have moved. It looks where they are, which is cheap, and builds the curve anew
// only when the answer has changed.
void EdgeItem::SettleBounds()
{
    // Without a cached curve there is nothing to compare, and the next Curve() starts from the
    // live positions anyway.
    if (m_curve && m_curve->GetLayout() != CurrentLayout())
        MarkGeometryChanged();
}

QPointF EdgeItem::DragPreviewPoint(int index) const
{
    return PreviewEnd(index).point;
}

int EdgeItem::DragPreviewSide(int index) const
{
    return PreviewEnd(index).side;
}

QPainterPath EdgeItem::GetGeometryPath() const
{
    const EdgeCurve::Layout layout = CurrentLayout();
    return m_curve && m_curve->GetLayout() == layout ? m_curve->GetPath() : EdgeCurve(layout).GetPath();
}

void EdgeItem::MarkGeometryChanged()
{
    prepareGeometryChange();
    // Dropped only after the call above, which may still ask for the old bounds.
    m_curve.reset();
    update();
}

QRectF EdgeItem::boundingRect() const
{
    return Curve().GetBounds();
}

// The curve as a view at full size draws it: its gaps at the items are kept in pixels of the view.
QRectF EdgeItem::GetFramedSceneRect() const
{
    return mapRectToScene(EdgeCurve({CurrentLayout().ends, 1}).GetPath().boundingRect());
}

// Where the edge is now, for hit tests between frames.
QPainterPath EdgeItem::shape() const
{
    const EdgeCurve::Layout layout = CurrentLayout();
    // Returned by value, so the path outlives the temporary curve that is built when the cache is
    // outdated.
    return m_curve && m_curve->GetLayout() == layout ? m_curve->GetHitShape() : EdgeCurve(layout).GetHitShape();
}

void EdgeItem::SetItemTransform(const QTransform&)
{
    // The inverse cancels the parent's scene transform, which keeps item coordinates equal to
    // scene coordinates.
    setTransform(parentItem() ? parentItem()->sceneTransform().inverted() : QTransform());
}

void EdgeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Uses the cached curve and not the live layout, so that the drawing stays within the bounds
    // the scene was given.
    EdgeCurve& curve = Curve();
    const float viewScale = curve.GetLayout().viewScale;
    const bool highlighted = option && (option->state & (QStyle::State_MouseOver | QStyle::State_Selected));
    const QColor color = highlighted ? hx::ui::ThemeColor(hx::ui::PRIMARY) : m_color;

    QPen pen(color, highlighted ? kHighlightedEdgeWidthPx : kEdgeWidthPx, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter->setRenderHint(QPainter::Antialiasing, IsAntialiased());
    painter->strokePath(curve.GetPath(), pen);

    const auto drawArrow = [&](int end) {
        const EdgeCurve::Arrow& arrow = curve.GetArrow(end);
        edgeutils::DrawEdgeArrow(painter, arrow.tip, arrow.direction, color, viewScale);
    };
    // One direction puts an arrow at the "to" end, both directions add one at the "from" end, and
    // other values draw none.
    if (m_direction == edgeutils::OneDirection || m_direction == edgeutils::BothDirections)
        drawArrow(1);
    if (m_direction == edgeutils::BothDirections)
        drawArrow(0);

    if (const QString label = GetLabel(); !label.isEmpty()) {
        const QSize size = labeldefs::BadgeSize(label);
        painter->save();
        painter->translate(curve.GetMidpoint());
        // Undoing the zoom between the two moves makes the second one count in pixels: a badge of
        // 60 by 20 is shifted by (-30, -10), which centres it on the midpoint at every zoom.
        painter->scale(1 / viewScale, 1 / viewScale);
        painter->translate(QPoint(-size.width() / 2, -size.height() / 2));
        labeldefs::DrawBadge(painter, size, label, color);
        painter->restore();
    }
}

void EdgeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    BaseRectItem::hoverMoveEvent(event);
    update();
}
