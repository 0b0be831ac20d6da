#pragma once

#include "framework/paint/tools/PaintTool.h"

namespace hx::paint {

/// Fills the connected area of exactly the pressed pixel's colour.
class FillTool : public PaintTool
{
public:
    explicit FillTool(QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
};

} // namespace hx::paint
