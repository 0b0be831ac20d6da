/*
 * Declares a drag selection whose shape comes from the whole course of the pointer, not from its
 * two ends.
 */
#pragma once

#include "framework/paint/tools/selection/SelectionTool.h"

#include <QPolygonF>

namespace hx::paint {

/// Selects a freehand outline.
class LassoSelectionTool : public SelectionTool
{
public:
    explicit LassoSelectionTool(QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    void EndStroke(PaintCanvas* document, const PaintStrokePoint& point) override;

private:
    QPainterPath PathFor(const QPointF& start, const QPointF& current) const override;

    // The press comes first. Stays empty until the first move, so a plain click yields an empty
    // path.
    QPolygonF m_points;
};

} // namespace hx::paint
