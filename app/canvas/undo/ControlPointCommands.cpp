/*
 * Supplies the item-specific half of two undo commands, which move an end of an edge or a control
 * point of a line. Both hand the old and the new end to ControlPointCommand, and their Apply()
 * writes the end it is given to the item.
 */
#include "app/canvas/undo/SetEdgeEndpointCommand.h"
#include "app/canvas/undo/SetLineControlPointCommand.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/LineItem.h"

SetEdgeEndpointCommand::SetEdgeEndpointCommand(Canvas* canvas, const QUuid& edgeUid, int index,
                                               const EdgeEndpoint& oldEnd, const EdgeEndpoint& newEnd,
                                               QUndoCommand* parent)
    : ControlPointCommand(canvas, QStringLiteral("Move Edge Endpoint"), edgeUid, index, oldEnd, newEnd, parent)
{
}

void SetEdgeEndpointCommand::Apply(BaseRectItem& item, const EdgeEndpoint& end)
{
    // An item of another type is left unchanged.
    if (auto* edge = qobject_cast<EdgeItem*>(&item))
        edge->ApplyEndpoint(m_index, end);
}

SetLineControlPointCommand::SetLineControlPointCommand(Canvas* canvas, const QUuid& lineUid, int index,
                                                       const LineEnd& oldEnd, const LineEnd& newEnd,
                                                       QUndoCommand* parent)
    : ControlPointCommand(canvas, QStringLiteral("Move Line Point"), lineUid, index, oldEnd, newEnd, parent)
{
}

void SetLineControlPointCommand::Apply(BaseRectItem& item, const LineEnd& end)
{
    auto* line = qobject_cast<LineItem*>(&item);
    if (!line)
        return;
    line->SetControlPoint(m_index, end.scenePoint);
    // An end without a constraint has to remove the one in place: undoing a move from a free point
    // to a constrained one would otherwise leave the line constrained.
    if (end.constraint)
        line->SetConstraint(m_index, *end.constraint);
    else
        line->RemoveConstraint(m_index);
}
