/*
 * Draws a rectangle between a drag's two ends, with PreviewPathFor giving the outline during the
 * drag and DrawShape the strokes at its end.
 */
#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/shapes/ShapeStrokeTool.h"

namespace hx::paint {

class RectShapeTool : public ShapeStrokeTool
{
public:
    explicit RectShapeTool(QObject* parent = nullptr)
        : ShapeStrokeTool("rect", "Rectangle", parent)
    {
    }

private:
    void DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end) override
    {
        // Normalized like the preview: a drag from (50, 40) to (10, 20) gives a 40 by 20 box at
        // (10, 20).
        document->StrokeRect(QRectF(start, end).normalized());
    }

    QPainterPath PreviewPathFor(const QPointF& start, const QPointF& end) const override
    {
        QPainterPath path;
        path.addRect(QRectF(start, end).normalized());
        return path;
    }
};

} // namespace hx::paint
