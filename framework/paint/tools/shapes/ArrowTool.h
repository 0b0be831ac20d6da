#pragma once

#include "framework/paint/tools/shapes/ShapeStrokeTool.h"

namespace hx::paint {

/// Draws a line that ends in a filled head, which grows with the line's length.
class ArrowTool : public ShapeStrokeTool
{
public:
    explicit ArrowTool(QObject* parent = nullptr);

private:
    void DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end) override;
    QPainterPath PreviewPathFor(const QPointF& start, const QPointF& end) const override;
};

} // namespace hx::paint
