/*
 * Turns the box between a drag's two ends into an ellipse to select.
 */
#pragma once

#include "framework/paint/tools/selection/SelectionTool.h"

namespace hx::paint {

class EllipseSelectionTool : public SelectionTool
{
public:
    explicit EllipseSelectionTool(QObject* parent = nullptr)
        : SelectionTool("ellipseselect", "Ellipse Select", parent)
    {
    }

private:
    QPainterPath PathFor(const QPointF& start, const QPointF& current) const override
    {
        QPainterPath path;
        // A drag up or left gives a negative size, which normalizing turns round.
        path.addEllipse(QRectF(start, current).normalized());
        return path;
    }
};

} // namespace hx::paint
