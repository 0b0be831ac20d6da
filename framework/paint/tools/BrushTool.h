/*
 * Sets up the shared stroke tool under the id "brush", without erasing of its own.
 */
#pragma once

#include "framework/paint/tools/BrushStrokeTool.h"

namespace hx::paint {

class BrushTool : public BrushStrokeTool
{
public:
    explicit BrushTool(QObject* parent = nullptr)
        : BrushStrokeTool("brush", false, parent)
    {
        SetName("Brush");
    }
};

} // namespace hx::paint
