/*
 * Shows where edges can be started or picked up, and turns presses and drags there into edge
 * creation. A press on an anchor enters the edge creation state at once, while a press on or near
 * an existing edge only fills m_reconnect, which StartArmedReconnect acts on once the pointer has
 * moved far enough. Reaches are given in screen pixels and divided by the view scale where they
 * are compared in scene coordinates. The state is entered first and told its source or edge
 * afterwards, before the caller forwards the event.
 */
#include "app/states/IdleState.h"

#include "app/canvas/Canvas.h"
#include "app/identifiers/Settings.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/states/EdgeCreationState.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr float kDefaultAnchorHitDistancePx = 8;
constexpr qreal kSmallItemAnchorReachPx = 4;
/// Below this on its shorter side on screen, the anchors would cover an item: a press inside moves it, and its edges
/// start just outside its sides.
constexpr qreal kMovedNotConnectedBelowPx = 24;
constexpr float kAnchorHandleRadiusPx = 6;
constexpr float kAnchorShownWithinHitDistances = 3;

constexpr qreal kReconnectReachPx = 26;
constexpr qreal kEdgeEndHandleRadiusPx = 5;
constexpr qreal kEdgeEndHandleReachPx = 10;
constexpr int kReconnectDragThresholdPx = 5;
constexpr int kReconnectPathSteps = 48;

/// The items near the point to which an edge can attach, topmost first.
QList<BaseRectItem*> AnchorHostsNear(const Canvas& canvas, const QPointF& scenePos)
{
    // At a scale of 0.5 the default 8 px become 16 scene units, at 2 only 4, so the reach looks
    // about the same at any zoom.
    const int radius = int(GetEdgeAnchorHitDistancePx() / canvas.ViewScale());
    QList<BaseRectItem*> hosts =
        canvas.GetCanvasItems<BaseRectItem>(scenePos, {}, Qt::DescendingOrder, radius, Qt::IntersectsItemBoundingRect);
    hosts.removeIf([](const BaseRectItem* item) {
        return item->type() == itemtype::kEdge || item->type() == itemtype::kLine ||
               edgeutils::IsCenterTextItem(item) || !edgeutils::IsEdgeSnapHost(item);
    });
    return hosts;
}

/// True when the topmost of `hosts` under the point is so small on screen that its anchors would cover it.
bool IsSmallItemUnder(const QList<BaseRectItem*>& hosts, const QPointF& scenePos, qreal viewScale)
{
    const auto under = std::ranges::find_if(
        hosts, [&scenePos](const BaseRectItem* host) { return host->contains(host->mapFromScene(scenePos)); });
    if (under == hosts.end())
        return false;
    // A 100 by 40 item at a scale of 0.5 is 50 by 20 px, and 20 is below 24, so it counts as
    // small.
    const QSizeF sizePx = (*under)->sceneBoundingRect().size() * viewScale;
    return std::min(sizePx.width(), sizePx.height()) < kMovedNotConnectedBelowPx;
}

/// Calls `visit(edge, end, viewport position)` for both ends of each selected edge.
template <class Visit>
void ForEachSelectedEdgeEnd(const Canvas& canvas, Visit&& visit)
{
    for (const EdgeItem* edge : canvas.GetCanvasItems<EdgeItem>(true)) {
        const QPainterPath path = edge->GetGeometryPath();
        if (path.isEmpty())
            continue;
        // The end's number doubles as the position on the path: 0 is its start and 1 its finish.
        for (const int end : {0, 1})
            visit(*edge, end, QPointF(canvas.mapFromScene(path.pointAtPercent(end))));
    }
}

bool IsOverSelectedEdgeEnd(const Canvas& canvas, const QPointF& viewportPos)
{
    bool over = false;
    ForEachSelectedEdgeEnd(canvas, [&](const EdgeItem&, int, const QPointF& at) {
        over = over || QLineF(at, viewportPos).length() <= kEdgeEndHandleReachPx;
    });
    return over;
}

} // namespace

// EdgeCreationState uses this distance too, to tell a click on the source's anchor from a drop on
// empty space.
float GetEdgeAnchorHitDistancePx()
{
    return hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::EDGE_ANCHOR_HIT_DISTANCE,
                                kDefaultAnchorHitDistancePx);
}

void IdleState::Draw(QPainter* painter, const QRectF& /*rect*/)
{
    const Canvas* canvas = GetCanvas();
    if (QGuiApplication::mouseButtons() != Qt::NoButton || canvas->IsReadOnly() || !canvas->IsPointerOverViewport())
        return;
    // The ends of a selected edge show that they can be dragged to another item.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor color = hx::ui::ThemeColor(hx::ui::PRIMARY);
    painter->setPen(QPen(hx::ui::GetBorderColorFor(color), 1));
    painter->setBrush(color);
    ForEachSelectedEdgeEnd(*canvas, [&](const EdgeItem&, int, const QPointF& at) {
        painter->drawEllipse(at, kEdgeEndHandleRadiusPx, kEdgeEndHandleRadiusPx);
    });
    painter->restore();

    const QPointF pointer = canvas->GetSceneMousePosition();
    // A press here would arm the edge's end, so no anchor is offered.
    if (IsOverSelectedEdgeEnd(*canvas, canvas->mapFromScene(pointer)))
        return;
    if (const BaseRectItem* host = AnchorHostsNear(*canvas, pointer).value(0)) {
        // With the defaults this distance is 3 * 8 = 24 px, while a press starts an edge only
        // within 8.
        edgeutils::DrawEdgeAnchorHandles(painter, host, pointer, canvas->ViewScale(), kAnchorHandleRadiusPx,
                                         kAnchorShownWithinHitDistances * GetEdgeAnchorHitDistancePx());
    }
}

