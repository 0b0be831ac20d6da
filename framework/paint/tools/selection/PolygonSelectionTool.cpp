/*
 * Builds a polygon over several clicks, so its state outlives a single stroke. Each press either
 * adds a vertex or closes the outline, and hovering adds a loose end to the preview. Closing goes
 * through Commit, which selects the polygon, and every way out ends in Reset.
 */
#include "framework/paint/tools/selection/PolygonSelectionTool.h"

#include "framework/paint/document/PaintCanvas.h"

#include <QLineF>

namespace hx::paint {

namespace {

// Inclusive, in the units of the stroke points: with the first vertex at (0, 0), a click at (5, 6)
// closes and one at (6, 6) adds a vertex.
constexpr double kCloseDistancePx = 8.0;

} // namespace

PolygonSelectionTool::PolygonSelectionTool(QObject* parent)
    : SelectionTool("polygonselect", "Polygon Select", parent)
{
}

void PolygonSelectionTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    if (!document)
        return;
    document->CancelSelectionPreview();
    // The count is tested first, as first() needs a vertex and two points enclose nothing.
    if (EnclosesArea() && QLineF(point.position, m_vertices.first()).length() <= kCloseDistancePx) {
        Commit(document);
        return;
    }
    m_vertices.append(point.position);
    // The old hover point would draw a stale edge from the new vertex.
    m_hover.reset();
    UpdatePreview(document);
}

void PolygonSelectionTool::HoverPoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    if (m_vertices.isEmpty())
        return;
    m_hover = point.position;
    UpdatePreview(document);
}

bool PolygonSelectionTool::HandleKey(PaintCanvas* document, int key, Qt::KeyboardModifiers /*modifiers*/)
{
    // With no outline begun, the keys are left to others.
    if (m_vertices.isEmpty())
        return false;
    switch (key) {
    case Qt::Key_Escape:
        Reset(document);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With fewer than three vertices this discards the outline without selecting.
        Commit(document);
        return true;
    case Qt::Key_Backspace:
        m_vertices.removeLast();
        m_hover.reset();
        if (m_vertices.isEmpty())
            Reset(document);
        else
            UpdatePreview(document);
        return true;
    default:
        return false;
    }
}

bool PolygonSelectionTool::HandleRightClick(PaintCanvas* document, const PaintStrokePoint& /*point*/)
{
    // Unlike Return, a right click that comes too early keeps the vertices.
    if (!EnclosesArea())
        return false;
    Commit(document);
    return true;
}

void PolygonSelectionTool::UpdatePreview(PaintCanvas* document)
{
    if (!document)
        return;
    QPainterPath outline;
    outline.addPolygon(m_vertices);
    if (m_hover)
        outline.lineTo(*m_hover);
    document->SetSelectionOutlinePreview(outline);
}

void PolygonSelectionTool::Commit(PaintCanvas* document)
{
    if (document && EnclosesArea()) {
        QPainterPath path;
        path.addPolygon(m_vertices);
        SelectPath(document, path);
    }
    Reset(document);
}

void PolygonSelectionTool::Reset(PaintCanvas* document)
{
    m_vertices.clear();
    m_hover.reset();
    // Runs after the clearing, so that it sends an empty outline.
    UpdatePreview(document);
    if (document)
        document->CancelSelectionPreview();
}

} // namespace hx::paint
