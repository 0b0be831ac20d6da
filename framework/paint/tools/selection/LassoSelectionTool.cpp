/*
 * Gathers the points of a drag into a polygon, which PathFor closes for both the base class's
 * preview and its final selection.
 */
#include "framework/paint/tools/selection/LassoSelectionTool.h"

namespace hx::paint {

LassoSelectionTool::LassoSelectionTool(QObject* parent)
    : SelectionTool("lasso", "Lasso", parent)
{
}

void LassoSelectionTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    // Cleared before the base call, which asks PathFor for a preview at once.
    m_points.clear();
    SelectionTool::BeginStroke(document, point);
}

void LassoSelectionTool::StrokePoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    // The press is stored by the base class alone, so the first move puts it in front.
    if (m_points.isEmpty())
        m_points.append(StartPoint());
    m_points.append(point.position);
    SelectionTool::StrokePoint(document, point);
}

void LassoSelectionTool::EndStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    // The base class reads m_points through PathFor here, so they are cleared afterwards.
    SelectionTool::EndStroke(document, point);
    m_points.clear();
}

QPainterPath LassoSelectionTool::PathFor(const QPointF& /*start*/, const QPointF& /*current*/) const
{
    QPainterPath path;
    path.addPolygon(m_points);
    path.closeSubpath();
    return path;
}

} // namespace hx::paint
