#pragma once

#include "app/items/undo/ControlPointCommand.h"
#include "app/shell/PointConstraintInfo.h"

#include <QPointF>

#include <optional>

struct LineEnd {
    QPointF scenePoint;
    std::optional<PointConstraintInfo> constraint; ///< Empty for a free end.

    bool operator==(const LineEnd&) const = default;
};

/// Moves one end of a line, and pins or frees it.
class SetLineControlPointCommand : public ControlPointCommand<LineEnd>
{
public:
    SetLineControlPointCommand(ItemHost* host, const QUuid& lineUid, int index, const LineEnd& oldEnd,
                               const LineEnd& newEnd, QUndoCommand* parent = nullptr);

private:
    void Apply(BaseRectItem& item, const LineEnd& end) override;
};
