/*
 * Finds how far a moved or scaled selection must shift to line up with nearby items. Enabling it
 * takes a snapshot of the scene rects of the items that stay put, and the calculations compare
 * against that list, not against the live items. A translation weighs both edges of each axis
 * together, while a scale asks for each moving edge by itself and keeps the answer, from which
 * Paint() draws the guides.
 */
#include "app/canvas/gizmo/SnapManager.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGuideAlpha = 128;
constexpr qreal kGuideWidthPx = 2;
constexpr qreal kMinSnapEdgeLength = 0.001;

/// The extent of a rectangle along one axis.
struct Span {
    qreal min;
    qreal max;

    // True if the spans overlap or the space between them is at most `reach`: 0 to 10 reaches 25
    // to 40 with a reach of 15, but not with 14.
    bool Reaches(const Span& other, qreal reach) const { return max >= other.min - reach && min <= other.max + reach; }
    bool HasLength() const { return max - min >= kMinSnapEdgeLength; }
};

Span SpanOf(const QRectF& rect, bool horizontal)
{
    return horizontal ? Span{rect.left(), rect.right()} : Span{rect.top(), rect.bottom()};
}

bool HaveCloseCorners(const QRectF& a, const QRectF& b, qreal reach)
{
    // Horizontal and vertical distance are added up, so corners 12 and 9 apart count as 21 and
    // miss a reach of 20.
    const QList<QPointF> others = SnapManager::GetRectSnapPoints(b);
    return std::ranges::any_of(SnapManager::GetRectSnapPoints(a), [&](const QPointF& corner) {
        return std::ranges::any_of(others,
                                   [&](const QPointF& other) { return (corner - other).manhattanLength() <= reach; });
    });
}

bool HaveCloseEdges(const QRectF& a, const QRectF& b, qreal reach, bool horizontal)
{
    const Span alongA = SpanOf(a, horizontal);
    const Span alongB = SpanOf(b, horizontal);
    // Two parallel edges can only meet if they run beside each other, and a rectangle without
    // length in this direction has no edge to offer.
    if (!alongA.HasLength() || !alongB.HasLength() || !alongA.Reaches(alongB, reach))
        return false;
    const Span acrossA = SpanOf(a, !horizontal);
    const Span acrossB = SpanOf(b, !horizontal);
    return std::min({std::abs(acrossA.min - acrossB.min), std::abs(acrossA.min - acrossB.max),
                     std::abs(acrossA.max - acrossB.min), std::abs(acrossA.max - acrossB.max)}) <= reach;
}

} // namespace

SnapManager::SnapManager(Gizmo* gizmo)
    : m_gizmo(gizmo)
{
}

void SnapManager::SetEnabled(bool enabled)
{
    // Disabling keeps the targets and the last scale snap. Paint() checks the flag, but the
    // calculations do not.
    m_enabled = enabled;
    if (enabled)
        CollectTargets();
}

void SnapManager::CollectTargets()
{
    // The copies that a drag has made are moved without being selected.
    const auto moves = [this](const QGraphicsItem* item) {
        return item && (item->isSelected() || m_gizmo->IsTransforming(item));
    };
    m_targets.clear();
    for (const BaseRectItem* item : m_gizmo->GetCanvas()->GetVisibleItems()) {
        // The parent is checked too, because a child travels with its moving parent and the
        // selection would otherwise be drawn to a part of itself.
        if (!moves(item) && !moves(item->parentItem()) && item->type() != itemtype::kLine && !item->IsCenterItem())
            m_targets.append(item->sceneBoundingRect());
    }
}

void SnapManager::Reset()
{
    m_targets.clear();
    m_scaleSnap.reset();
}

// Where the items lie: not with the margin that a line keeps around its points for the pointer to reach it by.
QRectF SnapManager::MovedRect() const
{
    // Starts as a null rect, which a union ignores, so the scene's origin does not get drawn into
    // the result. With nothing moved or selected it stays null.
    QRectF moved;
    // Items under transformation take precedence over the selection, since they may include copies
    // that are not selected.
    if (m_gizmo->HasTransformedItems()) {
        for (const BaseRectItem* item : m_gizmo->GetTransformedItems())
            moved |= item->GetFramedSceneRect();
        return moved;
    }
    for (const QGraphicsItem* item : m_gizmo->GetCanvas()->scene()->selectedItems()) {
        const auto* boardItem = dynamic_cast<const BaseRectItem*>(item);
        moved |= boardItem ? boardItem->GetFramedSceneRect() : item->sceneBoundingRect();
    }
    return moved;
}

