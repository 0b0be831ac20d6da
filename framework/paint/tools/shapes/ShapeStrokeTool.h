#pragma once

#include "framework/paint/tools/PaintTool.h"

#include <QPainterPath>

namespace hx::paint {

/// Shows a shape's outline during a drag and paints it at the release, as far as the last move reached.
class ShapeStrokeTool : public PaintTool
{
public:
    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    void EndStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void Deactivate(PaintCanvas* document) override;

protected:
    ShapeStrokeTool(const QString& id, const QString& name, QObject* parent);

    virtual void DrawShape(PaintCanvas* document, const QPointF& start, const QPointF& end) = 0;
    virtual QPainterPath PreviewPathFor(const QPointF& start, const QPointF& end) const = 0;

private:
    QPointF m_start;
    QPointF m_end;
};

} // namespace hx::paint
