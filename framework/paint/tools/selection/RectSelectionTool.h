/*
 * Turns the box between a drag's two ends into a rectangle to select.
 */
#pragma once

#include "framework/paint/tools/selection/SelectionTool.h"

namespace hx::paint {

class RectSelectionTool : public SelectionTool
{
public:
    explicit RectSelectionTool(QObject* parent = nullptr)
        : SelectionTool("rectselect", "Rect Select", parent)
    {
    }

private:
    QPainterPath PathFor(const QPointF& start, const QPointF& current) const override
    {
        QPainterPath path;
        // A drag up or left gives a negative size, which normalizing turns round.
        path.addRect(QRectF(start, current).normalized());
        return path;
    }
};

} // namespace hx::paint
