#pragma once

#include "app/items/structure/EdgeEndpoint.h"
#include "app/items/undo/ControlPointCommand.h"

/// Moves, frees or anchors one end of an edge. A drag that puts the end back where it began leaves no step
/// (ItemUndoCommand::ChangesNothing).
class SetEdgeEndpointCommand : public ControlPointCommand<EdgeEndpoint>
{
public:
    SetEdgeEndpointCommand(ItemHost* host, const QUuid& edgeUid, int index, const EdgeEndpoint& oldEnd,
                           const EdgeEndpoint& newEnd, QUndoCommand* parent = nullptr);

private:
    void Apply(BaseRectItem& item, const EdgeEndpoint& end) override;
};
