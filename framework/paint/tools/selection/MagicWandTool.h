#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/selection/SelectionTool.h"

namespace hx::paint {

/// Selects the connected area of a colour like that of the pressed pixel.
class MagicWandTool : public SelectionTool
{
public:
    explicit MagicWandTool(QObject* parent = nullptr)
        : SelectionTool("magicwand", "Magic Wand", parent)
    {
        SetPointSelection();
    }

private:
    static constexpr int kTolerance = 12;

    void ActivateAtPoint(PaintCanvas* document, const QPointF& position) override
    {
        document->MagicWandSelect(position, kTolerance);
    }
};

} // namespace hx::paint
