/*
 * Draws an ellipse into the box between a drag's two ends, with PreviewPathFor giving the outline
 * during the drag and DrawShape the strokes at its end.
 */
#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/shapes/ShapeStrokeTool.h"

namespace hx::paint {

class EllipseShapeTool : public ShapeStrokeTool
{
public:
    explicit EllipseShapeTool(QObject* parent = nullptr)
        : ShapeStrokeTool("ellipse", "Ellipse", parent)
    {
    }

private:
    void DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end) override
    {
        // Must use the same normalized box as the preview, or the result would differ from it.
        document->StrokeEllipse(QRectF(start, end).normalized());
    }

    QPainterPath PreviewPathFor(const QPointF& start, const QPointF& end) const override
    {
        QPainterPath path;
        path.addEllipse(QRectF(start, end).normalized());
        return path;
    }
};

} // namespace hx::paint
