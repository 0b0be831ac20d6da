/*
 * Holds one pixel move at a time: the press position and the document it runs on.
 */
#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/PaintTool.h"

#include <QPointer>

namespace hx::paint {

/// Drags the selected pixels, or the layer when nothing is selected.
class MoveTool : public PaintTool
{
public:
    explicit MoveTool(QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    void EndStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void Deactivate(PaintCanvas* document) override;

private:
    void FinishMove();

    // Kept unrounded; only the difference to the current point is rounded to whole pixels.
    QPointF m_start;
    // Null when no move is open, and cleared by QPointer if the document is destroyed in mid-drag.
    QPointer<PaintCanvas> m_moving;
};

} // namespace hx::paint
