#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ControlPointCommand.h"
#include "app/items/structure/EdgeEndpoint.h"

/// Moves, frees or anchors one end of an edge.
class SetEdgeEndpointCommand : public ControlPointCommand<EdgeEndpoint>
{
public:
    SetEdgeEndpointCommand(Canvas* canvas, const QUuid& edgeUid, int index, const EdgeEndpoint& oldEnd,
                           const EdgeEndpoint& newEnd, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetEdgeEndpoint; }

private:
    void Apply(BaseRectItem& item, const EdgeEndpoint& end) override;
};
