/*
 * Runs the gesture shared by the selection tools. A drag previews PathFor at each move and selects
 * that path at the release, while a point selection does all its work at the press.
 */
#include "framework/paint/tools/selection/SelectionTool.h"

#include "framework/paint/document/PaintCanvas.h"

namespace hx::paint {

SelectionTool::SelectionTool(const QString& id, const QString& name, QObject* parent)
    : PaintTool(id, parent)
{
    SetName(name);
}

void SelectionTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    m_start = m_current = point.position;
    if (m_pointSelection) {
        ActivateAtPoint(document, point.position);
        document->ApplySelectionPreview();
    } else {
        document->CancelSelectionPreview();
        UpdatePreview(document);
    }
}

void SelectionTool::StrokePoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    m_current = point.position;
    UpdatePreview(document);
}

void SelectionTool::EndStroke(PaintCanvas* document, const PaintStrokePoint& /*point*/)
{
    // The press has already applied the selection.
    if (m_pointSelection)
        return;
    document->SetSelectionOutlinePreview({});
    // Ends at the last move, as the release position is not used.
    SelectPath(document, PathFor(m_start, m_current));
}

void SelectionTool::UpdatePreview(PaintCanvas* document)
{
    if (document)
        document->SetSelectionOutlinePreview(PathFor(m_start, m_current));
}

void SelectionTool::SelectPath(PaintCanvas* document, const QPainterPath& path)
{
    // The path must be previewed first, because applying takes over whatever the preview holds.
    document->PreviewSelectionPath(path, document->SelectionOpFromModifiers());
    document->ApplySelectionPreview();
}

} // namespace hx::paint
