/*
 * Builds the path and its bounds at once from a fixed layout, and the hit shape, arrows and
 * midpoint when they are first asked for. Those stay cached without any invalidation, because the
 * layout never changes within an object; a moved end or a new zoom needs a new EdgeCurve.
 */
#include "app/items/structure/EdgeCurve.h"

#include "app/items/structure/Connector.h"
#include "app/items/structure/EdgeUtils.h"

#include <QPainterPathStroker>

namespace {

/// Between an item's side and the curve, and how far an arrow's tip reaches back into that gap.
constexpr float kEdgeGapPx = 8;
constexpr float kEdgeArrowOvershootPx = 6;
/// An arrow points from the place this far along the curve to the end next to it.
constexpr qreal kEdgeArrowAimFraction = 0.06;
constexpr qreal kEdgeBoundsMarginPx = 25;
constexpr qreal kEdgeBoundsMargin = 10;

} // namespace

EdgeCurve::EdgeCurve(const Layout& layout)
    : m_layout(layout)
    , m_path(edgeutils::BuildEdgePath(layout.ends[0].point, layout.ends[0].side, layout.ends[1].point,
                                      layout.ends[1].side, kEdgeGapPx / layout.viewScale))
{
    // The pixel part grows in scene units as the view zooms out: 25 + 10 = 35 at scale 1, but 50 +
    // 10 = 60 at scale 0.5.
    const qreal margin = kEdgeBoundsMarginPx / layout.viewScale + kEdgeBoundsMargin;
    m_bounds = m_path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

const QPainterPath& EdgeCurve::GetHitShape()
{
    if (!m_hitShape) {
        QPainterPathStroker stroker;
        stroker.setWidth(connector::kReachPx / m_layout.viewScale);
        stroker.setCapStyle(Qt::RoundCap);
        m_hitShape = stroker.createStroke(m_path);
    }
    return *m_hitShape;
}

const EdgeCurve::Arrow& EdgeCurve::GetArrow(int end)
{
    std::optional<Arrow>& arrow = m_arrows.at(end);
    if (!arrow) {
        QPointF tip = end == 0 ? QPointF(m_path.elementAt(0)) : m_path.currentPosition();
        const QVector2D direction(tip -
                                  m_path.pointAtPercent(end == 0 ? kEdgeArrowAimFraction : 1 - kEdgeArrowAimFraction));
        // When the two points nearly coincide there is no usable direction, so the tip stays on
        // the end of the curve.
        if (direction.lengthSquared() > edgeutils::kMinDirectionLengthSquared)
            tip += direction.normalized().toPointF() * (kEdgeArrowOvershootPx / m_layout.viewScale);
        arrow = Arrow{tip, direction};
    }
    return *arrow;
}

const QPointF& EdgeCurve::GetMidpoint()
{
    if (!m_midpoint)
        m_midpoint = m_path.pointAtPercent(0.5);
    return *m_midpoint;
}