std::optional<qreal> SnapManager::FindShift(const QRectF& rect, Qt::Edges edges) const
{
    const qreal reach = m_gizmo->GetCanvas()->GetSnapDistance();
    const qreal gap = hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING, 0.0);
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const Span moved = SpanOf(rect, horizontal);

    // Of equally near candidates the first wins.
    std::optional<qreal> best;
    const auto consider = [&](qreal shift) {
        if (std::abs(shift) <= reach && (!best || std::abs(shift) < std::abs(*best)))
            best = shift;
    };
    for (const QRectF& target : m_targets) {
        // Skips items that lie too far off along the other axis, so that a selection does not snap
        // to something far above or beside it.
        if (!SpanOf(rect, !horizontal).Reaches(SpanOf(target, !horizontal), reach))
            continue;
        const Span item = SpanOf(target, horizontal);
        if (edges.testAnyFlags(Qt::LeftEdge | Qt::TopEdge)) {
            // The first candidate keeps the gap from the item's far side, the second aligns equal
            // edges. With an item from 100 to 200, a gap of 10 and a left edge at 205, the shifts
            // are 5 and -105; a reach of 20 admits only the 5, which puts the edge at 210.
            consider(item.max + gap - moved.min);
            consider(item.min - moved.min);
        }
        if (edges.testAnyFlags(Qt::RightEdge | Qt::BottomEdge)) {
            // Mirrors the case above: with the same item and a right edge at 92 the shifts are -2,
            // to stop at 90, and 108.
            consider(item.min - gap - moved.max);
            consider(item.max - moved.max);
        }
    }
    return best;
}

std::optional<QPointF> SnapManager::CalculateSnapOffset() const
{
    if (m_targets.isEmpty())
        return std::nullopt;
    const QRectF rect = MovedRect();
    const std::optional<qreal> dx = FindShift(rect, Qt::LeftEdge | Qt::RightEdge);
    const std::optional<qreal> dy = FindShift(rect, Qt::TopEdge | Qt::BottomEdge);
    if (!dx && !dy)
        return std::nullopt;
    // An axis without a snap contributes 0, so the selection can snap on one axis and move freely
    // on the other.
    return QPointF(dx.value_or(0), dy.value_or(0));
}

std::optional<ScaleSnapInfo> SnapManager::CalculateScaleSnap(const QRectF& rect, Qt::Edges movingEdges)
{
    const auto snapEdge = [&](Qt::Edge edge, qreal position, bool& snapped, double& snappedPosition) {
        // Passing a single edge keeps the opposite one out of the search, so a fixed edge cannot
        // attract the scaled rectangle. Edges that do not move leave their fields at the defaults.
        if (const std::optional<qreal> shift = movingEdges.testFlag(edge) ? FindShift(rect, edge) : std::nullopt) {
            snapped = true;
            snappedPosition = position + *shift;
        }
    };
    ScaleSnapInfo info;
    snapEdge(Qt::RightEdge, rect.right(), info.snap_right, info.right);
    snapEdge(Qt::LeftEdge, rect.left(), info.snap_left, info.left);
    snapEdge(Qt::TopEdge, rect.top(), info.snap_top, info.top);
    snapEdge(Qt::BottomEdge, rect.bottom(), info.snap_bottom, info.bottom);

    // Replaced on every call, so a step of the drag that snaps nothing also removes the guides of
    // the step before.
    m_scaleSnap = info.SnapsX() || info.SnapsY() ? std::optional(info) : std::nullopt;
    return m_scaleSnap;
}

bool SnapManager::CanSnap() const
{
    const qreal reach = m_gizmo->GetCanvas()->GetSnapDistance();
    const QRectF rect = MovedRect();
    // Tests plain nearness of corners and parallel edges, without the arrangement gap that
    // FindShift() adds.
    return std::ranges::any_of(m_targets, [&](const QRectF& target) {
        return HaveCloseCorners(rect, target, reach) || HaveCloseEdges(rect, target, reach, true) ||
               HaveCloseEdges(rect, target, reach, false);
    });
}

void SnapManager::Paint(QPainter* painter) const
{
    if (!m_enabled || !m_scaleSnap)
        return;
    const Canvas* canvas = m_gizmo->GetCanvas();
    // The bounding rect of the mapped viewport lets the guides cross the whole visible part of the
    // scene.
    const QRectF visible = canvas->mapToScene(canvas->viewport()->rect()).boundingRect();
    QColor color = hx::ui::ThemeColor(hx::ui::PRIMARY);
    color.setAlpha(kGuideAlpha);
    QPen pen(color, kGuideWidthPx);
    // A cosmetic pen keeps its width in pixels at any zoom, although the painter works in scene
    // coordinates.
    pen.setCosmetic(true);
    painter->setPen(pen);

    const ScaleSnapInfo& snap = *m_scaleSnap;
    if (snap.snap_left)
        painter->drawLine(QLineF(snap.left, visible.top(), snap.left, visible.bottom()));
    if (snap.snap_right)
        painter->drawLine(QLineF(snap.right, visible.top(), snap.right, visible.bottom()));
    if (snap.snap_top)
        painter->drawLine(QLineF(visible.left(), snap.top, visible.right(), snap.top));
    if (snap.snap_bottom)
        painter->drawLine(QLineF(visible.left(), snap.bottom, visible.right(), snap.bottom));
}

QList<QPointF> SnapManager::GetRectSnapPoints(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
}
