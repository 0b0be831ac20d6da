/*
 * Drags pixels between a BeginMovePixels and an EndMovePixels on the same document, with m_moving
 * set only while such a move is open.
 */
#include "framework/paint/tools/MoveTool.h"

namespace hx::paint {

MoveTool::MoveTool(QObject* parent)
    : PaintTool("move", parent)
{
    SetName("Move");
}

void MoveTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    if (!document)
        return;
    // Closes a move whose release never came, before m_start is overwritten.
    FinishMove();
    m_start = point.position;
    if (document->BeginMovePixels())
        m_moving = document;
}

void MoveTool::StrokePoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    // The offset counts from the press, not from the last point: from (10, 10) to (14, 7) it is
    // (4, -3).
    if (m_moving && document == m_moving)
        document->UpdateMovePixels((point.position - m_start).toPoint());
}

void MoveTool::EndStroke(PaintCanvas* document, const PaintStrokePoint& /*point*/)
{
    if (document == m_moving)
        FinishMove();
}

void MoveTool::Deactivate(PaintCanvas* /*document*/)
{
    FinishMove();
}

void MoveTool::FinishMove()
{
    if (m_moving)
        m_moving->EndMovePixels();
    m_moving.clear();
}

} // namespace hx::paint
