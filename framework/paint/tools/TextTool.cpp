/*
 * Turns a press into a TextPlacementRequested signal and does not itself change the document.
 */
#include "framework/paint/tools/TextTool.h"

namespace hx::paint {

TextTool::TextTool(QObject* parent)
    : PaintTool("text", parent)
{
    SetName("Text");
}

void TextTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    emit TextPlacementRequested(document, point.position);
}

} // namespace hx::paint
