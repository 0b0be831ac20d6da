/*
 * Sets up the shared stroke tool under the id "eraser" so that every stroke erases.
 */
#pragma once

#include "framework/paint/tools/BrushStrokeTool.h"

namespace hx::paint {

class EraserTool : public BrushStrokeTool
{
public:
    explicit EraserTool(QObject* parent = nullptr)
        : BrushStrokeTool("eraser", true, parent)
    {
        SetName("Eraser");
    }
};

} // namespace hx::paint
