/*
 * Performs the whole fill on the press, as one stroke begun and ended there, so dragging adds
 * nothing.
 */
#include "framework/paint/tools/FillTool.h"

#include "framework/paint/document/PaintCanvas.h"

namespace hx::paint {

namespace {

constexpr int kFillTolerance = 0;

} // namespace

FillTool::FillTool(QObject* parent)
    : PaintTool("fill", parent)
{
    SetName("Fill");
}

void FillTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    // A refused stroke leaves nothing to fill or end.
    if (!document->BeginStroke())
        return;
    document->FloodFill(point.position, kFillTolerance);
    document->EndStroke();
}

} // namespace hx::paint
