#pragma once

#include "app/items/structure/EdgeEndpoint.h"
#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ControlPointCommand.h"

/// Moves, frees or anchors one end of an edge.
class SetEdgeEndpointCommand : public ControlPointCommand<EdgeEndpoint>
{
public:
    SetEdgeEndpointCommand(ItemHost* host, const QUuid& edgeUid, int index, const EdgeEndpoint& oldEnd,
                           const EdgeEndpoint& newEnd, bool continuesDrag, QUndoCommand* parent = nullptr);

    /// A drag that puts the end back where it began leaves no step (ItemUndoCommand::ChangesNothing).
    int id() const override { return commandids::kSetEdgeEndpoint; }

private:
    void Apply(BaseRectItem& item, const EdgeEndpoint& end) override;
};
