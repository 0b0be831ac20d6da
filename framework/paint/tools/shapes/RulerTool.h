/*
 * Previews a plain line during the drag and has the document stroke it at the end.
 */
#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/shapes/ShapeStrokeTool.h"

namespace hx::paint {

/// Draws a straight line of brush dabs.
class RulerTool : public ShapeStrokeTool
{
public:
    explicit RulerTool(QObject* parent = nullptr)
        : ShapeStrokeTool("ruler", "Ruler", parent)
    {
    }

private:
    void DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end) override
    {
        // The ends stay in drag order. A normalized box would turn a line from (0, 10) to (10, 0)
        // into the other diagonal.
        document->StrokeLine(start, end);
    }

    QPainterPath PreviewPathFor(const QPointF& start, const QPointF& end) const override
    {
        QPainterPath path;
        path.moveTo(start);
        path.lineTo(end);
        return path;
    }
};

} // namespace hx::paint
