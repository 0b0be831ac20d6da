/*
 * Runs the drag shared by the shape tools: the press opens a stroke on the document, moves replace
 * the preview path, and the release has the subclass draw inside that stroke before closing it.
 */
#include "framework/paint/tools/shapes/ShapeStrokeTool.h"

#include "framework/paint/document/PaintCanvas.h"

namespace hx::paint {

ShapeStrokeTool::ShapeStrokeTool(const QString& id, const QString& name, QObject* parent)
    : PaintTool(id, parent)
{
    SetName(name);
}

void ShapeStrokeTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    m_start = m_end = point.position;
    document->BeginStroke();
    document->SetAuxPreviewPath({});
}

void ShapeStrokeTool::StrokePoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    m_end = point.position;
    document->SetAuxPreviewPath(PreviewPathFor(m_start, m_end));
}

void ShapeStrokeTool::EndStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    m_end = point.position;
    // Cleared before the check below, so that the preview also goes when the stroke is no longer
    // active.
    document->SetAuxPreviewPath({});
    if (!document->IsStrokeActive())
        return;
    // Has to come between the document's BeginStroke and EndStroke.
    DrawShape(document, m_start, m_end);
    document->EndStroke();
}

void ShapeStrokeTool::Deactivate(PaintCanvas* document)
{
    if (document)
        document->CancelStroke();
}

} // namespace hx::paint