bool IdleState::StartEdgeAtAnchor(const QPointF& scenePos)
{
    const Canvas* canvas = GetCanvas();
    const qreal viewScale = canvas->ViewScale();
    const QList<BaseRectItem*> hosts = AnchorHostsNear(*canvas, scenePos);
    if (IsSmallItemUnder(hosts, scenePos, viewScale))
        return false;
    for (const BaseRectItem* host : hosts) {
        // An item that is small on screen must not be all anchors.
        const QSizeF sizePx = host->sceneBoundingRect().size() * viewScale;
        // The reach shrinks with the item: a shorter side of 4 px gives 2 + 4 = 6 px instead of
        // the default 8.
        const qreal reachPx = std::min<qreal>(GetEdgeAnchorHitDistancePx(),
                                              std::min(sizePx.width(), sizePx.height()) / 2 + kSmallItemAnchorReachPx);
        const int side = edgeutils::HitTestEdgeAnchor(host, scenePos, float(reachPx / viewScale));
        if (side < 0)
            continue;
        if (!TransitionTo(stateids::EDGE_CREATION))
            return false;
        // The source must be set before the caller forwards the press, which uses it up. Without
        // it the edge would start at the item under the pointer, and an anchor's handle lies half
        // outside its item.
        if (auto* state = dynamic_cast<EdgeCreationState*>(canvas->GetCurrentState()))
            state->SetSource(host->GetUID(), side);
        return true;
    }
    return false;
}

void IdleState::ArmEdgeReconnect(const QUuid& edge, int end, const QPoint& pressPos)
{
    m_reconnect = Reconnect{edge, end, pressPos};
}

bool IdleState::ArmSelectedEdgeEndAt(const QPoint& viewportPos)
{
    std::optional<Reconnect> nearest;
    // Serves as the limit and as the best so far: an end beyond 10 px is not taken, and of two
    // equally near the one visited later wins.
    qreal nearestDistance = kEdgeEndHandleReachPx;
    ForEachSelectedEdgeEnd(*GetCanvas(), [&](const EdgeItem& edge, int end, const QPointF& at) {
        const qreal distance = QLineF(at, viewportPos).length();
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = Reconnect{edge.GetUID(), end, viewportPos};
        }
    });
    if (nearest)
        m_reconnect = nearest;
    return nearest.has_value();
}

void IdleState::ArmReconnectNear(const QPoint& viewportPos)
{
    const Canvas* canvas = GetCanvas();
    const QPointF scenePos = canvas->mapToScene(viewportPos);
    const qreal reach = kReconnectReachPx / canvas->ViewScale();
    std::optional<qreal> nearest;
    for (const EdgeItem* edge :
         canvas->GetCanvasItems<EdgeItem>(scenePos, {}, Qt::DescendingOrder, int(reach), Qt::IntersectsItemShape)) {
        const QPainterPath path = edge->GetGeometryPath();
        for (int step = 0; step <= kReconnectPathSteps && !path.isEmpty(); ++step) {
            // The distance adds both axes, so a point 15 px to the right and 15 px below counts as
            // 30 and lies beyond the 26 px reach.
            const qreal distance =
                (path.pointAtPercent(qreal(step) / kReconnectPathSteps) - scenePos).manhattanLength();
            // The best distance is shared by all the edges, and an equal one does not replace it,
            // so of two equally near edges the upper one stays.
            if (distance > reach || (nearest && distance >= *nearest))
                continue;
            nearest = distance;
            // The half of the path that is nearer decides the end: step 23 of 48 gives 0, step 24
            // gives 1. Each better sample arms again, and the last one stands.
            ArmEdgeReconnect(edge->GetUID(), 2 * step >= kReconnectPathSteps ? 1 : 0, viewportPos);
        }
    }
}

bool IdleState::StartArmedReconnect(const QMouseEvent& move)
{
    // The release may have gone elsewhere, so a move without the button drops the arming.
    if (!move.buttons().testFlag(hx::input::InputManager::Get()->selectButton))
        m_reconnect.reset();
    if (!m_reconnect ||
        (move.position().toPoint() - m_reconnect->pressPos).manhattanLength() <= kReconnectDragThresholdPx)
        return false;

    // Taken out before the transition, because Exit clears m_reconnect.
    const Reconnect reconnect = *std::exchange(m_reconnect, {});
    // The press was the edge's, though the gizmo took it too and may have moved or scaled the items by the first few
    // pixels: they go back, or they would stay so without a step.
    GetCanvas()->CancelGizmoDrag();
    if (!TransitionTo(stateids::EDGE_CREATION))
        return false;
    // If the edge has been removed meanwhile, StartReconnect leaves the state again, and the
    // result here is still true.
    if (auto* state = dynamic_cast<EdgeCreationState*>(GetCanvas()->GetCurrentState()))
        state->StartReconnect(reconnect.edge, reconnect.end);
    return true;
}
