/*
 * Applies a stored end to an edge or a line. The base classes keep the index and the two ends, and
 * the Apply() methods here write the end they are given to the item.
 */
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/LineItem.h"
#include "app/items/undo/SetEdgeEndpointCommand.h"
#include "app/items/undo/SetLineControlPointCommand.h"
#include <QCoreApplication>

SetEdgeEndpointCommand::SetEdgeEndpointCommand(ItemHost* host, const QUuid& edgeUid, int index,
                                               const EdgeEndpoint& oldEnd, const EdgeEndpoint& newEnd,
                                               QUndoCommand* parent)
    : ControlPointCommand(host, QCoreApplication::translate("UndoCommand", "Move Edge Endpoint"), edgeUid, index,
                          oldEnd, newEnd, parent)
{
}

void SetEdgeEndpointCommand::Apply(BaseRectItem& item, const EdgeEndpoint& end)
{
    // An item of another type is left untouched.
    if (auto* edge = qobject_cast<EdgeItem*>(&item))
        edge->ApplyEndpoint(m_index, end);
}

SetLineControlPointCommand::SetLineControlPointCommand(ItemHost* host, const QUuid& lineUid, int index,
                                                       const LineEnd& oldEnd, const LineEnd& newEnd,
                                                       QUndoCommand* parent)
    : ControlPointCommand(host, QCoreApplication::translate("UndoCommand", "Move Line Point"), lineUid, index, oldEnd,
                          newEnd, parent)
{
}

void SetLineControlPointCommand::Apply(BaseRectItem& item, const LineEnd& end)
{
    auto* line = qobject_cast<LineItem*>(&item);
    if (!line)
        return;
    // An end is its point and its constraint together. Where the stored end has no constraint, the
    // present one must be removed, or an end that was free before would stay bound after an undo.
    line->SetControlPoint(m_index, end.scenePoint);
    if (end.constraint)
        line->SetConstraint(m_index, *end.constraint);
    else
        line->RemoveConstraint(m_index);
}
