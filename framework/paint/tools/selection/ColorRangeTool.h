#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/selection/SelectionTool.h"

namespace hx::paint {

/// Selects every pixel of a colour like that of the pressed one.
class ColorRangeTool : public SelectionTool
{
public:
    explicit ColorRangeTool(QObject* parent = nullptr)
        : SelectionTool("colorrange", "Color Range", parent)
    {
        SetPointSelection();
    }

private:
    static constexpr int kTolerance = 60;

    void ActivateAtPoint(PaintCanvas* document, const QPointF& position) override
    {
        document->ColorRangeSelectAt(position, kTolerance);
    }
};

} // namespace hx::paint
